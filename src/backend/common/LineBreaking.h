#pragma once
// Where a wrapped text breaks into lines, the same in every backend: a line ends before
// the character that would make it wider than the wrap width; where the line has a
// space, it breaks there (words stay whole), else between any two characters (Chinese
// has no spaces). No line starts with closing punctuation (，。、！？）」 and the like) and
// none ends with opening punctuation (（「 ...): the character before such a break goes
// down with it. Only a line that cannot give a character up lets the mark hang past
// the width.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace backend {

/// One character of a UTF-8 text: where its bytes lie and its code point.
struct TextChar {
    std::size_t begin = 0;
    std::size_t size = 0;
    char32_t code = 0;
};

/// The characters of `text`; a malformed byte counts as one character of its own.
inline std::vector<TextChar> SplitCharacters(std::string_view text) {
    std::vector<TextChar> chars;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t size = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 4;
        char32_t code = size == 1   ? lead
                        : size == 2 ? (lead & 0x1F)
                        : size == 3 ? (lead & 0x0F)
                                    : (lead & 0x07);
        bool valid = (lead & 0xC0) != 0x80 && lead < 0xF8 && i + size <= text.size();
        for (std::size_t k = 1; valid && k < size; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        if (!valid) {
            size = 1;
            code = lead;
        }
        chars.push_back({i, size, code});
        i += size;
    }
    return chars;
}

/// Marks a line must not start with.
inline bool IsClosingMark(char32_t c) {
    constexpr std::u32string_view kClosing = U"，。、！？）」』】》〉；：…・”’,.!?)]};:%";
    return kClosing.find(c) != std::u32string_view::npos;
}

/// Marks a line must not end with.
inline bool IsOpeningMark(char32_t c) {
    constexpr std::u32string_view kOpening = U"（「『【《〈“‘([{";
    return kOpening.find(c) != std::u32string_view::npos;
}

namespace line_breaking {

inline bool BadBreakBefore(const std::vector<TextChar>& chars, std::size_t at) {
    return IsClosingMark(chars[at].code) || IsOpeningMark(chars[at - 1].code);
}

/// The break for a line from `start` that is too wide with the character at `over`
/// (over > start): the index the next line starts at.
inline std::size_t BreakPoint(const std::vector<TextChar>& chars, std::size_t start,
                              std::size_t over) {
    for (std::size_t k = over; k > start; --k) {
        if (chars[k].code == U' ') {
            return k;  // words stay whole
        }
    }
    for (std::size_t at = over; at > start; --at) {
        if (!BadBreakBefore(chars, at)) {
            return at;
        }
    }
    // Nothing to give up: the marks hang past the width.
    std::size_t at = over;
    while (at < chars.size() && at > start && BadBreakBefore(chars, at)) {
        ++at;
    }
    return at;
}

template <class Measure>
void BreakParagraph(std::string_view paragraph, float wrapWidth, Measure& measure,
                    std::vector<std::string>& lines) {
    const std::vector<TextChar> chars = SplitCharacters(paragraph);
    const auto piece = [&](std::size_t from, std::size_t to) {
        const std::size_t begin = from < chars.size() ? chars[from].begin : paragraph.size();
        const std::size_t end = to < chars.size() ? chars[to].begin : paragraph.size();
        return paragraph.substr(begin, end - begin);
    };
    const std::size_t firstLine = lines.size();
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < chars.size()) {
        if (i == start || measure(piece(start, i + 1)) <= wrapWidth) {
            ++i;
            continue;
        }
        const std::size_t next = BreakPoint(chars, start, i);
        lines.emplace_back(piece(start, next));
        start = next;
        // The space a line broke at starts neither line.
        while (start < chars.size() && chars[start].code == U' ') {
            ++start;
        }
        i = start;
    }
    // An empty paragraph is still a line; a paragraph that ended on a break has no more.
    if (start < chars.size() || lines.size() == firstLine) {
        lines.emplace_back(piece(start, chars.size()));
    }
}

}  // namespace line_breaking

/// The lines of `text` at `wrapWidth` (pixels; 0 or less: only at newlines), where
/// `measure(std::string_view)` gives a piece's width in pixels.
template <class Measure>
std::vector<std::string> BreakLines(std::string_view text, float wrapWidth, Measure measure) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string_view paragraph = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (wrapWidth > 0.0f) {
            line_breaking::BreakParagraph(paragraph, wrapWidth, measure, lines);
        } else {
            lines.emplace_back(paragraph);
        }
        if (end == std::string_view::npos) {
            return lines;
        }
        start = end + 1;
    }
}

/// The lines joined with newlines: what a renderer that breaks only at newlines draws.
inline std::string JoinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            out += '\n';
        }
        out += lines[i];
    }
    return out;
}

}  // namespace backend
