#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace burraco {

enum class JsonEscapes {
    /// Also escapes the slash, the Unicode line breaks, U+FFFE, U+FFFF and everything above them.
    Canonical,
    /// Escapes only what JSON demands.
    Plain,
    /// Also escapes everything but printable ASCII.
    Ascii,
};

/// Builds JSON without white space, token by token, and places the commas itself.
class JsonWriter {
public:
    explicit JsonWriter(JsonEscapes escapes = JsonEscapes::Canonical) : escapes_(escapes) {}

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    /// Starts a member; its value comes next.
    void Name(std::string_view name);

    void Null() { Raw("null"); }
    void Boolean(bool value) { Raw(value ? "true" : "false"); }
    void Signed(std::int64_t value);
    void Unsigned(std::uint64_t value);
    /// The shortest text that reads back as the same number; `null` for what is not finite.
    void Number(double value);
    /// Bytes that are not UTF-8 become U+FFFD.
    void Text(std::string_view utf8);
    /// A value that is JSON already.
    void Raw(std::string_view json);

    std::string Take() && { return std::move(text_); }

private:
    void Separate();
    void Open(char bracket);
    void Close(char bracket);

    std::string text_;
    JsonEscapes escapes_;
    bool afterValue_ = false;
};

} // namespace burraco
