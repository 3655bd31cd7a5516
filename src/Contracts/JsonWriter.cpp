/*
 * Builds JSON by appending tokens to one string, with a single flag, afterValue_, deciding on
 * commas. Values and closing brackets set it, while opening brackets and names clear it, so the
 * next value puts a comma first only where one belongs. The caller must pair Begin and End calls
 * and follow each name with one value.
 */
#include "Contracts/JsonWriter.h"

#include "Contracts/Utf8.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace burraco {
namespace {

// Tells which bytes Text may copy unexamined in every escape mode. The slash is left out because
// Canonical escapes it, and bytes from 0x80 on because they belong to longer characters.
bool IsOrdinary(char character) {
    const auto byte = static_cast<unsigned char>(character);
    return byte >= 0x20 && byte <= '~' && byte != '"' && byte != '\\' && byte != '/';
}

bool NeedsEscape(char32_t code, JsonEscapes escapes) {
    if (code < 0x20 || code == '"' || code == '\\') return true;
    if (escapes == JsonEscapes::Plain) return false;
    if (escapes == JsonEscapes::Ascii) return code > '~';
    return code == '/' || code == 0x85 || code == 0x2028 || code == 0x2029 || code >= 0xFFFE;
}

std::string Escape(char32_t code) {
    switch (code) {
        case '"': return "\\\"";
        case '\\': return "\\\\";
        case '/': return "\\/";
        case '\b': return "\\b";
        case '\t': return "\\t";
        case '\n': return "\\n";
        case '\f': return "\\f";
        case '\r': return "\\r";
        default: break;
    }
    std::string escaped;
    for (char16_t unit : Utf8::Utf16Units(code)) escaped += fmt::format("\\u{:04x}", static_cast<unsigned>(unit));
    return escaped;
}

/// Appends the first character of `utf8` and returns how many bytes it had.
std::size_t AppendCharacter(std::string& out, std::string_view utf8, JsonEscapes escapes) {
    const std::optional<Utf8::Character> character = Utf8::Decode(utf8);
    if (!character) {
        out += "\uFFFD";
        // Skipping a single byte lets decoding resume at the next one, so a valid character after
        // a broken byte is kept.
        return 1;
    }
    if (NeedsEscape(character->code, escapes))
        out += Escape(character->code);
    else
        out += utf8.substr(0, character->length);
    return character->length;
}

} // namespace

void JsonWriter::Name(std::string_view name) {
    Text(name);
    text_ += ':';
    // Text has just set the flag; left so, it would put a comma between the colon and the value.
    afterValue_ = false;
}

void JsonWriter::Signed(std::int64_t value) {
    const fmt::format_int digits(value);
    Raw({digits.data(), digits.size()});
}

void JsonWriter::Unsigned(std::uint64_t value) {
    const fmt::format_int digits(value);
    Raw({digits.data(), digits.size()});
}

void JsonWriter::Number(double value) {
    if (std::isfinite(value))
        Raw(fmt::to_string(value));
    else
        Null();
}

void JsonWriter::Text(std::string_view utf8) {
    // The quotes pass through Open and Close like brackets, so a string gets its comma the same
    // way.
    Open('"');
    while (!utf8.empty()) {
        const std::size_t ordinary = std::ranges::find_if_not(utf8, IsOrdinary) - utf8.begin();
        text_ += utf8.substr(0, ordinary);
        utf8.remove_prefix(ordinary);
        if (!utf8.empty()) utf8.remove_prefix(AppendCharacter(text_, utf8, escapes_));
    }
    Close('"');
}

void JsonWriter::Raw(std::string_view json) {
    Separate();
    text_ += json;
    afterValue_ = true;
}

void JsonWriter::Separate() {
    if (afterValue_) text_ += ',';
}

void JsonWriter::Open(char bracket) {
    Separate();
    text_ += bracket;
    afterValue_ = false;
}

void JsonWriter::Close(char bracket) {
    text_ += bracket;
    afterValue_ = true;
}

} // namespace burraco
