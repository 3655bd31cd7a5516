#pragma once

#include "Screens/Page.h"
#include "Screens/PageParts.h"

namespace burraco {

/// The base of the menu pages: the room behind a scrim, a header, and a scrolling column under a title.
/// A page supplies `Build`, which starts with `Frame`, and calls it at the end of its constructor.
class MenuScreen : public Page {
protected:
    using Page::Page;

    virtual void Build() = 0;

    /// Clears the page and returns its column. An empty `goBack` leaves out the back pill.
    ui::ElementPtr Frame(const QString& back, ui::Action goBack, const QString& title, const QString& subtitle = {});
    /// `Build`, staying at the place to which the page was scrolled.
    void Rebuild() final;

    /// Wrapping text, with its size in units.
    ui::LabelPtr Text(const ui::ElementPtr& parent, const QString& text, double size, bool bold = false,
                      ui::Color color = TableWidgets::Ivory, ui::Anchor align = ui::Anchor::MiddleLeft) const;
    /// Secondary text, `above` units below what precedes it.
    ui::LabelPtr SoftText(const ui::ElementPtr& parent, const QString& text, double size, double above = 0) const;
    /// Under its title. `choose` hears only of a language other than the current one.
    void LanguageGrid(const ui::ElementPtr& parent, const std::function<void(Language)>& choose) const;

    static QString TableLabel() { return L("Tavolo", "Table"); }
    static QString BackToTableLabel() { return L("Torna al tavolo", "Back to table"); }
    /// The page's main action, at its end.
    void PlayButton(const ui::ElementPtr& column, const QString& text, ui::Action click) const;
    /// The lesser way out, `above` units below what precedes it.
    void BackToTableButton(const ui::ElementPtr& column, ui::Action close, double above) const;

    ui::ScrollViewPtr scroll_;
};

} // namespace burraco
