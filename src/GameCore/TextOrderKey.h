#pragma once

#include "GameCore/CardSet.h"

#include <algorithm>
#include <array>
#include <bit>
#include <compare>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace burraco {

/// A few bytes that sort as a JSON key text would, without writing the text. Add the members that can differ, in the
/// order in which the text has them; numbers lie in -1..107.
///
/// The bytes are compared eight at a time, as words read from their most significant end, which orders them as
/// comparing byte by byte does. Unused bytes are zero.
class TextOrderKey {
public:
    /// A number followed by a comma.
    void Add(int number) { Put(Places[Slot(number, false)]); }
    /// A number followed by a closing bracket or brace.
    void AddLast(int number) { Put(Places[Slot(number, true)]); }
    /// An array that is not empty.
    void AddArray(const auto& numbers) {
        bool first = true;
        int previous = 0;
        for (int number : numbers) {
            if (!first) Add(previous);
            first = false;
            previous = number;
        }
        AddLast(previous);
    }

    /// The first eight bytes, which order most keys already.
    std::uint64_t Leading() const { return Word(0); }

    /// Calls `visit` with each card in the order of the ids' texts, each followed by a comma, or with `last` by a
    /// closing bracket or brace: moves whose keys differ in one card alone are listed in order without sorting.
    static void ForEachInOrder(CardSet cards, bool last, auto&& visit) {
        std::array<std::uint64_t, 2> places{};
        for (int card : cards) {
            const int place = PlaceOfId[last][card];
            places[place / 64] |= std::uint64_t{1} << (place % 64);
        }
        for (int word = 0; word < 2; ++word)
            for (std::uint64_t bits = places[word]; bits != 0; bits &= bits - 1)
                visit(IdInPlace[last][64 * word + std::countr_zero(bits)]);
    }

    /// Mixes all the bytes, for a table of keys.
    std::uint64_t Hash() const {
        std::uint64_t hash = size_;
        for (int word = 0; word < WordCount; ++word) {
            hash = (hash ^ Word(word)) * 0x9E3779B97F4A7C15;
            hash ^= hash >> 29;
        }
        return hash;
    }

    bool operator==(const TextOrderKey& other) const { return size_ == other.size_ && bytes_ == other.bytes_; }
    std::strong_ordering operator<=>(const TextOrderKey& other) const {
        for (int word = 0; word < WordCount; ++word)
            if (const std::uint64_t mine = Word(word), theirs = other.Word(word); mine != theirs)
                return mine <=> theirs;
        // Unused bytes are the place of "-1,", the first of all, so a key can match the start of a longer one byte for
        // byte. It is that key's beginning, and sorts first, as a text does before its continuation.
        return size_ <=> other.size_;
    }

private:
    static constexpr int SlotCount = 2 * (CardCodes::DeckSize + 1);
    static constexpr int WordCount = 5;
    using PlaceTable = std::array<std::uint8_t, SlotCount>;

    static constexpr int Slot(int number, bool last) { return 2 * (number + 1) + last; }

    void Put(std::uint8_t place) { bytes_[size_++] = place; }

    std::uint64_t Word(int index) const {
        std::uint64_t word;
        std::memcpy(&word, bytes_.data() + 8 * index, sizeof word);
        if constexpr (std::endian::native == std::endian::little) word = __builtin_bswap64(word);
        return word;
    }

    using IdList = std::array<std::uint8_t, CardCodes::DeckSize>;
    using IdTable = std::array<IdList, 2>;

    static constexpr PlaceTable CountPlaces();
    static constexpr IdList OrderIds(bool last);
    static constexpr IdList PlaceIds(bool last);

    /// For each number and what follows it: how many such pairs sort before it.
    static const PlaceTable Places;
    /// Without and with `last`: the ids in the order of their texts, and the place of each id in that order.
    static const IdTable IdInPlace;
    static const IdTable PlaceOfId;

    std::array<std::uint8_t, 8 * WordCount> bytes_{};
    std::uint8_t size_ = 0;
};

namespace detail {

/// Puts items in the order of their keys, one for each, and keeps the first item of every key. Items are ordered by
/// the keys' leading words, and the whole keys are read only where those are equal.
template <class T>
void OrderByKeys(std::vector<T>& items, const std::vector<TextOrderKey>& keys) {
    thread_local std::vector<std::pair<std::uint64_t, int>> order;
    thread_local std::vector<T> sorted;
    order.clear();
    for (int index = 0; index < static_cast<int>(keys.size()); ++index)
        order.emplace_back(keys[index].Leading(), index);
    std::sort(order.begin(), order.end(), [&keys](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first < b.first;
        const std::strong_ordering byKey = keys[a.second] <=> keys[b.second];
        return byKey != 0 ? byKey < 0 : a.second < b.second;
    });

    sorted.clear();
    sorted.reserve(items.size());
    for (std::size_t place = 0; place < order.size(); ++place) {
        const int index = order[place].second;
        if (place == 0 || keys[index] != keys[order[place - 1].second]) sorted.push_back(std::move(items[index]));
    }
    items.swap(sorted);
    sorted.clear();
}

} // namespace detail

/// How often items share a key, which decides how the first of each is found; the result is the same either way.
enum class SharedKeys {
    /// The items are sorted, and the repeats that follow the first of a key are dropped.
    Few,
    /// The first item of each key is found by hashing the keys, and only those items are sorted.
    Many,
};

/// Sorts by a `TextOrderKey`, which is made once for each item, and keeps the first item of every key. The working
/// lists stay with the thread, so that a search that sorts for every position allocates nothing once they have grown;
/// `keyOf` must not sort in turn.
template <class T>
void SortFirstOfEachKey(std::vector<T>& items, auto keyOf, SharedKeys shared = SharedKeys::Few) {
    thread_local std::vector<TextOrderKey> keys;
    keys.clear();
    if (shared == SharedKeys::Few) {
        for (const T& item : items) keys.push_back(std::invoke(keyOf, item));
        return detail::OrderByKeys(items, keys);
    }
    thread_local std::vector<int> slots;
    thread_local std::vector<T> firsts;
    firsts.clear();
    constexpr int Empty = -1;
    const std::size_t mask = std::bit_ceil(2 * items.size() + 1) - 1;
    slots.assign(mask + 1, Empty);
    for (T& item : items) {
        const TextOrderKey key = std::invoke(keyOf, item);
        std::size_t slot = key.Hash() & mask;
        while (slots[slot] != Empty && keys[slots[slot]] != key) slot = (slot + 1) & mask;
        if (slots[slot] != Empty) continue;
        slots[slot] = static_cast<int>(keys.size());
        keys.push_back(key);
        firsts.push_back(std::move(item));
    }
    detail::OrderByKeys(firsts, keys);
    items.swap(firsts);
    firsts.clear();
}

} // namespace burraco
