/*
 * Narrows the legal actions of a decision to the classes worth searching. Actions are grouped by
 * class key, and a group is ranked by its best prior score or, without a prior, by the heuristic
 * utility of its representative. The groups are sorted best first, cut to the limit and then put
 * back in the order of their action keys.
 */
#include "GameAI/Classic/MonteCarloSelection.h"

#include <cmath>
#include <limits>
#include <map>

namespace burraco {
namespace {

struct RankedClass {
    MonteCarloCandidateReport report;
    std::string actionKey;
    double ranking = -std::numeric_limits<double>::infinity();
    bool greedy = false;

    bool Discards() const { return report.action.Kind() == ActionKind::Discard; }
};

std::vector<double> PriorScores(const DecisionV2Dto& decision, std::span<const GameAction> legal,
                                const MonteCarloHooks& hooks) {
    std::vector<double> scores = hooks.prior(decision, legal);
    if (scores.size() != legal.size()) throw ArgumentError("The prior must return one score per legal action.");
    // A NaN would break the strict order that the sort by ranking depends on.
    if (!std::ranges::all_of(scores, [](double score) { return std::isfinite(score); }))
        throw ArgumentError("Prior scores must be finite.");
    return scores;
}

/// `priorScores` is empty when the heuristic ranks.
std::vector<RankedClass> Classes(const ObservationDto& observation, std::span<const GameAction> legal,
                                 const std::vector<double>& priorScores) {
    const auto greedy = std::ranges::max_element(priorScores) - priorScores.begin();
    std::map<std::string, RankedClass> byKey;
    for (int index = 0; index < std::ssize(legal); ++index) {
        const GameAction& action = legal[index];
        RankedClass& group = byKey[MonteCarloAgent::ClassKey(action)];
        // The old multiplicity of 0 makes the first member the representative; a later one
        // replaces it only with a smaller key, so the order of `legal` does not matter here.
        if (std::string key = action.Key(); group.report.multiplicity++ == 0 || key < group.actionKey) {
            group.actionKey = std::move(key);
            group.report.action = action;
        }
        if (priorScores.empty()) continue;
        group.ranking = std::max(group.ranking, priorScores[index]);
        group.greedy |= index == greedy;
    }

    std::vector<RankedClass> classes;
    for (auto& [key, group] : byKey) {
        group.report.classKey = key;
        group.report.utility = HeuristicAgent::Utility(observation, group.report.action);
        if (priorScores.empty()) group.ranking = group.report.utility;
        classes.push_back(std::move(group));
    }
    return classes;
}

void KeepTop(std::vector<RankedClass>& bestFirst, int top) {
    if (top == 0 || top >= std::ssize(bestFirst)) return;
    auto end = bestFirst.begin() + top;
    const auto discard = std::ranges::find_if(bestFirst, &RankedClass::Discards);
    // If the best discard lies beyond the cut, it is swapped to the first place after it and the
    // cut moves on by one: with `top` 3 and that discard at index 7, four classes stay.
    if (discard >= end && discard != bestFirst.end()) std::iter_swap(end++, discard);
    bestFirst.erase(end, bestFirst.end());
}

} // namespace

MonteCarloSelection MonteCarloSelection::From(const DecisionV2Dto& decision, std::span<const GameAction> legalActions,
                                              const MonteCarloOptions& options, const MonteCarloHooks& hooks) {
    const std::vector<double> scores = hooks.prior ? PriorScores(decision, legalActions, hooks) : std::vector<double>();
    std::vector<RankedClass> classes = Classes(decision.observation.ToV1(), legalActions, scores);
    MonteCarloSelection selection{.classCount = static_cast<int>(classes.size())};

    std::ranges::sort(classes, {}, [&](const RankedClass& group) {
        // Negation puts the highest ranking first. As false sorts before true, the greedy class
        // leads its equals when the option is on, and the action key settles what is left.
        return std::tuple(-group.ranking, !(group.greedy && options.includeGreedy), std::string_view(group.actionKey));
    });
    KeepTop(classes, options.top);
    std::ranges::sort(classes, {}, &RankedClass::actionKey);
    for (RankedClass& group : classes) selection.candidates.push_back(std::move(group.report));
    return selection;
}

} // namespace burraco
