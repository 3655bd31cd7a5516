#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <string>

namespace burraco {

enum class PermissionAnswer { Granted, Denied, DeniedForGood, Dismissed };

/// The device's speech output, dictation and microphone permission. A call that fails throws.
class SpeechPlugin {
public:
    /// Takes {"requestId":…,"kind":"status"|"transcript","code":…,"text":…}, on any thread.
    using EventReceiver = std::function<void(std::string json)>;

    virtual ~SpeechPlugin() = default;

    /// Events carry the id of the request that they answer. An empty receiver drops them.
    virtual void SetReceiver(EventReceiver receiver) = 0;

    /// `locale` is a tag such as "it-IT".
    virtual void Speak(std::int64_t requestId, const QString& text, const std::string& locale) = 0;
    virtual void Listen(std::int64_t requestId, const std::string& locale) = 0;
    virtual void Stop(std::int64_t requestId) = 0;
    /// Opens the system's page on which the person can allow the microphone.
    virtual void OpenSettings(std::int64_t requestId) = 0;
    /// Releases the speech engines; a later request starts them again.
    virtual void Dispose(std::int64_t requestId) = 0;

    virtual bool HasMicrophonePermission() const = 0;
    /// Shows the system's dialog. `answer` is called once, on any thread.
    virtual void RequestMicrophonePermission(std::function<void(PermissionAnswer)> answer) = 0;
};

} // namespace burraco
