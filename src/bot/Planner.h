#pragma once
// Ways across the board for a train: a cost field towards goal cells, walks through open
// cells that respect the train and gravity, and a short look-ahead that chooses the next
// step or dig when no open way leads on.

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "bot/Pos.h"
#include "bot/Terrain.h"
#include "bot/Train.h"

namespace bot {

inline constexpr int kUnreachable = 1 << 29;
/// Digs weigh more than steps: they burn fuel, steps only take rounds.
inline constexpr int kDigWeight = 4;
/// What the field adds for an open cell of the gravity zone with open air under it.
inline constexpr int kAirCost = 40;

/// Cost to reach the nearest goal from every cell: one per open cell, more per card to dig
/// (`digWeight` per expected dig), walls never. Gravity and the train are left out.
class CostField {
public:
    CostField(const Terrain& terrain, const std::vector<Pos>& goals, int digWeight,
              bool openOnly = false);
    int At(Pos p) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<int> cost_;
};

/// A walk through open cells: the directions of each step and the train at the end.
struct Walk {
    std::vector<Pos> steps;
    Train end;
};

/// The shortest walk (in rounds, falls included) after which `goal` holds for the train,
/// or none within `maxNodes` train layouts.
std::optional<Walk> FindWalk(const Terrain& terrain, const Train& start,
                             const std::function<bool(const Train&)>& goal, const CostField& guide,
                             int maxNodes = 40000);

struct Move {
    enum class Kind { Step, DigStep } kind = Kind::Step;
    Pos dir;
};

struct MoveChoice {
    Move first;
    std::vector<Move> moves;   ///< the whole best sequence, `first` at its front
    int score = kUnreachable;  ///< cost of the sequence plus the field where it ends
    int progress = 0;          ///< field at the start minus field where it ends
};

/// The best first move of the sequences of up to `depth` steps and digs, scored by their
/// cost and the field where they end. `visits` penalises cells stood on before.
std::optional<MoveChoice> ChooseMove(const Terrain& terrain, const Train& start,
                                     const CostField& field, int digWeight, int depth,
                                     const std::unordered_map<Pos, int>& visits);

/// A way down through ground the train must hang in: the moves, and the train expected
/// after each of them (falls included).
struct Descent {
    std::vector<Move> moves;
    std::vector<Train> trains;
};

/// The cheapest steps and digs after which the player stands on `targetRow` or deeper,
/// found by trying whole layouts with gravity, so that the way keeps a member of the train
/// resting on a card. With `anchored` the way must also end with the player itself under a
/// card: a train hanging by its tail alone may have no move left that keeps it up. The
/// search stays within `halfWidth` columns of the player and gives up after `maxNodes`
/// layouts.
std::optional<Descent> FindDescent(const Terrain& terrain, const Train& start, int targetRow,
                                   int digWeight, int halfWidth = 8, int maxNodes = 60000,
                                   bool anchored = false);

}  // namespace bot
