#include "Contracts/JsonWriter.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>

namespace burraco {
namespace {

struct Character {
    char32_t code;
    std::size_t length;
};

std::optional<Character> DecodeUtf8(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80) return Character{lead, 1};

    const std::size_t length = std::countl_one(lead);
    if (length < 2 || length > 4 || length > text.size()) return std::nullopt;
    char32_t code = lead & (0x7F >> length);
    for (char continuation : text.substr(1, length - 1)) {
        const auto byte = static_cast<unsigned char>(continuation);
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        code = code << 6 | (byte & 0x3F);
    }

    constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < Smallest[length] || code > 0x10FFFF || surrogate) return std::nullopt;
    return Character{code, length};
}

bool IsOrdinary(char character) {
    const auto byte = static_cast<unsigned char>(character);
    return byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\' && byte != '/';
}

bool NeedsEscape(char32_t code, JsonEscapes escapes) {
    if (code < 0x20 || code == '"' || code == '\\') return true;
    if (escapes == JsonEscapes::Plain) return false;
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
    if (code <= 0xFFFF) return fmt::format("\\u{:04x}", static_cast<unsigned>(code));
    const char32_t offset = code - 0x10000;
    return Escape(0xD800 + (offset >> 10)) + Escape(0xDC00 + (offset & 0x3FF));
}

/// Appends the first character of `utf8` and returns how many bytes it had.
std::size_t AppendCharacter(std::string& out, std::string_view utf8, JsonEscapes escapes) {
    const std::optional<Character> character = DecodeUtf8(utf8);
    if (!character) {
        out += "\uFFFD";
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
