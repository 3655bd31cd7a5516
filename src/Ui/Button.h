#pragma once

#include "Ui/Label.h"

namespace burraco::ui {

/// Runs its action on a click, or on Enter or Space while it has the focus, unless it is disabled. It has no look of
/// its own. It holds the pointer that presses it, and gets the focus only from the keyboard.
class Button : public Label {
public:
    /// The text is centred, whatever anchor `style` has; `Restyle` can change that.
    explicit Button(Action action, const QString& text = {}, const Style& style = {});

    void SetAction(Action action) { action_ = std::move(action); }

protected:
    void DropCallbacks() override { action_ = nullptr; }

private:
    void Activate(Event& event);

    Action action_;
};

using ButtonPtr = std::shared_ptr<Button>;

} // namespace burraco::ui
