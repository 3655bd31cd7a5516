/*
 * Binds the two actors to each redraw and drives their motion on every late tick. `RenderOpponent`
 * makes the motion on the first redraw and so must run before `RenderHand`, which only uses what
 * is there. With motion, a redraw binds it to the new parents; without it, both methods put up
 * home poses instead.
 */
#include "App/TableActors.h"

#include "App/AppServices.h"
#include "Contracts/Errors.h"
#include "Platform/FileSystem.h"
#include "Platform/FrameLoop.h"
#include "Platform/Log.h"
#include "Table/Ambient/AmbientTableMotion.h"
#include "Table/AmbientActorLayout.h"

namespace burraco {
namespace {

std::optional<QString> ReadProbe(const AppServices& services) try {
    return services.ReadMarker("ambient-probe.txt");
} catch (const IoError&) {
    // Someone may be writing it just now; it is read again shortly.
    return std::nullopt;
}

} // namespace

TableActors::TableActors(TableContext& table) : table_(table) {}

// Defined here, where `AmbientTableMotion` is complete: the header only declares it, and
// `unique_ptr` must be able to delete it.
TableActors::~TableActors() = default;

void TableActors::RenderOpponent() {
    if (!motion_ && !table_.ambientUnavailable) Create();
    const ui::ElementPtr& parent = table_.scene.drawn.sceneRoot;
    if (motion_) return motion_->BindScene(parent, table_.scene.layout.Size());
    ActorHome(parent, "opponent", AmbientActorLayout::Opponent(table_.Width()));
}

void TableActors::RenderHand() {
    if (table_.round.Observation().ownHand.empty()) return;
    const ui::ElementPtr& parent = table_.scene.drawn.stage;
    if (motion_) return motion_->BindHand(parent);
    ActorHome(parent, "hand", AmbientActorLayout::Hand(table_.scene.layout.Size()));
}

void TableActors::Create() try {
    const AppServices& services = table_.services;
    // With this marker present, start-up takes the same path as a real failure, so the still poses
    // can be seen on demand.
    if (services.ReadMarker("ambient-unavailable-review")) {
        throw InvalidOperationError("Actor-only startup failure injected for review.");
    }
    motion_ = std::make_unique<AmbientTableMotion>(
        services.makeVideoPlayer, [&services] { return ReadProbe(services); }, Crypto::RandomSeed());
    FrameLoop& loop = FrameLoop::Current();
    // Connected only after `motion_` is set, since the handlers dereference it.
    subscriptions_ = {
        loop.lateTick.Connect([this] { Tick(); }),
        loop.pauseChanged.Connect([this](bool paused) { SetPaused(paused); }),
        table_.scene.root->Watch(ui::EventType::PointerDown, [this](ui::Event&) { motion_->Interact(); })};
} catch (const std::exception& error) {
    table_.ambientUnavailable = true;
    Log::Warning("[AmbientUnavailable] Using the actor home poses: {}", error.what());
}

void TableActors::Tick() {
    const TableActivity& activity = table_.activity;
    // Recovery raises no signal here, so the pause is worked out anew on each tick.
    SetPaused(FrameLoop::Current().Paused() || activity.recovering);
    if (activity.recovering) return;
    const bool covered = table_.pages.IsOpen();
    motion_->Tick({.reducedMotion = table_.settings.ReducedMotion(),
                   .covered = covered,
                   .quiet = activity.Occupied(),
                   .handVisible = !covered && !table_.round.Observation().ownHand.empty(),
                   .othersTurn = activity.othersMoving && !activity.Dragging()});
}

void TableActors::SetPaused(bool paused) {
    // Reaches the motion only on a change: a second `true` in a row does nothing.
    if (std::exchange(paused_, paused) != paused) motion_->Pause(paused);
}

} // namespace burraco
