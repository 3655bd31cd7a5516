/*
 * Runs the older table presenter with Italian labels, without the app around it. The fixture joins
 * a screen, a hand layout and an input router, and the tests act through buttons and card intents
 * while reading the presenter's state. One test plays a whole round and replays its export; the
 * other follows the selection of a single card.
 */
#include "App/Legacy/TablePresenter.h"
#include "Contracts/Wire.h"
#include "GameCore/Classic/GameEngine.h"
#include "Locale/ActionLabels.h"
#include "Locale/CardLabel.h"
#include "Support/Ui/UiHarness.h"

#include <gtest/gtest.h>

namespace burraco {
namespace {

struct LegacyTable : testing::Test {
    LegacyTable() {
        hand.Configure(ui::Style().Background(ui::White).Radius(10));
        input.Enable(screen.Root(), hand);
        table.emplace(screen.Root(), input, hand);
    }

    ObservationDto View() const { return table->State().Observe(0); }

    /// Plays the move as a person would, through the panel.
    void Play(const GameAction& move) {
        if (move.Kind() == ActionKind::DrawStock) return screen.Tap("Pesca dal mazzo");
        if (move.Kind() == ActionKind::CollectDiscard) return screen.Tap("Raccogli gli scarti");
        // The cards must be selected first, because the button is then found by the label that
        // describes this very move.
        for (const int id : move.ToDto().cards) input.Send({TableIntentKind::SelectCard, id});
        screen.Tap(ActionLabels::Describe(move, View().melds));
    }

    UiHarness screen;
    /// It sees five cards at the standard size.
    HandLayout hand{screen.Root(), {.screen = {screen.Width(), screen.Height()}, .distance = 9}};
    TableInputRouter input;
    // Declared last and so destroyed first, while the screen, hand and router it was given still
    // exist.
    std::optional<TablePresenter> table;
};

TEST_F(LegacyTable, PlaysItsRoundToTheEndAndExportsAReplayThatVerifies) {
    screen.Tap("Carte: Standard");
    // The limit of 2000 steps ends the loop even if the round stalls; the checks below then fail
    // instead of the test hanging. On other seats' turns only time passes.
    for (int step = 0; step < 2000 && !table->State().IsTerminal(); ++step) {
        if (table->State().CurrentPlayer() == 0) {
            Play(HeuristicAgent().Choose(View(), GameEngine::LegalActions(table->State())));
        } else {
            screen.Advance(0.13);
        }
    }
    EXPECT_TRUE(
        screen.Shows(QString("Smazzata terminata · Noi %1 · Loro %2").arg(View().scores[0]).arg(View().scores[1])));
    // Equal fingerprints show that the exported moves alone rebuild the final state.
    EXPECT_EQ(Replay::Play(Wire::Read<ReplayDto>(table->ExportReplay())).Fingerprint(), table->State().Fingerprint());
}

TEST_F(LegacyTable, ACardObjectSelectsItsCardOnlyOnThePersonsTurn) {
    screen.Advance(1);
    EXPECT_EQ(hand.PageCount(), 3);
    const QPointF middle(screen.Width() / 2, screen.Height() / 2);
    // With five cards in view, the middle of the screen falls on the third, which has index 2.
    ASSERT_EQ(hand.CardAt(middle)->CardId(), View().ownHand[2]);
    screen.Tap(middle);
    EXPECT_TRUE(screen.Shows("✓ " + CardLabel::Short(View().ownHand[2])));
    screen.Tap("Annulla selezione");
    EXPECT_FALSE(screen.Shows("✓"));

    Play(DrawStockAction());
    EXPECT_FALSE(screen.Shows("Pesca dal mazzo"));
    Play(DiscardAction(View().ownHand.back()));
    screen.Tap(middle);
    EXPECT_TRUE(screen.Shows("L’avversario sta giocando"));
    EXPECT_FALSE(screen.Shows("✓"));

    // Time runs on after the presenter is gone, so work it had left scheduled would show up here.
    table.reset();
    screen.Advance(5);
    EXPECT_FALSE(screen.Shows("Mazzo"));
}

} // namespace
} // namespace burraco
