/*
 * Declares the screen on which the guide is read. navigation_ holds the guide, the page and
 * whether the guide is still open; Build draws that state, and Go changes the page and draws
 * again. The section methods fill the column they are given, while the three swipe methods share
 * swipe_ between press and release.
 */
#pragma once

#include "Screens/Guide/GameGuideNavigation.h"
#include "Screens/Menus/MenuScreen.h"
#include "Widgets/ReadabilityMode.h"

namespace burraco {

class TableArt;

/// Shows the guide a page at a time. Pages turn by the footer, the table of contents or a sideways swipe.
class GameGuidePanel final : public MenuScreen {
public:
    /// Larger cards (`textMode`) also mean larger text.
    GameGuidePanel(const ui::ElementPtr& parent, double width, double height, TableArt& art, std::string_view profile,
                   ReadabilityMode textMode, ui::Action close);

    const GameGuideNavigation& Navigation() const { return navigation_; }

private:
    struct Swipe {
        int pointer;
        QPointF start;
        // Grows while the pointer moves and never shrinks, so scrolling there and back still
        // counts.
        double farthestVertical = 0;
    };

    void Build() override;
    void Go(int page);
    ui::LabelPtr Scaled(const ui::ElementPtr& parent, const GuideText& text, double size, bool bold, ui::Color color,
                        ui::Anchor align = ui::Anchor::MiddleLeft) const;
    GuideText PageLabel(const GuideText& onContents) const;

    void VariantSelector(const ui::ElementPtr& column);
    void VariantButtons(const ui::ElementPtr& column);
    void Chapter(const ui::ElementPtr& column) const;
    void Illustration(const ui::ElementPtr& column, const GuideIllustration& illustration) const;
    void Difference(const ui::ElementPtr& column, const GuideText& note) const;
    void Contents(const ui::ElementPtr& column);
    void Footer();

    void BeginSwipe(const ui::Event& event);
    void FollowSwipe(const ui::Event& event);
    void EndSwipe(const ui::Event& event);

    // Held by reference, so the art must outlive the panel.
    TableArt& art_;
    double textScale_;
    // Kept because each Build hands it to the frame again.
    ui::Action close_;
    GameGuideNavigation navigation_;
    // Go clears this, so turning a page also folds the variant list.
    bool choosingVariant_ = false;
    // Empty while no press is being followed.
    std::optional<Swipe> swipe_;
};

} // namespace burraco
