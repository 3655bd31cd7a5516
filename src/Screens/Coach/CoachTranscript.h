#pragma once

#include "Coach/CoachMessage.h"
#include "Ui/ScrollView.h"

namespace burraco {

/// The conversation as bubbles, scrolled to its newest line.
class CoachTranscript {
public:
    CoachTranscript(const ui::ElementPtr& column, bool reducedMotion, double u);

    void Show(const CoachConversation& messages) const;
    /// Also shows that an answer is awaited from now on, with a button that runs `cancel`.
    void ShowWaiting(const CoachConversation& messages, ui::Action cancel) const;

private:
    void AddMessages(const CoachConversation& messages) const;
    ui::ElementPtr AddBubble(Speaker speaker) const;
    void AddThinking(ui::Action cancel) const;
    void ScrollToNewest() const;

    ui::ScrollViewPtr view_;
    bool reducedMotion_;
    double u_;
};

} // namespace burraco
