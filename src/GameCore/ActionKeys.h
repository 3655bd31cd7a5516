#pragma once

#include "Contracts/TableDocuments.h"

#include <cstdint>
#include <span>
#include <string>

/// The key of a classic move is the canonical JSON of its `ActionDto`. Moves are listed in the ordinal order of their
/// keys, where `[100]` < `[10]` < `[50]` < `[5]`; the order keys are integers that sort the same way.
namespace burraco::ActionKeys {

inline constexpr char DrawStock[] =
    R"({"kind":0,"cards":[],"meld_kind":0,"start_rank":0,"suit":-1,"meld_index":-1,"prepend":false})";
inline constexpr char CollectDiscard[] =
    R"({"kind":1,"cards":[],"meld_kind":0,"start_rank":0,"suit":-1,"meld_index":-1,"prepend":false})";

std::string Write(const ActionDto& action);
std::string Discard(int card);
std::string Extend(int meldIndex, int card, bool prepend);
std::string Create(MeldKind meldKind, std::span<const int> cards, int startRank, int suit);

/// Eleven bits that sort a number -1..999 as its text does: three base-12 places holding digit + 1, and `missing`
/// where the number has run out of digits.
constexpr std::uint64_t DigitOrder(int number, int missing) {
    if (number <= 9) return (number + 1) * 144 + missing * 12 + missing;
    if (number <= 99) return (number / 10 + 1) * 144 + (number % 10 + 1) * 12 + missing;
    return (number / 100 + 1) * 144 + (number / 10 % 10 + 1) * 12 + (number % 10 + 1);
}

/// For a number followed by a comma, which sorts below every digit.
constexpr std::uint64_t NumberOrder(int number) {
    return DigitOrder(number, 0);
}

/// For a number followed by a closing bracket or brace, which sorts above every digit.
constexpr std::uint64_t LastNumberOrder(int number) {
    return DigitOrder(number, 11);
}

constexpr std::uint64_t KindOrder(ActionKind kind) {
    return static_cast<std::uint64_t>(kind) << 60;
}

constexpr std::uint64_t DiscardOrder(int card) {
    return KindOrder(ActionKind::Discard) | LastNumberOrder(card) << 48;
}

constexpr std::uint64_t ExtendOrder(int meldIndex, int card, bool prepend) {
    return KindOrder(ActionKind::ExtendMeld) | LastNumberOrder(card) << 48 | NumberOrder(meldIndex) << 37 |
           static_cast<std::uint64_t>(prepend);
}

/// For a meld of exactly three cards.
constexpr std::uint64_t CreateOrder(int first, int second, int third, MeldKind meldKind, int startRank, int suit) {
    return KindOrder(ActionKind::CreateMeld) | NumberOrder(first) << 48 | NumberOrder(second) << 37 |
           LastNumberOrder(third) << 26 | static_cast<std::uint64_t>(meldKind) << 25 | NumberOrder(startRank) << 14 |
           static_cast<std::uint64_t>(suit + 1) << 11;
}

} // namespace burraco::ActionKeys
