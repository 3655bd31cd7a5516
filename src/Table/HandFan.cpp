/*
 * Lays cards out in fans and keeps the selection that goes with the hand. Both the hand and a
 * public meld are built the same way: Row makes an unscaled fan at the origin, Outline measures it
 * with its tilts, and Place shrinks it and moves it into position. HandFan also picks the page,
 * taking it from HandSelection and clamping it to the pages that exist.
 */
#include "Table/HandFan.h"

#include "CardArt/CardMetrics.h"
#include "Table/Geometry.h"

#include <QPolygonF>

#include <algorithm>

namespace burraco {
namespace {

struct FanShape {
    int capacity;
    /// Fractions of the screen.
    double widthLimit, heightLimit, spread;
    double greatestTilt;
};

FanShape ShapeOf(ReadabilityMode mode) {
    switch (mode) {
        case ReadabilityMode::Comfort: return {5, 0.34, 0.20, 0.38, 7};
        case ReadabilityMode::XL: return {3, 0.39, 0.218, 0.24, 5};
        default: return {7, 0.30, 0.185, 0.48, 9};
    }
}

/// A row of cards `gap` apart whose outer ones tilt by `tilt` and sink by `sag`.
std::vector<HandCardPose> Row(std::span<const int> ids, double width, double gap, double tilt, double sag) {
    std::vector<HandCardPose> cards;
    const double last = static_cast<double>(ids.size()) - 1;
    for (const int id : ids) {
        const auto i = static_cast<double>(cards.size());
        // Runs from -1 at the left end to 1 at the right, so three cards with a tilt of 9 turn by
        // -9, 0 and 9. A single card gets 0 and stands upright.
        const double side = last > 0 ? 2 * i / last - 1 : 0;
        cards.push_back({id, {gap * i, std::abs(side) * sag, width, width * CardAspect}, side * tilt});
    }
    return cards;
}

QRectF Outline(std::span<const HandCardPose> cards) {
    QPolygonF corners;
    for (const auto& card : cards) {
        const double w = card.rect.width(), h = card.rect.height();
        corners << card.Corner({0, 0}) << card.Corner({w, 0}) << card.Corner({0, h}) << card.Corner({w, h});
    }
    return corners.boundingRect();
}

/// Scales the cards by `fit`, and moves them so that what lay at `from` lies at `to`.
void Place(std::span<HandCardPose> cards, double fit, QPointF from, QPointF to) {
    // Angles need no change, because the scaling is uniform and the pivot is a fraction of the
    // card's size.
    for (auto& card : cards) card.rect = {(card.rect.topLeft() - from) * fit + to, card.rect.size() * fit};
}

} // namespace

QPointF HandCardPose::Corner(QPointF local) const {
    const QPointF pivot = PivotOf(rect.size());
    return rect.topLeft() + pivot + Rotated(local - pivot, angle);
}

void HandSelection::Toggle(int id) {
    if (ids_.erase(id) == 0) ids_.insert(id);
}

void HandSelection::Retain(std::span<const int> hand) {
    std::erase_if(ids_, [hand](int id) { return std::ranges::find(hand, id) == hand.end(); });
}

void HandSelection::ChangePage(int page) {
    page_ = std::max(0, page);
}

void HandSelection::Reveal(std::span<const int> hand, ReadabilityMode mode, int id) {
    const auto found = std::ranges::find(hand, id);
    // Index 8 with 7 cards to a page lies on page 8 / 7 = 1. A card not in the hand leaves the
    // page as it is.
    if (found != hand.end()) page_ = static_cast<int>(found - hand.begin()) / HandFan::Capacity(mode);
}

void HandSelection::ChangeSize(std::span<const int> hand, ReadabilityMode mode) {
    page_ = 0;
    // The search follows the order of the hand, not that of the ids; with nothing selected the
    // first page stays.
    const auto first = std::ranges::find_if(hand, [this](int id) { return Contains(id); });
    if (first != hand.end()) Reveal(hand, mode, *first);
}

bool HandSelection::Matches(const GameAction& action) const {
    const auto& cards = action.ToDto().cards;
    // If all the move's cards are selected and its distinct cards are as many as the selection,
    // the two sets are equal. Repeated ids in the move count once.
    return !cards.empty() && std::ranges::all_of(cards, [this](int id) { return Contains(id); }) &&
           std::set(cards.begin(), cards.end()).size() == ids_.size();
}

HandFan::HandFan(std::span<const int> hand, const HandSelection& selection, ReadabilityMode mode, QSizeF screen,
                 double safeBottom) {
    const FanShape shape = ShapeOf(mode);
    const double w = screen.width(), h = screen.height();
    const int count = static_cast<int>(hand.size());
    // Rounds up: 15 cards at 7 to a page give 21 / 7 = 3 pages. An empty hand still has one page.
    pageCount = std::max(1, (count + shape.capacity - 1) / shape.capacity);
    page = std::min(selection.Page(), pageCount - 1);
    const int first = page * shape.capacity, shown = std::min(shape.capacity, count - first);
    // Happens only for an empty hand, whose outline would have no width to divide by below.
    if (shown == 0) return;

    const double cardWidth = std::min(shape.widthLimit * w, shape.heightLimit * h / CardAspect);
    cards = Row(hand.subspan(first, shown), cardWidth, shape.spread * w / std::max(1, shown - 1), shape.greatestTilt,
                0.007 * h);

    // The room for the lift is kept whether or not a card is lifted, so that selecting one moves no other.
    const QRectF outline = Outline(cards);
    const double lift = 0.014 * h, bottom = FooterY(h, safeBottom) - 0.018 * h;
    // The fan is only ever shrunk: to 92% of the screen's width, and to the height between FanTop
    // and the bottom limit with the lift included. That height counts as at least 1, so the scale
    // stays positive on a very short screen.
    const double fit =
        std::min({1.0, 0.92 * w / outline.width(), std::max(1.0, bottom - FanTop * h) / (outline.height() + lift)});
    // The lift comes before Place, so it shrinks along with the cards, but after the outline was
    // measured.
    for (auto& card : cards) {
        if (selection.Contains(card.id)) card.rect.translate(0, -lift);
    }
    Place(cards, fit, {outline.center().x(), outline.bottom()}, {w / 2, bottom});
}

int HandFan::Capacity(ReadabilityMode mode) {
    return ShapeOf(mode).capacity;
}

double HandFan::FooterY(double height, double safeBottom) {
    // At height 1000 the row sits at 912, unless the safe area pushes it up: an inset of 50 gives
    // 1000 - 50 - 65 - 8 = 877.
    return std::min(ControlsTop * height, height - safeBottom - ControlsHeight * height - 8);
}

std::vector<HandCardPose> PublicMeldFan(std::span<const int> ids, const QRectF& box) {
    if (ids.empty()) return {};
    const double width = std::min(0.44 * box.width(), 0.9 * box.height() / CardAspect);
    // Neighbours are at most 0.48 of a card apart, and closer in a long meld, so that the row fits
    // the box before it is tilted.
    const double gap = std::min(0.48 * width, (box.width() - width) / std::max(1, static_cast<int>(ids.size()) - 1));
    auto cards = Row(ids, width, gap, 3, 0);
    const QRectF outline = Outline(cards);
    const double fit = std::min({1.0, 0.94 * box.width() / outline.width(), 0.94 * box.height() / outline.height()});
    Place(cards, fit, outline.center(), box.center());
    return cards;
}

} // namespace burraco
