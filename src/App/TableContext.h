#pragma once

#include "App/PageHost.h"
#include "App/TableRound.h"
#include "App/TableScene.h"
#include "App/TableSettings.h"
#include "CardArt/TableArt.h"
#include "Coach/ProactiveCoach.h"
#include "Table/TableViewManipulator.h"

namespace burraco {

struct AppServices;
class PaperCardRenderer;

/// What the parts of the table controller may ask of the whole.
class TableHost {
public:
    /// Rebuilds the table from the round, closing any page. It is the only redraw.
    virtual void Render() = 0;
    /// Redraws in the next frame in which that disturbs nothing.
    virtual void QueueRender() = 0;
    virtual void StartNewGame(std::string_view profile) = 0;
    virtual void ShowRecovery() = 0;

protected:
    ~TableHost() = default;
};

/// What occupies the table. While a move plays or a gesture lasts, taps, pages, resizes and other moves are refused.
struct TableActivity {
    enum class Gesture { None, Card, Pile, Hand };

    // For how long after each kind of gesture a click is no tap, in seconds.
    static constexpr double AfterDrop = 0.15, AfterSwipe = 0.2, AfterInterruption = 0.25;

    /// A playback, a landing or a return flight is running.
    bool busy = false;
    bool othersMoving = false;
    Gesture gesture = Gesture::None;
    bool recovering = false;
    double ignoreClickUntil = 0;

    bool Dragging() const { return gesture != Gesture::None; }
    bool Occupied() const { return busy || Dragging(); }
    void IgnoreClicksFor(double seconds);
    bool IgnoringClicks() const;
};

/// The state that the parts of the table controller share. Each part keeps what only it needs to itself.
struct TableContext {
    TableContext(TableHost& tableHost, AppServices& appServices, const ui::ElementPtr& root);
    ~TableContext();

    /// Nothing is playing, held or being pinched, so a touch means what it says.
    bool AcceptsInput() const;
    /// The same, on the person's turn.
    bool GameplayAllowed() const;
    /// `clicked`, but only when no card is held and no view gesture has just taken the touch.
    ui::Action Guarded(ui::Action clicked) const;
    /// The same for a tap on a card, which is also ignored just after a gesture.
    ui::Action CardTap(ui::Action tapped) const;

    /// The hand's current page.
    HandFan Fan() const;
    /// The legal moves that use exactly the selected cards.
    std::vector<GameAction> SelectedMoves() const;
    /// Those of them that extend this meld.
    std::vector<GameAction> AttachOffers(int meldIndex) const;
    /// The draws or the pick-ups.
    std::vector<GameAction> PileActions(Pile pile) const;

    /// The parent and the size for a page that is about to be opened.
    const ui::ElementPtr& PageParent() const { return scene.drawn.sceneRoot; }
    double Width() const { return scene.layout.width; }
    double Height() const { return scene.layout.height; }

    /// Makes `page` the one that covers the table. `TableHost::Render` closes it.
    template <class Page>
    void OpenPage(const std::shared_ptr<Page>& page, PageBehaviour behaviour = {}) {
        tableInput->CancelInputs();
        pages.Open(page, std::move(behaviour));
        scene.SetTableVisibility(false);
    }
    /// Closes the open page, for a page's callback.
    ui::Action ClosePanel() const;
    /// Starts a new round under the stored rules.
    ui::Action PlayAgain() const;

    TableHost& host;
    AppServices& services;
    TableSettings settings;
    TableRound round;
    TableArt art;
    /// Made by the first redraw.
    std::unique_ptr<PaperCardRenderer> paper;
    TableScene scene;
    std::shared_ptr<TableViewManipulator> tableInput;
    HandSelection selected;
    TableActivity activity;
    ProactiveCoach proactive;
    PageHost pages;
    /// The welcome cover is shown over the demonstration round until a game is started.
    bool coverPending = false;
    /// The actors could not be made to move, and stay in their posters' pose.
    bool ambientUnavailable = false;

    /// The language has changed: whoever keeps texts in the old one drops them.
    Signal<> languageChanged;
};

} // namespace burraco
