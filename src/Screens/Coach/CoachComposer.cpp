/*
 * Holds the chat's text box and its two buttons, and turns what happens to them into the three
 * callbacks. Enter, a line break at the end of the text, the send button's click and a quick tap
 * tracked by hand can each lead to `send`, so the receiver must drop repeats, as CoachChat::Send
 * does. Starting or ending the typing changes what the page shows, so the end is held back while a
 * finger is on a button.
 */
#include "Screens/Coach/CoachComposer.h"

#include "Coach/Server/CoachText.h"
#include "Locale/TableLocale.h"
#include "Platform/Characters.h"
#include "Platform/FrameLoop.h"
#include "Screens/Coach/CoachWidgets.h"
#include "Screens/PageParts.h"

#include <QRegularExpression>

namespace burraco {

using namespace ui;
using namespace FormWidgets;
using CoachWidgets::Finish;
using TableLocale::T;

namespace {

constexpr double LongestTap = 0.5;

QString OneLine(QString text) {
    // The pair comes first in the pattern, so "a\r\nb" becomes "a b" with one space, not two.
    static const QRegularExpression lineBreak("\r\n|[\r\n]");
    return text.replace(lineBreak, " ");
}

bool EndsWithLineBreak(const QString& text) {
    static const QRegularExpression ending("[\r\n] *\\z");
    return text.contains(ending);
}

TextFieldPtr AddInput(const ElementPtr& row, double u) {
    Style style = Style().Height(62 * u).Grow().Basis(0).MinWidth(0).PaddingX(12 * u).PaddingY(8 * u);
    style.Background(Paper)
        .Radius(16 * u)
        .Border(Brass.WithAlpha(0.7), Hairline(1.2 * u))
        .FontSize(16 * u)
        .TextColor(Ink);
    auto input = row->Add<TextField>(
        QString(), style, TextFieldOptions{.multiline = true, .maxLength = CoachText::MaximumQuestionLength});
    input->SetName("coach-input");
    input->SetTooltip(T("Scrivi una domanda al Coach", "Type a question for your coach"));
    return input;
}

} // namespace

CoachComposer::CoachComposer(const ElementPtr& column, Callbacks callbacks, double u)
    : callbacks_(std::move(callbacks)) {
    const auto row = PageParts::Row(column);
    row->Restyle().NoShrink();
    input_ = AddInput(row, u);

    const auto buttons = row->Add(Style().Row().AlignItems(Align::Center).NoShrink());
    microphone_ = CoachWidgets::RoundIcon(buttons, TableGlyph::Microphone, T("Detta una domanda", "Dictate a question"),
                                          callbacks_.microphone, Finish::Plain, 52, u);
    send_ = CoachWidgets::RoundIcon(
        buttons, TableGlyph::Send, T("Invia", "Send"), [this] { Send(); }, Finish::Brass, 52, u);

    WatchInput();
    WatchButtons(buttons);
    WatchSendPresses();
}

void CoachComposer::Reset(const QString& text) const {
    input_->SetValueSilently(text);
    input_->Blur();
    // Said outright, because a box without focus has none to lose, and the FocusOut handler stays
    // quiet while a button is held.
    callbacks_.typingChanged(false);
}

QString CoachComposer::Dictate(const QString& words) const {
    input_->SetValueSilently(CutBetweenCharacters(OneLine(words).trimmed(), CoachText::MaximumQuestionLength));
    return input_->Value();
}

void CoachComposer::SetUsable(bool usable) const {
    CoachWidgets::SetUsable(microphone_, usable);
    CoachWidgets::SetUsable(send_, usable);
}

void CoachComposer::WatchInput() {
    input_->On(EventType::FocusIn, [this] { callbacks_.typingChanged(true); });
    input_->On(EventType::FocusOut, [this] {
        // Reporting it now would bring the hidden parts back and shift the buttons under the
        // finger; WatchButtons reports it after the release.
        if (!buttonsHeld_) callbacks_.typingChanged(false);
    });
    input_->OnCapture(EventType::KeyDown, [this](Event& event) {
        if (event.key != Qt::Key_Return && event.key != Qt::Key_Enter) return;
        // Caught before the box sees the key, which in a multi-line box would add a line break.
        event.Stop();
        Send();
    });
    // An on-screen keyboard's Enter arrives as text, and so do pasted line breaks.
    input_->OnChange([this](QString text, const QString&) {
        // Text without a break needs nothing more. A pasted "a\nb" becomes "a b" and waits, while
        // "a b\n" is also sent.
        if (OneLine(text) == text) return;
        input_->SetValueSilently(OneLine(text));
        if (EndsWithLineBreak(text)) Send();
    });
}

void CoachComposer::WatchButtons(const ElementPtr& buttons) {
    buttons->OnCapture(EventType::PointerDown, [this] { buttonsHeld_ = true; });
    for (EventType end : {EventType::PointerUp, EventType::PointerCancel}) {
        buttons->OnCapture(end, [this] {
            buttonsHeld_ = false;
            // After the click, which would miss a button that had moved.
            input_->After(0, [this] { callbacks_.typingChanged(false); });
        });
    }
}

/// The keyboard may close under a press and take the button with it; a tap where the button was still sends.
void CoachComposer::WatchSendPresses() {
    send_->On(EventType::PointerDown, [this](Event& event) {
        // One press is followed at a time, so a second finger cannot replace the first.
        if (event.button != 0 || sendPress_ || !send_->Enabled()) return;
        // The bounds are those at the press, as the button may have moved by the release.
        sendPress_ = Press{event.pointer, send_->WorldBounds(), FrameLoop::Current().Now()};
    });
    const auto end = [this](Event& event) {
        if (!sendPress_ || sendPress_->pointer != event.pointer) return;
        // Cleared on release and cancel alike, or no later press would be followed.
        const Press press = *std::exchange(sendPress_, std::nullopt);
        const bool quick = FrameLoop::Current().Now() - press.time < LongestTap;
        if (event.type == EventType::PointerUp && quick && press.bounds.contains(event.position)) Send();
    };
    send_->On(EventType::PointerUp, end);
    send_->On(EventType::PointerCancel, end);
}

} // namespace burraco
