/*
 * Shows a label with an element's tooltip once the mouse has rested on it, and removes it at the
 * next pointer, wheel or key event listened for. A manipulator on the root sees these events in
 * the capture phase. Each mouse move cancels the wait and may start a new one, so the delay runs
 * from the last movement.
 */
#include "Ui/Tooltips.h"

#include "Ui/Label.h"
#include "Ui/Manipulator.h"
#include "Ui/TextField.h"

#include <algorithm>

namespace burraco::ui {
namespace {

constexpr double Delay = 0.9;
constexpr double Gap = 16;

// A single character doesn't count as an explanation, so a button that shows just a symbol keeps
// its tooltip. The cast gives null for an element that is not a label, hence the check in the
// predicate.
bool ExplainsItself(Element& element) {
    auto labels = element.FindAll<Label>();
    labels.push_back(std::dynamic_pointer_cast<Label>(element.shared_from_this()));
    return dynamic_cast<TextField*>(&element) ||
           std::ranges::any_of(labels, [](const LabelPtr& label) { return label && label->Text().size() > 1; });
}

class Tooltips : public Manipulator {
    void RegisterCallbacks() override {
        Listen(EventType::PointerMove, Route::Capture, &Tooltips::Move);
        for (const auto type :
             {EventType::PointerDown, EventType::PointerLeave, EventType::Wheel, EventType::KeyDown}) {
            Listen(type, Route::Capture, &Tooltips::Hide);
        }
    }

    void Move(Event& event) {
        Hide(event);
        if (event.pointerKind != PointerKind::Mouse || event.target->HasPointer(event.pointer)) return;
        // The nearest ancestor with a tooltip decides; if that one explains itself, the search
        // goes no higher.
        Element* owner = event.target;
        while (owner && owner->Tooltip().isEmpty()) owner = owner->Parent();
        if (owner && !ExplainsItself(*owner)) wait_ = owner->After(Delay, [this, owner] { Show(*owner); });
    }

    void Hide(Event&) {
        wait_.Stop();
        if (const auto bubble = bubble_.lock()) bubble->Remove();
    }

    void Show(Element& owner) {
        const auto root = Target();
        const double rootWidth = root->Layout().width();
        const auto bubble = root->Add<Label>(owner.Tooltip(), Style()
                                                                  .Absolute()
                                                                  .PassThrough()
                                                                  .MaxWidth(rootWidth - 2 * Gap)
                                                                  .PaddingX(24)
                                                                  .PaddingY(12)
                                                                  .Radius(20)
                                                                  .Background({0.025, 0.07, 0.04, 0.92})
                                                                  .TextColor({0.97, 0.91, 0.77})
                                                                  .FontSize(32)
                                                                  .Wrap());
        // The bubble has to be in the tree before its size can be read, so it is added first and
        // placed afterwards. With a root 1080 wide, a bubble of 300 over a centre at 1000 gets
        // left 764 instead of 850. If fewer than 16 units would remain above it, it goes below the
        // element.
        const QRectF anchor = owner.WorldBounds();
        const QSizeF size = bubble->Layout().size();
        const double above = anchor.top() - size.height() - Gap;
        bubble->Restyle()
            .Left(std::max(Gap, std::min(anchor.center().x() - size.width() / 2, rootWidth - size.width() - Gap)))
            .Top(above >= Gap ? above : anchor.bottom() + Gap);
        bubble_ = bubble;
    }

    Timer wait_;
    std::weak_ptr<Element> bubble_;
};

} // namespace

void ShowTooltips(const ElementPtr& root) {
    Manipulator::Attach<Tooltips>(root);
}

} // namespace burraco::ui
