#pragma once
// The board's state and the verbs that change it: the grid of integer cells, the rounds
// and their sweep (gravity, countdowns, blasts), uncovering and digging. It knows no
// component, sound or effect; each verb appends what it changed to a list of events that
// the views take and show. Beside the grid it keeps the cells whose cards may act in a
// round, so that a round visits those alone.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "game/board/ActiveCells.h"
#include "game/board/BoardEvent.h"
#include "game/board/Crafting.h"
#include "game/board/DigRules.h"
#include "game/board/Furnace.h"
#include "game/board/Holdings.h"
#include "game/board/Laying.h"
#include "game/board/Moving.h"
#include "game/board/Packing.h"
#include "game/board/PickingUp.h"
#include "game/board/PlayerStatistics.h"
#include "game/board/StoryFlags.h"
#include "game/board/StoryLog.h"
#include "game/record/Card.h"
#include "game/record/CardGrid.h"
#include "game/record/PlayerCard.h"

namespace game {

class ObjectCard;

/// What one blast reached: the device, its cell, and every cell it hit in order (the edge
/// cell again for each offset that runs off the board).
struct BlastRecord {
    CardPtr device;
    engine::Vector2 centre;
    std::vector<engine::Vector2> cells;
};

class BoardModel {
public:
    BoardModel();
    BoardModel(int width, int height);
    /// A copy holds the same records in the same cells; the records' listeners go on
    /// telling the board they were placed on last. The player stays with the original.
    BoardModel(const BoardModel& other);
    BoardModel& operator=(const BoardModel& other);
    ~BoardModel();

    // --- the grid ----------------------------------------------------------------------
    /// A new empty grid of that size (a negative size reads as none).
    void Reset(int width, int height);
    const CardGrid& grid() const { return grid_; }
    int width() const { return grid_.width(); }
    int height() const { return grid_.height(); }
    /// The record in the cell; a cell off the board reads as the nearest edge cell.
    CardPtr At(float x, float y) const;
    /// Whether `pos` is a cell of the board.
    bool IsOnBoard(engine::Vector2 pos) const;
    /// A cell of the board that holds no card.
    bool IsFree(engine::Vector2 pos) const;
    /// Puts the record into the cell of its `pos`; a position off the board is ignored.
    void Place(const CardPtr& card);
    /// Empties the cell; a position off the board is ignored.
    void Remove(engine::Vector2 pos);
    /// Empties the cell only while it still holds this record.
    void RemoveIfHeld(const CardPtr& card, engine::Vector2 pos);
    /// Takes the record out of its cell (when it holds it) and puts it into `to`.
    void Move(const CardPtr& card, engine::Vector2 to);

    // --- the train ---------------------------------------------------------------------
    // The train is the player's record and its carriages, in train order (the player's
    // own record first); the verbs are told the player.
    /// Whether the record rides in the player's train (the player included).
    static bool IsTrainMember(const Card& card, const PlayerCard* player);
    /// Moves the train one step: the player to `to`, each member into the cell the one
    /// ahead of it has left. `afterMember(k)` runs after member k's move.
    template <class AfterMember>
    void StepTrain(const PlayerCard& player, engine::Vector2 to, AfterMember&& afterMember);
    /// Whether the train hangs with nothing to hold it: in the gravity zone, no member
    /// stands under a card that is not of the train, nor on the board's top edge.
    bool TrainUnsupported(const PlayerCard& player) const;
    /// The whole train one row towards the surface, every member alike.
    void FallTrain(const PlayerCard& player);
    /// Every member leaves its cell, then member k goes at once to `homeFor(k)`, asked
    /// once the members before it stand in theirs (so that nothing is overwritten).
    template <class HomeFor>
    void CarryTrainHome(const PlayerCard& player, HomeFor&& homeFor);

