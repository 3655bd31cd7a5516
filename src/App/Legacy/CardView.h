#pragma once

#include "App/Legacy/RowCamera.h"
#include "Ui/Label.h"

namespace burraco {

/// One card of the prototype's row: a blank with its name written on it, which glides to wherever it is sent.
class CardView final : public ui::Label {
public:
    /// In the row's units.
    static constexpr QSizeF BlankSize{0.82, 1.19};

    /// `look` gives the blank's paint.
    CardView(const RowCamera& camera, const ui::Style& look);

    int CardId() const { return cardId_; }
    QVector3D Position() const { return position_; }

    /// A selected card is a little larger than `scale`.
    void Bind(int cardId, bool selected, bool reduceMotion, double scale = 1);
    /// With reduced motion the card jumps.
    void MoveTo(QVector3D target);

private:
    void Glide();
    void Place();

    RowCamera camera_;
    int cardId_ = -1;
    double scale_ = 1;
    bool reducedMotion_ = false;
    QVector3D position_, target_;
    ui::Timer gliding_;
};

} // namespace burraco
