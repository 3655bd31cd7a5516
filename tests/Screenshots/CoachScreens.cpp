/*
 * Photographs the coach page in its welcome, offline and conversational states. Position supplies
 * a game in progress, so the offline replies and the suggested move come from real observations
 * and actions. CoachPage holds the messages and a pending answer that the test resolves by hand,
 * which lets it catch the page while the coach is still thinking.
 */
#include "Coach/Offline/OfflineCoach.h"
#include "Locale/ActionLabels.h"
#include "Screens/Coach/CoachWidgets.h"
#include "Screenshots/Screenshots.h"
#include "Session/LocalTableSession.h"
#include "Support/Device/Await.h"
#include "Support/Screens/CoachPage.h"

namespace burraco {
namespace {

/// A real position in which the person has drawn.
struct Position {
    // The session is already built when this body runs, because its member initialiser comes
    // first.
    Position() { session.CommitHuman(session.HumanActions().front()); }

    QString Answer(const QString& question) const {
        return OfflineCoach::Reply(question, {session.Observation(), session.HumanActions()});
    }

    LocalTableSession session{42, true, "RERIV_2026"};
};

TEST_P(Screens, CoachWelcome) {
    CoachPage coach(screen);
    coach.panel->Welcome([](const QString&) {}, [] {});
    ShootScrolling("coach-welcome");
}

TEST_P(Screens, CoachChat) {
    const Position position;
    CoachPage coach(screen);
    coach.Chat(CoachPage::Mode::Offline);
    Shoot("coach-chat");

    CoachPage later(screen);
    coach.panel->Dispose();
    // The conversation lives in messages, not in the panel, so it can move to the second page
    // after the first panel is gone. It has to be complete before Chat is called.
    later.messages = coach.messages;
    for (int round = 0; round < 3; ++round) {
        for (const CoachWidgets::Prompt& prompt : CoachWidgets::Prompts()) {
            later.messages.push_back({Speaker::Person, prompt.question});
            later.messages.push_back({Speaker::Coach, position.Answer(prompt.question)});
        }
    }
    // Sixty letters without a space make the bubble break inside a word.
    later.messages.push_back({Speaker::Person, QString(60, u'W')});
    later.Chat(CoachPage::Mode::Offline);
    screen.Advance(0.1);
    Shoot("coach-long");

    // The keyboard takes 40 percent of the height, 400 on a screen 1000 high.
    screen.Panel().SetScreen({.keyboardHeight = 0.4 * screen.Height()});
    screen.Fill("coach-input", position.Answer({}));
    screen.Advance(0.3);
    Shoot("coach-typing");
}

TEST_P(Screens, CoachConversation) {
    const Position position;
    CoachPage coach(screen);
    coach.Chat(CoachPage::Mode::Conversational, CoachWidgets::Prompts()[0].question);
    screen.Advance(1);
    Shoot("coach-thinking");

    const QString move = ActionLabels::Describe(position.session.SuggestHuman(), position.session.Observation().melds);
    // Until this call the answer is pending, which is what the picture before it shows.
    coach.answer.Resolve({TableLocale::BetaCoachLabel(TableLocale::Current()) + "\n\n" + position.Answer({}),
                          CoachSuggestion{move, [] { return true; }}});
    PassTime(0.1);
    screen.Advance(0.1);
    Shoot("coach-suggestion");
}

} // namespace
} // namespace burraco
