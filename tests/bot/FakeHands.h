#pragma once
// Hands with no game behind them: they show the sights a test lays out, one per look (the
// last one stays), and keep every command the bot gives them.

#include <cstddef>
#include <vector>

#include "bot/Hands.h"

namespace bottest {

class FakeHands final : public bot::Hands {
public:
    /// Shows `sights` in turn; the run is cut short once `commandsAllowed` commands came.
    FakeHands(std::vector<bot::Sight> sights, std::size_t commandsAllowed,
              std::vector<bot::Recipe> recipes = {})
        : sights_(std::move(sights)), allowed_(commandsAllowed), recipes_(std::move(recipes)) {}

    bool Do(const bot::Command& command) override {
        given_.push_back(command);
        return given_.size() < allowed_;
    }
    bot::Sight Look() override {
        const std::size_t shown = looks_ < sights_.size() ? looks_ : sights_.size() - 1;
        ++looks_;
        return sights_.at(shown);
    }
    bool CanScreenshot() const override { return false; }
    std::vector<bot::Recipe> Recipes() const override { return recipes_; }

    const std::vector<bot::Command>& given() const { return given_; }

private:
    std::vector<bot::Sight> sights_;
    std::size_t allowed_;
    std::vector<bot::Recipe> recipes_;
    std::size_t looks_ = 0;
    std::vector<bot::Command> given_;
};

}  // namespace bottest
