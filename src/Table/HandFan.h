#pragma once

#include "GameCore/Actions.h"
#include "Widgets/ReadabilityMode.h"

#include <QRectF>

#include <set>
#include <span>
#include <vector>

namespace burraco {

/// One card of a fan: its box before it is turned by `angle` about `CardPivot`.
struct HandCardPose {
    int id = 0;
    QRectF rect;
    double angle = 0;

    /// Where a point, measured from the card's top-left corner, lies after the turn.
    QPointF Corner(QPointF local) const;
};

/// The hand cards that the person has selected, and the page of the hand that is shown.
class HandSelection {
public:
    int Count() const { return static_cast<int>(ids_.size()); }
    bool Contains(int id) const { return ids_.contains(id); }
    const std::set<int>& Ids() const { return ids_; }
    void Toggle(int id);
    void Clear() { ids_.clear(); }
    /// Drops what is no longer in the hand.
    void Retain(std::span<const int> hand);

    /// May lie beyond the last page; the fan clamps it.
    int Page() const { return page_; }
    void ChangePage(int page);
    void Reveal(std::span<const int> hand, ReadabilityMode mode, int id);
    /// Turns to the first selected card after the card size has changed.
    void ChangeSize(std::span<const int> hand, ReadabilityMode mode);

    /// Whether the move uses cards, and exactly the selected ones.
    bool Matches(const GameAction& action) const;

private:
    std::set<int> ids_;
    int page_ = 0;
};

/// One page of the person's hand, fanned above its row of controls with the selected cards lifted.
struct HandFan {
    // Fractions of the screen's height.
    static constexpr double ControlsTop = 0.912, ControlsHeight = 0.065, FanTop = 0.7;

    HandFan(std::span<const int> hand, const HandSelection& selection, ReadabilityMode mode, QSizeF screen,
            double safeBottom);

    /// Cards to a page.
    static int Capacity(ReadabilityMode mode);
    /// The top of the row of controls.
    static double FooterY(double height, double safeBottom);

    int page = 0;
    int pageCount = 1;
    std::vector<HandCardPose> cards;
};

/// A meld as a gently fanned row, centred in `box`.
std::vector<HandCardPose> PublicMeldFan(std::span<const int> ids, const QRectF& box);

} // namespace burraco
