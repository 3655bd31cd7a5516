#pragma once

#include "Coach/AndroidCoachVoice.h"
#include "Coach/CoachMessage.h"
#include "Platform/Preferences.h"
#include "Ui/Button.h"

namespace burraco {

/// The foot of the chat: the switch for spoken replies, the speaker button, and the line that says what is going on.
class CoachVoiceControls {
public:
    CoachVoiceControls(const ui::ElementPtr& column, AndroidCoachVoice& voice, Preferences& preferences,
                       const CoachConversation& messages, double u);

    CoachVoiceControls(const CoachVoiceControls&) = delete;
    CoachVoiceControls& operator=(const CoachVoiceControls&) = delete;

    /// What a tap on the microphone does.
    void ToggleDictation() const;
    /// Puts the status line back to its hint, and reads the answer aloud unless that is switched off.
    void Announce(const QString& answer) const;

    void ShowStatus(std::string_view code) const;
    void ShowText(const QString& text) const { status_->SetText(text); }
    /// Leaves only the status line.
    void SetCompact(bool compact) const;

private:
    bool SpokenReplies() const;
    QString SwitchLabel() const;
    void FlipSwitch() const;
    void ToggleReplay() const;

    AndroidCoachVoice& voice_;
    Preferences& preferences_;
    const CoachConversation& messages_;
    ui::ElementPtr row_;
    ui::ButtonPtr switch_;
    ui::LabelPtr status_;
    ui::LabelPtr note_;
};

} // namespace burraco
