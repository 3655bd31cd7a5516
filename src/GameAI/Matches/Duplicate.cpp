/*
 * Splits a team's spec into its two players and derives each agent's seed from the deal, the
 * agent's id and its seat.
 */
#include "GameAI/Matches/Duplicate.h"

#include "GameAI/Seeds.h"

#include <fmt/core.h>

namespace burraco {

std::array<std::string_view, 2> SplitTeamSpec(std::string_view spec) {
    const std::vector<std::string_view> parts = AgentSpecs::Split(spec, '/');
    if (parts.size() > 2)
        throw ArgumentError(fmt::format("A team spec is an agent spec or 'first/partner', not '{}'.", spec), "spec");
    // With a single part, front and back are the same, so "a" gives both players "a".
    return {parts.front(), parts.back()};
}

std::uint64_t DuplicateMatch::AgentSeed(std::uint64_t dealSeed, int seat, std::string_view agentId) {
    if (!IsSeat(seat)) throw OutOfRangeError("There is no such seat.", "seat");
    // Mixes the deal first, then the id, then the seat.
    const std::uint64_t deal = Seeds::Mix(dealSeed ^ 0x243F6A8885A308D3);
    return Seeds::Mix(Seeds::Mix(deal ^ Seeds::Fnv1a(agentId)) ^ static_cast<std::uint64_t>(seat));
}

} // namespace burraco
