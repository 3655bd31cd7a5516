/*
 * Works out what a move changes for the seat to act, and describes it in card faces so that moves
 * with like cards can be grouped. Effects holds the numbers, and Describe adds the faces before
 * and after. ClassOrderKey gives a cheaper sort key for the same grouping, without building
 * documents. Actions from outside are judged for legality first, while generated moves go straight
 * to Describe.
 */
#include "GameCore/Reriv/RerivCandidateFacts.h"

#include "Contracts/Wire.h"
#include "GameCore/Cards.h"
#include "GameCore/Reriv/RerivEngine.h"
#include "GameCore/Reriv/RerivFaces.h"
#include "GameCore/Reriv/RerivLegality.h"

#include <fmt/core.h>

namespace burraco::RerivCandidateFacts {
namespace {

int FaceOrNone(int card) {
    return card < 0 ? -1 : CardFaces::Of(card);
}

// Compares the roles that the old meld's cards have before and after the extension. If a run's
// wild card stands for a 7 and the natural 7 is added, the wild counts as replaced, and as
// relocated too once it represents another rank.
void AddExtensionEffects(const RerivMeld& before, const RerivMeld& after, RerivEffects& effects) {
    if (before.HasWild()) {
        const int rank = before.Role(before.WildIndex()).representedRank;
        effects.wildRelocated = after.RoleOf(before.Layout()[before.WildIndex()]).representedRank != rank;
        effects.wildReplaced = after.NaturalAt(rank).has_value();
    }
    // A two that lay as a plain two can become the wild card of the longer meld; its role in the
    // result tells.
    if (const std::optional<int> two = before.NaturalAt(2)) effects.naturalTwoConverted = after.RoleOf(*two).IsWild();
}

/// What a meld move does to the wild cards and to the blocked card: all of its effects that a class key shows.
void AddShapeEffects(const RerivTurn& turn, const RerivMove& move, RerivEffects& effects) {
    const RerivMeld& result = move.result;
    // True only if the result's wild card comes from the hand with this move, not if it already
    // lay in the meld.
    effects.wildAdded = result.HasWild() && move.cards.Contains(result.Layout()[result.WildIndex()]);
    // The block lasts while the card stays in hand. Melding it leaves the field at -1, which means
    // no blocked card.
    if (turn.blockedDiscard >= 0 && !move.cards.Contains(turn.blockedDiscard))
        effects.blockedFaceAfter = CardFaces::Of(turn.blockedDiscard);
    if (move.kind == ActionKind::ExtendMeld) AddExtensionEffects(turn.table.melds[move.meldIndex], result, effects);
}

void AddMeldEffects(const RerivTurn& turn, const RerivMove& move, RerivEffects& effects) {
    effects.resultBonusPoints = turn.table.rules.Bonus(move.result);
    // The result's whole bonus counts at first, and an extension then gives back what the old meld
    // already earned. A bonus growing from 100 to 200 with 15 points of added cards yields 200 +
    // 15 - 100 = 115.
    effects.pointsDelta = effects.resultBonusPoints + CardCodes::TotalPoints(move.cards);
    if (move.kind == ActionKind::ExtendMeld)
        effects.pointsDelta -= turn.table.rules.Bonus(turn.table.melds[move.meldIndex]);
    AddShapeEffects(turn, move, effects);
}

MeldV3Dto InFaces(const RerivMeld& meld) {
    MeldV3Dto dto = meld.ToDto();
    RerivFaces::ProjectMeld(dto.meldKind, dto.layout, dto.roles);
    return dto;
}

// Starts from the move's document and turns its cards into faces, so that two copies of a card
// give the same key.
CandidateClassKeyV3Dto LayoutKey(const RerivMove& move) {
    ActionV3Dto action = move.ToDto();
    RerivFaces::ProjectSorted(action.addedCards);
    RerivFaces::ProjectMeld(action.meldKind, action.resultLayout, action.resultRoles);
    return {.kind = action.kind,
            .meldIndex = action.meldIndex,
            .meldKind = action.meldKind,
            .suit = action.suit,
            .addedFaces = std::move(action.addedCards),
            .resultFaces = std::move(action.resultLayout),
            .resultRoles = std::move(action.resultRoles),
            .discardFace = FaceOrNone(action.discardCard)};
}

RerivMeld::CardList SortedFaces(CardSet cards) {
    RerivMeld::CardList faces;
    cards.ForEachFace([&](int face) { faces.push_back(face); });
    return faces;
}

RerivMeld::CardList LayoutFaces(const RerivMeld& meld) {
    // A set is reduced to its cards, so their order in the layout cannot split a class. A run
    // keeps its layout order, where position matters.
    if (meld.Kind() == MeldKind::Set) return SortedFaces(meld.Cards());
    RerivMeld::CardList faces;
    for (int card : meld.Layout()) faces.push_back(CardFaces::Of(card));
    return faces;
}

} // namespace

RerivEffects Effects(const RerivTurn& turn, const RerivMove& move) {
    const RerivTable& table = turn.table;
    RerivEffects effects{.handSizeAfter = (turn.hand - move.cards).Count(), .pileSizeAfter = table.discard.size()};
    // Draws and collects carry no cards, so they never count as emptying the hand.
    const bool emptiesHand = !move.cards.Empty() && effects.handSizeAfter == 0;
    effects.takesPot = emptiesHand && !turn.TookPot();
    // The pot becomes the new hand: melding the last 3 cards leaves 11, not 0.
    if (effects.takesPot) effects.handSizeAfter = PotSize;

    switch (move.kind) {
        case ActionKind::DrawStock: ++effects.handSizeAfter; break;
        case ActionKind::CollectDiscard:
            // The whole pile moves into the hand: with 8 cards in hand and 5 on the pile, the hand
            // becomes 13 and the pile 0.
            effects.handSizeAfter += std::exchange(effects.pileSizeAfter, 0);
            effects.blockedFaceAfter = FaceOrNone(turn.BlockedByCollecting());
            break;
        case ActionKind::CreateMeld:
        case ActionKind::ExtendMeld: AddMeldEffects(turn, move, effects); break;
        case ActionKind::Discard:
            ++effects.pileSizeAfter;
            // A pot taken by a discard stays covered, so Describe reports a visible hand of 0
            // beside a hand size of 11.
            effects.potCoveredAfter = effects.takesPot;
            // Discarding the last card closes the round only if the pot was taken earlier.
            // Otherwise the table decides whether the round ends here.
            effects.terminalReasonAfter =
                emptiesHand && !effects.takesPot ? TerminalReason::Closed : table.EndAfterDiscard();
            break;
    }
    return effects;
}

// The hand reduction is negative when the hand grows: discarding a single last card and taking the
// pot gives 1 - 11 = -10. The faces and roles before the move stay empty unless it extends a meld.
RerivCandidateClassV3Dto Describe(const RerivTurn& turn, const RerivMove& move) {
    const RerivEffects effects = Effects(turn, move);
    MeldV3Dto before = move.kind == ActionKind::ExtendMeld ? InFaces(turn.table.melds[move.meldIndex]) : MeldV3Dto{};
    return {.facts = {.classKey = LayoutKey(move),
                      .beforeFaces = std::move(before.layout),
                      .beforeRoles = std::move(before.roles),
                      .resultBonusPoints = effects.resultBonusPoints,
                      .pointsDelta = effects.pointsDelta,
                      .wildAdded = effects.wildAdded,
                      .wildRelocated = effects.wildRelocated,
                      .naturalTwoConverted = effects.naturalTwoConverted,
                      .handSizeAfter = effects.handSizeAfter,
                      .visibleHandSizeAfter = effects.potCoveredAfter ? 0 : effects.handSizeAfter,
                      .takesPot = effects.takesPot,
                      .potCoveredAfter = effects.potCoveredAfter,
                      .terminalReasonAfter = effects.terminalReasonAfter,
                      .pileSizeAfter = effects.pileSizeAfter},
            .handReduction = turn.hand.Count() - effects.handSizeAfter,
            .blockedFaceAfter = effects.blockedFaceAfter};
}

TextOrderKey ClassOrderKey(const RerivTurn& turn, const RerivMove& move) {
    TextOrderKey key;
    key.Add(static_cast<int>(move.kind));
    if (move.kind == ActionKind::Discard) key.AddLast(CardFaces::Of(move.cards.Lowest()));
    // Draws and collects are told apart by kind alone, and a discard by kind and face.
    if (!move.Melds()) return key;

    key.Add(move.meldIndex);
    key.Add(move.result.Suit());
    key.AddArray(SortedFaces(move.cards));
    key.AddArray(LayoutFaces(move.result));
    // Moves with the same faces can still differ in which of two like cards does what.
    RerivEffects effects;
    // Fills in just the wild and blocked card effects; the hand, pile and point fields keep their
    // defaults and are not read here.
    AddShapeEffects(turn, move, effects);
    key.Add(effects.wildAdded);
    key.Add(effects.wildRelocated);
    key.Add(effects.naturalTwoConverted);
    key.AddLast(effects.blockedFaceAfter);
    return key;
}

// Two discards of like cards share a face and therefore a key, so one of them remains. The list is
// taken by value, which leaves the caller's own list as it was.
std::vector<RerivMove> Representatives(const RerivTurn& turn, std::vector<RerivMove> moves) {
    SortFirstOfEachKey(
        moves, [&](const RerivMove& move) { return ClassOrderKey(turn, move); }, SharedKeys::Many);
    return moves;
}

RerivCandidateClassV3Dto Classify(const RerivGameState& state, const ActionV3Dto& action) {
    const RerivTurn turn = state.Position().Turn();
    // Judging also turns the document into a move, which is absent when the action is refused.
    const RerivLegality::Verdict verdict = RerivLegality::Judge(turn, action);
    if (!verdict.move) throw ArgumentError(fmt::format("Illegal v3 candidate: {}", verdict.refusal.reason), "action");
    return Describe(turn, *verdict.move);
}

CandidateFactsV3Dto Compute(const RerivGameState& state, const ActionV3Dto& action) {
    return Classify(state, action).facts;
}

DecisionV3Dto DecisionV3(const RerivGameState& state) {
    const RerivTurn turn = state.Position().Turn();
    DecisionV3Dto decision{.observation = state.Observe(state.CurrentPlayer())};
    // Both lists grow together, so the facts at an index belong to the action at that index. Moves
    // of one class are not merged here; each legal move keeps its own entry.
    for (const RerivMove& move : RerivEngine::LegalMoves(turn)) {
        decision.legalActions.push_back(move.ToDto());
        decision.candidateFacts.push_back(Describe(turn, move).facts);
    }
    return decision;
}

std::string ActionKey(const ActionV3Dto& action) {
    return Wire::Json(action);
}

} // namespace burraco::RerivCandidateFacts
