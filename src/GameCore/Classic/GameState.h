#pragma once

#include "Contracts/ClassicDocuments.h"
#include "GameCore/RuleProfile.h"

#include <memory>

namespace burraco {

/// One immutable, valid position of a classic round. Copies share their document.
class GameState {
public:
    static constexpr char EngineVersion[] = "0.1.0";

    /// Deals a round in which seat 0 plays first.
    static GameState New(std::uint64_t seed, const RuleProfile& rules = RuleProfile::Experimental);
    /// Raises `ArgumentError`, naming the broken invariant, for a document that is no position of the game.
    static GameState Restore(StateDto snapshot);
    static GameState FromJson(std::string_view json);

    const StateDto& Data() const { return *data_; }
    const RuleProfile& Rules() const { return *rules_; }
    int CurrentPlayer() const { return data_->currentPlayer; }
    burraco::Phase Phase() const { return data_->phase; }
    int Turn() const { return data_->turn; }
    burraco::TerminalReason TerminalReason() const { return data_->terminalReason; }
    bool IsTerminal() const { return data_->phase == Phase::Ended; }

    StateDto ExportFullState() const { return *data_; }
    std::string ToJson() const;
    /// The hash of the document, worked out on each call.
    std::string Fingerprint() const;

    /// Raises `OutOfRangeError` for a viewer that is no seat.
    ObservationDto Observe(int viewer) const;

private:
    friend class GameEngine;

    /// Trusts the document: a legal move leads from a valid position to a valid one.
    GameState(StateDto data, const RuleProfile& rules);
    /// The document, moved out when no other copy shares it. Leaves the state empty.
    StateDto ReleaseData() &&;

    /// Never changed while shared.
    std::shared_ptr<StateDto> data_;
    const RuleProfile* rules_;
};

} // namespace burraco
