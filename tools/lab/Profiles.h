#pragma once

#include "GameAI/Features/EncodedDecision.h"
#include "GameAI/Matches/DuplicatePair.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace burraco::lab {

/// No headless round goes on for longer: players can pass the same cards around for ever.
inline constexpr int MoveBudget = 10'000;

/// Where a round stands after its last move.
struct Outcome {
    int moves = 0;
    std::array<int, 2> scores{};
    std::string fingerprint;
};

/// A round of any rule family, dealt by seat 3.
class Round {
public:
    virtual ~Round() = default;

    virtual bool IsTerminal() const = 0;
    /// Lists the legal moves in key order, and counts them; none after the end.
    virtual int ListMoves() = 0;
    /// Plays a move of the list just made.
    virtual void PlayListed(int index) = 0;
    virtual void PlayHeuristic() = 0;

    virtual Outcome Standing() const = 0;
    /// What identifies the decision of the seat to act in a running round; "-" where the family has nothing.
    virtual std::string DecisionFingerprint() const { return "-"; }
    virtual std::string ReplayJson() const = 0;
};

/// Two teams, ready to play duplicate pairs on any thread.
struct Matchup {
    std::string teamA;
    std::string teamB;
    std::function<DuplicatePair(std::uint64_t dealSeed)> playPair;
};

/// What the commands need of a rule profile.
struct Profile {
    std::string id;
    std::function<std::unique_ptr<Round>(std::uint64_t seed)> deal;
    /// Plays a replay document again; raises when it does not verify.
    std::function<Outcome(std::string_view json)> verify;
    /// Seats two teams given by their specs; raises for a bad spec. Empty for a profile without matches.
    std::function<Matchup(std::string_view teamA, std::string_view teamB)> seat;
    /// The rows of the current decision of a round that `deal` made. Empty for a profile that prints none.
    std::function<EncodedDecision(const Round& round)> encode;
};

const std::vector<Profile>& Profiles();
/// Raises `ArgumentError` for an unknown id.
const Profile& FindProfile(std::string_view id);

Profile RerivProfile();
Profile BrazilianProfile(const std::string& id);
Profile ClassicProfile();

} // namespace burraco::lab
