/*
 * Builds what the table shows around the seats and melds: the fan of card backs, the name chip,
 * the tag on a meld and the header of a team's area. Each builder places its own holder or tag in
 * the parent's coordinates and returns an element that the caller can go on styling. Only
 * TeamHeader takes presses, and only it acts after it is built: a handler on its summary shortens
 * the text and shrinks the page dots when the space is known.
 */
#include "Table/TableHud.h"
#include "Ui/Ui.h"
#include "Widgets/FormWidgets.h"

#include <algorithm>

namespace burraco::TableHud {
namespace {

using namespace ui;
using namespace FormWidgets;

constexpr int MostBacks = 7;

/// How far the page dots of a team header may shrink to make room for its points.
constexpr double SmallestDots = 0.45;
// Names above this many characters are set tighter: six still get the wide spacing of 1.8u, seven
// get 1u.
constexpr int LongTeamName = 6;

// Two triangles share the diagonal from the top left to the bottom right corner, and the colour
// blends between the corners. The far end is brass with no alpha, so the hue stays the same while
// the line fades.
void DrawFadingRule(Canvas& canvas) {
    const QRectF rule = canvas.Rect();
    const Color strong = Brass.WithAlpha(0.8), gone = Brass.WithAlpha(0);
    canvas.Mesh(
        {{rule.topLeft(), strong}, {rule.topRight(), gone}, {rule.bottomRight(), gone}, {rule.bottomLeft(), strong}},
        {0, 1, 2, 2, 3, 0});
}

} // namespace

ElementPtr SeatFan(const ElementPtr& parent, QPointF center, double angle, const TexturePtr& back, int count,
                   double cardWidth) {
    const double w = cardWidth, h = cardWidth * CardAspect;
    // The box is centred on `center` and wide enough for a full fan. With seven backs the
    // outermost steps are -3 and 3, so the cards reach from 0.26w to 2.94w of the 3.2w.
    auto box = TableWidgets::At(parent, center.x() - 1.6 * w, center.y() - 0.65 * h, 3.2 * w, 1.3 * h);
    box->Restyle().Rotate(angle).Opacity(count == 0 ? 0.3 : 1);
    // An empty hand still gets one back, which the opacity above makes faint.
    const int backs = std::clamp(count, 1, MostBacks);
    for (int i = 0; i < backs; ++i) {
        // Counts from the middle of the fan, in halves when the number is even: four backs give
        // -1.5, -0.5, 0.5 and 1.5, turned by -10.5, -3.5, 3.5 and 10.5 degrees. The divisor must
        // stay 2.0, as whole-number division would put the fan off centre.
        const double step = i - (backs - 1) / 2.0;
        // The outer cards lie a little lower than the middle ones, which bends the row into an
        // arc.
        TableWidgets::Card(box, back, {(1.1 + 0.28 * step) * w, (0.3 + 0.03 * std::abs(step)) * h - 4, w, h},
                           {.angle = 7 * step, .shadow = CardShadowProfile::None});
    }
    // This has to follow the loop, because it can only reach parts of cards that already exist.
    for (const auto& part : box->FindAll()) part->Restyle().PassThrough();
    return box;
}

ElementPtr SeatChip(const ElementPtr& parent, QPointF center, double u, const Seat& seat) {
    // `center` is the middle of the chip, not of the holder, which is taller to make room for the
    // note. The chip is 34u high, so its middle lies 17u down, and the origin of rotation is set
    // to that same point.
    auto holder = TableWidgets::At(parent, center.x() - 64 * u, center.y() - 17 * u, 128 * u, 52 * u);
    holder->Restyle().AlignItems(Align::Center).Origin(Percent(50), 17 * u);
    const auto chip =
        holder->Add(Style()
                        .PassThrough()
                        .Size(128 * u, 34 * u)
                        .NoShrink()
                        .Row()
                        .AlignItems(Align::Center)
                        .Radius(17 * u)
                        .PaddingLeft(14 * u)
                        .PaddingRight(5 * u)
                        .Background(Dense.WithAlpha(0.92))
                        .Border(seat.active ? BrassHi : Mist(0.28), Hairline((seat.active ? 2.6 : 1.2) * u)));
    // The name takes what the count leaves, about 84u of the 128u before borders, and shrinks if
    // it is longer.
    Word(chip, seat.name, 15 * u, true, seat.active ? BrassHi : IvoryPale)->Restyle().Grow().ShrinkText();
    Word(chip, QString::number(seat.count), 13.5 * u, true, seat.warn ? IvoryPale : Ink, Anchor::MiddleCenter)
        ->Restyle()
        .Size(25 * u)
        .Radius(12.5 * u)
        .NoShrink()
        .Background(seat.warn ? Alert : IvoryPale);
    // The note hangs below the chip, so adding or omitting it does not move the chip.
    if (!seat.note.isEmpty()) {
        Word(holder, seat.note, 11.5 * u, true, seat.warn ? Color(1, 0.66, 0.6) : BrassHi, Anchor::MiddleCenter)
            ->Restyle()
            .MarginTop(3 * u)
            .NoShrink()
            .Background(Dense)
            .Radius(8 * u)
            .PaddingX(8 * u)
            .PaddingY(2 * u);
    }
    return holder;
}

ElementPtr MeldTag(const ElementPtr& parent, const QRectF& meld, double u, const QString& notation, const QString& size,
                   bool red) {
    // The tag is a child of `parent`, so the meld's own rectangle gives its place. It begins 32u
    // above the meld's lower edge and is 26u high, which leaves 6u below it.
    auto tag = parent->Add(Style()
                               .PassThrough()
                               .Absolute()
                               .Left(meld.x() + 4 * u)
                               .Top(meld.bottom() - 32 * u)
                               .Height(26 * u)
                               .MaxWidth(0.9 * meld.width())
                               .Row()
                               .AlignItems(Align::Center)
                               .Radius(13 * u)
                               .PaddingX(10 * u)
                               .Background(Dense.WithAlpha(0.9))
                               .Border(Brass.WithAlpha(0.6), Hairline(1.2 * u)));
    Word(tag, notation, 17 * u, true, red ? Color(0.96, 0.64, 0.6) : IvoryPale);
    if (!size.isEmpty()) Word(tag, size, 12.5 * u, false, TableWidgets::Ivory)->Restyle().MarginLeft(8 * u);
    return tag;
}

ButtonPtr TeamHeader(const ElementPtr& parent, const QRectF& rect, double u, const Team& team, Action open,
                     const QString& tooltip) {
    // The holder carries the button and the rule side by side, so the rule is not a part of the
    // button's row. The caller gets the button, not the holder.
    const auto holder = TableWidgets::At(parent, rect);
    auto button = holder->Add<Button>(std::move(open), "",
                                      Style().Fill().Radius(10 * u).Row().AlignItems(Align::Center).PaddingX(6 * u));
    button->SetTooltip(tooltip);
    PressTint(button, Transparent, 0.14);

    // A long name is set tighter, so that the points beside it stay readable.
    Shadow(Word(button, team.name.toUpper(), 13 * u, true, BrassHi), u)
        .LetterSpacing((team.name.size() > LongTeamName ? 1 : 1.8) * u)
        .NoShrink()
        .MarginRight(8 * u);
    const auto dots = team.pages > 1 ? PageDots(button, team.page, team.pages, 6 * u, 13 * u, 3 * u) : nullptr;
    const auto summary = Word(button, team.summary, 11.5 * u, false, Mist(0.86), Anchor::MiddleRight);
    // The summary takes all the width left over in the row, starting from 34u.
    Shadow(summary, u).Grow().Basis(34 * u).MarginLeft(5 * u);
    // Where the summary does not fit, the points alone are shown, and the page dots get smaller to leave them room.
    summary->On(EventType::GeometryChanged, [summary, dots, brief = team.brief, page = team.page, u] {
        // Comparing with the brief text makes the change happen once; the longer summary does not
        // come back if the header grows later.
        if (summary->Text() != brief && summary->TextRect().width() > summary->ContentRect().width()) {
            summary->SetText(brief);
            const double missing = summary->TextRect().width() - summary->ContentRect().width();
            if (dots && missing > 0) {
                // The dots give up the share of their width that is missing: 10 missing from 40
                // gives a factor of 0.75, while 30 would give 0.25 and is held at SmallestDots.
                const double k = u * std::max(SmallestDots, 1 - missing / dots->Layout().width());
                SizeDots(dots, page, 6 * k, 13 * k, 3 * k);
            }
        }
        // This comes after the measuring above, and takes care of whatever is still too wide.
        summary->Restyle().ShrinkText();
    });
    if (team.burracos > 0) {
        Glyph(button, "crown", 13 * u, BrassHi)->Restyle().MarginLeft(7 * u);
        Word(button, QString::number(team.burracos), 12 * u, true, BrassHi)->Restyle().MarginLeft(2 * u).NoShrink();
    }
    holder->Add(Style().PassThrough().Absolute().Left(4 * u).Right(0).Bottom(0).Height(Hairline(1.4 * u)))
        ->OnDraw(DrawFadingRule);
    return button;
}

} // namespace burraco::TableHud
