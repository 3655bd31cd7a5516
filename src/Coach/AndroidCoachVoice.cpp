/*
 * Drives the speech plug-in for the coach and turns its answers into status codes and transcripts.
 * Each public action starts with `BeginRequest`, which takes a new number, and `OnSpeechEvent`
 * drops events that carry another number. Plug-in callbacks may arrive on any thread and are
 * posted to the main thread, where all the state lives. Listening may first pass through a
 * permission dialog, with the language waiting in `pendingListen_` until the answer comes.
 */
#include "Coach/AndroidCoachVoice.h"

#include "Contracts/Wire.h"
#include "Locale/TableLocale.h"
#include "Platform/Characters.h"
#include "Platform/FrameLoop.h"
#include "Platform/Log.h"
#include "Platform/MainThread.h"

#include <QRegularExpression>

#include <atomic>

namespace burraco {
namespace {

// One JSON message from the plug-in. Every member may be absent; a missing id reads as 0, which
// `NextRequest` never hands out, so it matches no request once one has begun.
struct SpeechEvent {
    std::int64_t requestId = 0;
    std::string kind;
    std::string code;
    QString text;

    static void Members(auto& self, auto& member) {
        member.Optional("requestId", self.requestId);
        member.Optional("kind", self.kind);
        member.Optional("code", self.code);
        member.Optional("text", self.text);
    }
};

/// Italian card names keep their rank letters, which a voice would spell.
QString SpellOutItalianRanks(QString text) {
    static constexpr std::pair<const char*, const char*> Ranks[] = {
        {"A", "Asso"}, {"J", "Fante"}, {"Q", "Regina"}, {"K", "Re"}};
    // Only a capital standing alone before " di " changes: "Q di cuori" becomes "Regina di cuori".
    // The lookahead leaves " di " in place, and the Unicode option makes accented letters count as
    // part of a word.
    for (const auto& [letter, word] : Ranks) {
        const QRegularExpression wholeWord(QString(R"(\b%1(?= di ))").arg(letter),
                                           QRegularExpression::UseUnicodePropertiesOption);
        text.replace(wholeWord, word);
    }
    return text;
}

/// Shared by every bridge the process makes, so that the plug-in's late words to a released bridge never match a
/// request of the next one.
std::atomic<std::int64_t> lastRequest{0};

std::int64_t NextRequest() {
    return ++lastRequest;
}

} // namespace

template <class Argument, class Handler>
std::function<void(Argument)> AndroidCoachVoice::OnMainThread(Handler handler) const {
    // The weak pointer is locked only on the main thread, where this object is also destroyed, so
    // the object cannot vanish between the check and the call. The handler and the argument are
    // copied, since the caller may be gone by then.
    return [self = std::weak_ptr(self_), handler](Argument argument) {
        MainThread::Post([self, handler, argument] {
            if (const auto voice = self.lock()) std::invoke(handler, *voice, argument);
        });
    };
}

AndroidCoachVoice::AndroidCoachVoice(SpeechPlugin& plugin)
    : plugin_(plugin), pauseWatch_(FrameLoop::Current().pauseChanged.Connect([this](bool paused) {
          if (paused) Stop();
      })) {
    plugin_.SetReceiver(OnMainThread<std::string>(&AndroidCoachVoice::OnSpeechEvent));
}

AndroidCoachVoice::~AndroidCoachVoice() {
    // The receiver goes first, so that disposing reports nothing here. A plug-in that was never
    // called is not woken just to be disposed of.
    plugin_.SetReceiver({});
    if (pluginUsed_) Call([&] { plugin_.Dispose(NextRequest()); });
}

void AndroidCoachVoice::Speak(const QString& text, Language language) {
    if (!BeginRequest()) return;
    if (IsBlank(text)) {
        // Nothing to say still silences what an earlier request was saying.
        Call([&] { plugin_.Stop(currentRequest_); });
        return Status("ready");
    }
    // Set before the plug-in answers, so `IsSpeaking` is true at once; a failed call resets it
    // through `Status`.
    activity_ = Activity::Speaking;
    const QString words = language == Language::Italian ? SpellOutItalianRanks(text) : text;
    if (!Call([&] { plugin_.Speak(currentRequest_, words, TableLocale::SpeechLocale(language)); }))
        Status("voice_unavailable");
}

void AndroidCoachVoice::Listen(Language language) {
    if (!BeginRequest()) return;
    // Speech is stopped before the microphone opens.
    if (!Call([&] { plugin_.Stop(currentRequest_); })) return Status("recognition_unavailable");
    // Asked before the remembered refusal, so that a permission granted later in the settings
    // takes effect.
    if (plugin_.HasMicrophonePermission()) return StartListening(language);
    if (permissionDenied_) return Status("mic_denied");
    AskForMicrophone(language);
}

void AndroidCoachVoice::Stop() {
    // The result is ignored on purpose: stopping must also work while paused, which is when
    // `pauseWatch_` calls it.
    BeginRequest();
    if (pluginUsed_) Call([&] { plugin_.Stop(currentRequest_); });
    Status("stopped");
}

void AndroidCoachVoice::OpenMicrophoneSettings() {
    if (!BeginRequest()) return;
    Call([&] { plugin_.OpenSettings(currentRequest_); });
    Status("stopped");
}

bool AndroidCoachVoice::BeginRequest() {
    currentRequest_ = NextRequest();
    activity_ = Activity::Idle;
    // A permission answer that comes after this starts no listening.
    pendingListen_.reset();
    return !FrameLoop::Current().Paused();
}

bool AndroidCoachVoice::Call(const std::function<void()>& call) {
    // Set before the call, so that a plug-in that failed halfway is still disposed of.
    pluginUsed_ = true;
    try {
        call();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void AndroidCoachVoice::Status(const std::string& code) {
    Log::Info("[CoachVoice] status={}", code);
    const bool speaking = code == "voice_loading" || code == "speaking" || code == "speaking_network";
    const bool listening =
        code == "listening" || code == "listening_network" || code == "processing" || code == "processing_network";
    // Any code not named above means idle, so a new busy code has to be added there. The activity
    // changes before the signal, so listeners already see the new state.
    activity_ = speaking ? Activity::Speaking : listening ? Activity::Listening : Activity::Idle;
    statusChanged.Emit(code);
}

void AndroidCoachVoice::StartListening(Language language) {
    permissionDenied_ = false;
    activity_ = Activity::Listening;
    if (!Call([&] { plugin_.Listen(currentRequest_, TableLocale::SpeechLocale(language)); }))
        Status("recognition_unavailable");
}

void AndroidCoachVoice::AskForMicrophone(Language language) {
    pendingListen_ = language;
    Status("mic_permission");
    // The answer to a dialog that is open already will serve this request.
    if (std::exchange(permissionInFlight_, true)) return;
    const auto answer = OnMainThread<PermissionAnswer>(&AndroidCoachVoice::OnPermissionAnswer);
    // A failed request takes the same posted path as a real answer, which also clears
    // `permissionInFlight_`. Being a dismissal, it does not count as a refusal, and the next
    // `Listen` asks again.
    if (!Call([&] { plugin_.RequestMicrophonePermission(answer); })) answer(PermissionAnswer::Dismissed);
}

void AndroidCoachVoice::OnPermissionAnswer(PermissionAnswer answer) {
    // Only the first answer to a dialog counts.
    if (!std::exchange(permissionInFlight_, false)) return;
    permissionDenied_ = answer == PermissionAnswer::Denied || answer == PermissionAnswer::DeniedForGood;
    const std::optional<Language> language = std::exchange(pendingListen_, std::nullopt);
    // The request that was waiting has been replaced or stopped. The refusal noted above is kept
    // all the same.
    if (!language) return;
    if (answer == PermissionAnswer::Granted && plugin_.HasMicrophonePermission()) return StartListening(*language);
    Status("mic_denied");
}

void AndroidCoachVoice::OnSpeechEvent(const std::string& json) {
    const std::optional<SpeechEvent> event = Wire::TryRead<SpeechEvent>(json);
    if (!event || event->requestId != currentRequest_ || FrameLoop::Current().Paused()) return;
    if (event->kind == "status") Status(event->code);
    if (event->kind != "transcript") return;
    // A transcript ends the listening even when it is blank, and without a status code of its own.
    activity_ = Activity::Idle;
    if (!IsBlank(event->text)) transcriptReady.Emit(event->text);
}

} // namespace burraco
