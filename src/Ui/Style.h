#pragma once

#include "Ui/Color.h"

#include <QRectF>

#include <array>
#include <cstdint>
#include <optional>
#include <type_traits>

namespace burraco::ui {

/// Layout pixels, a percentage of the parent, or (by default) left to the layout.
struct Length {
    enum class Unit : std::uint8_t { Auto, Pixels, Percent };

    constexpr Length() = default;
    constexpr Length(double pixels) : value(static_cast<float>(pixels)), unit(Unit::Pixels) {}
    constexpr Length(double amount, Unit of) : value(static_cast<float>(amount)), unit(of) {}

    constexpr double Resolve(double whole) const { return unit == Unit::Percent ? whole * value / 100 : value; }
    constexpr bool operator==(const Length&) const = default;

    float value = 0;
    Unit unit = Unit::Auto;
};

inline constexpr Length Auto{};

constexpr Length Percent(double amount) {
    return {amount, Length::Unit::Percent};
}

template <class T>
struct Edges {
    T left{}, top{}, right{}, bottom{};
    bool operator==(const Edges&) const = default;
};

using Insets = Edges<double>;
/// Clockwise from the top-left corner.
using Radii = std::array<double, 4>;

inline QRectF Inside(const QRectF& rect, const Insets& insets) {
    return rect.adjusted(insets.left, insets.top, -insets.right, -insets.bottom);
}

enum class FlexDirection : std::uint8_t { Column, ColumnReverse, Row, RowReverse };
enum class Justify : std::uint8_t { Start, Center, End, SpaceBetween, SpaceAround, SpaceEvenly };
enum class Align : std::uint8_t { Auto, Start, Center, End, Stretch };
enum class Fit : std::uint8_t { Overflow, Wrap, Ellipsis, Shrink };
enum class FontFamily : std::uint8_t { Text, Display };

/// Where a text stands in its box, row by row.
enum class Anchor : std::uint8_t {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

struct Font {
    double size = 14;
    double letterSpacing = 0;
    bool bold = false;
    FontFamily family = FontFamily::Text;
    bool operator==(const Font&) const = default;
};

struct Shadow {
    Color color;
    QPointF offset;
    double blur = 0;
};

/// How an element is laid out and painted, built as one expression:
///
///     parent->Add(Style().Row().AlignItems(Align::Center).Height(44 * u).Radius(22 * u).Background(Dense));
///
/// By default an element is a column in its parent's flow that stretches its children, shrinks but does not grow, has
/// no margin, border or padding, and takes pointers. Sizes include border and padding.
struct Style {
    static constexpr double DisabledOpacity = 0.5;

    // Size and place
    Style& Width(Length value) { return Set(width, value); }
    Style& Height(Length value) { return Set(height, value); }
    Style& Size(Length w, Length h) { return Set(width, w).Set(height, h); }
    Style& Size(Length side) { return Size(side, side); }
    Style& MinWidth(Length value) { return Set(minWidth, value); }
    Style& MinHeight(Length value) { return Set(minHeight, value); }
    Style& MaxWidth(Length value) { return Set(maxWidth, value); }
    Style& MaxHeight(Length value) { return Set(maxHeight, value); }
    Style& Absolute(bool value = true) { return Set(absolute, value); }
    Style& Left(Length value) { return Set(inset.left, value); }
    Style& Top(Length value) { return Set(inset.top, value); }
    Style& Right(Length value) { return Set(inset.right, value); }
    Style& Bottom(Length value) { return Set(inset.bottom, value); }
    /// Absolute, at this rectangle of the parent.
    Style& At(double x, double y, double w, double h) { return Absolute().Left(x).Top(y).Size(w, h); }
    Style& At(const QRectF& rect) { return At(rect.x(), rect.y(), rect.width(), rect.height()); }
    /// Absolute, covering the parent but for `margin` on every side.
    Style& Fill(Length margin = 0) { return Set(absolute, true).Set(inset, {margin, margin, margin, margin}); }
    /// A change of the laid-out position glides over this time instead of jumping.
    Style& PositionTransition(double seconds) { return Set(positionTransition, seconds); }

    // Spacing
    Style& Margin(Length value) { return MarginX(value).MarginY(value); }
    Style& MarginX(Length value) { return MarginLeft(value).MarginRight(value); }
    Style& MarginY(Length value) { return MarginTop(value).MarginBottom(value); }
    Style& MarginLeft(Length value) { return Set(margin.left, value); }
    Style& MarginTop(Length value) { return Set(margin.top, value); }
    Style& MarginRight(Length value) { return Set(margin.right, value); }
    Style& MarginBottom(Length value) { return Set(margin.bottom, value); }
    Style& Padding(double value) { return PaddingX(value).PaddingY(value); }
    Style& PaddingX(double value) { return PaddingLeft(value).PaddingRight(value); }
    Style& PaddingY(double value) { return PaddingTop(value).PaddingBottom(value); }
    Style& PaddingLeft(double value) { return Set(padding.left, value); }
    Style& PaddingTop(double value) { return Set(padding.top, value); }
    Style& PaddingRight(double value) { return Set(padding.right, value); }
    Style& PaddingBottom(double value) { return Set(padding.bottom, value); }

