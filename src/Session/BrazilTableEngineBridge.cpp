/*
 * Runs the Brazilian engine behind the table's common interface. `legal_` is worked out from
 * `state_`, and the offers are made from `legal_` in the same order, so an index means the same
 * move in both. An offer coming in is turned into its index and then into the engine's action; an
 * action chosen by the agent or by a class key goes the other way. `Apply` moves the state on,
 * renews `legal_` and drops the offers, while `played_` grows into the replay.
 */
#include "Session/BrazilTableEngineBridge.h"

#include "Contracts/Wire.h"
#include "GameAI/Brazil/BrazilAgents.h"
#include "GameCore/Brazil/BrazilEngine.h"
#include "GameCore/Brazil/BrazilMeldRules.h"
#include "GameCore/Brazil/BrazilObservation.h"
#include "GameCore/Brazil/BrazilReplay.h"
#include "GameCore/Brazil/BrazilScoring.h"

#include <fmt/core.h>

#include <algorithm>

namespace burraco {
namespace {

ActionDto Display(const BrazilAction& action) {
    ActionDto display{.kind = action.kind, .cards = action.addedCards.ToVector(), .meldIndex = action.meldIndex};
    if (action.kind == BrazilActionKind::Discard) display.cards = {action.discardCard};
    // The card is taken out of the display only. `prepend` below still looks at all the added
    // cards, so it is also true when the pile's top card comes to lie first.
    std::erase(display.cards, action.pickupTop);
    if (const std::optional<BrazilMeld>& meld = action.result) {
        display.meldKind = BrazilTableEngineBridge::DisplayMeldKind(meld->Kind());
        display.startRank = meld->RankAt(0);
        display.suit = meld->Suit();
        // True when the first card of the finished meld is one that this action adds, which also
        // holds for a meld made of added cards alone.
        display.prepend = action.addedCards.Contains(meld->Layout().front());
    }
    return display;
}

TablePotStatus DisplayPotStatus(BrazilPotStatus status) {
    switch (status) {
        case BrazilPotStatus::Covered: return TablePotStatus::Covered;
        case BrazilPotStatus::Released: return TablePotStatus::Taken;
        case BrazilPotStatus::Recycled: return TablePotStatus::Recycled;
        // An untaken pot leaves the switch and becomes `Available` below.
        case BrazilPotStatus::Untaken: break;
    }
    return TablePotStatus::Available;
}

} // namespace

// `legal_` is computed from `state_`, which works because the header declares `state_` first.
BrazilTableEngineBridge::BrazilTableEngineBridge(std::uint64_t seed, std::string_view profile)
    : seed_(seed), state_(BrazilGameState::New(seed, profile)), legal_(BrazilEngine::LegalActions(state_)) {}

const BrazilMeld& BrazilTableEngineBridge::MeldAt(int index) const {
    const auto& melds = state_.Data().melds;
    // The melds of both teams share one list, and `index` is a place in it. A bad index raises an
    // error before the list is read.
    if (index < 0 || index >= melds.size()) throw OutOfRangeError("There is no such meld.", "index");
    return melds[index];
}

int BrazilTableEngineBridge::MeldBonus(int index) const {
    return BrazilMeldRules(state_.Profile()).Bonus(MeldAt(index));
}

int BrazilTableEngineBridge::MeldPoints(int index) const {
    return BrazilScoring::MeldPoints(MeldAt(index), state_.Profile());
}

TablePotView BrazilTableEngineBridge::GetPot(int index) const {
    const BrazilPotDto& pot = state_.Data().pots.at(index);
    // A negative recipient means that nobody has the pot. It is passed on as -1, since `TeamOf` is
    // for seats.
    return {DisplayPotStatus(pot.status), pot.recipient < 0 ? -1 : TeamOf(pot.recipient)};
}

ObservationDto BrazilTableEngineBridge::Observe(int viewer) const {
    // The table view has no use for the history, so it is left out. `seen` belongs to this call,
    // which is why its lists can be moved into the view.
    BrazilObservationDto seen = state_.Observe(viewer, PublicHistory::Omitted);
    BrazilPublicStateDto& table = seen.publicState;
    ObservationDto view{.ruleProfile = table.rules.profile,
                        .viewer = viewer,
                        .currentPlayer = table.currentPlayer,
                        .phase = table.phase,
                        .turn = table.turn,
                        .ownHand = std::move(seen.ownHand),
                        .handCounts = std::move(table.handCounts),
                        .stockCount = table.stockCount,
                        .discard = std::move(table.visibleDiscard),
                        .pozzettoTaken = {state_.Data().TookPot(0), state_.Data().TookPot(1)},
                        .terminalReason = table.terminalReason,
                        .closingTeam = table.closingTeam,
                        .scores = std::move(table.scores)};
    for (BrazilMeldDto& meld : table.melds) {
        view.melds.push_back({.team = meld.team,
                              .kind = DisplayMeldKind(meld.kind),
                              .cards = std::move(meld.layout),
                              .startRank = meld.roles.front().representedRank,
                              .suit = meld.suit});
    }
    return view;
}

const TableOffers& BrazilTableEngineBridge::CurrentOffers() const {
    // The list is built once for a position, so references from `Offers` hold until `Apply` drops
    // it.
    if (offers_) return *offers_;
    std::vector<ActionDto> displays(legal_.size());
    std::ranges::transform(legal_, displays.begin(), Display);
    // The scope tells this bridge from others, and the number of moves tells its positions apart.
    // After 12 moves the third offer's key ends in ":12:2".
    const std::string prefix = fmt::format("br-table-v1:{}:{}:", offerScope_, played_.size());
    return offers_.emplace(std::move(displays), [prefix](int index) { return prefix + std::to_string(index); });
}

GameAction BrazilTableEngineBridge::Suggest() const {
    if (IsTerminal()) throw InvalidOperationError("Round ended.");
    // The agent answers with an index into `legal_`, which fits the offers as they stand in the
    // same order.
    return Offers()[BrazilHeuristicAgent::ChooseMove(state_, legal_)];
}

void BrazilTableEngineBridge::Apply(const GameAction& offer) {
    // An offer from an earlier position is refused here, before anything has changed.
    const BrazilAction action = legal_[CurrentOffers().IndexOf(offer)];
    state_ = BrazilEngine::Apply(state_, action);
    played_.push_back(action);
    // This needs the new state. The old offers must go as well, or their indices would point into
    // the wrong list.
    legal_ = BrazilEngine::LegalActions(state_);
    offers_.reset();
}

std::string BrazilTableEngineBridge::ExportReplay() const {
    return Wire::Json(BrazilReplay::Record(seed_, played_, state_));
}

BrazilDecisionDto BrazilTableEngineBridge::Decision() const {
    return BrazilObservation::Decision(state_, PublicHistory::Included);
}

GameAction BrazilTableEngineBridge::ResolveClass(std::string_view classKey, std::string_view decisionKey) const {
    // The history setting is the same as in `Decision`, from which the caller has both keys.
    const BrazilAction action = BrazilObservation::Resolve(state_, classKey, decisionKey, PublicHistory::Included);
    return Offers()[std::ranges::find(legal_, action) - legal_.begin()];
}

MeldKind BrazilTableEngineBridge::DisplayMeldKind(BrazilMeldKind kind) {
    if (kind == BrazilMeldKind::Run) return MeldKind::Run;
    if (kind == BrazilMeldKind::Set) return MeldKind::Set;
    throw ArgumentError("Unknown Brazilian meld kind.");
}

} // namespace burraco
