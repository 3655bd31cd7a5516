#pragma once

/// Decodes raw card ids without checking them.
///
/// Two packs of 54 give the ids 0..107. Within a pack, 0..51 are the thirteen ranks of each suit in turn, Ace first,
/// and 52 and 53 are jokers.
namespace burraco::CardCodes {

inline constexpr int PackSize = 54;
inline constexpr int DeckSize = 2 * PackSize;
inline constexpr int SuitCount = 4;
inline constexpr int RankCount = 13;
/// The rank that an Ace stands for above the King.
inline constexpr int HighAce = RankCount + 1;

constexpr bool IsValid(int id) {
    return id >= 0 && id < DeckSize;
}

constexpr bool IsJoker(int id) {
    return id % PackSize >= SuitCount * RankCount;
}

/// 0..3, and 4 for a joker.
constexpr int Suit(int id) {
    return id % PackSize / RankCount;
}

/// Ace 1 .. King 13, and 0 for a joker.
constexpr int Rank(int id) {
    return IsJoker(id) ? 0 : id % PackSize % RankCount + 1;
}

/// A joker or a Two.
constexpr bool IsWild(int id) {
    return IsJoker(id) || Rank(id) == 2;
}

/// Whether the card is the natural one for a rank 1..14 of a run in that suit.
constexpr bool FitsRun(int id, int suit, int rank) {
    return !IsJoker(id) && Suit(id) == suit && Rank(id) == (rank == HighAce ? 1 : rank);
}

/// The card's value under the Italian rules.
constexpr int Points(int id) {
    constexpr int ByRank[] = {30, 15, 20, 5, 5, 5, 5, 5, 10, 10, 10, 10, 10, 10};
    return ByRank[Rank(id)];
}

constexpr int TotalPoints(const auto& ids) {
    int points = 0;
    for (int id : ids) points += Points(id);
    return points;
}

constexpr int NaturalId(int pack, int suit, int rank) {
    return pack * PackSize + suit * RankCount + rank - 1;
}

} // namespace burraco::CardCodes
