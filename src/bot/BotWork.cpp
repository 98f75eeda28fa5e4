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

bool Bot::WorthMining(const Terrain& terrain, Pos p) const {
    if (!DigOnly(terrain, p) || Protected(p)) {
        return false;
    }
    // A card lying face up is known, and so is ballast the bot left: neither is dug up
    // again unless it is wanted.
    const Seen& seen = s_.At(p);
    if (const std::string* left = memory_.LeftAt(p)) {
        return stock_.Missing(*left, s_) > 0;
    }
    return seen.kind != Seen::Kind::FaceUp || stock_.Missing(seen.id, s_) > 0;
}

namespace {}  // namespace

bool Bot::Protected(Pos cell) const {
    // In the gravity zone the cards under the trodden way carry the train home.
    if (!InGravity(cell.y + 1)) {
        return false;
    }
    const Pos above{cell.x, cell.y + 1};
    return trail_.count(above) > 0 || s_.MemberAt(above) >= 0;
}

bool Bot::CanMakeSomething() const {
    return NextCraftable() != nullptr;
}

std::optional<Pos> Bot::Pocket(bool anyCell) const {
    // An empty cell next to the train that leads nowhere, where a card can lie for good: in
    // the gravity zone it must also rest on a card, or it would fall into the way. Cells on
    // the way home are no pockets.
    const Train train = CurrentTrain();
    const Terrain terrain = memory_.Plan(s_);
    std::vector<Pos> homeRow;
    for (int x = 0; x < s_.width; ++x) {
        homeRow.push_back({x, kSurfaceRows - 1});
    }
    const CostField home(terrain, homeRow, 1, true);
    const int here = home.At(train.head());
    // Any cell, but none the walk home passes.
    std::vector<Pos> way;
    if (anyCell) {
        if (const auto walk = FindWalk(
                terrain, train, [](const Train& t) { return t.head().y < kSurfaceRows; }, home)) {
            Train t = train;
            for (Pos d : walk->steps) {
                t.Step(d);
                way.push_back(t.head());
            }
        }
    }
    for (const Pos member : train.cells) {
        for (Pos d : kSteps) {
            const Pos c = member + d;
            if (!s_.OnBoard(c) || !s_.At(c).empty() || train.Has(c) || !Tappable(c)) {
                continue;
            }
            if (c.y < kSurfaceRows && (c.y > kDumpRows || c != DumpCell())) {
                continue;  // at home ballast goes only where the top rows fill next
            }
            int openSides = 0;
            for (Pos e : kSteps) {
                const Pos n = c + e;
                openSides += s_.OnBoard(n) && s_.At(n).empty() && !train.Has(n) ? 1 : 0;
                openSides += train.Has(n) ? 1 : 0;
            }
            if (c.y >= kSurfaceRows && !anyCell &&
                (openSides > 1 || home.At(c) < here ||
                 (pockets_.count(Key(c)) == 0 && !SpentRow(c.y)))) {
                continue;  // side pockets the bot dug, or dead ends of rows mined out
            }
            if (std::find(way.begin(), way.end(), c) != way.end()) {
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

std::optional<SlotView> Bot::FindJunk(bool force) const {
    // Whole stacks the next goals do not need, the biggest first, and upgrades a better one
    // has replaced. Common cards for later goals are dug again when their turn comes.
    const auto wanted = stock_.Wanted(s_, Stock::Horizon(s_));
    const Band mining = MiningBand();
    const bool lastWay = stock_.Open(s_).empty();
    std::optional<SlotView> junk;
    for (const BackpackView& b : s_.backpacks) {
        for (const SlotView& slot : b.slots) {
            if (slot.free() || slot.card.empty()) {
                continue;
            }
            const Recipe* r = stock_.Find(slot.id);
            if (r != nullptr && r->kind != "Card") {
                // An upgrade is ballast once one as good or better of its kind is fitted.
                bool replaced = false;
                for (const std::string& fitted : s_.player.upgrades) {
                    const Recipe* f = stock_.Find(fitted);
                    replaced = replaced || (f != nullptr && f->kind == r->kind &&
                                            stock_.Rank(fitted) >= stock_.Rank(slot.id));
                }
                const bool device = r->kind == "Device" && !stock_.KeepsDevice(r->id);
                if ((replaced && r->kind != "Carriage") || device) {
                    junk = slot;
                }
                continue;
            }
            const auto it = wanted.find(slot.id);
            const int want = it == wanted.end() ? 0 : it->second;
            if (IsLightStone(slot.id) && want == 0 && HasFurnace()) {
                continue;  // fuel for the furnace
            }
            // A full stack of ballast stays unless room is needed: it fills a slot, so that the
            // same card dug again stays broken in its pocket instead of coming up. On the last
            // way down every card dug must come up, or it would stand in the way.
            // One full stack plugs; a second of the same card is only ballast.
            const bool plug = slot.stack >= 10 && s_.Carried(slot.id) - slot.stack < 10 && !force &&
                              !lastWay && Plugs(slot.id, mining);
            if (s_.Carried(slot.id) - slot.stack >= want && !plug &&
                (!junk || slot.stack > junk->stack)) {
                junk = slot;
            }
        }
    }
    if (!junk && force) {
        // Every stack is wanted: the one wanted least goes, never one the next card needs.
        const Recipe* next = NextCraftable();
        int least = 1 << 20;
        for (const BackpackView& b : s_.backpacks) {
            for (const SlotView& slot : b.slots) {
                const auto it = wanted.find(slot.id);
                const int want = it == wanted.end() ? 0 : it->second;
                bool needed = false;
                for (const auto& [id, n] :
                     next != nullptr ? next->needs : decltype(next->needs){}) {
                    needed = needed || id == slot.id;
                }
                if (!slot.free() && !slot.card.empty() && stock_.Find(slot.id) == nullptr &&
                    !needed && want < least) {
                    least = want;
                    junk = slot;
                }
            }
        }
    }
    return junk;
}

bool Bot::HasFurnace() const {
    for (const Member& m : s_.train) {
        if (m.id == "LightFurnaceCard_1") {
            return true;
        }
    }
    return false;
}

bool Bot::Discard(bool force) {
    // With every slot taken any free cell will do: a full train can neither dig nor turn.
    // On the last way down nothing needs to come home: ballast may lie anywhere beside the
    // train that is no way on.
    const bool anyCell = s_.player.pos.y >= kSurfaceRows &&
                         (stock_.Open(s_).empty() || (force && !WalkHome().has_value()));
    const auto junk = FindJunk(force);
    if (!junk || !Pocket(anyCell)) {
        return false;
    }
    const auto opened = OpenBackpackOf(*junk);
    if (!opened) {
        ClosePanels();
        return false;
    }
    const auto pocket = Pocket(anyCell);
    if (!pocket) {
        ClosePanels();
        return false;
    }
    // A long press first, so that the whole stack goes.
    Do(TapUi{opened->card, 0.4f});
    Do(DragTo(opened->card, *pocket));
    Do(RunFrames{3});
    Look();
    ClosePanels();
    Say("left " + junk->id + " at " + std::to_string(pocket->x) + "," + std::to_string(pocket->y));
    if (s_.At(*pocket).empty()) {
        return false;
    }
    memory_.Left(*pocket, junk->id);
    return true;
}

bool Bot::DumpAtHome() {
    // Ballast goes onto the top home rows, clear of the stations and the way down. With
    // every slot taken and nothing to make, the least wanted stack goes too.
    const bool force = s_.FreeSlots() == 0;
    if (!FindJunk(force)) {
        return false;
    }
    if (Discard(force)) {
        return true;
    }
    return WalkToDump();
}

std::optional<Pos> Bot::DumpCell() const {
    // The top rows fill from the top down, so that the open rows below stay a way in.
    const Terrain terrain = memory_.Plan(s_);
    for (int y = 0; y <= kDumpRows; ++y) {
        std::optional<Pos> best;
        for (int x = 0; x < s_.width; ++x) {
            const Pos c{x, y};
            if (terrain.Open(c) && terrain.Open(c + Pos{0, 1}) && s_.MemberAt(c) < 0 &&
                (!best || std::abs(x - s_.player.pos.x) < std::abs(best->x - s_.player.pos.x))) {
                best = c;
            }
        }
        if (best) {
            return best;
        }
    }
    return std::nullopt;
}

bool Bot::SpentRow(int y) const {
    // Rows of the bands above the one being mined: nothing is dug there any more.
    const Band band = MiningBand();
    return y >= kSurfaceRows && band.known() && y < band.top - 1 && !InGravity(y);
}

bool Bot::WalkToDump() {
    const auto target = DumpCell();
    if (!target) {
        // The home rows are full: to a dead end of the rows mined out below.
        const Terrain terrain = memory_.Plan(s_);
        std::vector<Pos> ends;
        for (int y = kSurfaceRows; y < kGravityAbove && SpentRow(y); ++y) {
            for (int x = 0; x < s_.width; ++x) {
                const Pos c{x, y};
                int open = 0;
                for (Pos d : kSteps) {
                    open += terrain.Open(c + d) ? 1 : 0;
                }
                if (terrain.Open(c) && open == 1 && s_.MemberAt(c) < 0) {
                    for (Pos d : kSteps) {
                        if (terrain.Open(c + d)) {
                            ends.push_back(c + d);
                        }
                    }
                }
            }
        }
        if (ends.empty()) {
            return false;
        }
        const CostField guide(terrain, ends, 1, true);
        const auto walk = FindWalk(
            terrain, CurrentTrain(), [&guide](const Train& t) { return guide.At(t.head()) == 0; },
            guide);
        return walk && !walk->steps.empty() && FollowWalk(*walk);
    }
    const Terrain terrain = memory_.Plan(s_);
    const Pos below = *target + Pos{0, 1};
    const CostField guide(terrain, {below}, 1, true);
    const auto walk = FindWalk(
        terrain, CurrentTrain(), [below](const Train& t) { return t.head() == below; }, guide);
    return walk && !walk->steps.empty() && FollowWalk(*walk);
}

bool Bot::Burn() {
    // Light stones feed the furnace while the tank has room for them.
    if (!HasFurnace()) {
        return false;
    }
    Pos furnace;
    for (const Member& m : s_.train) {
        if (m.id == "LightFurnaceCard_1") {
            furnace = m.pos;
        }
    }
    static const std::vector<std::pair<std::string, int>> stones{{"SkullLightStone", 60},
                                                                 {"WhiteLightStone", 40},
                                                                 {"LittleLightStone", 20},
                                                                 {"DarkLightStone", 10}};
    const int room = s_.player.fuelLimit - s_.player.fuel;
    if (!Tappable(furnace)) {
        return false;  // off the screen: the stone waits until the furnace comes near
    }
    for (const auto& [id, fuel] : stones) {
        const SlotView* stone = s_.FindCard(id);
        if (stone == nullptr || stone->card.empty() || fuel > room) {
            continue;
        }
        const bool whole = stone->stack * fuel <= room;
        const auto opened = OpenBackpackOf(*stone);
        if (!opened || !Tappable(furnace)) {
            ClosePanels();
            return false;
        }
        const std::string card = opened->card;
        const int before = s_.player.fuel;
        if (whole) {
            Do(TapUi{card, 0.4f});
        }
        Do(DragTo(card, furnace));
        Do(RunFrames{5});
        Look();
        ClosePanels();
        Say("burnt " + id);
        return s_.player.fuel > before;
    }
    return false;
}

Band Bot::MiningBand() const {
    // The band of the first goal's missing materials; of several, the deepest one, where
    // the rarer cards lie (the common ones turn up there too).
    Band band;
    for (const Stock::Goal& g : stock_.Open(s_)) {
        const Recipe* r = stock_.Find(g.id);
        if (r == nullptr) {
            continue;
        }
        for (const auto& [id, n] : r->needs) {
            const Band b = BandOf(id);
            if (b.known() && stock_.Missing(id, s_) > 0 && (!band.known() || b.top > band.top)) {
                band = b;
            }
        }
        if (band.known()) {
            break;
        }
    }
    return band;
}

bool Bot::Mine() {
    // Corridors along a row of the band, three rows apart, out from the shaft both ways;
    // the cards above and below each corridor cell are dug from the corridor and left as
    // side pockets, which take back whatever turns out to be ballast.
    const Band band = MiningBand();
    if (!band.known()) {
        return false;
    }
    if (corridor_.band != band.top) {
        corridor_ = {band.top + std::min(1, band.bottom - band.top), 1, 0, band.top, kShaftColumn};
    }
    const Terrain terrain = memory_.Plan(s_);
    const Pos at = s_.player.pos;
    const Train train = CurrentTrain();
    if (corridor_.row > band.bottom) {
        return Gather(terrain, band);
    }
    if (at.y != corridor_.row) {
        // To the corridor: down the shaft to its row.
        const Pos entry{corridor_.startX, corridor_.row};
        Say("to corridor " + std::to_string(corridor_.row) + " at " + std::to_string(entry.x));
        if (terrain.At(entry) == Terrain::Kind::Wall) {
            corridor_.row += 3;
            return true;
        }
        if (entry.x != kShaftColumn) {
            // Down the corridors above and their short drops, which hold the train.
            const CostField guide(terrain, {entry}, 1, true);
            const auto walk = FindWalk(
                terrain, train, [entry](const Train& t) { return t.head() == entry; }, guide);
            if (walk && FollowWalk(*walk)) {
                return true;
            }
        }
        return Head({entry}, 3);
    }
    for (Pos d : {Pos{0, 1}, Pos{0, -1}}) {
        const Pos side = at + d;
        int openSides = 0;
        for (Pos e : kSteps) {
            const Pos n = side + e;
            openSides += n != at && (terrain.Open(n) || train.Has(n)) ? 1 : 0;
        }
        // Even with every slot taken: a card that stacks onto what is carried comes up, and
        // any other stays broken in its pocket, where it is in no one's way.
        if (openSides == 0 && WorthMining(terrain, side) && Tappable(side)) {
            if (DigAt(side)) {
                pockets_.insert(Key(side));
            }
            return true;
        }
    }
    // On along the corridor; at its end the other way, then the next corridor. In the
    // gravity zone a step that would drop the player (air under it, or nothing holding the
    // train) is no way on.
    const auto keeps = [&terrain](Train& t, Pos dir) {
        const Pos cell = t.head() + dir;
        t.Step(dir);
        t.Settle([&terrain, cell](Pos p) { return p != cell && !terrain.Open(p); });
        return t.head() == cell;
    };
    const auto holds = [&keeps, &train](Pos dir) {
        Train t = train;
        return keeps(t, dir);
    };
    const Pos ahead = at + Pos{corridor_.dir, 0};
    const Pos down = at + Pos{0, 1};
    const bool aheadHolds = holds({corridor_.dir, 0});
    if (!aheadHolds && InGravity(down.y) && down.y <= band.bottom && !train.Has(down) &&
        memory_.LeftAt(down) == nullptr && holds({0, 1})) {
        // A hole under the way on: the corridor goes on a row deeper, from here, where the
        // corridor's own cards hold the player.
        if (terrain.Open(down)) {
            if (StepTo({0, 1}) && s_.player.pos == down) {
                corridor_.row = down.y;
                corridor_.startX = down.x;
            }
            return true;
        }
        if (terrain.At(down) == Terrain::Kind::Rock && s_.FreeSlots() > 0) {
            DigAt(down);
            return true;
        }
    }
    const Terrain::Kind kind = aheadHolds ? terrain.At(ahead) : Terrain::Kind::Wall;
    if (kind == Terrain::Kind::Open && !train.Has(ahead)) {
        // Along the open part in one tap, up to the next card beside or ahead.
        Pos target = ahead;
        Train walked = train;
        keeps(walked, {corridor_.dir, 0});
        for (Pos next = ahead + Pos{corridor_.dir, 0};
             Tappable(next) && terrain.Open(next) && !train.Has(next) &&
             !WorthMining(terrain, target + Pos{0, 1}) &&
             !WorthMining(terrain, target + Pos{0, -1}) && keeps(walked, {corridor_.dir, 0});
             next = next + Pos{corridor_.dir, 0}) {
            target = next;
        }
        return Tap(target);
    }
    if (kind == Terrain::Kind::Rock && s_.FreeSlots() > 0 && memory_.LeftAt(ahead) == nullptr) {
        return DigAt(ahead) ? StepTo({corridor_.dir, 0}) : true;
    }
    // Where the way down from a corridor crosses the gravity zone, a shaft would drop the
    // train back: the next corridor starts straight below this one's end, reached by a short
    // drop while the train still rests on the corridor, and runs back the other way.
    const bool zigzag = InGravity(corridor_.row + 1);
    const int back = at.x < s_.width / 2 ? 1 : -1;
    if (zigzag && !train.Has(ahead)) {
        corridor_ = {corridor_.row + 3, back, 0, corridor_.band, at.x};
        return true;
    }
    corridor_.dir = -corridor_.dir;
    if (++corridor_.turns >= 2) {
        corridor_ = zigzag ? Corridor{corridor_.row + 3, back, 0, corridor_.band, at.x}
                           : Corridor{corridor_.row + 3, 1, 0, corridor_.band, kShaftColumn};
    }
    return true;
}

bool Bot::Gather(const Terrain& terrain, const Band& band) {
    // The corridors are done: the nearest card of the band worth digging, or a wanted card
    // the bot left somewhere, wherever it lies.
    const Pos at = s_.player.pos;
    Say("gather");
    std::vector<Pos> goals;
    for (int y = 0; y < s_.height; ++y) {
        for (int x = 0; x < s_.width; ++x) {
            const Pos c{x, y};
            const std::string* left = memory_.LeftAt(c);
            const bool inBand = y >= band.top && y <= band.bottom;
            if ((inBand || left != nullptr) && WorthMining(terrain, c)) {
                if (Distance(c, at) == 1 && Tappable(c)) {
                    return DigAt(c) || true;
                }
                goals.push_back(c);
            }
        }
    }
    Say("gather: " + std::to_string(goals.size()) + " goals" +
        (goals.empty()
             ? ""
             : ", first " + std::to_string(goals[0].x) + "," + std::to_string(goals[0].y)));
    return !goals.empty() && Head(goals, 3);
}

bool Bot::Deepen() {
    std::vector<Pos> goals;
    for (int x = 0; x < s_.width; ++x) {
        goals.push_back({x, kLastRow});
    }
    return Head(goals, 4);
}

Terrain Bot::DescentTerrain() const {
    // Fog in the cave is air unless the cave's layout puts rock there: air vanishes as soon
    // as it is uncovered and holds no one. The first row below the cave is half air, so its
    // fog is taken for air too, the safe guess for a train that must hang.
    Terrain terrain = memory_.Plan(s_);
    for (int y = kCaveTop; y <= kCaveBottom + 1; ++y) {
        for (int x = 0; x < s_.width; ++x) {
            const Pos p{x, y};
            if (s_.At(p).kind == Seen::Kind::Covered && !CaveRock(p) &&
                memory_.LeftAt(p) == nullptr) {
                terrain.Set(p, Terrain::Kind::Open);
            }
        }
    }
    return terrain;
}

bool Bot::Descend() {
    // The careful way down, planned with the train's fall, is for the great cave and below,
    // on the first way down; after a start over the plain way gets another chance.
    if (startsOver_ > 0 || s_.player.pos.y < kCaveTop || !stock_.Open(s_).empty() ||
        s_.FreeSlots() == 0) {
        return false;
    }
    const Pos at = s_.player.pos;
    int target = std::min(kLastRow, at.y + 4);
    if (at.y <= kCaveBottom + 1) {
        // Along the roof to the deep column, then down it and on below its foot.
        const bool again = ++descents_[CurrentTrain().Hash()] > 2;
        if (std::abs(at.x - kDeepColumn) > 2 || (again && at.y < kCaveTop - 1)) {
            Say("to the deep column");
            return Head({{kDeepColumn - 1, kCaveTop}, {kDeepColumn, kCaveTop}}, 3);
        }
        target = std::min(kCaveBottom + 4, at.y + 5);
    }
    // Fog may be air, which holds no one: the cells around are looked at before planning.
    bool fog = false;
    for (int dy = -3; dy <= 3; ++dy) {
        for (int dx = -3; dx <= 3; ++dx) {
            const Pos p = at + Pos{dx, dy};
            fog = fog || (std::abs(dx) + std::abs(dy) <= 3 && s_.OnBoard(p) &&
                          s_.At(p).kind == Seen::Kind::Covered);
        }
    }
    if (fog && s_.player.fuel > 20 && Sense()) {
        Look();
    }
    const Train start = CurrentTrain();
    // Into the set earth the way must end with the player under a card of its own: hanging
    // by the tail alone, the next step may find nothing to hold the train.
    const bool anchored = target > kCaveBottom;
    const auto descent =
        FindDescent(DescentTerrain(), start, target, kDigWeight, 4, 60000, anchored);
    if (!descent) {
        Say("no descent to row " + std::to_string(target));
        return false;
    }
    Say("descent of " + std::to_string(descent->moves.size()) + " to row " +
        std::to_string(target));
    bool any = false;
    for (std::size_t i = 0; i < descent->moves.size() && !done_; ++i) {
        if (!Perform(descent->moves[i])) {
            break;
        }
        any = true;
        Do(Idle{});
        Look();
        // Far from home the furnace is the only fuel: a stone goes in whenever it is near.
        if (Burn()) {
            Look();
        }
        if (UseDevice()) {
            break;  // the blast wears the way down: plan it again
        }
        if (CurrentTrain().head() != descent->trains[i].head()) {
            break;  // not as planned: plan again from here
        }
    }
    return any;
}

bool Bot::NeedsRoom() const {
    // Every slot taken and a wanted card not carried at all: it would find no slot.
    if (s_.FreeSlots() > 0) {
        return false;
    }
    for (const auto& [id, n] : stock_.Wanted(s_, Stock::Horizon(s_))) {
        if (s_.Carried(id) == 0) {
            return true;
        }
    }
    return false;
}

void Bot::Work() {
    // Ballast goes into side pockets as they come; with no slot left the bot goes home.
    const bool roomToMake = (s_.FreeSlots() == 0 && CanMakeSomething()) ||
                            (s_.FreeSlots() <= 1 && stock_.Open(s_).empty());
    if (s_.player.pos.y >= kSurfaceRows &&
        (Discard() || ((NeedsRoom() || roomToMake) && Discard(true)))) {
        return;
    }
    // A train keeps a slot spare: full, it could neither dig nor turn where it stands. A
    // lone car can always walk back.
    // A lone car with every slot holding a wanted stack mines on: only cards that stack
    // come up then.
    const int spare = s_.train.size() > 1 ? 1 : 0;
    const bool allWanted = !FindJunk().has_value();
    if (s_.FreeSlots() <= spare && s_.player.pos.y >= kSurfaceRows &&
        (spare > 0 || !allWanted || CanMakeSomething() || NeedsRoom()) &&
        !stock_.Open(s_).empty()) {
        SayHeld("full, home");
        if (Discard(true)) {
            return;
        }
        returning_ = true;
        GoHome();
        return;
    }
    if (Mine()) {
        Say("mined");
        return;
    }
    if (Descend() || Deepen()) {
        noWay_ = 0;
    } else {
        SayHeld("no way on");
        if (++noWay_ > 8) {
            StartOver("no way on from row " + std::to_string(s_.player.pos.y));
        }
    }
}

}  // namespace bot
