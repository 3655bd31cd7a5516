#pragma once

#include "GameCore/Brazil/BrazilPosition.h"

#include <memory>

namespace burraco {

/// Whether a view carries the round's events, and what they reveal of the pile and the hands.
enum class PublicHistory { Omitted, Included };

/// One immutable, valid position of a Brazilian round. Copies share it. Refusals are `ArgumentError`s.
class BrazilGameState {
public:
    /// Deals a round in which the seat after the dealer plays first.
    static BrazilGameState New(std::uint64_t seed, std::string_view profile, int dealer = 3);
    static BrazilGameState Restore(const BrazilStateDto& snapshot);
    /// Replaces the document's events by a snapshot of what lies open now.
    static BrazilGameState RestoreWithoutHistory(BrazilStateDto snapshot);
    static BrazilGameState FromJson(std::string_view json);

    const BrazilPosition& Data() const { return *position_; }
    const BrazilProfile& Profile() const { return *position_->profile; }
    const BrazilRulesDto& Rules() const { return Profile().Settings(); }
    int CurrentPlayer() const { return position_->currentPlayer; }
    int Turn() const { return position_->turn; }
    burraco::Phase Phase() const { return position_->phase; }
    BrazilTerminalReason TerminalReason() const { return position_->terminalReason; }
    bool IsTerminal() const { return position_->phase == Phase::Ended; }
    /// True for copies of one state, false for an equal state that was built apart.
    bool IsSameAs(const BrazilGameState& other) const { return position_ == other.position_; }

    BrazilStateDto ExportFullState() const { return position_->ToDto(); }
    std::string ToJson() const;
    /// The hash of the document, worked out on each call.
    std::string Fingerprint() const;

    /// The seat's view, by card id.
    BrazilObservationDto Observe(int viewer, PublicHistory history) const;

private:
    friend class BrazilEngine;

    /// Trusts the position: a legal move leads from a valid one to a valid one.
    explicit BrazilGameState(std::shared_ptr<const BrazilPosition> position) : position_(std::move(position)) {}

    std::shared_ptr<const BrazilPosition> position_;
};

} // namespace burraco
