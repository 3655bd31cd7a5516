#pragma once

#include "Platform/SpeechPlugin.h"

#include <memory>
#include <mutex>

namespace burraco {

/// Speaks through the desktop's speech service. The engine takes seconds to start, so it lives on a thread of its own,
/// which the first text starts. There is no dictation.
class DesktopSpeech final : public SpeechPlugin {
public:
    /// `engine` names a Qt speech engine; by default the system's is used.
    explicit DesktopSpeech(QString engine = {});
    ~DesktopSpeech() override;

    void SetReceiver(EventReceiver receiver) override;

    void Speak(std::int64_t requestId, const QString& text, const std::string& locale) override;
    void Listen(std::int64_t requestId, const std::string& locale) override;
    void Stop(std::int64_t requestId) override;
    void OpenSettings(std::int64_t) override {}
    void Dispose(std::int64_t requestId) override;

    /// Nothing is recorded, so there is nothing to allow.
    bool HasMicrophonePermission() const override { return true; }
    void RequestMicrophonePermission(std::function<void(PermissionAnswer)> answer) override;

private:
    class Voice;

    /// From any thread.
    void Report(std::int64_t requestId, std::string_view code);

    QString engine_;
    std::mutex receiverMutex_;
    EventReceiver receiver_;
    std::unique_ptr<Voice> voice_;
};

} // namespace burraco
