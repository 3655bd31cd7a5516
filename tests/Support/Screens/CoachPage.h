#pragma once

#include "Coach/AndroidCoachVoice.h"
#include "Screens/Coach/TableCoachPanel.h"
#include "Support/Device/FakeDevice.h"
#include "Support/Ui/UiHarness.h"

namespace burraco {

/// The coach's panel on a screen. On the device it echoes the question; in conversation the test gives the answers.
struct CoachPage {
    enum class Mode { Offline, Conversational };

    explicit CoachPage(UiHarness& screen) { panel.emplace(screen.Root(), screen.Width(), screen.Height()); }

    void Chat(Mode mode, const QString& initialQuestion = {}) {
        CoachServices services{messages, voice, device.preferences};
        services.reply = [](const QString& question) { return "Re: " + question; };
        if (mode == Mode::Conversational) {
            services.conversationReply = [this](const QString&, CoachConversation history, std::stop_token token) {
                lastHistory = std::move(history);
                answer = {};
                return answer.Wait(std::move(token));
            };
        }
        panel->Chat(
            std::move(services), [this] { panel->Dispose(); }, initialQuestion);
    }

    FakeDevice device;
    AndroidCoachVoice voice{device.speech};
    CoachConversation messages;
    CoachConversation lastHistory;
    /// To the question under way.
    Promise<CoachAnswer> answer;
    /// Reset, it is destroyed while what it works with lives on.
    std::optional<TableCoachPanel> panel;
};

} // namespace burraco
