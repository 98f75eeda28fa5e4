#pragma once
// The map generator's tables, as data/map.json gives them: the row bands that fill the
// generated rows and the fixed placements laid over them.

#include <string>
#include <vector>

namespace game {

/// Rows above this one are home: the generator fills rows from here down.
inline constexpr int kFirstGeneratedRow = 10;

/// A cell's card for every draw up to `upTo` (inclusive) not taken by an earlier entry.
struct BandDraw {
    int upTo = 0;
    std::string card;
};

/// A rock column of a cave band: rock from the band's first row, open from `airFrom` on.
struct CaveColumn {
    int x = 0;
    int airFrom = 0;
};

struct RowBand {
    int firstRow = 0;
    int lastRow = 0;
    /// Outcomes of a cell's one draw (0 to draws − 1); 0 for a band that draws nothing
    /// and gives every cell `card`.
    int draws = 0;
    std::vector<BandDraw> table;
    std::string card;
    /// A cave: only the cells of these columns above their open rows are rock (drawn
    /// or `card`); every other cell of the band is `elsewhere`, without a draw.
    std::vector<CaveColumn> columns;
    std::string elsewhere;

    bool HoldsRow(int y) const { return y >= firstRow && y <= lastRow; }
    /// False only for the open cells of a cave.
    bool IsSolid(int x, int y) const;
    /// The card of a draw; null for a draw outside 0 to draws − 1.
    const std::string* Pick(int draw) const;
};

/// A cell that takes its card from this list whatever its band says; a hidden entry is
/// laid as a copy face down and covered, as a pocket's device is.
struct FixedPlacement {
    int x = 0;
    int y = 0;
    std::string card;
    bool hidden = false;
};

struct MapTables {
    std::vector<RowBand> bands;
    std::vector<FixedPlacement> fixedPlacements;

    /// The band that holds row `y`; null for a row no band fills.
    const RowBand* BandAt(int y) const;
};

}  // namespace game
