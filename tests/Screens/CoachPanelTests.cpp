/*
 * Drives the coach's chat panel through its screen and checks the transcript, the draft in the
 * composer and the calls to the speech plugin. Offline answers come by themselves as "Re: " and
 * the question; in conversational mode the test holds the answer and decides when it resolves or
 * fails. Each action is followed by Settle, because answers and layout arrive only as time passes.
 */
#include "Backend/CommerceClientException.h"
#include "Support/Device/Await.h"
#include "Support/Locale/LanguageScope.h"
#include "Support/Screens/CoachPage.h"
#include "Ui/TextField.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace burraco {
namespace {

using enum CoachPage::Mode;

class CoachPanel : public testing::Test {
protected:
    void Ask(const QString& question) {
        screen.Fill("coach-input", question);
        screen.Tap("Send");
        Settle();
    }
    void Settle() {
        PassTime(0.1);
        screen.Advance();
    }
    QString Draft() const { return screen.Root()->Find<ui::TextField>()->Value(); }
    // Needs at least one call to have been made. The reference points into the list of calls, so
    // use it before the next one.
    const FakeSpeechPlugin::Call& LastSpeech() const { return coach.device.speech.calls.back(); }

    LanguageScope language{Language::English};
    UiHarness screen;
    CoachPage coach{screen};
};

TEST_F(CoachPanel, SendsOncePerTapEnterOrLineBreakAndSpeaksTheAnswer) {
    coach.Chat(Offline);
    Ask("  by tap ");
    screen.Fill("coach-input", "by key");
    screen.Key(Qt::Key_Return);
    Settle();
    screen.Fill("coach-input", "pasted\ntext");
    // A line break inside a longer text becomes a space and sends nothing; one typed by itself, as
    // below, sends the draft.
    EXPECT_EQ(Draft(), "pasted text");
    screen.Type("\n");
    Settle();
    Ask("   ");

    // The opening line and three questions with their answers make seven. The question of blanks
    // adds nothing.
    ASSERT_EQ(coach.messages.size(), 7U);
    EXPECT_EQ(coach.messages[1], (CoachMessage{Speaker::Person, "by tap"}));
    EXPECT_EQ(coach.messages[4].content, "Re: by key");
    EXPECT_TRUE(screen.Shows("Re: pasted text"));
    EXPECT_EQ(LastSpeech().text, "Re: pasted text");

    screen.Tap("Coach voice: on");
    Ask("quietly");
    // With the voice off the answer is not spoken, so the last call is the one that silenced the
    // voice.
    EXPECT_EQ(LastSpeech().method, "stop");
    EXPECT_EQ(coach.device.preferences.saved.at("coach-voice-v1"), "0");
}

TEST_F(CoachPanel, KeepsTheOpeningLineAndTheLastTenExchanges) {
    coach.Chat(Offline);
    for (int question = 1; question <= 11; ++question) Ask(QString::number(question));
    // Eleven exchanges and the opening line would be 23 messages. The oldest exchange goes, which
    // leaves 21 with question 2 right behind the opening line.
    ASSERT_EQ(coach.messages.size(), 21U);
    EXPECT_TRUE(coach.messages[0].content.startsWith("I'm here"));
    EXPECT_EQ(coach.messages[1].content, "2");
    const QRectF view = screen.Find("coach-transcript")->WorldBounds();
    EXPECT_TRUE(view.contains(screen.Find("Re: 11")->WorldBounds()));
}

TEST_F(CoachPanel, CutsALongQuestionBetweenCharacters) {
    // The face takes UTF-16 units 240 and 241, so a plain cut at 240 would keep half of it. The
    // whole character is left out instead.
    const QString question = QString(239, u'a') + "🙂 and more";
    coach.Chat(Offline, question);
    Settle();
    EXPECT_EQ(coach.messages[1].content, QString(239, u'a'));

    screen.Tap("Dictate a question");
    // The transcript carries the id of the request that the tap has just made. Its leading line
    // break must not reach the draft.
    coach.device.speech.receiver(fmt::format(R"({{"requestId":{},"kind":"transcript","text":"\n{}"}})",
                                             LastSpeech().requestId, question.toStdString()));
    Settle();
    EXPECT_EQ(Draft(), QString(239, u'a'));
    EXPECT_TRUE(screen.Shows("Long text"));
    // Dictated text waits in the composer: the count is still the opening line, the first question
    // and its answer.
    EXPECT_EQ(coach.messages.size(), 3U);
}

TEST_F(CoachPanel, MakesRoomForTheKeyboardButNeverUnderAFinger) {
    coach.Chat(Offline);
    screen.Panel().SetScreen({.safeArea = {.bottom = 30}, .keyboardHeight = 250});
    screen.Fill("coach-input", "typed");
    screen.Advance(0.25);
    EXPECT_FALSE(screen.Shows("Coach · rules"));
    // The composer ends 16 above the keyboard, and the safe area of 30 is not added on top. On a
    // screen 800 high that is 800 - 250 - 16 = 534.
    EXPECT_NEAR(screen.Find("coach-transcript")->Parent()->Layout().bottom(), screen.Height() - 250 - 16, 1);

    const QRectF send = screen.Find("Send")->WorldBounds();
    screen.Down(send.center());
    // The keyboard closes while a finger rests on Send. The button has to stay where it is until
    // the finger lifts, or the tap would miss it.
    screen.Panel().SetScreen({});
    screen.Advance(0.6);
    EXPECT_EQ(screen.Find("Send")->WorldBounds().center(), send.center());
    screen.Up(send.center());
    Settle();
    EXPECT_TRUE(screen.Shows("Re: typed") && screen.Shows("Coach · rules"));
}

TEST_F(CoachPanel, ACancelledOrFailedQuestionReturnsToTheComposer) {
    coach.Chat(Conversational);
    Ask("first");
    EXPECT_EQ(coach.lastHistory.size(), 1U);
    screen.Tap("Advice");
    screen.Advance(15);
    EXPECT_TRUE(screen.Shows("taking longer than usual"));
    screen.Tap("Cancel");
    Settle();
    // Cancelling takes the question out of the transcript and puts it back in the composer. The
    // tap on Advice during the wait has added nothing either.
    EXPECT_EQ(coach.messages.size(), 1U);
    EXPECT_EQ(Draft(), "first");

    const std::pair<std::exception_ptr, const char*> failures[] = {
        {std::make_exception_ptr(CommerceClientException("coach_sign_in_required")), "Connect your profile"},
        {std::make_exception_ptr(CommerceClientException("coach_context_changed")), "The AI coach is unavailable"},
        {std::make_exception_ptr(std::runtime_error("other")), "I couldn't receive"},
    };
    for (const auto& [failure, text] : failures) {
        Ask("again");
        coach.answer.Settle([&]() -> CoachAnswer { std::rethrow_exception(failure); });
        Settle();
        EXPECT_TRUE(coach.messages.back().content.startsWith(text));
        EXPECT_EQ(Draft(), "again");
    }
}

TEST_F(CoachPanel, PlaysASuggestionOnlyWhileItIsValid) {
    bool valid = true;
    int played = 0;
    const auto suggest = [&] {
        Ask("what now");
        coach.answer.Resolve({"This.", CoachSuggestion{"Discard", [&] { return valid; }, [&] { ++played; }}});
        Settle();
    };
    coach.Chat(Conversational);
    suggest();
    screen.Tap("Play it");
    // Validity is asked at each tap, not only when the suggestion arrives: the first tap plays,
    // the second only says that the table has changed.
    valid = false;
    screen.Tap("Play it");
    EXPECT_EQ(played, 1);
    EXPECT_TRUE(screen.Shows("The table has changed"));

    suggest();
    // The suggestion was no longer valid when it arrived, so it is not offered at all.
    EXPECT_FALSE(screen.Shows("MOVE SUGGESTED"));
}

TEST_F(CoachPanel, DropsAnAnswerThatArrivesAfterItIsGone) {
    auto other = std::make_unique<CoachPage>(screen);
    other->Chat(Conversational, "too late");
    Settle();
    other->answer.Resolve({"Late."});
    // The answer is resolved but not yet delivered when the panel is disposed of. The second half
    // turns the order round: the panel is destroyed first and the answer comes afterwards.
    other->panel->Dispose();
    Settle();
    EXPECT_EQ(other->messages.back().content, "too late");

    other = std::make_unique<CoachPage>(screen);
    other->Chat(Conversational, "destroyed");
    Settle();
    other->panel.reset();
    other->answer.Resolve({"Late."});
    Settle();
    EXPECT_EQ(other->messages.back().content, "destroyed");
    EXPECT_FALSE(screen.Shows("Late."));
    for (const FakeSpeechPlugin::Call& call : other->device.speech.calls) EXPECT_NE(call.text, "Late.");
}

} // namespace
} // namespace burraco
