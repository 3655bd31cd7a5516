#pragma once

#include "Widgets/TableWidgets.h"

#include <algorithm>

namespace burraco::FormWidgets {

inline constexpr ui::Color Brass{0.843, 0.714, 0.388};
inline constexpr ui::Color BrassHi{0.953, 0.863, 0.608};
inline constexpr ui::Color BrassLo{0.612, 0.478, 0.196};
inline constexpr ui::Color Ink{0.067, 0.106, 0.094};
inline constexpr ui::Color Paper{0.984, 0.961, 0.902};
inline constexpr ui::Color IvoryPale{1, 0.973, 0.914};
inline constexpr ui::Color Dense{0.035, 0.086, 0.063, 0.88};
inline constexpr ui::Color Line{0.957, 0.918, 0.827, 0.18};
inline constexpr ui::Color Danger{0.953, 0.761, 0.725};
inline constexpr ui::Color Ok{0.435, 0.749, 0.541};
inline constexpr ui::Color Red{0.663, 0.192, 0.133};
inline constexpr ui::Color PaperEdge{0.235, 0.157, 0.039, 0.18};

/// The translucent ivory of secondary texts, tracks and faint fills.
constexpr ui::Color Mist(double alpha) {
    return Line.WithAlpha(alpha);
}

/// A border width that never falls below one layout pixel.
constexpr double Hairline(double width) {
    return std::max(1.0, width);
}

/// Wrapping text that lets pointers through.
ui::LabelPtr Words(const ui::ElementPtr& parent, const QString& text, double size, bool bold = false,
                   ui::Anchor align = ui::Anchor::MiddleLeft, ui::Color color = TableWidgets::Ivory);

/// Small brass capitals over a group.
ui::LabelPtr SectionTitle(const ui::ElementPtr& parent, const QString& text, double u);

struct GradientStop {
    /// 0 is the top and 1 the bottom.
    double position;
    ui::Color color;
};
using GradientStops = std::vector<GradientStop>;

/// Blends from stop to stop, in the order given. It lets pointers through.
class VerticalGradient final : public ui::Element {
public:
    explicit VerticalGradient(GradientStops stops, ui::Style style = {});

    const GradientStops& Stops() const { return stops_; }
    void SetStops(GradientStops stops);

private:
    void Draw(ui::Canvas& canvas) const;

    GradientStops stops_;
};

/// A gradient that fills `parent`.
std::shared_ptr<VerticalGradient> Scrim(const ui::ElementPtr& parent, GradientStops stops);

} // namespace burraco::FormWidgets
