#pragma once

#include "Ui/Button.h"
#include "Widgets/GameControlSkin.h"

namespace burraco {

/// A button on a `GameControlSkin`. The first pointer to press it owns it until it lifts; a press that is held shows
/// the button's name in a bubble, and is then no click.
class CraftedButton final : public ui::Button {
public:
    static constexpr double HintDelay = 0.5;

    CraftedButton(const QString& name, ui::Action clicked, const GameControlSkin::Look& look);

private:
    void Press(const ui::Event& event);
    void Move(const ui::Event& event);
    void Lift(const ui::Event& event);
    void SetPressed(bool pressed);
    void SetFocused(bool focused);
    void EndPress();
    void ShowHint();
    void HideHint();

    double unit_;
    std::shared_ptr<GameControlSkin> skin_;
    std::optional<int> owner_;
    bool pressed_ = false;
    bool focused_ = false;
    bool suppressClick_ = false;
    ui::ElementPtr hint_;
    ui::Timer hintTimer_;
};

} // namespace burraco
