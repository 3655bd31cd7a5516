#pragma once

#include "Platform/SpeechPlugin.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace burraco {

/// Speaks through the desktop's speech service. The engine takes seconds to start, so it lives on a thread of its own,
/// which the first text starts. There is no dictation.
///
/// Every text ends with a status. An engine that has not begun to speak within `StartLimitSeconds` of the request,
/// or has not ended by the time that the slowest speech would need, is given up: without a sound device one may
/// never do either. The text is then reported "voice_unavailable" and silenced.
class DesktopSpeech final : public SpeechPlugin {
public:
    static constexpr double StartLimitSeconds = 5;
    static constexpr double SlowestCharactersPerSecond = 6;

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
    void GiveUp(std::int64_t requestId);

    QString engine_;
    std::mutex receiverMutex_;
    EventReceiver receiver_;
    // The newest requests that began and that ended, or were given up. Each stage of a request is claimed once, by the
    // speech thread as the engine speaks, ends or fails, or by the main thread as a limit passes.
    std::atomic<std::int64_t> begun_ = 0;
    std::atomic<std::int64_t> ended_ = 0;
    std::unique_ptr<Voice> voice_;
    std::shared_ptr<void> limit_;
};

} // namespace burraco
