#pragma once

#include <QRectF>

#include <optional>

namespace burraco {

/// How a card element lies on the screen. It scales and turns about `CardPivot`.
struct TableCardPose {
    /// The top-left corner of its unscaled box.
    QPointF position;
    double scale = 1;
    double angle = 0;

    /// Turns the shorter way round.
    static TableCardPose Lerp(const TableCardPose& from, const TableCardPose& to, double t);
};

/// The pan, zoom and rotation under which the person sees the table.
///
/// Table coordinates are those of the screen at rest. The band is the part of the screen between the head-up display
/// and the hand: gestures act in it, and the table cannot be pushed out of it.
class TableViewport {
public:
    static constexpr double ClipStart = 0.25, ClipEnd = 0.638;
    static constexpr double MinScale = 0.3, MaxScale = 3;

    explicit TableViewport(QSizeF size) { Resize(size); }

    /// Raises `OutOfRangeError` unless both sides are finite and positive.
    void Resize(QSizeF size);

    double Scale() const { return scale_; }
    /// Degrees in [-180, 180).
    double Angle() const { return angle_; }
    QPointF Pan() const { return pan_; }
    /// The middle of the band, about which the table zooms and turns.
    QPointF Center() const;
    /// Whether it is zoomed, turned or moved enough for the person to notice.
    bool OffRest() const;

    QPointF ToScreen(QPointF table) const;
    QPointF ToTable(QPointF screen) const;
    /// The pose in which an element of size `element` covers `card`, which lies on the table turned by `localAngle`.
    TableCardPose CardPose(const QRectF& card, QSizeF element, double localAngle) const;
    /// Whether a screen point lies in the band.
    bool Contains(QPointF screen) const;

    // These three ignore arguments that make no sense.
    /// Zooms and turns so that the point `table` lies under `screen`, as far as the limits allow.
    void Anchor(double scale, double angle, QPointF table, QPointF screen);
    void SetPose(double scale, double angle, QPointF pan);
    /// A rectangle of the table that must stay in view.
    void SetExtent(const QRectF& extent);

    void ClearExtent();
    void Reset();

    static double Normalize(double degrees);

private:
    QRectF Band() const;
    void Bound();

    QSizeF size_;
    double scale_ = 1;
    double angle_ = 0;
    QPointF pan_;
    std::optional<QRectF> extent_;
};

} // namespace burraco
