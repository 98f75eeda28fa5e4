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

void Train::RoundGravity(const Holds& holds) {
    // The sweep goes cell by cell, rows from home outwards; a member that drops lands in a
    // row already swept, one that follows the player into a later cell is met again there.
    auto later = [](Pos a, Pos b) { return a.y > b.y || (a.y == b.y && a.x > b.x); };
    Pos swept{-1, -1};
    for (std::size_t guard = 0; guard < 4 * cells.size() + 4; ++guard) {
        int next = -1;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (later(cells[i], swept) &&
                (next < 0 || later(cells[static_cast<std::size_t>(next)], cells[i]))) {
                next = static_cast<int>(i);
            }
        }
        if (next < 0) {
            return;
        }
        const Pos at = cells[static_cast<std::size_t>(next)];
        swept = at;
        const Pos below{at.x, at.y - 1};
        if (!InGravity(at.y) || Has(below) || holds(below)) {
            continue;
        }
        if (next == 0) {
            Step({0, -1});
        } else {
            cells[static_cast<std::size_t>(next)] = below;
        }
    }
}

int Train::Settle(const Holds& holds) {
    RoundGravity(holds);
    int falls = 0;
    // A fall ends at the gravity bound at the latest, so this loop is bounded by the board.
    while (MustFall(holds)) {
        for (Pos& member : cells) {
            member.y -= 1;
        }
        RoundGravity(holds);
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
