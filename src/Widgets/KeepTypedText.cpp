/*
 * Puts typed text back when a field falls back to its value at focus just after the on-screen
 * keyboard closes. While the field has focus, a poll notes when the keyboard was last visible, and
 * each change is checked against that time.
 */
#include "Platform/FrameLoop.h"
#include "Widgets/FormFields.h"
#include "Widgets/PressFeedback.h"

namespace burraco::FormWidgets {
namespace {

/// Owned by the handlers of the field that it watches.
class TypedTextKeeper : public std::enable_shared_from_this<TypedTextKeeper> {
public:
    explicit TypedTextKeeper(ui::TextField& input) : input_(input), atFocus_(input.Value()), typed_(atFocus_) {}

    void FocusChanged(bool focused) {
        // Losing the focus stops the poll but keeps the recorded values, so a fallback that
        // arrives afterwards is still recognised.
        watch_.Stop();
        if (!focused) return;
        atFocus_ = typed_ = input_.Value();
        watch_ = input_.Every(PollPeriod, [this] {
            if (KeyboardVisible()) keyboardSeen_ = FrameLoop::Current().Now();
        });
    }

    void ValueChanged(const QString& value, const QString& previous) {
        if (restoring_) return;
        // Focused with "Ann" and typed to "Anna", a change from "Anna" to "Ann" right after
        // closing is undone; with the keyboard still up it is an ordinary edit.
        if (KeyboardJustClosed() && value == atFocus_ && typed_ != atFocus_ && previous == typed_) {
            // Restoring waits until this change has been handled; the captured pointer keeps the
            // keeper alive until then.
            input_.After(0, [self = shared_from_this(), keep = typed_] { self->Restore(keep); });
        } else {
            typed_ = value;
        }
    }

private:
    static constexpr double PollPeriod = 0.1, ClosingTime = 1;

    bool KeyboardVisible() const { return input_.Screen().keyboardHeight > 0; }
    bool KeyboardJustClosed() const {
        return !KeyboardVisible() && FrameLoop::Current().Now() - keyboardSeen_ < ClosingTime;
    }

    void Restore(const QString& keep) {
        // Keeps the change made by `SetValue` from being judged as typing.
        restoring_ = true;
        input_.SetValue(keep);
        atFocus_ = keep;
        restoring_ = false;
    }

    ui::TextField& input_;
    QString atFocus_, typed_;
    // Far enough back that a clock starting at 0 does not count as just closed.
    double keyboardSeen_ = -10;
    bool restoring_ = false;
    ui::Timer watch_;
};

} // namespace

void KeepTypedText(const ui::TextFieldPtr& input) {
    const auto keeper = std::make_shared<TypedTextKeeper>(*input);
    OnFocus(input, [keeper](bool focused) { keeper->FocusChanged(focused); });
    input->OnChange([keeper](const QString& value, const QString& previous) { keeper->ValueChanged(value, previous); });
}

} // namespace burraco::FormWidgets
