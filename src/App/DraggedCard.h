#pragma once

#include "App/TableScene.h"
#include "Platform/Routine.h"
#include "Ui/Label.h"

namespace burraco {

/// A card that has left its place to follow the finger, with the caption that says what a release would do.
class DraggedCard {
public:
    /// Adds an empty layer over the hand and the controls.
    explicit DraggedCard(const TableScene& scene);

    const ui::ElementPtr& Layer() const { return layer_; }
    /// Takes `card`, which lies in `Layer` at `home`, by the point `grab` of the screen, and adds the caption over it.
    void Hold(ui::ElementPtr card, const QRectF& home, QPointF grab, const TableLayout& layout);

    const ui::ElementPtr& Card() const { return card_; }
    const QRectF& Home() const { return home_; }
    /// Keeps the grabbed point under `point` with the card `width` wide.
    void Follow(QPointF point, double width, double angle);
    /// The pose in which an element of `size` covers the card as it is now.
    TableCardPose PoseFor(QSizeF size) const;

    void Say(const QString& text) const { caption_->SetText(text); }
    /// What a release that means these moves, at least one, will do.
    void SayRelease(std::span<const GameAction> moves, const ObservationDto& o) const;
    void RemoveCaption() const { caption_->Remove(); }
    void Remove() const { layer_->Remove(); }

    /// Flies back to where it came from, and is removed.
    static Routine Return(DraggedCard dragged, bool reducedMotion);

private:
    void Place(const QRectF& rect);

    ui::ElementPtr layer_, card_;
    ui::LabelPtr caption_;
    QRectF home_, rect_;
    QPointF grab_;
    double angle_ = 0;
};

} // namespace burraco
