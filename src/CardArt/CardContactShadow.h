#pragma once

#include "CardArt/CardShadowModel.h"
#include "Ui/Picture.h"

namespace burraco {

/// The shadow of a flat card: up to four tinted copies of three shared masks. It turns with the card that holds it,
/// and shifts its layers so that the shadow falls the same way on the screen.
class CardContactShadow final : public ui::Element {
public:
    /// `angle` is the card's own, in degrees.
    CardContactShadow(double width, double height, double angle, const CardShadowProfile& profile = {});

    /// A shadow for a card drawn at `rect`, under everything else in `parent`.
    static std::shared_ptr<CardContactShadow> Beneath(const ui::ElementPtr& parent, const QRectF& rect,
                                                      const CardShadowProfile& profile, double angle = 0);

    const CardShadowProfile& Profile() const { return profile_; }
    void SetProfile(const CardShadowProfile& profile);
    /// Lifts the card off the felt and keeps the shadow's strength.
    void SetElevation(double millimetres);

    double LocalAngle() const { return localAngle_; }
    /// The card's angle on the screen: the table's plus its own. Ignored unless finite.
    void SetWorldAngle(double degrees);

private:
    void CreateLayer(std::size_t index);

    QSizeF card_;
    double localAngle_;
    double worldAngle_ = 0;
    CardShadowProfile profile_;
    CardShadowLayers model_;
    std::array<ui::PicturePtr, 4> layers_;
};

} // namespace burraco
