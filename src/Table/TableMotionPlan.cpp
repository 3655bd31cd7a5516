/*
 * Works out which cards of a move fly, and from where to where, by comparing the observations
 * before and after it. Most moves follow from the action alone; picking up the discard pile also
 * needs both meld lists, to tell whether the pile's top card went into a meld.
 */
#include "Table/TableMotionPlan.h"

#include "Contracts/Errors.h"

#include <algorithm>

namespace burraco {
namespace {

bool Has(const std::vector<int>& cards, int id) {
    return std::ranges::find(cards, id) != cards.end();
}

// If the old top card now lies in a meld, only that meld's new cards fly, and all but the top card
// are taken to come from the hand. A new meld of 40, 41 and 42 with 40 on top gives 41 and 42 as
// `handOrigins`. Melds are matched by index, so existing ones must keep their places.
TableMotionPlan PickUp(const ObservationDto& before, const ObservationDto& after) {
    TableMotionPlan plan{TableZone::Discard, TableZone::Hand, before.currentPlayer, -1, before.discard};
    if (before.discard.empty()) return plan;
    const int top = before.discard.back();
    const auto meld = std::ranges::find_if(after.melds, [top](const MeldDto& m) { return Has(m.cards, top); });
    if (meld == after.melds.end()) return plan;

    plan.to = TableZone::Meld;
    plan.meldIndex = static_cast<int>(meld - after.melds.begin());
    plan.faces = meld->cards;
    if (plan.meldIndex < std::ssize(before.melds)) {
        std::erase_if(plan.faces, [&](int id) { return Has(before.melds[plan.meldIndex].cards, id); });
    }
    plan.handOrigins = plan.faces;
    std::erase(plan.handOrigins, top);
    return plan;
}

} // namespace

std::string_view NameOf(TableZone zone) {
    constexpr std::string_view Names[] = {"Stock", "Discard", "Hand", "Meld"};
    return Names[static_cast<int>(zone)];
}

TableMotionPlan TableMotionPlan::Create(const GameAction& action, const ObservationDto& before,
                                        const ObservationDto& after) {
    using enum TableZone;
    const ActionDto& move = action.ToDto();
    const int seat = before.currentPlayer;
    switch (move.kind) {
        case ActionKind::DrawStock: return {Stock, Hand, seat, -1, {FaceDown}};
        case ActionKind::CollectDiscard: return PickUp(before, after);
        // Relies on a new meld being appended at the end of the list.
        case ActionKind::CreateMeld: return {Hand, Meld, seat, static_cast<int>(after.melds.size()) - 1, move.cards};
        case ActionKind::ExtendMeld: return {Hand, Meld, seat, move.meldIndex, move.cards};
        case ActionKind::Discard: return {Hand, Discard, seat, -1, move.cards};
    }
    throw ArgumentError("Unsupported table action.", "action");
}

TableZone TableMotionPlan::OriginFor(int face) const {
    return Has(handOrigins, face) ? TableZone::Hand : from;
}

double TableMotionPlan::FlightLift(double t) const {
    constexpr double Height = 10;
    return Height * std::max({4 * t * (1 - t), from == TableZone::Hand ? 1 - t : 0, to == TableZone::Hand ? t : 0});
}

} // namespace burraco
