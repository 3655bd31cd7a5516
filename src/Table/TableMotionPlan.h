#pragma once

#include "GameCore/Actions.h"

#include <string_view>

namespace burraco {

/// The places between which cards fly. `Hand` is that of the seat that moves.
enum class TableZone { Stock, Discard, Hand, Meld };

std::string_view NameOf(TableZone zone);

/// Which cards of one move fly where.
struct TableMotionPlan {
    /// The id of a card seen from the back.
    static constexpr int FaceDown = -1;

    /// From the person's observations before and after the move.
    static TableMotionPlan Create(const GameAction& action, const ObservationDto& before, const ObservationDto& after);

    TableZone OriginFor(int face) const;
    /// How high the cards are at flight time `t`, in millimetres: 10 in mid-flight and in a hand, 0 on the table.
    double FlightLift(double t) const;

    TableZone from, to;
    int seat;
    /// -1 unless the cards go to a meld.
    int meldIndex;
    /// In flight order.
    std::vector<int> faces;
    /// Those of `faces` that leave the hand although `from` is the discard pile.
    std::vector<int> handOrigins;
};

} // namespace burraco
