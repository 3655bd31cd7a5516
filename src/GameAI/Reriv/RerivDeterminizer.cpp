/*
 * Deals the cards that the acting seat cannot see into complete worlds that fit its observation.
 * The constructor checks the document, works out which cards are unseen and how many each hidden
 * zone holds, and has the engine restore one trial world. After that, each sample places the known
 * faces first and shuffles the remaining cards into the other places. Full states are restored
 * through the engine, while positions for rollouts are copies of the trial world with new hidden
 * cards.
 */
#include "GameAI/Reriv/RerivDeterminizer.h"

#include "GameAI/Seeds.h"

#include <fmt/core.h>

#include <algorithm>

namespace burraco {
namespace {

void Require(bool condition, std::string_view reason) {
    if (!condition) throw ArgumentError(fmt::format("RERiv decision cannot be determinized: {}.", reason));
}

const ObservationV3Dto& ObservationOf(const DecisionV3Dto& decision) {
    Require(decision.version == WireV3::ContractVersion, "contract version");
    return decision.observation;
}

// Runs before anything else reads the observation, because the later steps index hands, pots and
// known faces by seat or pot without checking the sizes again.
void CheckEnvelope(const ObservationV3Dto& observation) {
    const PublicStateV3Dto& open = observation.publicState;
    Require(observation.version == WireV3::ContractVersion && open.version == WireV3::ContractVersion,
            "contract version");
    Require(open.handCounts.size() == SeatCount && open.pots.size() == PotCount && open.knownFaces.size() == SeatCount,
            "zone shape");
    Require(open.phase != Phase::Ended && open.terminalReason == TerminalReason::None, "the round has ended");
    Require(IsSeat(observation.viewer) && observation.viewer == open.currentPlayer,
            "only the acting seat's decision can be determinized");
}

// The complement of the viewer's visible hand, the discard pile and the melds. A card listed in
// two of these zones is refused, since it would make the unseen count wrong.
CardSet OutOfSight(const ObservationV3Dto& observation) {
    std::vector<int> seen = observation.ownVisibleHand;
    const PublicStateV3Dto& open = observation.publicState;
    seen.insert(seen.end(), open.discard.begin(), open.discard.end());
    for (const MeldV3Dto& meld : open.melds) seen.insert(seen.end(), meld.layout.begin(), meld.layout.end());
    const std::optional<CardSet> distinct = CardSet::OfDistinct(seen);
    Require(distinct.has_value(), "card id out of range or repeated");
    return CardSet::All() - *distinct;
}

// A pot that is covered for a seat still counts as a full pot here, so its cards must not be
// counted again as part of that seat's hand.
int CardsIn(const PotV3Dto& pot) {
    return pot.status == PotStatusV3::Released ? 0 : PotSize;
}

/// By seat: the cards of the pots that are covered for it.
std::array<int, SeatCount> CoveredCards(const std::vector<PotV3Dto>& pots) {
    std::array<int, SeatCount> covered{};
    for (const PotV3Dto& pot : pots) {
        Require(pot.status == PotStatusV3::Released || pot.cardCount == PotSize, "pot size");
        if (pot.status != PotStatusV3::Covered) continue;
        Require(IsSeat(pot.recipient), "pot recipient");
        covered[pot.recipient] += PotSize;
    }
    return covered;
}

} // namespace

RerivDeterminizer::RerivDeterminizer(const DecisionV3Dto& decision) : RerivDeterminizer(ObservationOf(decision)) {}

// The order matters: the counts and the unseen cards must both be set before the trial world is
// dealt from them.
RerivDeterminizer::RerivDeterminizer(ObservationV3Dto observation) : observation_(std::move(observation)) {
    CheckEnvelope(observation_);
    // Known faces are drawn in face order, however the document lists them.
    for (std::vector<int>& faces : observation_.publicState.knownFaces) std::ranges::sort(faces);
    const CardSet unseen = OutOfSight(observation_);
    CountHiddenCards(unseen.Count());
    unseen_ = UnseenCards(unseen);
    Require(unseen_.Cover(observation_.publicState.knownFaces, Viewer()),
            "more known copies of a face than unseen copies");
    // The fixed seed makes construction repeatable. It does not affect later samples, which
    // replace the trial world's hands, pots and stock.
    SeededRandom random = SamplingRandom(0, 0);
    trial_ = SampleState(random).Position();
}

// The stream number selects the world, so a world can be drawn again from its seed and number
// without drawing those before it. The tag keeps these streams apart from other uses of the same
// seed.
SeededRandom RerivDeterminizer::SamplingRandom(std::uint64_t seed, std::uint64_t stream) {
    return SeededRandom(Seeds::Stream(seed, stream, Seeds::Tag("reriv-dt")));
}

StateV3Dto RerivDeterminizer::Sample(IRandomSource& random) const {
    const HiddenCards hidden = DealHiddenCards(random);
    return {.publicState = observation_.publicState,
            .hands = hidden.SortedHands(),
            .stock = hidden.stock,
            .potCards = {hidden.pots.begin(), hidden.pots.end()},
            .blockedDiscard = observation_.blockedDiscard};
}

RerivGameState RerivDeterminizer::SampleState(IRandomSource& random) const {
    return RerivGameState::Restore(Sample(random));
}

// Uses the random source just as Sample does, so the same source state gives the same world. It
// skips the engine's restoring step, which is sound only because the open part was accepted with
// the trial world.
RerivPosition RerivDeterminizer::SamplePosition(IRandomSource& random) const {
    const HiddenCards hidden = DealHiddenCards(random);
    RerivPosition world = trial_;
    world.hands = hidden.hands;
    for (int pot = 0; pot < PotCount; ++pot) world.SetPot(pot, hidden.pots[pot]);
    world.SetStock(hidden.stock);
    return world;
}

// Sets hiddenHand_ and checks that the hidden zones take up the unseen cards exactly.
void RerivDeterminizer::CountHiddenCards(int unseen) {
    const PublicStateV3Dto& open = observation_.publicState;
    const std::array<int, SeatCount> covered = CoveredCards(open.pots);
    Require(open.handCounts[Viewer()] == covered[Viewer()] + std::ssize(observation_.ownVisibleHand), "own hand count");

    // Summed in 64 bits, so that huge counts in a document cannot overflow before they are
    // refused.
    std::int64_t total = std::int64_t{open.stockCount} + CardsIn(open.pots[0]) + CardsIn(open.pots[1]);
    for (int seat = 0; seat < SeatCount; ++seat) {
        if (seat == Viewer()) continue;
        const int count = open.handCounts[seat];
        // A hand count includes the covered pot cards. A seat with a covered pot must hold nothing
        // else, so its hidden hand becomes 0 and those cards are dealt as the pot.
        Require(covered[seat] > 0 ? count == covered[seat] : count >= 0, "hand count");
        hiddenHand_[seat] = count - covered[seat];
        Require(std::ranges::all_of(open.knownFaces[seat], CardFaces::IsValid), "known face out of range");
        Require(std::ssize(open.knownFaces[seat]) <= hiddenHand_[seat], "more known faces than cards in hand");
        total += hiddenHand_[seat];
    }
    // With 28 cards in sight, for example, the stock, the unreleased pots and the other hidden
    // hands must hold 108 - 28 = 80 together.
    Require(open.stockCount >= 0 && total == unseen, "card counts do not add up to 108");
}

HiddenCards RerivDeterminizer::DealHiddenCards(IRandomSource& random) const {
    const PublicStateV3Dto& open = observation_.publicState;
    HiddenCards hidden;
    // A copy, because taking cards empties the pool, and unseen_ must stay whole for the next
    // sample.
    UnseenCards pool = unseen_;
    hidden.hands[Viewer()] = CardSet::Of(observation_.ownVisibleHand);
    for (int seat = 0; seat < SeatCount; ++seat) {
        if (seat == Viewer()) continue;
        // A known face does not say which physical copy is held, so one of its unseen copies is
        // drawn. The constructor has made sure that there are enough.
        for (int face : open.knownFaces[seat]) hidden.hands[seat].Add(pool.TakeAny(face, random));
    }

    std::vector<int> rest = pool.Rest();
    random.Shuffle(rest);
    // The hand sizes include the known cards already placed: a hidden hand of 9 with 2 known faces
    // has room for 7 of the shuffled rest.
    hidden.Deal(rest, hiddenHand_, {CardsIn(open.pots[0]), CardsIn(open.pots[1])});
    return hidden;
}

} // namespace burraco
