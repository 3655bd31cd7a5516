/*
 * Lays a page out on a full-screen overlay. `Resize` stores the new measures and hands over to the
 * derived `Rebuild`. `Reset` has to run before `Header` and `Body`, which place themselves by the
 * unit and insets it works out.
 */
#include "Screens/Page.h"

#include "Screens/Brand.h"
#include "Screens/PageParts.h"

namespace burraco {

using namespace ui;

namespace {

constexpr double HeaderHeight = 66;

} // namespace

Page::Page(const ElementPtr& parent, double width, double height)
    : overlay_(parent->Add(Style().Fill().Background({0.027, 0.059, 0.043}))), width_(width), height_(height) {}

void Page::Resize(double width, double height) {
    if (Disposed()) return;
    width_ = width;
    height_ = height;
    Rebuild();
}

void Page::Reset() {
    overlay_->Clear();
    // At a width of 824 the unit is 2, so the header is 132 high.
    u_ = width_ / DesignWidth;
    const Insets safeArea = overlay_->Screen().safeArea;
    top_ = std::max(0.0, safeArea.top);
    bottom_ = std::max(0.0, safeArea.bottom);
}

void Page::Header(const QString& back, Action goBack) const {
    const auto header = PageParts::Row(overlay_, Justify::SpaceBetween);
    header->Restyle().Absolute().Left(0).Right(0).Top(top_).Height(HeaderHeight * u_).PaddingX(16 * u_);
    if (goBack) {
        FormWidgets::BackPill(header, back, std::move(goBack), u_);
    } else {
        // An empty element stands in for the pill, because `SpaceBetween` would put a lone
        // wordmark at the left.
        header->Add();
    }
    Brand::Corner(header, u_);
}

ScrollViewPtr Page::Body() const {
    auto body = overlay_->Add<ScrollView>(Style().Fill().Top(top_ + HeaderHeight * u_).Bottom(bottom_));
    body->Content()->Restyle().PaddingX(16 * u_);
    return body;
}

} // namespace burraco
