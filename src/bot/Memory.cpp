#include "bot/Memory.h"

#include <algorithm>

namespace bot {

bool IsCarriageId(const std::string& id) {
    return id == "Player" || id == "Crafting" || id == "HuCang" || id == "RanLiaoShi" ||
           id == "LightFurnaceCard_1";
}

void Memory::Recall(Sight& s) {
    if (s.onScreen.empty()) {
        return;  // the whole board is in sight
    }
    if (seen_.size() != s.cells.size()) {
        seen_.assign(s.cells.size(), Seen{Seen::Kind::Covered, {}, 0});
    }
    for (std::size_t i = 0; i < s.cells.size(); ++i) {
        if (s.onScreen[i]) {
            seen_[i] = s.cells[i];
        } else {
            s.cells[i] = seen_[i];
        }
    }
}

Terrain Memory::Plan(const Sight& s) const {
    Terrain t(s.width, s.height);
    const int depth = s.player.excavationDepth;
    for (int y = 0; y < s.height; ++y) {
        for (int x = 0; x < s.width; ++x) {
            const Pos p{x, y};
            const Seen& seen = s.At(p);
            if (seen.empty() || s.MemberAt(p) >= 0) {
                t.Set(p, Terrain::Kind::Open);
            } else if (seen.kind == Seen::Kind::FaceUp && IsCarriageId(seen.id)) {
                t.Set(p, Terrain::Kind::Wall);
            } else if (LeftAt(p) != nullptr) {
                // Ballast the bot left is dug up again only when there is no other way.
                t.Set(p, Terrain::Kind::Rock, 8);
            } else if (seen.kind == Seen::Kind::FaceUp) {
                t.Set(p, Terrain::Kind::Rock, 3);
            } else if (Hard(p, depth)) {
                t.Set(p, Terrain::Kind::Wall);
            } else {
                // Unknown cards take about two digs; each paid dig so far brings it nearer.
                t.Set(p, Terrain::Kind::Rock, std::max(1, 2 - DigsSpent(p)));
            }
        }
    }
    // The train's cells are open for planning, but the player's cell may read empty in the
    // grid after a fall; either way the train itself keeps track of where it stands.
    return t;
}

}  // namespace bot
