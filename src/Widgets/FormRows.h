#pragma once

#include "Widgets/FormBasics.h"

namespace burraco::FormWidgets {

/// A rounded panel that stacks rows.
ui::ElementPtr Group(const ui::ElementPtr& parent, double u, bool brass = false);

struct RowOptions {
    /// The last row of a group has no separator.
    bool last = false;
    /// Takes the chevron's place; it is moved into the row.
    ui::ElementPtr trailing;
    /// Whether the glyph stands in a ring.
    bool disc = true;
};

/// An empty `subtitle` takes no line.
ui::ButtonPtr MenuRow(const ui::ElementPtr& parent, std::string_view glyph, const QString& title,
                      const QString& subtitle, ui::Action click, double u, const RowOptions& options = {});

/// An on/off switch. It lets pointers through: the row that carries it is what is tapped.
class MenuSwitch final : public ui::Element {
public:
    MenuSwitch(bool on, double u);

    bool IsOn() const { return on_; }
    void Toggle();

private:
    void ShowState();

    bool on_;
    double u_;
    ui::ElementPtr knob_;
};

/// A row whose tap flips its switch and then tells `changed` the new state.
ui::ButtonPtr ToggleRow(const ui::ElementPtr& parent, std::string_view glyph, const QString& title,
                        const QString& subtitle, bool on, std::function<void(bool)> changed, double u,
                        bool last = false, bool enabled = true);

/// A glyph on a brass disc, or in a brass ring unless `filled`.
ui::ElementPtr IconDisc(const ui::ElementPtr& parent, std::string_view glyph, double size, double u,
                        bool filled = true);

ui::ElementPtr Note(const ui::ElementPtr& parent, const QString& text, double u, bool brass = true);
ui::ElementPtr PreviewBanner(const ui::ElementPtr& parent, const QString& text, double u);

/// A brass disc with an initial, or with the coach's mark.
ui::ElementPtr Avatar(const ui::ElementPtr& parent, double size, double u, const std::optional<QString>& initial = {});
ui::ElementPtr CoachStrip(const ui::ElementPtr& parent, const QString& who, const QString& text, double u);

/// A floating panel that blocks pointers. Its place and width are layout pixels.
ui::ElementPtr Card(const ui::ElementPtr& parent, double x, double y, double w, double u);

/// Cards `spread` apart, turned evenly from -`tilt` to `tilt` degrees. A null picture leaves its place empty.
ui::ElementPtr CardFan(const ui::ElementPtr& parent, const std::vector<TexturePtr>& cards, double cardWidth,
                       double spread, double tilt, double u);

} // namespace burraco::FormWidgets
