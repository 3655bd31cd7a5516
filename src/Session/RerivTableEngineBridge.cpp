/*
 * Runs a RERIV round behind the table's common interface. `round_` holds both the state and the
 * record of its moves. `Current` lists the legal moves and their offers side by side, and keeps
 * the pair until `Apply` drops it. `IndexOf` leads from an offer to its move, and `OfferOf` from a
 * move to its offer. The decision documents are built from the state on each call and not kept.
 */
#include "Session/RerivTableEngineBridge.h"

#include "Contracts/Wire.h"
#include "GameAI/Reriv/RerivHeuristicAgent.h"
#include "GameCore/Reriv/RerivCandidateFacts.h"
#include "GameCore/Reriv/RerivEngine.h"
#include "GameCore/Reriv/RerivScoring.h"

#include <fmt/core.h>

namespace burraco {
namespace {

ActionDto Display(const RerivMove& move) {
    ActionDto display{.kind = move.kind, .cards = move.cards.ToVector(), .meldKind = MeldKind::None};
    // Only a melding move has a result to describe, so the others return before `result` is read
    // and keep the default meld fields.
    if (!move.Melds()) return display;
    display.meldKind = move.result.Kind();
    display.startRank = move.result.StartRank();
    display.suit = move.result.Suit();
    display.meldIndex = move.meldIndex;
    // True when the first card of the finished meld is one that the move brings.
    display.prepend = move.cards.Contains(move.result.Layout().front());
    return display;
}

MeldDto Display(const RerivMeld& meld) {
    return {.team = meld.Team(),
            .kind = meld.Kind(),
            .cards = {meld.Layout().begin(), meld.Layout().end()},
            .startRank = meld.StartRank(),
            .suit = meld.Suit()};
}

} // namespace

RerivTableEngineBridge::RerivTableEngineBridge(std::uint64_t seed) : round_(RerivGameState::New(seed)) {}

int RerivTableEngineBridge::MeldBonus(int index) const {
    return Table().rules.Bonus(MeldAt(index));
}

int RerivTableEngineBridge::MeldPoints(int index) const {
    return MeldAt(index).CardPoints() + MeldBonus(index);
}

TablePotView RerivTableEngineBridge::GetPot(int index) const {
    // Checked first, as the index goes straight into `pots`.
    if (index < 0 || index >= PotCount) throw OutOfRangeError("There is no such pot.", "index");
    const RerivPot& pot = Table().pots[index];
    // The default view stands for an untaken pot. Its recipient is not looked at, so `TeamOf` is
    // asked only about pots that have left that status.
    if (pot.status == PotStatusV3::Untaken) return {};
    return {pot.status == PotStatusV3::Covered ? TablePotStatus::Covered : TablePotStatus::Taken,
            TeamOf(pot.recipient)};
}

ObservationDto RerivTableEngineBridge::Observe(int viewer) const {
    // `viewer` picks the hand to show below, so it must be a seat.
    if (!IsSeat(viewer)) throw OutOfRangeError("The viewer must be a seat.", "viewer");
    const RerivPosition& position = round_.State().Position();
    const RerivTable& table = position.table;
    const RerivScoring::TeamScores scores = RerivScoring::Calculate(position);
    ObservationDto view{.ruleProfile = RuleProfile::Reriv2026Id,
                        .viewer = viewer,
                        .currentPlayer = table.currentPlayer,
                        .phase = table.phase,
                        .turn = table.turn,
                        .ownHand = position.hands[viewer].ToVector(),
                        .stockCount = table.stockCount,
                        .discard = {table.discard.begin(), table.discard.end()},
                        .pozzettoTaken = {table.TookPot(0), table.TookPot(1)},
                        .terminalReason = table.terminalReason,
                        .closingTeam = table.ClosingTeam(),
                        .scores = {scores.begin(), scores.end()}};
    // Of the other seats' hands the view gets only the number of cards, in seat order.
    for (int seat = 0; seat < SeatCount; ++seat) view.handCounts.push_back(position.HeldBy(seat).Count());
    for (const RerivMeld& meld : table.melds) view.melds.push_back(Display(meld));
    return view;
}

const std::vector<GameAction>& RerivTableEngineBridge::Offers() const {
    return Current().offers.All();
}

GameAction RerivTableEngineBridge::Suggest() const {
    // The agent returns a move rather than an index, so its offer has to be looked up.
    return OfferOf(RerivHeuristicAgent::Best(round_.State().Position().Turn(), *Current().moves));
}

void RerivTableEngineBridge::Apply(const GameAction& offer) {
    const Offered& current = Current();
    // `IndexOf` refuses an offer from another position before the round is touched. `current`
    // refers into `offered_`, which may therefore be reset only after this line.
    round_.ApplyLegal((*current.moves)[current.offers.IndexOf(offer)]);
    offered_.reset();
}

std::string RerivTableEngineBridge::ExportReplay() const {
    return Wire::Json(round_.Export());
}

DecisionV3Dto RerivTableEngineBridge::Decision() const {
    return RerivCandidateFacts::DecisionV3(round_.State());
}

RerivFaceDecisionV3Dto RerivTableEngineBridge::FaceDecision() const {
    return RerivChoices(round_.State()).Face();
}

std::string RerivTableEngineBridge::FaceFingerprint() const {
    // `ResolveClass` compares against this same hash, so both must go on hashing the same
    // document.
    return Wire::Hash(FaceDecision());
}

GameAction RerivTableEngineBridge::ResolveClass(std::string_view classKey, std::string_view faceFingerprint) const {
    const RerivChoices choices(round_.State());
    // The check comes before the class is looked up, because a key means something only within its
    // own decision. One `choices` object serves both steps, so they see the same position.
    if (Wire::Hash(choices.Face()) != faceFingerprint)
        throw InvalidOperationError("The position changed during analysis.");
    return OfferOf(choices.Resolve(classKey));
}

const RerivMeld& RerivTableEngineBridge::MeldAt(int index) const {
    if (index < 0 || index >= Table().melds.size()) throw OutOfRangeError("There is no such meld.", "index");
    return Table().melds[index];
}

const RerivTableEngineBridge::Offered& RerivTableEngineBridge::Current() const {
    if (offered_) return *offered_;

    // The list is shared with the key function below. Offers hold on to that function, so an offer
    // that the caller has copied can still work out its key after `Apply` has dropped `offered_`.
    const auto moves = std::make_shared<const std::vector<RerivMove>>(RerivEngine::LegalMoves(round_.State()));
    std::vector<ActionDto> displays;
    displays.reserve(moves->size());
    for (const RerivMove& move : *moves) displays.push_back(Display(move));

    // The prefix is fixed now, with the present number of moves, while a move is hashed only when
    // its key is asked for. After 4 moves a key has the form "reriv-v3:", scope, ":4:", hash.
    auto keyOf = [moves, prefix = fmt::format("reriv-v3:{}:{}:", offerScope_, round_.MoveCount())](int index) {
        return prefix + Wire::Hash((*moves)[index].ToDto());
    };
    return offered_.emplace(Offered{moves, TableOffers(std::move(displays), std::move(keyOf))});
}

GameAction RerivTableEngineBridge::OfferOf(const RerivMove& move) const {
    const std::vector<RerivMove>& moves = *Current().moves;
    // Moves are compared by value, so one that the agent or `RerivChoices` built separately is
    // still found. Its place in the list is its offer's index.
    return Offers()[std::ranges::find(moves, move) - moves.begin()];
}

} // namespace burraco
