/*
 * Holds the checks and the valuation on which the searches build. A decision is first copied and
 * put in key order; each sampled world is then compared with that copy, and finished or cut-off
 * games are reduced to one margin.
 */
#include "GameAI/Brazil/BrazilSearchBasics.h"

#include "Contracts/Errors.h"
#include "GameAI/Brazil/BrazilAgents.h"
#include "GameCore/Brazil/BrazilScoring.h"

#include <algorithm>

namespace burraco::BrazilSearchBasics {

void CheckLimits(int worlds, int rolloutActionCap) {
    if (worlds < 1 || worlds > 4096) throw OutOfRangeError("The worlds must be in 1..4096.", "worlds");
    if (rolloutActionCap < 1 || rolloutActionCap > 65536)
        throw OutOfRangeError("The rollout action cap must be in 1..65536.", "rolloutActionCap");
}

BrazilDecisionDto CheckedCopy(const BrazilDecisionDto& decision) {
    BrazilHeuristicAgent::Validate(decision);
    BrazilDecisionDto copy = decision;
    std::ranges::sort(copy.candidates, {}, &BrazilCandidateDto::key);
    // After sorting, an empty key would stand first, so looking at the front is enough.
    if (copy.candidates.front().key.empty() ||
        std::ranges::adjacent_find(copy.candidates, {}, &BrazilCandidateDto::key) != copy.candidates.end())
        throw ArgumentError("Canonical Brazilian candidates must be present and unique.", "decision");
    return copy;
}

BrazilActingBundle MatchingBundle(const BrazilGameState& world, const BrazilDecisionDto& decision) {
    const bool history = decision.observation.publicState.historyIncluded;
    BrazilActingBundle bundle(world, history ? PublicHistory::Included : PublicHistory::Omitted, DecisionKey::Skipped);
    // The comparison includes the order, so the decision must come from CheckedCopy. History is
    // included or omitted as in the original decision, to build a like view.
    if (bundle.Decision().candidates != decision.candidates) RefuseMismatch();
    return bundle;
}

void RefuseMismatch() {
    throw ArgumentError("Candidate document disagrees with the reconstructed public decision.", "decision");
}

int Margin(const BrazilGameState& state, int team) {
    if (!IsTeam(team)) throw OutOfRangeError("There is no such team.", "team");
    const auto scores = state.IsTerminal() ? BrazilScoring::Calculate(state) : BrazilScoring::AtStockExhaustion(state);
    // Teams are 0 and 1, so 1 - team is the opponent: scores of 300 and 450 give team 0 a margin
    // of -150.
    return scores[team] - scores[1 - team];
}

} // namespace burraco::BrazilSearchBasics
