#pragma once

#include "Contracts/TableDocuments.h"
#include "GameCore/Actions.h"

#include <string>
#include <vector>

namespace burraco {

enum class TablePotStatus { Available, Covered, Taken, Recycled };

/// A pot as the table shows it.
struct TablePotView {
    TablePotStatus status = TablePotStatus::Available;
    /// -1 while the pot has gone to nobody; a classic game always reports the pot's own index.
    int recipientTeam = -1;

    bool operator==(const TablePotView&) const = default;
};

/// One rule family's engine as the table session sees it. A failed call changes nothing.
class ITableEngineBridge {
public:
    virtual ~ITableEngineBridge() = default;

    virtual bool IsTerminal() const = 0;
    virtual int CurrentPlayer() const = 0;
    virtual int Turn() const = 0;
    /// The bonus of the meld at that position of the observation's melds.
    virtual int MeldBonus(int index) const = 0;
    /// The meld's card points plus its bonus.
    virtual int MeldPoints(int index) const = 0;
    virtual TablePotView GetPot(int index) const = 0;
    virtual ObservationDto Observe(int viewer) const = 0;

    /// The legal moves in the engine's key order. The reference lasts until the next `Apply`.
    virtual const std::vector<GameAction>& Offers() const = 0;
    /// The offer that the family's heuristic player chooses for the seat to act.
    virtual GameAction Suggest() const = 0;
    /// Raises `InvalidOperationError` for anything but one of the current offers, which may be passed by reference.
    virtual void Apply(const GameAction& offer) = 0;

    /// The round so far, as the canonical JSON of the family's replay document.
    virtual std::string ExportReplay() const = 0;
};

/// A move that is valid only in the position for which it was offered.
using TableEngineOffer = GameAction;

/// The offers of one position. A position can have thousands, so a key is made only when someone asks for it.
class TableOffers {
public:
    /// `keyOf` must own what it needs: an offer can outlive its position and its bridge.
    TableOffers(std::vector<ActionDto> displays, OfferIdentity::Keys keyOf);

    const std::vector<TableEngineOffer>& All() const { return offers_; }
    /// Raises `InvalidOperationError` for a move that is not one of these offers.
    int IndexOf(const GameAction& offer) const;

private:
    std::vector<TableEngineOffer> offers_;
};

/// 32 random hexadecimal digits that set a bridge's offer keys apart from those of every other bridge.
std::string NewOfferScope();

} // namespace burraco
