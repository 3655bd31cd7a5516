#pragma once

#include <chrono>
#include <cstdint>

namespace burraco {

/// The calendar time, for dates that are stored or sent. Durations are measured on the frame loop's clocks.
class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    virtual ~WallClock() = default;

    virtual TimePoint Now() const = 0;

    std::int64_t UnixSeconds() const {
        return std::chrono::floor<std::chrono::seconds>(Now().time_since_epoch()).count();
    }
};

class SystemWallClock final : public WallClock {
public:
    TimePoint Now() const override { return std::chrono::system_clock::now(); }
};

} // namespace burraco
