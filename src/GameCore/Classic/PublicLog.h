#pragma once

#include "GameCore/Actions.h"
#include "GameCore/Classic/GameState.h"
#include "GameCore/Classic/PublicKnowledge.h"

namespace burraco {

/// The public events of a classic round from its deal on, and the knowledge they give. Refusals are `ArgumentError`s.
class PublicLog {
public:
    static PublicLog FromEvents(std::span<const PublicEvent> events);
    static PublicLog FromDtos(std::span<const PublicEventDto> events);
    static PublicLog FromDto(const PublicLogDto& document);

    const std::vector<PublicEvent>& Events() const { return events_; }
    const PublicKnowledge& Knowledge() const { return knowledge_; }
    std::vector<PublicEventDto> ToDtos() const;
    PublicLogDto ToDto() const { return {.events = ToDtos()}; }

    /// An event that contradicts the knowledge is refused and changes nothing.
    void Add(PublicEvent event);
    /// Adds the events of the move that led from `before` to `after`. Anything but a classic move is refused.
    void Record(const GameState& before, const GameAction& action, const GameState& after);

    /// Checks that the events, played from the deal, lead to what the view shows.
    void ValidatePublic(const ObservationDto& view) const;
    /// Also checks that each seat holds what it is known to hold.
    void Validate(const GameState& state) const;

private:
    std::vector<PublicEvent> events_;
    PublicKnowledge knowledge_;
};

} // namespace burraco
