/*
 * Speaks texts on a separate thread and reports their progress as small JSON messages. Calls on
 * the main thread post work to `Voice`, whose thread owns the engine and turns its state changes
 * into reports. Meanwhile a limit on the main thread may give the text up, so both sides claim a
 * stage in `begun_` or `ended_` before reporting it, and the loser stays silent. `newest_` tells
 * queued work that a later request has overtaken it.
 */
#include "Platform/DesktopSpeech.h"

#include "Platform/FrameLoop.h"

#include <QLocale>
#include <QTextToSpeech>
#include <QThread>

#include <fmt/core.h>

#include <algorithm>
#include <atomic>

namespace burraco {

namespace {

/// Whether the caller is the first to decide that the request has reached the stage.
bool Claim(std::atomic<std::int64_t>& stage, std::int64_t requestId) {
    // With the stage at 4, two threads may both claim 5: the first gets 4 back and wins, the
    // second gets 5 and loses. Stages start at 0, so the first request needs another id.
    return stage.exchange(requestId) != requestId;
}

} // namespace

/// The speech thread. Its public operations are for the main thread, and only post work to it.
class DesktopSpeech::Voice {
public:
    explicit Voice(DesktopSpeech& owner) : owner_(owner) {
        context_.moveToThread(&thread_);
        // The event loop has stopped when `finished` is emitted, so a queued call would not run.
        // The direct one destroys the engine on the thread that created it.
        QObject::connect(
            &thread_, &QThread::finished, &context_, [this] { speech_.reset(); }, Qt::DirectConnection);
        thread_.start();
    }

    ~Voice() {
        // Work queued earlier still runs before the thread quits, but the 0 makes its texts stale,
        // so they are not spoken.
        Post(0, [this] {
            Silence();
            thread_.quit();
        });
        thread_.wait();
    }

    void Speak(std::int64_t requestId, const QString& text, const QLocale& locale) {
        Post(requestId, [=, this] { Say(requestId, text, locale); });
    }

    void Stop(std::int64_t requestId) {
        Post(requestId, [this] { Silence(); });
    }

private:
    void Post(std::int64_t requestId, std::function<void()> work) {
        // Set before the work is queued, so that a thread still busy starting the engine learns at
        // once that its text is outdated.
        newest_ = requestId;
        QMetaObject::invokeMethod(&context_, std::move(work), Qt::QueuedConnection);
    }

    void Silence() {
        // Cleared before the engine stops, so that the resulting state change is not taken for the
        // end of a text.
        speaking_.reset();
        if (speech_) speech_->stop();
    }

    void Say(std::int64_t requestId, const QString& text, const QLocale& locale) {
        Silence();
        // Starting may block for seconds, so a text already overtaken does not start the engine,
        // and the check is repeated afterwards.
        if (!speech_ && requestId == newest_) StartEngine();
        // A text that was given up while the engine started is not spoken late.
        if (requestId != newest_ || owner_.begun_ == requestId) return;

        if (speech_->state() == QTextToSpeech::Error) {
            // A broken engine is dropped, so the next request starts a fresh one.
            speech_.reset();
            return FailToBegin(requestId, "voice_unavailable");
        }
        if (!ChooseVoice(locale)) return FailToBegin(requestId, "voice_language_missing");
        // Set before `say`, so that a state change during that call already finds its request.
        speaking_ = Utterance{requestId};
        speech_->say(text);
    }

    void FailToBegin(std::int64_t requestId, std::string_view code) {
        if (!Claim(owner_.begun_, requestId)) return;
        // Closing the second stage as well tells the start limit that nothing is left to wait for.
        Claim(owner_.ended_, requestId);
        owner_.Report(requestId, code);
    }

    void StartEngine() {
        speech_ = std::make_unique<QTextToSpeech>(owner_.engine_);
        QObject::connect(speech_.get(), &QTextToSpeech::stateChanged, &context_,
                         [this](QTextToSpeech::State state) { OnStateChanged(state); });
    }

    /// Any voice of the language will do when its country has none.
    bool ChooseVoice(const QLocale& wanted) {
        const QList<QLocale> locales = speech_->availableLocales();
        auto found = std::ranges::find(locales, wanted);
        // If "pt-BR" is wanted and the engine offers just "pt-PT", that one is taken.
        if (found == locales.end()) found = std::ranges::find(locales, wanted.language(), &QLocale::language);
        if (found == locales.end()) return false;
        speech_->setLocale(*found);
        return true;
    }

