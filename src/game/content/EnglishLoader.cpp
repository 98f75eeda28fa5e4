/*
 * Builds the table from Chinese to English out of three optional sections: cards by id, chats by
 * id and line, and interface texts by the Chinese itself. The Chinese of cards and chats is taken
 * from the records already loaded, so those must be read before this. All sections fill one table,
 * in which a Chinese text has a single English wherever it occurs. The first section with a
 * problem keeps the later ones from being read, and the result is then a LoadError.
 */
#include "game/content/EnglishLoader.h"

#include <algorithm>

#include "game/content/ContentLimits.h"
#include "game/content/FieldReader.h"
#include "game/content/JsonFile.h"

namespace game {
namespace {

/// Ids and texts come from the files: shown quoted, escaped and cut.
std::string ShownQuoted(const std::string& text) {
    return ShowText(text);
}

/// Adds one translation, or reports the Chinese text that already has another English.
void Add(Translations& table, const std::string& chinese, const std::string& english,
         FieldReader& entry, const std::string& what) {
    // The failure test comes first, so a text that did not pass its checks never enters the table.
    if (!entry.failed() && !table.Add(chinese, english)) {
        // Add refuses only a clash, so the table holds an English to show here. If a text is first
        // given as "Iron" and later as "Iron ore", the message names "Iron ore" as the second and
        // "Iron" as the one elsewhere.
        entry.Fail(what + " " + ShownQuoted(english) + " is a second English for " +
                   ShownQuoted(chinese) + " (" + ShownQuoted(*table.English(chinese)) +
                   " elsewhere)");
    }
}

/// The table's object under `key`, or null (reported) when it is there but no object.
const nlohmann::json* Section(FieldReader& top, const char* key, std::size_t most) {
    const nlohmann::json* section = top.Take(key);
    // A section that is absent is not an error; the caller skips it.
    if (section == nullptr) {
        return nullptr;
    }
    if (!section->is_object()) {
        top.Fail(std::string(key) + " must be an object {...}, not " + ShowJson(*section));
        return nullptr;
    }
    top.CheckCount(key, section->size(), most);
    return top.failed() ? nullptr : section;
}

// Translates one card: the name is required, the description optional. The Chinese keys come from
// the card, not from this file.
void ReadCard(const Card& card, const nlohmann::json& value, const std::string& where,
              Translations& table, Problem& problem) {
    FieldReader entry(value, where, problem);
    std::string name;
    std::string description;
    entry.RequiredText("name", name, limits::kLongestName);
    const bool described =
        entry.OptionalText("description", description, limits::kLongestDescription);
    entry.RejectUnknown();
    // Without this, an English text would be stored under an empty Chinese key.
    if (described && card.description.empty()) {
        entry.Fail("description is given, but the card has none to translate");
    }
    // After any failure above, these calls add nothing, as Add tests the entry first.
    Add(table, card.cardName, name, entry, "name");
    if (described) {
        Add(table, card.description, description, entry, "description");
    }
}

void ReadCards(const nlohmann::json& section, const std::string& fileName,
               const EnglishSubjects& subjects, Translations& table, Problem& problem) {
    for (const auto& item : section.items()) {
        // Named, not bound: a lambda of the web's toolchain cannot capture a binding.
        const std::string id = item.key();
        const nlohmann::json& value = item.value();
        const std::string where = fileName + ": cards " + ShownQuoted(id);
        // The list may hold null pointers, which are passed over before the id is read.
        const auto card = std::find_if(subjects.cards.begin(), subjects.cards.end(),
                                       [&id](const CardPtr& c) { return c && c->id == id; });
        if (card == subjects.cards.end()) {
            problem.Report(where + ": no card has this id");
            return;
        }
        ReadCard(**card, value, where, table, problem);
        if (problem.found()) {
            return;
        }
    }
}

// Matches English lines to the chat's lines by position, so their order in the file matters.
void ReadChat(const Chat& chat, const nlohmann::json& value, const std::string& where,
              Translations& table, Problem& problem) {
    std::vector<std::string> lines;
    if (!JsonType<std::vector<std::string>>::Read(value, lines)) {
        problem.Report(where + " must be a list of texts, not " + ShowJson(value));
        return;
    }
    if (lines.size() > chat.contents.size()) {
        problem.Report(where + " has " + std::to_string(lines.size()) + " lines, the chat " +
                       std::to_string(chat.contents.size()));
        return;
    }
    // A reader of no fields: it only words the line checks as every file's are worded.
    const nlohmann::json none = nlohmann::json::object();
    FieldReader entry(none, where, problem);
    for (std::size_t i = 0; i < lines.size() && !entry.failed(); ++i) {
        const std::string item = "line " + std::to_string(i);
        entry.CheckText(item, lines[i], limits::kLongestChatLine);
        Add(table, chat.contents[i], lines[i], entry, item);
    }
}

void ReadChats(const nlohmann::json& section, const std::string& fileName,
               const EnglishSubjects& subjects, Translations& table, Problem& problem) {
    // Stands in when no chats were given and must outlive the reference below. Every id in the
    // section is then reported as unknown.
    const std::vector<Chat> none;
    const std::vector<Chat>& chats = subjects.chats != nullptr ? *subjects.chats : none;
    for (const auto& item : section.items()) {
        const std::string id = item.key();
        const nlohmann::json& value = item.value();
        const std::string where = fileName + ": chats " + ShownQuoted(id);
        const auto chat = std::find_if(chats.begin(), chats.end(),
                                       [&id](const Chat& c) { return c.chatID == id; });
        if (chat == chats.end()) {
            problem.Report(where + ": no chat has this id");
            return;
        }
        ReadChat(*chat, value, where, table, problem);
        if (problem.found()) {
            return;
        }
    }
}

// Here the key is itself the Chinese text and the value its English, so both sides are checked as
// text.
void ReadTexts(const nlohmann::json& section, const std::string& fileName, Translations& table,
               Problem& problem) {
    // An empty object for the readers below, which serve only to word the checks; the entry's
    // value is a plain string with no fields.
    const nlohmann::json none = nlohmann::json::object();
    for (const auto& [chinese, value] : section.items()) {
        FieldReader entry(none, fileName + ": texts " + ShownQuoted(chinese), problem);
        entry.CheckText("text", chinese, limits::kLongestDescription);
        if (!entry.failed() && !value.is_string()) {
            entry.Fail("English must be a text, not " + ShowJson(value));
        }
        // Must return before the value is fetched: get<std::string> throws on JSON that is not a
        // string.
        if (entry.failed()) {
            return;
        }
        entry.CheckText("English", value.get<std::string>(), limits::kLongestDescription);
        Add(table, chinese, value.get<std::string>(), entry, "English");
    }
}

}  // namespace

// Takes all three sections before refusing unknown keys, and only then reads them. Because the
// table is shared, a word used as a card's name and again under "texts" must have the same English
// in both.
LoadResult<Translations> ReadEnglish(const nlohmann::json& document, const std::string& fileName,
                                     const EnglishSubjects& subjects) {
    Problem problem;
    FieldReader top(document, fileName, problem);
    const nlohmann::json* cards = Section(top, "cards", limits::kMostCardsInAList);
    const nlohmann::json* chats = Section(top, "chats", limits::kMostChats);
    const nlohmann::json* texts = Section(top, "texts", limits::kMostTexts);
    top.RejectUnknown();
    Translations table;
    // Null means absent or already reported, so the pointer is tested as well as the problem.
    if (cards != nullptr && !problem.found()) {
        ReadCards(*cards, fileName, subjects, table, problem);
    }
    if (chats != nullptr && !problem.found()) {
        ReadChats(*chats, fileName, subjects, table, problem);
    }
    if (texts != nullptr && !problem.found()) {
        ReadTexts(*texts, fileName, table, problem);
    }
    if (problem.found()) {
        return LoadError{problem.message()};
    }
    return table;
}

// `subjects` must describe the cards and chats this file translates; ids not found among them are
// refused.
LoadResult<Translations> LoadEnglish(const std::filesystem::path& file,
                                     const EnglishSubjects& subjects) {
    LoadResult<nlohmann::json> document = ReadJsonFile(file);
    if (!document) {
        return LoadError{document.error()};
    }
    return ReadEnglish(document.value(), DisplayName(file), subjects);
}

}  // namespace game
