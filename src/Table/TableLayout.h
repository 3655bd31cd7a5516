#pragma once

#include "Contracts/TableDocuments.h"
#include "Ui/Style.h"

#include <QRectF>

namespace burraco {

enum class Pile { Stock, Discard };

/// The tilt, in degrees, with which cards lie on the table.
inline constexpr double MeldAngle = -2;
constexpr double PileAngle(Pile pile) {
    return pile == Pile::Stock ? 2 : -3;
}

/// The unit of the head-up display and the inspector, which are designed on a screen of 430 x 850.
double HudUnit(QSizeF screen);

/// How a meld lies in its row. A burraco is folded to its first, one middle and its last card.
namespace MeldFold {

bool Folded(const MeldDto& meld);
/// Whether the card at `position` stands in for another.
bool IsMeldWild(const MeldDto& meld, int position);
/// The position shown in the middle: the first inner wild card, so that it is never hidden.
int FoldedMiddle(const MeldDto& meld);
int MeldSlot(const MeldDto& meld, int position);

} // namespace MeldFold

/// How many of the melds before `index` belong to the same team.
int TeamMeldPosition(const ObservationDto& o, int index);
int TeamMeldCount(const ObservationDto& o, int team);
int TeamBurracoCount(const ObservationDto& o, int team);
/// A seat or team that the view of a rule family leaves out holds no cards and has not taken its pot.
int HandCountOf(const ObservationDto& o, int seat);
bool PotTakenBy(const ObservationDto& o, int team);
/// A page shows two melds of each team.
int MeldPageOf(const ObservationDto& o, int index);
int MeldPages(const ObservationDto& o);

/// Where everything lies, in layout pixels. The head-up display and the hand are in screen coordinates; melds, piles
/// and seats are in table coordinates, which the viewport pans, zooms and turns.
struct TableLayout {
    struct SeatPlace {
        QPointF fan, chip;
    };

    double width = 1080, height = 2400;
    ui::Insets safeArea;
    bool overview = false;
    /// The meld count of the team that has more.
    int teamMelds = 0;

    QSizeF Size() const { return {width, height}; }
    double Unit() const { return HudUnit(Size()); }

    // The bands, from the top of the screen down.
    double SafeTop() const;
    QRectF ScoreBar() const;
    QRectF PhaseTrack() const;
    double ContentTop() const;
    double HeaderTop() const;
    double MeldRowTop(int row) const;
    double PileTop() const;
    double ActionTop() const;
    double FooterTop() const;
    /// Slots in the action bar and in the row under the hand; `x` and `w` are fractions of the width.
    QRectF ActionSlot(double x, double w) const;
    QRectF FooterSlot(double x, double w) const;
    /// Where a card pulled from a pile is drawn into the hand.
    QRectF HandZone() const;

    QSizeF MeldCard() const;
    double MeldColumn() const;
    double TeamColumnX(int team) const;
    /// A meld's row: as wide as its column and as high as its cards.
    QRectF MeldRect(const ObservationDto& o, int index) const;
    /// The first slot for a card that is not in the meld.
    QRectF MeldCardRect(const ObservationDto& o, int index, int id) const;
    QRectF NewMeldArea() const;

    QRectF PileCardRect(Pile pile) const;
    QRectF PotRect(int pot) const;

    double SeatCardWidth() const;
    SeatPlace Seat(int seat) const;
    /// What the overview must keep in sight: all four seats.
    QRectF SeatsExtent() const;
    /// Where on the screen a seat's cards take off and arrive while the seat itself is not shown.
    QPointF FixedSeatAnchor(int seat) const;

private:
    double SeatFanReach() const;
    double MeldGap(const MeldDto& meld) const;
};

} // namespace burraco
