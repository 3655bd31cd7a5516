/*
 * Reads JSON through handles to nodes of one parsed, immutable tree. Parse checks the outline and
 * builds the tree; Element, Find and Member lead to child handles, and the typed readers check a
 * node's kind before they take its value. Wrong kinds, ranges and missing members all surface as
 * SerializationError.
 */
#include "Contracts/JsonValue.h"

#include "Contracts/Errors.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <utility>

namespace burraco {
namespace {

using Node = nlohmann::json;

// The cast holds only for handles that point to a Node, as those made by Parse, Element and Find
// do.
const Node& NodeOf(const std::shared_ptr<const void>& handle) {
    return *static_cast<const Node*>(handle.get());
}

const Node& Expect(const std::shared_ptr<const void>& handle, bool (Node::*isKind)() const, std::string_view kind) {
    const Node& node = NodeOf(handle);
    if (!(node.*isKind)()) throw SerializationError(fmt::format("Expected {}, found {}.", kind, node.type_name()));
    return node;
}

[[noreturn]] void FailRange(const Node& node) {
    throw SerializationError(fmt::format("The number {} is out of range.", node.dump()));
}

/// The two checks that the parser lacks: it accepts any depth, and takes a zero byte for the end of the text.
void CheckOutline(std::string_view text) {
    if (text.find('\0') != std::string_view::npos) throw SerializationError("Malformed JSON: a zero byte.");

    int depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char character = text[at];
        if (character == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the escaped character, so that \" does not end the string and brackets after
            // it are not counted.
            if (character == '\\') ++at;
        } else if (character == '[' || character == '{') {
            if (++depth > JsonValue::MaximumDepth) throw SerializationError("Malformed JSON: nested too deeply.");
        } else if (character == ']' || character == '}') {
            // Surplus closing brackets can take the depth below zero; the parser rejects such a
            // text afterwards.
            --depth;
        }
    }
}

} // namespace

JsonValue JsonValue::Parse(std::string_view utf8) {
    CheckOutline(utf8);
    // The parser's own messages quote the text, which may hold a token or a password.
    try {
        return JsonValue(std::make_shared<const Node>(Node::parse(utf8)));
    } catch (const Node::parse_error& error) {
        throw SerializationError(fmt::format("Malformed JSON at byte {}.", error.byte));
    } catch (const Node::out_of_range&) {
        // Raised for a number such as 1e999, which no double can hold.
        throw SerializationError("Malformed JSON: a number is too large.");
    }
}

bool JsonValue::IsNull() const {
    return NodeOf(node_).is_null();
}

bool JsonValue::Boolean() const {
    return Expect(node_, &Node::is_boolean, "a boolean").get<bool>();
}

std::int64_t JsonValue::Signed(std::int64_t minimum, std::int64_t maximum) const {
    const Node& node = Expect(node_, &Node::is_number_integer, "an integer");
    // The parser stores integers without a minus sign as unsigned. 9223372036854775808 would turn
    // negative in the conversion below, so it has to be refused first.
    if (node.is_number_unsigned() && std::cmp_greater(node.get<std::uint64_t>(), maximum)) FailRange(node);
    const auto value = node.get<std::int64_t>();
    if (value < minimum || value > maximum) FailRange(node);
    return value;
}

std::uint64_t JsonValue::Unsigned(std::uint64_t maximum) const {
    const Node& node = Expect(node_, &Node::is_number_integer, "an integer");
    // An integer not stored as unsigned was written with a minus sign, which makes it a range
    // error and not a wrong kind.
    if (!node.is_number_unsigned() || node.get<std::uint64_t>() > maximum) FailRange(node);
    return node.get<std::uint64_t>();
}

double JsonValue::Number() const {
    return Expect(node_, &Node::is_number, "a number").get<double>();
}

// The reference points into the tree, so it lasts only while some handle keeps that tree alive.
const std::string& JsonValue::Text() const {
    return Expect(node_, &Node::is_string, "a string").get_ref<const std::string&>();
}

std::size_t JsonValue::ElementCount() const {
    return Expect(node_, &Node::is_array, "an array").size();
}

JsonValue JsonValue::Element(std::size_t index) const {
    if (index >= ElementCount()) throw SerializationError("The array is too short.");
    // The new handle points to the child but shares ownership of the whole tree, so it outlives
    // its parent handle.
    return JsonValue({node_, &NodeOf(node_)[index]});
}

std::optional<JsonValue> JsonValue::Find(std::string_view name) const {
    const Node& object = Expect(node_, &Node::is_object, "an object");
    const auto member = object.find(name);
    // Only an absent name gives nullopt; a member that is null comes back as a value whose IsNull
    // is true.
    if (member == object.end()) return std::nullopt;
    return JsonValue({node_, &*member});
}

JsonValue JsonValue::Member(std::string_view name) const {
    std::optional<JsonValue> member = Find(name);
    if (!member) throw SerializationError(fmt::format("Missing member \"{}\".", name));
    return *std::move(member);
}

// The library keeps object members sorted by key, so the names come in that order and not as
// written.
std::vector<std::string> JsonValue::Names() const {
    std::vector<std::string> names;
    for (const auto& member : Expect(node_, &Node::is_object, "an object").items()) names.push_back(member.key());
    return names;
}

std::string JsonValue::Json() const {
    return NodeOf(node_).dump();
}

} // namespace burraco
