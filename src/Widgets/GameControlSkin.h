#pragma once

#include "Ui/Element.h"

namespace burraco {

/// The raised, lit glass of a crafted button. It covers its parent, and draws without textures.
class GameControlSkin final : public ui::Element {
public:
    struct Look {
        /// Anything but a positive number counts as 1.
        double unit = 1;
        /// Warmer, with a brass rim.
        bool accent = false;
        /// A circle in the middle of the box instead of a capsule over all of it.
        bool circular = false;
    };

    explicit GameControlSkin(const Look& look);

    bool Pressed() const { return pressed_; }
    void SetState(bool pressed, bool focused);

private:
    void Draw(ui::Canvas& canvas) const;

    Look look_;
    bool pressed_ = false;
    bool focused_ = false;
};

} // namespace burraco
