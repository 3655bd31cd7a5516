#pragma once

#include "App/CardDrag.h"
#include "App/Coach/CoachQuestions.h"
#include "Coach/AndroidCoachVoice.h"

namespace burraco {

/// Where the coach meets the table: opens its pages, answers for it, and keeps the conversation between visits.
class CoachHooks {
public:
    CoachHooks(TableContext& table, TablePlayback& playback, const CardDrag& cardDrag);

    /// The welcome is due until the person has once left it.
    bool WelcomePending() const;
    void ShowWelcome();
    /// Opens the chat, and sends the question unless it is empty. Ignored while the table is occupied.
    void ShowCoach(const QString& question = {});

    CoachMove& Move() { return move_; }
    /// Drops the conversation and any move under way.
    void OnNewGame();

private:
    void DismissWelcome();
    /// The answer on the device.
    QString Reply(const QString& question) const;

    TableContext& table_;
    const CardDrag& cardDrag_;
    CoachMove move_;
    CoachQuestions questions_;
    AndroidCoachVoice voice_;
    CoachConversation conversation_;
    Subscription languageWatch_;
};

} // namespace burraco
