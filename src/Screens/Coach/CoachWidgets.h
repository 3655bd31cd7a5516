#pragma once

#include "Widgets/FormWidgets.h"
#include "Widgets/TableGlyph.h"

#include <array>

/// What the coach's two pages are built from, beyond the widget kit. Sizes are in the layout unit `u`.
namespace burraco::CoachWidgets {

enum class Finish { Plain, Brass };

/// The coach's badge.
ui::ElementPtr Medallion(const ui::ElementPtr& parent, double size, double u);
ui::ButtonPtr QuestionChip(const ui::ElementPtr& parent, std::string_view glyph, const QString& text, ui::Action click,
                           Finish finish, double u);
ui::ButtonPtr RoundIcon(const ui::ElementPtr& parent, TableGlyph glyph, const QString& tooltip, ui::Action click,
                        Finish finish, double size, double u);
/// Enables the element, or disables and dims it.
void SetUsable(const ui::ElementPtr& element, bool usable);

/// A question that the coach proposes, in the current language.
struct Prompt {
    std::string_view glyph;
    QString question;
    /// Short enough for a chip.
    QString label;
};

std::array<Prompt, 3> Prompts();

} // namespace burraco::CoachWidgets
