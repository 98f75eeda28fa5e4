#pragma once
// What the bot has learnt by playing: cards its drill could not cut, how often it has dug
// a card, where it has stood. A player remembers as much.

#include <string>
#include <unordered_map>
#include <vector>

#include "bot/Pos.h"
#include "bot/Sight.h"
#include "bot/Terrain.h"

namespace bot {

class Memory {
public:
    /// A dig at `p` cost nothing: the card needs a stronger drill than `depth`.
    void TooHard(Pos p, int depth) { hardAt_[p] = depth; }
    void Dug(Pos p) { ++digs_[p]; }
    void Forget(Pos p) {
        hardAt_.erase(p);
        digs_.erase(p);
        left_.erase(p);
    }
    /// The bot itself put `id` down at `p` (a covered card stays covered when put down).
    void Left(Pos p, const std::string& id) { left_[p] = id; }
    const std::string* LeftAt(Pos p) const {
        const auto it = left_.find(p);
        return it == left_.end() ? nullptr : &it->second;
    }
    bool Hard(Pos p, int depth) const {
        const auto it = hardAt_.find(p);
        return it != hardAt_.end() && it->second >= depth;
    }
    int DigsSpent(Pos p) const {
        const auto it = digs_.find(p);
        return it == digs_.end() ? 0 : it->second;
    }

    /// Notes what is on screen now and fills in the rest of `s` from what was seen before
    /// (out of date, maybe); a cell never seen shows fog.
    void Recall(Sight& s);

    /// The board to plan on: the train's own cells open, stations and carriages walls,
    /// cards the drill cannot cut walls.
    Terrain Plan(const Sight& s) const;

private:
    std::unordered_map<Pos, int> hardAt_;
    std::unordered_map<Pos, int> digs_;
    std::unordered_map<Pos, std::string> left_;
    std::vector<Seen> seen_;
};

/// A card identifier that is a carriage, a station or the player: never dug.
bool IsCarriageId(const std::string& id);

}  // namespace bot