    // Flex
    Style& Direction(FlexDirection value) { return Set(direction, value); }
    Style& Row() { return Direction(FlexDirection::Row); }
    Style& Column() { return Direction(FlexDirection::Column); }
    Style& FlexWrap(bool value = true) { return Set(flexWrap, value); }
    Style& JustifyContent(Justify value) { return Set(justify, value); }
    Style& AlignItems(Align value) { return Set(alignItems, value); }
    Style& AlignSelf(Align value) { return Set(alignSelf, value); }
    /// Centres the children on both axes.
    Style& Centered() { return JustifyContent(Justify::Center).AlignItems(Align::Center); }
    Style& Grow(double value = 1) { return Set(grow, value); }
    Style& Shrink(double value) { return Set(shrink, value); }
    Style& NoShrink() { return Shrink(0); }
    Style& Basis(Length value) { return Set(basis, value); }

    // Presence
    /// An element that is not displayed takes no room; an invisible one keeps its room.
    Style& Display(bool value) { return Set(displayed, value); }
    Style& Visible(bool value) { return Set(visible, value); }
    /// Never the target of a pointer, though its children may be.
    Style& PassThrough(bool value = true) { return Set(passThrough, value); }
    /// Cuts content and children to the rounded box inside the border.
    Style& Clip(bool value = true) { return Set(clip, value); }

    // Paint
    Style& Background(Color value) { return Set(background, value); }
    Style& Radius(double value) { return Radius(value, value, value, value); }
    Style& Radius(double topLeft, double topRight, double bottomRight, double bottomLeft) {
        return Set(radii, {topLeft, topRight, bottomRight, bottomLeft});
    }
    Style& Border(Color color, double thickness) { return BorderColor(color).BorderWidth(thickness); }
    Style& BorderColor(Color value) { return Set(borderColor, {value, value, value, value}); }
    Style& BorderWidth(double value) { return Set(border, {value, value, value, value}); }
    Style& BorderLeft(Color color, double thickness) {
        return Set(borderColor.left, color).Set(border.left, thickness);
    }
    Style& BorderTop(Color color, double thickness) { return Set(borderColor.top, color).Set(border.top, thickness); }
    Style& BorderRight(Color color, double thickness) {
        return Set(borderColor.right, color).Set(border.right, thickness);
    }
    Style& BorderBottom(Color color, double thickness) {
        return Set(borderColor.bottom, color).Set(border.bottom, thickness);
    }
    /// Fades the element and its children as one. Unset, it is 1, or `DisabledOpacity` on a disabled element.
    Style& Opacity(std::optional<double> value) { return Set(opacity, value); }

    // Transform: scale, then rotation, about the origin; then the translation. Layout ignores it.
    Style& Origin(Length x, Length y) { return Set(originX, x).Set(originY, y); }
    Style& Translate(double x, double y) { return Set(translation, {x, y}); }
    /// Degrees, clockwise on screen.
    Style& Rotate(double degrees) { return Set(rotation, degrees); }
    Style& Scale(double factor) { return Scale(factor, factor); }
    Style& Scale(double x, double y) { return Set(scale, {x, y}); }

    // Text, for labels, buttons and fields. Children inherit none of it.
    Style& FontSize(double value) { return Set(font.size, value); }
    Style& Bold(bool value = true) { return Set(font.bold, value); }
    Style& Typeface(FontFamily value) { return Set(font.family, value); }
    Style& LetterSpacing(double value) { return Set(font.letterSpacing, value); }
    Style& TextColor(Color value) { return Set(textColor, value); }
    Style& TextAlign(Anchor value) { return Set(textAnchor, value); }
    Style& TextShadow(Color color, QPointF offset, double blur = 0) { return Set(textShadow, {color, offset, blur}); }
    /// Breaks a text that is too wide into lines. Line feeds always break.
    Style& Wrap() { return TextFit(Fit::Wrap); }
    Style& NoWrap() { return TextFit(Fit::Overflow); }
    Style& Ellipsis() { return TextFit(Fit::Ellipsis); }
    /// Keeps one line and sets it smaller if it is too wide.
    Style& ShrinkText() { return TextFit(Fit::Shrink); }
    Style& TextFit(Fit value) { return Set(textFit, value); }

    Length width, height, minWidth, minHeight, maxWidth, maxHeight, basis;
    Edges<Length> inset;
    Edges<Length> margin{0, 0, 0, 0};
    Insets padding, border;
    double grow = 0, shrink = 1;
    double positionTransition = 0;
    FlexDirection direction = FlexDirection::Column;
    Justify justify = Justify::Start;
    Align alignItems = Align::Stretch, alignSelf = Align::Auto;
    bool absolute = false, flexWrap = false, displayed = true, visible = true, passThrough = false, clip = false;

    Color background;
    Edges<Color> borderColor;
    Radii radii{};
    std::optional<double> opacity;

    Length originX = Percent(50), originY = Percent(50);
    QPointF translation, scale{1, 1};
    double rotation = 0;

    Font font;
    Color textColor = White;
    Shadow textShadow;
    Anchor textAnchor = Anchor::TopLeft;
    Fit textFit = Fit::Overflow;

private:
    template <class T>
    Style& Set(T& field, const std::type_identity_t<T>& value) {
        field = value;
        return *this;
    }
};

} // namespace burraco::ui
