#pragma once

#include "GameCore/Cards.h"
#include "GameCore/Classic/PublicEvent.h"
#include "GameCore/Seats.h"

#include <array>
#include <span>

namespace burraco {

/// What follows from the public events of a classic round. A seat is known to hold what it collected from the pile
/// and has not played since. The queries raise `OutOfRangeError` for a seat or a face that does not exist.
class PublicKnowledge {
public:
    static PublicKnowledge FromEvents(std::span<const PublicEvent> events);

    /// Raises `ArgumentError`, and changes nothing, for an event that contradicts what is known.
    void Apply(const PublicEvent& event);

    int KnownCount(int seat, int face) const;
    int KnownTotal(int seat) const;
    /// Ascending, one entry a copy.
    std::vector<int> KnownFaces(int seat) const;
    const std::vector<int>& Discards(int seat) const { return Of(seat).discards; }
    const std::vector<int>& PickedUpCards(int seat) const { return Of(seat).pickedUp; }
    int Pickups(int seat) const { return Of(seat).pickups; }

private:
    using FaceCounts = std::array<int, CardFaces::Count>;

    struct SeatKnowledge {
        FaceCounts known{};
        std::vector<int> discards;
        std::vector<int> pickedUp;
        int pickups = 0;
    };

    const SeatKnowledge& Of(int seat) const;
    void Collect(const PublicEvent& event);
    void Play(const PublicEvent& event);

    std::array<SeatKnowledge, SeatCount> seats_;
};

} // namespace burraco
