#pragma once

#include <QString>

/// The words that several parts of the table share, in the current language.
namespace burraco::TableTexts {

/// As the person sees the seats: "You", "Left", "Partner", "Right".
QString SeatName(int seat);
/// "Us" or "Them".
QString TeamName(int team);
/// "US" or "THEM".
QString TeamCapitals(int team);
/// "Us" or "Opponents".
QString TeamTitle(int team);
QString Cards(int count);
QString Melds(int count);

} // namespace burraco::TableTexts
