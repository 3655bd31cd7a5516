#pragma once

#include "Ui/Button.h"
#include "Ui/TextField.h"

namespace burraco {

/// The box in which a question is typed or dictated, with its microphone and send buttons.
class CoachComposer {
public:
    struct Callbacks {
        /// May be called twice for one tap, and with a blank text.
        std::function<void(const QString& question)> send;
        ui::Action microphone;
        /// The person has started or stopped typing.
        std::function<void(bool typing)> typingChanged;
    };

    CoachComposer(const ui::ElementPtr& column, Callbacks callbacks, double u);

    CoachComposer(const CoachComposer&) = delete;
    CoachComposer& operator=(const CoachComposer&) = delete;

    /// Puts the text in the box without sending it, and ends the typing.
    void Reset(const QString& text = {}) const;
    /// Puts dictated words in the box, on one line and cut to its length, and returns what it holds then.
    QString Dictate(const QString& words) const;
    void SetUsable(bool usable) const;
    /// A finger is on one of the buttons, which must not move from under it.
    bool ButtonsHeld() const { return buttonsHeld_; }

private:
    struct Press {
        int pointer;
        QRectF bounds;
        double time;
    };

    void WatchInput();
    void WatchButtons(const ui::ElementPtr& buttons);
    void WatchSendPresses();
    void Send() const { callbacks_.send(input_->Value()); }

    Callbacks callbacks_;
    ui::TextFieldPtr input_;
    ui::ButtonPtr microphone_;
    ui::ButtonPtr send_;
    bool buttonsHeld_ = false;
    std::optional<Press> sendPress_;
};

} // namespace burraco
