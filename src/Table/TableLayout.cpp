/*
 * Turns the screen size, the safe area and the overview state into the rectangles and points of
 * the table. The vertical positions form a chain: phase track, content top, meld rows, piles and
 * action bar each build on the one before, so changing one band shifts those below it. The footer
 * is measured from the bottom instead, and the hand zone fills the space between. Nothing is
 * cached, so a new size or meld count takes effect at the next call.
 */
#include "Table/TableLayout.h"

#include "CardArt/CardMetrics.h"
#include "GameCore/CardCodes.h"
#include "GameCore/Seats.h"
#include "Table/HandFan.h"
#include "Table/TableOverview.h"

#include <algorithm>

namespace burraco {
namespace {

constexpr int MeldsOnAPage = 2;
constexpr int LongestUnfolded = 6;
constexpr double MeldOverlap = 0.42;

// Fractions of the height.
constexpr double ScoreHeight = 0.06, ScoreBand = 0.065, TrackHeight = 0.054;
constexpr double HeaderBand = 0.047, MeldRowGap = 0.0215, ActionHeight = 0.065;

int CardCount(const MeldDto& meld) {
    return static_cast<int>(meld.cards.size());
}

QSizeF CardOfWidth(double width) {
    return {width, width * CardAspect};
}

} // namespace

// The smaller ratio wins, so the design fits in both directions: 1080 x 2400 gives min(2.51, 2.82)
// = 2.51.
double HudUnit(QSizeF screen) {
    return std::min(screen.width() / 430, screen.height() / 850);
}

bool MeldFold::Folded(const MeldDto& meld) {
    return CardCount(meld) > LongestUnfolded;
}

// In a run a card is wild when it differs from the natural card of its place. A 2 of the run's own
// suit at rank 2 therefore counts as natural, though `IsWild` alone decides in a set. Aces are
// coded as rank 1, hence the mapping at the high end.
bool MeldFold::IsMeldWild(const MeldDto& meld, int position) {
    const int id = meld.cards.at(position);
    if (meld.kind == MeldKind::Set) return CardCodes::IsWild(id);
    const int rank = meld.startRank + position;
    return CardCodes::Suit(id) != meld.suit || CardCodes::Rank(id) != (rank == CardCodes::HighAce ? 1 : rank);
}

// The two ends are skipped because the fold shows them anyway. Seven cards without an inner wild
// card give position 3.
int MeldFold::FoldedMiddle(const MeldDto& meld) {
    for (int position = 1; position < CardCount(meld) - 1; ++position) {
        if (IsMeldWild(meld, position)) return position;
    }
    return CardCount(meld) / 2;
}

// Of seven cards, position 0 gets slot 0, positions 1 to 5 share slot 1, and position 6 gets slot
// 2.
int MeldFold::MeldSlot(const MeldDto& meld, int position) {
    if (position <= 0) return 0;
    if (!Folded(meld)) return position;
    return position == CardCount(meld) - 1 ? 2 : 1;
}

// `at` throws on a bad index before the iterator arithmetic relies on it. With teams 0, 1, 0, 0,
// index 3 has position 2.
int TeamMeldPosition(const ObservationDto& o, int index) {
    const int team = o.melds.at(index).team;
    return static_cast<int>(std::ranges::count(o.melds.begin(), o.melds.begin() + index, team, &MeldDto::team));
}

int TeamMeldCount(const ObservationDto& o, int team) {
    return static_cast<int>(std::ranges::count(o.melds, team, &MeldDto::team));
}

int TeamBurracoCount(const ObservationDto& o, int team) {
    return static_cast<int>(std::ranges::count_if(
        o.melds, [team](const MeldDto& meld) { return meld.team == team && MeldFold::Folded(meld); }));
}

int HandCountOf(const ObservationDto& o, int seat) {
    return seat >= 0 && seat < std::ssize(o.handCounts) ? o.handCounts[seat] : 0;
}

bool PotTakenBy(const ObservationDto& o, int team) {
    return team >= 0 && team < std::ssize(o.pozzettoTaken) && o.pozzettoTaken[team];
}

int MeldPageOf(const ObservationDto& o, int index) {
    return TeamMeldPosition(o, index) / MeldsOnAPage;
}

// Rounds up for the team with more melds, and the 1 keeps one page on an empty table. Five melds
// against two give (5 + 1) / 2 = 3 pages.
int MeldPages(const ObservationDto& o) {
    return (std::max({TeamMeldCount(o, 0), TeamMeldCount(o, 1), 1}) + MeldsOnAPage - 1) / MeldsOnAPage;
}

double TableLayout::SafeTop() const {
    return std::max(0.022 * height, safeArea.top + 8 * Unit());
}

QRectF TableLayout::ScoreBar() const {
    return {0.04 * width, SafeTop(), 0.92 * width, ScoreHeight * height};
}

QRectF TableLayout::PhaseTrack() const {
    return {0.03 * width, SafeTop() + ScoreBand * height, 0.94 * width, std::max(TrackHeight * height, 56 * Unit())};
}

double TableLayout::ContentTop() const {
    return PhaseTrack().bottom() + 0.006 * height;
}

// Outside the overview the top row is 0 and this equals `ContentTop`. In the overview a team with
// five melds has top row -3, which lifts the header by three rows.
double TableLayout::HeaderTop() const {
    return MeldRowTop(TableOverview::TopRow(teamMelds, overview)) - HeaderBand * height;
}

double TableLayout::MeldRowTop(int row) const {
    return ContentTop() + HeaderBand * height + (MeldCard().height() + MeldRowGap * height) * row;
}

// Measured from row 1 whatever the number of melds, so the piles stay put while further melds
// climb upwards in the overview.
double TableLayout::PileTop() const {
    return MeldRowTop(1) + MeldCard().height() + 0.022 * height;
}

double TableLayout::ActionTop() const {
    return PileCardRect(Pile::Stock).bottom() + 0.028 * height;
}

double TableLayout::FooterTop() const {
    return HandFan::FooterY(height, safeArea.bottom);
}

QRectF TableLayout::ActionSlot(double x, double w) const {
    return {x * width, ActionTop(), w * width, ActionHeight * height};
}

QRectF TableLayout::FooterSlot(double x, double w) const {
    return {x * width, FooterTop(), w * width, HandFan::ControlsHeight * height};
}

// The minimum of 0.12 of the height applies even where the footer leaves less room.
QRectF TableLayout::HandZone() const {
    const double top = ActionTop() + ActionHeight * height;
    return {0.02 * width, top, 0.96 * width, std::max(0.12 * height, FooterTop() - top)};
}

// The second limit keeps a card no higher than 0.105 of the screen, so wide screens do not push
// the piles too far down.
QSizeF TableLayout::MeldCard() const {
    return CardOfWidth(std::min(0.172 * width, 0.105 * height / CardAspect));
}

double TableLayout::MeldColumn() const {
    return 0.445 * width;
}

double TableLayout::TeamColumnX(int team) const {
    return (team == 0 ? 0.035 : 0.52) * width;
}

QRectF TableLayout::MeldRect(const ObservationDto& o, int index) const {
    const int row = TableOverview::Row(TeamMeldPosition(o, index), overview);
    return {TeamColumnX(o.melds[index].team), MeldRowTop(row), MeldColumn(), MeldCard().height()};
}

double TableLayout::MeldGap(const MeldDto& meld) const {
    const double card = MeldCard().width();
    if (MeldFold::Folded(meld)) return MeldOverlap * card;
    return std::min(MeldOverlap * card, (MeldColumn() - card) / std::max(1, CardCount(meld) - 1));
}

QRectF TableLayout::MeldCardRect(const ObservationDto& o, int index, int id) const {
    const MeldDto& meld = o.melds.at(index);
    const auto found = std::ranges::find(meld.cards, id);
    const int position = found == meld.cards.end() ? 0 : static_cast<int>(found - meld.cards.begin());
    return {MeldRect(o, index).topLeft() + QPointF(MeldGap(meld) * MeldFold::MeldSlot(meld, position), 0), MeldCard()};
}

QRectF TableLayout::NewMeldArea() const {
    return {0.03 * width, ContentTop(), 0.94 * width, MeldRowTop(1) + MeldCard().height() - ContentTop()};
}

QRectF TableLayout::PileCardRect(Pile pile) const {
    return {QPointF((pile == Pile::Stock ? 0.17 : 0.355) * width, PileTop()),
            CardOfWidth(std::min(0.14 * width, 0.096 * height / CardAspect))};
}

// Each pot is placed by its centre, at 0.7025 and 0.8825 of the width for pots 0 and 1, so a card
// that shrinks stays centred.
QRectF TableLayout::PotRect(int pot) const {
    // On a short screen the pot gives way, so that its three lines of text stay clear of the action bar.
    constexpr double Label = 104;
    const double room = ActionTop() - PileTop() - 0.005 * height - Label;
    const QSizeF card = CardOfWidth(std::min(0.095 * width, room / CardAspect));
    return {QPointF((0.7025 + 0.18 * pot) * width - card.width() / 2, PileTop()), card};
}

double TableLayout::SeatCardWidth() const {
    return 0.62 * MeldCard().width();
}

double TableLayout::SeatFanReach() const {
    return 0.65 * SeatCardWidth() * CardAspect;
}

// Seats 1 to 3 lie outside the table's edges, with the chip three quarters of a fan's reach
// farther out. They follow `HeaderTop`, so they move as the overview gains rows. Seat 0 has only a
// chip, below the piles, and its `fan` stays at the origin.
TableLayout::SeatPlace TableLayout::Seat(int seat) const {
    const double u = Unit(), reach = SeatFanReach(), away = 14 * u + reach;
    const double pileBottom = PileCardRect(Pile::Stock).bottom();
    const double side = (HeaderTop() + pileBottom) / 2;
    const auto facing = [reach](QPointF fan, QPointF outwards) {
        return SeatPlace{fan, fan + outwards * 0.75 * reach};
    };
    switch (seat) {
        case 1: return facing({-away, side}, {-1, 0});
        case 2: return facing({width / 2, HeaderTop() - away}, {0, -1});
        case 3: return facing({width + away, side}, {1, 0});
        default: return {{}, {width / 2, pileBottom + 0.052 * height + 31 * u}};
    }
}

// The right edge mirrors the left, which holds only while seats 1 and 3 are placed symmetrically.
QRectF TableLayout::SeatsExtent() const {
    const double u = Unit();
    const double left = Seat(1).chip.x() - 76 * u;
    const double top = std::min(Seat(2).fan.y() - SeatFanReach(), Seat(2).chip.y() - 17 * u) - 12 * u;
    return {QPointF(left, top), QPointF(width - left, Seat(0).chip.y() + 36 * u)};
}

// `seat` indexes the array unchecked and must be from 0 to 3.
QPointF TableLayout::FixedSeatAnchor(int seat) const {
    constexpr QPointF Anchors[SeatCount] = {{0.5, 0.83}, {0.03, 0.32}, {0.5, 0.19}, {0.83, 0.32}};
    return {Anchors[seat].x() * width, Anchors[seat].y() * height};
}

} // namespace burraco
