#pragma once
// The board as the bot plans on it: which cells are open, which hold a card it can dig and
// at what cost, and which it must go around. Built from what is seen and what digging has
// taught; covered cells count as cards (cave air shows only once it is uncovered).

#include <cstddef>
#include <vector>

#include "bot/Pos.h"

namespace bot {

class Terrain {
public:
    enum class Kind : unsigned char {
        Open,  ///< nothing lies there
        Rock,  ///< a card the drill can cut
        Wall,  ///< a card it cannot cut now, a carriage, a station; or off the board
    };

    Terrain() = default;
    Terrain(int width, int height)
        : width_(width),
          height_(height),
          cells_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool OnBoard(Pos p) const { return p.x >= 0 && p.y >= 0 && p.x < width_ && p.y < height_; }

    Kind At(Pos p) const { return OnBoard(p) ? cells_[Index(p)].kind : Kind::Wall; }
    bool Open(Pos p) const { return At(p) == Kind::Open; }
    /// Digs expected to break the card at `p` (Rock only).
    int Digs(Pos p) const { return OnBoard(p) ? cells_[Index(p)].digs : 0; }

    void Set(Pos p, Kind kind, int digs = 0) {
        if (OnBoard(p)) {
            cells_[Index(p)] = {kind, static_cast<unsigned char>(digs)};
        }
    }

private:
    struct Cell {
        Kind kind = Kind::Open;
        unsigned char digs = 0;
    };
    std::size_t Index(Pos p) const { return static_cast<std::size_t>(p.y * width_ + p.x); }

    int width_ = 0;
    int height_ = 0;
    std::vector<Cell> cells_;
};

}  // namespace bot
