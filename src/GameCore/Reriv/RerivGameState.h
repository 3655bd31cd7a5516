#pragma once

#include "GameCore/Reriv/RerivMove.h"
#include "GameCore/Reriv/RerivPosition.h"
#include "GameCore/SharedLog.h"

#include <string>
#include <string_view>
#include <variant>

namespace burraco {

/// The public past of a round, which successive states share.
struct RerivHistory {
    struct Discard {
        int seat;
        int face;
    };

    /// An entry of the public log. A move played keeps its packed form, and becomes an event document only when the
    /// state's document is written.
    class Event {
    public:
        using Pile = decltype(RerivTable::discard);

        explicit Event(PublicEventV3Dto document) : entry_(std::move(document)) {}
        /// The pile is the one that the move collects; other moves show none.
        Event(const RerivMove& move, int turn, int seat, const Pile& pile)
            : entry_(Played{move, turn, seat, move.kind == ActionKind::CollectDiscard ? pile : Pile()}) {}

        PublicEventV3Dto ToDto() const;

    private:
        struct Played {
            RerivMove move;
            int turn;
            int seat;
            Pile pile;
        };

        std::variant<PublicEventV3Dto, Played> entry_;
    };

    SharedLog<Event> events;
    SharedLog<Discard> discards;
    std::array<int, SeatCount> pickups{};
};

/// One moment of a RERIV round. It never changes, is cheap to copy, and may be read from any thread.
/// A state is dealt, restored from a document that keeps every invariant, or made by the engine from another.
class RerivGameState {
public:
    static constexpr int DefaultDealer = 3;

    /// Raises `ArgumentError` for rules that the engine does not implement or a dealer that is no seat.
    static RerivGameState New(std::uint64_t seed, const RulesV3Dto& rules = {}, int dealer = DefaultDealer);
    /// Raises `ArgumentError` naming the first invariant that the document breaks.
    static RerivGameState Restore(const StateV3Dto& snapshot);
    static RerivGameState FromJson(std::string_view json);

    int CurrentPlayer() const { return position_.table.currentPlayer; }
    int Turn() const { return position_.table.turn; }
    burraco::Phase Phase() const { return position_.table.phase; }
    bool IsTerminal() const { return position_.IsTerminal(); }
    TerminalReasonV3 TerminalReason() const { return position_.table.terminalReason; }
    RulesV3Dto Rules() const { return position_.table.rules.Settings(); }
    const RerivPosition& Position() const { return position_; }

    PublicStateV3Dto ExportPublicState() const;
    StateV3Dto ExportFullState() const;
    std::string ToJson() const;
    /// The hash of the full state's document.
    std::string Fingerprint() const;
    /// Raises `OutOfRangeError` for a viewer that is no seat.
    ObservationV3Dto Observe(int viewer) const;

private:
    friend class RerivEngine;

    RerivGameState() = default;

    RerivPosition position_;
    RerivHistory history_;
};

} // namespace burraco
