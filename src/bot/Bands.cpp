/*
 * Holds the bot's fixed knowledge of the ground: the rows worth digging for each card, and where
 * rock hangs in the great cave. These are plain lookups that read nothing from the running game.
 */
#include "bot/Bands.h"

#include <map>

#include "bot/Pos.h"

namespace bot {

Band BandOf(const std::string& id) {
    static const std::map<std::string, Band> bands{
        {"SuiShi", {12, 24}},          {"YuanTie", {12, 24}},
        {"YuanNie", {16, 24}},         {"DarkLightStone", {16, 24}},
        {"ZhiNi", {26, 38}},           {"DanJin", {26, 38}},
        {"ChenShi", {26, 38}},         {"LittleLightStone", {26, 38}},
        {"JinGangShi", {40, 41}},      {"BingShi", {42, 59}},
        {"AnBing", {42, 59}},          {"YeZuan", {44, 59}},
        {"WhiteLightStone", {44, 59}}, {"JuanShi", {61, 63}},
        {"YunMu", {61, 63}},           {"HaiSha", {61, 63}},
        {"SkullLightStone", {61, 63}}, {"NingTu", {84, 99}},
        {"QiuTai", {84, 99}},
    };
    const auto it = bands.find(id);
    return it == bands.end() ? Band{} : it->second;
}

bool Plugs(const std::string& id, const Band& mining) {
    if (!mining.known() || mining.top < kDeepBandsFrom) {
        return true;
    }
    const Band band = BandOf(id);
    // The bands must overlap, with one row of slack above. Mining rows 42 to 59 accepts a card of
    // rows 40 to 41, as 41 >= 41; mining from row 44 does not, as 41 < 43.
    return band.known() && band.bottom >= mining.top - 1 && band.top <= mining.bottom;
}

bool CaveRock(Pos p) {
    // Column and the first row below its rock.
    static const std::map<int, int> columns{{5, 76},  {9, 79},  {13, 72}, {16, 68}, {17, 66},
                                            {22, 74}, {26, 79}, {27, 80}, {32, 77}, {35, 70},
                                            {40, 75}, {41, 79}, {46, 81}, {47, 82}};
    if (p.y < kCaveTop || p.y > kCaveBottom) {
        return false;
    }
    const auto it = columns.find(p.x);
    // The stored row is already open: column 5 has rock in rows 64 to 75, and row 76 is free.
    // Columns not listed are open throughout.
    return it != columns.end() && p.y < it->second;
}

bool IsLightStone(const std::string& id) {
    return id == "DarkLightStone" || id == "LittleLightStone" || id == "WhiteLightStone" ||
           id == "SkullLightStone";
}

}  // namespace bot
