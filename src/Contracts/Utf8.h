#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Just enough Unicode for the modules that know no Qt.
namespace burraco::Utf8 {

struct Character {
    char32_t code;
    /// In bytes.
    std::size_t length;
};

/// The first character of a text that is not empty; nothing when its bytes are not UTF-8.
std::optional<Character> Decode(std::string_view text);
bool IsValid(std::string_view text);
/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);

std::u16string Utf16Units(char32_t code);
/// Bytes that are not UTF-8 become U+FFFD.
std::u16string ToUtf16(std::string_view text);

} // namespace burraco::Utf8
