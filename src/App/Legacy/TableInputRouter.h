#pragma once

#include "App/Legacy/HandLayout.h"
#include "App/Legacy/TableIntent.h"

namespace burraco {

/// The one way by which intents reach the prototype table. It turns presses on the card objects into intents itself.
class TableInputRouter {
public:
    /// Listens to presses that fall on `screen` itself, past everything in it. `hand` must outlive the listening.
    void Enable(const ui::ElementPtr& screen, const HandLayout& hand);
    void Disable() { listening_.reset(); }

    void Send(const TableIntent& sent) const { intent.Emit(sent); }

    Signal<TableIntent> intent;

private:
    Subscription listening_;
};

} // namespace burraco