    // --- the player --------------------------------------------------------------------
    // The player's record: its statistics, changed by the record's own rules (which tell
    // its views through `StatusUpdate`), and its train (`carriages`, the record first).
    /// Seats the game's player; its train is empty until the record couples itself first.
    void SeatPlayer(std::shared_ptr<PlayerCard> record);
    /// Lets the player go, its train emptied: the train lists the record itself, a cycle.
    void UnseatPlayer();
    const std::shared_ptr<PlayerCard>& player() const { return player_; }
    PlayerStatistics Statistics() const;
    /// Sets the statistics as given (a saved game, a hand-made board), telling no one.
    void RestoreStatistics(const PlayerStatistics& statistics);
    /// Pays for one dig: the fuel a dig costs.
    void PayDig();
    void ChangeFuel(int num);
    void ChangeHP(int num);
    void ChangeFuelLimit(int num);
    /// Couples the carriage at the train's tail (a fuel tank raises the fuel limit). False
    /// with no player, or for a carriage already coupled.
    bool Couple(const std::shared_ptr<CarriageCard>& carriage);
    /// Uncouples a carriage (never the player; a fuel tank lowers the limit again), and
    /// each member behind it moves into the cell of the one ahead. False for none coupled.
    bool Uncouple(const CarriageCard& carriage);
    /// Whether the train falls now: it hangs free, and the hover engine, when fitted, has
    /// already put this fall off by one check.
    bool TrainFalls();
    /// Whether the hover engine has put off the coming fall once.
    bool hoverHeld() const { return hoverHeld_; }
    void RestoreHoverHeld(bool held) { hoverHeld_ = held; }

    // --- rounds ------------------------------------------------------------------------
    /// One round: every card on the grid that may act is told to, row by row from row 0,
    /// each row from column 0, as a sweep of every cell would; the sweep reads the grid as
    /// it goes (a card moved or turned ahead of it acts, one moved behind does not).
    void NextRound();
    long rounds() const { return rounds_; }
    /// The count of a game that goes on from a saved one (never below zero).
    void RestoreRounds(long rounds) { rounds_ = rounds > 0 ? rounds : 0; }
    /// What a round does to one card on the board: gravity, then a device's countdown and
    /// its blast. The train's members never fall on their own: on the player's turn the
    /// whole train falls one row when it hangs free.
    void ActOnRound(const CardPtr& card, const PlayerCard* player);
    /// Whether a round tells the record to act: it falls in the gravity zone with the face
    /// it shows, it is a timed device face up, or a listener other than an actor hears
    /// each of its rounds. Any other record's round action would do nothing.
    static bool MayAct(const Card& card);
    /// Reads again whether the record in its cell may act; for a change made to a record
    /// on the board outside the model's verbs (turned over, its gravity changed).
    void Reconsider(const Card& card);
    /// Whether the round will tell the card in the cell to act.
    bool IsActing(engine::Vector2 pos) const;
    /// How many cells hold a card the round will tell to act.
    std::size_t ActingCount() const { return active_.Count(); }
    /// The cells the round will tell to act, in the grid's row-by-row order.
    const ActiveCells& actingCells() const { return active_; }

    // --- uncovering and digging --------------------------------------------------------
    /// Turns the cover off the record; uncovered air is empty space and leaves the board.
    /// Tells the record's views to redraw.
    void Uncover(const CardPtr& card);
    /// What a dig of `object` by the player pays and yields (asked before its round).
    static DigPrice PriceDig(const ObjectCard& object, const PlayerCard& player);
    /// The cut of a dig priced at `price`, after its round. Hidden air is uncovered and
    /// vanishes instead of breaking.
    DigCut CutDig(const std::shared_ptr<ObjectCard>& object, const DigPrice& price,
                  const PlayerCard& player);

    // --- what the train carries ----------------------------------------------------------
    /// Every backpack's and upgrade panel's slots.
    Holdings& holdings() { return holdings_; }
    const Holdings& holdings() const { return holdings_; }
    /// The light furnaces' burn, out of the backpacks above.
    Furnace& furnace() { return furnace_; }
    /// Making cards at the stations, out of the backpacks above and into them.
    Crafting& crafting() { return crafting_; }
    /// Packing a carriage of the train into one of its backpacks.
    Packing& packing() { return packing_; }
    /// Laying a card from a panel onto the board (a carriage couples at the tail).
    Laying& laying() { return laying_; }
    const Laying& laying() const { return laying_; }
    /// Cards moving between the stores' slots (a split card coming back).
    Moving& moving() { return moving_; }
    /// A dig's pick-up into the first backpack of the train with room.
    PickingUp& pickingUp() { return pickingUp_; }
    const PickingUp& pickingUp() const { return pickingUp_; }

