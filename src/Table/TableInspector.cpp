/*
 * Shows the discard pile, the melds, a single meld or the player's own selection in an overlay
 * that fills its parent. Show settles the view and the meld, then calls Build, which discards the
 * whole tree and lays it out anew for the current size. The overview gets an InspectorMap and the
 * other views an InspectorCarousel, so at most one of the two exists. Tabs, arrows and fans all
 * lead back to Show. The handlers hold `this`, so the inspector must stay in place as long as its
 * overlay can send events.
 */
#include "Table/TableInspector.h"

#include "Locale/PublicMeldLabel.h"
#include "Platform/Log.h"
#include "Table/Geometry.h"
#include "Table/InspectorCarousel.h"
#include "Table/InspectorMap.h"
#include "Table/TableHud.h"
#include "Table/TableLayout.h"
#include "Table/TableTexts.h"
#include "Widgets/FormWidgets.h"

#include <algorithm>

namespace burraco {
namespace {

using namespace ui;
using enum InspectionView;
using TableLocale::F;
using TableLocale::T;

// In Resize both sides must be larger than this, or the old layout is kept.
constexpr double SmallestSide = 100;
constexpr Color Shade(0.02, 0.047, 0.031);

std::string_view NameOf(InspectionView view) {
    constexpr std::string_view Names[] = {"Discard", "Overview", "Meld", "Selection"};
    // The names are picked by the enumerator's value, so their order has to follow that of
    // InspectionView.
    return Names[static_cast<int>(view)];
}

template <class T>
int CountOf(const std::vector<T>& items) {
    // A signed count lets callers subtract one from an empty list and get -1 instead of a huge
    // number.
    return static_cast<int>(items.size());
}

} // namespace

TableInspector::TableInspector(const ElementPtr& parent, TableArt& art, PaperCardRenderer& paper, double width,
                               double height, Content content, Callbacks callbacks)
    : art_(art),
      paper_(paper),
      size_(width, height),
      content_(std::move(content)),
      callbacks_(std::move(callbacks)),
      overlay_(parent->Add(Style().Fill())) {
    // The handlers sit on the overlay itself, which Build clears but does not replace, so they are
    // registered once and survive each rebuild.
    overlay_->On(EventType::KeyDown, [this](Event& event) { HandleKey(event); });
    overlay_->On(EventType::NavigationCancel, [this](Event& event) { HandleKey(event); });
}

void TableInspector::Show(InspectionView view, int index) {
    // Without melds there is nothing to read, so the overview is shown. Cards and TitleAndSubtitle
    // depend on this, as they index the melds without a check.
    view_ = view == Meld && content_.melds.empty() ? Overview : view;
    // With three melds an index of 5 becomes 2. The inner max keeps the upper limit at 0 when
    // there are none, because clamp requires limits in the right order.
    meldIndex_ = std::clamp(index, 0, std::max(0, CountOf(content_.melds) - 1));
    // Called only after the clamping, so the table is given the index of a meld that exists.
    if (view_ == Meld) callbacks_.focusMeld(meldIndex_);
    // The pile opens at its last card, which is the top one; the other views open at their first.
    Build(view_ == Discard ? CountOf(content_.discard) - 1 : 0);
    Log::Info("[TableInspector] view={} meld={} cards={} index={}", NameOf(view_), meldIndex_, Cards().size(),
              carousel_ ? carousel_->Index() : -1);
}

void TableInspector::Resize(double width, double height) {
    // Sizes that are not finite or too small are ignored, and so is any call after the overlay has
    // been removed.
    if (!overlay_->Attached() || !IsFinite({width, height}) || std::min(width, height) <= SmallestSide) return;
    CancelInputs();
    size_ = {width, height};
    // The index is read before Build lets go of the carousel, so the same card stays chosen at the
    // new size.
    Build(carousel_ ? carousel_->Index() : 0);
}

void TableInspector::CancelInputs() {
    if (carousel_) carousel_->CancelInputs();
    if (map_) map_->CancelInputs();
}

// Inputs under way are ended while their elements still exist; only then is the overlay taken out.
void TableInspector::Dispose() {
    CancelInputs();
    overlay_->Remove();
}

// Returns a copy of the cards the carousel is to show. The overview has none, so its log entry
// reports zero.
std::vector<int> TableInspector::Cards() const {
    switch (view_) {
        case Discard: return content_.discard;
        case Selection: return content_.ownSelection;
        case Meld: return content_.melds[meldIndex_].cards;
        default: return {};
    }
}

std::pair<QString, QString> TableInspector::TitleAndSubtitle() const {
    switch (view_) {
        case Discard:
            return {T("Gli scarti", "Discard pile"),
                    content_.closedDiscard ? T("Solo la carta in cima è visibile", "Only the top card is visible")
                                           : T("Tutte pubbliche · dalla prima alla carta in cima",
                                               "All public · from the first card to the top one")};
        case Selection:
            return {T("La tua selezione", "Your selection"), T("Restano nella tua mano", "They stay in your hand")};
        case Meld: {
            const MeldDto& meld = content_.melds[meldIndex_];
            return {TableTexts::TeamTitle(meld.team) + " · " + PublicMeldLabel::Kind(meld),
                    F("{0} carte pubbliche, nel loro ordine", "{0} public cards, in their order", CountOf(meld.cards))};
        }
        default: {
            const QString melds = TableTexts::Melds(CountOf(content_.melds));
            return {T("I giochi", "Melds"),
                    F("{0} · Tocca un ventaglio per leggerlo", "{0} · Tap a fan to read it", melds)};
        }
    }
}

QString TableInspector::Position(int index) const {
    // For a closed pile the number comes from `discardCount` and not from the list of cards, and
    // the index plays no part.
    if (view_ == Discard && content_.closedDiscard) {
        return F("{0} carte negli scarti · solo la prima visibile", "{0} cards in the pile · only the top is visible",
                 content_.discardCount);
    }
    const int count = CountOf(Cards());
    if (count == 0) return T("0 carte", "0 cards");
    // The index counts from 0 and the text from 1: index 11 of 12 reads "12 / 12", and in the
    // discard pile "On top" is added because the last card is the top one.
    const QString place = QString("%1 / %2").arg(index + 1).arg(count);
    return view_ == Discard && index == count - 1 ? place + T(" · In cima", " · On top") : place;
}

// The view and the index are fixed when the button is built. That is enough, since Show rebuilds
// the buttons with new targets each time.
Action TableInspector::Opens(InspectionView view, int index) {
    return [this, view, index] { Show(view, index); };
}

// The order matters: inputs are cancelled while the old map or carousel still has its elements,
// then the tree is cleared and both pointers are emptied. The later code tells the views apart by
// these pointers, so one left over would let the arrow keys act on a carousel that is no longer
// shown.
void TableInspector::Build(int cardIndex) {
    CancelInputs();
    overlay_->Clear();
    carousel_.reset();
    map_.reset();

    const double u = HudUnit(size_);
    const InspectorControls controls{overlay_->Add(Style().At({QPointF(), size_})), u, size_.width()};
    FormWidgets::Scrim(controls.panel, {{0, Shade.WithAlpha(0.86)},
                                        {0.2, Shade.WithAlpha(0.55)},
                                        {0.62, Shade.WithAlpha(0.55)},
                                        {1, {0.016, 0.039, 0.027, 0.93}}});
    const Insets safe = overlay_->Screen().safeArea;
    // The header stays 24u from the top, or 8u below the safe area if that is lower: with u at 1
    // an inset of 47 gives 55. It ends with the subtitle at top + 118u, so the tabs begin 8u
    // beneath it.
    const double top = std::max(24 * u, safe.top + 8 * u), tabTop = top + 126 * u;
    BuildHeader(controls, top);
    if (view_ != Selection) BuildTabs(controls, tabTop);

    const double rowPitch = 78 * u;
    // The rows at the bottom are counted upwards from here. The button is 52u high, which leaves
    // 18u between it and the safe area.
    double row = size_.height() - safe.bottom - 70 * u;
    FormWidgets::Secondary(controls.panel, T("Torna al tavolo", "Back to table"), callbacks_.close, u, 52)
        ->Restyle()
        .At(size_.width() / 2 - 110 * u, row, 220 * u, 52 * u)
        .Radius(26 * u);
    // The subtraction moves `row` itself, so the viewport below ends one row higher in this view.
    // With a height of 800, no inset and u at 1, the button is at 730 and the meld row at 652, and
    // the viewport gets 574 as its limit instead of 652.
    if (view_ == Meld) BuildMeldRow(controls, row -= rowPitch);
    // Tabs take 42u and a gap of 10u follows them. The selection has no tabs, so its viewport
    // moves up into that space.
    BuildViewport(controls, tabTop + (view_ == Selection ? 2 : 52) * u, row - rowPitch, cardIndex);
}

void TableInspector::BuildHeader(const InspectorControls& controls, double top) {
    const double u = controls.u;
    const auto row = controls.panel->Add(Style()
                                             .At(controls.Line(16, top, 48))
                                             .PassThrough()
                                             .Row()
                                             .AlignItems(Align::Center)
                                             .JustifyContent(Justify::SpaceBetween));
    FormWidgets::BackPill(row, T("Tavolo", "Table"), callbacks_.close, u)
        ->SetTooltip(T("Chiudi e torna al tavolo", "Close and return to the table"));
    if (view_ == Overview) {
        // Leads to the meld last stored by Show, not necessarily to the first one.
        const auto read =
            controls.Pill(row, T("Leggi i giochi", "Read the melds"), "book", 40, Opens(Meld, meldIndex_));
        InspectorControls::On(read, !content_.melds.empty());
    } else {
        const QString caption =
            view_ == Selection ? T("LA TUA MANO", "YOUR HAND") : T("CARTE SUL TAVOLO", "CARDS ON THE TABLE");
        TableHud::Word(row, caption, 11 * u, true, FormWidgets::Brass, Anchor::MiddleRight)
            ->Restyle()
            .LetterSpacing(2.2 * u);
    }

    const auto [title, subtitle] = TitleAndSubtitle();
    // A long title is set smaller to stay on its line: up to 22 characters get 27, 30 get 19.8,
    // and from 32 on the lower limit of 19 holds.
    const double titleSize = std::clamp(594.0 / static_cast<double>(title.size()), 19.0, 27.0);
    controls.Text(controls.Line(24, top + 56 * u, 38), title, titleSize, true)->Restyle().TextAlign(Anchor::MiddleLeft);
    controls.Text(controls.Line(24, top + 94 * u, 24), subtitle, 13.5)
        ->Restyle()
        .TextAlign(Anchor::MiddleLeft)
        .TextColor(FormWidgets::Mist(0.78));
}

void TableInspector::BuildTabs(const InspectorControls& controls, double top) {
    const double u = controls.u;
    const auto group = controls.panel->Add(Style()
                                               .Absolute()
                                               .Left(24 * u)
                                               .Top(top)
                                               .Height(42 * u)
                                               .Row()
                                               .Radius(21 * u)
                                               .Padding(3 * u)
                                               .Background(FormWidgets::Dense.WithAlpha(0.86))
                                               .Border(FormWidgets::Brass.WithAlpha(0.45), FormWidgets::Hairline(u)));
    controls.Segment(group, T("Scarti", "Discards"), view_ == Discard, Opens(Discard));
    // Lit for the overview and for a single meld alike, since both belong to the melds; the
    // selection never gets here. Pressed while a meld is open, it goes back to the overview.
    controls.Segment(group, T("Giochi", "Melds"), view_ != Discard, Opens(Overview));
}

void TableInspector::BuildMeldRow(const InspectorControls& controls, double top) {
    const int count = CountOf(content_.melds);
    controls.Pill(controls.panel, T("Tutti i giochi", "All melds"), "cards", 44, Opens(Overview))
        ->Restyle()
        .At(controls.Line(92, top + 3 * controls.u, 44));
    for (const bool next : {false, true}) {
        const QString tooltip = next ? T("Gioco successivo", "Next meld") : T("Gioco precedente", "Previous meld");
        // The row runs in a circle. Adding count - 1 steps back without a negative remainder:
        // among five melds the one before 0 is (0 + 4) % 5 = 4, and the one after 4 is 0. The
        // count is not zero here, because Show turns a meld view without melds into the overview.
        const int neighbour = (meldIndex_ + (next ? 1 : count - 1)) % count;
        // With a single meld both arrows would lead to itself, so they are not switched on.
        InspectorControls::On(controls.Arrow(24, top, next, tooltip, Opens(Meld, neighbour)), count > 1);
    }
}

void TableInspector::BuildViewport(const InspectorControls& controls, double top, double controlsTop, int cardIndex) {
    // The carousel views keep 40u more free above the controls than the overview does.
    const double u = controls.u, bottom = controlsTop - (view_ == Overview ? 12 : 52) * u;
    // The height is divided by u because Line takes it in layout units, while `top` is already
    // scaled. The lower limit of 100 units keeps the rectangle from turning negative on a low
    // screen.
    const QRectF rect = controls.Line(16, top, std::max(100.0, (bottom - top) / u));
    const auto viewport = controls.panel->Add(Style().At(rect).Clip());
    viewport->SetName("inspector-viewport");
    viewport->SetFocusable(true);
    // Focus inside the overlay lets key events travel up to its handler. Build has removed the
    // element focused before, so this is needed each time.
    viewport->Focus();
    if (view_ == Overview) {
        // Tapping a fan goes through Show, which replaces this map with the carousel of the chosen
        // meld.
        map_ = Manipulator::Attach<InspectorMap>(viewport, art_, content_.melds, controls, rect.size(), controlsTop,
                                                 [this](int index) { Show(Meld, index); });
        return;
    }
    InspectorCarousel::Content row{.cards = Cards(),
                                   .index = cardIndex,
                                   .position = [this](int index) { return Position(index); },
                                   .whenEmpty = view_ == Discard
                                                    ? T("Gli scarti sono vuoti", "The discard pile is empty")
                                                    : T("Nessuna carta selezionata", "No cards selected"),
                                   .reducedMotion = content_.reducedMotion};
    carousel_ = Manipulator::Attach<InspectorCarousel>(viewport, art_, paper_, std::move(row), controls, rect.size(),
                                                       controlsTop);
    // The arrow keys go on working after a button has been pressed.
    controls.panel->OnCapture(EventType::PointerDown, [viewport] { viewport->Focus(); });
}

void TableInspector::HandleKey(Event& event) {
    // Gives 1 for the right arrow, -1 for the left and 0 for any other key.
    const int step = (event.key == Qt::Key_Right) - (event.key == Qt::Key_Left);
    if (event.type == EventType::NavigationCancel || event.key == Qt::Key_Escape) {
        // The event is stopped before the callback, which may take the whole overlay down; nothing
        // of the inspector is used after it.
        event.Stop();
        callbacks_.close();
    } else if (step != 0 && carousel_) {
        event.Stop();
        carousel_->Choose(carousel_->Index() + step);
    }
}

} // namespace burraco
