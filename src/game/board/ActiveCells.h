#pragma once
// The cells whose cards may act in a round, one bit a cell in the grid's own row-by-row
// order: the round walks the set bits in the order the sweep of every cell would, and a
// bit set ahead of it while it walks is reached in the same round.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace game {

class ActiveCells {
public:
    /// What NextFrom answers when no cell is marked there or after.
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    /// `cells` cells, none marked.
    void Reset(std::size_t cells);
    void Mark(std::size_t cell, bool active);
    bool IsMarked(std::size_t cell) const;
    /// The first marked cell at `from` or after, or kNone.
    std::size_t NextFrom(std::size_t from) const;
    /// How many cells are marked.
    std::size_t Count() const;

private:
    std::vector<std::uint64_t> words_;
    std::size_t cells_ = 0;
};

}  // namespace game
