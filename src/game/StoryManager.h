#pragma once
// The game's scripted moments; each plays at most once per game. Each plays the chat of
// its name, spoken by the player's card; the opening and the ending add waits, music and
// interface changes around their chats.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/board/StoryFlags.h"
#include "game/record/RunFigures.h"

namespace engine {
class EffectPlayer;
}

namespace game {

class Card;
class CardManager;
class ChatLogPanel;
class EndScreen;
class PlayerCardDisplay;

class StoryManager : public engine::Clonable<StoryManager> {
public:
    static StoryManager* instance;

    StoryManager() = default;
    StoryManager(const StoryManager&) = default;
    ~StoryManager() override;

    /// The opening: a second after the start "Start1" with the music, then the sensing
    /// button, then "Start2" once the player has used sensing.
    engine::Routine StartStory();
    /// Starts the chat of that name, spoken by the player's card, and returns at once.
    void PlayStory(const std::string& storyName);
    /// The first make: its chat, waited for.
    engine::Routine MakeDrillStory();
    /// Starts MakeDrillStory as a routine on the story manager.
    void PlayMakeDrillStory();
    /// The home-coming: its chat, then one frame.
    engine::Routine BackHomeStory();
    /// The ending; the switch to the ending camera is made before it starts.
    engine::Routine EndStory();
    /// A card made in normal mode: the first one starts the first-make story, the first
    /// carriage card the carriage story (both, for a carriage made first).
    void CardMade(const Card& made);
    /// A saved game goes on with the save's flags restored: the opening from where it
    /// stood (from its start when its first chat had not been seen, else waiting for the
    /// first sensing when that had not come), and the music of the part of the game reached.
    void ResumeStory();
    /// The chat log of a saved game shows the chats it had played, in order.
    void ResumeChatLog(const std::vector<std::string>& chatIds);

    // The story's flags are the board model's, so that the game's state has one owner and
    // a save takes them whole: read by their names here, changed through flags(). The
    // story wakes after the board and never runs without it.
    bool isScening() const { return flags().isScening; }
    bool isBackHome() const { return flags().isBackHome; }
    bool isMakeDill() const { return flags().isMakeDill; }
    bool isMakeCarriage() const { return flags().isMakeCarriage; }
    bool isInGravity() const { return flags().isInGravity; }
    bool isInDeathSea() const { return flags().isInDeathSea; }
    bool isTheEnd() const { return flags().isTheEnd; }
    /// Whether the opening's first wait is over and its first chat has begun.
    bool openingBegun() const { return flags().openingBegun; }
    StoryFlags& flags();
    const StoryFlags& flags() const;

    engine::Ref<engine::EffectPlayer> theEndEffect;
    /// Chats go to the debug log instead of the screen, and nothing waits on a tap.
    bool skipStory = false;
    /// Where every chat played is kept, and where the run's figures are shown at the end.
    engine::Ref<ChatLogPanel> chatLog;
    engine::Ref<EndScreen> endScreen;
    /// The run's figures so far; `rounds` and `seconds` are filled in when it ends.
    const RunFigures& figures() const { return figures_; }
    void SetSeed(std::uint64_t seed) { figures_.seed = seed; }

protected:
    /// Registers the instance and sets the cues of the board and of crafting (both wake
    /// first).
    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    /// The moments of the way down, started when the player first reaches their rows.
    void PlayerStepped(PlayerCardDisplay& player, float row);
    /// Waits, a frame at a time, until no chat is in progress.
    static engine::WaitWhile ChatInProgress();
    void ShowSensingButton();
    /// The opening's second chat, after the first sensing.
    engine::Routine AfterFirstSensing();
    void PlayMusic(const char* name);
    /// Counts what the run's figures count as the board tells it.
    void SetFigureCues();
    void NoteRow(float row);
    /// The figures to the debug log and onto the end screen.
    void ShowFigures();

    RunFigures figures_;
    std::vector<std::string> madeNames_;
    double startTime_ = 0.0;
    /// Whose model holds the flags; found when the story wakes.
    engine::Ref<CardManager> board_;
};

}  // namespace game
