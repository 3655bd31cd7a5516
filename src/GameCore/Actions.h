#pragma once

#include "Contracts/TableDocuments.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace burraco {

/// Which of one position's legal moves an offer of a RERIV or Brazilian table stands for.
struct OfferIdentity {
    /// Makes the key of the move at an index. The offers of a position share one, which thereby identifies it.
    using Keys = std::function<std::string(int index)>;

    std::shared_ptr<const Keys> keys;
    int index = 0;

    bool operator==(const OfferIdentity&) const = default;
};

/// A move as everything above the engines sees it: a classic move, or an offer of a table bridge.
/// Two actions are equal exactly when their keys are, and comparing them makes no key.
class GameAction {
public:
    /// A draw from the stock.
    GameAction() = default;
    explicit GameAction(ActionDto display, OfferIdentity offer = {})
        : dto_(std::move(display)), offer_(std::move(offer)) {}

    /// The classic move that a document describes. Raises `ArgumentError` unless the move writes back to that document.
    static GameAction FromDto(const ActionDto& dto);

    ActionKind Kind() const { return dto_.kind; }
    const ActionDto& ToDto() const { return dto_; }
    /// The meld that a creation would lay on the table.
    MeldDto AsMeld(int team) const;

    /// What identifies the move: the canonical key of a classic move, the offer key of an offer.
    std::string Key() const;
    /// The canonical JSON of `ToDto()`.
    std::string CanonicalKey() const;
    /// Without keys for a classic move.
    const OfferIdentity& Offer() const { return offer_; }

    bool operator==(const GameAction&) const = default;

private:
    ActionDto dto_;
    OfferIdentity offer_;
};

/// The enumerator's name, for the log.
std::string_view NameOf(ActionKind kind);

GameAction DrawStockAction();
GameAction CollectDiscardAction();
/// Takes any cards: the engine judges the meld.
GameAction CreateMeldAction(MeldKind kind, std::vector<int> cards, int startRank, int suit);
/// Raises `OutOfRangeError` for an id that is no card.
GameAction ExtendMeldAction(int meldIndex, int cardId, bool prepend);
/// Raises `OutOfRangeError` for an id that is no card.
GameAction DiscardAction(int cardId);

} // namespace burraco
