/*
 * Converts UTF-8 bytes to code points and UTF-16 units. One strict decoder reads the character at
 * the front of a text and reports how many bytes it took; the validity check and the conversion
 * both step forward by that length until nothing is left. They part at a bad byte: the check stops
 * there, while the conversion substitutes and goes on.
 */
#include "Contracts/Utf8.h"

#include <bit>

namespace burraco::Utf8 {

std::optional<Character> Decode(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80) return Character{lead, 1};

    // The leading one bits give the byte count: 0xE2 has three, so the mask 0x0F keeps 2, and E2
    // 82 AC builds up to 0x20AC. A count of 1 is a stray continuation byte.
    const std::size_t length = std::countl_one(lead);
    if (length < 2 || length > 4 || length > text.size()) return std::nullopt;
    char32_t code = lead & (0x7F >> length);
    for (char continuation : text.substr(1, length - 1)) {
        const auto byte = static_cast<unsigned char>(continuation);
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        code = code << 6 | (byte & 0x3F);
    }

    // Indexed by length, so C0 80, which spells 0 in two bytes, falls below 0x80 and is refused.
    constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < Smallest[length] || code > 0x10FFFF || surrogate) return std::nullopt;
    return Character{code, length};
}

bool IsValid(std::string_view text) {
    while (!text.empty()) {
        const std::optional<Character> character = Decode(text);
        if (!character) return false;
        text.remove_prefix(character->length);
    }
    return true;
}

bool IsBlank(std::string_view text) {
    constexpr std::u16string_view WhiteSpace =
        u" \t\n\v\f\r\u0085\u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200A"
        u"\u2028\u2029\u202F\u205F\u3000";
    return ToUtf16(text).find_first_not_of(WhiteSpace) == std::u16string::npos;
}

std::u16string Utf16Units(char32_t code) {
    if (code <= 0xFFFF) return {static_cast<char16_t>(code)};
    // U+1F0A1 leaves 0xF0A1, which splits into 0xD83C and 0xDCA1.
    const char32_t offset = code - 0x10000;
    return {static_cast<char16_t>(0xD800 + (offset >> 10)), static_cast<char16_t>(0xDC00 + (offset & 0x3FF))};
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    while (!text.empty()) {
        // A bad byte is skipped alone, so the loop advances and a cut-off E2 82 yields two U+FFFD.
        const Character character = Decode(text).value_or(Character{U'\uFFFD', 1});
        units += Utf16Units(character.code);
        text.remove_prefix(character.length);
    }
    return units;
}

} // namespace burraco::Utf8
