/*
 * Carries the parts of document reading and writing that need no template: looking up members,
 * refusing a `null` document, and passing undeclared members through as raw JSON.
 */
#include "Contracts/Wire.h"

#include <algorithm>

namespace burraco::Wire::detail {

void MemberWriter::Unknown(const UnknownMembers& members) {
    for (const auto& [name, json] : members) {
        writer_.Name(name);
        writer_.Raw(json);
    }
}

void MemberReader::Unknown(UnknownMembers& members) const {
    members.clear();
    // Relies on `declared_` being complete: a member declared after this call would be kept as
    // unknown as well.
    for (const std::string& name : object_.Names())
        if (std::ranges::find(declared_, name) == declared_.end())
            members.emplace_back(name, object_.Member(name).Json());
}

JsonValue MemberReader::Required(std::string_view name) {
    declared_.push_back(name);
    return object_.Member(name);
}

std::optional<JsonValue> MemberReader::Present(std::string_view name) {
    // Recorded even when the member is absent or null; otherwise `Unknown` would keep a declared
    // null member as an undeclared one.
    declared_.push_back(name);
    std::optional<JsonValue> member = object_.Find(name);
    if (member && member->IsNull()) return std::nullopt;
    return member;
}

JsonValue ParseDocument(std::string_view json) {
    JsonValue document = JsonValue::Parse(json);
    if (document.IsNull()) throw SerializationError("Missing document.");
    return document;
}

} // namespace burraco::Wire::detail
