#pragma once

#include "Contracts/TableDocuments.h"

#include <QString>

/// The layout of the zoomed-out table, which stacks every meld, shows the seats and tags each meld in shorthand.
namespace burraco::TableOverview {

/// The overview starts below the first zoom and lasts below the second, so that it does not flicker in between.
inline constexpr double Enter = 0.97, Leave = 0.995;

bool Active(bool current, double scale);

/// The row of a team's meld. Rows 0 and 1 take turns; in the overview further melds climb to -1, -2 and so on.
int Row(int teamPosition, bool overview);
int TopRow(int teamMelds, bool overview);
double SeatAngle(int seat);

/// 1 and 14 are both the ace.
QString RankName(int rank);
bool RedSuit(const MeldDto& meld);
/// Such as "♥ 4–7" or "K ×4".
QString Notation(const MeldDto& meld);

} // namespace burraco::TableOverview
