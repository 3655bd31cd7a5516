#pragma once

#include "GameCore/CardCodes.h"

#include <algorithm>
#include <array>
#include <compare>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace burraco {

/// A few bytes that sort as a JSON key text would, without writing the text. Add the members that can differ, in the
/// order in which the text has them; numbers lie in -1..107.
class TextOrderKey {
public:
    /// A number followed by a comma.
    void Add(int number) { bytes_[size_++] = Places[Slot(number, false)]; }
    /// A number followed by a closing bracket or brace.
    void AddLast(int number) { bytes_[size_++] = Places[Slot(number, true)]; }
    /// An array that is not empty.
    void AddArray(const auto& numbers) {
        int previous = 0;
        for (int number : numbers) Add(previous = number);
        --size_;
        AddLast(previous);
    }

    bool operator==(const TextOrderKey& other) const { return bytes_ == other.bytes_; }
    std::strong_ordering operator<=>(const TextOrderKey& other) const {
        return std::memcmp(bytes_.data(), other.bytes_.data(), bytes_.size()) <=> 0;
    }

private:
    static constexpr int SlotCount = 2 * (CardCodes::DeckSize + 1);
    using PlaceTable = std::array<std::uint8_t, SlotCount>;

    static constexpr int Slot(int number, bool last) { return 2 * (number + 1) + last; }

    /// For each number and what follows it: how many such pairs sort before it.
    static const PlaceTable Places;

    std::array<std::uint8_t, 39> bytes_{};
    std::uint8_t size_ = 0;
};

/// Sorts by a `TextOrderKey`, which is made once for each item, and keeps the first item of every key.
template <class T>
void SortDistinct(std::vector<T>& items, auto keyOf) {
    std::vector<std::pair<TextOrderKey, int>> order;
    order.reserve(items.size());
    for (const T& item : items) order.emplace_back(std::invoke(keyOf, item), static_cast<int>(order.size()));
    std::sort(order.begin(), order.end());

    std::vector<T> sorted;
    sorted.reserve(items.size());
    for (std::size_t place = 0; place < order.size(); ++place)
        if (place == 0 || order[place].first != order[place - 1].first)
            sorted.push_back(std::move(items[order[place].second]));
    items = std::move(sorted);
}

} // namespace burraco
