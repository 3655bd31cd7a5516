/*
 * Brings the real app to chosen table situations and shoots each one. Each test builds an
 * `AppHarness` on the fixture's `screen`, reaches its state from a fixed seed or a demonstration
 * turn, and then acts by pointer or key. Shots within a test follow on from each other, so moving
 * or removing a step changes the later pictures.
 */
#include "Locale/TableLocale.h"
#include "Locale/TableRuleChoices.h"
#include "Screenshots/Screenshots.h"
#include "Support/App/AppHarness.h"

namespace burraco {
namespace {

using TableLocale::T;

// Shared by the crowded and inspector tests, so that both open on the same demonstration turn.
constexpr int CrowdedTurn = 12;

/// Plays the heuristic's moves without the pointer, until `enough`.
void PlayUntil(AppHarness& app, const std::function<bool()>& enough) {
    // `enough` is asked before the first move and after each settled one, so it sees a table at
    // rest. The end of the human's play also ends the loop, so a return alone does not prove that
    // `enough` held.
    while (!enough() && app.Table().round.HumanTurn()) {
        app.View().Play(app.Table().round.Session().SuggestHuman());
        app.Settle();
    }
}

TEST_P(Screens, TableTurn) {
    AppHarness app(screen);
    app.StartRound(TableRuleChoices::All().front().id, 11);
    Shoot("table-opening");

    // The suggested move must extend a meld on the page being shown, or the picture would not
    // contain the meld that the cards belong to.
    PlayUntil(app, [&] {
        const GameAction move = app.Table().round.Session().SuggestHuman();
        return move.Kind() == ActionKind::ExtendMeld &&
               MeldPageOf(app.Observation(), move.ToDto().meldIndex) == app.Table().scene.tablePage;
    });
    const auto cards = app.Table().round.Session().SuggestHuman().ToDto().cards;
    app.Select(cards);
    app.Settle();
    Shoot("table-attach");

    // No release follows the slide, so the shot catches the card in mid-drag over the discard
    // pile. `Cancel` then ends the gesture before the score bar is tapped.
    const QPointF grab = app.Reach(cards.back()), held = app.PileCenter(Pile::Discard);
    screen.Down(grab);
    screen.Move(grab - QPointF(0, 100));
    screen.Slide(grab - QPointF(0, 100), held, 0.4);
    Shoot("table-drag");
    screen.Cancel();
    app.Settle();
    screen.Tap(app.Table().scene.layout.ScoreBar().center());
    Shoot("score");
}

TEST_P(Screens, TableMoveChoice) {
    AppHarness app(screen);
    app.StartRound(TableRuleChoices::All()[2].id, 11);
    // A single offer brings up no list to choose from, so play goes on until the pile can be
    // picked up in at least three ways.
    PlayUntil(app, [&] { return app.Table().PileActions(Pile::Discard).size() > 2; });
    screen.Tap(T("Raccogli", "Pick up"));
    Shoot("move-choice");
}

TEST_P(Screens, TableCrowded) {
    AppHarness app(screen);
    app.StartOnTable(CrowdedTurn);
    Shoot("table-crowded");
    screen.Down(app.PileCenter(Pile::Stock));
    screen.Slide(app.PileCenter(Pile::Stock), app.Table().scene.layout.HandZone().center());
    Shoot("table-pile-drag");
    screen.Cancel();
    app.Settle();
    screen.Pinch(app.Table().scene.view.Center(), {400, 0}, {190, 0});
    app.Settle();
    ShootUnchecked("table-overview");
}

TEST_P(Screens, TableInspector) {
    AppHarness app(screen);
    app.StartOnTable(CrowdedTurn);
    screen.Tap(app.PileCenter(Pile::Discard));
    Shoot("inspector-discards");
    screen.Tap(T("Giochi", "Melds"));
    Shoot("inspector-map");
    screen.Tap(T("Leggi i giochi", "Read the melds"));
    screen.Key(Qt::Key_Right);
    app.Settle();
    Shoot("inspector-meld");
}

TEST_P(Screens, TableRoundOver) {
    AppHarness app(screen);
    app.StartOnTable(200);
    Shoot("table-result");
    // Each `Back` lets 0.3 pass after its key, so the second Escape finds the first page already
    // gone.
    app.Back();
    app.Back();
    Shoot("table-round-over");
}

TEST_P(Sheets, TableCardSizes) {
    AppHarness app(screen);
    for (const int size : {0, 1, 2}) {
        // Set before `StartRound`, which restarts the app on the same device, so the new view is
        // built with this size. Seed 5 is the same in each pass.
        app.device.preferences.SetInt("card-size-v1", size);
        app.StartRound(TableRuleChoices::All()[1].id, 5);
        // Picking up the pile and laying nothing down makes a large hand.
        while (app.Observation().ownHand.size() < 30 && app.Table().round.HumanTurn()) {
            // A turn takes two passes: the first offer to collect the pile, then the first
            // discard. Collecting 6 cards and discarding 1 adds 5 to the hand.
            const bool draws = app.Observation().phase == Phase::Draw;
            app.View().Play(app.Table().round.Moves(draws ? ActionKind::CollectDiscard : ActionKind::Discard).at(0));
            app.Settle();
        }
        app.Select({app.Table().Fan().cards[1].id});
        app.Settle();
        Shoot(QString("table-size-%1-selected").arg(size));
        screen.Tap(T("Annulla", "Undo"));
        app.Settle();
        Shoot(QString("table-size-%1").arg(size));
    }
}

} // namespace
} // namespace burraco
