/*
 * Sorts a station's cards onto numbered pages by their run-time type. CraftingPageCards filters
 * the list through OnPage, which asks whether a card is an upgrade of the page's kind, an
 * apparatus or a carriage. Nothing is kept between calls: the caller holds the current page number
 * and passes it in.
 */
#include "game/carriage/CraftingPages.h"

#include <array>

#include "game/record/ApparatusCard.h"
#include "game/record/CarriageCard.h"
#include "game/record/UpgradeCard.h"

namespace game {

namespace {

constexpr std::array<const char*, kCraftingPageCount> kTitles{"钻头",     "发动机",   "探测器",
                                                              "附加装置", "放置装置", "车厢"};

/// The upgrade kind of pages 1 to 4, in page order.
constexpr std::array<UpgradeType, 4> kUpgradePages{UpgradeType::Drill, UpgradeType::Engine,
                                                   UpgradeType::Detector, UpgradeType::Attachment};
constexpr int kApparatusPage = 5;
constexpr int kCarriagePage = 6;

bool OnPage(const Card& card, int page) {
    // Page 3 reads kUpgradePages[2] and so lists Detector upgrades. The cast gives null for a card
    // that is no upgrade, which keeps it off these pages.
    if (page >= 1 && page <= static_cast<int>(kUpgradePages.size())) {
        const auto* upgrade = dynamic_cast<const UpgradeCard*>(&card);
        return upgrade != nullptr &&
               upgrade->upgradeType == kUpgradePages[static_cast<std::size_t>(page - 1)];
    }
    if (page == kApparatusPage) {
        return Is<ApparatusCard>(card);
    }
    if (page == kCarriagePage) {
        return Is<CarriageCard>(card);
    }
    return false;
}

}  // namespace

const char* CraftingPageTitle(int page) {
    if (page < 1 || page > kCraftingPageCount) {
        return nullptr;
    }
    return kTitles[static_cast<std::size_t>(page - 1)];
}

std::vector<CardPtr> CraftingPageCards(const std::vector<CardPtr>& craftable, int page) {
    std::vector<CardPtr> cards;
    for (const CardPtr& card : craftable) {
        if (card != nullptr && OnPage(*card, page)) {
            cards.push_back(card);
        }
    }
    return cards;
}

int PreviousCraftingPage(int page) {
    // From page 1, 1 - 1 = 0 is below 1 and gives 6; from page 4 it gives 3.
    return page - 1 < 1 ? kCraftingPageCount : page - 1;
}

int NextCraftingPage(int page) {
    return page + 1 > kCraftingPageCount ? 1 : page + 1;
}

}  // namespace game
