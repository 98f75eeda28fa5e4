#pragma once
// The bot's hands on a running game: typed commands in, what the screen shows out.

#include <string>
#include <vector>

#include "bot/Hands.h"

namespace app {

class Driver;
class Frontend;
class GameSession;

/// What the screen of `session` shows now, as the bot sees it: the same as reading the
/// state dump's keys, without building the dump.
bot::Sight SightOf(GameSession& session);

class DriverHands final : public bot::Hands {
public:
    DriverHands(Driver& driver, GameSession& session, Frontend& frontend, bool draws)
        : driver_(driver), session_(session), frontend_(frontend), draws_(draws) {}

    bool Do(const bot::Command& command) override;
    bot::Sight Look() override;
    bool CanScreenshot() const override { return draws_; }
    std::vector<bot::Recipe> Recipes() const override;

    /// The first command that failed, as its script line with the driver's message; empty
    /// when none did.
    const std::string& error() const { return error_; }

private:
    Driver& driver_;
    GameSession& session_;
    Frontend& frontend_;
    bool draws_;
    std::string error_;
};

}  // namespace app
