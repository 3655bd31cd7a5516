#pragma once

#include "App/Legacy/CardView.h"
#include "Widgets/ReadabilityMode.h"

#include <set>
#include <span>

namespace burraco {

/// One page of the hand as a row of card objects in front of a camera.
class HandLayout {
public:
    /// The row covers `parent`, and lets pointers through.
    HandLayout(const ui::ElementPtr& parent, const RowCamera& camera);

    /// The paint of the cards. Until it is given, `Bind` does nothing.
    void Configure(const ui::Style& cardTemplate) { cardTemplate_ = cardTemplate; }
    /// A page holds as many cards as the mode allows and the camera sees; `page` is clamped.
    void Bind(std::span<const int> cards, const std::set<int>& selected, ReadabilityMode mode, int page);

    int Page() const { return page_; }
    int PageCount() const { return pageCount_; }
    /// The card nearest to the camera under a point of the screen, or null.
    std::shared_ptr<CardView> CardAt(QPointF position) const;

private:
    ui::ElementPtr row_;
    RowCamera camera_;
    std::optional<ui::Style> cardTemplate_;
    std::vector<std::shared_ptr<CardView>> views_;
    int page_ = 0, pageCount_ = 1;
};

} // namespace burraco
