/*
 * Answers whether the table may take a touch, and which moves it could mean. `AcceptsInput` and
 * `GameplayAllowed` judge the present moment, while `Guarded` and `CardTap` wrap a callback so
 * that the check is made at the click and not when the table is drawn. The move queries filter the
 * round's legal moves by selection, meld or pile.
 */
#include "App/TableContext.h"

#include "App/AppServices.h"
#include "CardArt/PaperCardRenderer.h"
#include "Platform/FrameLoop.h"

namespace burraco {

void TableActivity::IgnoreClicksFor(double seconds) {
    // A later call replaces the deadline. After a drop at 10.0 s it is 10.15: a click at 10.1 is
    // ignored and one at 10.2 counts.
    ignoreClickUntil = FrameLoop::Current().Now() + seconds;
}

bool TableActivity::IgnoringClicks() const {
    return FrameLoop::Current().Now() < ignoreClickUntil;
}

TableContext::TableContext(TableHost& tableHost, AppServices& appServices, const ui::ElementPtr& root)
    : host(tableHost), services(appServices), settings(services.device.preferences), art(services.decks), scene(root) {}

TableContext::~TableContext() = default;

bool TableContext::AcceptsInput() const {
    // `tableInput` is dereferenced unless the table is occupied, so it must be set before this is
    // asked.
    return !activity.Occupied() && !tableInput->SuppressGameplay();
}

bool TableContext::GameplayAllowed() const {
    return AcceptsInput() && round.HumanTurn();
}

ui::Action TableContext::Guarded(ui::Action clicked) const {
    return [this, clicked = std::move(clicked)] {
        if (clicked && !activity.Dragging() && !tableInput->SuppressGameplay()) clicked();
    };
}

ui::Action TableContext::CardTap(ui::Action tapped) const {
    return Guarded([this, tapped = std::move(tapped)] {
        if (!activity.IgnoringClicks()) tapped();
    });
}

HandFan TableContext::Fan() const {
    return {round.Observation().ownHand, selected, settings.CardSize(), scene.layout.Size(),
            scene.layout.safeArea.bottom};
}

std::vector<GameAction> TableContext::SelectedMoves() const {
    if (selected.Count() == 0 || round.Observation().phase != Phase::Play) return {};
    return round.Moves([this](const GameAction& action) { return selected.Matches(action); });
}

std::vector<GameAction> TableContext::AttachOffers(int meldIndex) const {
    auto moves = SelectedMoves();
    std::erase_if(moves, [meldIndex](const GameAction& action) {
        return action.Kind() != ActionKind::ExtendMeld || action.ToDto().meldIndex != meldIndex;
    });
    return moves;
}

std::vector<GameAction> TableContext::PileActions(Pile pile) const {
    return round.Moves(pile == Pile::Stock ? ActionKind::DrawStock : ActionKind::CollectDiscard);
}

ui::Action TableContext::ClosePanel() const {
    return [this] { host.Render(); };
}

ui::Action TableContext::PlayAgain() const {
    // The rules are read at the click, so a page that stays open starts the round under the latest
    // ones.
    return [this] { host.StartNewGame(settings.Rules()); };
}

} // namespace burraco
