/*
 * Checks the game guide from its texts up to its touch screen. The first tests read GameGuide
 * directly, one test turns pages with no panel, and the rest drive a GameGuidePanel through
 * UiHarness, finding controls by their labels. Pages run from index 0, which holds the contents,
 * to 13. Labels follow the current language, so a LanguageScope must be in force before a panel is
 * built.
 */
#include "GameCore/Brazil/BrazilProfile.h"
#include "Locale/TableRuleChoices.h"
#include "Screens/Guide/GameGuidePanel.h"
#include "Support/Locale/LanguageScope.h"
#include "Support/Screens/PageServices.h"
#include "Support/Ui/UiHarness.h"

#include <gmock/gmock.h>

namespace burraco {
namespace {

QString WholeText(const GuidePage& page, Language language) {
    QStringList texts;
    for (const GuideText& text : page.AllText()) texts << text.In(language);
    return texts.join(u' ');
}

TEST(GameGuide, EveryPageIsTranslatedFilledInAndWithinItsBudget) {
    for (const Language language : AllLanguages) {
        const LanguageScope scope(language);
        for (const GuideText& text : GameGuide::InterfaceText()) EXPECT_FALSE(text.In(language).isEmpty());
        for (const TableRuleChoice& choice : TableRuleChoices::All()) {
            const GameGuide guide = GameGuide::For(choice.id);
            ASSERT_EQ(guide.Pages().size(), 14u);
            for (const GuidePage& page : guide.Pages()) {
                const QString text = WholeText(page, language);
                EXPECT_LE(text.size(), GameGuide::PageCharacterBudget) << page.id;
                // Words are counted as spaces plus one: four spaces make five words. A doubled
                // space counts as one more word, a line break between words as none.
                EXPECT_LE(text.count(u' ') + 1, GameGuide::PageWordBudget) << page.id;
            }
        }
    }
}

TEST(GameGuide, SaysWhatHoldsForEachProfile) {
    const std::tuple<std::string_view, int, const char*> cases[] = {
        {"EXPERIMENTAL_BURRACO_V1", 2, "Joker: 30 points. Two, called pinella: 20 points. Ace: 15 points."},
        {"RERIV_2026", 5, "The maximum is 13 natural cards plus one wild: 14 cards in total."},
        {"RERIV_2026", 9, "8 cards earn 150. In this app, 9 cards also earn 150"},
        {"RERIV_2026", 11, "When 2 stock cards remain"},
        {"RERIV_2026", 12, "5–6–7: 15 card points; no bonus before 7 cards."},
        {BrazilProfile::AbertoId, 2, "104 cards in total. Each card has a point value. Aberto has no jokers."},
        {BrazilProfile::AbertoId, 4, "you can use. If you collect a single discard you cannot"},
        {BrazilProfile::FechadoId, 2, "Joker: 50 points. Two: 10 points."},
        {BrazilProfile::FechadoId, 6, "Three nines: a valid set."},
        {BrazilProfile::FechadoId, 11, "any canastra qualifies"},
        {BrazilProfile::StblId, 4, "Pickup and playing the top discard happen together."},
        {BrazilProfile::StblId, 6, "Aberto and STBL do not allow sets."},
        {BrazilProfile::StblId, 9, "run of 13 cards earns 500; ace–ace with 14 cards earns 1000."},
        {BrazilProfile::StblId, 11, "you need a clean canastra"},
    };
    // The page index goes straight into Pages(), so a row must keep it below 14. WholeText puts
    // one space between texts, so a phrase may run from one into the next.
    for (const auto& [profile, page, text] : cases) {
        EXPECT_THAT(WholeText(GameGuide::For(profile).Pages()[page], Language::English).toStdString(),
                    testing::HasSubstr(text));
    }
    EXPECT_THAT(GameGuide::For("").Pages()[9].illustration->VisibleCards(), testing::ElementsAre(43, 46, 49));
}

TEST(GameGuide, ShowsEveryPageOfEveryProfileWholeOnASmallPhone) {
    PageServices app;
    for (const Language language : AllLanguages) {
        const LanguageScope scope(language);
        for (const TableRuleChoice& choice : TableRuleChoices::All()) {
            UiHarness screen(UiHarness::SmallPhone);
            const GameGuidePanel guide(screen.Root(), screen.Width(), screen.Height(), app.art, choice.id,
                                       ReadabilityMode::XL, [] {});
            // The loop has no limit of its own: if a tap on Next failed to turn the page, the
            // ASSERT on the page number would end the test.
            for (int page = 0;; ++page) {
                screen.Advance();
                ASSERT_EQ(guide.Navigation().Page(), page);
                EXPECT_THAT(screen.ClippedTexts(), testing::IsEmpty()) << choice.id << " page " << page;
                if (page == guide.Navigation().LastPage()) break;
                screen.Tap(GameGuide::Next.In());
            }
        }
    }
}

TEST(GameGuideNavigation, TurnsNoPageOnceClosed) {
    GameGuideNavigation navigation("EXPERIMENTAL_BURRACO_V1");
    EXPECT_EQ(navigation.GameProfile(), "RERIV_2026");
    // Previous on page 0 has no effect, so the three calls lead through 0, 1 and 2.
    for (const auto turn : {&GameGuideNavigation::Previous, &GameGuideNavigation::Next, &GameGuideNavigation::Next})
        (navigation.*turn)();
    EXPECT_EQ(navigation.Page(), 2);

    navigation.Close();
    navigation.Next();
    navigation.Jump(9);
    navigation.SelectProfile(BrazilProfile::FechadoId);
    EXPECT_EQ(navigation.Page(), 2);
    EXPECT_FALSE(navigation.Guide().Facts().IsBrazilian());
}

// Members are built in the order written: the language, the screen, then the panel that reads the
// screen's root and size. They go in reverse, so the panel is destroyed while its screen still
// exists. The closing callback may name guide inside guide's own initialiser because it runs only
// on a later tap.
struct Guide : testing::Test, PageServices {
    int Page() const { return guide.Navigation().Page(); }

