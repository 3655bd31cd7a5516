#pragma once

#include "Cards/DeckDesign.h"

/// The body that all portraits share. Every function draws from the portrait's origin, between the eyes.
namespace burraco::artwork::figure {

enum class Look { Manly, Womanly, Merry };
enum class BeardCut { Pointed, Forked, Round };

/// Shoulders and chest, down to below the band.
Shape Torso();
/// The torso in one colour, with whatever `decorate` paints on it, shaded away from the light.
void Robe(const Pen& pen, Colour colour, const std::function<void(const Pen&)>& decorate);

void Neck(const Pen& pen, Colour skin);
/// The neck above a low, hemmed neckline.
void LowNeck(const Pen& pen, Colour skin, Colour hem);
/// The bare head with its ears.
void Head(const Pen& pen, Colour skin);
void Eyes(const Pen& pen, Look look);
/// Head and features.
void Face(const Pen& pen, const Dress& dress, Look look);

/// Hair behind the head; drawn before the neck and face.
void BobbedHair(const Pen& pen, Colour hair);
void LongHair(const Pen& pen, Colour hair);
/// Hair over the brow; drawn after the face.
void PartedHair(const Pen& pen, Colour hair);
void CroppedHair(const Pen& pen, Colour hair);
void Curls(const Pen& pen, const Shape& line, int count, double radius, Colour hair);
void Beard(const Pen& pen, Colour hair, BeardCut cut);
void Moustache(const Pen& pen, Colour hair);

/// Where the left or right hand holds something upright; the thing is drawn first, then `Fist`.
Pen LeftGrip(const Pen& pen);
Pen RightGrip(const Pen& pen);
/// A hand closed round the grip's y axis, with its cuff.
void Fist(const Pen& grip, Colour skin, Colour cuff);

} // namespace burraco::artwork::figure
