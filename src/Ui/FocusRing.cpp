/*
 * Holds the keyboard focus of a panel and finds the next stop for Tab. MoveTo stores the new
 * element before it sends any event, so handlers already see the new focus. Step filters the
 * tree's order down to what can be reached, moves on by one and scrolls the result into view.
 */
#include "Ui/FocusRing.h"

#include "Ui/Panel.h"
#include "Ui/ScrollView.h"

#include <algorithm>
#include <utility>

namespace burraco::ui {
namespace {

ScrollView* OutermostScrollView(const Element& element) {
    ScrollView* found = nullptr;
    for (Element* above = element.Parent(); above; above = above->Parent()) {
        if (auto* const view = dynamic_cast<ScrollView*>(above)) found = view;
    }
    return found;
}

} // namespace

void FocusRing::MoveTo(const ElementPtr& element) {
    // Counted even when the focus stays put, so a press on the focused element still counts as a
    // claim.
    ++claims_;
    const auto previous = std::exchange(current_, element).lock();
    if (previous == element) return;
    Event out{EventType::FocusOut}, in{EventType::FocusIn};
    if (previous) previous->Send(out);
    // A handler of FocusOut may have moved the focus elsewhere; then this element gets no FocusIn.
    if (element && element == Current()) element->Send(in);
    changed.Emit();
}

void FocusRing::Drop() {
    current_.reset();
    changed.Emit();
}

void FocusRing::Step(int direction) {
    auto order = panel_.Root()->FindAll();
    std::erase_if(order, [this](const auto& element) { return !Reachable(*element); });
    if (order.empty()) return;
    if (direction < 0) std::ranges::reverse(order);
    const auto current = std::ranges::find(order, Current());
    // Wraps at the end: in A, B, C a step from C gives A. Backwards the list is C, B, A, so A
    // leads to C.
    const auto next = current == order.end() || current + 1 == order.end() ? order.front() : current[1];
    MoveTo(next);
    for (Element* above = next->Parent(); above; above = above->Parent()) {
        if (auto* const view = dynamic_cast<ScrollView*>(above)) view->ScrollTo(*next);
    }
}

bool FocusRing::Reachable(const Element& element) const {
    if (!element.Focusable() || !element.Enabled() || !element.Shown()) return false;
    // What is scrolled out of sight counts as long as its scroll view is not covered.
    const Element* const scroller = OutermostScrollView(element);
    const Element& probe = scroller ? *scroller : element;
    const Element* const picked = panel_.Pick(probe.WorldBounds().center());
    return probe.Contains(picked);
}

} // namespace burraco::ui
