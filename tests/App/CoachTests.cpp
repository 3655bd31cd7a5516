/*
 * Tests the coach through the screen: its chat, its welcome and the "AI move" button, first on the
 * device and then with a server. ServerCoachTest adds a backend, a coach whose replies can be
 * tampered with, and a client that counts open requests. Whether a move was played is judged by
 * the exported replay, the decision version or the log. The tests of late replies change something
 * while a request is open, let it end and check that the table was left alone.
 */
#include "App/AppTest.h"
#include "Locale/TableLocale.h"
#include "Platform/FrameLoop.h"
#include "Platform/Http.h"
#include "Platform/MainThread.h"
#include "Support/Coach/StandInCoach.h"
#include "Support/Device/Await.h"
#include "Support/Engines/TableProfiles.h"
#include "Support/Main/LogCapture.h"

#include <QScopeGuard>

namespace burraco {
namespace {

struct CoachTest : AppTest {
    void OpenCoach() { screen.Tap("Coach"); }
    void Type(const QString& question) {
        screen.Fill("coach-input", question);
        screen.Key(Qt::Key_Return);
        screen.Advance(0.05);
    }
    /// Changes with every move.
    std::string Moves() const { return Table().round.Session().ExportReplay(); }
    /// Until the move that is being worked out, if any, has been played and shown.
    void AwaitLog(const char* tag) {
        WaitUntil([&] { return log.Contains(tag); });
        app.Settle();
    }

    LogCapture log;
};

TEST_F(CoachTest, WelcomesOnceAndAnswersTheChosenQuestion) {
    app.StartOnTable();
    // Clearing the flag and starting again brings up the welcome, whose question is tapped below.
    app.device.preferences.SetInt("coach-welcome-v1", 0);
    app.Start();
    screen.Tap("What can I play?");
    screen.Advance(0.1);
    EXPECT_TRUE(screen.Shows("Examples of legal moves"));
    EXPECT_EQ(app.device.preferences.saved.at("coach-welcome-v1"), "1");

    app.Back();
    EXPECT_FALSE(Table().pages.IsOpen());
    OpenCoach();
    EXPECT_TRUE(screen.Shows("Examples of legal moves")) << "the conversation outlives its page";
}

TEST_F(CoachTest, AnswersOnTheDeviceAndExplainsADropThatMissed) {
    for (const char* profile : {RuleProfile::Reriv2026Id, BrazilProfile::FechadoId}) {
        app.StartRound(profile, 42);
        const QPointF grab = app.Reach(FirstCard());
        // Nothing has been drawn yet, so this discard is refused, and the coach must be able to
        // say why.
        screen.Drag(grab, app.PileCenter(Pile::Discard));
        app.Settle();
        OpenCoach();
        Type("Why can't I drop it here?");
        EXPECT_TRUE(screen.Shows("first you need to draw"));
        Type("Whose turn is it?");
        EXPECT_TRUE(screen.Shows("It is your turn: draw"));

        screen.Tap("Table");
        app.View().StartNewGame(profile);
        OpenCoach();
        Type("Why can't I drop it here?");
        // A new game forgets the missed drop as well as the conversation, so neither text may be
        // left.
        EXPECT_FALSE(screen.Shows("first you need to draw") || screen.Shows("Whose turn"));
    }
}

TEST_F(CoachTest, PlaysOneMoveOnTheDeviceOnlyAfterTheDraw) {
    for (const char* profile : {RuleProfile::Reriv2026Id, BrazilProfile::AbertoId}) {
        app.StartRound(profile, 42);
        EXPECT_FALSE(screen.Find("AI move")->Enabled());
        Draw();
        const int version = Table().round.DecisionVersion();
        screen.Tap("AI move");
        // The move may be over before it is ever seen as busy, so a changed version also ends the
        // wait.
        WaitUntil([&] { return Table().activity.busy || Table().round.DecisionVersion() != version; });
        PassTime(0.6);
        EXPECT_GT(Table().round.DecisionVersion(), version);
        // Off again after its one move.
        EXPECT_FALSE(screen.Find("AI move")->Enabled());
    }
    EXPECT_TRUE(log.Contains("[CoachPolicy] mode=beta status=completed"));
}

/// Passes requests on, and counts those under way.
class CountedHttp final : public HttpClient {
public:
    explicit CountedHttp(HttpClient& inner) : inner_(inner) {}

