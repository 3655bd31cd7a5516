/*
 * Words the store's failures and prompts for the player, each in Italian and English. The language
 * is chosen at the moment of the call, so a text already on screen keeps its language until it is
 * asked for again.
 */
#include "Screens/Decks/DeckStoreText.h"

#include "Locale/TableLocale.h"

namespace burraco::DeckStoreText {

using TableLocale::T;

// Each sentence ends with something the player can do, so a new failure needs both its cause and a
// remedy.
QString Failure(DeckStoreFailure failure) {
    switch (failure) {
        case DeckStoreFailure::Offline:
            return T("Nessuna connessione. Controlla la rete e riprova.",
                     "No connection. Check your network and try again.");
        case DeckStoreFailure::Server:
            return T("Il negozio non risponde. Riprova più tardi.", "The store isn't responding. Try again later.");
        case DeckStoreFailure::Corrupt:
            return T("Il file scaricato non è valido. Riprova a scaricarlo.",
                     "The downloaded file isn't valid. Try downloading it again.");
        case DeckStoreFailure::Disk:
            return T("Non riesco a salvare il mazzo su questo telefono. Libera spazio e riprova.",
                     "Couldn't save the deck on this phone. Free some space and try again.");
        case DeckStoreFailure::Catalog:
            return T("Non riesco a verificare l'elenco dei mazzi. Riprova più tardi.",
                     "Couldn't verify the deck list. Try again later.");
        case DeckStoreFailure::MobileData:
            return T("Il download si è fermato: il telefono è passato ai dati mobili. Riprova per decidere.",
                     "The download stopped: the phone switched to mobile data. Try again to decide.");
        // Also catches DeckStoreFailure::None, so callers test for that first, as StatusOf does,
        // or they would report an error where there is none.
        default: return T("Qualcosa è andato storto. Riprova.", "Something went wrong. Try again.");
    }
}

QString NeedsConnection() {
    return T("Per scaricare un mazzo serve la connessione.", "Downloading a deck needs a connection.");
}

QString CheckForDecks() {
    return T("Controlla i mazzi", "Check for decks");
}

} // namespace burraco::DeckStoreText
