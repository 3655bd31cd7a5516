#pragma once

#include "Contracts/ClassicDocumentsV2.h"
#include "GameCore/Actions.h"
#include "GameCore/SeededRandom.h"

#include <memory>
#include <span>

namespace burraco {

/// A computer seat of the classic engine.
class IAgent {
public:
    virtual ~IAgent() = default;

    virtual std::string Version() const = 0;
    /// One of the legal actions. Raises `InvalidOperationError` when there is none.
    virtual GameAction Choose(const ObservationDto& observation, std::span<const GameAction> legalActions) = 0;
};

/// A seat that can also use the public history, in a game that tracks it.
class IAgentV2 : public IAgent {
public:
    using IAgent::Choose;
    virtual GameAction Choose(const DecisionV2Dto& decision, std::span<const GameAction> legalActions) = 0;
};

/// Picks uniformly, with one draw a choice.
class RandomLegalAgent final : public IAgent {
public:
    explicit RandomLegalAgent(std::unique_ptr<IRandomSource> random) : random_(std::move(random)) {}

    std::string Version() const override { return "random-v1"; }
    GameAction Choose(const ObservationDto& observation, std::span<const GameAction> legalActions) override;

private:
    std::unique_ptr<IRandomSource> random_;
};

/// Takes the move of the highest utility, and of equals the one with the smallest key. It keeps no state.
class HeuristicAgent final : public IAgent {
public:
    std::string Version() const override { return "heuristic-v1"; }
    /// Raises `ArgumentError` for the view of a seat that is not to act.
    GameAction Choose(const ObservationDto& observation, std::span<const GameAction> legalActions) override;

    /// Raises `OutOfRangeError` for an id that is no card.
    static double Utility(const ObservationDto& observation, const GameAction& action);
};

} // namespace burraco
