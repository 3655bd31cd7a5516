#pragma once

#include "Contracts/TableDocuments.h"
#include "GameCore/Seats.h"

#include <array>
#include <cstdint>
#include <optional>

namespace burraco {

/// One game between the teams A and B.
struct DuplicateGame {
    /// The table team in whose seats A played.
    int aTeam = 0;
    /// `None` when the move budget ran out.
    TerminalReason terminalReason = TerminalReason::None;
    int closingTeam = -1;
    /// By table team; absent exactly when truncated.
    std::optional<std::array<int, TeamCount>> teamScores;
    int actions = 0;
    std::string finalFingerprint;
    std::array<std::string, SeatCount> seatVersions;
    std::array<std::uint64_t, SeatCount> seatSeeds{};

    bool Truncated() const { return terminalReason == TerminalReason::None; }
    /// Raises `InvalidOperationError` for a truncated game.
    int TeamScore(int team) const;
    int ScoreA() const { return TeamScore(aTeam); }
    int ScoreB() const { return TeamScore(1 - aTeam); }
};

/// One deal played twice, the teams changing chairs, which takes most of the luck out of their comparison.
class DuplicatePair {
public:
    /// Raises `ArgumentError` for an inconsistent game, or unless A is team 0 in the first and team 1 in the second.
    DuplicatePair(std::uint64_t dealSeed, DuplicateGame first, DuplicateGame second);

    std::uint64_t DealSeed() const { return dealSeed_; }
    const DuplicateGame& First() const { return first_; }
    const DuplicateGame& Second() const { return second_; }
    bool Truncated() const { return first_.Truncated() || second_.Truncated(); }
    /// The mean of A's two margins; absent when truncated.
    std::optional<double> Difference() const;

private:
    std::uint64_t dealSeed_;
    DuplicateGame first_;
    DuplicateGame second_;
};

} // namespace burraco
