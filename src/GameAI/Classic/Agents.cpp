/*
 * Two simple players for the classic game: one picks uniformly by index from the legal actions,
 * the other scores each action and takes the highest. The scores are rough fixed weights in which
 * melds rank far above drawing, and discards lose value with the help they give the rest of the
 * hand.
 */
#include "GameAI/Classic/Agents.h"

#include "Contracts/Errors.h"
#include "GameAI/Connectivity.h"
#include "GameCore/Classic/MeldRules.h"

#include <algorithm>

namespace burraco {
namespace {

void RequireAny(std::span<const GameAction> legalActions) {
    if (legalActions.empty()) throw InvalidOperationError("No legal action.");
}

void RequireCards(std::span<const int> cards) {
    if (!std::ranges::all_of(cards, CardCodes::IsValid)) throw OutOfRangeError("There is no such card.", "id");
}

// Each useful card brings 3, each card in the pile costs 1, and 2 is taken off at the end. A pile
// of four with two useful cards gives 6 - 4 - 2 = 0, the same as drawing from the stock.
int PileUtility(const std::vector<int>& pile, CardSet hand) {
    RequireCards(pile);
    const auto useful = [&](int card) { return Connectivity(card, hand) > 1; };
    return static_cast<int>(3 * std::ranges::count_if(pile, useful) - std::ssize(pile) - 2);
}

} // namespace

GameAction RandomLegalAgent::Choose(const ObservationDto&, std::span<const GameAction> legalActions) {
    RequireAny(legalActions);
    return legalActions[random_->NextInt(static_cast<int>(legalActions.size()))];
}

GameAction HeuristicAgent::Choose(const ObservationDto& observation, std::span<const GameAction> legalActions) {
    if (observation.viewer != observation.currentPlayer) throw ArgumentError("Observation is not the acting seat.");
    RequireAny(legalActions);

    const GameAction* best = &legalActions.front();
    double bestUtility = Utility(observation, *best);
    for (const GameAction& action : legalActions.subspan(1)) {
        const double utility = Utility(observation, action);
        // Equal scores go to the smaller key, so the choice doesn't depend on the order of the
        // legal actions.
        if (utility < bestUtility || (utility == bestUtility && best->Key() <= action.Key())) continue;
        best = &action;
        bestUtility = utility;
    }
    return *best;
}

double HeuristicAgent::Utility(const ObservationDto& observation, const GameAction& action) {
    const ActionDto& move = action.ToDto();
    RequireCards(move.cards);
    RequireCards(observation.ownHand);
    const double points = 0.1 * CardCodes::TotalPoints(move.cards);
    const auto wilds = static_cast<int>(std::ranges::count_if(move.cards, CardCodes::IsWild));
    switch (move.kind) {
        case ActionKind::DrawStock: break;
        case ActionKind::CollectDiscard: return PileUtility(observation.discard, CardSet::Of(observation.ownHand));
        case ActionKind::CreateMeld: return points + 50 - 2 * wilds;
        case ActionKind::ExtendMeld: {
            const auto length = std::ssize(observation.melds.at(move.meldIndex).cards);
            // A meld one card short of BurracoLength gets 95 instead of 55, which puts completing
            // it ahead of an ordinary extension.
            return (length + 1 == MeldRules::BurracoLength ? 95 : 55) + points;
        }
        case ActionKind::Discard: {
            const int card = move.cards.at(0);
            const CardSet rest = CardSet::Of(observation.ownHand) - CardSet::Single(card);
            // The card is taken out of the hand before its connections are counted. A natural card
            // worth 10 points with a connectivity of 2 scores 1 - 8 = -7; a wild loses another 25.
            return points - 4 * Connectivity(card, rest) - 25 * wilds;
        }
    }
    return 0;
}

} // namespace burraco
