#pragma once

#include "GameCore/Reriv/RerivGameState.h"

namespace burraco {

/// A checked list of public events with the knowledge that follows from it. Every refusal is an `ArgumentError`.
class RerivPublicLog {
public:
    using FacesBySeat = std::vector<std::vector<int>>;

    /// Checks that one event, taken alone, has its canonical form.
    static void ValidateEvent(const PublicEventV3Dto& event);
    /// Checks each event, and that their turns never go back.
    static void ValidateEvents(std::span<const PublicEventV3Dto> events);
    /// Checks the events, then turns their cards into faces.
    static void ProjectFacesInPlace(std::span<PublicEventV3Dto> events);

    static RerivPublicLog FromDtos(std::vector<PublicEventV3Dto> events);
    static RerivPublicLog FromState(const RerivGameState& state);
    static RerivPublicLog FromJson(std::string_view json);

    const std::vector<PublicEventV3Dto>& Events() const { return events_; }
    /// Ascending.
    const FacesBySeat& KnownFaces() const { return known_; }
    const FacesBySeat& DiscardsBySeat() const { return discards_; }
    const std::vector<int>& PickupsBySeat() const { return pickups_; }

    std::string ToJson() const;
    std::vector<PublicEventV3Dto> ProjectFaces() const;

    /// Checks that the state holds these events and this knowledge.
    void Validate(const RerivGameState& state) const;
    /// The log of a state whose events continue these.
    RerivPublicLog AppendApplied(const RerivGameState& after) const;

private:
    RerivPublicLog() = default;

    void Learn(const PublicEventV3Dto& event);

    std::vector<PublicEventV3Dto> events_;
    FacesBySeat known_ = FacesBySeat(SeatCount);
    FacesBySeat discards_ = FacesBySeat(SeatCount);
    std::vector<int> pickups_ = std::vector<int>(SeatCount);
};

} // namespace burraco
