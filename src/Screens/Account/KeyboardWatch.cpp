/*
 * Turns the height of the on-screen keyboard into bottom padding and a scroll offset. Focus on a
 * text field calls Follow, which starts a repeating look at the height; each real change adjusts
 * the padding, and Reveal scrolls the field into view.
 */
#include "Screens/Account/KeyboardWatch.h"

#include "Ui/TextField.h"

#include <cmath>

namespace burraco {

using namespace ui;

namespace {

constexpr double LookSeconds = 0.12;
/// By then the keyboard has slid in.
constexpr double SettleSeconds = 0.38;
constexpr double SmallestChange = 2;

class KeyboardWatch {
public:
    KeyboardWatch(ScrollView& form, double bottomInset)
        : form_(form), bottomInset_(bottomInset), restingPadding_(form.Content()->GetStyle().padding.bottom) {}

    void Follow(Element& input) {
        input_ = input.shared_from_this();
        form_.After(SettleSeconds, [this] { Reveal(); });
        if (!looking_.Running()) looking_ = form_.Every(LookSeconds, [this] { Look(); });
    }

private:
    void Look() {
        const double height = form_.Screen().keyboardHeight;
        // Does not return here: the drop to 0 must still reach the padding below.
        if (height == 0 && !input_->Focused()) looking_.Stop();
        if (std::abs(height - keyboard_) < SmallestChange) return;
        keyboard_ = height;
        form_.Content()->Restyle().PaddingBottom(restingPadding_ + Covered());
        if (keyboard_ > 0) Reveal();
    }

    /// The keyboard lies over the form, so being inside the form's box is not enough.
    void Reveal() const {
        if (!input_->Attached()) return;
        form_.ScrollTo(*input_);
        // With a form ending at 800, a keyboard of 300, an inset of 20 and a padding of 10, the
        // clear part ends at 510. A field ending at 560 scrolls 50 further.
        const double clearBottom = form_.WorldBounds().bottom() - Covered() - restingPadding_;
        form_.SetOffset(form_.Offset() + std::max(0.0, input_->WorldBounds().bottom() - clearBottom));
    }

    double Covered() const { return std::max(0.0, keyboard_ - bottomInset_); }

    ScrollView& form_;
    double bottomInset_;
    double restingPadding_;
    double keyboard_ = 0;
    ElementPtr input_;
    Timer looking_;
};

} // namespace

void WatchKeyboard(const ScrollViewPtr& form, double bottomInset) {
    // The handler owns the watch.
    form->On(EventType::FocusIn, [watch = std::make_shared<KeyboardWatch>(*form, bottomInset)](Event& event) {
        if (dynamic_cast<TextField*>(event.target)) watch->Follow(*event.target);
    });
}

} // namespace burraco
