/*
 * Opens the menu pages one after another on a simulated screen, taps their controls by label and
 * checks what the callbacks report. Open builds a page from the services the fixture inherits, and
 * the callbacks write short words into heard, so one ordered list shows both which action ran and
 * which stayed silent. ResizeThenCloseWith ends a page's life through its own closing button.
 * Labels are English unless a test changes the language.
 */
#include "Screens/Menus/MoveChoiceScreen.h"
#include "Screens/Menus/PlayerHubPanel.h"
#include "Screens/Menus/RecoveryScreen.h"
#include "Screens/Menus/RulesScreen.h"
#include "Screens/Menus/ScoreScreen.h"
#include "Screens/Menus/SettingsScreen.h"
#include "Support/Locale/LanguageScope.h"
#include "Support/Main/LogCapture.h"
#include "Support/Screens/PageServices.h"
#include "Support/Ui/UiHarness.h"

#include <gmock/gmock.h>

namespace burraco {
namespace {

using testing::ElementsAre;

struct Menus : testing::Test, PageServices {
    template <typename Screen, typename... Arguments>
    void Open(Arguments&&... arguments) {
        // The new page is built before the assignment destroys the old one, so for a moment both
        // are on the same root.
        page = std::make_unique<Screen>(screen.Root(), screen.Width(), screen.Height(),
                                        std::forward<Arguments>(arguments)...);
    }

    ui::Action Says(std::string what) {
        // The word is captured by value because the action runs long after this call has returned.
        return [this, what] { heard.push_back(what); };
    }

    /// Like the controller, it disposes the page from inside the page's own callback.
    ui::Action Closes() {
        // Reads page when it is called, not when it is made, so it can be handed to a page that is
        // still to be built.
        return [this] { page->Dispose(); };
    }

    void OpenSettings(SettingsValues values) {
        // The actions are matched by position, so their order must follow the fields of
        // SettingsActions.
        const SettingsActions actions{
            Closes(),
            Says("profile"),
            Says("decks"),
            Says("account"),
            Says("rules"),
            Says("guide"),
            [this](Language chosen) { heard.push_back(TableLocale::Code(chosen)); },
            [this](ReadabilityMode mode) { heard.push_back("size " + std::to_string(static_cast<int>(mode))); },
            [this](bool on) { heard.push_back(on ? "calm" : "lively"); },
            [this](bool on) { heard.push_back(on ? "help" : "no help"); }};
        Open<SettingsScreen>(art, decks.Catalog(), *accounts, values, actions);
    }

    void ResizeThenCloseWith(const QString& button) {
        screen.Resize(UiHarness::SmallPhone);
        page->Resize(screen.Width(), screen.Height());
        screen.Tap(button);
        // A resize lays the page out anew; on a page already disposed it must put nothing back on
        // the root.
        page->Resize(screen.Width(), screen.Height());
        EXPECT_TRUE(screen.Root()->Children().empty());
    }

