/*
 * Opens the inspector with hand-made contents and checks the texts it shows, the card or meld it
 * stands on and how touches and keys move it. The fixture's Open builds a fresh inspector for each
 * content, and its callback records in focused which meld the table is asked to turn to. Taps are
 * aimed through Beside, which works from the current viewport and so stays right after a resize.
 */
#include "CardArt/CardMetrics.h"
#include "CardArt/PaperCardRenderer.h"
#include "Support/CardArt/BuiltInArt.h"
#include "Support/Ui/UiHarness.h"
#include "Table/TableInspector.h"

#include <gtest/gtest.h>

namespace burraco {
namespace {

using enum InspectionView;

struct Inspector : testing::Test, BuiltInArt {
    // The new inspector is built before the assignment destroys the old one, so both exist for a
    // moment. The frame after Show is needed before anything is measured or tapped.
    void Open(TableInspector::Content content, InspectionView view, int index = 0) {
        inspector = std::make_unique<TableInspector>(
            screen.Root(), art, paper, screen.Width(), screen.Height(), std::move(content),
            TableInspector::Callbacks{[] {}, [this](int meld) { focused.push_back(meld); }});
        inspector->Show(view, index);
        screen.Advance();
    }
    QRectF Viewport() const { return screen.Find("inspector-viewport")->WorldBounds(); }
    /// Where a tap lands this many card widths right of the front card's middle.
    QPointF Beside(double cards) const {
        const QRectF viewport = Viewport();
        // The front card is limited by the viewport's width or its height, whichever gives the
        // smaller card.
        const double card = std::min(0.66 * viewport.width(), 0.91 * viewport.height() / CardAspect);
        return viewport.center() + QPointF(cards * card, 0);
    }

    UiHarness screen;
    // Needs art, which comes from the BuiltInArt base and is therefore ready before this member is
    // built.
    PaperCardRenderer paper{art.Card(CardArtwork::BackId)};
    std::unique_ptr<TableInspector> inspector;
    std::vector<int> focused;
};

TEST_F(Inspector, TellsWhichCardIsInFrontAndWhenThereIsNone) {
    struct Case {
        TableInspector::Content content;
        InspectionView view;
        QStringList shown;
        bool paper;
    };
    const std::vector<Case> cases = {
        {{.discard = {3, 17, 40}, .discardCount = 3}, Discard, {"3 / 3 · In cima", "Gli scarti"}, true},
        {{.discard = {40}, .discardCount = 7, .closedDiscard = true},
         Discard,
         {"7 carte negli scarti · solo la prima visibile", "Solo la carta in cima è visibile"},
         true},
        {{}, Discard, {"Gli scarti sono vuoti", "0 carte"}, false},
        {{.ownSelection = {8, 9}}, Selection, {"1 / 2", "LA TUA MANO", "La tua selezione"}, true},
        {{}, Selection, {"Nessuna carta selezionata", "0 carte"}, false},
        {{}, Meld, {"Il tavolo è ancora libero", "I giochi"}, false},
    };
    for (const Case& c : cases) {
        Open(c.content, c.view);
        for (const QString& text : c.shown) EXPECT_TRUE(screen.Shows(text)) << text.toStdString();
        EXPECT_EQ(inspector->PaperVisible(), c.paper) << c.shown.front().toStdString();
        // Counts the cards that are known, not discardCount: the closed pile holds 7 but shows
        // one, so there is nothing to page through and both arrows are disabled.
        const int cards = c.view == Discard ? std::ssize(c.content.discard) : std::ssize(c.content.ownSelection);
        if (c.view != Meld && cards < 2) {
            for (const char* arrow : {"Precedente", "Successivo"}) {
                ASSERT_TRUE(screen.Find(arrow)) << arrow;
                EXPECT_FALSE(screen.Find(arrow)->EnabledSelf()) << arrow << " over " << c.shown.front().toStdString();
            }
            EXPECT_FALSE(screen.Shows("Sfoglia con il dito o usa le frecce"));
        }
    }
    EXPECT_TRUE(focused.empty()) << "no meld to turn the table to";

    Open({.discard = {3, 17, 40}}, Discard);
    screen.Key(Qt::Key_Left);
    EXPECT_TRUE(screen.Shows("2 / 3"));
    EXPECT_FALSE(screen.Shows("In cima"));
}

TEST_F(Inspector, KeepsTheMeldItReadsWithinTheTable) {
    const std::vector<MeldDto> melds = {{0, MeldKind::Set, {0, 13, 26}, 1, -1},
                                        {1, MeldKind::Run, {4, 5, 6}, 5, 0},
                                        {0, MeldKind::Set, {9, 22, 35}, 10, -1}};
    // An index past the end falls back to the last meld and a negative one to the first. The text
    // reads 1 / 3 for each of them, because it counts the cards within a meld and not the melds.
    for (const auto& [asked, shown] : {std::pair(5, 2), {-1, 0}, {1, 1}}) {
        Open({.melds = melds}, Meld, asked);
        EXPECT_EQ(focused.back(), shown) << asked;
        EXPECT_TRUE(screen.Shows("1 / 3")) << asked;
    }
    // The loop left meld 1 open, so the first tap goes to 0 and the second wraps round to 2.
    screen.Tap("Gioco precedente");
    EXPECT_EQ(focused.back(), 0);
    screen.Tap("Gioco precedente");
    EXPECT_EQ(focused.back(), 2) << "the first meld's previous is the last";
}

TEST_F(Inspector, ATapBesideTheFrontCardStepsAndASecondFingerUndoesTheSwipe) {
    Open({.ownSelection = {1, 2, 3, 4, 5}}, Selection);
    screen.Tap(Beside(0.2));
    screen.Advance(1);
    EXPECT_TRUE(screen.Shows("1 / 5")) << "a tap on the front card's middle turns nothing";
    screen.Tap(Beside(0.4));
    screen.Advance(1);
    EXPECT_TRUE(screen.Shows("2 / 5"));

    const QPointF middle = Viewport().center();
    screen.Down(middle, 1);
    // The first finger stays down after the slide, so the swipe is still open when the second
    // finger lands. Lifting both must then not complete it, although the first has travelled 500
    // to the left.
    screen.Slide(middle, middle - QPointF(500, 0), 0.2, 1);
    screen.Down(middle + QPointF(0, 200), 2);
    screen.Up(middle - QPointF(500, 0), 1);
    screen.Up(middle + QPointF(0, 200), 2);
    screen.Advance(1);
    EXPECT_TRUE(screen.Shows("2 / 5")) << "back to the card the swipe started from";

    inspector->Resize(100, 800);
    inspector->Resize(screen.Width() - 40, screen.Height());
    screen.Advance();
    EXPECT_TRUE(screen.Shows("2 / 5")) << "a new size keeps the card in front";
    screen.Tap(Beside(0.4));
    screen.Advance(1);
    EXPECT_TRUE(screen.Shows("3 / 5")) << "the next touch works again";
}

} // namespace
} // namespace burraco
