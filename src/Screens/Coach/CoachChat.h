#pragma once

#include "Screens/Coach/CoachComposer.h"
#include "Screens/Coach/CoachServices.h"
#include "Screens/Coach/CoachSuggestionBar.h"
#include "Screens/Coach/CoachTranscript.h"
#include "Screens/Coach/CoachVoiceControls.h"

namespace burraco {

/// The chat page below its header, and the road of a question from the composer to its answer. One question is under
/// way at a time. Removing the column ends the chat: the voice falls silent and an awaited answer is dropped.
class CoachChat {
public:
    CoachChat(const ui::ElementPtr& column, CoachServices services, double u);

    CoachChat(const CoachChat&) = delete;
    CoachChat& operator=(const CoachChat&) = delete;

    /// Does nothing for a blank question, or while another is under way.
    void Send(const QString& question);
    bool ButtonsHeld() const { return composer_.ButtonsHeld(); }

private:
    bool Conversational() const { return services_.conversationReply != nullptr; }
    ui::ElementPtr AddTitle(double u) const;
    ui::ElementPtr AddPrompts(double u);
    CoachComposer::Callbacks ComposerCallbacks();

    /// While the person types, only the transcript and the composer stay.
    void SetCompact(bool compact);
    void SetUsable(bool usable) const;
    void Dictated(const QString& words) const;

    void SendNow(const QString& question);
    Task<> AwaitAnswer(QString question, CoachConversation history);
    /// `draft` is what the composer holds afterwards.
    void Answered(CoachAnswer answer, const QString& draft = {});
    void Cancelled(const QString& question);
    void End();

    CoachServices services_;
    ui::ElementPtr column_;
    // From the top of the page down, which is the order in which they must be made.
    ui::ElementPtr title_;
    CoachTranscript transcript_;
    CoachSuggestionBar suggestion_;
    ui::ElementPtr prompts_;
    ui::ElementPtr composeLabel_;
    CoachComposer composer_;
    CoachVoiceControls voiceControls_;

    bool sending_ = false;
    Lifetime request_;
    Lifetime lifetime_;
};

} // namespace burraco
