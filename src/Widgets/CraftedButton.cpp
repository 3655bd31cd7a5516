/*
 * Follows one pointer from press to lift on top of the base button's own clicking, and turns a
 * long hold into a name bubble instead of a click. The capture handlers feed Press, Move and Lift,
 * which share owner_, while SetPressed and SetFocused hand the combined look to the skin.
 * suppressClick_ outlives the press: ShowHint sets it, the wrapped action checks it, and the next
 * press, or a key with no pointer down, clears it.
 */
#include "Widgets/CraftedButton.h"

#include "Ui/Panel.h"
#include "Widgets/TableWidgets.h"

#include <algorithm>

namespace burraco {

using ui::Event;
using ui::EventType;

CraftedButton::CraftedButton(const QString& name, ui::Action clicked, const GameControlSkin::Look& look)
    : Button({}), unit_(look.unit), skin_(Add<GameControlSkin>(look)) {
    SetTooltip(name);
    SetAction([this, clicked = std::move(clicked)] {
        if (!suppressClick_ && clicked) clicked();
    });
    OnCapture(EventType::PointerDown, [this](Event& event) { Press(event); });
    OnCapture(EventType::PointerMove, [this](Event& event) { Move(event); });
    OnCapture(EventType::PointerUp, [this](Event& event) { Lift(event); });
    OnCapture(EventType::PointerCancel, [this](Event& event) { Lift(event); });
    // Only a loss that targets this button counts, so one that targets a child does not end the
    // press.
    On(EventType::CaptureLost, [this](Event& event) {
        if (event.target == this) Lift(event);
    });
    // A key belongs to no press, so a hint that an earlier one showed must not swallow it.
    OnCapture(EventType::KeyDown, [this] { suppressClick_ = suppressClick_ && owner_; });
    On(EventType::Detach, [this] { HideHint(); });
    On(EventType::FocusIn, [this] { SetFocused(true); });
    On(EventType::FocusOut, [this] {
        SetFocused(false);
        EndPress();
    });
}

void CraftedButton::Press(const Event& event) {
    if (!Enabled() || owner_) return;
    suppressClick_ = false;
    owner_ = event.pointer;
    SetPressed(true);
    // Has to come after SetPressed, which stops this timer through HideHint.
    hintTimer_ = After(HintDelay, [this] { ShowHint(); });
}

// Leaving the bounds drops the pressed look and the hint but keeps the owner, so coming back does
// not press again and a second pointer still cannot take over.
void CraftedButton::Move(const Event& event) {
    if (owner_ == event.pointer && !WorldBounds().contains(event.position)) SetPressed(false);
}

void CraftedButton::Lift(const Event& event) {
    if (owner_ == event.pointer) EndPress();
}

// Leaves suppressClick_ as it is, so a click that arrives after a long hold has lifted is still
// swallowed.
void CraftedButton::EndPress() {
    owner_.reset();
    SetPressed(false);
}

void CraftedButton::SetPressed(bool pressed) {
    pressed_ = pressed;
    skin_->SetState(pressed_, focused_);
    HideHint();
}

void CraftedButton::SetFocused(bool focused) {
    focused_ = focused;
    skin_->SetState(pressed_, focused_);
}

void CraftedButton::ShowHint() {
    if (!Enabled() || !Attached()) return;
    suppressClick_ = true;

    const double u = unit_;
    const ui::ElementPtr& root = GetPanel()->Root();
    const QRectF bounds = WorldBounds();
    const double screenWidth = root->WorldBounds().width();
    const double width = std::min(240 * u, screenWidth - 16 * u);
    // Centres the bubble on the button but keeps 8 units free at both screen edges. With u = 1, a
    // screen 360 wide and a button centred at 340, the width is 240 and left is min(220, 112) =
    // 112, so the bubble ends at 352.
    const double left = std::max(8 * u, std::min(bounds.center().x() - width / 2, screenWidth - width - 8 * u));
    hint_ = TableWidgets::Text(root, Tooltip(), 13 * u);
    hint_->Restyle().At(left, std::max(8 * u, bounds.top() - 42 * u), width, 36 * u);
    hint_->Restyle().Background({0.025, 0.07, 0.04, 0.82}).Radius(12 * u).ShrinkText();
}

void CraftedButton::HideHint() {
    hintTimer_.Stop();
    if (const auto hint = std::exchange(hint_, nullptr)) hint->Remove();
}

} // namespace burraco
