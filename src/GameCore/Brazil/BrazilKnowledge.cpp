/*
 * Replays the public events of a round to find out which faces lie in the pile and which ones each
 * seat is known to hold. The first event lays out the pile; later discards add to it, pickups move
 * its known faces to a hand, and faces shown by a seat are struck from that hand. The form of all
 * events is checked first, their order and content during the replay. Finally the result is
 * compared with the position's actual cards, which serve only to refuse a contradiction and add
 * nothing to the knowledge.
 */
#include "GameCore/Brazil/BrazilKnowledge.h"

#include "Contracts/Errors.h"
#include "GameCore/Cards.h"

#include <algorithm>

namespace burraco {
namespace {

constexpr char BadOrder[] = "Invalid public event order or seat.";
constexpr char ExposedCards[] = "A private draw or pot transition cannot expose cards.";

void Require(bool holds, const char* message) {
    if (!holds) throw ArgumentError(message);
}

// Checks ranges only. A seat of -1 passes here, so `ReadMove` must rule it out before it indexes
// the hands.
bool IsWellFormed(const BrazilEventDto& event, const BrazilPosition& position) {
    const int faces = position.profile->HasJokers() ? CardFaces::Count : CardFaces::Joker;
    return std::ranges::all_of(event.cards, [&](int face) { return face >= 0 && face < faces; }) && event.turn >= 0 &&
           event.turn <= position.turn && (event.seat == -1 || IsSeat(event.seat)) && event.pileCount >= 0 &&
           event.pot >= -1 && event.pot < PotCount;
}

// A deal starts at turn 0 with one card in the pile, a snapshot anywhere. A closed pile of five
// must show one face and an empty one none; an open pile shows them all. The faces thus never
// outnumber the pile, which the subtraction in `Read` relies on.
bool IsStart(const BrazilEventDto& event, const BrazilProfile& profile) {
    const bool deal = event.kind == BrazilEventKind::Deal && event.turn == 0 && event.pileCount == 1;
    const int shown = profile.ClosedDiscard() ? std::min(1, event.pileCount) : event.pileCount;
    return (deal || event.kind == BrazilEventKind::Snapshot) && event.pileCount <= profile.DeckSize() &&
           std::ssize(event.cards) == shown;
}

// Strikes one copy for each face and passes over faces that were not known, since those cards may
// have been drawn unseen. A hand of 5, 5, 9 that shows 5 and 7 keeps 5, 9.
void Forget(std::vector<int>& hand, const std::vector<int>& faces) {
    for (int face : faces) {
        if (const auto known = std::ranges::find(hand, face); known != hand.end()) hand.erase(known);
    }
}

void Collect(BrazilKnowledge& knowledge, const BrazilEventDto& event, const BrazilProfile& profile) {
    std::vector<int>& pile = knowledge.pile;
    // The count must match the replayed pile. From a closed pile the top card must be among the
    // faces shown with the pickup, while an open pickup shows none.
    Require(!pile.empty() && std::ssize(pile) == event.pileCount &&
                (profile.ClosedDiscard() ? std::ranges::count(event.cards, pile.back()) > 0 : event.cards.empty()),
            "Public pickup does not match the visible pile.");
    // Unknown cards are left out, so a hand lists only faces that were seen.
    std::ranges::remove_copy(pile, std::back_inserter(knowledge.hands[event.seat]), BrazilKnowledge::Unknown);
    pile.clear();
}

void ReadMove(BrazilKnowledge& knowledge, const BrazilEventDto& event, const BrazilProfile& profile) {
    // The range test depends on the order in which the event kinds are declared.
    Require(event.kind >= BrazilEventKind::DrawStock && event.kind <= BrazilEventKind::RecyclePot && event.seat >= 0,
            BadOrder);
    switch (event.kind) {
        case BrazilEventKind::CreateMeld:
        case BrazilEventKind::ExtendMeld:
            Require(!event.cards.empty(), "A public meld must expose its added cards.");
            break;
        case BrazilEventKind::Discard:
            Require(event.cards.size() == 1, "A discard exposes exactly one face.");
            knowledge.pile.push_back(event.cards[0]);
            break;
        case BrazilEventKind::CollectDiscard: Collect(knowledge, event, profile); break;
        default: Require(event.cards.empty(), ExposedCards); break;
    }
    // Must follow the switch: a top card that is picked up and melded in one event is first added
    // by `Collect` and then struck here.
    Forget(knowledge.hands[event.seat], event.cards);
}

void CheckAgainstCards(const BrazilKnowledge& knowledge, const BrazilPosition& position) {
    const auto agrees = [](int face, int card) {
        return face == BrazilKnowledge::Unknown || face == CardFaces::Of(card);
    };
    // Lengths must agree as well as faces; an unknown card matches whatever lies in its place.
    Require(std::ranges::equal(knowledge.pile, position.discard, agrees),
            "Remembered public pile disagrees with the current pile.");

    for (int seat = 0; seat < SeatCount; ++seat) {
        CardSet unmatched = position.hands[seat];
        for (int face : knowledge.hands[seat]) {
            const CardSet copies = unmatched & CardSet::OfFace(face);
            Require(!copies.Empty(), "Publicly known hand cards are impossible.");
            // Each matched card is used up, so a face known twice needs two copies in the hand.
            unmatched.Remove(copies.Lowest());
        }
    }
}

} // namespace

BrazilKnowledge BrazilKnowledge::Read(const BrazilPosition& position, std::span<const BrazilEventDto> events) {
    const auto wellFormed = [&](const BrazilEventDto& event) { return IsWellFormed(event, position); };
    Require(!events.empty() && std::ranges::all_of(events, wellFormed), "Malformed Brazilian public history.");
    const BrazilEventDto& start = events.front();
    Require(IsStart(start, *position.profile), "Public history must start at a deal or an explicit partial snapshot.");

    BrazilKnowledge knowledge;
    // Hidden cards lie below the shown ones: a count of 5 with one face gives four unknown cards
    // and that face on top.
    knowledge.pile.assign(start.pileCount - start.cards.size(), Unknown);
    knowledge.pile.insert(knowledge.pile.end(), start.cards.begin(), start.cards.end());
    for (std::size_t index = 1; index < events.size(); ++index) {
        const BrazilEventDto& event = events[index];
        // Equal turns are fine, as one turn holds several events.
        Require(event.turn >= events[index - 1].turn, BadOrder);
        if (event.kind != BrazilEventKind::RoundEnded) {
            ReadMove(knowledge, event, *position.profile);
            continue;
        }
        Require(event.cards.empty(), ExposedCards);
        Require(index + 1 == events.size() && position.phase == Phase::Ended, "RoundEnded must be the terminal event.");
    }

    CheckAgainstCards(knowledge, position);
    for (std::vector<int>& hand : knowledge.hands) std::ranges::sort(hand);
    return knowledge;
}

} // namespace burraco
