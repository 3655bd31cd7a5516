/*
 * Keeps count of the faces that each seat must hold, judging by the public events alone.
 * Collecting the pile raises the counts, playing a card lowers them, and a draw from the stock
 * changes nothing, as its card is hidden. The events have to be applied in the order in which they
 * happened, because each is checked against the counts left by those before it.
 */
#include "GameCore/Classic/PublicKnowledge.h"

#include "Contracts/Errors.h"

#include <fmt/core.h>

#include <numeric>

namespace burraco {
namespace {

[[noreturn]] void FailInconsistent(int seat, const char* reason, const char* kind) {
    throw ArgumentError(fmt::format("Inconsistent public events: seat {} {} ({}).", seat, reason, kind));
}

void CheckSeat(int seat) {
    if (!IsSeat(seat)) throw OutOfRangeError("There is no such seat.", "seat");
}

} // namespace

PublicKnowledge PublicKnowledge::FromEvents(std::span<const PublicEvent> events) {
    PublicKnowledge knowledge;
    for (const PublicEvent& event : events) knowledge.Apply(event);
    return knowledge;
}

void PublicKnowledge::Apply(const PublicEvent& event) {
    CheckSeat(event.Seat());
    switch (event.Kind()) {
        case PublicEventKind::DrawStock: break;
        case PublicEventKind::CollectDiscard: Collect(event); break;
        case PublicEventKind::CreateMeld:
        case PublicEventKind::ExtendMeld:
        case PublicEventKind::Discard: Play(event); break;
        case PublicEventKind::TakePot:
            // A pot goes to a seat whose hand is empty, so a known card still left there
            // contradicts the earlier events.
            if (KnownTotal(event.Seat()) != 0)
                FailInconsistent(event.Seat(), "took a pot while holding known cards", "TakePot");
            break;
    }
}

void PublicKnowledge::Collect(const PublicEvent& event) {
    // The whole pile is checked before any count is raised, so a refused event leaves no trace.
    // With two copies of a face, one known in a hand and two in the pile, the first gives 1 + 1 =
    // 2 and passes, and the second gives 2 + 1 = 3 and fails.
    FaceCounts collected{};
    for (int card : event.Cards()) {
        const int face = CardFaces::Of(card);
        int known = ++collected[face];
        for (const SeatKnowledge& seat : seats_) known += seat.known[face];
        if (known > CardFaces::Copies(face))
            FailInconsistent(event.Seat(), "collected a face whose every copy is known in a hand", "CollectDiscard");
    }

    SeatKnowledge& seat = seats_[event.Seat()];
    for (int card : event.Cards()) {
        ++seat.known[CardFaces::Of(card)];
        // A record of everything collected; playing the card later does not remove it.
        seat.pickedUp.push_back(card);
    }
    ++seat.pickups;
}

void PublicKnowledge::Play(const PublicEvent& event) {
    SeatKnowledge& seat = seats_[event.Seat()];
    for (int card : event.Cards()) {
        // A played card whose face is known counts as the known copy, even if the seat may hold
        // another. A card that was not known leaves the count at zero, so the count stays a lower
        // bound on what the seat holds.
        if (int& known = seat.known[CardFaces::Of(card)]; known > 0) --known;
        if (event.Kind() == PublicEventKind::Discard) seat.discards.push_back(card);
    }
}

int PublicKnowledge::KnownCount(int seat, int face) const {
    const FaceCounts& known = Of(seat).known;
    if (face < 0 || face >= CardFaces::Count) throw OutOfRangeError("There is no such card face.", "face");
    return known[face];
}

int PublicKnowledge::KnownTotal(int seat) const {
    // `Of` refuses a seat that does not exist before anything is read.
    const FaceCounts& known = Of(seat).known;
    return std::reduce(known.begin(), known.end());
}

std::vector<int> PublicKnowledge::KnownFaces(int seat) const {
    const FaceCounts& known = Of(seat).known;
    std::vector<int> faces;
    // A count of zero inserts nothing, and a count of two inserts the face twice.
    for (int face = 0; face < CardFaces::Count; ++face) faces.insert(faces.end(), known[face], face);
    return faces;
}

const PublicKnowledge::SeatKnowledge& PublicKnowledge::Of(int seat) const {
    CheckSeat(seat);
    return seats_[seat];
}

} // namespace burraco
