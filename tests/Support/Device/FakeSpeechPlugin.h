/*
 * Stands in for the speech plug-in without making a sound. Speak, Listen, Stop, OpenSettings and
 * Dispose go through Record, while the permission request only stores its callback for the test to
 * call.
 */
#pragma once

#include "Platform/SpeechPlugin.h"

#include <stdexcept>
#include <vector>

namespace burraco {

/// Records the calls; the test plays the plug-in through `receiver` and the person through `permissionDialog`.
class FakeSpeechPlugin final : public SpeechPlugin {
public:
    // What a method does not pass keeps its default: Stop(7) is recorded as "stop" and 7 with
    // empty text and locale.
    struct Call {
        std::string method;
        std::int64_t requestId = 0;
        QString text;
        std::string locale;
    };

    void SetReceiver(EventReceiver newReceiver) override { receiver = std::move(newReceiver); }
    void Speak(std::int64_t requestId, const QString& text, const std::string& locale) override {
        Record({"speak", requestId, text, locale});
    }
    void Listen(std::int64_t requestId, const std::string& locale) override {
        Record({"listen", requestId, {}, locale});
    }
    void Stop(std::int64_t requestId) override { Record({"stop", requestId}); }
    void OpenSettings(std::int64_t requestId) override { Record({"openSettings", requestId}); }
    void Dispose(std::int64_t requestId) override { Record({"dispose", requestId}); }
    bool HasMicrophonePermission() const override { return microphoneAllowed; }
    void RequestMicrophonePermission(std::function<void(PermissionAnswer)> answer) override {
        permissionDialog = std::move(answer);
    }

    std::vector<Call> calls;
    EventReceiver receiver;
    std::function<void(PermissionAnswer)> permissionDialog;
    // Answering the dialog does not change this; the test sets it itself.
    bool microphoneAllowed = true;
    /// Calls of the method with this name throw.
    std::string failingMethod;

private:
    // The call is stored before the name is compared, so a call that throws is still found in
    // `calls`.
    void Record(Call call) {
        if (calls.emplace_back(std::move(call)).method == failingMethod) throw std::runtime_error("speech failed");
    }
};

} // namespace burraco
