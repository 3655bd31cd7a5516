/*
 * Shows one page of cards as a centred row, with views that are kept and reused. `Bind` works out
 * how many cards fit, clamps the page, then places the views; `CardAt` searches those that are
 * shown.
 */
#include "App/Legacy/HandLayout.h"

#include <algorithm>
#include <cmath>

namespace burraco {
namespace {

constexpr double Pitch = 0.85;
constexpr float SelectedDepth = -0.25f;

struct RowSize {
    int cards;
    double scale;
};

// The first card takes its full width and each further one a pitch. A visible width of 6 in the
// first mode leaves 4.88, which is 5 whole pitches, so 6 cards fit instead of 8. However narrow
// the view, one card remains.
RowSize RowSizeOf(ReadabilityMode mode, const RowCamera& camera) {
    constexpr std::array<RowSize, 3> ByMode = {{{8, 1}, {6, 1.25}, {4, 1.55}}};
    const auto [cards, scale] = ByMode.at(static_cast<std::size_t>(mode));
    const double spare = 0.95 * camera.Visible().width() - CardView::BlankSize.width() * scale;
    return {std::clamp(static_cast<int>(std::floor(spare / (Pitch * scale))) + 1, 1, cards), scale};
}

} // namespace

HandLayout::HandLayout(const ui::ElementPtr& parent, const RowCamera& camera)
    : row_(parent->Add(ui::Style().Fill().PassThrough())), camera_(camera) {}

void HandLayout::Bind(std::span<const int> cards, const std::set<int>& selected, ReadabilityMode mode, int page) {
    if (!cardTemplate_) return;
    const auto [perPage, scale] = RowSizeOf(mode, camera_);
    const auto count = static_cast<int>(cards.size());
    // Rounds up, so 17 cards at 8 a page make 3 pages; an empty hand still has one.
    pageCount_ = std::max(1, (count + perPage - 1) / perPage);
    page_ = std::clamp(page, 0, pageCount_ - 1);
    const int shown = std::min(perPage, count - page_ * perPage);

    while (std::ssize(views_) < shown) views_.push_back(row_->Add<CardView>(camera_, *cardTemplate_));
    for (int i = 0; i < std::ssize(views_); ++i) {
        CardView& view = *views_[i];
        view.Restyle().Display(i < shown);
        if (i >= shown) continue;
        const int id = cards[page_ * perPage + i];
        const bool lifted = selected.contains(id);
        view.Bind(id, lifted, mode != ReadabilityMode::Standard, scale);
        // Centres the row on zero: three cards at scale 1 lie at -0.85, 0 and 0.85.
        view.MoveTo({static_cast<float>(scale * Pitch * (i - (shown - 1) / 2.0)), 0, lifted ? SelectedDepth : 0});
        if (lifted) view.BringToFront();
    }
}

std::shared_ptr<CardView> HandLayout::CardAt(QPointF position) const {
    std::shared_ptr<CardView> nearest;
    for (const auto& view : views_) {
        if (!view->Shown() || !view->WorldBounds().contains(position)) continue;
        // A smaller z is nearer. At equal depth the earlier view wins.
        if (!nearest || view->Position().z() < nearest->Position().z()) nearest = view;
    }
    return nearest;
}

} // namespace burraco
