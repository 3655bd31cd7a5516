/*
 * Turns what one seat knows into complete game states that fit it. The constructor checks the
 * observation and derives the unseen cards, the public log and two deductions about another seat
 * that is to act; sampling then only reads these fields. A sample places the viewer's hand, then
 * the cards that are certain, then the known faces, and deals the shuffled rest to the remaining
 * places. The order matters, because a card dealt at random too early could be the one that a
 * later constraint needs.
 */
#include "GameAI/Classic/Determinizer.h"

#include "GameAI/Seeds.h"
#include "GameCore/Classic/CandidateFacts.h"

#include <fmt/core.h>

#include <ranges>

namespace burraco {
namespace {

void Require(bool condition, std::string_view reason) {
    if (!condition) throw ArgumentError(fmt::format("Observation cannot be determinized: {}.", reason));
}

void CheckEnvelope(const ObservationV2Dto& seen) {
    Require(seen.version == WireV2::ContractVersion, "version");
    Require(seen.phase != Phase::Ended && seen.terminalReason == TerminalReason::None, "the round has ended");
    RuleProfile::Resolve(seen.ruleProfile);
    // Seats and zone sizes come before the hand count, because that check and the later ones index
    // the per-seat lists by seat.
    Require(IsSeat(seen.viewer) && IsSeat(seen.currentPlayer) && CandidateFacts::HasZoneSizes(seen),
            "seat or zone shape");
    Require(std::ssize(seen.ownHand) == seen.handCounts[seen.viewer], "own hand count");
}

// Takes the viewer's hand, the discard pile and the melds away from the full deck. A card that
// shows up twice in these zones is refused, since no world could hold it in two places.
CardSet OutOfSight(const ObservationV2Dto& seen) {
    std::vector<int> visible = seen.ownHand;
    visible.insert(visible.end(), seen.discard.begin(), seen.discard.end());
    for (const MeldDto& meld : seen.melds) visible.insert(visible.end(), meld.cards.begin(), meld.cards.end());
    const std::optional<CardSet> distinct = CardSet::OfDistinct(visible);
    Require(distinct.has_value(), "card id out of range or repeated");
    return CardSet::All() - *distinct;
}

/// The lone card that the seat to act collected in this turn, unless it has played that face since; else -1.
int UnplayedLonePickup(const ObservationV2Dto& seen) {
    // The walk goes from the newest event back to the pickup, so this set holds the faces played
    // after it. If the collected face is among them, the copy played may have been the collected
    // card itself, and nothing certain is left to say about the hand.
    CardSet playedFaces;
    for (const PublicEventDto& event : std::views::reverse(seen.events)) {
        // A discard ends a turn, so anything before it belongs to an earlier one.
        if (event.kind == PublicEventKind::Discard) break;
        if (event.kind == PublicEventKind::CollectDiscard) {
            const bool lone = event.seat == seen.currentPlayer && event.cards.size() == 1;
            return lone && !playedFaces.Contains(event.cards.front()) ? event.cards.front() : -1;
        }
        for (int card : event.cards) playedFaces |= CardSet::OfFace(CardFaces::Of(card));
    }
    return -1;
}

/// Swaps a natural card, drawn at random, to the front.
void BringNaturalFirst(std::vector<int>& cards, IRandomSource& random) {
    auto naturals = cards | std::views::filter(std::not_fn(CardCodes::IsWild));
    const int count = static_cast<int>(std::ranges::distance(naturals));
    // This also stops an empty list, so the swap below has a front card and the draw has a
    // positive bound.
    Require(count > 0, "no natural card for the acting seat's last card");
    std::swap(cards.front(), *std::next(naturals.begin(), random.NextInt(count)));
}

} // namespace

Determinizer::Determinizer(ObservationV2Dto observation) : seen_(std::move(observation)) {
    // The checks build on each other: the envelope makes indexing by seat valid, CheckKnownFaces
    // needs unseen_ and sorts the known faces, and CheckAgainstEvents compares those sorted lists
    // with the log.
    CheckEnvelope(seen_);
    const CardSet unseen = OutOfSight(seen_);
    unseen_ = UnseenCards(unseen);
    CheckKnownFaces();
    CheckCardCount(unseen.Count());
    log_ = PublicLog::FromDtos(seen_.events);
    CheckAgainstEvents();

    const bool viewerActs = seen_.viewer == seen_.currentPlayer;
    // A blocked discard of -1 means none. Any other value must be a card in the viewer's own hand
    // during its own play phase.
    if (seen_.blockedDiscard != -1)
        Require(viewerActs && seen_.phase == Phase::Play && std::ranges::count(seen_.ownHand, seen_.blockedDiscard) > 0,
                "blocked discard");
    // When the viewer acts, its hand is fully known and there is nothing to deduce.
    if (seen_.phase == Phase::Play && !viewerActs) DeduceActingHand(unseen);
}

SeededRandom Determinizer::SamplingRandom(std::uint64_t seed, std::uint64_t stream) {
    return SeededRandom(Seeds::Stream(seed, stream, Seeds::Tag("determin")));
}

StateDto Determinizer::Sample(IRandomSource& random) const {
    const HiddenCards hidden = DealHiddenCards(random);
    return {.ruleProfile = seen_.ruleProfile,
            .seed = SampleSeed,
            .currentPlayer = seen_.currentPlayer,
            .phase = seen_.phase,
            .turn = seen_.turn,
            .hands = hidden.SortedHands(),
            .stock = hidden.stock,
            .discard = seen_.discard,
            .pozzetti = {hidden.pots.begin(), hidden.pots.end()},
            .pozzettoTaken = seen_.pozzettoTaken,
            .melds = seen_.melds,
            .blockedDiscard = BlockedDiscard(hidden.hands[seen_.currentPlayer])};
}

GameState Determinizer::SampleState(IRandomSource& random) const {
    return GameState::Restore(Sample(random));
}

TrackedGame Determinizer::SampleTracked(IRandomSource& random) const {
    // The observed log goes in with the sampled state, so agents that read the history see the
    // real past of the round before its sampled future.
    return TrackedGame(SampleState(random), log_);
}

void Determinizer::CheckKnownFaces() {
    // The test with includes needs both lists sorted and counts repeats: own faces 3, 3, 7 cover
    // the known faces 3, 3 but not 3, 3, 3.
    std::vector<int> ownFaces = CardFaces::OfAll(seen_.ownHand);
    std::ranges::sort(ownFaces);
    for (int seat = 0; seat < SeatCount; ++seat) {
        std::vector<int>& known = seen_.knownFaces[seat];
        std::ranges::sort(known);
        Require(std::ranges::all_of(known, CardFaces::IsValid), "known face out of range");
        if (seat == seen_.viewer)
            Require(std::ranges::includes(ownFaces, known), "viewer's known face outside own hand");
        else
            Require(std::ssize(known) <= seen_.handCounts[seat], "more known faces than cards in hand");
    }
    Require(unseen_.Cover(seen_.knownFaces, seen_.viewer), "more known copies of a face than unseen copies");
}

// With 11 cards in the viewer's hand, one discard and no melds, 96 of the 108 cards are unseen, so
// the stock, the untaken pots and the other three hands must add up to exactly 96. The 64-bit sum
// keeps very large counts in the input from overflowing.
void Determinizer::CheckCardCount(int unseen) const {
    std::int64_t hidden = seen_.stockCount;
    for (int size : PotSizes()) hidden += size;
    for (int seat = 0; seat < SeatCount; ++seat) hidden += seat == seen_.viewer ? 0 : seen_.handCounts[seat];
    Require(seen_.stockCount >= 0 && hidden == unseen, "card counts do not add up to 108");
}

void Determinizer::CheckAgainstEvents() const {
    log_.ValidatePublic(seen_.ToV1());
    const PublicKnowledge& knowledge = log_.Knowledge();
    for (int seat = 0; seat < SeatCount; ++seat)
        Require(knowledge.KnownFaces(seat) == seen_.knownFaces[seat] &&
                    knowledge.Discards(seat) == seen_.discardsBySeat[seat] &&
                    knowledge.Pickups(seat) == seen_.pickupsBySeat[seat],
                "public knowledge differs from the events");
}

void Determinizer::DeduceActingHand(CardSet unseen) {
    const int acting = seen_.currentPlayer;
    const std::vector<int>& known = seen_.knownFaces[acting];
    forcedPick_ = UnplayedLonePickup(seen_);
    // DealHiddenCards takes this very card from the pool and erases one entry of its face without
    // looking for failure, so both must be present here.
    if (forcedPick_ >= 0)
        Require(unseen.Contains(forcedPick_) && std::ranges::count(known, CardFaces::Of(forcedPick_)) > 0,
                "acting seat's pickup is not in its hand");

    if (seen_.handCounts[acting] != 1 || !seen_.pozzettoTaken[TeamOf(acting)]) return;
    Require(std::ranges::none_of(known, CardCodes::IsWild), "the acting seat's last card is known to be wild");
    // CheckKnownFaces allows no more known faces than cards, so at most one is known here. If
    // there is one, it is dealt like other known faces; only an unknown card has to be drawn from
    // the naturals.
    loneNatural_ = known.empty();
}

std::array<int, PotCount> Determinizer::PotSizes() const {
    // Only the number of taken pots counts, not the team: after one is taken, the first place is
    // empty and the second is full, whichever team took it.
    const auto taken = std::ranges::count(seen_.pozzettoTaken, true);
    return {taken > 0 ? 0 : PotSize, taken > 1 ? 0 : PotSize};
}

HiddenCards Determinizer::DealHiddenCards(IRandomSource& random) const {
    HiddenCards hidden;
    UnseenCards pool = unseen_;
    CardSet& actingHand = hidden.hands[seen_.currentPlayer];
    std::vector<std::vector<int>> known = seen_.knownFaces;
    // The viewer's hand is copied card by card, so its known faces must not draw further copies
    // from the pool.
    known[seen_.viewer].clear();
    hidden.hands[seen_.viewer] = CardSet::Of(seen_.ownHand);
    if (forcedPick_ >= 0) {
        pool.Take(forcedPick_);
        actingHand.Add(forcedPick_);
        std::vector<int>& faces = known[seen_.currentPlayer];
        // One entry goes away for the card just placed; otherwise the loop below would deal a
        // second copy of that face for it.
        faces.erase(std::ranges::find(faces, CardFaces::Of(forcedPick_)));
    }
    for (int seat = 0; seat < SeatCount; ++seat)
        for (int face : known[seat]) hidden.hands[seat].Add(pool.TakeAny(face, random));

    std::vector<int> rest = pool.Rest();
    // The lone card is settled before the shuffle, as a plain deal could give the acting seat a
    // wild card.
    if (loneNatural_) {
        BringNaturalFirst(rest, random);
        actingHand.Add(rest.front());
        rest.erase(rest.begin());
    }
    random.Shuffle(rest);
    const std::vector<int>& counts = seen_.handCounts;
    hidden.Deal(rest, {counts[0], counts[1], counts[2], counts[3]}, PotSizes());
    return hidden;
}

// A lone pickup may not be discarded again unless the hand holds another card of the same face.
// The twin may come from the random deal, so this is decided for each sample: with one copy in the
// hand the pickup is blocked, with two the result is -1.
int Determinizer::BlockedDiscard(CardSet actingHand) const {
    if (forcedPick_ < 0) return seen_.blockedDiscard;
    const bool holdsTwin = (actingHand & CardSet::OfFace(CardFaces::Of(forcedPick_))).Count() > 1;
    return holdsTwin ? -1 : forcedPick_;
}

} // namespace burraco
