#pragma once

#include "DeckStore/Checked.h"

#include <QString>

#include <cstdint>
#include <vector>

/// A strict reader for the store's documents, which are hostile until their signature has been checked. It refuses
/// repeated keys and bounds the work that a document can cause.
namespace burraco::DeckStoreJson {

inline constexpr int MaxDepth = 6;
inline constexpr int MaxItems = 5000;

struct Value;
struct Member;
using Array = std::vector<Value>;
using Object = std::vector<Member>;

struct Value {
    std::variant<std::nullptr_t, bool, std::int64_t, double, QString, Array, Object> content;

    /// Null when the value is of another kind.
    template <typename Kind>
    const Kind* As() const {
        return std::get_if<Kind>(&content);
    }
    /// Null when this is no object or has no such member.
    const Value* Find(std::string_view key) const;
};

struct Member {
    QString key;
    Value value;
};

/// Absent unless all of `bytes` is well-formed UTF-8. A byte order mark stays in the text.
std::optional<QString> TryDecodeUtf8(QByteArrayView bytes);

/// A refusal ends with the position, in UTF-16 units, at which the reader met it.
Checked<Value> TryParse(QStringView text, int maxStringLength);

/// Outside text made fit for an error message: quoted, short, and in printable ASCII.
std::string Printable(QStringView text);

} // namespace burraco::DeckStoreJson
