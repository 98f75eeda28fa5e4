/*
 * Checks and cleans UTF-8 text by stepping through it one code point at a time. IsUtf8, Printable
 * and TextProblem share Decode, which returns the byte count to advance by, or 0 for a malformed
 * sequence. IsUtf8 and TextProblem stop at the first fault, while Printable replaces it and
 * carries on.
 */
#include "game/content/TextCheck.h"

namespace game {
namespace {

/// Decodes one code point at `at`; gives the number of bytes it takes, 0 when malformed.
std::size_t Decode(std::string_view text, std::size_t at, char32_t& out) {
    // Plain char may be signed, which would turn bytes from 0x80 up into negative numbers and
    // upset the comparisons below.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    char32_t value = 0;
    // The smallest code point that needs this many bytes; a lower result means an overlong form.
    char32_t least = 0;
    if (lead < 0x80U) {
        out = lead;
        return 1;
    }
    if ((lead & 0xE0U) == 0xC0U) {
        length = 2;
        value = lead & 0x1FU;
        least = 0x80;
    } else if ((lead & 0xF0U) == 0xE0U) {
        length = 3;
        value = lead & 0x0FU;
        least = 0x800;
    } else if ((lead & 0xF8U) == 0xF0U) {
        length = 4;
        value = lead & 0x07U;
        least = 0x10000;
    } else {
        return 0;
    }
    // Callers keep `at` below the size, so the subtraction cannot wrap. A sequence cut off by the
    // end of the text counts as malformed.
    if (text.size() - at < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(at + i);
        if ((next & 0xC0U) != 0x80U) {
            return 0;
        }
        // Each continuation byte adds six bits: E2 80 A6 starts as 0x2, becomes 0x80, then 0x2026.
        value = (value << 6U) | (next & 0x3FU);
    }
    // Refuses overlong forms (C0 80 gives 0, below 0x80), values past the Unicode range and
    // surrogates.
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return 0;
    }
    out = value;
    return length;
}

bool IsControl(char32_t c) {
    // C0, DEL and C1, and the two separators that end a line as surely as a newline.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

}  // namespace

bool IsUtf8(std::string_view text) {
    char32_t ignored = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = Decode(text, at, ignored);
        if (length == 0) {
            return false;
        }
        at += length;
    }
    return true;
}

std::string Printable(std::string_view text, std::size_t mostBytes) {
    std::string shown;
    char32_t c = 0;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = Decode(text, at, c);
        // Decode leaves `c` untouched on failure, so the length must be tested before `c` is
        // looked at.
        const bool fine = length != 0 && !IsControl(c);
        // A malformed byte is skipped alone, so the loop moves on and the next byte gets its own
        // chance to start a character.
        length = length == 0 ? 1 : length;
        // Counts the bytes about to be written, where a replaced character costs one. The ellipsis
        // is added on top of the limit.
        if (shown.size() + (fine ? length : 1) > mostBytes) {
            shown += "…";
            break;
        }
        if (fine) {
            shown.append(text.substr(at, length));
        } else {
            shown += '?';
        }
        at += length;
    }
    return shown;
}

// The length is tested before the scan, so an overlong text is refused without being decoded.
// Positions in the messages are byte offsets from 0.
std::string TextProblem(std::string_view text, std::size_t mostBytes) {
    if (text.empty()) {
        return "must not be empty";
    }
    if (text.size() > mostBytes) {
        return "must be at most " + std::to_string(mostBytes) + " bytes long, not " +
               std::to_string(text.size());
    }
    char32_t c = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = Decode(text, at, c);
        if (length == 0) {
            return "is not valid UTF-8 (at byte " + std::to_string(at) + ")";
        }
        if (IsControl(c)) {
            return "holds a control character (at byte " + std::to_string(at) + ")";
        }
        at += length;
    }
    return {};
}

}  // namespace game
