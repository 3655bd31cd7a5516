#pragma once

#include "GameAI/Classic/Agents.h"

namespace burraco {

/// Draws a utility with a probability that grows exponentially with it, at the temperature tau, and plays the move
/// with the smallest key that has it. Every decision takes two draws.
class ExploringHeuristicAgent final : public IAgent {
public:
    /// Raises `OutOfRangeError` unless tau is finite and positive.
    static double RequireTau(double tau);
    /// With 15 significant digits, or with 17 when those would not read back as the same number.
    static std::string FormatTau(double tau);
    static std::string VersionAt(double tau);

    ExploringHeuristicAgent(double tau, SeededRandom random) : tau_(RequireTau(tau)), random_(std::move(random)) {}

    double Tau() const { return tau_; }
    std::string Version() const override { return VersionAt(tau_); }
    GameAction Choose(const ObservationDto& observation, std::span<const GameAction> legalActions) override;

private:
    double DrawUtility();

    double tau_;
    SeededRandom random_;
    /// Kept from one decision to the next only for their storage.
    std::vector<double> utilities_;
    std::vector<double> descending_;
};

} // namespace burraco
