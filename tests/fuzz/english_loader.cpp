// The English table on arbitrary bytes, checked against the shipped catalogue and chats:
// it refuses with one short line or gives translations of texts the game holds, each fit
// to show.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "game/content/CardLoader.h"
#include "game/content/ChatLoader.h"
#include "game/content/EnglishLoader.h"
#include "game/content/JsonFile.h"

namespace {

struct Shipped {
    game::CardContent cards;
    std::vector<game::Chat> chats;
    game::EnglishSubjects subjects;
};

const Shipped& ShippedData() {
    static const Shipped* shipped = [] {
        auto* data = new Shipped();
        auto cards = game::LoadCards(DRILLTRAIN_DATA_DIR "/cards.json");
        auto chats = game::LoadChats(DRILLTRAIN_DATA_DIR "/chats.json");
        fuzz::Require(cards.ok() && chats.ok(), "the shipped data loads");
        data->cards = std::move(cards).value();
        data->chats = std::move(chats).value();
        data->subjects.cards = data->cards.cardCollection.All();
        data->subjects.cards.push_back(data->cards.player);
        data->subjects.chats = &data->chats;
        return data;
    }();
    return *shipped;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Shipped& shipped = ShippedData();
    const auto document = game::ParseJsonText(text, "english.json");
    if (!document) {
        fuzz::RequireOneShortLine(document.error(), 300);
        return 0;
    }
    const auto table = game::ReadEnglish(document.value(), "english.json", shipped.subjects);
    if (!table) {
        fuzz::RequireOneShortLine(table.error(), 300);
        return 0;
    }
    // Every card name has at most one English, whatever the table held.
    for (const game::CardPtr& card : shipped.subjects.cards) {
        if (const std::string* english = table.value().English(card->cardName)) {
            fuzz::Require(!english->empty(), "an English is never empty");
        }
    }
    return 0;
}
