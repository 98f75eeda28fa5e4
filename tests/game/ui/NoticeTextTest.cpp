// The notice texts: one stable identifier and a line for every reason, the material and
// count filled into the line that names them, each name in the player's language, and the
// pips of a card's wear.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/card/CardWear.h"
#include "game/settings/LocalText.h"
#include "game/settings/Localizer.h"
#include "game/settings/Translations.h"
#include "game/ui/NoticeLine.h"
#include "game/ui/NoticeReason.h"

namespace {

using game::NoticeReason;

// Walks the enum by number, so it relies on the reasons running from 0 without a gap and on
// DeathLoss being the last of them. A reason added behind DeathLoss would go unchecked until this
// bound is moved.
TEST(NoticeText, EveryReasonHasItsOwnIdentifierALineAndATime) {
    std::set<std::string> ids;
    for (int k = 0; k <= static_cast<int>(NoticeReason::DeathLoss); ++k) {
        const auto reason = static_cast<NoticeReason>(k);
        ids.insert(std::string(game::ReasonId(reason)));
        EXPECT_GT(game::NoticeSeconds(reason), 1.0f) << k;
        // The death's text is whatever name is handed over, and none is handed over here, so an
        // empty line is right for it alone.
        if (reason != NoticeReason::DeathLoss) {
            EXPECT_FALSE(game::NoticeText(reason).empty()) << k;
        }
    }
    // The set drops repeats: two reasons sharing an identifier would leave it smaller than the
    // count of values, which is DeathLoss + 1 because numbering starts at 0.
    EXPECT_EQ(ids.size(), static_cast<std::size_t>(NoticeReason::DeathLoss) + 1);
}

TEST(NoticeText, TheMissingMaterialIsNamedWithItsCount) {
    EXPECT_EQ(game::NoticeText(NoticeReason::MissingMaterial, "原铁", 3),
              "材料不够：还缺 3 个原铁");
    // The death's line is the list it is given, braces and all.
    EXPECT_EQ(game::NoticeText(NoticeReason::DeathLoss, "失去了：{count}"), "失去了：{count}");
}

// The keys are the Chinese texts themselves, with their placeholders still unfilled, so a key has
// to match the game's line character for character. The separator between losses is an entry of
// its own, which is how "、" turns into ", " in the English list.
std::shared_ptr<const game::Translations> NoticeTable() {
    auto table = std::make_shared<game::Translations>();
    table->Add("材料不够：还缺 {count} 个{name}", "Not enough material: {count} more {name}");
    table->Add("车毁了，失去了：{list}", "Wrecked, lost: {list}");
    table->Add("车毁了，所幸货物一件没丢", "Wrecked, nothing lost");
    table->Add("、", ", ");
    table->Add("原铁", "Raw iron");
    table->Add("碎石", "Gravel");
    table->Add("油箱已满", "The tank is full");
    return table;
}

struct SayCase {
    const char* name;
    NoticeReason reason;
    // Names are given in Chinese for both languages; SayNotice looks up each one when the language
    // is English.
    std::vector<game::NoticeItem> items;
    const char* chinese;
    const char* english;
};

TEST(SayNotice, EveryNameInTheLineIsInThePlayersLanguage) {
    game::Localizer language;
    language.translations = NoticeTable();
    const std::vector<SayCase> cases = {
        {"a missing material",
         NoticeReason::MissingMaterial,
         {{"原铁", 3}},
         "材料不够：还缺 3 个原铁",
         "Not enough material: 3 more Raw iron"},
        {"the losses of a death",
         NoticeReason::DeathLoss,
         {{"碎石", 4}, {"原铁", 1}},
         "车毁了，失去了：碎石 ×4、原铁 ×1",
         "Wrecked, lost: Gravel ×4, Raw iron ×1"},
        {"a death that lost nothing",
         NoticeReason::DeathLoss,
         {},
         "车毁了，所幸货物一件没丢",
         "Wrecked, nothing lost"},
        {"a line without a name",
         NoticeReason::FuelTankFull,
         {{"", 0}},
         "油箱已满",
         "The tank is full"},
    };
    for (const SayCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a localizer the line is worded in Chinese, the same as with one set to Chinese.
        EXPECT_EQ(game::SayNotice(c.reason, c.items, nullptr), c.chinese);
        // Set again in each round, because the round before ended in English. The last round
        // leaves English on, and the unknown name after the loop depends on that.
        language.SetLanguage(game::Language::Chinese);
        EXPECT_EQ(game::SayNotice(c.reason, c.items, &language), c.chinese);
        language.SetLanguage(game::Language::English);
        EXPECT_EQ(game::SayNotice(c.reason, c.items, &language), c.english);
    }
    // A name the table lacks stays Chinese inside the English line, and is logged.
    engine::Debug::Clear();
    EXPECT_EQ(game::SayNotice(NoticeReason::MissingMaterial, {{"未知矿", 2}}, &language),
              "Not enough material: 2 more 未知矿");
    // The log was emptied just before the call, so the single entry is the one for 未知矿; the line
    // itself is in the table and adds none.
    EXPECT_EQ(engine::Debug::Lines().size(), 1u);
}

TEST(NoticeLine, AShownLineIsWordedAgainWhenTheLanguageChanges) {
    engine::Scene scene{1};
    auto languageRoot = engine::GameObject::CreateDetached("Localizer");
    game::Localizer& language = languageRoot->AddComponent<game::Localizer>();
    language.translations = NoticeTable();
    auto holder = engine::GameObject::CreateDetached("Notice");
    engine::GameObject& label = holder->AddChild("Line").AddChild("Text");
    auto& text = label.AddComponent<engine::Text>();
    // The label's text and the notice share this one localizer, so a single SetLanguage reaches
    // both.
    label.AddComponent<game::LocalText>().localizer = &language;
    holder->AddComponent<game::NoticeLine>();
    scene.Adopt(std::move(languageRoot));
    scene.Adopt(std::move(holder));
    scene.Step(1.0f / 60.0f);

    // Posted with the item, not with finished words: the name and count are what allow the same
    // loss to be worded afresh in another language.
    game::PostNotice(&scene, NoticeReason::DeathLoss, {{"碎石", 2}});
    const game::NoticeLine& line = *scene.Service<game::NoticeBoard>().line;
    ASSERT_TRUE(line.shown());
    EXPECT_EQ(line.shown()->text, "车毁了，失去了：碎石 ×2");
    language.SetLanguage(game::Language::English);
    // Two frames are allowed for the change to reach both the notice's own text and the label that
    // draws it.
    scene.Step(1.0f / 60.0f);
    scene.Step(1.0f / 60.0f);
    ASSERT_TRUE(line.shown());
    EXPECT_EQ(line.shown()->text, "Wrecked, lost: Gravel ×2");
    EXPECT_EQ(text.text(), "Wrecked, lost: Gravel ×2");
    language.SetLanguage(game::Language::Chinese);
    scene.Step(1.0f / 60.0f);
    scene.Step(1.0f / 60.0f);
    EXPECT_EQ(text.text(), "车毁了，失去了：碎石 ×2") << "the Chinese comes back, names too";
}

TEST(WearPips, ADigAPipAndACountPastFive) {
    EXPECT_EQ(game::WearPips(0), "");
    EXPECT_EQ(game::WearPips(1), "●");
    EXPECT_EQ(game::WearPips(3), "●●●");
    EXPECT_EQ(game::WearPips(5), "●●●●●");
    // Five pips are the most drawn, and exactly five carry no number. Past that the number is the
    // whole count, so 9 gives five pips and ×9, not the 4 left over.
    EXPECT_EQ(game::WearPips(9), "●●●●●×9");
}

}  // namespace
