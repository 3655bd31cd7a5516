/*
 * Runs the table: deals the rounds, passes touches, keys and frame ticks to the parts that handle
 * them, and rebuilds the scene when something has changed. Render is the centre of it: it closes
 * the open page, draws the table from the current observation and then opens the page that is due.
 * Changes that can wait only set renderQueued_, and FrameTick draws them once the table is at
 * rest. During recovery Render leads back to the recovery page until StartNewGame deals again.
 */
#include "App/PremiumTableView.h"

#include "App/AppServices.h"
#include "CardArt/PaperCardRenderer.h"
#include "Locale/TableLocale.h"
#include "Platform/FrameLoop.h"
#include "Platform/FreedMemory.h"
#include "Platform/Log.h"
#include "Table/TableEffects.h"

#include <algorithm>

namespace burraco {
namespace {

using ui::Event;
using ui::EventType;

constexpr int LatestDemonstrationTurn = 200;
constexpr double StatisticsPeriod = 15;
/// Long enough for the last round's pages and pictures to have been let go.
constexpr double MemoryTidyDelay = 2;

double Now() {
    return FrameLoop::Current().Now();
}

/// The turn to which a reviewer wants the demonstration round played, without the cover over it.
std::optional<int> ReviewTurn(const AppServices& services) {
    bool parsed = false;
    const int turn = services.ReadMarker("table-demo-turn").value_or("").toInt(&parsed);
    if (!parsed) return std::nullopt;
    // A marker of 500 gives turn 200, and one below the demonstration's default turn is raised to
    // it.
    return std::clamp(turn, LocalTableSession::DefaultDemonstrationTurn, LatestDemonstrationTurn);
}

// The names are indexed by the enumerator's value, so they must keep the order of Phase, and a new
// phase needs its name here.
std::string_view NameOf(Phase phase) {
    constexpr std::string_view Names[] = {"Draw", "Play", "Ended"};
    return Names[static_cast<int>(phase)];
}

} // namespace

PremiumTableView::PremiumTableView(const ui::ElementPtr& root, AppServices& services)
    : table_(*this, services, root),
      cardDrag_(table_, playback_, [this](auto moves) { Offer(std::move(moves)); }),
      pileDrag_(table_, playback_, [this](auto moves) { Offer(std::move(moves)); }),
      back_(table_,
            [this] {
                // Cancel goes first, so that a pulled pile card flies back; InterruptGesture then
                // finds no pile drag left and deals with the other gestures.
                pileDrag_.Cancel();
                InterruptGesture();
            }),
      commands_(MakeCommands()) {
    // ListenToFrames assigns subscriptions_ while ListenToRoot appends to it, so the other order
    // would lose the root's watches. Both come before StartUp, so that `failed` already leads to
    // ShowRecovery.
    ListenToFrames();
    ListenToRoot();
    FrameLoop::Current().Guard([this] { StartUp(); });
}

// The subscriptions go first, so that no tick or event reaches a table that is half taken down.
// The drags are abandoned rather than interrupted, because an interrupted pile drag would render
// again.
PremiumTableView::~PremiumTableView() {
    subscriptions_.clear();
    cardDrag_.Abandon();
    pileDrag_.Abandon();
    table_.tableInput->Detach();
    table_.pages.Close();
    table_.scene.root->Clear();
}

void PremiumTableView::StartUp() {
    TableLocale::SetLanguage(table_.settings.GetLanguage());
    table_.art.SetDeck(table_.settings.Deck());
    table_.proactive.SetEnabled(table_.settings.IdleHelp(), Now());
    const auto reviewTurn = ReviewTurn(table_.services);
    // A review turn skips the welcome cover. Behind a pending cover the computer seats don't start
    // playing, even if the turn is theirs.
    table_.coverPending = !reviewTurn;
    table_.round.DealDemonstration(table_.settings.Rules(),
                                   reviewTurn.value_or(LocalTableSession::DefaultDemonstrationTurn));
    Render();
    if (!table_.coverPending && table_.round.ComputerTurn()) playback_.PlayComputerSeats();
    review_.ScheduleIfAsked();
}

void PremiumTableView::ListenToRoot() {
    const auto& root = table_.scene.root;
    // Serves both the cancel event and Escape. A repeated key is stopped too but not acted on, so
    // holding Escape goes back once.
    const auto back = [this](Event& event) {
        const bool cancel = event.type == EventType::NavigationCancel;
        if (!cancel && event.key != Qt::Key_Escape) return;
        event.Stop();
        if (!event.repeat) back_.OnBack(cancel ? "cancel" : "key");
    };
    subscriptions_.insert(subscriptions_.end(),
                          {root->Watch(EventType::GeometryChanged, [this](Event&) { OnSizeChanged(); }),
                           root->Watch(EventType::PointerDown, [this](Event&) { OnTouched(); }),
                           root->Watch(EventType::NavigationCancel, back), root->Watch(EventType::KeyDown, back)});
    table_.tableInput = ui::Manipulator::Attach<TableViewManipulator>(
        root, table_.scene.view,
        TableViewManipulator::Callbacks{
            .enabled = [this] { return !table_.pages.IsOpen() && !table_.activity.recovering; },
            .cardHeld = [this] { return table_.activity.Dragging(); },
            .interruptCard = [this] { InterruptGesture(); },
            .changed = [this] { table_.scene.ApplyTableTransform(); },
            .settled = [this] { OnTableViewSettled(); }});
}

void PremiumTableView::ListenToFrames() {
    auto& loop = FrameLoop::Current();
    subscriptions_ = {loop.tick.Connect([this] { FrameTick(); }),
                      loop.lateTick.Connect([this] { LateFrameTick(); }),
                      loop.pauseChanged.Connect([this](bool paused) { OnPauseChanged(paused); }),
                      loop.failed.Connect([this] { ShowRecovery(); }),
                      loop.After(0, [this] { LogStatistics(); }),
                      loop.Every(StatisticsPeriod, [this] { LogStatistics(); }),
                      table_.art.fellBack.Connect([this] { QueueRender(); })};
}

// Most entries look up their part when they are called, but `handSwipe` and `playAgain` are
// fetched here, during construction, so handPager_ and table_ must be declared before commands_.
TableCommands PremiumTableView::MakeCommands() {
    return {.select = [this](int id) { Select(id); },
            .clearSelection =
                [this] {
                    // Render would rebuild the scene while a move is still being played.
                    if (table_.activity.busy) return;
                    table_.selected.Clear();
                    Render();
                },
            .tapMeld = [this](int index) { TapMeld(index); },
            .offer = [this](auto moves) { Offer(std::move(moves)); },
            .cardDrag = [this](int id) { return cardDrag_.For(id); },
            .pileDrag = [this](Pile pile) { return pileDrag_.For(pile); },
            .handSwipe = handPager_.Swipe(),
            .turnHandPage = [this](int direction) { handPager_.ChangeHandPage(direction); },
            .inspect = [this](InspectionView view) { pages_.OpenInspector(view); },
            .showScore = [this] { pages_.ShowScore(); },
            .showResult = [this] { pages_.ShowResult(); },
            .showSettings = [this] { pages_.ShowSettings(); },
            .playAgain = table_.PlayAgain(),
            .centerView =
                [this] {
                    // The transform shows the reset at once; the queued render then leaves out the
                    // centre button, which is drawn only while the view is off rest.
                    table_.scene.view.Reset();
                    table_.scene.ApplyTableTransform();
                    QueueRender();
                },
            .showCoach = [this](auto question) { coach_.ShowCoach(question.value_or("")); },
            .playCoachMove = [this] { coach_.Move().Start(); },
            .coachMoveReady = [this] { return coach_.Move().Ready(); }};
}

void PremiumTableView::Render() {
    // Closing the rules page that recovery opened leads back there, not to a dead table.
    if (table_.activity.recovering) return pages_.ShowRecoveryPage();
    // Cleared at the start, so that a render requested from here on is kept for a later tick.
    renderQueued_ = false;
    table_.round.RecordResult(table_.services.profile);
    table_.pages.Close();

    const ObservationDto& o = table_.round.Observation();
    table_.proactive.Observe(o.turn, o.phase, table_.round.HumanTurn(), Now());
    Log::Info("[TablePreview] turn={} player={} phase={} hand={} stock={}", o.turn, o.currentPlayer, NameOf(o.phase),
              o.ownHand.size(), o.stockCount);
    table_.selected.Retain(o.ownHand);
    RenderTable();
    if (!table_.activity.busy) OpenDuePage();
}

void PremiumTableView::RenderTable() {
    // The card back may change with the deck, so it is set on each render, while the renderer
    // itself is made on the first one and kept. Until then `paper` is null, which the tick, the
    // statistics and the resume code check.
    const TexturePtr back = table_.art.Card(TableMotionPlan::FaceDown);
    if (!table_.paper) table_.paper = std::make_unique<PaperCardRenderer>(back);
    table_.paper->SetBack(back);

    TableScene& scene = table_.scene;
    // Everything below draws into the rebuilt scene, so this must come first; the extent and the
    // transform follow once the table's contents are in place.
    scene.Rebuild(table_.art.Load("table-room-clean-v1"));
    actors_.RenderOpponent();
    // The opponent's hands reach further on a short screen, and must not cover the melds there.
    scene.drawn.tableStage->BringToFront();
    scene.drawn.stage->BringToFront();

    RenderMelds(table_, commands_);
    RenderPiles(table_, commands_);
    RenderHand(table_, commands_);
    actors_.RenderHand();
    RenderHandControls(table_, commands_);
    RenderHud(table_, commands_);
    RenderPots(table_);
    RenderActions(table_, commands_);
    if (scene.layout.overview) RenderSeats(table_);
    scene.SetTableExtent();
    scene.ApplyTableTransform();
    if (scene.view.OffRest()) RenderCenterButton(table_, commands_);
}

// Opens one page at most, since a second would replace the first. The cover comes before the
// result and the result before the coach's welcome; a due result is taken only when no cover is
// pending, so the cover can't use it up.
void PremiumTableView::OpenDuePage() {
    if (table_.coverPending) return pages_.ShowWelcomeCover();
    if (table_.round.TakeResultDue()) return pages_.ShowResult();
    if (coach_.WelcomePending() && !review_.HasOpened()) coach_.ShowWelcome();
}

// Several requests before the next free tick end in a single render. The frame is requested so
// that FrameTick gets to see the flag.
void PremiumTableView::QueueRender() {
    renderQueued_ = true;
    FrameLoop::Current().RequestFrame();
}

// An open page counts as well, because Render would close it under the person's hands.
bool PremiumTableView::AtRest() const {
    return !table_.activity.Occupied() && !table_.pages.IsOpen() && !table_.activity.recovering;
}

void PremiumTableView::StartNewGame(std::string_view profile) {
    if (table_.activity.Occupied()) return;
    table_.settings.SetRules(profile);
    table_.coverPending = false;
    coach_.OnNewGame();
    table_.round.Deal(table_.services.newSeed(), table_.settings.Rules());
    // Must be cleared before Render, which would otherwise show the recovery page again instead of
    // the new round.
    table_.activity.recovering = false;
    table_.selected = {};
    table_.scene.tablePage = 0;
    Render();
    if (table_.round.ComputerTurn()) playback_.PlayComputerSeats();
    // The allocator is set to keep what is freed; the last round's tree and pictures are gone by then, and nothing
    // would reuse all of their memory.
    memoryTidy_ = FrameLoop::Current().After(MemoryTidyDelay, [] { FreedMemory::GiveBack(); });
}

// Abandons the gestures instead of cancelling or interrupting them, since a flight or a render
// would use the table that has just failed.
void PremiumTableView::ShowRecovery() {
    playback_.Stop();
    handPager_.Abandon();
    cardDrag_.Abandon();
    pileDrag_.Abandon();
    // Replacing the whole activity also clears the busy state and the gesture, which the stopped
    // playback and the abandoned drags no longer end themselves.
    table_.activity = {.recovering = true};
    pages_.ShowRecoveryPage();
}

void PremiumTableView::FrameTick() {
    // A size that came while the table was occupied is taken up as soon as it is free.
    OnSizeChanged();
    if (!AtRest()) return;
    const bool offersHelp = table_.proactive.TryOffer(Now(), table_.round.HumanTurn(), false, false);
    if (offersHelp || renderQueued_ || table_.scene.OverviewSwitchDue()) Render();

    const auto due = table_.round.HumanTurn() ? table_.proactive.DueAt() : std::nullopt;
    // The empty callback is enough, as the timer is there to bring a tick when help falls due: due
    // at 40 with the clock at 25, it fires 15 later, and that tick's TryOffer decides. Each tick
    // at rest replaces the timer, or drops it when nothing is due.
    idleHelpTimer_ = due ? FrameLoop::Current().After(*due - Now(), [] {}) : nullptr;
}

void PremiumTableView::LateFrameTick() {
    if (!table_.paper || table_.activity.recovering) return;
    // Under an open page the paper card counts as shown only if the page says so; a page without
    // the callback counts as not showing it.
    const auto& showsPaper = table_.pages.Behaviour().showsPaper;
    table_.paper->Tick(FrameLoop::Current().RealStep(), table_.settings.ReducedMotion(),
                       !table_.pages.IsOpen() || (showsPaper && showsPaper()));
}

void PremiumTableView::LogStatistics() const {
    if (!table_.paper || table_.activity.recovering) return;
    const PaperCardRenderer& paper = *table_.paper;
    Log::Info("[Paper3D] mesh=physical camera=1 renders={} cpuSubmitMeanMs={:.3f}", paper.RenderCount(),
              paper.MeanSubmissionMilliseconds());
    Log::Info("[CardArtMemory] cachedTextures={} cachedTextureNativeBytes={} sharedTargetNativeBytes={}",
              table_.art.CachedTextureCount(), table_.art.CachedTextureNativeBytes(), paper.RenderTargetNativeBytes());
}

void PremiumTableView::OnTouched() {
    coach_.Move().Cancel();
    table_.proactive.Interact(Now());
}

// Pausing ends the input in progress, as the release may never arrive; the drags are cancelled,
// not interrupted, so their cards return to their places. On resuming, the paper card is marked to
// be drawn afresh.
void PremiumTableView::OnPauseChanged(bool paused) {
    table_.proactive.Interact(Now());
    if (!paused) {
        back_.RestoreLeftBehind();
        if (table_.paper) table_.paper->Invalidate();
        return;
    }
    coach_.Move().Cancel();
    table_.round.InvalidateDecision();
    table_.tableInput->CancelInputs();
    // Copied before the call, so the function stays alive even if it closes the page that owns it.
    if (const auto cancelInputs = table_.pages.Behaviour().cancelInputs) cancelInputs();
    handPager_.CancelHandSwipe();
    pileDrag_.Cancel();
    cardDrag_.Cancel();
}

// Runs on geometry changes and on every tick, so a size refused while the table is occupied is
// compared again later.
void PremiumTableView::OnSizeChanged() {
    const auto size = table_.scene.RootSize();
    if (!size || table_.activity.Occupied()) return;
    // Differences of up to one unit are ignored: from 430 wide, 431 changes nothing, while 432
    // measures the table anew.
    if (std::abs(size->width() - table_.Width()) <= 1 && std::abs(size->height() - table_.Height()) <= 1) return;
    table_.tableInput->CancelInputs();
    table_.scene.Measure();
    // An open page is resized in place, because Render would close it.
    table_.pages.IsOpen() ? table_.pages.Resize(*size) : Render();
}

// While the view is being moved only the transform is applied; the full rebuild waits until it
// settles, and then for a tick at rest.
void PremiumTableView::OnTableViewSettled() {
    const TableViewport& view = table_.scene.view;
    Log::Info("[TableView] scale={:.3f} angle={:.2f} pan={:.1f},{:.1f}", view.Scale(), view.Angle(), view.Pan().x(),
              view.Pan().y());
    QueueRender();
}

void PremiumTableView::Select(int id) {
    if (!table_.GameplayAllowed()) return;
    table_.selected.Toggle(id);
    Render();
}

// A meld that no move can extend opens in the inspector. Otherwise Offer plays a single move at
// once and lets the person choose among several.
void PremiumTableView::TapMeld(int index) {
    if (!table_.AcceptsInput()) return;
    auto moves = table_.AttachOffers(index);
    if (moves.empty()) return pages_.OpenInspector(InspectionView::Meld, index);
    if (!table_.settings.ReducedMotion()) {
        TableEffects::Ripple(table_.scene.drawn.tableWorld,
                             table_.scene.layout.MeldRect(table_.round.Observation(), index));
    }
    Offer(std::move(moves));
}

void PremiumTableView::Offer(std::vector<GameAction> moves) {
    // While a move's cards fly, the buttons still hold the moves of the position before it.
    if (table_.activity.busy) return;
    // A single move needs no question, and an empty list does nothing.
    if (moves.size() == 1) return Play(moves.front());
    if (!moves.empty()) pages_.ShowActionChooser(std::move(moves));
}

// May be called with no gesture under way: the pile drag's Interrupt then returns without
// rendering.
void PremiumTableView::InterruptGesture() {
    handPager_.CancelHandSwipe();
    pileDrag_.Interrupt();
    cardDrag_.Interrupt();
}

} // namespace burraco
