/*
 * Records the public events of a round and proves a log by replaying it. `Add` feeds each event to
 * the knowledge and then stores it, and `Record` derives the events of one move from the positions
 * around it. For validation a `ReplayedTable` starts from the deal, applies the events in order,
 * settles the last turn in `Finish` and is then compared with an observed view. `Validate` also
 * holds the known cards of each seat against its real hand, which a public view cannot show.
 */
#include "GameCore/Classic/PublicLog.h"

#include "GameCore/CardSet.h"
#include "GameCore/Classic/MeldRules.h"
#include "GameCore/Deal.h"

#include <fmt/core.h>

#include <algorithm>

namespace burraco {
namespace {

int PotsTaken(const std::vector<bool>& flags) {
    return static_cast<int>(std::count(flags.begin(), flags.end(), true));
}

// Reads the position before the move: the pile is still there to be named, and the number of melds
// is the index that a new one gets.
PublicEvent EventOf(const StateDto& before, const ActionDto& move) {
    const int seat = before.currentPlayer;
    switch (move.kind) {
        case ActionKind::DrawStock: return PublicEvent::DrawStock(seat);
        case ActionKind::CollectDiscard: return PublicEvent::CollectDiscard(seat, before.discard);
        case ActionKind::CreateMeld:
            return PublicEvent::CreateMeld(seat, move.cards, move.meldKind, move.startRank, move.suit,
                                           static_cast<int>(before.melds.size()));
        case ActionKind::ExtendMeld:
            return PublicEvent::ExtendMeld(seat, move.cards.at(0), move.meldIndex, move.prepend);
        case ActionKind::Discard: return PublicEvent::Discard(seat, move.cards.at(0));
    }
    throw ArgumentError("Unknown action.", "action");
}

/// The table as an onlooker who is told the events would lay it out.
class ReplayedTable {
public:
    // The turn passes only when the next event arrives, not at the discard itself. A pot taken by
    // discarding the last card is still an event of the seat that discarded, so `seat_` must not
    // have moved on by then.
    void Apply(const PublicEventDto& event) {
        if (event.kind != PublicEventKind::TakePot) {
            // The pot has to follow directly on the play that emptied the hand, so any other event
            // in between is an error.
            RequireNoPotDue();
            if (discarded_) PassTurn();
        }
        Require(event.seat == seat_, "a seat acted out of turn");
        switch (event.kind) {
            case PublicEventKind::DrawStock:
            case PublicEventKind::CollectDiscard: Draw(event); break;
            case PublicEventKind::TakePot: TakePot(event); break;
            default: Play(event); break;
        }
        ++index_;
    }

    void Finish(bool ended) {
        RequireNoPotDue();
        Require(discarded_ || !ended, "the round can only end with a discard");
        // No later event will pass the last turn, so it is done here. After the closing discard it
        // is left out, and the seat and turn stay those of the player who closed.
        if (discarded_ && !ended) PassTurn();
    }

    /// The first part of the view that differs from this table, if any.
    const char* Difference(const ObservationDto& view) const {
        if (view.currentPlayer != seat_) return "current player";
        if (view.turn != turn_) return "turn";
        // The table has no Ended phase of its own; `Finish` has already asked for a final discard
        // in that case.
        if (view.phase != Phase::Ended && view.phase != (drew_ ? Phase::Play : Phase::Draw)) return "phase";
        if (view.handCounts != handCounts_) return "hand counts";
        if (view.stockCount != stock_) return "stock count";
        if (!IsPile(view.discard)) return "discard pile";
        if (view.melds != melds_) return "melds";
        if (view.pozzettoTaken != potTaken_) return "pots";
        return nullptr;
    }

private:
    /// The card turned up at the deal, which no event names.
    static constexpr int Unknown = -1;

    void Require(bool holds, const char* reason) const {
        if (!holds) throw ArgumentError(fmt::format("Public log is inconsistent at event {}: {}.", index_, reason));
    }

    void RequireNoPotDue() const { Require(!potDue_, "a hand emptied without taking a pot"); }

    bool IsPile(const std::vector<int>& cards) const {
        // Both piles need the same length. The unknown first card matches whatever the other pile
        // has in its place.
        return std::ranges::equal(pile_, cards, [](int known, int card) { return known == Unknown || known == card; });
    }

    void PassTurn() {
        seat_ = NextSeat(seat_);
        ++turn_;
        drew_ = discarded_ = false;
    }

    void Draw(const PublicEventDto& event) {
        Require(!drew_, "a second draw in one turn");
        drew_ = true;
        if (event.kind == PublicEventKind::DrawStock) {
            // The test also takes the card: with one card left it passes and leaves zero, and the
            // next draw fails.
            Require(stock_-- > 0, "a draw from an empty stock");
            ++handCounts_[seat_];
            return;
        }
        // Compared before the pile is cleared, since its size is what the hand gains.
        Require(IsPile(event.cards), "collected cards differ from the discard pile");
        handCounts_[seat_] += static_cast<int>(pile_.size());
        pile_.clear();
    }

    void TakePot(const PublicEventDto& event) {
        Require(potDue_, "a pot taken without emptying the hand");
        // The index equals the number of pots taken so far, hence 0 and then 1. `discarded_` still
        // describes the play that emptied the hand, because the turn has not passed yet.
        Require(event.pot == PotsTaken(potTaken_) && (event.via == PotVia::Discard) == discarded_,
                "wrong pot index or via");
        // Set, not added, as the hand is empty at this point.
        handCounts_[seat_] = PotSize;
        potTaken_[TeamOf(seat_)] = true;
        potDue_ = false;
    }