    Task<HttpResponse> Send(HttpRequest request, std::stop_token token) override {
        return Count(open_, inner_.Send(std::move(request), std::move(token)));
    }
    std::size_t OpenCount() const { return *open_; }

private:
    /// The count is shared, as a request may end after this client has gone.
    static Task<HttpResponse> Count(std::shared_ptr<std::size_t> open, Task<HttpResponse> sending) {
        // Counts through its own share of the counter and touches no member, so it can go on after
        // the client is destroyed.
        ++*open;
        // A guard, so that the count also falls when the request throws or is cancelled.
        const auto ended = qScopeGuard([&] { --*open; });
        co_return co_await sending;
    }

    HttpClient& inner_;
    std::shared_ptr<std::size_t> open_ = std::make_shared<std::size_t>(0);
};

struct ServerCoachTest : CoachTest {
    // The app has to know its server and client before a test starts it.
    ServerCoachTest() {
        app.backend = backend.Configuration();
        app.http = &http;
    }
    // The backend and the client are members of this class and are destroyed before the app in the
    // base class. The app must stop while they still exist.
    ~ServerCoachTest() override { app.Stop(); }

    void Ask(const QString& question) {
        Type(question);
        // The "Cancel" button is there while a question is open, so its absence means an answer or
        // a failure has been shown.
        WaitUntil([&] { return !screen.Find("Cancel"); });
    }
    /// Connects, so that the next request is sent at once.
    void StartConnected(const char* profile) {
        app.StartRound(profile, 42);
        Await(app.Services().commerce.Backend().ConnectGuestAsync(Language::English, {}));
    }
    /// Until every request has had its answer or been given up, and the table has settled.
    void LetRepliesArrive() {
        WaitUntil([&] { return http.OpenCount() == 0; });
        app.Settle();
    }

