#pragma once

#include "Locale/Language.h"
#include "Platform/Signal.h"
#include "Platform/SpeechPlugin.h"

#include <optional>

namespace burraco {

/// Reads the coach's replies aloud and takes dictation, through the device's speech plug-in. Only the newest request
/// counts: what the plug-in still says of an older one is dropped. Main thread only, whichever thread the plug-in
/// answers on. Failures arrive as status codes, never as errors.
class AndroidCoachVoice {
public:
    /// The plug-in must outlive it, and is left idle until the first request.
    explicit AndroidCoachVoice(SpeechPlugin& plugin);
    ~AndroidCoachVoice();

    AndroidCoachVoice(const AndroidCoachVoice&) = delete;
    AndroidCoachVoice& operator=(const AndroidCoachVoice&) = delete;

    void Speak(const QString& text, Language language);
    /// Asks for the microphone first, unless the person has refused it.
    void Listen(Language language);
    void Stop();
    void OpenMicrophoneSettings();

    bool IsSpeaking() const { return activity_ == Activity::Speaking; }
    bool IsListening() const { return activity_ == Activity::Listening; }
    /// The person refused the microphone, and has not allowed it since.
    bool MicrophonePermissionDenied() const { return permissionDenied_ && !plugin_.HasMicrophonePermission(); }

    /// Codes such as "speaking", "mic_denied" or "stopped".
    Signal<std::string> statusChanged;
    /// Dictated words, never blank.
    Signal<QString> transcriptReady;

private:
    enum class Activity { Idle, Speaking, Listening };

    /// Makes every earlier request stale. False while the app is paused, when no request may start.
    bool BeginRequest();
    /// False when the plug-in fails.
    bool Call(const std::function<void()>& call);
    void Status(const std::string& code);

    void StartListening(Language language);
    void AskForMicrophone(Language language);
    void OnPermissionAnswer(PermissionAnswer answer);
    void OnSpeechEvent(const std::string& json);

    /// A callback for any thread, which has `handler` run later on the main thread if this still exists by then.
    template <class Argument, class Handler>
    std::function<void(Argument)> OnMainThread(Handler handler) const;

    SpeechPlugin& plugin_;
    std::int64_t currentRequest_ = 0;
    Activity activity_ = Activity::Idle;
    bool pluginUsed_ = false;
    bool permissionInFlight_ = false;
    bool permissionDenied_ = false;
    /// The language of the current request, while that waits for the microphone.
    std::optional<Language> pendingListen_;
    Subscription pauseWatch_;
    std::shared_ptr<AndroidCoachVoice*> self_ = std::make_shared<AndroidCoachVoice*>(this);
};

} // namespace burraco
