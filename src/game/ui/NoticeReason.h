#pragma once
// Why a tap did nothing, or what it cost: one stable identifier per reason, for the line
// on screen, the state dump and the texts of each language.

#include <string>
#include <string_view>
#include <vector>

namespace game {

class Localizer;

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

/// A card a notice names (by its Chinese name), and how many.
struct NoticeItem {
    std::string name;
    int count = 0;
};

/// The line for the reason in the player's language: its text and every name in it through
/// `language` (as written in Chinese without one). The first item fills "{name}" and
/// "{count}"; the death's line lists every item, or says nothing was lost.
std::string SayNotice(NoticeReason reason, const std::vector<NoticeItem>& items,
                      Localizer* language);

}  // namespace game
