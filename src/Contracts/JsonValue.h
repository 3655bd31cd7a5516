#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace burraco {

/// One value of a parsed JSON text; it keeps the text's tree alive.
/// Asking for a kind that the value is not raises `SerializationError`.
class JsonValue {
public:
    /// Deeper nesting is refused, so that no text can exhaust the stack.
    static constexpr int MaximumDepth = 64;

    /// Raises `SerializationError` unless the whole text is one JSON value in UTF-8.
    static JsonValue Parse(std::string_view utf8);

    bool IsNull() const;
    bool Boolean() const;
    std::int64_t Signed(std::int64_t minimum, std::int64_t maximum) const;
    std::uint64_t Unsigned(std::uint64_t maximum) const;
    double Number() const;
    const std::string& Text() const;

    std::size_t ElementCount() const;
    JsonValue Element(std::size_t index) const;

    std::optional<JsonValue> Find(std::string_view name) const;
    JsonValue Member(std::string_view name) const;
    /// The names of an object's members, in ordinal order.
    std::vector<std::string> Names() const;

    /// The value written again, without white space.
    std::string Json() const;

private:
    explicit JsonValue(std::shared_ptr<const void> node) : node_(std::move(node)) {}

    std::shared_ptr<const void> node_;
};

} // namespace burraco
