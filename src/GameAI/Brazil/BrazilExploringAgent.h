#pragma once

#include "GameAI/Brazil/BrazilAgents.h"

namespace burraco {

struct BrazilExplorationClassProbability {
    static constexpr int TotalTickets = 1'000'000'000;

    std::string key;
    BrazilActionKind kind = BrazilActionKind::DrawStock;
    /// At least one.
    int tickets = 0;

    double Probability() const { return static_cast<double>(tickets) / TotalTickets; }
};

/// Gives every kind of move the same share, weighs the candidates of a kind by a softmax of a hand-made utility, and
/// keeps all possible through a uniform floor. The distribution is held in whole tickets, so the probability of a
/// choice can be told exactly. A bad decision raises `ArgumentError`.
class BrazilExploringAgent final : public IBrazilAgent {
public:
    /// Raises `OutOfRangeError` for a temperature outside [0.01, 1000] or a floor outside (0, 1].
    BrazilExploringAgent(double temperature, double uniformFloor);

    static double Utility(const BrazilCandidateDto& candidate);

    std::string Name() const override;
    /// Takes one draw.
    std::string Choose(const BrazilDecisionDto& decision, IRandomSource& random) override;

    /// In key order; the tickets add up to exactly the total.
    std::vector<BrazilExplorationClassProbability> Distribution(const BrazilDecisionDto& decision) const;
    /// 0 for a key that is no candidate.
    double SelectionProbability(const BrazilDecisionDto& decision, std::string_view chosenKey) const;

private:
    std::vector<double> Probabilities(const std::vector<BrazilCandidateDto>& candidates) const;

    double temperature_;
    double uniformFloor_;
};

} // namespace burraco
