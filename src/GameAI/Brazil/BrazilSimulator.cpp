/*
 * Advances a game by one move: the agent sees only the bundle's decision, and the key it returns
 * is resolved against the same state.
 */
#include "GameAI/Brazil/BrazilSimulator.h"

#include "GameCore/Brazil/BrazilActingBundle.h"
#include "GameCore/Brazil/BrazilEngine.h"

namespace burraco::BrazilSimulator {

BrazilGameState Step(const BrazilGameState& state, IBrazilAgent& agent, IRandomSource& random) {
    const BrazilActingBundle bundle(state, PublicHistory::Included, DecisionKey::Computed);
    return BrazilEngine::Apply(state, bundle.Resolve(state, agent.Choose(bundle.Decision(), random)));
}

} // namespace burraco::BrazilSimulator
