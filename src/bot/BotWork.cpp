// Work below: digging for what the next card needs, leaving ballast in side pockets and
// digging deeper when the next band lies further down.

#include <algorithm>

#include "bot/Bands.h"
#include "bot/Bot.h"

namespace bot {
namespace {

bool DigOnly(const Terrain& terrain, Pos p) {
    return terrain.At(p) == Terrain::Kind::Rock;
}

}  // namespace

bool Bot::Protected(Pos cell) const {
    // In the gravity zone the cards under the trodden way carry the train home.
    if (!InGravity(cell.y + 1)) {
        return false;
    }
    return trail_.count({cell.x, cell.y + 1}) > 0 || CurrentTrain().Has({cell.x, cell.y + 1});
}

bool Bot::CanMakeSomething() const {
    for (const Stock::Goal& g : stock_.Open(s_)) {
        if (const Recipe* r = stock_.Find(g.id); r != nullptr && Stock::Affordable(*r, s_)) {
            return true;
        }
    }
    return false;
}

std::optional<Pos> Bot::Pocket() const {
    // An empty cell next to the train that leads nowhere, where a card can lie for good: in
    // the gravity zone it must also rest on a card, or it would fall into the way.
    const Train train = CurrentTrain();
    for (const Pos member : train.cells) {
        for (Pos d : kSteps) {
            const Pos c = member + d;
            if (!s_.OnBoard(c) || !s_.At(c).empty() || train.Has(c) || !Tappable(c)) {
                continue;
            }
            if (c.y < kSurfaceRows && c.y > 4) {
                continue;  // the home rows near the stations and the way down stay clear
            }
            int openSides = 0;
            for (Pos e : kSteps) {
                const Pos n = c + e;
                openSides += s_.OnBoard(n) && s_.At(n).empty() && !train.Has(n) ? 1 : 0;
                openSides += train.Has(n) ? 1 : 0;
            }
            if (c.y >= kSurfaceRows && openSides > 1) {
                continue;
            }
            if (InGravity(c.y)) {
                const Pos below{c.x, c.y - 1};
                if (s_.At(below).empty() || train.Has(below)) {
                    continue;
                }
            }
            return c;
        }
    }
    return std::nullopt;
}

bool Bot::Discard() {
    // Whole stacks the open goals do not need go, the least useful first.
    const auto wanted = stock_.Wanted(s_);
    const SlotView* junk = nullptr;
    for (const BackpackView& b : s_.backpacks) {
        for (const SlotView& slot : b.slots) {
            if (slot.free() || slot.card.empty()) {
                continue;
            }
            const Recipe* r = stock_.Find(slot.id);
            if (r != nullptr && r->kind != "Card") {
                // A made card: only an upgrade that a better one has replaced goes.
                bool replaced = false;
                for (const std::string& fitted : s_.player.upgrades) {
                    const Recipe* f = stock_.Find(fitted);
                    replaced = replaced || (f != nullptr && f->kind == r->kind);
                }
                if (!replaced || r->kind == "Carriage" || r->kind == "Device") {
                    continue;
                }
            }
            const auto it = wanted.find(slot.id);
            const int want = it == wanted.end() ? 0 : it->second;
            if (IsLightStone(slot.id) && want == 0) {
                continue;  // fuel for a furnace
            }
            if (s_.Carried(slot.id) - slot.stack >= want) {
                junk = &slot;
            }
        }
    }
    if (junk == nullptr) {
        return false;
    }
    const auto pocket = Pocket();
    if (!pocket) {
        return false;
    }
    const std::string card = junk->card;
    Do("press-ui " + card + " 0.4");
    Do("drag-ui " + card + " cell " + std::to_string(pocket->x) + " " + std::to_string(pocket->y));
    Do("frames 3");
    Look();
    return !s_.At(*pocket).empty();
}

bool Bot::Mine() {
    // The shallowest band that holds a missing material.
    const auto wanted = stock_.Wanted(s_);
    Band band;
    for (const Stock::Goal& g : stock_.Open(s_)) {
        const Recipe* r = stock_.Find(g.id);
        if (r == nullptr) {
            continue;
        }
        for (const auto& [id, n] : r->needs) {
            const Band b = BandOf(id);
            if (b.known() && stock_.Missing(id, s_) > 0 && (!band.known() || b.top < band.top)) {
                band = b;
            }
        }
        if (band.known()) {
            break;
        }
    }
    if (!band.known()) {
        return false;
    }
    const Terrain terrain = memory_.Plan(s_);
    const Pos at = s_.player.pos;
    // A card of the band next to the player is dug where it lies.
    for (Pos d : {Pos{1, 0}, Pos{-1, 0}, Pos{0, 1}, Pos{0, -1}}) {
        const Pos c = at + d;
        if (c.y >= band.top && c.y <= band.bottom && DigOnly(terrain, c) && !Protected(c) &&
            Tappable(c)) {
            return DigAt(c) || true;
        }
    }
    std::vector<Pos> goals;
    for (int y = band.top; y <= band.bottom; ++y) {
        for (int x = 0; x < s_.width; ++x) {
            const Pos c{x, y};
            if (DigOnly(terrain, c) && !Protected(c)) {
                goals.push_back(c);
            }
        }
    }
    return !goals.empty() && Head(goals, 3);
}

bool Bot::Deepen() {
    std::vector<Pos> goals;
    for (int x = 0; x < s_.width; ++x) {
        goals.push_back({x, kLastRow});
    }
    return Head(goals, 4);
}

void Bot::Work() {
    if (s_.FreeSlots() <= 1 && Discard()) {
        return;
    }
    if (s_.FreeSlots() == 0) {
        GoHome();
        return;
    }
    if (Mine()) {
        return;
    }
    if (!Deepen()) {
        Stop("no way on from row " + std::to_string(s_.player.pos.y));
    }
}

}  // namespace bot
