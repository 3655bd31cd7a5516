#pragma once

#include "Screens/Menus/MenuScreen.h"

namespace burraco {

/// Replaces a table that an error has broken. The only way on is a new round.
class RecoveryScreen final : public MenuScreen {
public:
    RecoveryScreen(const ui::ElementPtr& parent, double width, double height, ui::Action restart);

private:
    void Build() override;

    ui::Action restart_;
};

} // namespace burraco
