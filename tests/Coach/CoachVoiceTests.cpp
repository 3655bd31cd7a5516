/*
 * Tests the coach's voice against a fake speech plug-in, and then over the desktop speech that
 * takes the plug-in's place. Each Speak or Listen sends the plug-in a request with an id, and the
 * plug-in answers with JSON events that carry it. Events may arrive on another thread and take
 * effect once the main thread runs its posted work. The tests therefore emit, run that work and
 * then compare the codes heard, in order.
 */
#include "Coach/AndroidCoachVoice.h"
#include "Platform/DesktopSpeech.h"
#include "Platform/FrameLoop.h"
#include "Platform/MainThread.h"
#include "Support/Device/Await.h"
#include "Support/Device/FakeSpeechPlugin.h"

#include <QCoreApplication>
#include <QTextToSpeech>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

namespace burraco {
namespace {

using Codes = std::vector<std::string>;

/// Qt lists the speech engines once, when the first is asked for, so the tests' engine is made known before any test.
class TestSpeechEngines : public testing::Environment {
    void SetUp() override { QCoreApplication::addLibraryPath(TEST_PLUGIN_FOLDER); }
};
// The variable exists for its initialiser, which registers the environment before main runs.
// GoogleTest owns the object and deletes it.
const testing::Environment* const testSpeechEngines = testing::AddGlobalTestEnvironment(new TestSpeechEngines);

// Statuses and transcripts go into one list, so a test sees their order too. The plug-in is
// declared before the voice that refers to it, and the voice is optional so that a test can
// destroy it early.
class CoachVoice : public testing::Test {
protected:
    /// As the plug-in does, from a thread of its own.
    void Emit(std::int64_t requestId, const char* members) {
        // Doubled braces are fmt's way to write one, so id 7 with "kind":"status" gives
        // {"requestId":7,"kind":"status"}. The thread is joined before the posted work runs, so
        // the event is already waiting.
        std::jthread([&] { plugin.receiver(fmt::format(R"({{"requestId":{},{}}})", requestId, members)); }).join();
        MainThread::RunPosted();
    }
    void AnswerDialog(PermissionAnswer answer) {
        // Takes the dialog out of the plug-in and leaves it empty, so a test can tell afterwards
        // whether a new one was opened.
        std::jthread(std::exchange(plugin.permissionDialog, {}), answer).join();
        MainThread::RunPosted();
    }
    // Needs at least one earlier call, since back() on an empty list is undefined.
    std::int64_t Newest() const { return plugin.calls.back().requestId; }

