#pragma once

#include "Widgets/FormBasics.h"

namespace burraco::FormWidgets {

/// The brass button of a page's main action.
ui::ButtonPtr Primary(const ui::ElementPtr& parent, const QString& text, ui::Action click, double u, double height = 62,
                      bool playIcon = false);
/// Changes a primary button's caption, but not its tooltip.
void Relabel(const ui::ElementPtr& primary, const QString& text);

/// Outlined on dark green, or on white when `light`.
ui::ButtonPtr Secondary(const ui::ElementPtr& parent, const QString& text, ui::Action click, double u,
                        double height = 58, bool light = false, double size = 19);
ui::ButtonPtr DangerButton(const ui::ElementPtr& parent, const QString& text, ui::Action click, double u);

ui::ButtonPtr Quiet(const ui::ElementPtr& parent, const QString& text, ui::Action click, double u, double size = 17,
                    bool brass = false);
ui::ButtonPtr Link(const ui::ElementPtr& parent, const QString& text, ui::Action click, double u, double size = 16);
ui::ButtonPtr BackPill(const ui::ElementPtr& parent, const QString& text, ui::Action click, double u);

ui::LabelPtr Pill(const ui::ElementPtr& parent, const QString& text, double u, ui::Color background, ui::Color color);
/// A tag for a wrapping row of them.
ui::LabelPtr Chip(const ui::ElementPtr& parent, const QString& text, double u, bool strong = false);

} // namespace burraco::FormWidgets
