#pragma once

#include "Platform/Texture.h"
#include "Table/CardGestures.h"
#include "Table/TableLayout.h"
#include "Ui/Element.h"

#include <map>

namespace burraco {

/// The layers of the table and what the last redraw put on them.
///
/// From the back: the room; `tableStage`, with the `tableWorld` that the view moves and the flying cards over it; and
/// `stage`, with the hand and the controls, which stays put. Pages lie over all of them in `sceneRoot`.
class TableScene {
public:
    /// Replaced as a whole by every redraw.
    struct Drawn {
        ui::ElementPtr sceneRoot, tableStage, tableWorld, stage;
        /// Inside `tableWorld`, and only in the overview: it fades in as the table is zoomed out.
        ui::ElementPtr overviewLayer;
        std::map<int, ui::ElementPtr> cardViews;
        ui::ElementPtr stockTop, discardTop, discardView, nearSeat;
        /// Kept level while the table turns.
        std::vector<ui::ElementPtr> upright;
        std::vector<ui::ElementPtr> meldTags;
        std::vector<CardDropTarget> dropTargets;

        ui::ElementPtr CardView(int id) const;
    };

    explicit TableScene(ui::ElementPtr documentRoot) : root(std::move(documentRoot)) {}

    /// The root's size, unless it is too small to be real.
    std::optional<QSizeF> RootSize() const;
    void Measure();

    /// Throws the tree away and leaves an empty `sceneRoot`.
    void Clear();
    /// Throws the tree away and builds the empty layers for the view as it is now.
    void Rebuild(const TexturePtr& room);

    /// Moves the table layer to the view's pose. Nothing is rebuilt.
    void ApplyTableTransform();
    /// Keeps the seats in sight in the overview.
    void SetTableExtent();
    bool OverviewSwitchDue() const;

    /// A full-screen page hides the table, leaving only the room behind it.
    void SetTableVisibility(bool visible) const;
    bool TableVisible() const;

    /// The screen point at which a seat's cards take off and arrive.
    QPointF SeatAnchor(int seat) const;

    const ui::ElementPtr root;
    TableViewport view{{1080, 2400}};
    TableLayout layout;
    Drawn drawn;
    /// The page of melds shown outside the overview.
    int tablePage = 0;
};

/// Places a card element, and turns its shadow so that it keeps falling the same way on the screen.
void ApplyCardPose(ui::Element& card, const TableCardPose& pose);

} // namespace burraco
