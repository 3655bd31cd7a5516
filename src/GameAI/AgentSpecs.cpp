/*
 * Small parsers for the fields of a spec, with number reading left to `std::from_chars`, which
 * ignores the locale. The text pieces returned are views into the caller's text and live no longer
 * than it does.
 */
#include "GameAI/AgentSpecs.h"

#include "Contracts/Errors.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace burraco::AgentSpecs {
namespace {

template <class Number>
std::optional<Number> Whole(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // `from_chars` stops quietly at the first character it cannot use, so the end is checked too:
    // "12x" is refused, as is a number out of range.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
    // Blank text gives `npos` here, which `min` cuts to the size. Below, `npos + 1` wraps to 0,
    // and the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(WhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(WhiteSpace) + 1);
}

} // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    for (std::size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
        fields.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest after the last separator is a field even when empty: "a::" gives "a", "" and "",
    // and empty text gives one empty field.
    fields.push_back(text);
    return fields;
}

std::optional<std::string_view> After(std::string_view prefix, std::string_view text) {
    if (!text.starts_with(prefix)) return std::nullopt;
    return text.substr(prefix.size());
}

std::optional<int> Digits(std::string_view text) {
    // `from_chars` would accept a minus sign, so "-0" needs this test.
    return text.starts_with('-') ? std::nullopt : Whole<int>(text);
}

std::optional<int> Count(std::string_view text) {
    const std::optional<int> count = Digits(text);
    // An empty optional compares below every number, so unreadable text fails this test too.
    return count > 0 ? count : std::nullopt;
}

std::optional<double> PositiveNumber(std::string_view text) {
    text = Trim(text);
    const std::optional<double> number = Whole<double>(After("+", text).value_or(text));
    // `from_chars` also reads "inf" and "nan". The comparison drops nan, and `isfinite` drops
    // infinity.
    return number > 0 && std::isfinite(*number) ? number : std::nullopt;
}

void Refuser::Malformed(std::string_view reason) const {
    throw ArgumentError(fmt::format("Bad {} spec '{}': {}; expected {}.", searchName, spec, reason, grammar), "spec");
}

void Refuser::OutOfRange(const std::exception& cause) const {
    throw ArgumentError(fmt::format("Bad {} spec '{}': {}", searchName, spec, cause.what()), "spec");
}

} // namespace burraco::AgentSpecs
