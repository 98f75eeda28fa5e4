// The bit set of the cells that may act: 64 cells a word, read a word at a time.

#include "game/board/ActiveCells.h"

#include <bit>

namespace game {

namespace {

constexpr std::size_t kBits = 64;

}  // namespace

void ActiveCells::Reset(std::size_t cells) {
    cells_ = cells;
    words_.assign((cells + kBits - 1) / kBits, 0);
}

void ActiveCells::Mark(std::size_t cell, bool active) {
    if (cell >= cells_) {
        return;
    }
    const std::uint64_t bit = std::uint64_t{1} << (cell % kBits);
    std::uint64_t& word = words_[cell / kBits];
    word = active ? (word | bit) : (word & ~bit);
}

bool ActiveCells::IsMarked(std::size_t cell) const {
    return cell < cells_ && ((words_[cell / kBits] >> (cell % kBits)) & 1U) != 0;
}

std::size_t ActiveCells::NextFrom(std::size_t from) const {
    if (from >= cells_) {
        return kNone;
    }
    std::size_t index = from / kBits;
    // The bits below `from` in its own word are behind the walk.
    std::uint64_t word = words_[index] & (~std::uint64_t{0} << (from % kBits));
    while (word == 0) {
        if (++index == words_.size()) {
            return kNone;
        }
        word = words_[index];
    }
    return index * kBits + static_cast<std::size_t>(std::countr_zero(word));
}

std::size_t ActiveCells::Count() const {
    std::size_t count = 0;
    for (const std::uint64_t word : words_) {
        count += static_cast<std::size_t>(std::popcount(word));
    }
    return count;
}

}  // namespace game
