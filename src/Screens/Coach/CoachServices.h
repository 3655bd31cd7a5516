#pragma once

#include "Coach/CoachMessage.h"
#include "Platform/Task.h"

namespace burraco {

class AndroidCoachVoice;
class Preferences;

/// What the coach's chat works with. Whatever it refers to must outlive the panel.
struct CoachServices {
    CoachConversation& messages;
    AndroidCoachVoice& voice;
    Preferences& preferences;
    bool reducedMotion = false;
    /// Answers on the device.
    std::function<QString(const QString& question)> reply;
    /// When set, it answers instead. The history ends before the question.
    std::function<Task<CoachAnswer>(QString question, CoachConversation history, std::stop_token)> conversationReply;
};

} // namespace burraco
