/*
 * Builds classic moves, checks those that arrive as documents and gives each move its key. The
 * factory functions set just the fields that their kind uses and leave the others at their
 * defaults, and the check of incoming documents relies on this.
 */
#include "GameCore/Actions.h"

#include "Contracts/Errors.h"
#include "GameCore/ActionKeys.h"
#include "GameCore/Cards.h"

namespace burraco {
namespace {

GameAction Rebuild(const ActionDto& dto) {
    const bool oneCard = dto.cards.size() == 1;
    if (dto.kind == ActionKind::DrawStock) return DrawStockAction();
    if (dto.kind == ActionKind::CollectDiscard) return CollectDiscardAction();
    if (dto.kind == ActionKind::CreateMeld) return CreateMeldAction(dto.meldKind, dto.cards, dto.startRank, dto.suit);
    if (dto.kind == ActionKind::ExtendMeld && oneCard)
        return ExtendMeldAction(dto.meldIndex, dto.cards[0], dto.prepend);
    if (dto.kind == ActionKind::Discard && oneCard) return DiscardAction(dto.cards[0]);
    // Also reached by an extension or a discard that does not have exactly one card.
    throw ArgumentError("Malformed action.");
}

} // namespace

GameAction GameAction::FromDto(const ActionDto& dto) {
    GameAction action = Rebuild(dto);
    // Rebuilding drops fields that the kind does not use, so a difference exposes them. A stock
    // draw that lists a card comes back without it and is refused.
    if (action.ToDto() != dto) throw ArgumentError("Noncanonical action fields.");
    return action;
}

MeldDto GameAction::AsMeld(int team) const {
    return {.team = team, .kind = dto_.meldKind, .cards = dto_.cards, .startRank = dto_.startRank, .suit = dto_.suit};
}

std::string GameAction::Key() const {
    // An offer's key comes from the function its position shares, called with the offer's index; a
    // classic move has no such function.
    return offer_.keys ? (*offer_.keys)(offer_.index) : CanonicalKey();
}

std::string GameAction::CanonicalKey() const {
    return ActionKeys::Write(dto_);
}

std::string_view NameOf(ActionKind kind) {
    // Indexed by the enumerator's value, so the names must stay in the order of `ActionKind`.
    constexpr std::string_view Names[] = {"DrawStock", "CollectDiscard", "CreateMeld", "ExtendMeld", "Discard"};
    return Names[static_cast<int>(kind)];
}

GameAction DrawStockAction() {
    return GameAction({.kind = ActionKind::DrawStock});
}

GameAction CollectDiscardAction() {
    return GameAction({.kind = ActionKind::CollectDiscard});
}

GameAction CreateMeldAction(MeldKind kind, std::vector<int> cards, int startRank, int suit) {
    return GameAction({.kind = ActionKind::CreateMeld,
                       .cards = std::move(cards),
                       .meldKind = kind,
                       .startRank = startRank,
                       .suit = suit});
}

GameAction ExtendMeldAction(int meldIndex, int cardId, bool prepend) {
    // Going through `Card` is what rejects an id that is no card.
    return GameAction(
        {.kind = ActionKind::ExtendMeld, .cards = {Card(cardId).Id()}, .meldIndex = meldIndex, .prepend = prepend});
}

GameAction DiscardAction(int cardId) {
    return GameAction({.kind = ActionKind::Discard, .cards = {Card(cardId).Id()}});
}

} // namespace burraco
