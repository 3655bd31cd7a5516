/*
 * Turns what the acting seat can see into a template state, then fills its gaps with the unseen
 * cards to make sample worlds. The constructor starts from the whole deck in `unknown_` and takes
 * out a concrete card for each face that is seen or remembered, so that what remains is exactly
 * the hidden cards. Places without a known card hold `Placeholder`, and their number must match
 * the cards left. `Sample` then only shuffles a copy of those cards and lets `Build` deal them
 * into the gaps, which leaves the template ready for the next sample.
 */
#include "GameAI/Brazil/BrazilDeterminizer.h"

#include "Contracts/Errors.h"
#include "GameCore/Cards.h"

#include <algorithm>

namespace burraco {
namespace {

constexpr int Placeholder = -1;

void Require(bool condition, const char* message) {
    if (!condition) throw ArgumentError(message, "faces");
}

// With history, the remembered pile has one entry for each discard, and `historyFromDeal` must
// agree with the first event. Without it, every field that would carry history must be empty, so a
// half-filled observation is refused.
bool HasItsHistory(const BrazilPublicStateDto& open) {
    if (open.knownHandFaces.size() != SeatCount) return false;
    if (open.historyIncluded)
        return std::ssize(open.rememberedDiscardFaces) == open.discardCount && !open.events.empty() &&
               open.historyFromDeal == (open.events.front().kind == BrazilEventKind::Deal);
    return open.events.empty() && open.rememberedDiscardFaces.empty() && !open.historyFromDeal &&
           std::ranges::all_of(open.knownHandFaces, &std::vector<int>::empty);
}

bool IsWellFormed(const BrazilPublicStateDto& open, const BrazilProfile& profile) {
    const auto isCount = [&](int count) { return count >= 0 && count <= profile.DeckSize(); };
    // `SortSetById` reads a role for each card of the layout, so the two lists must be equally
    // long.
    const auto hasRoles = [](const BrazilMeldDto& meld) { return meld.layout.size() == meld.roles.size(); };
    // A closed pile of 5 shows 1 card, an open one shows all 5, and an empty pile shows none in
    // either case.
    const int visible = profile.ClosedDiscard() ? std::min(1, open.discardCount) : open.discardCount;
    return open.handCounts.size() == SeatCount && std::ranges::all_of(open.handCounts, isCount) &&
           isCount(open.stockCount) && open.stockCount > 0 && isCount(open.discardCount) &&
           std::ssize(open.visibleDiscard) == visible && std::ranges::all_of(open.melds, hasRoles) &&
           open.pots.size() == PotCount && HasItsHistory(open);
}

// Pairs each card with its role before sorting, so that a role stays with its card. Cards 60 and 8
// become 8 and 60, and their roles change places with them.
void SortSetById(BrazilMeldDto& set) {
    std::vector<std::pair<int, BrazilCardRoleDto>> cards;
    for (std::size_t place = 0; place < set.layout.size(); ++place)
        cards.emplace_back(set.layout[place], set.roles[place]);
    std::ranges::sort(cards, {}, [](const auto& card) { return card.first; });
    for (std::size_t place = 0; place < cards.size(); ++place)
        std::tie(set.layout[place], set.roles[place]) = cards[place];
}

/// The zones of a state in the order in which their unknown cards are dealt.
void ForEachZone(auto& state, auto&& visit) {
    // Melds are not visited, since `PlaceMeld` leaves no placeholder in them.
    std::ranges::for_each(state.hands, visit);
    visit(state.discard);
    std::ranges::for_each(state.potCards, visit);
    visit(state.stock);
}

} // namespace

BrazilDeterminizer::BrazilDeterminizer(const BrazilObservationDto& faces)
    : withHistory_(faces.publicState.historyIncluded) {
    const BrazilPublicStateDto& open = faces.publicState;
    Require(faces.version == 1 && faces.cardEncoding == BrazilObservationDto::FaceEncoding && IsSeat(faces.viewer) &&
                faces.viewer == open.currentPlayer && open.terminalReason == TerminalReason::None,
            "Expected a live acting face-only Brazilian observation.");
    const BrazilProfile& profile = BrazilProfile::Resolve(open.rules);
    Require(IsWellFormed(open, profile), "Malformed Brazilian face observation.");

    unknown_ = profile.Deck();
    template_ = {.rules = open.rules,
                 .dealer = open.dealer,
                 .currentPlayer = open.currentPlayer,
                 .phase = open.phase,
                 .turn = open.turn,
                 .hands = std::vector<std::vector<int>>(SeatCount),
                 .pots = open.pots,
                 .events = open.events};
    // The hidden zones must come last, because they are measured against the cards that the other
    // steps leave in `unknown_`.
    PlaceOwnHand(faces);
    for (const BrazilMeldDto& meld : open.melds) PlaceMeld(meld);
    for (int seat = 0; seat < SeatCount; ++seat)
        if (seat != faces.viewer) template_.hands[seat] = TakeSorted(open.knownHandFaces[seat]);
    PlacePile(open);
    PlaceHiddenZones(faces);
    // A template that no order of the cards can make valid is refused now, by the engine.
    Build(unknown_.ToVector());
}

BrazilGameState BrazilDeterminizer::Sample(IRandomSource& random) const {
    std::vector<int> cards = unknown_.ToVector();
    random.Shuffle(cards);
    return Build(cards);
}

// Swaps a face for its lowest card id still unplaced. Each call uses up one copy, so with two
// copies in the deck a third request for the face is refused. An invalid face gives an empty set
// and meets the same refusal.
int BrazilDeterminizer::Take(int face) {
    const CardSet copies = CardFaces::IsValid(face) ? unknown_ & CardSet::OfFace(face) : CardSet();
    Require(!copies.Empty(), "Impossible public face multiplicity.");
    unknown_.Remove(copies.Lowest());
    return copies.Lowest();
}

std::vector<int> BrazilDeterminizer::TakeSorted(std::vector<int> faces) {
    for (int& card : faces) card = Take(card);
    std::ranges::sort(faces);
    return faces;
}

void BrazilDeterminizer::PlaceOwnHand(const BrazilObservationDto& faces) {
    const std::vector<int>& hand = template_.hands[faces.viewer] = TakeSorted(faces.ownHand);
    if (faces.blockedDiscard != -1) {
        // The hand is sorted by id, so the lowest copy of the blocked face is the one marked.
        const auto blocked = std::ranges::find(hand, faces.blockedDiscard, CardFaces::Of);
        Require(blocked != hand.end(), "Blocked face must be present in the acting hand.");
        template_.blockedDiscard = *blocked;
    }
    // These faces are only compared with the hand, never taken, because `TakeSorted` has already
    // removed those cards from `unknown_`. A face known twice must be held at least twice.
    const std::vector<int>& known = faces.publicState.knownHandFaces[faces.viewer];
    for (int face : known)
        Require(std::ranges::count(known, face) <= std::ranges::count(faces.ownHand, face),
                "Known own-hand faces contradict the acting hand.");
}

// Ids are handed out in layout order, which a run keeps. A set is put in order of the ids it has
// just received.
void BrazilDeterminizer::PlaceMeld(BrazilMeldDto meld) {
    for (int& card : meld.layout) card = Take(card);
    if (meld.kind == BrazilMeldKind::Set) SortSetById(meld);
    template_.melds.push_back(std::move(meld));
}

void BrazilDeterminizer::PlacePile(const BrazilPublicStateDto& open) {
    std::vector<int> pile = open.rememberedDiscardFaces;
    // With history the size already matches. Without it the pile is all placeholders: 5 discards
    // with 1 visible become four -1 and the visible face on top.
    pile.resize(open.discardCount, Placeholder);
    auto place = pile.end() - std::ssize(open.visibleDiscard);
    for (int face : open.visibleDiscard) {
        // The visible cards lie at the end of the pile. They may fill a gap in the memory but may
        // not contradict it.
        Require(*place == Placeholder || *place == face, "Visible and remembered discard faces disagree.");
        *place++ = face;
    }
    // Cards are taken only after the two lists are merged, so one that is both remembered and
    // visible leaves `unknown_` once.
    for (int& card : pile) {
        Require(card >= Placeholder, "Unknown remembered faces use -1.");
        if (card != Placeholder) card = Take(card);
    }
    template_.discard = std::move(pile);
}

void BrazilDeterminizer::PlaceHiddenZones(const BrazilObservationDto& faces) {
    const BrazilPublicStateDto& open = faces.publicState;
    std::array<int, SeatCount> covered{};
    for (const BrazilPotDto& pot : open.pots) {
        const bool waits = pot.status == BrazilPotStatus::Covered;
        // Covered and untaken pots still hold `PotSize` hidden cards; with any other status the
        // pot is empty.
        template_.potCards.emplace_back(waits || pot.status == BrazilPotStatus::Untaken ? PotSize : 0, Placeholder);
        if (waits && IsSeat(pot.recipient)) covered[pot.recipient] += PotSize;
    }
    for (int seat = 0; seat < SeatCount; ++seat) {
        std::vector<int>& hand = template_.hands[seat];
        // The hand count includes a covered pot waiting for that seat, whose cards are already in
        // `potCards`. Without the subtraction they would be counted twice.
        const int held = open.handCounts[seat] - covered[seat];
        // The viewer's hand must match exactly, while another seat may hold more than its known
        // cards. A negative `held` fails here, before it could reach `resize`. A seat with a
        // covered pot must have no other cards.
        Require((seat == faces.viewer ? held == std::ssize(hand) : held >= std::ssize(hand)) &&
                    (covered[seat] == 0 || held == 0),
                "Hand counts, known cards and covered pot disagree.");
        hand.resize(held, Placeholder);
    }
    template_.stock.assign(open.stockCount, Placeholder);

    std::ptrdiff_t places = 0;
    ForEachZone(template_, [&](const std::vector<int>& zone) { places += std::ranges::count(zone, Placeholder); });
    // If 60 cards are still unknown, the zones must have 60 gaps. `Build` relies on this: it
    // advances through the cards without checking for their end.
    Require(places == unknown_.Count(), "Public zone counts do not conserve the profile deck.");
}

BrazilGameState BrazilDeterminizer::Build(std::span<const int> unknownCards) const {
    BrazilStateDto state = template_;
    auto next = unknownCards.begin();
    ForEachZone(state, [&](std::vector<int>& zone) {
        for (int& card : zone)
            if (card == Placeholder) card = *next++;
    });
    // The dealt cards land behind the known ones in no order, so each hand is sorted again by id.
    std::ranges::for_each(state.hands, std::ranges::sort);
    // The restore must match the observation: a template made without history has no events to
    // restore from.
    return withHistory_ ? BrazilGameState::Restore(state) : BrazilGameState::RestoreWithoutHistory(std::move(state));
}

} // namespace burraco
