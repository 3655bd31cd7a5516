/*
 * Draws the conversation as bubbles in a scrolling view, with a waiting bubble while an answer is
 * on its way. Show and ShowWaiting both rebuild the bubbles from the messages, so a later Show
 * also removes the waiting bubble. That bubble runs on a timer, which works out its text, dots and
 * bar from the time that has passed. Scrolling comes last and is put off until the new bubbles can
 * be measured.
 */
#include "Screens/Coach/CoachTranscript.h"

#include "Locale/TableLocale.h"
#include "Platform/FrameLoop.h"
#include "Screens/PageParts.h"
#include "Widgets/FormWidgets.h"

#include <cmath>

namespace burraco {

using namespace ui;
using namespace FormWidgets;
using TableLocale::T;

namespace {

constexpr double ThinkingPeriod = 0.06;
constexpr double ReadingSeconds = 4;
constexpr double UsualSeconds = 15;

constexpr int DotCount = 3;
constexpr double BarPercent = 30;
constexpr double SweepsPerSecond = 0.55;

LabelPtr SpeakerLabel(const ElementPtr& parent, Speaker speaker, double u) {
    const bool mine = speaker == Speaker::Person;
    auto label = Words(parent, mine ? T("Tu", "You") : "Coach", 11.5 * u, true, Anchor::MiddleLeft,
                       mine ? Ink.WithAlpha(0.55) : Brass);
    label->Restyle().NoWrap().LetterSpacing(1.2 * u).MarginBottom(3 * u);
    return label;
}

// With limits of 4 and 15 seconds, a wait of 3 gets the first text, 4 to just under 15 the second,
// and 15 or more the last.
QString ThinkingText(double seconds) {
    if (seconds < ReadingSeconds) {
        return T("Il Coach sta leggendo il tavolo e la tua domanda…",
                 "Your coach is reading the table and your question…");
    }
    if (seconds < UsualSeconds) return T("Il coach sta preparando la risposta…", "Your coach is preparing a reply…");
    return T("Ci vuole più del solito: puoi aspettare o annullare.",
             "This is taking longer than usual: you can wait or cancel.");
}

std::array<ElementPtr, DotCount> ThinkingHeading(const ElementPtr& bubble, double u) {
    const auto row = PageParts::Row(bubble);
    row->Restyle().MarginBottom(4 * u);
    SpeakerLabel(row, Speaker::Coach, u)->Restyle().MarginRight(10 * u);
    std::array<ElementPtr, DotCount> dots;
    for (ElementPtr& dot : dots) {
        dot = row->Add(Style().Size(7 * u).Radius(3.5 * u).Background(BrassHi).PassThrough());
        dot->Restyle().MarginRight(5 * u).MarginBottom(3 * u);
    }
    return dots;
}

// Returns the moving part, not the track, as the timer moves only that. The track clips it where
// it runs past either end.
ElementPtr ProgressBar(const ElementPtr& bubble, bool displayed, double u) {
    const auto track = bubble->Add(Style().Height(4 * u).Radius(2 * u).MarginTop(10 * u).Background(Mist(0.12)));
    track->Restyle().Clip().PassThrough().Display(displayed);
    return track->Add(Style().Absolute().Top(0).Bottom(0).Width(Percent(BarPercent)).Radius(2 * u).Background(BrassHi));
}

/// When the keyboard takes room from a view that shows its last line, it goes on showing it.
void KeepEndInView(const ScrollViewPtr& view) {
    // `lost` is the old height less the new one. Say 1000 of content in a view that shrinks from
    // 400 to 250: `lost` is 150 and the furthest offset grows from 600 to 750. An offset of 600
    // was at the end, as 600 + 150 + 1 reaches 750, so it moves there; one of 300 stays. The extra
    // 1 allows for rounding, and the first layout counts as growth from 0.
    view->On(EventType::GeometryChanged, [view, height = std::make_shared<double>(0)] {
        const double lost = std::exchange(*height, view->Layout().height()) - view->Layout().height();
        if (lost > 0 && view->Offset() + lost + 1 >= view->MaxOffset()) view->SetOffset(view->MaxOffset());
    });
}

} // namespace

CoachTranscript::CoachTranscript(const ElementPtr& column, bool reducedMotion, double u)
    : view_(column->Add<ScrollView>(Style().Grow().Basis(0).MarginBottom(8 * u))),
      reducedMotion_(reducedMotion),
      u_(u) {
    view_->SetName("coach-transcript");
    KeepEndInView(view_);
}

void CoachTranscript::Show(const CoachConversation& messages) const {
    AddMessages(messages);
    ScrollToNewest();
}

void CoachTranscript::ShowWaiting(const CoachConversation& messages, Action cancel) const {
    AddMessages(messages);
    AddThinking(std::move(cancel));
    ScrollToNewest();
}

void CoachTranscript::AddMessages(const CoachConversation& messages) const {
    view_->Content()->Clear();
    for (const CoachMessage& message : messages) {
        const auto bubble = AddBubble(message.speaker);
        SpeakerLabel(bubble, message.speaker, u_);
        Words(bubble, message.content, 16 * u_, false, Anchor::MiddleLeft,
              message.speaker == Speaker::Person ? Ink : IvoryPale);
    }
}

ElementPtr CoachTranscript::AddBubble(Speaker speaker) const {
    const double round = 18 * u_;
    const double tail = 5 * u_;
    Style style = Style().NoShrink().MarginBottom(10 * u_).PaddingX(14 * u_).PaddingTop(9 * u_).PaddingBottom(12 * u_);
    if (speaker == Speaker::Person) {
        style.AlignSelf(Align::End).MaxWidth(Percent(86)).Radius(round, tail, round, round).Background(Paper);
    } else {
        style.AlignSelf(Align::Start).MaxWidth(Percent(94)).Radius(tail, round, round, round).Background(Dense);
        style.Border(Line, Hairline(u_));
    }
    return view_->Content()->Add(style);
}

void CoachTranscript::AddThinking(Action cancel) const {
    const auto bubble = AddBubble(Speaker::Coach);
    const auto dots = ThinkingHeading(bubble, u_);
    const auto status = Words(bubble, {}, 15.5 * u_, false, Anchor::MiddleLeft, IvoryPale);
    const auto bar = ProgressBar(bubble, !reducedMotion_, u_);
    const auto button = Secondary(bubble, T("Annulla", "Cancel"), std::move(cancel), u_, 40, false, 15);
    button->Restyle().AlignSelf(Align::End).Width(128 * u_).MarginTop(10 * u_);

    // Captured by value, as the timer runs after this method has returned. Progress comes from the
    // clock, not from a count of ticks, so a late tick does not slow the motion.
    const auto tick = [=, still = reducedMotion_, since = FrameLoop::Current().Now()] {
        const double seconds = FrameLoop::Current().Now() - since;
        status->SetText(ThinkingText(seconds));
        // With reduced motion the text still changes, but the dots keep their look and the bar is
        // hidden already.
        if (still) return;
        // Each dot is lit for a third of a second: 0.5 seconds gives 1.5, so dot 1.
        const int lit = static_cast<int>(DotCount * seconds) % DotCount;
        for (int dot = 0; dot < DotCount; ++dot) dots[dot]->Restyle().Opacity(dot == lit ? 1 : 0.3);
        // Runs from -30%, just before the track, towards 100%, just past it; after 1 second it is
        // at 0.55 * 130 - 30 = 41.5%.
        bar->Restyle().Left(Percent(std::fmod(SweepsPerSecond * seconds, 1) * (100 + BarPercent) - BarPercent));
    };
    // Run once now, or the bubble would stand without its text until the first timer tick.
    tick();
    bubble->Every(ThinkingPeriod, tick);
}

/// A line that is taller than the view is shown from its start.
void CoachTranscript::ScrollToNewest() const {
    if (view_->Content()->Children().empty()) return;
    const ElementPtr newest = view_->Content()->Children().back();
    // Put off because a bubble added just now has no measured place yet, and both offsets depend
    // on it.
    newest->After(0, [view = view_, newest] {
        const QRectF box = newest->Layout();
        view->SetOffset(box.height() > view->Layout().height() ? box.top() : view->MaxOffset());
    });
}

} // namespace burraco
