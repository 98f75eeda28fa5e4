#pragma once
// The kind of an upgrade. An upgrade panel slot can be limited to one kind.

#include <cstdint>

namespace game {

enum class UpgradeType : std::int32_t {
    All = 0,  ///< kind never set; a slot of this kind takes any upgrade
    Drill = 1,
    Engine = 2,
    Detector = 3,
    Attachment = 4,
};

}  // namespace game
