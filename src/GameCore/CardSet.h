#pragma once

#include "GameCore/CardCodes.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <vector>

namespace burraco {

/// A set of cards as two bit masks, one a pack: bit `id % 54` of word `id / 54`. It iterates by ascending id.
/// Every id handed in must be valid.
class CardSet {
public:
    class Iterator;

    constexpr CardSet() = default;

    static constexpr CardSet Single(int card) {
        // Every set operation on one card starts here, so it neither divides nor branches.
        const std::uint64_t second = card >= CardCodes::PackSize;
        const std::uint64_t bit = std::uint64_t{1} << (card - CardCodes::PackSize * static_cast<int>(second));
        return CardSet(bit & (second - 1), bit & -second);
    }
    static constexpr CardSet Of(std::span<const int> cards) {
        CardSet set;
        for (int card : cards) set.Add(card);
        return set;
    }
    /// For ids from outside: absent unless each is valid and none repeats.
    static constexpr std::optional<CardSet> OfDistinct(std::span<const int> cards) {
        CardSet set;
        for (int card : cards) {
            if (!CardCodes::IsValid(card) || set.Contains(card)) return std::nullopt;
            set.Add(card);
        }
        return set;
    }
    static constexpr CardSet All() { return InBothPacks((std::uint64_t{1} << CardCodes::PackSize) - 1); }
    static constexpr CardSet OfSuit(int suit) {
        return InBothPacks(std::uint64_t{0x1FFF} << (suit * CardCodes::RankCount));
    }
    /// Ace 1 .. King 13.
    static constexpr CardSet OfRank(int rank) { return InBothPacks(Aces << (rank - 1)); }
    static constexpr CardSet Jokers() { return InBothPacks(std::uint64_t{3} << 52); }
    static constexpr CardSet Wilds() { return Jokers() | OfRank(2); }
    /// The cards that show a face 0..52.
    static constexpr CardSet OfFace(int face) { return face == 52 ? Jokers() : InBothPacks(std::uint64_t{1} << face); }
    /// The two natural cards for a rank 1..14 of a run in that suit.
    static constexpr CardSet OfRunPlace(int suit, int rank) {
        return OfFace(CardCodes::NaturalId(0, suit, rank == CardCodes::HighAce ? 1 : rank));
    }

    constexpr bool Empty() const { return (first_ | second_) == 0; }
    constexpr int Count() const { return std::popcount(first_) + std::popcount(second_); }
    constexpr bool Contains(int card) const { return !(*this & Single(card)).Empty(); }
    constexpr bool ContainsAll(CardSet cards) const { return (cards - *this).Empty(); }
    /// For ids from outside: whether each is that of a card in the set.
    constexpr bool Holds(std::span<const int> cards) const {
        return std::ranges::all_of(cards, [this](int card) { return CardCodes::IsValid(card) && Contains(card); });
    }
    /// The smallest id of a set that is not empty.
    constexpr int Lowest() const {
        return first_ != 0 ? std::countr_zero(first_) : CardCodes::PackSize + std::countr_zero(second_);
    }
    /// Bit r - 1 tells whether the set holds the suit's rank r from either pack.
    constexpr unsigned RanksOfSuit(int suit) const {
        return static_cast<unsigned>((first_ | second_) >> (suit * CardCodes::RankCount)) & 0x1FFF;
    }
    /// As `RanksOfSuit`, with an Ace at rank 14 too.
    constexpr unsigned RunRanksOfSuit(int suit) const {
        const unsigned ranks = RanksOfSuit(suit);
        return ranks | (ranks & 1) << CardCodes::RankCount;
    }

    /// Calls `visit` with the face of each card, in ascending order of the faces: a face twice when both packs hold it.
    constexpr void ForEachFace(auto&& visit) const {
        constexpr int Joker = CardCodes::SuitCount * CardCodes::RankCount;
        for (std::uint64_t both = first_ | second_; both != 0; both &= both - 1) {
            const int bit = std::countr_zero(both);
            const int face = std::min(bit, Joker);
            visit(face);
            if ((first_ & second_) >> bit & 1) visit(face);
        }
    }

    constexpr void Add(int card) { *this |= Single(card); }
    constexpr void Remove(int card) { *this -= Single(card); }
    constexpr void RemoveLowest() {
        std::uint64_t& word = first_ != 0 ? first_ : second_;
        word &= word - 1;
    }

    friend constexpr CardSet operator|(CardSet a, CardSet b) { return {a.first_ | b.first_, a.second_ | b.second_}; }
    friend constexpr CardSet operator&(CardSet a, CardSet b) { return {a.first_ & b.first_, a.second_ & b.second_}; }
    friend constexpr CardSet operator-(CardSet a, CardSet b) { return {a.first_ & ~b.first_, a.second_ & ~b.second_}; }
    constexpr CardSet& operator|=(CardSet other) { return *this = *this | other; }
    constexpr CardSet& operator-=(CardSet other) { return *this = *this - other; }
    constexpr bool operator==(const CardSet&) const = default;

    constexpr Iterator begin() const;
    constexpr Iterator end() const;
    std::vector<int> ToVector() const;

private:
    static constexpr std::uint64_t Aces = 1 | 1 << 13 | 1 << 26 | std::uint64_t{1} << 39;

    constexpr CardSet(std::uint64_t first, std::uint64_t second) : first_(first), second_(second) {}
    static constexpr CardSet InBothPacks(std::uint64_t codes) { return {codes, codes}; }

    std::uint64_t first_ = 0;
    std::uint64_t second_ = 0;
};

class CardSet::Iterator {
public:
    using iterator_category = std::input_iterator_tag;
    using iterator_concept = std::forward_iterator_tag;
    using value_type = int;
    using difference_type = std::ptrdiff_t;

    constexpr Iterator() = default;
    constexpr explicit Iterator(CardSet rest) : rest_(rest) {}

    constexpr int operator*() const { return rest_.Lowest(); }
    constexpr Iterator& operator++() {
        rest_.RemoveLowest();
        return *this;
    }
    constexpr Iterator operator++(int) {
        const Iterator before = *this;
        ++*this;
        return before;
    }
    constexpr bool operator==(const Iterator&) const = default;

private:
    CardSet rest_;
};

constexpr CardSet::Iterator CardSet::begin() const {
    return Iterator(*this);
}

constexpr CardSet::Iterator CardSet::end() const {
    return {};
}

inline std::vector<int> CardSet::ToVector() const {
    std::vector<int> cards;
    cards.reserve(Count());
    for (int card : *this) cards.push_back(card);
    return cards;
}

} // namespace burraco
