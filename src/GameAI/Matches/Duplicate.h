#pragma once

#include "GameAI/AgentSpecs.h"
#include "GameAI/Matches/DuplicatePair.h"
#include "GameAI/Seating.h"

namespace burraco {

/// The specs of a team's two players, from "agent" or "first/partner". Raises `ArgumentError` for more.
std::array<std::string_view, 2> SplitTeamSpec(std::string_view spec);

/// Two computer players who sit opposite each other, `first` in the lower seat.
template <class Agent>
struct DuplicateTeamOf {
    AgentFactoryOf<Agent> first;
    AgentFactoryOf<Agent> partner;

    static DuplicateTeamOf Of(const AgentFactoryOf<Agent>& both) { return {both, both}; }
    static DuplicateTeamOf Parse(std::string_view spec, const auto& parseAgent) {
        const auto [firstSpec, partnerSpec] = SplitTeamSpec(spec);
        return {parseAgent(firstSpec), parseAgent(partnerSpec)};
    }

    std::string Id() const { return first.id == partner.id ? first.id : first.id + "/" + partner.id; }
    const AgentFactoryOf<Agent>& ForSeat(int seat) const { return seat < TeamCount ? first : partner; }
};

namespace DuplicateMatch {

/// The same for the same agent in the same seat of a deal. Raises `OutOfRangeError` for a seat that is none.
std::uint64_t AgentSeed(std::uint64_t dealSeed, int seat, std::string_view agentId);

/// Plays a deal with the teams seated both ways. `playRound` takes the seated agents and tells how their round went.
template <class Agent>
DuplicatePair PlayPair(std::uint64_t dealSeed, const DuplicateTeamOf<Agent>& a, const DuplicateTeamOf<Agent>& b,
                       int maxActions, DuplicateGame (*playRound)(std::uint64_t, const Seating<Agent>&, int)) {
    if (maxActions <= 0) throw OutOfRangeError("The move budget must be positive.", "maxActions");

    const auto playWithAAs = [&](int aTeam) {
        Seating<Agent> agents;
        std::array<std::uint64_t, SeatCount> seeds{};
        for (int seat = 0; seat < SeatCount; ++seat) {
            const AgentFactoryOf<Agent>& factory = (TeamOf(seat) == aTeam ? a : b).ForSeat(seat);
            seeds[seat] = AgentSeed(dealSeed, seat, factory.id);
            agents[seat] = factory.create(seeds[seat]);
        }
        DuplicateGame game = playRound(dealSeed, agents, maxActions);
        game.aTeam = aTeam;
        game.seatSeeds = seeds;
        for (int seat = 0; seat < SeatCount; ++seat) game.seatVersions[seat] = agents[seat]->Version();
        return game;
    };
    return {dealSeed, playWithAAs(0), playWithAAs(1)};
}

} // namespace DuplicateMatch

} // namespace burraco
