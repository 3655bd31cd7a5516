/*
 * Shows a message about the interrupted round and one button that runs restart_; the empty label
 * and action given to Frame leave out the back pill, so the page cannot be closed from its header.
 */
#include "Screens/Menus/RecoveryScreen.h"

namespace burraco {

RecoveryScreen::RecoveryScreen(const ui::ElementPtr& parent, double width, double height, ui::Action restart)
    : MenuScreen(parent, width, height), restart_(std::move(restart)) {
    Build();
}

void RecoveryScreen::Build() {
    const auto column = Frame({}, {}, L("Il tavolo richiede una verifica", "The table needs a check"),
                              L("La smazzata è stata interrotta. Puoi avviarne una nuova.",
                                "The round was interrupted. You can start a new one."));
    PlayButton(column, L("Nuova smazzata", "New round"), restart_);
}

} // namespace burraco
