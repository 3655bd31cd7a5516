#pragma once

namespace burraco {

inline constexpr int SeatCount = 4;
inline constexpr int TeamCount = 2;

constexpr bool IsSeat(int seat) {
    return seat >= 0 && seat < SeatCount;
}

constexpr bool IsTeam(int team) {
    return team >= 0 && team < TeamCount;
}

/// The upper bound lies beyond any round, and leaves a restored state room to count on without overflow.
constexpr bool IsTurn(int turn) {
    return turn >= 0 && turn <= 1'000'000'000;
}

constexpr int TeamOf(int seat) {
    return seat % TeamCount;
}

constexpr int NextSeat(int seat) {
    return (seat + 1) % SeatCount;
}

constexpr int PartnerOf(int seat) {
    return (seat + 2) % SeatCount;
}

} // namespace burraco
