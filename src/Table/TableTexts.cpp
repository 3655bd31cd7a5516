/*
 * Picks the Italian or English wording for seats, teams and counted things, leaving the choice of
 * language and of singular or plural to `TableLocale`.
 */
#include "Table/TableTexts.h"

#include "Locale/TableLocale.h"

namespace burraco::TableTexts {

using TableLocale::T;

// Any value other than 0, 1 or 2 reads as the right-hand seat.
QString SeatName(int seat) {
    switch (seat) {
        case 0: return T("Tu", "You");
        case 1: return T("Sin", "Left");
        case 2: return T("Socio", "Partner");
        default: return T("Des", "Right");
    }
}

// Every team other than 0 counts as the opponents.
QString TeamName(int team) {
    return team == 0 ? T("Noi", "Us") : T("Loro", "Them");
}

QString TeamCapitals(int team) {
    return team == 0 ? T("NOI", "US") : T("LORO", "THEM");
}

QString TeamTitle(int team) {
    return team == 0 ? T("Noi", "Us") : T("Avversari", "Opponents");
}

QString Cards(int count) {
    return TableLocale::Plural(count, "carta", "carte", "card", "cards");
}

QString Melds(int count) {
    return TableLocale::Plural(count, "gioco", "giochi", "meld", "melds");
}

} // namespace burraco::TableTexts
