/*
 * Plays one long session through the screen: language, guide, coach, a round under each rule
 * choice, settings and a new account, then a restart. The helper methods are steps of a single
 * story and depend on where the one before left the screen, so their order matters. Slow answers
 * are awaited by watching for a change or a text, not by a fixed delay.
 */
#include "App/AppTest.h"
#include "Locale/TableRuleChoices.h"
#include "Support/Device/Await.h"
#include "Support/Main/LogCapture.h"

namespace burraco {
namespace {

/// A new person's first evening, from an empty data folder and by what is on the screen alone.
struct Journey : AppTest {
    // Kept from the account step so that the test can later search the log and the stored data for
    // it.
    std::string code;

    void ChooseLanguageAndReadTheGuide() {
        EXPECT_TRUE(screen.Find("Gioca"));
        screen.Tap("Lingua · Language");
        screen.Tap("English");
        screen.Tap("cover-guide");
        screen.Tap("Next");
        screen.Tap("Contents");
        screen.Tap("09  The burraco");
        // One Back leaves the guide for the cover, even after three moves inside it; the test taps
        // Play next.
        app.Back();
    }

    void MeetTheCoach() {
        screen.Tap("TALK TO YOUR COACH");
        screen.Fill("coach-input", "Whose turn is it?");
        screen.Key(Qt::Key_Return);
        screen.Advance(0.1);
        EXPECT_TRUE(screen.Shows("It is your turn"));
        app.Back();
    }

    void AskForAMove() {
        Draw();
        // The suggested move arrives later, so the exported replay serves as the signal: it
        // differs as soon as a move has been recorded.
        const std::string before = Table().round.Session().ExportReplay();
        screen.Tap("AI move");
        WaitUntil([&] { return Table().round.Session().ExportReplay() != before; });
        app.Settle();
        screen.Advance(1);
    }

    void FinishTheRound() {
        while (Table().round.HumanTurn()) {
            const int version = Table().round.DecisionVersion();
            app.PlayByTaps(Table().round.Session().SuggestHuman());
            // A tap that changes nothing would make this loop endless, so the decision version has
            // to grow on each pass. A failure here returns from this method only.
            ASSERT_GT(Table().round.DecisionVersion(), version);
        }
        EXPECT_TRUE(screen.Shows("Round over"));
        screen.Tap("Back to table");
    }

    void OpenOption(const QString& entry) {
        screen.Tap("Options");
        screen.Tap(entry);
    }

    void Submit(const QString& button, const QString& answer) {
        screen.Tap(button);
        PassTime(0.5);
        WaitUntil([&] { return screen.Shows(answer); });
    }

    void CreateAPreviewAccount() {
        OpenOption("Sign in or create an account");
        screen.Tap("Create an account with email");
        screen.Fill("Name at the table", "Ana");
        screen.Fill("Email", "ana@example.org");
        screen.Fill("Password", "eleven cards each");
        screen.Tap("I accept the Terms and the Privacy policy");
        Submit("Create account", "Paste the copied code");
        // The preview service hands out the code that a real account would get by mail, so it can
        // be typed in without a mailbox.
        code = app.Services().accounts.Service()->PreviewCode().value().toStdString();
        screen.Fill("code", QString::fromStdString(code));
        Submit("Confirm", "Welcome to the table, Ana");
    }
};

TEST_F(Journey, LeadsThroughTheWholeAppAndARestartKeepsWhatWasChosen) {
    const LogCapture log;
    app.device.preferences.SetString("table-language-v1", "it");
    app.device.files.Write(app.device.folder / AccountRuntime::PreviewMarker, "");
    app.Start();
    // A fixed seed for the rounds started from here on makes their deals repeatable.
    app.Services().newSeed = [] { return 11; };
    ChooseLanguageAndReadTheGuide();
    screen.Tap("Play");
    MeetTheCoach();
    AskForAMove();
    FinishTheRound();
    // The first choice is skipped because the opening round stands for it. One round plus the
    // three played here gives the four results expected in the profile.
    for (const TableRuleChoice& rules : TableRuleChoices::All().subspan(1)) {
        OpenOption("Rules");
        screen.Tap(rules.Name());
        EXPECT_EQ(app.Observation().ruleProfile, rules.id);
        FinishTheRound();
    }

    OpenOption("Profile and results");
    EXPECT_EQ(screen.Texts().filter("· Bots").size(), 4);
    app.Back();
    OpenOption("Change deck");
    screen.Tap("Venice");
    OpenOption("Comfort");
    screen.Tap("Reduced motion");
    app.Back();
    CreateAPreviewAccount();
    // Neither the password nor the confirmation code may appear in the log or in what the device
    // keeps.
    for (const std::string& secret : {std::string("eleven cards each"), code}) {
        EXPECT_FALSE(log.Contains(secret)) << secret;
        EXPECT_EQ(app.device.Kept().find(secret), std::string::npos) << secret;
    }

    app.Start();
    EXPECT_TRUE(app.Services().accounts.SignedIn());
    EXPECT_EQ(app.Services().profile.Games(), 4);
    screen.Tap("Play");
    EXPECT_FALSE(Table().pages.IsOpen()) << "the coach welcomes only once";
    // The restart must bring back the rules chosen last in the loop, not the first ones.
    EXPECT_EQ(app.Observation().ruleProfile, TableRuleChoices::All().back().id);
    EXPECT_EQ(Table().art.Deck(), "venezia");
    EXPECT_EQ(Table().Fan().cards.size(), 5);
    EXPECT_TRUE(Table().settings.ReducedMotion());
}

} // namespace
} // namespace burraco
