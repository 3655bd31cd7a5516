/*
 * Builds the rows, notes, discs and panels of menu pages as trees of styled elements, scaling
 * units by `u` on the way in. Rows and strips share one padding and one growing text column, so
 * their texts line up alike. A toggle row is a menu row whose trailing element is a switch: the
 * tap reaches the row's click action, which flips the switch and then reports the new state.
 */
#include "Widgets/FormRows.h"

#include "Widgets/FormGlyphs.h"
#include "Widgets/PressFeedback.h"

namespace burraco::FormWidgets {
namespace {

using ui::Anchor;
using ui::Style;

constexpr double KnobSlide = 0.14;

// Half the diameter as radius makes the box a circle, and the clip trims a gradient laid inside it
// to that circle.
Style Disc(double diameter) {
    return Style().Size(diameter).Radius(diameter / 2).NoShrink().Centered().Clip().PassThrough();
}

GradientStops BrassSheen(double alpha) {
    return {{0, {0.965, 0.886, 0.651, alpha}}, {1, BrassLo.WithAlpha(alpha)}};
}

Style PaddedRow(double u) {
    return Style().Row().AlignItems(ui::Align::Center).PaddingX(14 * u).PaddingY(12 * u);
}

// With a basis of 0 the column takes the width that the row has left, whatever the length of its
// texts, and so pushes a trailing element to the far end.
ui::ElementPtr TextColumn(const ui::ElementPtr& row, double u) {
    return row->Add(Style().Grow().Basis(0).MarginLeft(12 * u).PassThrough());
}

} // namespace

// The clip keeps the rows' square pressed backgrounds inside the rounded corners.
ui::ElementPtr Group(const ui::ElementPtr& parent, double u, bool brass) {
    Style style = Style().Radius(18 * u).Clip();
    if (brass) {
        style.Background({0.11, 0.13, 0.07, 0.94}).Border(Brass.WithAlpha(0.62), Hairline(1.5 * u));
    } else {
        style.Background(Dense.WithAlpha(0.9)).Border(Brass.WithAlpha(0.26), Hairline(u));
    }
    return parent->Add(style);
}

ui::ButtonPtr MenuRow(const ui::ElementPtr& parent, std::string_view glyph, const QString& title,
                      const QString& subtitle, ui::Action click, double u, const RowOptions& options) {
    // The button's own text stays empty because the title is laid out in the text column; the
    // tooltip carries the title instead.
    auto row = parent->Add<ui::Button>(std::move(click), QString(), PaddedRow(u).MinHeight(64 * u).NoShrink());
    row->SetTooltip(title);
    if (!options.last) row->Restyle().BorderBottom(Mist(0.08), Hairline(u));
    OnPress(row, [row](bool pressed) {
        row->Restyle().Background(pressed ? TableWidgets::Gold.WithAlpha(0.14) : ui::Transparent);
    });

    // In a ring the glyph is 0.56 * 38 = 21.28 units, a little smaller than the bare one at 24.
    if (options.disc) {
        IconDisc(row, glyph, 38, u, false);
    } else {
        Glyph(row, glyph, 24 * u, BrassHi);
    }
    const auto texts = TextColumn(row, u);
    Words(texts, title, 16.5 * u, true, Anchor::MiddleLeft, IvoryPale);
    if (!subtitle.isEmpty())
        Words(texts, subtitle, 13.5 * u, false, Anchor::MiddleLeft, Mist(0.74))->Restyle().MarginTop(2 * u);
    if (options.trailing) {
        options.trailing->Restyle().MarginLeft(10 * u);
        // Inserting at the child count puts the element last, so this has to follow the glyph and
        // the texts.
        row->Insert(options.trailing, row->Children().size());
    } else {
        Chevron(row, 20 * u, Mist(0.5));
    }
    return row;
}

// The knob starts at the left edge, and `ShowState` then moves it to its real place. That call
// needs `on_`, `u_` and `knob_` to be set, so it belongs in the body.
MenuSwitch::MenuSwitch(bool on, double u)
    : Element(Style().Size(54 * u, 32 * u).Radius(16 * u).NoShrink().PassThrough()),
      on_(on),
      u_(u),
      knob_(Add(Style().At(0, 3 * u, 26 * u, 26 * u).Radius(13 * u).PositionTransition(KnobSlide).PassThrough())) {
    ShowState();
}

void MenuSwitch::Toggle() {
    on_ = !on_;
    ShowState();
}

void MenuSwitch::ShowState() {
    Restyle().Background(on_ ? Brass : Mist(0.2));
    // Both ends leave a gap of 3 units: the knob is 26 wide, and 25 + 26 = 51 on a track of 54.
    knob_->Restyle().Left((on_ ? 25 : 3) * u_).Background(on_ ? Ink : TableWidgets::Ivory);
}

ui::ButtonPtr ToggleRow(const ui::ElementPtr& parent, std::string_view glyph, const QString& title,
                        const QString& subtitle, bool on, std::function<void(bool)> changed, double u, bool last,
                        bool enabled) {
    const auto toggle = std::make_shared<MenuSwitch>(on, u);
    // The action shares ownership of the switch with the row. It flips before it reports, so
    // `changed` gets the state now shown; an empty `changed` is skipped.
    const auto flip = [toggle, changed = std::move(changed)] {
        toggle->Toggle();
        if (changed) changed(toggle->IsOn());
    };
    auto row = MenuRow(parent, glyph, title, subtitle, flip, u, {.last = last, .trailing = toggle});
    row->SetEnabled(enabled);
    return row;
}

ui::ElementPtr IconDisc(const ui::ElementPtr& parent, std::string_view glyph, double size, double u, bool filled) {
    auto disc = parent->Add(Disc(size * u));
    if (filled) {
        Scrim(disc, BrassSheen(1));
    } else {
        disc->Restyle().Background(Brass.WithAlpha(0.14)).Border(Brass.WithAlpha(0.5), Hairline(u));
    }
    // The glyph scales with the disc, and is dark on the filled brass but bright in the ring.
    Glyph(disc, glyph, 0.56 * size * u, filled ? Ink : BrassHi);
    return disc;
}

ui::ElementPtr Note(const ui::ElementPtr& parent, const QString& text, double u, bool brass) {
    auto note = parent->Add(PaddedRow(u).MarginTop(16 * u).Radius(14 * u));
    note->Restyle().Background(brass ? Brass.WithAlpha(0.12) : Mist(0.06));
    note->Restyle().Border(brass ? Brass.WithAlpha(0.35) : Line, Hairline(u));
    Words(note, text, 14 * u)->Restyle().Grow();
    return note;
}

ui::ElementPtr PreviewBanner(const ui::ElementPtr& parent, const QString& text, double u) {
    // Starts from a brass note and overrides its top margin and border, so other changes to `Note`
    // show up here too.
    auto banner = Note(parent, text, u);
    banner->Restyle().MarginTop(0).MarginBottom(14 * u).Border(Brass, Hairline(1.5 * u));
    return banner;
}

ui::ElementPtr Avatar(const ui::ElementPtr& parent, double size, double u, const std::optional<QString>& initial) {
    auto avatar = parent->Add(Disc(size * u).Background(Brass));
    Scrim(avatar, BrassSheen(0.9));
    // What counts is whether `initial` is set, not whether it has text: an empty string still
    // takes this branch and shows no coach's mark.
    if (initial) {
        Words(avatar, *initial, 0.45 * size * u, true, Anchor::MiddleCenter, Ink);
    } else {
        CoachGlyph(avatar, 0.55 * size * u, Ink);
    }
    return avatar;
}

ui::ElementPtr CoachStrip(const ui::ElementPtr& parent, const QString& who, const QString& text, double u) {
    auto strip = parent->Add(PaddedRow(u).Radius(18 * u).Background(Dense.WithAlpha(0.8)).Border(Line, Hairline(u)));
    Avatar(strip, 44, u);
    const auto texts = TextColumn(strip, u);
    Words(texts, who, 11 * u, true, Anchor::MiddleLeft, BrassHi)->Restyle().LetterSpacing(2 * u).MarginBottom(2 * u);
    Words(texts, text, 15 * u);
    return strip;
}

// `x`, `y` and `w` are used as they come, while paddings, radii and borders are multiplied by `u`.
// Leaving out `PassThrough` is what makes the panel block pointers.
ui::ElementPtr Card(const ui::ElementPtr& parent, double x, double y, double w, double u) {
    auto card = parent->Add(Style().Absolute().Left(x).Top(y).Width(w).PaddingX(20 * u).PaddingY(22 * u));
    card->Restyle().Radius(26 * u).Background({0.035, 0.09, 0.063, 0.92}).Border(Brass.WithAlpha(0.36), Hairline(u));
    // A fainter second line inside the border. It lets pointers through, leaving the blocking to
    // the panel itself.
    card->Add(Style().Fill(7 * u).Radius(20 * u).Border(Brass.WithAlpha(0.18), Hairline(u)).PassThrough());
    return card;
}

ui::ElementPtr CardFan(const ui::ElementPtr& parent, const std::vector<TexturePtr>& cards, double cardWidth,
                       double spread, double tilt, double u) {
    const QSizeF size(cardWidth * u, cardWidth * u * CardAspect);
    // An empty list counts as one card here, which keeps the width from shrinking below a single
    // card.
    const int last = std::max(0, static_cast<int>(cards.size()) - 1);
    // The cards start 4 units in from the left and top, which leaves 4 units free on the right and
    // 6 below, before any tilt.
    auto fan = parent->Add(
        Style().Size((8 + spread * last) * u + size.width(), 10 * u + size.height()).NoShrink().PassThrough());
    for (int i = 0; i < std::ssize(cards); ++i) {
        if (!cards[i]) continue;
        // Three cards with a `tilt` of 6 get -6, 0 and 6 degrees. A single card stays upright,
        // which also avoids dividing by a `last` of 0. Place and angle come from the index, so a
        // skipped card does not shift the others.
        TableWidgets::Card(fan, cards[i], {QPointF(4 + i * spread, 4) * u, size},
                           {.angle = last == 0 ? 0 : 2 * tilt * i / last - tilt,
                            .shadow = i == 0 ? CardShadowProfile::Resting : CardShadowProfile::Stacked});
    }
    return fan;
}

} // namespace burraco::FormWidgets
