#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace burraco {

/// Makes a fresh agent for one seat of one round. It may be used from several threads at once.
template <class Agent>
struct AgentFactoryOf {
    /// The agent's spec in normal form; matches derive seat seeds from it.
    std::string id;
    std::function<std::shared_ptr<Agent>(std::uint64_t agentSeed)> create;
};

/// Reads the texts that name computer players, such as "reriv-mc:16:cap=300". None of it depends on the locale.
namespace AgentSpecs {

/// Keeps empty fields.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// What follows the prefix, if the text begins with it.
std::optional<std::string_view> After(std::string_view prefix, std::string_view text);

/// Decimal digits only, within the range of an int.
std::optional<int> Digits(std::string_view text);
/// The same, and above 0.
std::optional<int> Count(std::string_view text);
/// A finite number above 0, with an optional plus sign, exponent and surrounding white space.
std::optional<double> PositiveNumber(std::string_view text);

/// Words the refusals of one search's spec; all are `ArgumentError`s.
struct Refuser {
    /// Such as "Monte Carlo".
    std::string_view searchName;
    std::string_view grammar;
    std::string_view spec;

    [[noreturn]] void Malformed(std::string_view reason) const;
    [[noreturn]] void OutOfRange(const std::exception& cause) const;
};

} // namespace AgentSpecs

} // namespace burraco
