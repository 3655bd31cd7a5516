/*
 * Runs the app on a fake device and operates it as a person would. `Start` builds the services and
 * then the view on top of them, `Stop` takes them down in reverse, and `StartOnTable` and
 * `StartRound` prepare more state around `Start`. `Reach` and `PileCenter` turn cards and piles
 * into points on the screen, from which the two `PlayBy` methods compose whole moves. Points are
 * only good for a table at rest, so moves and page turns are followed by `Settle`.
 */
#include "Support/App/AppHarness.h"

#include "Locale/TableLocale.h"
#include "Support/Device/Await.h"

#include <algorithm>

namespace burraco {

using TableLocale::T;

void AppHarness::Start() {
    // Makes a second `Start` a restart: the app is rebuilt, while `device` keeps its files and
    // preferences.
    Stop();
    // Written only if absent, so a language chosen by the test or in an earlier run is kept.
    if (!device.preferences.HasKey("table-language-v1"))
        device.preferences.SetString("table-language-v1", TableLocale::Code());
    services_ = std::make_unique<AppServices>(http ? device.Get(*http) : device.Get(), backend, storeTrust);
    // These hooks belong to the new services object and are set before the view is built on it. A
    // restart discards the old object, so they are set on each start.
    services_->leaveApp = [this] { ++timesLeft; };
    services_->makeVideoPlayer = makeVideoPlayer;
    view_ = std::make_unique<PremiumTableView>(screen.Root(), *services_);
    screen.Advance();
}

void AppHarness::StartOnTable(int turn) {
    // The turn and the welcome preference have to be on the device before `Start`, so that the new
    // app finds them.
    device.files.Write(device.folder.Root() / "table-demo-turn", QByteArray::number(turn));
    device.preferences.SetInt("coach-welcome-v1", 1);
    Start();
    Settle();
}

void AppHarness::StartRound(std::string_view profile, std::uint64_t seed) {
    StartOnTable();
    // Has to follow `StartOnTable`, which creates new services. The lambda keeps its own counter:
    // with a seed of 11 the first round gets 11 and the next one 12.
    services_->newSeed = [seed]() mutable { return seed++; };
    view_->StartNewGame(profile);
    Settle();
}

void AppHarness::Stop() {
    view_.reset();
    // Closed pages go with the next frame, and must not outlive the services.
    screen.Advance();
    services_.reset();
}

void AppHarness::Settle() {
    constexpr double Step = 0.1, Patience = 600, LongestAfterglow = 0.6;
    // Time advances in steps of 0.1 up to 600, so a table that stays occupied ends in an exception
    // and not in an endless loop.
    for (double waited = 0; Table().activity.Occupied(); waited += Step) {
        if (waited > Patience) throw std::runtime_error("The table is stuck.");
        PassTime(Step);
    }
    // Waits once more even if nothing was occupied, for effects that `Occupied` does not count.
    PassTime(LongestAfterglow);
}

void AppHarness::Back() {
    screen.Key(Qt::Key_Escape);
    screen.Advance(0.3);
}

QPointF AppHarness::Reach(int card) {
    for (int turns = 0; !Table().scene.drawn.CardView(card); ++turns) {
        // Allows one turn more than there are pages before giving up, so a card that is not in the
        // hand cannot loop forever.
        if (turns > Table().Fan().pageCount) throw std::runtime_error("The card is not in the hand.");
        if (swipes_) {
            // Calls itself only to find a point to swipe from. It relies on the fan's last card
            // being drawn, in which case the inner call returns without turning a page.
            const QPointF from = Reach(Table().Fan().cards.back().id);
            screen.Drag(from, from - QPointF(400, 0));
        } else {
            screen.Tap(T("Carte successive", "Next cards"));
        }
        Settle();
    }
    const auto view = Table().scene.drawn.CardView(card);
    // A point near the left edge: on a view of 100 by 150 it is (10, 45).
    return view->ToWorld({0.1 * view->Layout().width(), 0.3 * view->Layout().height()});
}

QPointF AppHarness::PileCenter(Pile pile) const {
    // The layout has its own coordinates, so the point goes through the view to stay right when
    // the table is moved or zoomed.
    return Table().scene.view.ToScreen(Table().scene.layout.PileCardRect(pile).center());
}

void AppHarness::Select(const std::vector<int>& cards) {
    for (const int card : cards) {
        // Cards already selected are left alone, so selecting the same cards twice gives the same
        // result.
        if (!Table().selected.Contains(card)) screen.Tap(Reach(card));
    }
}

void AppHarness::Choose(const std::vector<GameAction>& offered, const GameAction& action) {
    // A list appears only when there are several offers, with its rows in the order of `offered`.
    // An action missing from them gives an index past the end, where `at` throws.
    if (offered.size() > 1) {
        const auto rows = Table().pages.Overlay()->Find<ui::ScrollView>()->FindAll<ui::Button>();
        screen.Tap(rows.at(std::ranges::find(offered, action) - offered.begin()));
    }
    Settle();
}

void AppHarness::PlayByTaps(const GameAction& action) {
    if (action.Kind() == ActionKind::DrawStock) {
        screen.Tap(PileCenter(Pile::Stock));
        return Settle();
    }
    if (action.Kind() == ActionKind::CollectDiscard) {
        // Read before the tap, as the offers change once the move is played.
        const auto offered = Table().PileActions(Pile::Discard);
        screen.Tap(T("Raccogli", "Pick up"));
        return Choose(offered, action);
    }
    Select(action.ToDto().cards);
    auto offered = Table().SelectedMoves();
    // The list shown after the tap holds only moves of the button's kind, so the others have to go
    // for the row index to match.
    std::erase_if(offered, [&](const GameAction& move) { return move.Kind() != action.Kind(); });
    // The buttons stand in the order of the enumerators from `CreateMeld` on. Slot 0 starts at
    // 0.03, slot 1 at 0.267 and slot 2 at 0.504.
    const int slot = static_cast<int>(action.Kind()) - static_cast<int>(ActionKind::CreateMeld);
    screen.Tap(Table().scene.layout.ActionSlot(0.03 + 0.237 * slot, 0.226).center());
    Choose(offered, action);
}

void AppHarness::PlayByDrags(const GameAction& action) {
    const ActionDto& move = action.ToDto();
    const TableLayout& layout = Table().scene.layout;
    if (move.kind == ActionKind::DrawStock || move.kind == ActionKind::CollectDiscard) {
        const Pile pile = move.kind == ActionKind::DrawStock ? Pile::Stock : Pile::Discard;
        const auto offered = Table().PileActions(pile);
        screen.Drag(PileCenter(pile), layout.HandZone().center());
        return Choose(offered, action);
    }

    // Discarding is the default destination, and the branches below replace it for the two kinds
    // of meld move.
    CardDropTarget target{layout.PileCardRect(Pile::Discard), {CardDropZone::Discard}};
    if (move.kind == ActionKind::CreateMeld) {
        target = {{0, layout.HeaderTop(), layout.width, 20}, {CardDropZone::NewMeld}};
    } else if (move.kind == ActionKind::ExtendMeld) {
        // A meld on another page is not there to be dropped on, so the move is made by taps.
        if (MeldPageOf(Observation(), move.meldIndex) != Table().scene.tablePage) return PlayByTaps(action);
        const QRectF row = layout.MeldRect(Observation(), move.meldIndex);
        // Aims at the top left quarter of the row's width and height: for a row of 400 by 80, the
        // release comes at (50, 10) from its corner.
        target = {{row.topLeft(), row.size() / 4}, {CardDropZone::Meld, move.meldIndex}};
    }
    swipes_ = true;
    Select(move.cards);
    // Looked up after `Select`, which may have turned the hand to another page.
    const QPointF grab = Reach(move.cards.back());
    swipes_ = false;

    // Worked out before the drop, while the selection and the offers are still those that the drop
    // will meet.
    const auto offered = CardGestures::Resolve(move.cards.back(), target.destination, Table().selected,
                                               Table().round.Session().HumanActions());
    const QPointF lifted = grab - QPointF(0, 100);
    screen.Down(grab);
    // A sideways drag on the hand turns its page, so the card is first lifted straight up by 100
    // and only then moved to the target.
    screen.Move(lifted);
    screen.Slide(lifted, target.rect.center());
    screen.Up(target.rect.center());
    Choose(offered, action);
}

} // namespace burraco
