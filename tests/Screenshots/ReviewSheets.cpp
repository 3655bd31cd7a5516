/*
 * Photographs the app's review modes and a prototype table. The first two tests run the whole app
 * and steer it through files written to its folder. The third wires a hand, an input router and a
 * presenter together without the app and plays two moves.
 */
#include "App/Legacy/TablePresenter.h"
#include "Screenshots/Screenshots.h"
#include "Support/App/AppHarness.h"

namespace burraco {
namespace {

TEST_P(Sheets, Takes) {
    AppHarness app(screen);
    int shownFrame = 0;
    app.makeVideoPlayer = [&](QSize size, VideoPlayer::Listener listener) {
        // The capture copies the old callback before the assignment replaces it, so the wrapper
        // calls the original and not itself.
        listener.frameReady = [&, show = listener.frameReady](const QImage& frame, int index) {
            show(frame, shownFrame = index);
        };
        return VideoPlayer::Create(size, listener);
    };
    app.StartOnTable();
    for (const QString take : {"hand 5", "opponent 3"}) {
        app.device.files.Write(app.device.folder.Root() / "ambient-probe.txt", take.toUtf8());
        screen.Advance(0.55);
        // Reset once the app has had time to read the file, so that frames of the previous take
        // don't count towards the 44.
        shownFrame = 0;
        ASSERT_TRUE(DecodeUntil([&] { return shownFrame >= 44; }));
        Shoot("take-" + take.section(' ', 0, 0));
    }
}

TEST_P(Sheets, CardArtReview) {
    AppHarness app(screen);
    // Written before the app starts, and empty: the file's name is all that is passed on.
    app.device.files.Write(app.device.folder.Root() / "card-art-review", {});
    app.StartOnTable();
    screen.Advance(1);
    screen.Tap("Radente");
    Shoot("card-art-review");
}

TEST_P(Sheets, PrototypeTable) {
    screen.Root()->Restyle().Background({0.1, 0.3, 0.22});
    HandLayout hand(screen.Root(), {.screen = {screen.Width(), screen.Height()}});
    hand.Configure(ui::Style().Background(ui::White).Radius(10));
    TableInputRouter input;
    const TablePresenter table(screen.Root(), input, hand);
    input.Send({TableIntentKind::DrawStock});
    // The hand is read after the draw has been sent, and the card is its second.
    input.Send({TableIntentKind::SelectCard, table.State().Observe(0).ownHand[1]});
    screen.Advance(1);
    ShootUnchecked("prototype-table");
}

} // namespace
} // namespace burraco
