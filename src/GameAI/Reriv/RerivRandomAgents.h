#pragma once

#include "GameAI/Reriv/RerivAgent.h"
#include "GameCore/SeededRandom.h"

namespace burraco {

/// Plays every class with the same probability.
class RerivRandomAgent final : public IRerivAgent {
public:
    explicit RerivRandomAgent(SeededRandom random) : random_(std::move(random)) {}

    std::string Version() const override { return "reriv-random-v1"; }
    RerivMove Choose(const RerivChoices& choices) override;

private:
    SeededRandom random_;
};

/// How freely the exploring agent strays from the heuristic, for each kind of move.
class RerivTemperatures {
public:
    /// One number for all kinds, or fields such as "draw=2,discard=0.5" that leave the others at 5.
    /// Raises `ArgumentError`.
    static RerivTemperatures Parse(std::string_view spec);

    double For(ActionKind kind) const { return values_.at(static_cast<std::size_t>(kind)); }
    /// All five fields.
    std::string Spec() const;

private:
    std::array<double, 5> values_{5, 5, 5, 5, 5};
};

/// Draws a class with a probability that grows exponentially with its heuristic utility. Classes of equal utility
/// and temperature share the weight of one.
class RerivExploringHeuristicAgent final : public IRerivAgent {
public:
    RerivExploringHeuristicAgent(const RerivTemperatures& temperatures, SeededRandom random)
        : temperatures_(temperatures), random_(std::move(random)) {}
    /// With one temperature for all kinds. Raises `ArgumentError` unless it is finite and positive.
    RerivExploringHeuristicAgent(double tau, SeededRandom random);

    std::string Version() const override;
    RerivMove Choose(const RerivChoices& choices) override;

private:
    RerivTemperatures temperatures_;
    SeededRandom random_;
};

} // namespace burraco