    // A stage that the main thread has claimed is given up, and its silencing is on its way.
    void OnStateChanged(QTextToSpeech::State state) {
        if (!speaking_) return;
        const std::int64_t requestId = speaking_->requestId;
        if (!speaking_->begun) {
            if (state == QTextToSpeech::Error) return FailToBegin(requestId, "voice_unavailable");
            // Before speech begins, other states are ignored; if the limit has claimed the start,
            // `begun` stays false and no end is reported from here.
            if (state != QTextToSpeech::Speaking || !Claim(owner_.begun_, requestId)) return;
            speaking_->begun = true;
            owner_.Report(requestId, "speaking");
        } else if (state != QTextToSpeech::Speaking && Claim(owner_.ended_, requestId)) {
            owner_.Report(requestId, state == QTextToSpeech::Error ? "voice_unavailable" : "ready");
        }
    }

    struct Utterance {
        std::int64_t requestId;
        /// Until then, an engine that falls silent is ending the text before.
        bool begun = false;
    };

    DesktopSpeech& owner_;
    std::atomic<std::int64_t> newest_ = 0;
    QThread thread_;
    QObject context_;
    // Of the speech thread alone.
    std::unique_ptr<QTextToSpeech> speech_;
    std::optional<Utterance> speaking_;
};

DesktopSpeech::DesktopSpeech(QString engine) : engine_(std::move(engine)) {}

// Defined here because `Voice` is incomplete in the header. `voice_` is declared after the
// receiver and the stages, so its thread has ended before they are destroyed.
DesktopSpeech::~DesktopSpeech() = default;

void DesktopSpeech::SetReceiver(EventReceiver receiver) {
    const std::scoped_lock lock(receiverMutex_);
    receiver_ = std::move(receiver);
}

void DesktopSpeech::Speak(std::int64_t requestId, const QString& text, const std::string& locale) {
    Report(requestId, "voice_loading");
    if (!voice_) voice_ = std::make_unique<Voice>(*this);
    voice_->Speak(requestId, text, QLocale(QString::fromStdString(locale)));

    const double speakingLimit = text.size() / SlowestCharactersPerSecond;
    // If the start can still be claimed here, the engine is late and the text is given up.
    // Otherwise it has begun, and unless it has also ended, a second limit follows.
    limit_ = FrameLoop::Current().After(StartLimitSeconds, [this, requestId, speakingLimit] {
        if (Claim(begun_, requestId)) return GiveUp(requestId);
        if (ended_ == requestId) return limit_.reset();
        // This limit counts from the end of the first: 120 characters at 6 a second allow 20
        // seconds, so the text is given up 25 seconds after the request.
        limit_ = FrameLoop::Current().After(speakingLimit, [this, requestId] { GiveUp(requestId); });
    });
}

void DesktopSpeech::Listen(std::int64_t requestId, const std::string&) {
    limit_.reset();
    Report(requestId, "recognition_unavailable");
}

void DesktopSpeech::Stop(std::int64_t requestId) {
    limit_.reset();
    if (voice_) voice_->Stop(requestId);
}

void DesktopSpeech::Dispose(std::int64_t) {
    limit_.reset();
    // Waits for the speech thread to end. A later `Speak` creates a new one.
    voice_.reset();
}

void DesktopSpeech::GiveUp(std::int64_t requestId) {
    limit_.reset();
    // When the engine ends the text at the same moment, one side wins this claim, so a single
    // final status goes out.
    if (!Claim(ended_, requestId)) return;
    Report(requestId, "voice_unavailable");
    if (voice_) voice_->Stop(requestId);
}

void DesktopSpeech::RequestMicrophonePermission(std::function<void(PermissionAnswer)> answer) {
    answer(PermissionAnswer::Granted);
}

void DesktopSpeech::Report(std::int64_t requestId, std::string_view code) {
    // The receiver runs under this lock, on whichever thread reports, so it must not call
    // `SetReceiver` or cause another report from within. The code goes into the JSON unescaped and
    // has to be plain text.
    const std::scoped_lock lock(receiverMutex_);
    if (receiver_) receiver_(fmt::format(R"({{"requestId":{},"kind":"status","code":"{}"}})", requestId, code));
}

} // namespace burraco
