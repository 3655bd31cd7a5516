#pragma once

#include "Screens/Guide/GameGuide.h"

#include <algorithm>

namespace burraco {

/// Where the reader of an open guide is. Browsing another profile keeps the chapter and never touches the game.
class GameGuideNavigation {
public:
    explicit GameGuideNavigation(std::string_view gameProfile) : guide_(GameGuide::For(gameProfile)) {}

    const GameGuide& Guide() const { return guide_; }
    /// 0 is the contents page.
    int Page() const { return page_; }
    int LastPage() const { return static_cast<int>(guide_.Pages().size()) - 1; }
    const GuidePage& Current() const { return guide_.Pages()[page_]; }

    void Jump(int page) { page_ = std::clamp(page, 0, LastPage()); }
    void SelectProfile(std::string_view profile) { guide_ = GameGuide::For(profile); }

    /// The pages that a drag turns: 1 for a swipe to the left, -1 to the right, 0 when it is too short or too steep.
    static int SwipePage(double dx, double dy, double unit);

private:
    GameGuide guide_;
    int page_ = 0;
};

} // namespace burraco
