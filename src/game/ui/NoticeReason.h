#pragma once
// Why a tap did nothing, or what it cost: one stable identifier per reason, for the line
// on screen, the state dump and the texts of each language.

#include <string>
#include <string_view>

namespace game {

enum class NoticeReason {
    OutOfReach,
    CarriageNotEmpty,
    NoFreeSlot,
    MissingMaterial,
    SlotTakesDrills,
    SlotTakesEngines,
    SlotTakesDetectors,
    SlotTakesAttachments,
    DryTank,
    FurnaceTakesLightStones,
    FuelTankFull,
    DeathLoss,
};

/// The reason's stable identifier ("out-of-reach", ...).
std::string_view ReasonId(NoticeReason reason);

/// The line shown for the reason, with "{name}" and "{count}" filled in where the text
/// has them.
std::string NoticeText(NoticeReason reason, std::string_view name = {}, int count = 0);

/// How long the line stays on screen.
float NoticeSeconds(NoticeReason reason);

}  // namespace game
