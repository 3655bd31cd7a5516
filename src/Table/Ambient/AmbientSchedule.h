#pragma once

#include "GameCore/SeededRandom.h"

#include <array>
#include <limits>
#include <optional>
#include <string_view>

namespace burraco {

enum class AmbientRole { Hand, Opponent };

/// Why a take ended. Anything but `Completed` and `Failed` is a cut.
enum class AmbientEnd { Completed, Touch, Quiet, Covered, Hidden, Paused, ReducedMotion, Failed, Probe };

/// In lower case, as in the log and in resource names.
std::string_view Name(AmbientRole role);
std::string_view Name(AmbientEnd end);

/// The table as it is in one frame.
struct AmbientStage {
    bool paused = false;
    bool reducedMotion = false;
    /// A page lies over the table.
    bool covered = false;
    /// A move is playing or a card is dragged, so the actors should keep quiet.
    bool quiet = false;
    bool handVisible = false;
    bool othersTurn = false;

    bool Halted() const { return paused || reducedMotion || covered; }
    /// The person's hand may fidget while the others play.
    bool Hushes(AmbientRole role) const { return quiet && !(role == AmbientRole::Hand && othersTurn); }
};

/// Decides when each actor moves and what cuts it short: one at a time, at calm moments, with long pauses between.
/// Times are seconds of real time.
class AmbientSchedule {
public:
    /// How long the person must have been idle before the hand moves, and the table calm before the opponent does.
    static constexpr double HandIdle = 3, Settle = 1;
    /// The least pause after the other role's take, and after a role's own take was cut.
    static constexpr double Breath = 1.5, Retry = 3;

    AmbientSchedule(double now, std::uint64_t seed);

    std::optional<AmbientRole> Running() const { return running_; }
    double NextStart(AmbientRole role) const { return next_[static_cast<int>(role)]; }

    void Touch(double now) { lastTouch_ = now; }
    void Resume(double now) { lastTouch_ = calmSince_ = now; }

    /// The role that should start now. Ask in every frame: it also notes unrest.
    std::optional<AmbientRole> Due(double now, const AmbientStage& stage);
    /// Why the running take must be cut, if it must. One that is `playing` already is cut less readily.
    std::optional<AmbientEnd> Interrupt(const AmbientStage& stage, bool playing) const;
    void Started(AmbientRole role, double now);
    void Ended(AmbientRole role, double now, AmbientEnd reason);

    /// One word for the log on what the role is waiting for.
    std::string_view Waiting(AmbientRole role, double now, const AmbientStage& stage) const;

private:
    double& Next(AmbientRole role) { return next_[static_cast<int>(role)]; }
    double IdleSince(const AmbientStage& stage) const;
    bool HandReady(double now, const AmbientStage& stage) const;

    SeededRandom random_;
    std::array<double, 2> next_;
    double lastTouch_ = -std::numeric_limits<double>::infinity();
    double calmSince_;
    double startedAt_ = 0;
    std::optional<AmbientRole> running_, lastCompleted_;
};

} // namespace burraco
