/*
 * Stores a short sequence in a fixed array with a count beside it. Elements from the count onwards
 * are leftovers or defaults, which iteration and comparison pass over. Only growth is checked;
 * indexes and non-emptiness are up to the caller.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>

namespace burraco {

/// A sequence of at most `Capacity` small values that never allocates, so that states and moves copy cheaply.
/// Growing beyond the capacity raises `std::length_error`.
template <class T, int Capacity>
class InlineVector {
    // The count is a uint8_t, so a capacity above 255 could not be counted.
    static_assert(Capacity <= UINT8_MAX);

public:
    using value_type = T;

    constexpr InlineVector() = default;
    constexpr InlineVector(std::initializer_list<T> values) {
        for (const T& value : values) push_back(value);
    }

    constexpr int size() const { return size_; }
    constexpr bool empty() const { return size_ == 0; }
    constexpr T* begin() { return values_.data(); }
    constexpr T* end() { return begin() + size_; }
    constexpr const T* begin() const { return values_.data(); }
    constexpr const T* end() const { return begin() + size_; }
    constexpr T& operator[](int index) { return values_[index]; }
    constexpr const T& operator[](int index) const { return values_[index]; }
    constexpr const T& front() const { return values_[0]; }
    // Needs at least one element, as does pop_back.
    constexpr const T& back() const { return values_[size_ - 1]; }

    constexpr void push_back(const T& value) {
        if (size_ == Capacity) throw std::length_error("InlineVector is full.");
        values_[size_++] = value;
    }
    constexpr void pop_back() { --size_; }
    // Resets the count alone; old values stay in the array until they are overwritten.
    constexpr void clear() { size_ = 0; }

    // Compares the counted elements, so leftovers from removed values make no difference.
    friend constexpr bool operator==(const InlineVector& a, const InlineVector& b) { return std::ranges::equal(a, b); }

private:
    std::array<T, Capacity> values_{};
    std::uint8_t size_ = 0;
};

} // namespace burraco
