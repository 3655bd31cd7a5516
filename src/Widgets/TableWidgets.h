#pragma once

#include "CardArt/CardShadowModel.h"
#include "Ui/Button.h"
#include "Ui/Picture.h"
#include "Widgets/TableGlyph.h"

/// The widgets that the table and its overlays are drawn from. Each is appended to `parent` and returned. Lengths are
/// layout pixels, not scaled by the kit. To fill, round or border an element, use its `ui::Style`.
namespace burraco::TableWidgets {

inline constexpr ui::Color Ivory{0.97, 0.91, 0.77};
inline constexpr ui::Color Gold{0.84, 0.68, 0.35};
inline constexpr ui::Color Glass{0.035, 0.055, 0.045, 0.16};

/// An absolutely placed box that lets pointers through.
ui::ElementPtr At(const ui::ElementPtr& parent, double x, double y, double w, double h);
ui::ElementPtr At(const ui::ElementPtr& parent, const QRectF& rect);

void GlassPanel(const ui::ElementPtr& element, bool active = false);

/// Ivory, centred and wrapping.
ui::LabelPtr Text(const ui::ElementPtr& parent, const QString& text, double size, bool bold = false);

/// Fills `parent`, and lets pointers through.
ui::PicturePtr Picture(const ui::ElementPtr& parent, TexturePtr texture, ui::Color tint = ui::White,
                       ui::ScaleMode mode = ui::ScaleMode::Stretch);

struct CardOptions {
    /// Degrees about a pivot just above the middle of the bottom edge.
    double angle = 0;
    bool selected = false;
    /// Makes the face's holder a button. Without it the holder still takes pointers.
    ui::Action click;
    CardShadowProfile shadow;
};

/// A card: its shadow, its glow when selected, and a holder with the picture "card-face". A face that is drawn off
/// screen brings its own shadow and spills over its box, so it gets no shadow, glow or clip.
ui::ElementPtr Card(const ui::ElementPtr& parent, TexturePtr face, const QRectF& rect, const CardOptions& options = {});

/// The picture "card-face" of a card, or null.
ui::PicturePtr FaceOf(const ui::ElementPtr& card);

/// Lets `back` show faintly through the face of a card in flight, by an `amount` from 0 to 1.
void SetTranslucency(const ui::ElementPtr& card, const TexturePtr& back, double amount);

/// A text button on glass.
ui::ButtonPtr Control(const ui::ElementPtr& parent, const QString& text, ui::Action clicked, bool accent = false);

/// A bare text button, gold while pressed.
ui::ButtonPtr QuietControl(const ui::ElementPtr& parent, const QString& text, ui::Action clicked, double size,
                           ui::Color color = Ivory);

/// A skinned button that one pointer at a time may press. Holding it shows `name` in a bubble instead of clicking.
ui::ButtonPtr CraftedControl(const ui::ElementPtr& parent, const QString& name, ui::Action clicked, double unit,
                             bool accent = false, bool circular = false);

struct IconOptions {
    /// The caption goes under the icon instead of beside it.
    bool vertical = false;
    bool accent = false;
    /// The caption, if it differs from the button's name.
    std::optional<QString> label;
    /// A badge after the caption.
    QString count;
    /// Keeps the capsule where the button would be round.
    bool pill = false;
};

/// A crafted button with an icon.
ui::ButtonPtr IconControl(const ui::ElementPtr& parent, const QString& text, TableGlyph glyph, ui::Action clicked,
                          double unit, const IconOptions& options = {});
ui::ButtonPtr CornerControl(const ui::ElementPtr& parent, const QString& text, TableGlyph glyph, ui::Action clicked,
                            double unit);

} // namespace burraco::TableWidgets
