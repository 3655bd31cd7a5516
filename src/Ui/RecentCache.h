#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>

namespace burraco::ui {

/// Remembers at least the `capacity` values used last, and at most twice as many.
template <class Key, class Value>
class RecentCache {
public:
    explicit RecentCache(std::size_t capacity) : capacity_(capacity) {}

    template <class Make>
    Value Get(const Key& key, Make make) {
        if (const auto hit = young_.find(key); hit != young_.end()) return hit->second;
        auto aged = old_.extract(key);
        Value value = aged ? std::move(aged.mapped()) : make();
        if (young_.size() >= capacity_) old_ = std::exchange(young_, {});
        young_.emplace(key, value);
        return value;
    }

private:
    std::size_t capacity_;
    std::unordered_map<Key, Value> young_, old_;
};

} // namespace burraco::ui
