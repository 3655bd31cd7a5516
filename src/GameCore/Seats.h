#pragma once

namespace burraco {

inline constexpr int SeatCount = 4;
inline constexpr int TeamCount = 2;

constexpr bool IsSeat(int seat) {
    return seat >= 0 && seat < SeatCount;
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
