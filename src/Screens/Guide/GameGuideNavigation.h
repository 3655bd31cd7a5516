#pragma once

#include "Locale/TableRuleChoices.h"
#include "Screens/Guide/GameGuide.h"

#include <algorithm>

namespace burraco {

/// Where the reader of an open guide is. Browsing another profile keeps the chapter and never touches the game.
class GameGuideNavigation {
public:
    explicit GameGuideNavigation(std::string_view gameProfile)
        : gameProfile_(TableRuleChoices::Normalize(gameProfile)), guide_(GameGuide::For(gameProfile_)) {}

    /// Of the game in progress, whichever guide is shown.
    std::string_view GameProfile() const { return gameProfile_; }
    const GameGuide& Guide() const { return guide_; }
    /// 0 is the contents page.
    int Page() const { return page_; }
    int LastPage() const { return static_cast<int>(guide_.Pages().size()) - 1; }
    const GuidePage& Current() const { return guide_.Pages()[page_]; }

    /// Once the guide is closed, nothing turns its pages or changes its profile.
    bool IsOpen() const { return open_; }
    void Close() { open_ = false; }

    void Jump(int page) {
        if (open_) page_ = std::clamp(page, 0, LastPage());
    }
    void Next() { Jump(page_ + 1); }
    void Previous() { Jump(page_ - 1); }
    void SelectProfile(std::string_view profile) {
        if (open_) guide_ = GameGuide::For(profile);
    }

    /// The pages that a drag turns: 1 for a swipe to the left, -1 to the right, 0 when it is too short or too steep.
    static int SwipePage(double dx, double dy, double unit);

private:
    std::string_view gameProfile_;
    GameGuide guide_;
    int page_ = 0;
    bool open_ = true;
};

} // namespace burraco