    StandInBackend backend{app.device.clock};
    CountedHttp http{backend.Client()};
    StandInCoach coach{backend};
};

TEST_F(ServerCoachTest, AnswersWithAMoveThatCanBePlayedFromTheChat) {
    for (const char* profile : {RuleProfile::Reriv2026Id, BrazilProfile::StblId}) {
        app.StartRound(profile, 42);
        Draw();
        OpenCoach();
        // The invisible character makes this question fail, and the next one shows that the chat
        // still works afterwards.
        Ask("zero\u200bwidth");
        EXPECT_TRUE(screen.Shows("The AI coach is unavailable"));
        Ask("What now?");
        EXPECT_TRUE(screen.Shows(QString("Experimental AI Coach (beta)\n\n") + StandInCoach::Explanation));

        const std::string before = Moves();
        screen.Tap("Play it");
        app.Settle();
        EXPECT_NE(Moves(), before);
        EXPECT_FALSE(Table().pages.IsOpen());
    }
}

TEST_F(ServerCoachTest, ConversesOnceTheRoundIsOver) {
    app.StartOnTable(200);
    app.Back();
    OpenCoach();
    Ask("How did I do?");
    EXPECT_TRUE(screen.Shows(StandInCoach::Answer));
    // No move can be played any more, so the answer comes without the button.
    EXPECT_FALSE(screen.Find("Play it"));
}

TEST_F(ServerCoachTest, TheServersMoveIsPlayedEvenInTheDrawPhaseButNeverATamperedOne) {
    StartConnected(BrazilProfile::FechadoId);
    const std::string before = Moves();
    // Each pair names a place in the reply and the JSON to put there. 1e999, for example, is a
    // valid JSON number but more than a double can hold.
    const std::pair<const char*, QByteArray> tamperings[] = {
        {"analysis/decision_key", R"("0")"},
        {"analysis/recommendation/class_key", R"("br1:")"},
        {"analysis/recommendation/raw_q", "1e999"},
        {"analysis/ranked", ""},
    };
    for (const auto& [path, json] : tamperings) {
        // A new capture for each attempt, since the message of the previous one would end the wait
        // at once.
        const LogCapture attempt;
        coach.Tamper(path, json);
        screen.Tap("AI move");
        WaitUntil([&] { return attempt.Contains("Coach analysis unavailable: CommerceClientException"); });
        app.Settle();
        EXPECT_EQ(Moves(), before) << path;
        coach.StopTampering();
    }
    screen.Tap("AI move");
    AwaitLog("[CoachAnalysis] status=completed");
    // The round was still in its draw phase, so the server's move was the draw. On the device
    // alone the button is disabled until then.
    EXPECT_EQ(app.Observation().phase, Phase::Play);
}

TEST_F(ServerCoachTest, ALateAnalysisPlaysNothing) {
    // Each of these happens after the request was made and before its reply is handled. A mere
    // touch on the table is enough to give up the move.
    const std::pair<const char*, std::function<void()>> disturbances[] = {
        {"a touch", [&] { screen.Tap(QPointF(1, 1)); }},
        {"a move", [&] { app.View().Play(Table().round.Session().SuggestHuman()); }},
        {"a new game", [&] { app.View().StartNewGame(RuleProfile::Reriv2026Id); }},
        {"a language", [&] { TableLocale::SetLanguage(Language::Italian); }},
    };
    for (const auto& [what, disturb] : disturbances) {
        // Buttons are found by their English text, so the language must be set back before each
        // case.
        TableLocale::SetLanguage(Language::English);
        StartConnected(RuleProfile::Reriv2026Id);
        screen.Tap("AI move");
        disturb();
        LetRepliesArrive();
        // The log is shared by all four cases, so the tag must not have appeared in an earlier one
        // either.
        EXPECT_FALSE(log.Contains("[CoachAnalysis]")) << what;
    }
}

TEST_F(ServerCoachTest, ALateAnswerOrSuggestionIsDropped) {
    StartConnected(RuleProfile::Reriv2026Id);
    const std::string before = Moves();
    OpenCoach();
    Ask("First?");
    // Pausing and resuming is enough to make a suggestion stale, even though no card has moved.
    FrameLoop::Current().SetPaused(true);
    FrameLoop::Current().SetPaused(false);
    screen.Tap("Play it");
    EXPECT_TRUE(screen.Shows("The table has changed"));

    Type("Second?");
    // Leaves the chat while the second question is still open. The comparison below covers both
    // this answer and the refused suggestion.
    screen.Tap("Table");
    LetRepliesArrive();
    EXPECT_EQ(Moves(), before);

    const LogCapture late;
    // Counted before the tap, so that the wait ends with the new request and not with one of the
    // chat's.
    const std::size_t sent = backend.Requests().size();
    // Keeps the reply back, so that the app is certain to stop while the request is open.
    backend.Hold();
    screen.Tap("AI move");
    WaitUntil([&] { return backend.Requests().size() > sent; });
    EXPECT_EQ(backend.Requests().back().path, "/api/v2/coach/analyses");
    app.Stop();
    // Stopping cancels the request's wait, which ends on the main thread's queue before any answer is written.
    MainThread::RunPosted();
    EXPECT_EQ(http.OpenCount(), 0u) << "the request outlives the app";
    backend.Release();
    // A request that had been kept would have its answer now, and whatever that touches would show below.
    WaitUntil([&] { return http.OpenCount() == 0; });
    PassTime(0.1);
    EXPECT_FALSE(late.Contains("[CoachAnalysis]") || late.Contains("Coach analysis unavailable")) << late.Text();
    // A late reply must not put anything back on the emptied screen.
    EXPECT_TRUE(screen.Root()->Children().empty());
}

} // namespace
} // namespace burraco
