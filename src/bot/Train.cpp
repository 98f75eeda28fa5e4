#include "bot/Train.h"

#include <algorithm>

namespace bot {

bool Train::Has(Pos p) const {
    return std::find(cells.begin(), cells.end(), p) != cells.end();
}

void Train::Step(Pos dir) {
    Pos target = cells.front() + dir;
    for (Pos& member : cells) {
        const Pos old = member;
        member = target;
        target = old;
    }
}

bool Train::MustFall(const Holds& holds) const {
    if (cells.empty() || !InGravity(cells.front().y)) {
        return false;
    }
    for (const Pos& member : cells) {
        if (member.y <= 0) {
            return false;
        }
        const Pos below{member.x, member.y - 1};
        if (!Has(below) && holds(below)) {
            return false;
        }
    }
    return true;
}

int Train::Settle(const Holds& holds) {
    int falls = 0;
    // A fall ends at the gravity bound at the latest, so this loop is bounded by the board.
    while (MustFall(holds)) {
        for (Pos& member : cells) {
            member.y -= 1;
        }
        ++falls;
    }
    return falls;
}

std::size_t Train::Hash() const {
    std::size_t h = cells.size();
    for (const Pos& p : cells) {
        h = h * 1000003u ^ Key(p);
    }
    return h;
}

}  // namespace bot
