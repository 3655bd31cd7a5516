#pragma once

#include "Ui/Element.h"

namespace burraco {

/// Where the two 16:9 actor layers lie on the screen.
namespace AmbientActorLayout {

/// The person's resting hand, in the bottom right corner.
QRectF Hand(QSizeF screen);
/// The opponent across the table: wider than the screen, and starting above it.
QRectF Opponent(double width);

} // namespace AmbientActorLayout

/// The still poster of the "hand" or the "opponent", for when they cannot move. Draws nothing if it is missing.
void ActorHome(const ui::ElementPtr& parent, const std::string& role, const QRectF& pose);

} // namespace burraco
