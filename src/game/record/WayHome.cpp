#include "game/record/WayHome.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <limits>
#include <queue>
#include <utility>

#include "game/record/ObjectCard.h"
#include "game/record/Rules.h"
#include "game/record/Saturating.h"

namespace game {

namespace {

constexpr int kUnreached = std::numeric_limits<int>::max();
constexpr int kUnknown = -2;
constexpr int kBlocked = -1;
constexpr int kFirstBoardRow = static_cast<int>(rules::kSurfaceRows);

bool InTrain(const Card* card, const std::vector<const Card*>& train) {
    return std::find(train.begin(), train.end(), card) != train.end();
}

/// The fuel to make cell (x, y) walkable, or none.
std::optional<int> EnteringFuel(const CardGrid& grid, int x, int y, DiggingPower power,
                                const std::vector<const Card*>& train) {
    const CardPtr& card = grid.At(x, y);
    if (card == nullptr) {
        return 0;
    }
    if (InTrain(card.get(), train)) {
        return std::nullopt;
    }
    return ClearingFuel(*card, power);
}

using Entry = std::pair<int, std::size_t>;  // fuel so far, cell index

}  // namespace

std::optional<int> ClearingFuel(const Card& card, DiggingPower power) {
    const auto* object = dynamic_cast<const ObjectCard*>(&card);
    if (object == nullptr) {
        return std::nullopt;  // stations, furnaces and carriages are not dug
    }
    if (card.excavationCount <= 0) {
        return 0;  // broken already: the dig that picks it up is free
    }
    // A drill below the card's need digs for free and cuts nothing: the card stays.
    if (power.strength < object->requiredExcavation) {
        return std::nullopt;
    }
    const int cut = SaturatingAdd(SaturatingSub(power.strength, object->requiredExcavation), 1);
    const int digs = card.excavationCount / cut + (card.excavationCount % cut != 0 ? 1 : 0);
    return SaturatingMul(digs, std::max(power.fuelPerDig, 0));
}

std::optional<int> WayHomeFuel(const CardGrid& grid, GridCell from, DiggingPower power,
                               const std::vector<const Card*>& train) {
    const int width = grid.width();
    const int height = grid.height();
    if (from.x < 0 || from.x >= width || from.y < 0 || from.y >= height) {
        return std::nullopt;
    }
    if (from.y < kFirstBoardRow) {
        return 0;
    }
    const auto index = [width](int x, int y) {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(x);
    };
    const std::size_t cells = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<int> best(cells, kUnreached);
    // Each cell's cost of entering, worked out the first time a way reaches it.
    std::vector<int> entering(cells, kUnknown);
    std::vector<Entry> heap;
    heap.reserve(cells);
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open(std::greater<>{},
                                                                        std::move(heap));
    best[index(from.x, from.y)] = 0;
    open.push({0, index(from.x, from.y)});
    constexpr int kSteps[4][2] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
    while (!open.empty()) {
        const auto [fuel, at] = open.top();
        open.pop();
        if (fuel != best[at]) {
            continue;  // a cheaper way reached this cell first
        }
        const int x = static_cast<int>(at % static_cast<std::size_t>(width));
        const int y = static_cast<int>(at / static_cast<std::size_t>(width));
        if (y < kFirstBoardRow) {
            return fuel;  // the first surface cell taken off the queue is the cheapest
        }
        for (const auto& step : kSteps) {
            const int nx = x + step[0];
            const int ny = y + step[1];
            if (nx < 0 || nx >= width || ny < 0 || ny >= height) {
                continue;
            }
            const std::size_t next = index(nx, ny);
            if (entering[next] == kUnknown) {
                entering[next] = EnteringFuel(grid, nx, ny, power, train).value_or(kBlocked);
            }
            if (entering[next] == kBlocked) {
                continue;
            }
            const int total = SaturatingAdd(fuel, entering[next]);
            if (total < best[next]) {
                best[next] = total;
                open.push({total, next});
            }
        }
    }
    return std::nullopt;
}

int RowsToSurface(int row) {
    return std::max(0, row - (kFirstBoardRow - 1));
}

}  // namespace game
