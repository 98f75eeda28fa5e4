// Home chores: making cards at a station, fitting upgrades, adding carriages.

#include "bot/Bot.h"

namespace bot {

bool Bot::HomeChores() {
    return false;
}

}  // namespace bot
