#pragma once
// Where a device pays, decided from the sight alone: a blast wears down every card it
// reaches by three, so that a card of several digs breaks at one free dig. A charge is
// worth dropping where the cards the bot is about to dig would take many digs. Nothing
// here gives a command.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bot/Hands.h"
#include "bot/Sight.h"

namespace bot {

/// What a blast's worth turns on: the drill, and which cards the bot means to dig.
struct BlastGround {
    int strength = 1;
    /// The strength a material asks for, where the bot can tell.
    std::function<std::optional<int>(const std::string&)> hardness;
    /// Whether the bot means to dig the card at a cell (on its way, or wanted).
    std::function<bool(Pos)> willDig;
};

/// A carried device to drop on a free cell, and the digs its blast is guessed to save.
struct PlaceDevice {
    SlotView card;
    Pos cell;
    int saved = 0;
};

/// The cells a device dropped at `cell` blasts, on the board.
std::vector<Pos> BlastCells(const Sight& s, const Recipe& device, Pos cell);

/// Digs saved at one card by a blast: rounds, and each paid dig spared counted once more
/// for its fuel. None for a card the drill cannot cut: a blast never breaks a card.
int DigsSaved(const Seen& card, const BlastGround& ground);

/// The carried device and free cell, within `dropReach` of the train, whose blast saves
/// the most digs, when that is more than the rounds its countdown is waited out. None while
/// a device already counts down on screen, where the blast would reach into the gravity
/// zone (the cards it turns face up fall there), or catch the player low on hit points.
std::optional<PlaceDevice> ChooseBlast(const Sight& s, const std::vector<Recipe>& devices,
                                       const BlastGround& ground, int dropReach);

/// A step for the lone car or the head that lets a round pass while a device counts down at
/// `device`: onto a free cell, the one farthest from the blast first; in the gravity zone
/// only onto a cell that holds the car. None when the car is boxed in.
std::optional<Pos> StepWhileCountingDown(const Sight& s, const Recipe& device, Pos at);

}  // namespace bot
