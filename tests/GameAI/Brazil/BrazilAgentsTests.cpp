/*
 * Checks that the Brazilian heuristic picks the same move from a decision document as from the
 * state itself, and that the agents refuse documents that show card ids.
 */
#include "Contracts/Errors.h"
#include "GameAI/Brazil/BrazilAgents.h"
#include "GameCore/Brazil/BrazilActingBundle.h"
#include "GameCore/Brazil/BrazilEngine.h"

#include <gtest/gtest.h>

namespace burraco {
namespace {

TEST(BrazilHeuristicAgent, ChoosesTheSameMoveWithAndWithoutTheDecision) {
    SeededRandom random(0);
    for (std::string_view profile : BrazilProfile::Ids) {
        BrazilGameState state = BrazilGameState::New(7, profile);
        for (int move = 0; move < 200 && !state.IsTerminal(); ++move) {
            const auto bundle = BrazilActingBundle::Create(state, PublicHistory::Included, DecisionKey::Skipped);
            // The agent answers in terms of the document, so Resolve turns its choice back into an
            // action of this state. ChooseMove gives an index into the legal actions instead.
            const BrazilAction chosen = bundle.Resolve(state, BrazilHeuristicAgent().Choose(bundle.Decision(), random));
            const std::vector<BrazilAction> legal = BrazilEngine::LegalActions(state);
            ASSERT_EQ(legal[BrazilHeuristicAgent::ChooseMove(state, legal)], chosen);
            state = BrazilEngine::Apply(state, chosen);
        }
    }
}

TEST(BrazilAgents, RefuseADecisionByCardIds) {
    const BrazilGameState state = BrazilGameState::New(7, BrazilProfile::StblId);
    BrazilDecisionDto decision = BrazilActingBundle(state, PublicHistory::Omitted, DecisionKey::Skipped).Decision();
    // Swaps in a view by card ids and leaves the candidates alone, so the view is the only reason
    // to refuse.
    decision.observation = state.Observe(0, PublicHistory::Omitted);
    SeededRandom random(0);
    EXPECT_THROW(BrazilHeuristicAgent().Choose(decision, random), ArgumentError);
    EXPECT_THROW(BrazilRandomAgent().Choose(decision, random), ArgumentError);
}

} // namespace
} // namespace burraco