    // --- the story -----------------------------------------------------------------------
    /// The chats played so far.
    StoryLog& storyLog() { return storyLog_; }
    const StoryLog& storyLog() const { return storyLog_; }
    /// The story's moments come so far.
    StoryFlags& storyFlags() { return storyFlags_; }
    const StoryFlags& storyFlags() const { return storyFlags_; }

    // --- chance ------------------------------------------------------------------------
    /// The board's random stream: generation, the dust engine's free digs and the cards a
    /// death loses draw from it, in the order they come; a saved game keeps where it stands.
    engine::Random& random() { return random_; }
    const engine::Random& random() const { return random_; }

    // --- changes -----------------------------------------------------------------------
    /// The changes since the last call, oldest first; the list is left empty.
    std::vector<BoardEvent> TakeEvents();
    bool HasEvents() const { return !events_.empty(); }
    /// While set, every blast also appends what it reached here (the cells a blast hits
    /// are no change of their own when they are empty); none stops it.
    void RecordBlasts(std::vector<BlastRecord>* into) { blastRecords_ = into; }

private:
    class ListenerWatch;
    /// Writes a cell and marks whether what it now holds may act.
    void SetCell(int x, int y, CardPtr card);
    void MarkCell(int x, int y);
    std::size_t CellIndex(int x, int y) const;
    /// The rule of Fall for the record alone: in the gravity zone, with a face that falls.
    static bool FallsInRounds(const Card& card);
    /// The rule of Countdown for the record alone: a timed device, face up.
    static bool CountsDown(const Card& card);
    void Fall(const CardPtr& card, const PlayerCard* player);
    void Countdown(const CardPtr& card);
    void HitCell(float x, float y);
    void BlastDiamond(engine::Vector2 centre, int range);
    void BlastColumn(engine::Vector2 centre, int range);
    static int ClampToGrid(float coordinate, int size);

    CardGrid grid_;
    Holdings holdings_;
    Furnace furnace_{holdings_};
    Crafting crafting_{holdings_};
    Packing packing_{holdings_};
    Laying laying_{*this};
    PickingUp pickingUp_{holdings_};
    Moving moving_{holdings_};
    StoryLog storyLog_;
    StoryFlags storyFlags_;
    engine::Random random_;
    long rounds_ = 0;
    std::vector<BoardEvent> events_;
    std::vector<BlastRecord>* blastRecords_ = nullptr;
    std::shared_ptr<PlayerCard> player_;
    bool hoverHeld_ = false;
    ActiveCells active_;
    /// What the records on the board tell of their listeners; theirs to lose when it goes.
    std::shared_ptr<RoundNotification::Watcher> watch_;
};

template <class AfterMember>
void BoardModel::StepTrain(const PlayerCard& player, engine::Vector2 to,
                           AfterMember&& afterMember) {
    engine::Vector2 target = to;
    // By index: what runs after a member's step may look at the train.
    for (std::size_t k = 0; k < player.carriages.size(); ++k) {
        const CardPtr member = player.carriages[k];
        if (member == nullptr) {
            continue;
        }
        const engine::Vector2 left = member->pos;
        Move(member, target);
        afterMember(k);
        target = left;
    }
}

template <class HomeFor>
void BoardModel::CarryTrainHome(const PlayerCard& player, HomeFor&& homeFor) {
    for (const auto& member : player.carriages) {
        if (member != nullptr) {
            RemoveIfHeld(member, member->pos);
        }
    }
    for (std::size_t k = 0; k < player.carriages.size(); ++k) {
        const CardPtr member = player.carriages[k];
        if (member == nullptr) {
            continue;
        }
        const engine::Vector2 from = member->pos;
        member->pos = homeFor(static_cast<int>(k));
        Place(member);
        events_.push_back({BoardChange::Carried, member, from, member->pos});
    }
}

}  // namespace game
