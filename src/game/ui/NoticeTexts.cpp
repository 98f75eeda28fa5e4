// The player-facing text of every notice, in one table keyed by the reason's identifier.
// Another language adds a column here.

#include <array>
#include <cstddef>
#include <string>

#include "game/settings/Localizer.h"
#include "game/ui/NoticeReason.h"

namespace game {

namespace {

// The views point at string literals, so a row can be handed out by reference and its texts stay
// valid for the whole run.
struct NoticeEntry {
    NoticeReason reason;
    std::string_view id;
    std::string_view text;
    float seconds;
};

/// Long enough to read a short line; the death's list of losses stays longer.
constexpr float kShort = 2.0f;
constexpr float kDeath = 7.0f;

// The array size is fixed at twelve, one row for each reason in the enum. A new reason needs its
// row and a larger size: a surplus row does not compile, while a size without a row leaves an
// empty entry at the end.
constexpr std::array<NoticeEntry, 12> kNotices{{
    {NoticeReason::OutOfReach, "out-of-reach", "够不着：只能挖相邻的卡，或沿直线开到空格", kShort},
    {NoticeReason::CarriageNotEmpty, "carriage-not-empty", "车厢里还有货，先清空才能收起", kShort},
    {NoticeReason::NoFreeSlot, "no-free-slot", "背包没有空位，放不下新做的卡", kShort},
    {NoticeReason::MissingMaterial, "missing-material", "材料不够：还缺 {count} 个{name}", kShort},
    {NoticeReason::SlotTakesDrills, "slot-drills-only", "这个槽只装钻头", kShort},
    {NoticeReason::SlotTakesEngines, "slot-engines-only", "这个槽只装发动机", kShort},
    {NoticeReason::SlotTakesDetectors, "slot-detectors-only", "这个槽只装探测器", kShort},
    {NoticeReason::SlotTakesAttachments, "slot-attachments-only", "这个槽只装附加装置", kShort},
    {NoticeReason::DryTank, "dry-tank", "油箱空了：每次行动都扣生命值", kShort},
    {NoticeReason::FurnaceTakesLightStones, "furnace-light-stones-only", "熔炉只烧光石", kShort},
    {NoticeReason::FuelTankFull, "fuel-tank-full", "油箱已满", kShort},
    {NoticeReason::DeathLoss, "death-loss", "{name}", kDeath},
}};

/// The death's line: the cards lost, each with its count, or none lost.
constexpr std::string_view kLost = "车毁了，失去了：{list}";
constexpr std::string_view kNothingLost = "车毁了，所幸货物一件没丢";
constexpr std::string_view kBetweenItems = "、";

// Searches by reason, so the order of the rows is free. A reason without a row gets the first one,
// and the returned reference is valid in every case.
const NoticeEntry& Entry(NoticeReason reason) {
    for (const NoticeEntry& entry : kNotices) {
        if (entry.reason == reason) {
            return entry;
        }
    }
    return kNotices.front();
}

// The search resumes behind the inserted value, so a value that itself contains the key is not
// expanded again. The key must not be empty, since an empty one matches at every position and the
// loop would not end.
void ReplaceAll(std::string& text, std::string_view key, std::string_view value) {
    for (std::size_t at = text.find(key); at != std::string::npos;
         at = text.find(key, at + value.size())) {
        text.replace(at, key.size(), value);
    }
}

}  // namespace

std::string_view ReasonId(NoticeReason reason) {
    return Entry(reason).id;
}

std::string NoticeText(NoticeReason reason, std::string_view name, int count) {
    std::string text(Entry(reason).text);
    // The count goes in before the name, so a "{count}" inside a name stays as written.
    ReplaceAll(text, "{count}", std::to_string(count));
    ReplaceAll(text, "{name}", name);
    return text;
}

namespace {

// The Chinese text itself is the key handed to the localizer; without one it comes back unchanged.
std::string Say(std::string_view chinese, Localizer* language) {
    std::string text(chinese);
    return language != nullptr ? language->Shown(text) : text;
}

std::string LossList(const std::vector<NoticeItem>& items, Localizer* language) {
    std::string list;
    for (const NoticeItem& item : items) {
        // The separator is put in front of every item but the first: A with count 2 and B with
        // count 1 give "A ×2、B ×1" when no language is set.
        list += (list.empty() ? "" : Say(kBetweenItems, language)) + Say(item.name, language) +
                " ×" + std::to_string(item.count);
    }
    return list;
}

}  // namespace

std::string SayNotice(NoticeReason reason, const std::vector<NoticeItem>& items,
                      Localizer* language) {
    // Handled ahead of the table, because the row for this reason holds only "{name}" and has no
    // room for a list.
    if (reason == NoticeReason::DeathLoss) {
        if (items.empty()) {
            return Say(kNothingLost, language);
        }
        std::string text = Say(kLost, language);
        ReplaceAll(text, "{list}", LossList(items, language));
        return text;
    }
    // Without items the count reads 0 and the name is empty.
    const NoticeItem first = items.empty() ? NoticeItem{} : items.front();
    // The sentence is translated while its placeholders are still in it, so the localizer sees the
    // same fixed text whatever the name and count are.
    std::string text = Say(Entry(reason).text, language);
    ReplaceAll(text, "{count}", std::to_string(first.count));
    ReplaceAll(text, "{name}", first.name.empty() ? std::string() : Say(first.name, language));
    return text;
}

float NoticeSeconds(NoticeReason reason) {
    return Entry(reason).seconds;
}

}  // namespace game
