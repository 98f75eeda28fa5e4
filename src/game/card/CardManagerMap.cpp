// Map generation: the fixed placements and the row bands of the loaded map tables, and the
// routine that fills the board two rows per frame.

#include <string>

#include "game/card/CardDisplay.h"
#include "game/card/CardManager.h"
#include "game/content/MapTables.h"

namespace game {

namespace {

/// The identifier the row band gives cell (x, y), or null for no card; draws at most once.
const std::string* BandCardId(const MapTables& tables, int x, int y, engine::Random& random) {
    const RowBand* band = tables.BandAt(y);
    if (band == nullptr) {
        return nullptr;
    }
    if (!band->IsSolid(x, y)) {
        return &band->elsewhere;
    }
    if (band->draws == 0) {
        return &band->card;
    }
    return band->Pick(random.Range(0, band->draws));
}

/// The player's start cell: the generation leaves it empty.
constexpr int kStartX = 25;
constexpr int kStartY = 16;

}  // namespace

void CardManager::SetReplaceCard() {
    if (mapTables == nullptr) {
        return;
    }
    // A hidden placement (a pocket's device) is a prepared copy: face down and covered.
    const auto hiddenCopy = [this](const std::string& id) -> CardPtr {
        CardPtr authored = GetCardSO(id);
        if (authored == nullptr) {
            return nullptr;
        }
        CardPtr copy = authored->Clone();
        copy->status = CardStatus::Back;
        copy->isHide = true;
        return copy;
    };
    for (const FixedPlacement& placement : mapTables->fixedPlacements) {
        replaceCards.emplace_back(
            static_cast<float>(placement.x), static_cast<float>(placement.y),
            placement.hidden ? hiddenCopy(placement.card) : GetCardSO(placement.card));
    }
}

CardPtr CardManager::ChooseBandCard(int x, int y) {
    if (mapTables == nullptr) {
        return nullptr;
    }
    const std::string* id = BandCardId(*mapTables, x, y, model_.random());
    return id != nullptr ? GetCardSO(*id) : nullptr;
}

void CardManager::PlaceGeneratedCard(int x, int y) {
    const engine::Vector2 cell{static_cast<float>(x), static_cast<float>(y)};
    if (customBoard != nullptr) {
        if (PlaceBoardCell(cell)) {
            return;
        }
    } else if (x == kStartX && y == kStartY) {
        return;
    }
    CardPtr chosen = GetReplaceCard(cell);
    if (chosen == nullptr) {
        chosen = ChooseBandCard(x, y);
    }
    if (chosen == nullptr) {
        return;
    }
    CardPtr copy = chosen->Clone();
    if (showAllMap) {
        copy->isHide = false;
    }
    copy->pos = cell;
    copy->stackCount = 1;
    if (CardDisplay* view = CreateCard(copy)) {
        view->Init();
    }
}

engine::Routine CardManager::CreateMap(std::function<void(int)> LoadNum) {
    SetReplaceCard();
    const int width = static_cast<int>(mapSize.x);
    const int height = static_cast<int>(mapSize.y);
    model_.Reset(width, height);
    PlaceBoardAbove(kFirstGeneratedRow);
    for (int y = kFirstGeneratedRow; static_cast<float>(y) < mapSize.y; ++y) {
        for (int x = 0; static_cast<float>(x) < mapSize.x; ++x) {
            PlaceGeneratedCard(x, y);
        }
        // Two rows per frame: an even row waits, so its report comes with the odd row
        // made in the next frame.
        if (y % 2 == 0) {
            co_await engine::WaitFrame{};
        }
        if (LoadNum) {
            LoadNum(y);
        }
    }
    StartGame();
}

}  // namespace game