    LanguageScope language{Language::English};
    UiHarness screen;
    std::unique_ptr<Page> page;
    std::vector<std::string> heard;
};

// Eleven taps give nine reports, since English and Comfort are already in use. Reduced motion
// starts on, so its tap reports "lively"; the help switch starts off and reports "help". The
// callbacks only record, so the page stays in English after the tap on Portuguese.
TEST_F(Menus, SettingsReportEveryChoiceButTheOnesInUse) {
    SignInToPreview("ana@example.org", " ");
    OpenSettings({.size = ReadabilityMode::Comfort, .reducedMotion = true});
    EXPECT_TRUE(screen.Shows("ana@example.org · on-device preview"));
    for (const char* control : {"How to play", "ana@example.org", "Change deck", "English", "Português (BR)", "Comfort",
                                "XL", "Reduced motion", "Offer help when I pause", "Rules", "Profile and results"}) {
        screen.Tap(control);
    }
    EXPECT_THAT(heard,
                ElementsAre("guide", "account", "decks", "pt-BR", "size 2", "lively", "help", "rules", "profile"));
    ResizeThenCloseWith("Back to table");
}

TEST_F(Menus, CardSizeTilesKeepTheSettingsNameInEveryLanguage) {
    TableLocale::SetLanguage(Language::Spanish);
    OpenSettings({.size = ReadabilityMode::XL});
    EXPECT_TRUE(screen.Shows("Estándar"));
    // The tile shows the Spanish word but still answers to its English name, and it reports the
    // value of the setting, 0.
    screen.Tap("Standard");
    EXPECT_THAT(heard, ElementsAre("size 0"));
}

TEST_F(Menus, AResizeKeepsSwitchesAndScrollAndRespectsTheSafeArea) {
    OpenSettings({.motionUnavailable = true});
    EXPECT_FALSE(screen.Find("Sign in or create an account"));
    // With motion unavailable this tap reports nothing, so the final list holds only the two taps
    // on the help switch. The second one says "no help" because the switch kept its state through
    // the resize.
    screen.Tap("Reduced motion");
    screen.Tap("Offer help when I pause");
    screen.Root()->Find<ui::ScrollView>()->SetOffset(300);

    screen.Panel().SetScreen({.safeArea = {.top = 100, .bottom = 50}});
    page->Resize(screen.Width(), screen.Height());
    const auto scroll = screen.Root()->Find<ui::ScrollView>();
    EXPECT_EQ(scroll->Offset(), 300);
    // The list starts 66 units below the safe area, a unit being 1/412 of the width: on a screen
    // 412 wide its top is at 166. One pixel is allowed for rounding.
    EXPECT_NEAR(scroll->Layout().top(), 100 + 66 * screen.Width() / 412, 1);
    EXPECT_NEAR(scroll->Layout().bottom(), screen.Height() - 50, 1);
    screen.Tap("Offer help when I pause");
    EXPECT_THAT(heard, ElementsAre("help", "no help"));
}

TEST_F(Menus, TheRulesPageMarksTheProfileAndStillLetsItBeChosen) {
    const RulesActions actions{[this](const std::string& id) { heard.push_back(id); }, {}, Closes()};
    Open<RulesScreen>(art, true, std::nullopt, actions);
    EXPECT_FALSE(screen.Find("Last choice") || screen.Find("Back to table"));
    EXPECT_TRUE(screen.Find("a burraco and natural final discard to finish"));
    ResizeThenCloseWith("Back");

    Open<RulesScreen>(art, false, "EXPERIMENTAL_BR_JDR_STBL_PAIRS_V1", actions);
    // Choosing the profile in use is reported like any other choice, with its own id.
    screen.Tap("In play");
    screen.Tap("Italian");
    EXPECT_THAT(heard, ElementsAre("EXPERIMENTAL_BR_JDR_STBL_PAIRS_V1", "RERIV_2026"));
}

TEST_F(Menus, MoveChoiceScoreAndRecoveryAnswerThroughTheirCallbacks) {
    const std::vector<MoveChoice> moves{{ActionKind::CreateMeld, "first"}, {ActionKind::Discard, "second"}};
    Open<MoveChoiceScreen>(
        "", moves, [this](std::size_t index) { heard.push_back(std::to_string(index)); }, Closes());
    // The callback gets the position in the list, so the second move reports 1.
    screen.Tap("second");
    ResizeThenCloseWith("Table");

    Open<ScoreScreen>(art, ScoreSheet{.title = "Score", .teams = {{.points = -35}}}, Closes());
    EXPECT_TRUE(screen.Find("-35"));
    EXPECT_FALSE(screen.Find("New round"));
    // The button for a new round exists only when the sheet has a verdict. Its action merely
    // records a word here, so the page stays open and can still be closed below.
    Open<ScoreScreen>(art, ScoreSheet{.verdict = ScoreVerdict{.newRound = Says("again")}}, Closes());
    screen.Tap("New round");
    ResizeThenCloseWith("Back to table");
    EXPECT_THAT(heard, ElementsAre("1", "again"));

    Open<RecoveryScreen>(Closes());
    EXPECT_EQ(screen.Root()->FindAll<ui::Button>().size(), 1u);
    ResizeThenCloseWith("New round");
}

TEST_F(Menus, TheProfilePageSavesTheNameAsPlainText) {
    const LogCapture log;
    Open<PlayerHubPanel>(profile, *accounts, Closes());
    screen.Fill("Name at the table", " 🂡<b>Ana</b>" + QString(40, u'!'));
    // One failure is enough for the first save, which leaves the stored name empty; the same tap
    // then succeeds.
    device.files.Fail(1);
    screen.Tap("Save name");
    EXPECT_TRUE(screen.Shows("Couldn't save"));
    EXPECT_EQ(profile.Nickname(), "");

    screen.Tap("Save name");
    EXPECT_TRUE(screen.Shows("Name saved."));
    page->Resize(screen.Width(), screen.Height());
    EXPECT_TRUE(screen.Find("🂡"));
    // The input is 53 UTF-16 units: a space, 2 for the card, 10 for the tagged name and 40 marks.
    // The saved name drops the space and keeps 19 marks, 31 units in all, with the tags shown as
    // typed.
    EXPECT_TRUE(screen.Find("🂡<b>Ana</b>" + QString(19, u'!')));
    ResizeThenCloseWith("Back to table");
}

TEST_F(Menus, TheProfilePageListsTheNewestFiveRounds) {
    // The list runs from the newest round back and leaves out the first two, while the total
    // covers all seven: 718 from the other rounds minus 1,234,567 gives -1,233,849.
    Play({{1, 0}, {2, 0}, {-1'234'567, 0}, {4, 0}, {5, 0}, {6, 0}, {700, 700}});
    Open<PlayerHubPanel>(profile, *accounts, Closes());
    EXPECT_THAT(screen.Texts().filter("Bots"), ElementsAre("Us 700 · Bots 700", "Us 6 · Bots 0", "Us 5 · Bots 0",
                                                           "Us 4 · Bots 0", "Us -1234567 · Bots 0"));
    EXPECT_TRUE(screen.Find("Total points: -1,233,849"));
    EXPECT_TRUE(screen.Find("Draw"));

    TableLocale::SetLanguage(Language::Spanish);
    page->Resize(screen.Width(), screen.Height());
    EXPECT_TRUE(screen.Shows("-1.233.849"));
    EXPECT_TRUE(screen.Find("Empate"));
}

} // namespace
} // namespace burraco
