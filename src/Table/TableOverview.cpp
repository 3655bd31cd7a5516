/*
 * Decides when the zoomed-out view applies, which row each meld takes in it, and how a meld is
 * written in shorthand. The functions keep no state, so the caller passes in whether the overview
 * is currently on.
 */
#include "Table/TableOverview.h"

#include "GameCore/Cards.h"
#include "GameCore/Seats.h"

#include <algorithm>

namespace burraco::TableOverview {

// At scale 0.98 the answer is whatever `current` was.
bool Active(bool current, double scale) {
    return scale < (current ? Leave : Enter);
}

// Positions 0 to 4 take rows 0, 1, -1, -2, -3 in the overview, and 0, 1, 0, 1, 0 otherwise.
int Row(int teamPosition, bool overview) {
    return overview && teamPosition >= 2 ? 1 - teamPosition : teamPosition % 2;
}

int TopRow(int teamMelds, bool overview) {
    return overview ? std::min(0, 2 - teamMelds) : 0;
}

double SeatAngle(int seat) {
    constexpr double Angles[SeatCount] = {0, 90, 180, -90};
    return IsSeat(seat) ? Angles[seat] : 0;
}

QString RankName(int rank) {
    switch (rank) {
        case 1:
        case 14: return "A";
        case 11: return "J";
        case 12: return "Q";
        case 13: return "K";
        default: return QString::number(rank);
    }
}

bool RedSuit(const MeldDto& meld) {
    const auto suit = static_cast<Suit>(meld.suit);
    return meld.kind == MeldKind::Run && (suit == Suit::Diamonds || suit == Suit::Hearts);
}

// A run's last rank comes from its start and length, not from its cards. A set is named after its
// first natural card; with wild cards alone, only the count remains.
QString Notation(const MeldDto& meld) {
    const int count = static_cast<int>(meld.cards.size());
    if (meld.kind == MeldKind::Run) {
        constexpr QStringView Suits = u"♣♦♥♠";
        const QString suit = meld.suit >= 0 && meld.suit < Suits.size() ? QString(Suits[meld.suit]) + ' ' : QString();
        return suit + RankName(meld.startRank) + "–" + RankName(meld.startRank + count - 1);
    }
    const auto natural = std::ranges::find_if_not(meld.cards, CardCodes::IsWild);
    const QString rank = natural == meld.cards.end() ? QString() : RankName(CardCodes::Rank(*natural)) + ' ';
    return rank + "×" + QString::number(count);
}

} // namespace burraco::TableOverview
