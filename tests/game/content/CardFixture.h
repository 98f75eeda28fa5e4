/*
 * Turns one table of identifier and class pairs into a JSON card document. MinimalCards walks
 * NamedCards, asks ListFor which array each row belongs in, then adds a single recipe and a
 * player. Every call builds a new document, so a test can damage its copy without touching
 * another's. Row order fixes the array positions that tests quote in expected messages, so
 * inserting or reordering rows shifts them.
 */
#pragma once
// The smallest catalogue the game accepts, built from the identifiers its rules name,
// for tests that break one thing in it at a time.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace game::testing {

struct NamedCard {
    // Both pointers refer to string literals in the table, so copies of a row stay valid for the
    // whole program.
    const char* id;
    const char* className;
};

/// Every identifier the game's rules name, with the class they need, in fixture order.
inline const std::vector<NamedCard>& NamedCards() {
    // Built on the first call and then shared by reference. Another ObjectCard row would raise the
    // index 20 that tests expect for an appended object card.
    static const std::vector<NamedCard> cards = {
        {"Air", "ObjectCard"},
        {"SuiShi", "ObjectCard"},
        {"YuanTie", "ObjectCard"},
        {"YuanNie", "ObjectCard"},
        {"DarkLightStone", "ObjectCard"},
        {"ZhiNi", "ObjectCard"},
        {"DanJin", "ObjectCard"},
        {"ChenShi", "ObjectCard"},
        {"LittleLightStone", "ObjectCard"},
        {"JinGangShi", "ObjectCard"},
        {"BingShi", "ObjectCard"},
        {"AnBing", "ObjectCard"},
        {"YeZuan", "ObjectCard"},
        {"WhiteLightStone", "ObjectCard"},
        {"JuanShi", "ObjectCard"},
        {"YunMu", "ObjectCard"},
        {"HaiSha", "ObjectCard"},
        {"SkullLightStone", "ObjectCard"},
        {"NingTu", "ObjectCard"},
        {"QiuTai", "ObjectCard"},
        {"YuanTieZuan", "UpgradeCard"},
        {"NieHeZuan", "UpgradeCard"},
        {"DanJinZuan", "UpgradeCard"},
        {"ChenShiZuan", "UpgradeCard"},
        {"AnBingZuan", "UpgradeCard"},
        {"HaiShaZuan", "UpgradeCard"},
        {"QiuTaiZuan", "UpgradeCard"},
        {"Nie2XingFaDongJi", "UpgradeCard"},
        {"WeiGuangFaDongJi", "UpgradeCard"},
        {"ChenAiFaDongJi", "UpgradeCard"},
        {"JinGangFaDongJi", "UpgradeCard"},
        {"YunMuFaDongJi", "UpgradeCard"},
        {"TaiHeFaDongJi", "UpgradeCard"},
        {"WenDingTanCeQi", "UpgradeCard"},
        {"WeiGuangTanCeQi", "UpgradeCard"},
        {"GuanYuTanCeQi", "UpgradeCard"},
        {"YinLiQi", "UpgradeCard"},
        {"isWeiGuangFaDongJi", "UpgradeCard"},
        {"ChangJuLiZhuaGou", "UpgradeCard"},
        {"HuCang", "BackpackCard"},
        {"LightFurnaceCard_1", "LightFurnaceCard"},
        {"RanLiaoShi", "CarriageCard"},
        {"Crafting", "CraftingCard"},
        {"BaoZhaZhuangZhi", "ApparatusCard"},
        {"BaoZhaZhuangZhi2", "ApparatusCard"},
        {"ZhongLiZhaDan", "ApparatusCard"},
    };
    return cards;
}

inline std::string ListFor(const std::string& className) {
    if (className == "ObjectCard") {
        return "objectCards";
    }
    if (className == "UpgradeCard") {
        return "upgradeCards";
    }
    if (className == "ApparatusCard") {
        return "apparatusCards";
    }
    if (className == "CraftingCard") {
        return "craftingCards";
    }
    // BackpackCard, LightFurnaceCard and CarriageCard share this list. A class name that matches
    // nothing above lands here too.
    return "carriageCards";
}

/// Positions in the fixture: objectCards[1] is "SuiShi", upgradeCards[1] "NieHeZuan"
/// (with the recipe YuanNie 3, YuanTie 4), carriageCards[0] "HuCang", apparatusCards[0]
/// "BaoZhaZhuangZhi".
inline nlohmann::json MinimalCards() {
    nlohmann::json doc = {{"objectCards", nlohmann::json::array()},
                          {"upgradeCards", nlohmann::json::array()},
                          {"carriageCards", nlohmann::json::array()},
                          {"craftingCards", nlohmann::json::array()},
                          {"apparatusCards", nlohmann::json::array()}};
    for (const NamedCard& card : NamedCards()) {
        // The suffix keeps the shown name different from the id, so "YuanNie名" can prove that
        // recipes do not accept shown names.
        nlohmann::json entry = {{"id", card.id}, {"cardName", std::string(card.id) + "名"}};
        const std::string list = ListFor(card.className);
        // This list mixes three classes, so each entry must state its own. Entries elsewhere take
        // the class of their list.
        if (list == "carriageCards") {
            entry["class"] = card.className;
        }
        doc[list].push_back(entry);
    }
    // The two arrays pair by position: 3 of YuanNie and 4 of YuanTie.
    doc["upgradeCards"][1]["needCards"] = {"YuanNie", "YuanTie"};
    doc["upgradeCards"][1]["needNumber"] = {3, 4};
    doc["player"] = {{"id", "Player"}, {"cardName", "钻探车"}};
    return doc;
}

}  // namespace game::testing
