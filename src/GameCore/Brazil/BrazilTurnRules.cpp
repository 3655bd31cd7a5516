/*
 * Judges a proposed action against a Brazilian position and lists the moves the acting seat has,
 * both from the same position and rules. Judging first checks the shape and timing of the request,
 * then builds an action from it, and last asks whether the cards left in hand still allow the seat
 * to go on. Listing works the other way round: it generates melds and discards and puts them
 * through that same last check. Whether a hand may run out depends on the pot and on a qualifying
 * meld of the team.
 */
#include "GameCore/Brazil/BrazilTurnRules.h"

#include "GameCore/Brazil/BrazilShapes.h"

#include <algorithm>

namespace burraco {
namespace {

constexpr std::string_view InvalidAction = "invalid-action";
/// Enough for most positions, so that listing their moves allocates once.
constexpr int UsualMoveCount = 32;

// Lets -1 stand for no card: the empty set changes nothing in a union or a difference, and any set
// contains all of it, so callers need no branch of their own.
CardSet CardOrNone(int card) {
    return card < 0 ? CardSet() : CardSet::Single(card);
}

} // namespace

// Team and hand are read once here, while pile, melds and phase are read through the reference
// later, so the position must not change during use.
BrazilTurnRules::BrazilTurnRules(const BrazilPosition& position)
    : position_(position), rules_(*position.profile), team_(position.ActingTeam()), hand_(position.ActingHand()) {}

int BrazilTurnRules::PileTop() const {
    return position_.discard.empty() ? -1 : position_.discard.back();
}

// The order matters: the hand check indexes the melds with the action's index, so it runs only on
// an action that the earlier checks have built. Without such an action the reason of the failed
// check is passed on.
BrazilVerdict BrazilTurnRules::Judge(const BrazilActionDto& action) const {
    if (action.version != 1 || action.rules != rules_.Profile().Settings() || !FitsTurn(action))
        return {.reason = InvalidAction};

    // With a closed pile, taking it is itself a meld move, because the top card must go straight
    // into a meld.
    const bool melds = action.kind == BrazilActionKind::CreateMeld || action.kind == BrazilActionKind::ExtendMeld ||
                       (action.kind == BrazilActionKind::CollectDiscard && rules_.Profile().ClosedDiscard());
    const BrazilVerdict verdict = melds ? JudgeMeldMove(action) : JudgePlainMove(action);
    const std::string_view refusal = verdict.action ? HandRefusal(*verdict.action) : verdict.reason;
    return refusal.empty() ? verdict : BrazilVerdict{.reason = refusal};
}

// A card field that the kind does not use must be -1, so a draw cannot carry a discard, nor a play
// a pickup.
bool BrazilTurnRules::FitsTurn(const BrazilActionDto& action) const {
    const bool drawing = position_.phase == Phase::Draw && action.discardCard == -1;
    const bool playing = position_.phase == Phase::Play && action.pickupTop == -1;
    switch (action.kind) {
        case BrazilActionKind::DrawStock: return drawing && action.pickupTop == -1;
        // An empty pile has -1 as its top, which would equal an unset pickup, hence the separate
        // test for zero or more.
        case BrazilActionKind::CollectDiscard: return drawing && action.pickupTop >= 0 && action.pickupTop == PileTop();
        case BrazilActionKind::CreateMeld:
        case BrazilActionKind::ExtendMeld: return playing && action.discardCard == -1;
        case BrazilActionKind::Discard:
            return playing && CardCodes::IsValid(action.discardCard) && hand_.Contains(action.discardCard) &&
                   action.discardCard != position_.blockedDiscard;
    }
    return false;
}

BrazilVerdict BrazilTurnRules::JudgePlainMove(const BrazilActionDto& action) const {
    if (action.result || !action.addedCards.empty() || action.meldIndex != -1) return {.reason = InvalidAction};
    return {BrazilAction{.kind = action.kind, .discardCard = action.discardCard, .pickupTop = action.pickupTop}};
}

BrazilVerdict BrazilTurnRules::JudgeMeldMove(const BrazilActionDto& action) const {
    if (!action.result || action.result->team != team_ || action.addedCards.empty() ||
        !std::ranges::is_sorted(action.addedCards))
        return {.reason = InvalidAction};

    // Empty for a create or an extend, so the two tests on it below only bind when the pile is
    // taken.
    const CardSet top = CardOrNone(action.pickupTop);
    const std::optional<CardSet> added = rules_.ValidCards(action.addedCards);
    // The added cards may come from the hand and the pile's top alone, and the top must be among
    // them; cards below it cannot be used yet.
    if (!added || !(hand_ | top).ContainsAll(*added) || !added->ContainsAll(top))
        return {.reason = "pickup-needs-top-and-own-hand-only"};

    const BrazilMeldVerdict verdict = JudgeMeld(action);
    if (!verdict.meld) return {.reason = verdict.reason};
    return {BrazilAction{action.kind, *added, action.meldIndex, verdict.meld, -1, action.pickupTop}};
}

// An index equal to the number of melds means a new one. With three melds on the table, 3 opens a
// meld and 0 to 2 extend one, which must belong to the team. Taking the pile may do either, but a
// create must open and an extend must not.
BrazilMeldVerdict BrazilTurnRules::JudgeMeld(const BrazilActionDto& action) const {
    const int index = action.meldIndex;
    if (index == position_.melds.size() && action.kind != BrazilActionKind::ExtendMeld)
        return rules_.ValidateOpening(action.addedCards, *action.result);
    if (action.kind == BrazilActionKind::CreateMeld || index < 0 || index >= position_.melds.size() ||
        position_.melds[index].Team() != team_)
        return {.reason = InvalidAction};
    return rules_.ValidateExtension(position_.melds[index], action.addedCards, *action.result);
}

std::string_view BrazilTurnRules::HandRefusal(const BrazilAction& action) const {
    const CardSet kept = hand_ - action.addedCards - CardOrNone(action.discardCard);
    // The cards under the top join the hand unseen. Melding the top and three cards of a four-card
    // hand, with a pile of three, keeps one card and gains two, so three remain.
    const int unseen = action.pickupTop < 0 ? 0 : position_.discard.size() - 1;
    const int remaining = kept.Count() + unseen;
    if (remaining == 0) return CanEmpty(action.result, action.meldIndex) ? "" : "closure-requirements";
    // Two or more cards leave room to meld or discard further, and a move without a meld is not
    // held to the last-card rule below.
    if (remaining > 1 || !action.result) return {};

    // A last card that comes unseen from under the top of the pile can only be counted on as a discard.
    const bool blocked = !kept.Empty() && kept.Lowest() == position_.blockedDiscard;
    if (!blocked && CanEmpty(action.result, action.meldIndex)) return {};
    // When the last card cannot be discarded to finish, it must fit a meld. An unseen one has no
    // known face to try, so it is refused here.
    return !kept.Empty() && CanMeldLastCard(kept.Lowest(), action) ? "" : "no-legal-singleton-continuation";
}

// Tries the move on a copy of the position, then every extension of the team's melds by that one
// card. A single card cannot open a meld, so openings are not tried.
bool BrazilTurnRules::CanMeldLastCard(int card, const BrazilAction& action) const {
    BrazilPosition after = position_;
    // A new meld has no place in the list yet, and the assignment below needs one.
    if (action.meldIndex == after.melds.size()) after.melds.push_back({});
    after.melds[action.meldIndex] = *action.result;

    const BrazilTurnRules then(after);
    for (int index = 0; index < after.melds.size(); ++index) {
        if (after.melds[index].Team() != team_) continue;
        for (const BrazilMeldExtension& extension : rules_.Extensions(after.melds[index], CardSet::Single(card))) {
            // The grown meld is passed with its index, so that it counts instead of its shorter
            // form.
            if (then.CanEmpty(extension.result, index)) return true;
        }
    }
    return false;
}

// A hand that takes the pot needs no qualifying meld. Otherwise the pot must allow closure and the
// team must have one qualifying meld, counting `added`.
bool BrazilTurnRules::CanEmpty(const std::optional<BrazilMeld>& added, int index) const {
    if (position_.EmptyHandTakesPot()) return true;
    if (!position_.PotAllowsClosure(team_)) return false;
    if (added && rules_.QualifiesForClosure(*added)) return true;
    for (int other = 0; other < position_.melds.size(); ++other) {
        const BrazilMeld& meld = position_.melds[other];
        // The meld at `index` is skipped because `added` replaces it, and the old form must not
        // count.
        if (other != index && meld.Team() == team_ && rules_.QualifiesForClosure(meld)) return true;
    }
    return false;
}

std::vector<BrazilAction> BrazilTurnRules::Moves() const {
    std::vector<BrazilAction> moves;
    moves.reserve(std::max(UsualMoveCount, 2 * hand_.Count()));
    if (position_.phase == Phase::Draw) AddDraws(moves);
    if (position_.phase == Phase::Play) AddMeldMoves(moves, -1);
    SortFirstOfEachKey(moves, &BrazilAction::OrderKey);
    if (position_.phase == Phase::Play) AddDiscards(moves);
    return moves;
}

void BrazilTurnRules::AddDraws(std::vector<BrazilAction>& moves) const {
    moves.push_back({.kind = BrazilActionKind::DrawStock});
    // Past this point the pile has a top, so the pickup below is never -1.
    if (position_.discard.empty()) return;
    if (rules_.Profile().ClosedDiscard())
        AddMeldMoves(moves, PileTop());
    else
        moves.push_back({.kind = BrazilActionKind::CollectDiscard, .pickupTop = PileTop()});
}

// Removes the blocked card beforehand, as the turn check would refuse it, and keeps the discards
// that pass the hand check.
void BrazilTurnRules::AddDiscards(std::vector<BrazilAction>& moves) const {
    // Discards come last, and their keys differ in the card alone.
    TextOrderKey::ForEachInOrder(hand_ - CardOrNone(position_.blockedDiscard), false, [&](int card) {
        const BrazilAction discard{.kind = BrazilActionKind::Discard, .discardCard = card};
        if (HandRefusal(discard).empty()) moves.push_back(discard);
    });
}

void BrazilTurnRules::AddMeldMoves(std::vector<BrazilAction>& moves, int pickupTop) const {
    // One scratch move serves the whole search: the visitor overwrites only its result and cards,
    // so kind and index must be set before each search starts.
    struct Found {
        const BrazilTurnRules& rules;
        std::vector<BrazilAction>& moves;
        BrazilAction move;
    } found{*this, moves, {.pickupTop = pickupTop}};
    BrazilAction& move = found.move;
    // One reference is small enough for the visitor to hold without allocating.
    const BrazilShapes::Visitor keepIfLegal = [&found](const BrazilMeld& meld, CardSet added) {
        found.move.result = meld;
        found.move.addedCards = added;
        if (found.rules.HandRefusal(found.move).empty()) found.moves.push_back(found.move);
    };
    const auto aimAt = [&](int index, BrazilActionKind kind) {
        move.meldIndex = index;
        move.kind = pickupTop < 0 ? kind : BrazilActionKind::CollectDiscard;
    };

    // The top is both offered to the search and required by it, so every meld found for a pickup
    // uses it.
    const CardSet top = CardOrNone(pickupTop);
    aimAt(position_.melds.size(), BrazilActionKind::CreateMeld);
    BrazilShapes::Openings(rules_.Profile(), hand_ | top, team_, top, keepIfLegal);
    for (int index = 0; index < position_.melds.size(); ++index) {
        if (position_.melds[index].Team() != team_) continue;
        aimAt(index, BrazilActionKind::ExtendMeld);
        BrazilShapes::Extensions(position_.melds[index], hand_ | top, top, keepIfLegal);
    }
}

} // namespace burraco
