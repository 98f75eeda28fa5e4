#include "app/BotHands.h"

#include <set>
#include <sstream>

#include "app/Driver.h"
#include "app/Frontend.h"
#include "app/GameSession.h"
#include "game/card/CardManager.h"
#include "game/record/ApparatusCard.h"
#include "game/record/BackpackCard.h"
#include "game/record/CardIds.h"
#include "game/record/LightFurnaceCard.h"
#include "game/record/PlayerCard.h"
#include "game/record/UpgradeEffects.h"

namespace app {
namespace {

std::string KindOf(const game::CardPtr& card) {
    if (const auto upgrade = game::As<game::UpgradeCard>(card)) {
        switch (upgrade->upgradeType) {
            case game::UpgradeType::Drill:
                return "Drill";
            case game::UpgradeType::Engine:
                return "Engine";
            case game::UpgradeType::Detector:
                return "Detector";
            case game::UpgradeType::Attachment:
                return "Attachment";
            case game::UpgradeType::All:
                break;
        }
        return "All";
    }
    if (game::Is<game::ApparatusCard>(card)) {
        return "Device";
    }
    if (game::Is<game::CarriageCard>(card)) {
        return "Carriage";
    }
    return "Card";
}

// The fuel tank's popup: "+50 fuel capacity while it rides in the train".
constexpr int kFuelTankRoom = 50;

// The rules of the upgrades that change no statistic, as their popups tell them.
void ReadRule(const std::string& id, bot::Recipe& r) {
    namespace ids = game::ids;
    r.freeDigEvery = id == ids::kChenAiFaDongJi ? 6 : 0;    // "one paid dig in six is free"
    r.hover = id == ids::kYunMuFaDongJi ? 1 : 0;            // "hovers one check longer"
    r.senseRange = id == ids::kGuanYuTanCeQi ? 5 : 0;       // "sensing reaches five cells"
    r.stoneReveal = id == ids::kWeiGuangTanCeQi ? 2 : 0;    // "the cells within two of it"
    r.upwardStrength = id == ids::kYinLiQi ? 1 : 0;         // "one strength more"
    r.extraYield = id == ids::kisWeiGuangFaDongJi ? 1 : 0;  // "yields one more"
    r.dropReach = id == ids::kChangJuLiZhuaGou ? 2 : 0;     // "up to two cells"
}

// A device's popup: how long it counts down and how far it blasts.
void ReadDevice(const game::CardPtr& card, bot::Recipe& r) {
    if (const auto device = game::As<game::ApparatusCard>(card)) {
        r.countdown = device->countdown;
        r.blastRange = device->range;
        r.blastsColumn = card->id == game::ids::kZhongLiZhaDan;
    }
}

// What the card's info popup tells a player it does, as numbers the bot can weigh.
void ReadEffect(const game::CardPtr& card, bot::Recipe& r) {
    if (const game::UpgradeEffect* effect = game::FindUpgradeEffect(card->id)) {
        if (effect->statistic == &game::PlayerCard::excavationDepth) {
            r.strength = effect->onAdd;
        } else if (effect->statistic == &game::PlayerCard::fuelConsumption) {
            r.fuelSaved = -effect->onAdd;
        } else if (effect->statistic == &game::PlayerCard::detectionRange) {
            r.range = effect->onAdd;
        }
    }
    if (const auto backpack = game::As<game::BackpackCard>(card)) {
        r.slots = backpack->slotMax;
    }
    if (const auto furnace = game::As<game::LightFurnaceCard>(card)) {
        for (const game::CardPtr& stone : furnace->usableLight) {
            if (stone) {
                r.burns.push_back(stone->id);
            }
        }
    }
    if (card->id == game::ids::kRanLiaoShi) {
        r.fuelRoom = kFuelTankRoom;
    }
    ReadRule(card->id, r);
    ReadDevice(card, r);
}

}  // namespace

bool DriverHands::Do(const bot::Command& command) {
    std::ostringstream sink;
    std::string error;
    const Driver::Outcome outcome = driver_.Do(command, sink, error);
    if (outcome == Driver::Outcome::Failed) {
        error_ = bot::ScriptLine(command) + ": " + error;
        return false;
    }
    return outcome == Driver::Outcome::Done && !frontend_.quitRequested();
}

bot::Sight DriverHands::Look() {
    // Only what the screen shows; the rest of the board is the bot's memory.
    return SightOf(session_);
}

std::vector<bot::Recipe> DriverHands::Recipes() const {
    // What a station offers is what its crafting panel lists, so every station's list.
    std::vector<bot::Recipe> recipes;
    std::set<std::string> seen;
    const game::CardCollection& catalogue = session_.content().cards.cardCollection;
    for (const auto& station : catalogue.craftingCards) {
        for (const game::CardPtr& card : station->craftableCards) {
            if (!card || seen.count(card->id) > 0) {
                continue;
            }
            seen.insert(card->id);
            bot::Recipe r;
            r.id = card->id;
            r.kind = KindOf(card);
            ReadEffect(card, r);
            for (std::size_t i = 0; i < card->needCards.size() && i < card->needNumber.size();
                 ++i) {
                if (card->needCards[i]) {
                    r.needs.emplace_back(card->needCards[i]->id, card->needNumber[i]);
                }
            }
            recipes.push_back(std::move(r));
        }
    }
    return recipes;
}

}  // namespace app
