/*
 * Draws the guide as a scrolling column above a fixed footer, and builds it again when the page,
 * the profile or the variant list changes. Footer buttons, contents rows, variant buttons and
 * swipes all end in Go, which moves navigation_ and then calls Build; Build reads the page back
 * from there. Swipes are followed on the overlay from press to release, apart from the scrolling.
 */
#include "Screens/Guide/GameGuidePanel.h"

#include "CardArt/CardMetrics.h"
#include "CardArt/TableArt.h"
#include "Locale/TableRuleChoices.h"

namespace burraco {

using namespace ui;
using namespace FormWidgets;
using namespace PageParts;

namespace {

constexpr double FooterHeight = 120;
/// Swipes that start this close to a side belong to the system's back gesture.
constexpr double EdgeWidth = 28;

// Applies to text only: a paragraph of size 18 becomes 20.16 in Comfort and 22.32 in XL.
double TextScale(ReadabilityMode mode) {
    return mode == ReadabilityMode::XL ? 1.24 : mode == ReadabilityMode::Comfort ? 1.12 : 1;
}

// A press often lands on a label inside a button, so the search climbs through the parents. A null
// element ends it with false.
bool IsInButton(const Element* element) {
    return element && (dynamic_cast<const Button*>(element) || IsInButton(element->Parent()));
}

} // namespace

GameGuidePanel::GameGuidePanel(const ElementPtr& parent, double width, double height, TableArt& art,
                               std::string_view profile, ReadabilityMode textMode, Action close)
    : MenuScreen(parent, width, height),
      art_(art),
      textScale_(TextScale(textMode)),
      close_(std::move(close)),
      navigation_(profile) {
    overlay_->SetName("game-guide");
    // A page turn may still be queued when the panel goes away, as after EndSwipe. Closing the
    // navigation makes Go ignore it.
    overlay_->On(EventType::Detach, [this] { navigation_.Close(); });
    // Capture handlers see the pointer before the scroll view does, so a swipe can be measured
    // while the page scrolls.
    overlay_->OnCapture(EventType::PointerDown, [this](Event& event) { BeginSwipe(event); });
    overlay_->OnCapture(EventType::PointerMove, [this](Event& event) { FollowSwipe(event); });
    overlay_->OnCapture(EventType::PointerUp, [this](Event& event) { EndSwipe(event); });
    overlay_->OnCapture(EventType::PointerCancel, [this] { swipe_.reset(); });
    // The members that Build reads are ready only now, and a virtual call from the base
    // constructor would not reach this override.
    Build();
}

void GameGuidePanel::Build() {
    // A drag begun on the old page must not turn the new one; without a swipe, EndSwipe does
    // nothing.
    swipe_.reset();
    const auto column = Frame(GameGuide::Close.In(), close_, GameGuide::Label.In());
    // The scroll area ends where the footer begins, so the last lines of a page are not hidden
    // behind it.
    scroll_->Restyle().Bottom(bottom_ + FooterHeight * u_);
    column->Restyle().PaddingBottom(24 * u_);
    VariantSelector(column);
    Chapter(column);
    if (navigation_.Page() == 0) Contents(column);
    Scaled(column, GameGuide::SwipeHint, 13, false, Soft)->Restyle().MarginTop(16 * u_);
    Footer();
}

void GameGuidePanel::Go(int page) {
    // A closed guide builds nothing, whatever was still on its way to it.
    if (!navigation_.IsOpen()) return;
    // Jump clamps the page, so a swipe past either end just draws the same page again.
    navigation_.Jump(page);
    choosingVariant_ = false;
    Build();
}

LabelPtr GameGuidePanel::Scaled(const ElementPtr& parent, const GuideText& text, double size, bool bold, Color color,
                                Anchor align) const {
    return Text(parent, text.In(), size * textScale_, bold, color, align);
}

// Page 0 is the contents page and goes unnumbered. With 14 entries in Pages() the chapters read
// from 1 of 13 to 13 of 13.
GuideText GameGuidePanel::PageLabel(const GuideText& onContents) const {
    return navigation_.Page() == 0 ? onContents : GameGuide::PageLabel(navigation_.Page(), navigation_.LastPage());
}

void GameGuidePanel::VariantSelector(const ElementPtr& column) {
    const auto group = Group(column, u_);
    group->Restyle().MarginTop(12 * u_);
    // Calls Build directly, because Go would fold the list again at once.
    const auto toggle = [this] {
        choosingVariant_ = !choosingVariant_;
        Build();
    };
    MenuRow(group, "book", TableRuleChoices::For(navigation_.Guide().Facts().Profile()).Name(), GameGuide::Browse.In(),
            toggle, u_, {.last = true});
    if (choosingVariant_) VariantButtons(column);
    Scaled(column, GameGuide::BrowseHint, 13, false, Soft)->Restyle().MarginTop(5 * u_);
}

void GameGuidePanel::VariantButtons(const ElementPtr& column) {
    const auto row = Row(column, Justify::SpaceBetween);
    row->Restyle().FlexWrap().MarginTop(8 * u_);
    for (const TableRuleChoice& choice : TableRuleChoices::All()) {
        const auto select = [this, id = choice.id] {
            // SelectProfile replaces the guide but leaves the page number alone. Go then clamps
            // that number to the new guide before Build reads the current page, and folds the
            // list.
            navigation_.SelectProfile(id);
            Go(navigation_.Page());
        };
        const auto button = Secondary(row, choice.Name(), select, u_, 62, false, 16 * textScale_);
        // Two buttons of 48.5 percent share a line and leave 3 percent between them.
        button->Restyle().Width(Percent(48.5)).MarginBottom(8 * u_);
        // Marks the guide being read, which may differ from the profile of the game.
        if (choice.id == navigation_.Guide().Facts().Profile())
            button->Restyle().TextColor(BrassHi).Border(Brass, 2 * u_);
    }
}

// Runs for the contents page too; Build then adds the chapter list below it.
void GameGuidePanel::Chapter(const ElementPtr& column) const {
    const GuidePage& page = navigation_.Current();
    Scaled(column, PageLabel(GameGuide::Index), 13, true, BrassHi)
        ->Restyle()
        .MarginTop(20 * u_)
        .LetterSpacing(1.2 * u_);
    Scaled(column, page.title, 27, true, IvoryPale)->Restyle().MarginTop(5 * u_).MarginBottom(12 * u_);
    if (page.illustration) Illustration(column, *page.illustration);
    for (const GuideText& paragraph : page.paragraphs) {
        Scaled(column, paragraph, 18, false, IvoryPale)->Restyle().MarginBottom(14 * u_).NoShrink();
    }
    if (page.difference) Difference(column, *page.difference);
}

// Needs at least one card, since the span is counted from size() - 1, which is unsigned. A folded
// row shows three cards of 56 units, 23.52 apart, and spans 103.04. Five unfolded cards of 48
// units are 36 apart, so they overlap by 12 and span 192. Three unfolded ones are 60 apart and
// leave gaps of 4.
void GameGuidePanel::Illustration(const ElementPtr& column, const GuideIllustration& illustration) const {
    const std::vector<int> cards = illustration.VisibleCards();
    const bool few = cards.size() < 5;
    const double width = (few ? 56 : 48) * u_;
    const double height = width * CardAspect;
    const double step = illustration.Folded() ? 0.42 * width : (few ? 60 : 36) * u_;

    const auto group = Group(column, u_);
    group->Restyle().MarginBottom(16 * u_).PaddingTop(12 * u_).PaddingBottom(10 * u_);
    if (illustration.Folded()) Scaled(group, illustration.CountLabel(), 14, true, Soft, Anchor::MiddleCenter);

    const double span = width + step * static_cast<double>(cards.size() - 1);
    const auto strip = group->Add(Style().Size(span, height + 18 * u_).AlignSelf(Align::Center).PassThrough());
    for (int place = 0; const int card : cards) {
        TableWidgets::Card(strip, art_.Card(card), {step * place++, 5 * u_, width, height});
    }
    if (illustration.Folded()) {
        const auto ribbon = Scaled(strip, illustration.Ribbon(), 13, true, Ink, Anchor::MiddleCenter);
        // Absolute placement keeps the ribbon out of the layout; the negative sides let it stick
        // out 18 units past the cards.
        ribbon->Restyle().Absolute().Top(0.48 * height).Left(-18 * u_).Right(-18 * u_).PaddingY(3 * u_);
        ribbon->Restyle().Background(IvoryPale).BorderLeft({0.11, 0.42, 0.25}, 6 * u_);
    }
    Scaled(group, illustration.caption, 14, false, Soft, Anchor::MiddleCenter)->Restyle().PaddingX(12 * u_);
}

void GameGuidePanel::Difference(const ElementPtr& column, const GuideText& note) const {
    const auto group = Group(column, u_, true);
    group->Restyle().PaddingX(14 * u_).PaddingY(12 * u_);
    Scaled(group, GameGuide::DifferenceLabel, 14, true, BrassHi);
    Scaled(group, note, 17, false, TableWidgets::Ivory)->Restyle().MarginTop(5 * u_);
}

void GameGuidePanel::Contents(const ElementPtr& column) {
    const GameGuide& guide = navigation_.Guide();
    const QString description = TableRuleChoices::For(guide.Facts().Profile()).Description();
    Text(column, description, 17 * textScale_, false, IvoryPale)->Restyle().MarginBottom(12 * u_);
    Scaled(column, guide.StatusText(), 13, false, Soft)->Restyle().MarginBottom(12 * u_);

    const auto group = Group(column, u_);
    // Starts at 1, as page 0 is this list itself.
    for (int page = 1; page <= navigation_.LastPage(); ++page) {
        // Page 3 reads "03", so that one-digit and two-digit numbers take the same number of
        // characters.
        const QString title = QString::number(page).rightJustified(2, u'0') + "  " + guide.Pages()[page].title.In();
        const auto open = [this, page] { Go(page); };
        const auto row = MenuRow(group, "book", title, {}, open, u_, {.last = page == navigation_.LastPage()});
        // MenuRow is given no text size, so the reader's text scale is applied to its label
        // afterwards.
        row->Find<Label>()->Restyle().FontSize(17 * textScale_ * u_);
    }
}

void GameGuidePanel::Footer() {
    const int page = navigation_.Page();
    // Binds a target page now and returns the action that goes there when pressed.
    const auto turnTo = [this](int target) { return [this, target] { Go(target); }; };
    const auto footer = overlay_->Add(Style().Fill().Top(Auto).Bottom(bottom_).Height(FooterHeight * u_));
    footer->Restyle().Background({0.022, 0.053, 0.035, 0.98}).PaddingX(16 * u_).BorderTop(BrassLo, u_);

    const auto place = Row(footer, Justify::SpaceBetween);
    Link(place, GameGuide::Index.In(), turnTo(0), u_, 15 * textScale_)->SetEnabled(page != 0);
    Scaled(place, PageLabel(GameGuide::Label), 14, true, BrassHi);

    const auto buttons = Row(footer, Justify::SpaceBetween);
    const auto previous =
        Secondary(buttons, GameGuide::Previous.In(), turnTo(page - 1), u_, 56, false, 18 * textScale_);
    previous->Restyle().Width(Percent(48.5));
    previous->SetEnabled(page > 0);

    // On the last page this button leads back to the contents, so it stays enabled, whereas
    // Previous is disabled on page 0.
    const bool last = page == navigation_.LastPage();
    const auto next =
        Primary(buttons, (last ? GameGuide::Index : GameGuide::Next).In(), turnTo(last ? 0 : page + 1), u_, 56);
    next->Restyle().Width(Percent(48.5));
    next->Find<Label>()->Restyle().FontSize(19 * textScale_ * u_);
}

void GameGuidePanel::BeginSwipe(const Event& event) {
    const QPointF point = event.position;
    const bool atEdge = point.x() <= EdgeWidth * u_ || point.x() >= width_ - EdgeWidth * u_;
    // The first pointer keeps the swipe; a second finger cannot take it over before the first is
    // released or cancelled.
    if (swipe_ && swipe_->pointer != event.pointer) return;
    // A press on a button is left to that button, so one gesture cannot both press it and turn the
    // page. The bounds of the scroll view also leave out the footer.
    if (event.button != 0 || atEdge || IsInButton(event.target) || !scroll_->WorldBounds().contains(point)) return;
    swipe_ = Swipe{event.pointer, point};
}

// Keeps the largest vertical distance, not the last one. A drag that scrolls 80 units down, comes
// back up and ends 100 to the left still counts as 80 high, and 100 is below the 120 needed to
// turn the page.
void GameGuidePanel::FollowSwipe(const Event& event) {
    if (!swipe_ || swipe_->pointer != event.pointer) return;
    swipe_->farthestVertical = std::max(swipe_->farthestVertical, std::abs(event.position.y() - swipe_->start.y()));
}

void GameGuidePanel::EndSwipe(const Event& event) {
    if (!swipe_ || swipe_->pointer != event.pointer) return;
    // The release may lie farther away than the last move, so it is measured too.
    FollowSwipe(event);
    const Swipe swipe = *std::exchange(swipe_, std::nullopt);
    const int change = GameGuideNavigation::SwipePage(event.position.x() - swipe.start.x(), swipe.farthestVertical, u_);
    // The scroll view has yet to see this release, so the page must not be rebuilt under it.
    if (change != 0) overlay_->After(0, [this, change] { Go(navigation_.Page() + change); });
}

} // namespace burraco
