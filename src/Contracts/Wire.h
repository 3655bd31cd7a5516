#pragma once

#include "Contracts/Errors.h"
#include "Contracts/JsonValue.h"
#include "Contracts/JsonWriter.h"
#include "Contracts/Sha256.h"

#include <concepts>
#include <limits>
#include <type_traits>
#include <utility>

/// The one text form of every document. Two documents are the same exactly when their texts are.
///
/// A document is a plain struct that lists its members once, in the order in which they are written. Its header need
/// not include this one:
///
///     static void Members(auto& self, auto& member) {
///         member("meld_index", self.meldIndex);    // must be present
///         member.Optional("note", self.note);      // keeps its value when absent or null
///         member.OmitDefault("count", self.count); // likewise, and is not written while it is none, 0 or false
///         member.Unknown(self.extensionData);      // last: keeps the undeclared members, otherwise skipped
///     }
///
/// A member is a boolean, number, enumeration, text, document, `std::vector`, or `std::optional` of one of these;
/// only an optional may be `null`. A document's `void AfterRead() const` runs once its members are read.
namespace burraco::Wire {

/// The name and the JSON text of each member that a document does not declare.
using UnknownMembers = std::vector<std::pair<std::string, std::string>>;

template <class T>
void WriteValue(JsonWriter& writer, const T& value);
template <class T>
void ReadValue(const JsonValue& json, T& value);

namespace detail {

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

/// A string class with its own encoding, such as the one that the screens use.
template <class T>
concept ForeignText = requires(const T& text) {
    T::fromStdString(text.toStdString());
};

template <class T>
concept Sequence = requires(const T& values) {
    values.begin() != values.end();
};

class MemberWriter {
public:
    explicit MemberWriter(JsonWriter& writer) : writer_(writer) {}

    void operator()(std::string_view name, const auto& value) {
        writer_.Name(name);
        WriteValue(writer_, value);
    }
    void Optional(std::string_view name, const auto& value) { (*this)(name, value); }
    void OmitDefault(std::string_view name, const auto& value) {
        if (static_cast<bool>(value)) (*this)(name, value);
    }
    void Unknown(const UnknownMembers& members);

private:
    JsonWriter& writer_;
};

class MemberReader {
public:
    explicit MemberReader(const JsonValue& object) : object_(object) {}

    void operator()(std::string_view name, auto& value) { ReadValue(Required(name), value); }
    void Optional(std::string_view name, auto& value) {
        if (const std::optional<JsonValue> json = Present(name)) ReadValue(*json, value);
    }
    void OmitDefault(std::string_view name, auto& value) { Optional(name, value); }
    void Unknown(UnknownMembers& members) const;

private:
    JsonValue Required(std::string_view name);
    std::optional<JsonValue> Present(std::string_view name);

    const JsonValue& object_;
    std::vector<std::string_view> declared_;
};

JsonValue ParseDocument(std::string_view json);

} // namespace detail

/// The canonical JSON of a document, of a sequence or of a plain value.
template <class T>
std::string Json(const T& value) {
    JsonWriter writer;
    WriteValue(writer, value);
    return std::move(writer).Take();
}

/// As `Json`, with only the escapes that JSON demands: the form of plain records, which are never hashed.
template <class T>
std::string PlainJson(const T& value) {
    JsonWriter writer(JsonEscapes::Plain);
    WriteValue(writer, value);
    return std::move(writer).Take();
}

/// The SHA-256 of the canonical JSON, in lowercase hexadecimal.
template <class T>
std::string Hash(const T& value) {
    return Sha256Hex(Json(value));
}

/// Raises `SerializationError` for malformed JSON, `null`, a missing member, or a value of the wrong kind or range.
template <class T>
T Read(std::string_view json) {
    T value{};
    ReadValue(detail::ParseDocument(json), value);
    return value;
}

/// Absent where `Read` would raise `SerializationError`.
template <class T>
std::optional<T> TryRead(std::string_view json) {
    try {
        return Read<T>(json);
    } catch (const SerializationError&) {
        return std::nullopt;
    }
}

template <class T>
void WriteValue(JsonWriter& writer, const T& value) {
    if constexpr (std::same_as<T, bool>) {
        writer.Boolean(value);
    } else if constexpr (std::is_enum_v<T>) {
        WriteValue(writer, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::signed_integral<T>) {
        writer.Signed(value);
    } else if constexpr (std::unsigned_integral<T>) {
        writer.Unsigned(value);
    } else if constexpr (std::floating_point<T>) {
        writer.Number(value);
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
        writer.Text(value);
    } else if constexpr (detail::ForeignText<T>) {
        writer.Text(value.toStdString());
    } else if constexpr (detail::Optional<T>) {
        if (value)
            WriteValue(writer, *value);
        else
            writer.Null();
    } else if constexpr (detail::Sequence<T>) {
        writer.BeginArray();
        for (const auto& element : value) WriteValue(writer, element);
        writer.EndArray();
    } else {
        writer.BeginObject();
        detail::MemberWriter members(writer);
        T::Members(value, members);
        writer.EndObject();
    }
}

template <class T>
void ReadValue(const JsonValue& json, T& value) {
    if constexpr (std::same_as<T, bool>) {
        value = json.Boolean();
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        ReadValue(json, number);
        value = static_cast<T>(number);
    } else if constexpr (std::signed_integral<T>) {
        value = static_cast<T>(json.Signed(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::unsigned_integral<T>) {
        value = static_cast<T>(json.Unsigned(std::numeric_limits<T>::max()));
    } else if constexpr (std::same_as<T, double>) {
        value = json.Number();
    } else if constexpr (std::same_as<T, std::string>) {
        value = json.Text();
    } else if constexpr (detail::ForeignText<T>) {
        value = T::fromStdString(json.Text());
    } else if constexpr (detail::Optional<T>) {
        value.reset();
        if (!json.IsNull()) ReadValue(json, value.emplace());
    } else if constexpr (detail::Sequence<T>) {
        value.clear();
        for (std::size_t index = 0, count = json.ElementCount(); index < count; ++index) {
            typename T::value_type element{};
            ReadValue(json.Element(index), element);
            value.push_back(std::move(element));
        }
    } else {
        detail::MemberReader members(json);
        T::Members(value, members);
        if constexpr (requires { value.AfterRead(); }) value.AfterRead();
    }
}

} // namespace burraco::Wire
