/*
 * Turns a received action into a packed move or a refusal. Judge tests the version and kind, then
 * JudgePlainMove or JudgeMeld builds the move and compares its document with the received one.
 * Only when both agree does Conclude pass the move to RefuseMove, which weighs it against the
 * turn. The turn is only read, and the first failing test supplies the reason.
 */
#include "GameCore/Reriv/RerivLegality.h"

namespace burraco::RerivLegality {
namespace {

constexpr std::string_view InvalidAction = "invalid-action";
constexpr std::string_view NoFinalDiscard = "no-legal-final-discard";

constexpr Refusal Malformed{InvalidAction, "Malformed v3 candidate."};
constexpr Refusal BadPlainMove{InvalidAction, "Malformed non-meld candidate."};
constexpr Refusal BadClosure{InvalidAction, "Illegal closure candidate."};
constexpr Refusal BadHandCards{InvalidAction, "Invalid candidate hand cards."};
constexpr Refusal Noncanonical{"noncanonical-result", "Noncanonical candidate result."};
constexpr Refusal MeldsOut{NoFinalDiscard, "Melding out after the pot is illegal."};
constexpr Refusal KeepsNoClosingCard{NoFinalDiscard, "Candidate leaves no legal final discard."};
constexpr Refusal StrandsBlockedCard{NoFinalDiscard, "Candidate strands a blocked singleton."};

std::optional<Refusal> Unless(bool allowed, const Refusal& refusal) {
    return allowed ? std::nullopt : std::optional(refusal);
}

// Closing means discarding the whole hand once the pot is taken; it needs a burraco of the team
// and a card that is not wild. Before the pot, the last card may go without either.
std::optional<Refusal> RefuseDiscard(const RerivTurn& turn, CardSet discarded) {
    const int card = discarded.Lowest();
    if (turn.table.phase != Phase::Play || card == turn.blockedDiscard) return BadPlainMove;
    const bool closes = turn.hand == discarded && turn.TookPot();
    return Unless(!closes || (!CardCodes::IsWild(card) && turn.table.HasBurraco(turn.Team())), BadClosure);
}

// Asks whether the one card kept could still be melded next. The table does not show the move yet,
// so its result is tried instead of the old meld at that index. A new meld's index equals the list
// size, so nothing is skipped then.
bool CanLayOff(const RerivTurn& turn, const RerivMove& move, CardSet cards) {
    std::vector<RerivMeld> extensions;
    RerivMeldRules::AddExtensions(move.result, cards, extensions);
    for (int index = 0; index < turn.table.melds.size(); ++index) {
        const RerivMeld& meld = turn.table.melds[index];
        if (index != move.meldIndex && meld.Team() == turn.Team())
            RerivMeldRules::AddExtensions(meld, cards, extensions);
    }
    return !extensions.empty();
}

/// A meld must leave the seat a way to end its turn.
std::optional<Refusal> RefuseMeld(const RerivTurn& turn, const RerivMove& move) {
    const CardSet kept = turn.hand - move.cards;
    if (kept.Count() > 1) return std::nullopt;
    if (kept.Empty()) return Unless(!turn.TookPot(), MeldsOut);

    const int last = kept.Lowest();
    const bool blocked = last == turn.blockedDiscard;
    if (!turn.TookPot()) return Unless(!blocked || CanLayOff(turn, move, kept), StrandsBlockedCard);
    // After the pot, the card kept must itself be a legal closing discard, so this mirrors
    // RefuseDiscard. A burraco made by this very move counts: extending six cards to seven while
    // keeping one plain, unblocked card passes.
    const bool burraco = move.result.IsBurraco() || turn.table.HasBurraco(turn.Team());
    return Unless(burraco && !blocked && !CardCodes::IsWild(last), KeepsNoClosingCard);
}

Verdict Conclude(const RerivTurn& turn, const RerivMove& move) {
    if (const std::optional<Refusal> refusal = RefuseMove(turn, move)) return {.refusal = *refusal};
    return {.move = move};
}

Verdict JudgePlainMove(const RerivTurn& turn, const ActionV3Dto& action) {
    RerivMove move{.kind = action.kind};
    if (action.kind == ActionKind::Discard) {
        if (!CardCodes::IsValid(action.discardCard) || !turn.hand.Contains(action.discardCard))
            return {.refusal = BadPlainMove};
        move = RerivMove::Discard(action.discardCard);
    }
    // ToDto fills in only the kind and the discarded card, so a draw that also lists added cards
    // differs from it and is refused.
    return move.ToDto() == action ? Conclude(turn, move) : Verdict{.refusal = BadPlainMove};
}

RerivMeldResult ResultingMeld(const RerivTurn& turn, const ActionV3Dto& action) {
    const auto& melds = turn.table.melds;
    const int index = action.meldIndex;
    // A new meld must name the index just past the last meld; an extension must name an existing
    // meld of the same team.
    if (action.kind == ActionKind::CreateMeld && index == melds.size())
        return RerivMeldRules::ValidateOpening(action.addedCards, action.resultLayout, turn.Team());
    if (action.kind == ActionKind::ExtendMeld && index >= 0 && index < melds.size() &&
        melds[index].Team() == turn.Team())
        return RerivMeldRules::ValidateExtension(melds[index], action.addedCards, action.resultLayout,
                                                 action.resultRoles);
    return {.reason = InvalidAction};
}

Verdict JudgeMeld(const RerivTurn& turn, const ActionV3Dto& action) {
    const std::optional<CardSet> added = CardSet::OfDistinct(action.addedCards);
    // RefuseMeld looks only at the cards kept, so the phase is tested here. A list with duplicates
    // leaves `added` without a value, which must be ruled out before it is read.
    if (turn.table.phase != Phase::Play || action.discardCard != -1 || !added || added->Empty() ||
        !turn.hand.ContainsAll(*added) || !std::ranges::is_sorted(action.addedCards))
        return {.refusal = BadHandCards};

    const RerivMeldResult result = ResultingMeld(turn, action);
    if (!result.meld) return {.refusal = {result.reason, "Invalid meld transition."}};
    const RerivMove move{action.kind, action.meldIndex, *added, *result.meld};
    // ValidateOpening never receives the stated kind, suit or roles, so this comparison is what
    // checks them. It also refuses a layout that differs from the normal form.
    return move.ToDto() == action ? Conclude(turn, move) : Verdict{.refusal = Noncanonical};
}

} // namespace

Verdict Judge(const RerivTurn& turn, const ActionV3Dto& action) {
    // A kind from a document may lie outside the enum, so both ends of its range are tested.
    if (action.version != WireV3::ContractVersion || action.kind < ActionKind::DrawStock ||
        action.kind > ActionKind::Discard)
        return {.refusal = Malformed};
    return RerivMove{.kind = action.kind}.Melds() ? JudgeMeld(turn, action) : JudgePlainMove(turn, action);
}

std::optional<Refusal> RefuseMove(const RerivTurn& turn, const RerivMove& move) {
    const RerivTable& table = turn.table;
    switch (move.kind) {
        case ActionKind::DrawStock:
            // The count must exceed the reserve: a stock of exactly StockReserve cards can no
            // longer be drawn from.
            return Unless(table.phase == Phase::Draw && table.stockCount > RerivTable::StockReserve, BadPlainMove);
        case ActionKind::CollectDiscard:
            return Unless(table.phase == Phase::Draw && !table.discard.empty(), BadPlainMove);
        case ActionKind::CreateMeld:
        case ActionKind::ExtendMeld: return RefuseMeld(turn, move);
        case ActionKind::Discard: return RefuseDiscard(turn, move.cards);
    }
    return Malformed;
}

} // namespace burraco::RerivLegality
