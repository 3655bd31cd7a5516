#pragma once

#include "GameCore/Brazil/BrazilPosition.h"

#include <span>

namespace burraco {

/// What an attentive player knows from the public history of a Brazilian round, by face.
struct BrazilKnowledge {
    static constexpr int Unknown = -1;

    /// The whole pile, top card last.
    std::vector<int> pile;
    /// By seat: the faces that it took from the pile and has not shown since, ascending.
    std::array<std::vector<int>, SeatCount> hands;

    /// Raises `ArgumentError` for a history that is malformed or cannot have led to the position.
    static BrazilKnowledge Read(const BrazilPosition& position, std::span<const BrazilEventDto> events);
};

} // namespace burraco