    void Play(const PublicEventDto& event) {
        Require(drew_ && !discarded_, "a play outside the Play phase");
        // Set before the hand is counted, because the last check below depends on it.
        discarded_ = event.kind == PublicEventKind::Discard;
        if (discarded_)
            pile_.push_back(event.cards[0]);
        else
            Meld(event);

        int& held = handCounts_[seat_];
        held -= static_cast<int>(event.cards.size());
        Require(held >= 0, "more cards played than held");
        if (held > 0) return;
        // An empty hand makes a pot due if the team has not had one. After that only a discard may
        // empty the hand, and the round then ends with it.
        potDue_ = !potTaken_[TeamOf(seat_)];
        Require(potDue_ || discarded_, "a hand emptied by a meld after its pot");
    }

    // Checks where the cards go, not whether they form a legal meld.
    void Meld(const PublicEventDto& event) {
        if (event.kind == PublicEventKind::CreateMeld) {
            Require(event.meldIndex == std::ssize(melds_), "a new meld at the wrong index");
            melds_.push_back({TeamOf(seat_), event.meldKind, event.cards, event.startRank, event.suit});
            return;
        }
        // Stays null for an index outside the list, which the check below turns into an error
        // before the meld is touched.
        MeldDto* meld =
            event.meldIndex >= 0 && event.meldIndex < std::ssize(melds_) ? &melds_[event.meldIndex] : nullptr;
        Require(meld && meld->team == TeamOf(seat_) && !(event.prepend && meld->kind == MeldKind::Set),
                "an extension of a missing or opposing meld");
        *meld = MeldRules::Extend(std::move(*meld), event.cards[0], event.prepend);
    }

    std::vector<int> handCounts_ = std::vector<int>(SeatCount, HandSize);
    std::vector<int> pile_{Unknown};
    std::vector<MeldDto> melds_;
    std::vector<bool> potTaken_{false, false};
    // What the deal leaves: the deck less the hands, the pots and the one card turned up, which is
    // the `Unknown` that starts the pile.
    int stock_ = CardCodes::DeckSize - SeatCount * HandSize - PotCount * PotSize - 1;
    int seat_ = 0;
    int turn_ = 0;
    int index_ = 0;
    bool drew_ = false;
    bool discarded_ = false;
    bool potDue_ = false;
};

} // namespace

PublicLog PublicLog::FromEvents(std::span<const PublicEvent> events) {
    PublicLog log;
    for (const PublicEvent& event : events) log.Add(event);
    return log;
}

PublicLog PublicLog::FromDtos(std::span<const PublicEventDto> events) {
    PublicLog log;
    // Each document is checked on its own by `FromDto` and then, in `Add`, against the events
    // before it.
    for (const PublicEventDto& event : events) log.Add(PublicEvent::FromDto(event));
    return log;
}

PublicLog PublicLog::FromDto(const PublicLogDto& document) {
    if (document.version != 2) throw ArgumentError("Unsupported or malformed public log.");
    return FromDtos(document.events);
}

std::vector<PublicEventDto> PublicLog::ToDtos() const {
    std::vector<PublicEventDto> events;
    events.reserve(events_.size());
    for (const PublicEvent& event : events_) events.push_back(event.ToDto());
    return events;
}

void PublicLog::Add(PublicEvent event) {
    // Comes first because it may refuse the event; the list is then still in step with the
    // knowledge.
    knowledge_.Apply(event);
    events_.push_back(std::move(event));
}

void PublicLog::Record(const GameState& before, const GameAction& action, const GameState& after) {
    // A bridge's offer looks like a classic move, but it belongs to another engine's position.
    if (action.Offer().keys) throw ArgumentError("Unknown action.", "action");
    Add(EventOf(before.Data(), action.ToDto()));

    // The number of pots taken before the move is also the index of a pot taken by it: going from
    // 0 to 1 records pot 0, and going from 1 to 2 records pot 1.
    const int pot = PotsTaken(before.Data().pozzettoTaken);
    if (PotsTaken(after.Data().pozzettoTaken) == pot) return;
    const PotVia via = action.Kind() == ActionKind::Discard ? PotVia::Discard : PotVia::Meld;
    // The pot goes to the seat that moved, which is read from `before` because a discard may have
    // passed the turn in `after`.
    Add(PublicEvent::TakePot(before.CurrentPlayer(), pot, via));
}

void PublicLog::ValidatePublic(const ObservationDto& view) const {
    // The sizes are checked first, so a view without these parts gets its own message and not a
    // mismatch of hand counts or pots.
    if (view.handCounts.size() != SeatCount || view.pozzettoTaken.size() != TeamCount)
        throw ArgumentError("Missing public view.", "view");

    ReplayedTable table;
    for (const PublicEvent& event : events_) table.Apply(event.ToDto());
    table.Finish(view.phase == Phase::Ended);
    // A null result means that nothing differs.
    if (const char* part = table.Difference(view))
        throw ArgumentError(fmt::format("Public log does not replay to the observed {}.", part));
}

void PublicLog::Validate(const GameState& state) const {
    ValidatePublic(state.Observe(state.CurrentPlayer()));
    for (int seat = 0; seat < SeatCount; ++seat) {
        const CardSet hand = CardSet::Of(state.Data().hands[seat]);
        for (int face = 0; face < CardFaces::Count; ++face) {
            // Holding more copies than are known is normal, since cards from the deal, the stock
            // or a pot are not public. Only fewer is a contradiction: with two copies known and
            // one in the hand the log is refused.
            if ((hand & CardSet::OfFace(face)).Count() >= knowledge_.KnownCount(seat, face)) continue;
            throw ArgumentError(fmt::format(
                "Public log is inconsistent with the state: seat {} holds fewer copies of face {} than are known.",
                seat, face));
        }
    }
}

} // namespace burraco
