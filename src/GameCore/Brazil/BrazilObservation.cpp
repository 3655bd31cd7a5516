/*
 * Translates between physical card ids and faces, both for what a viewer sees and for the
 * candidates that describe legal moves. DescribeUnkeyed works out the effects of a move from the
 * position before it, CandidateKey hashes that description, and DescribeLegal puts the key in.
 * Describe does the same for a move from outside, after the engine has validated it. Decision and
 * Resolve each build a BrazilActingBundle from the state they are given, so a key leads back to a
 * move only while the state still offers that candidate.
 */
#include "GameCore/Brazil/BrazilObservation.h"

#include "Contracts/Wire.h"
#include "GameCore/Brazil/BrazilActingBundle.h"
#include "GameCore/Brazil/BrazilEngine.h"
#include "GameCore/Brazil/BrazilMeldRules.h"
#include "GameCore/Brazil/BrazilScoring.h"
#include "GameCore/Cards.h"

#include <algorithm>

namespace burraco::BrazilObservation {
namespace {

// Keeps -1 as the mark for no card, so that CardFaces::Of is not asked about a negative id.
int FaceOrNone(int card) {
    return card < 0 ? -1 : CardFaces::Of(card);
}

void ToFaces(std::vector<int>& cards) {
    for (int& card : cards) card = CardFaces::Of(card);
}

/// A set is sorted again, since ids do not order as faces do. Its wild is the card that shows one.
void ProjectMeld(BrazilMeldDto& meld) {
    ToFaces(meld.layout);
    // A run's layout follows its ranks place by place, so its order and its roles must stay as
    // they are.
    if (meld.kind == BrazilMeldKind::Run) return;
    std::ranges::sort(meld.layout);
    // Roles are matched to cards by place, so sorting the layout makes the old ones stale and each
    // is written again.
    for (std::size_t place = 0; place < meld.layout.size(); ++place)
        meld.roles[place].role = CardCodes::IsWild(meld.layout[place]) ? BrazilCardRole::Wild : BrazilCardRole::Natural;
}

// Cards laid on the table are subtracted first and the pile is added whole. With 5 cards in hand,
// a pile of 3 and 3 added cards, 5 - 3 + 3 leaves 5.
int HandCountAfter(const BrazilPosition& position, const BrazilAction& action) {
    const int kept = position.ActingHand().Count() - action.addedCards.Count();
    switch (action.kind) {
        case BrazilActionKind::DrawStock: return kept + 1;
        case BrazilActionKind::CollectDiscard: return kept + position.discard.size();
        case BrazilActionKind::Discard: return kept - 1;
        default: return kept;
    }
}

// Returns a physical id, which the caller turns into a face. In an open pile, taking a single card
// blocks that very card, while taking more than one blocks nothing. Otherwise an existing block
// lasts until a discard, or until the blocked card itself goes into a meld.
int BlockedCardAfter(const BrazilPosition& position, const BrazilAction& action) {
    if (action.kind == BrazilActionKind::CollectDiscard)
        return !position.profile->ClosedDiscard() && position.discard.size() == 1 ? action.pickupTop : -1;
    const int blocked = position.blockedDiscard;
    const bool lifted = action.kind == BrazilActionKind::Discard || blocked < 0 || action.addedCards.Contains(blocked);
    return lifted ? -1 : blocked;
}

void DescribeMeld(BrazilCandidateDto& candidate, const BrazilPosition& position, const BrazilAction& action) {
    const BrazilMeldRules rules(*position.profile);
    // An index past the existing melds stands for a new meld, which has no earlier bonus to
    // subtract.
    const bool extends = action.meldIndex < position.melds.size();
    const int bonusBefore = extends ? rules.Bonus(position.melds[action.meldIndex]) : 0;

    candidate.addedFaces = action.AddedFaces();
    candidate.result = action.result->ToDto();
    ProjectMeld(*candidate.result);
    candidate.bonusAfter = rules.Bonus(*action.result);
    // Only the change in bonus counts, plus the points of the new cards. If the bonus rises from
    // 100 to 200 and the added card is worth 10, the delta is 110.
    candidate.tablePointsDelta = candidate.bonusAfter - bonusBefore + BrazilScoring::CardPoints(action.addedCards);
}

} // namespace

BrazilObservationDto Faces(const BrazilGameState& state, int viewer, PublicHistory history) {
    BrazilObservationDto view = state.Observe(viewer, history);
    view.cardEncoding = BrazilObservationDto::FaceEncoding;
    ToFaces(view.ownHand);
    // The state orders the hand by id. Sorting by face removes what that order would still tell
    // about the packs.
    std::ranges::sort(view.ownHand);
    view.blockedDiscard = FaceOrNone(view.blockedDiscard);
    ToFaces(view.publicState.visibleDiscard);
    std::ranges::for_each(view.publicState.melds, ProjectMeld);
    return view;
}

BrazilCandidateDto DescribeUnkeyed(const BrazilGameState& state, const BrazilAction& action) {
    const BrazilPosition& position = state.Data();
    const int handCount = HandCountAfter(position, action);
    // An emptied hand either wins a pot or closes the round, never both. When it wins one, the
    // candidate gives PotSize as the count instead of 0.
    const bool takesPot = handCount == 0 && position.EmptyHandTakesPot();
    BrazilCandidateDto candidate{.kind = action.kind,
                                 .meldIndex = action.meldIndex,
                                 .discardFace = FaceOrNone(action.discardCard),
                                 .pickupTopFace = FaceOrNone(action.pickupTop),
                                 .handCountAfter = takesPot ? PotSize : handCount,
                                 .takesPot = takesPot,
                                 .closes = handCount == 0 && !takesPot,
                                 .blockedDiscardAfter = FaceOrNone(BlockedCardAfter(position, action))};
    if (action.result) DescribeMeld(candidate, position, action);
    return candidate;
}

// The specification hash goes in as well, so the same move has different keys under different
// profiles. The key field must still be empty here, since it is part of the hashed JSON.
std::string CandidateKey(const BrazilProfile& profile, const BrazilCandidateDto& unkeyed) {
    return "br1:" + Wire::Hash(profile.SpecificationHash() + ":" + Wire::Json(unkeyed));
}

BrazilCandidateDto DescribeLegal(const BrazilGameState& state, const BrazilAction& action) {
    BrazilCandidateDto candidate = DescribeUnkeyed(state, action);
    candidate.key = CandidateKey(state.Profile(), candidate);
    return candidate;
}

BrazilCandidateDto Describe(const BrazilGameState& state, const BrazilActionDto& action) {
    // The description is made from the action in the verdict, not from the caller's document. A
    // verdict without an action is a refusal.
    const BrazilVerdict verdict = BrazilEngine::ValidateAction(state, action);
    if (!verdict.action) throw ArgumentError("Candidate is not legal in this Brazilian state.", "action");
    return DescribeLegal(state, *verdict.action);
}

BrazilDecisionDto Decision(const BrazilGameState& state, PublicHistory history) {
    return BrazilActingBundle(state, history, DecisionKey::Computed).Decision();
}

BrazilAction Resolve(const BrazilGameState& state, std::string_view candidateKey,
                     std::optional<std::string_view> decisionKey, PublicHistory history) {
    // The decision key is computed only when the caller sent one to compare. That check comes
    // before the candidate lookup, so an outdated decision is reported as stale even if its
    // candidate key is unknown too.
    const BrazilActingBundle bundle(state, history, decisionKey ? DecisionKey::Computed : DecisionKey::Skipped);
    if (decisionKey && *decisionKey != bundle.Decision().decisionKey)
        throw ArgumentError("Stale Brazilian decision.", "decisionKey");
    const int index = bundle.IndexOf(candidateKey);
    if (index < 0) throw ArgumentError("No current Brazilian candidate has this key.", "candidateKey");
    return bundle.Resolve(state, index);
}

} // namespace burraco::BrazilObservation
