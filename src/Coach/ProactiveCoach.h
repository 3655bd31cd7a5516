#pragma once

#include "Contracts/TableDocuments.h"

#include <optional>

namespace burraco {

/// Decides when the table offers help unasked: after half a minute of the person's turn without a touch, once for each
/// turn and phase. Times are seconds of real time.
class ProactiveCoach {
public:
    static constexpr double IdleSeconds = 30;

    bool Enabled() const { return enabled_; }
    /// Also counts as an interaction.
    void SetEnabled(bool enabled, double time);
    bool Offered() const { return offered_; }

    void Observe(int turn, Phase phase, bool human, double time);
    /// Withdraws the offer and restarts the wait.
    void Interact(double time);
    /// The coach was opened, so there is nothing to offer in this turn and phase.
    void Dismiss(double time);

    /// True when the offer is to be shown now.
    bool TryOffer(double time, bool human, bool busy, bool panelOpen);
    /// When `TryOffer` is next worth asking.
    std::optional<double> DueAt() const;

private:
    bool enabled_ = false;
    bool offered_ = false;
    bool alreadyOffered_ = false;
    std::optional<std::pair<int, Phase>> moment_;
    double lastInteraction_ = 0;
};

} // namespace burraco
