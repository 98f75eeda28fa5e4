// Map generation: the fixed placements, the row-band tables, the cave's rock columns and
// the routine that fills the board two rows per frame.

#include <array>
#include <utility>

#include "engine/core/Scene.h"
#include "game/card/CardDisplay.h"
#include "game/card/CardManager.h"
#include "game/record/CardIds.h"

namespace game {

namespace {

/// One entry of a band table: the card of every draw up to `lastDraw` (inclusive).
struct BandEntry {
    int lastDraw;
    const char* id;
};

template <std::size_t N>
const char* Pick(const std::array<BandEntry, N>& table, int draw) {
    for (const BandEntry& entry : table) {
        if (draw <= entry.lastDraw) {
            return entry.id;
        }
    }
    return nullptr;
}

constexpr std::array<BandEntry, 5> kRows11To15{{{65, ids::kSuiShi},
                                                {85, ids::kYuanTie},
                                                {90, ids::kDarkLightStone},
                                                {96, ids::kAir},
                                                {99, ids::kYuanNie}}};
constexpr std::array<BandEntry, 5> kRows16To24{{{60, ids::kSuiShi},
                                                {70, ids::kYuanTie},
                                                {80, ids::kYuanNie},
                                                {95, ids::kDarkLightStone},
                                                {99, ids::kAir}}};
constexpr std::array<BandEntry, 6> kRows26To38{{{65, ids::kZhiNi},
                                                {75, ids::kDanJin},
                                                {85, ids::kChenShi},
                                                {90, ids::kLittleLightStone},
                                                {95, ids::kDarkLightStone},
                                                {99, ids::kAir}}};
constexpr std::array<BandEntry, 5> kRows42To59{{{55, ids::kBingShi},
                                                {60, ids::kAnBing},
                                                {85, ids::kYeZuan},
                                                {90, ids::kWhiteLightStone},
                                                {99, ids::kAir}}};
constexpr std::array<BandEntry, 5> kRows61To63{{{60, ids::kJuanShi},
                                                {70, ids::kYunMu},
                                                {80, ids::kHaiSha},
                                                {90, ids::kWhiteLightStone},
                                                {99, ids::kSkullLightStone}}};
constexpr std::array<BandEntry, 5> kCaveRock{{{40, ids::kJuanShi},
                                              {60, ids::kYunMu},
                                              {80, ids::kHaiSha},
                                              {90, ids::kWhiteLightStone},
                                              {99, ids::kSkullLightStone}}};
constexpr std::array<BandEntry, 4> kRows84To99{{{60, ids::kNingTu},
                                                {80, ids::kQiuTai},
                                                {90, ids::kWhiteLightStone},
                                                {99, ids::kSkullLightStone}}};

/// A rock column of the cave: rock from row 64 up to `limit` − 1, air below.
struct CaveColumn {
    int x;
    int limit;
};

constexpr std::array<CaveColumn, 14> kCaveColumns{{{5, 76},
                                                   {9, 79},
                                                   {13, 72},
                                                   {16, 68},
                                                   {17, 66},
                                                   {22, 74},
                                                   {26, 79},
                                                   {27, 80},
                                                   {32, 77},
                                                   {35, 70},
                                                   {40, 75},
                                                   {41, 79},
                                                   {46, 81},
                                                   {47, 82}}};

bool IsCaveRock(int x, int y) {
    for (const CaveColumn& column : kCaveColumns) {
        if (column.x == x) {
            return y < column.limit;
        }
    }
    return false;
}

/// The identifier the row band gives cell (x, y), or null for no card; draws at most once.
const char* BandCardId(int x, int y, engine::Random& random) {
    const auto percent = [&random] { return random.Range(0, 100); };
    const auto coin = [&random] { return random.Range(0, 2); };
    if (y == 10) {
        return coin() == 0 ? ids::kSuiShi : ids::kAir;
    }
    if (y < 16) {
        return Pick(kRows11To15, percent());
    }
    if (y < 25) {
        return Pick(kRows16To24, percent());
    }
    if (y == 25) {
        return coin() == 0 ? ids::kSuiShi : ids::kZhiNi;
    }
    if (y < 39) {
        return Pick(kRows26To38, percent());
    }
    if (y == 39) {
        return coin() == 0 ? ids::kJinGangShi : ids::kZhiNi;
    }
    if (y < 42) {
        return ids::kJinGangShi;
    }
    if (y < 60) {
        return Pick(kRows42To59, percent());
    }
    if (y == 60) {
        return coin() == 0 ? ids::kJuanShi : ids::kBingShi;
    }
    if (y < 64) {
        return Pick(kRows61To63, percent());
    }
    if (y < 83) {
        return IsCaveRock(x, y) ? Pick(kCaveRock, percent()) : ids::kAir;
    }
    if (y == 83) {
        return coin() == 0 ? ids::kNingTu : ids::kAir;
    }
    if (y < 100) {
        return Pick(kRows84To99, percent());
    }
    return nullptr;
}

/// The player's start cell: the generation leaves it empty.
constexpr int kStartX = 25;
constexpr int kStartY = 16;
constexpr int kFirstGeneratedRow = 10;

}  // namespace

void CardManager::SetReplaceCard() {
    // A device of a fixed placement is a prepared copy: face down and hidden.
    const auto hiddenDevice = [this](const char* id) -> CardPtr {
        CardPtr authored = GetCardSO(id);
        if (authored == nullptr) {
            return nullptr;
        }
        CardPtr copy = authored->Clone();
        copy->status = CardStatus::Back;
        copy->isHide = true;
        return copy;
    };
    const auto authored = [this](const char* id) { return GetCardSO(id); };

    replaceCards.emplace_back(8.0f, 20.0f, authored(ids::kAir));
    replaceCards.emplace_back(9.0f, 20.0f, authored(ids::kAir));
    replaceCards.emplace_back(10.0f, 20.0f, authored(ids::kAir));
    replaceCards.emplace_back(7.0f, 19.0f, authored(ids::kAir));
    replaceCards.emplace_back(8.0f, 19.0f, authored(ids::kAir));
    replaceCards.emplace_back(9.0f, 19.0f, authored(ids::kAir));
    replaceCards.emplace_back(10.0f, 19.0f, authored(ids::kAir));
    replaceCards.emplace_back(11.0f, 19.0f, authored(ids::kAir));
    replaceCards.emplace_back(8.0f, 18.0f, authored(ids::kAir));
    replaceCards.emplace_back(9.0f, 18.0f, hiddenDevice(ids::kBaoZhaZhuangZhi2));
    replaceCards.emplace_back(10.0f, 18.0f, authored(ids::kAir));
    replaceCards.emplace_back(33.0f, 22.0f, authored(ids::kAir));
    replaceCards.emplace_back(34.0f, 22.0f, authored(ids::kAir));
    replaceCards.emplace_back(35.0f, 22.0f, authored(ids::kAir));
    replaceCards.emplace_back(32.0f, 21.0f, authored(ids::kAir));
    replaceCards.emplace_back(33.0f, 21.0f, authored(ids::kAir));
    replaceCards.emplace_back(34.0f, 21.0f, authored(ids::kAir));
    replaceCards.emplace_back(35.0f, 20.0f, authored(ids::kAir));
    replaceCards.emplace_back(36.0f, 20.0f, authored(ids::kAir));
    replaceCards.emplace_back(33.0f, 20.0f, authored(ids::kAir));
    replaceCards.emplace_back(34.0f, 18.0f, hiddenDevice(ids::kBaoZhaZhuangZhi));
    replaceCards.emplace_back(25.0f, 15.0f, authored(ids::kSuiShi));
    replaceCards.emplace_back(25.0f, 14.0f, authored(ids::kSuiShi));
    replaceCards.emplace_back(25.0f, 13.0f, authored(ids::kYuanTie));
    replaceCards.emplace_back(25.0f, 12.0f, authored(ids::kSuiShi));
    replaceCards.emplace_back(25.0f, 10.0f, authored(ids::kYuanTie));
    replaceCards.emplace_back(25.0f, 11.0f, authored(ids::kAir));
}

CardPtr CardManager::ChooseBandCard(int x, int y) const {
    engine::Scene* s = scene();
    if (s == nullptr) {
        return nullptr;
    }
    const char* id = BandCardId(x, y, s->random());
    return id != nullptr ? GetCardSO(id) : nullptr;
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