    FakeSpeechPlugin plugin;
    std::optional<AndroidCoachVoice> voice{plugin};
    Codes heard;
    Subscription statuses = voice->statusChanged.Connect([this](const std::string& code) { heard.push_back(code); });
    Subscription words =
        voice->transcriptReady.Connect([this](const QString& text) { heard.push_back(text.toStdString()); });
};

TEST_F(CoachVoice, SpellsOutItalianRanksAsWholeWords) {
    voice->Speak("L'IA di prova: A di cuori, Q di fiori (K di picche)", Language::Italian);
    // Only letters that stand alone are ranks: the A in "L'IA" stays as it is while "A di cuori"
    // becomes "Asso di cuori".
    EXPECT_EQ(plugin.calls.back().text.toStdString(), "L'IA di prova: Asso di cuori, Regina di fiori (Re di picche)");
    EXPECT_EQ(plugin.calls.back().locale, "it-IT");
}

TEST_F(CoachVoice, HearsOnlyOfTheNewestRequest) {
    voice->Speak("one", Language::English);
    const std::int64_t first = Newest();
    voice->Listen(Language::English);
    // Listening has replaced the first request, so this status comes too late and must not end the
    // listening.
    Emit(first, R"("kind":"status","code":"ready")");
    // Broken JSON with the right id: it has to be ignored without ending the request.
    Emit(Newest(), R"("kind":)");
    EXPECT_TRUE(voice->IsListening());

    // A blank transcript ends the listening but is not passed on as words, which is why the list
    // below holds a single entry.
    Emit(Newest(), R"("kind":"transcript","text":"  ")");
    EXPECT_FALSE(voice->IsListening());
    Emit(Newest(), R"("kind":"transcript","text":"what now")");
    EXPECT_EQ(heard, Codes{"what now"});
}

TEST_F(CoachVoice, StopsForAPauseAndIgnoresThePluginOnceGone) {
    voice->Speak("one", Language::English);
    FrameLoop::Current().SetPaused(true);
    Emit(Newest(), R"("kind":"status","code":"speaking")");
    // The pause itself reports "stopped"; the "speaking" that arrives afterwards must not reach
    // the listeners.
    EXPECT_EQ(heard, Codes{"stopped"});

    // Copied while the voice still exists, because a plug-in may hold on to the receiver and call
    // it after the voice is gone.
    const SpeechPlugin::EventReceiver late = plugin.receiver;
    voice.reset();
    late("{}");
    MainThread::RunPosted();
    EXPECT_EQ(plugin.calls.back().method, "dispose");
}

// Were ids to start afresh with each voice, the late "ready" for "one" could pass for an answer to
// "two" and end it.
TEST(CoachVoiceBridges, ANewBridgeDoesNotHearWhatThePluginStillSaysToAReleasedOne) {
    FakeSpeechPlugin plugin;
    std::int64_t released = 0;
    {
        AndroidCoachVoice voice(plugin);
        voice.Speak("one", Language::English);
        released = plugin.calls.back().requestId;
    }
    AndroidCoachVoice voice(plugin);
    voice.Speak("two", Language::English);
    Codes heard;
    const Subscription statuses = voice.statusChanged.Connect([&](const std::string& code) { heard.push_back(code); });
    plugin.receiver(fmt::format(R"({{"requestId":{},"kind":"status","code":"ready"}})", released));
    MainThread::RunPosted();
    EXPECT_THAT(heard, testing::IsEmpty());
    EXPECT_TRUE(voice.IsSpeaking());
}

TEST_F(CoachVoice, AsksForTheMicrophoneUntilItIsRefused) {
    plugin.microphoneAllowed = false;
    voice->Listen(Language::Spanish);
    AnswerDialog(PermissionAnswer::Dismissed);
    EXPECT_FALSE(voice->MicrophonePermissionDenied());
    voice->Listen(Language::Spanish);
    AnswerDialog(PermissionAnswer::Denied);
    voice->Listen(Language::Spanish);
    EXPECT_TRUE(voice->MicrophonePermissionDenied() && !plugin.permissionDialog);
    // A dismissed dialog reports "mic_denied" yet may be shown again. After a real refusal the
    // third Listen reports "mic_denied" at once without a dialog, which makes five codes for three
    // attempts. The inner parentheses keep the macro from splitting the list at its commas.
    EXPECT_EQ(heard, (Codes{"mic_permission", "mic_denied", "mic_permission", "mic_denied", "mic_denied"}));

    // Permission can be given outside the app, so the earlier refusal must not outlast it.
    plugin.microphoneAllowed = true;
    EXPECT_FALSE(voice->MicrophonePermissionDenied());
}

TEST_F(CoachVoice, ListensOnceTheMicrophoneIsGrantedAndReportsFailures) {
    plugin.microphoneAllowed = false;
    voice->Listen(Language::Spanish);
    plugin.microphoneAllowed = true;
    // The answer alone starts the listening, still in the language asked for before the dialog.
    AnswerDialog(PermissionAnswer::Granted);
    EXPECT_EQ(plugin.calls.back().locale, "es-ES");

    plugin.failingMethod = "speak";
    voice->Speak("one", Language::Spanish);
    EXPECT_EQ(heard.back(), "voice_unavailable");
    EXPECT_FALSE(voice->IsSpeaking());
}

TEST(DesktopSpeech, ReportsAMissingEngineFromItsThreadAndHasNoDictation) {
    DesktopSpeech speech("no-such-engine");
    AndroidCoachVoice voice(speech);
    Codes heard;
    const Subscription statuses = voice.statusChanged.Connect([&](const std::string& code) { heard.push_back(code); });
    voice.Speak("one", Language::English);
    // The statuses come from another thread. Listening before both are in would replace the
    // request and lose the second.
    WaitUntil([&] { return heard.size() == 2; });
    voice.Listen(Language::English);
    WaitUntil([&] { return heard.size() == 3; });
    EXPECT_EQ(heard, (Codes{"voice_loading", "voice_unavailable", "recognition_unavailable"}));
}

TEST(DesktopSpeech, EndsEveryTextWithAStatusThoughTheEngineNeverBeginsOrNeverEnds) {
    ASSERT_TRUE(QTextToSpeech::availableEngines().contains("silent"));
    const QString text(50, u'a');
    // The time allowed grows with the text: the limit for starting plus 50 characters at the
    // slowest pace.
    const double endLimit = DesktopSpeech::StartLimitSeconds + 50 / DesktopSpeech::SlowestCharactersPerSecond;
    // Each row gives what the engine does, the codes expected early on, the time limit and the
    // last code once it has passed.
    const struct {
        const char* manner;
        Codes early;
        double limit;
        std::string last;
    } engines[] = {
        {"", {"voice_loading"}, DesktopSpeech::StartLimitSeconds, "voice_unavailable"},
        {"begins", {"voice_loading", "speaking"}, endLimit, "voice_unavailable"},
        {"speaks", {"voice_loading", "speaking", "ready"}, endLimit, "ready"},
    };
    for (const auto& engine : engines) {
        // Set before the speech object exists, so the engine finds its manner whenever it is
        // created.
        qputenv("SILENT_SPEECH", engine.manner);
        DesktopSpeech speech("silent");
        AndroidCoachVoice voice(speech);
        Codes heard;
        const Subscription statuses =
            voice.statusChanged.Connect([&](const std::string& code) { heard.push_back(code); });
        // The second attempt proves that a text which ran out of time does not block the next one.
        for (int attempt = 0; attempt < 2; ++attempt) {
            heard.clear();
            voice.Speak(text, Language::English);
            WaitUntil([&] { return heard.size() == engine.early.size(); });
            // Stops 0.1 seconds short of the limit, where nothing may have changed; the next step
            // ends 0.1 beyond it. For the engine that finishes, "ready" must stay last, so its
            // limit no longer counts.
            PassTime(engine.limit - 0.1);
            EXPECT_EQ(heard, engine.early) << engine.manner;
            PassTime(0.2);
            EXPECT_EQ(heard.back(), engine.last) << engine.manner;
            EXPECT_FALSE(voice.IsSpeaking());
        }
    }
}

} // namespace
} // namespace burraco
