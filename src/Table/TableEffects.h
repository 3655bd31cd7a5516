#pragma once

#include "Table/TableLayout.h"
#include "Ui/Element.h"

/// Small signs on the table. Those that move do so on their own element's timer, so a redraw ends them.
namespace burraco::TableEffects {

/// The dark text of light badges.
inline constexpr ui::Color Ink{0.07, 0.11, 0.09};

/// Pulses around a meld that the selected cards can be added to, and takes the tap that adds them.
void AttachAura(const ui::ElementPtr& layer, const QRectF& target, ui::Action tap);
/// "Tap to add", on the lower edge of the same target.
void AttachHint(const ui::ElementPtr& layer, const QRectF& target);
/// Names a burraco's quality across its first card.
void BurracoRibbon(const ui::ElementPtr& layer, const QRectF& meld, double height, int bonus);
/// Two rings that spread from the middle of a meld's row.
void Ripple(const ui::ElementPtr& layer, const QRectF& meld);
/// A message that rises over the hand and fades.
void Toast(const ui::ElementPtr& root, const TableLayout& layout, const QString& text);
/// An ivory disc with a number, over the corner of a pile.
void CountBadge(const ui::ElementPtr& parent, const QRectF& rect, int count, double fontSize);
/// The gold outline of a place where a dragged card can be released.
void DropOutline(const ui::ElementPtr& parent, const QRectF& rect, double radius, double fill);

} // namespace burraco::TableEffects