    /// In units, on a level with the chapter's first lines.
    void Swipe(double fromX, double toX, double wander = 0) {
        const double u = screen.Width() / 412;
        const QPointF start(fromX * u, 260 * u);
        screen.Down(start);
        // Only this move strays from the starting height, and the finger lifts back on it, so the
        // panel has to remember the wander.
        screen.Move(start + QPointF(0, wander * u));
        screen.Up({toX * u, start.y()});
        screen.Advance(0.1);
    }

    LanguageScope language{Language::English};
    UiHarness screen;
    GameGuidePanel guide{screen.Root(),
                         screen.Width(),
                         screen.Height(),
                         art,
                         "RERIV_2026",
                         ReadabilityMode::XL,
                         [this] { guide.Dispose(); }};
};

TEST_F(Guide, TurnsByItsButtonsAndKeepsTheChapterAcrossProfiles) {
    screen.Tap("Previous");
    screen.Tap("Next");
    // The opening page is not counted, hence 13 for 14 pages.
    EXPECT_TRUE(screen.Find("Page 1 of 13"));
    screen.Tap("Contents");
    screen.Tap("09  The burraco");
    screen.Tap("Explore another variant");
    screen.Tap("Brazilian · Fechado");
    EXPECT_TRUE(screen.Find("The canastra") && screen.Find("CLEAN 200"));
    EXPECT_FALSE(screen.Find("Brazilian · STBL"));

    // Four taps lead from page 9 to 13, the last, where Next is gone even after a resize.
    for (int page = 9; page < 13; ++page) screen.Tap("Next");
    guide.Resize(screen.Width(), screen.Height());
    EXPECT_FALSE(screen.Find("Next"));
    screen.Tap("Contents");
    EXPECT_EQ(Page(), 0);
    screen.Tap("Close");
    EXPECT_TRUE(screen.Root()->Children().empty());
    EXPECT_FALSE(guide.Navigation().IsOpen());
}

// The first four swipes must not turn: one goes back from page 0, one covers 63 units, one starts
// 22 units from the right edge, and one covers 74 units with a wander of 50. The next two do turn,
// at 65 units and at 76 with the same wander. The shortest swipe thus lies between 63 and 65
// units, and the length must be about one and a half times the wander: 74/50 is 1.48, 76/50 is
// 1.52.
TEST_F(Guide, TurnsOnlyByALongFlatSwipeAwayFromTheEdges) {
    Swipe(100, 300);
    Swipe(300, 237);
    Swipe(390, 100);
    Swipe(300, 226, 50);
    EXPECT_EQ(Page(), 0);
    Swipe(300, 235);
    Swipe(300, 224, 50);
    EXPECT_EQ(Page(), 2);
    Swipe(100, 300);
    EXPECT_EQ(Page(), 1);
}

} // namespace
} // namespace burraco
