/*
 * Builds the score bar and the turn rail, and supplies the small pieces that the other HUD code
 * shares: words, shadows, panels, press tints and page dots. The functions hold no state of their
 * own; what must outlive a call is copied into callbacks stored on the elements. Scoreboard lays
 * one button over a Panel and fills it with a Half, the emblem and the mirrored Half. TurnRail
 * lays a RailStep for each name in the upper strip of its Panel and leaves the lower strip to
 * RailFooter.
 */
#include "Table/TableHud.h"

#include "Platform/Resources.h"
#include "Ui/Ui.h"
#include "Widgets/FormWidgets.h"
#include "Widgets/PressFeedback.h"

#include <algorithm>

namespace burraco::TableHud {
namespace {

using namespace ui;
using namespace FormWidgets;
using TableWidgets::Ivory;

/// With a full stop between thousands, in every language.
QString Grouped(int points) {
    // The sign is taken off first, so that it is never counted as a digit when the stops are
    // placed.
    QString digits = QString::number(std::abs(points));
    // Goes from right to left, so that a stop already inserted does not shift the places still to
    // come: 1234567 gets one at 4 and then at 1, giving 1.234.567. With three digits or fewer `at`
    // starts at zero or below and nothing is inserted, which needs the signed type.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, '.');
    return points < 0 ? '-' + digits : digits;
}

// The direction comes with `row`, so the opponents' count stands to the left of the name. The name
// has a margin on both sides for that reason.
void PlayerLine(const ElementPtr& parent, const Style& row, const QString& name, int count, double u) {
    const auto line = parent->Add(Style(row).MarginTop(2 * u));
    Word(line, name, 11 * u, false, Dim)->Restyle().MarginX(5 * u);
    const auto pill = line->Add(Style()
                                    .PassThrough()
                                    .Row()
                                    .AlignItems(Align::Center)
                                    .PaddingX(5 * u)
                                    .Height(19 * u)
                                    .Radius(6 * u)
                                    .NoShrink()
                                    .Background(Mist(0.08))
                                    .Border(Brass.WithAlpha(0.35), Hairline(u)));
    pill->Add(Style()
                  .PassThrough()
                  .Size(8 * u, 11 * u)
                  .Radius(1.5 * u)
                  .Background({0.55, 0.14, 0.12})
                  .Border({0.95, 0.86, 0.6, 0.9}, Hairline(0.8 * u)));
    Word(pill, QString::number(count), 12.5 * u, true, Ivory)->Restyle().MarginLeft(4 * u);
}

/// One team's side of the score bar; the opponents' mirrors the person's.
void Half(const ElementPtr& bar, const Score& score, int team, double u) {
    // Team 0 is the person's. For team 1 the row is reversed and the alignments swapped, so that
    // its title stands at the outer edge and its players next to the emblem, as on the other side.
    const bool mirrored = team == 1;
    const Style row = Style()
                          .PassThrough()
                          .Direction(mirrored ? FlexDirection::RowReverse : FlexDirection::Row)
                          .AlignItems(Align::Center);
    // Growing from a basis of 0 gives both halves the same width whatever their texts, which keeps
    // the emblem in the middle.
    const auto side = bar->Add(Style(row).Grow().Basis(0).JustifyContent(Justify::SpaceBetween));

    const auto block = side->Add(Style().PassThrough().AlignItems(mirrored ? Align::End : Align::Start));
    Word(block, score.teams[team].toUpper(), 11.5 * u, true, Brass)->Restyle().LetterSpacing(2.2 * u).ShrinkText();
    // Strictly greater, so in a tie neither score is highlighted.
    const bool leading = score.points[team] > score.points[1 - team];
    Word(block, Grouped(score.points[team]), 30 * u, true, leading ? BrassHi : Ivory)
        ->Restyle()
        .MarginTop(-2 * u)
        .ShrinkText();

    const auto players = side->Add(Style().PassThrough().NoShrink().AlignItems(mirrored ? Align::Start : Align::End));
    // A team's number is also its first seat, so team 0 lists seat 0 and then the partner.
    for (const int seat : {team, PartnerOf(team)}) PlayerLine(players, row, score.names[seat], score.hands[seat], u);
}

void RailStep(const ElementPtr& row, int index, const Turn& turn, double u) {
    constexpr std::string_view Glyphs[] = {"draw", "meld", "discard"};
    // With step 1, index 0 is done, 1 is current and 2 is still to come. The limits need no
    // special case: -1 leaves all three to come, and 3 makes all three done.
    const bool current = index == turn.step, done = index < turn.step;
    const double size = (current ? 26 : 21) * u;
    // Equal cells, whatever the length of the names. DrawConnectors relies on this when it puts
    // its lines at thirds of the row.
    const auto cell = row->Add(Style().PassThrough().Grow().Basis(0).Row().Centered());
    const auto disc = cell->Add(Style().PassThrough().Size(size).Radius(size / 2).NoShrink().Centered().Clip());
    LabelPtr label;
    if (current) {
        Scrim(disc, {{0, {0.965, 0.886, 0.651}}, {1, BrassLo}});
        disc->Restyle().Border({1, 0.95, 0.78, 0.9}, Hairline(2 * u));
        Glyph(disc, Glyphs[index], 15 * u, Ink);
        label = Word(cell, turn.names[index], 15 * u, true, BrassHi);
    } else if (done) {
        disc->Restyle().Background(Brass.WithAlpha(0.22)).Border(Brass, Hairline(1.5 * u));
        Glyph(disc, "tick", 13 * u, BrassHi);
        label = Word(cell, turn.names[index], 13 * u, true, Ivory);
    } else {
        disc->Restyle().Background(Mist(0.05)).Border(Faint, Hairline(1.2 * u));
        Glyph(disc, Glyphs[index], 13 * u, Dim);
        label = Word(cell, turn.names[index], 13 * u, false, Dim);
    }
    Shadow(label, u).MarginLeft(7 * u);
}

// Draws a short line across each border between two steps. In a row 300 wide they are centred on
// 100 and 200 and reach 6u to either side. A line is brass once the step before it is done: at
// step 1 the first is brass and the second faint.
void DrawConnectors(Canvas& canvas, int step, double u) {
    const QRectF row = canvas.Rect();
    for (const int before : {0, 1}) {
        const QPointF border(row.width() * (before + 1) / 3, row.center().y()), reach(6 * u, 0);
        canvas.Stroke(Path::Through({border - reach, border + reach}), before < step ? Brass.WithAlpha(0.75) : Faint,
                      2 * u);
    }
}

void RailFooter(const ElementPtr& footer, const Turn& turn, double u) {
    // The button shows the same prompt and replaces the plain text, hence the early return. With
    // `enabled` false it stays visible but cannot be used.
    if (turn.help) {
        const auto button = TableWidgets::QuietControl(footer, turn.prompt, turn.help, 14.5 * u, BrassHi);
        button->Restyle().Fill().Bold();
        button->SetEnabled(turn.enabled);
        return;
    }
    // Up to 46 characters at full size; longer advice is set smaller.
    const double size =
        std::clamp(15.0 * 46 / static_cast<double>(std::max<qsizetype>(1, turn.prompt.size())), 11.0, 15.0);
    const auto prompt = Word(footer, turn.prompt, size * u, true, IvoryPale, Anchor::MiddleCenter);
    Shadow(prompt, u).Fill().Ellipsis();
    prompt->SetTooltip(turn.prompt);
}

} // namespace

LabelPtr Word(const ElementPtr& parent, const QString& text, double size, bool bold, Color color, Anchor align) {
    return parent->Add<Label>(text, Style().PassThrough().FontSize(size).Bold(bold).TextColor(color).TextAlign(align));
}

Style& Shadow(const LabelPtr& label, double u) {
    return label->Restyle().TextShadow(Black.WithAlpha(0.65), {0, 1.2 * u}, 3 * u);
}

ElementPtr Panel(const ElementPtr& parent, const QRectF& rect, double radius, double u) {
    // The clipping keeps the gradient added below inside the rounded corners.
    auto panel = parent->Add(
        Style().At(rect).PassThrough().Clip().Radius(radius).Border(Brass.WithAlpha(0.34), Hairline(1.2 * u)));
    Scrim(panel, {{0, Glass}, {1, GlassLow}});
    return panel;
}

void PressTint(const ElementPtr& button, Color idle, double strength) {
    button->Restyle().Background(idle);
    // Both handlers write the same background, so the latest event decides the colour. A
    // background set elsewhere lasts only until the next press or change of focus; pass it as
    // `idle` instead.
    OnPress(button, [button, idle, strength](bool pressed) {
        button->Restyle().Background(pressed ? TableWidgets::Gold.WithAlpha(strength) : idle);
    });
    OnFocus(button, [button, idle, strength](bool focused) {
        button->Restyle().Background(focused ? TableWidgets::Gold.WithAlpha(strength) : idle);
    });
}

ElementPtr PageDots(const ElementPtr& parent, int page, int pages, double size, double litWidth, double gap) {
    auto row = parent->Add(Style().PassThrough().Row().NoShrink());
    // Only the colours are fixed here. SizeDots must later get the same `page`, or the wide dot
    // would no longer be the bright one.
    for (int i = 0; i < pages; ++i) row->Add(Style().PassThrough().Background(i == page ? BrassHi : Mist(0.35)));
    SizeDots(row, page, size, litWidth, gap);
    return row;
}

void SizeDots(const ElementPtr& dots, int page, double size, double litWidth, double gap) {
    for (int i = 0; const auto& dot : dots->Children()) {
        // Half the gap on each side of a dot makes a whole one between neighbours. Three dots of
        // 7, with a lit width of 18 and a gap of 6, take 18 + 7 + 7 + 3 * 6 = 50.
        dot->Restyle().Size(i++ == page ? litWidth : size, size).Radius(size / 2).MarginX(gap / 2);
    }
}

ButtonPtr Scoreboard(const ElementPtr& parent, const QRectF& rect, double u, const Score& score, Action details,
                     const QString& tooltip) {
    auto bar =
        Panel(parent, rect, 18 * u, u)
            ->Add<Button>(std::move(details), "", Style().Fill().Row().AlignItems(Align::Center).PaddingX(14 * u));
    bar->SetTooltip(tooltip);
    // The idle colour is transparent so that the gradient of the panel behind shows through.
    PressTint(bar, Transparent, 0.12);
    // The row places its children in the order they are added, so the emblem has to come between
    // the two halves.
    Half(bar, score, 0, u);
    bar->Add<Picture>(Resources::LoadTexture("TablePreview/Brand/emblem"), ScaleMode::Fit,
                      Style().PassThrough().Size(0.74 * rect.height()).NoShrink().MarginX(8 * u));
    Half(bar, score, 1, u);
    return bar;
}

void TurnRail(const ElementPtr& parent, const QRectF& rect, double u, const Turn& turn) {
    const auto panel = Panel(parent, rect, 16 * u, u);
    // The strip ends 31u below the top and the footer begins 23u above the bottom, so the panel
    // needs a height of at least 54u to keep them apart.
    const auto steps =
        panel->Add(Style().PassThrough().Absolute().Left(10 * u).Right(10 * u).Top(3 * u).Height(28 * u).Row());
    // The step and the unit are copied, because drawing happens after this call, when `turn` may
    // be gone.
    steps->OnDraw([step = turn.step, u](Canvas& canvas) { DrawConnectors(canvas, step, u); });
    for (int index = 0; index < std::ssize(turn.names); ++index) RailStep(steps, index, turn, u);
    RailFooter(panel->Add(Style().PassThrough().Absolute().Left(12 * u).Right(12 * u).Bottom(3 * u).Height(20 * u)),
               turn, u);
}

} // namespace burraco::TableHud
