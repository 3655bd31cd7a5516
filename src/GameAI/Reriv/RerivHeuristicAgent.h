#pragma once

#include "GameAI/Reriv/RerivAgent.h"

namespace burraco {

/// The computer player at the table. It plays the class with the highest hand-written utility, and among equals the
/// one with the smallest key, so the same decision always gives the same move.
class RerivHeuristicAgent final : public IRerivAgent {
public:
    static constexpr char Name[] = "reriv-heuristic-v1";

    std::string Version() const override { return Name; }
    RerivMove Choose(const RerivChoices& choices) override;

    /// The same choice among the legal moves in any order. Raises `ArgumentError` when there are none.
    static const RerivMove& Best(const RerivTurn& turn, std::span<const RerivMove> legal);
    /// The utility of each move.
    static std::vector<double> Utilities(const RerivTurn& turn, std::span<const RerivMove> legal);
};

} // namespace burraco
