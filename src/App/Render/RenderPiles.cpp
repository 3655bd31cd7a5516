/*
 * Draws the stock, the discard pile and the two pots, with their thickness, shadows, badges and
 * captions. A pile is built from the bottom up: contact shadow, paper layers, then one real card
 * that takes taps and drags. RenderPiles also notes the top cards, the discard area and its drop
 * target in the scene for later code. The pots are display only: they have a status label and no
 * handlers.
 */
#include "App/Render/RenderSteps.h"
#include "CardArt/CardContactShadow.h"
#include "GameCore/Seats.h"
#include "Locale/TableLocale.h"
#include "Table/Easing.h"
#include "Table/TableEffects.h"
#include "Table/TableTexts.h"
#include "Widgets/FormWidgets.h"

#include <algorithm>

namespace burraco {
namespace {

using namespace ui;
using TableLocale::T;
using TableWidgets::Ivory;

constexpr int CardsToALayer = 4, MostLayers = 7;
constexpr int Pots = 2, CardsInAPot = 11, PotLayers = 3;
// These are the shifts from one layer to the next one down. A pile of seven layers therefore
// reaches 4.2 to the right and 21 down.
constexpr QPointF LayerStep(0.6, 3), PotStep(1, 3);

/// `color` as it looks on a pile's near side, where `strength` of the shade falls on it.
Color Shaded(Color color, double strength) {
    // Strength 0 leaves the color unchanged and strength 1 applies the full edge shade. If the
    // edge shade were 0.4, a strength of 0.75 would keep 0.55 of the color.
    return Lerp(Black, color, Clamp01(std::lerp(1.0, CardShadowModel::EdgeShade(0, 1), strength)));
}

void RenderThickness(const ElementPtr& region, const QRectF& top, int count) {
    // The division rounds up, so a single card already has a layer: 1 to 4 cards give one, 5 give
    // two, and from 25 on the count stays at seven.
    const int layers = std::min((count + CardsToALayer - 1) / CardsToALayer, MostLayers);
    CardContactShadow::Beneath(region, top.translated(LayerStep * layers), CardShadowProfile::Pile(count));
    // The lowest layer is added first so that the higher ones cover it. The two paper tones
    // alternate, with ivory directly under the top card.
    for (int layer = layers; layer >= 1; --layer) {
        const Color paper = layer % 2 == 1 ? Ivory : Color(0.78, 0.73, 0.63);
        region->Add(
            Style().At(top.translated(LayerStep * layer)).PassThrough().Radius(10).Background(Shaded(paper, 0.75)));
    }
}

/// Returns the top card, or null for an empty pile.
ElementPtr RenderPile(TableContext& table, const TableCommands& commands, const ElementPtr& region, Pile pile,
                      int count, const TexturePtr& face, Action tap) {
    // Callers store this null in the scene as the pile's top card, so whoever reads stockTop or
    // discardTop must expect it.
    if (count == 0 || !face) return nullptr;
    // The rectangle starts at zero because the region already stands at the pile's place on the
    // table.
    const QRectF top(QPointF(), table.scene.layout.PileCardRect(pile).size());
    RenderThickness(region, top, count);
    auto card = TableWidgets::Card(
        region, face, top,
        {.angle = PileAngle(pile), .click = table.CardTap(std::move(tap)), .shadow = CardShadowProfile::Stacked});
    Manipulator::Attach<CardDragManipulator>(card->Find<Button>(), commands.pileDrag(pile));
    // The badge hangs over the top right corner: on a card 100 wide it runs from 66 to 136 and
    // starts 22 above the edge.
    TableEffects::CountBadge(region, {top.width() - 34, -22, 70, 70}, count, 32);
    return card;
}

QString StatusWord(TablePotStatus status) {
    switch (status) {
        case TablePotStatus::Available: return T("disponibile", "available");
        case TablePotStatus::Covered: return T("coperto", "covered");
        case TablePotStatus::Taken: return T("preso", "taken");
        default: return T("riciclato", "recycled");
    }
}

void RenderPotCards(TableContext& table, int index, const QRectF& rect, bool available) {
    const auto& world = table.scene.drawn.tableWorld;
    const auto back = [&](int layer, const CardShadowProfile& shadow, Color tint) {
        // Four numbers are set aside for each pot, so pot 0 asks for backs 0 to 3 and pot 1 for 4
        // to 7.
        const auto card = TableWidgets::Card(world, table.art.Back((PotLayers + 1) * index + layer),
                                             rect.translated(PotStep * layer), {.shadow = shadow});
        TableWidgets::FaceOf(card)->SetTint(tint);
    };
    // A pot that is covered, taken or recycled is a single faint back without depth or shadow.
    if (!available) return back(0, CardShadowProfile::None, White.WithAlpha(0.32));
    CardContactShadow::Beneath(world, rect.translated(PotStep * PotLayers), CardShadowProfile::Pile(CardsInAPot));
    // Layer 0 is the top card. The shaded layers go from 3 up to 1, and the untinted top comes
    // last so that it covers them.
    for (int layer = PotLayers; layer >= 1; --layer) back(layer, CardShadowProfile::None, Shaded(White, 0.65));
    back(0, CardShadowProfile::Stacked, White);
}

void RenderPotLabel(TableContext& table, int index, const QRectF& rect, const TablePotView& pot) {
    const double w = table.Width(), h = table.Height();
    const auto column = TableWidgets::At(table.scene.drawn.tableWorld, rect.center().x() - 0.085 * w,
                                         rect.bottom() + 0.005 * h, 0.17 * w, 0.046 * h);
    column->Restyle().AlignItems(Align::Center);
    // The return type has to be spelled out: with a deduced one the lambda would return a copy of
    // the style, and the settings chained on below would never reach the text.
    const auto line = [&](const QString& text, double size, bool bold) -> Style& {
        return TableWidgets::Text(column, text, size, bold)->Restyle().NoShrink().ShrinkText();
    };
    const bool available = pot.status == TablePotStatus::Available;
    line(TableLocale::F("Pozzetto {0}", "Pot {0}", index + 1), 24, false).TextColor(Ivory.WithAlpha(0.8));
    // The recipient is checked before it is used as a team number; a pot without one shows a dash.
    line(IsTeam(pot.recipientTeam) ? TableTexts::TeamName(pot.recipientTeam) : "—", 30, true).MarginTop(-4);
    line(StatusWord(pot.status), 24, true)
        .MarginTop(2)
        .PaddingX(12)
        .PaddingY(1)
        .Radius(15)
        .Background(FormWidgets::Dense.WithAlpha(0.86))
        .Border(available ? FormWidgets::Brass : Ivory.WithAlpha(0.28), 1.5)
        .TextColor(available ? FormWidgets::BrassHi : Ivory.WithAlpha(0.8));
}

} // namespace

void RenderPiles(TableContext& table, const TableCommands& commands) {
    const ObservationDto& o = table.round.Observation();
    auto& drawn = table.scene.drawn;
    const double w = table.Width(), h = table.Height();
    const QRectF stock = table.scene.layout.PileCardRect(Pile::Stock),
                 discard = table.scene.layout.PileCardRect(Pile::Discard);
    // The caption area is wider than its pile by 0.02 of the table width on either side: at a
    // width of 1000, a pile 100 wide gets a caption 140 wide.
    const auto under = [w, h](const QRectF& pile) {
        return QRectF(pile.x() - 0.02 * w, pile.bottom() + 0.009 * h, pile.width() + 0.04 * w, 0.017 * h);
    };

    // The draw moves are looked up at the tap, not at the redraw, and a tap without a possible
    // draw does nothing.
    const Action draw = [&table, &commands] {
        if (const auto draws = table.PileActions(Pile::Stock); !draws.empty()) commands.offer({draws.front()});
    };
    drawn.stockTop = RenderPile(table, commands, TableWidgets::At(drawn.tableWorld, stock), Pile::Stock, o.stockCount,
                                table.art.Back(o.stockCount), draw);
    TableWidgets::Text(drawn.tableWorld, T("Mazzo", "Stock"), 31, true)->Restyle().At(under(stock)).ShrinkText();

    const Action inspect = [&commands] { commands.inspect(InspectionView::Discard); };
    // The discard target is registered even when the pile is empty, since a first discard needs
    // somewhere to land. It reaches a little past the pile on all sides.
    drawn.dropTargets.push_back(
        {discard.adjusted(-0.02 * w, -0.013 * h, 0.02 * w, 0.013 * h), {CardDropZone::Discard}});
    drawn.discardView = TableWidgets::At(drawn.tableWorld, discard);
    // The empty check must come before back(), which is undefined on an empty list. discardView is
    // set in either case, while discardTop is then null.
    drawn.discardTop =
        RenderPile(table, commands, drawn.discardView, Pile::Discard, table.round.Session().DiscardCount(),
                   o.discard.empty() ? nullptr : table.art.Card(o.discard.back()), inspect);
    const auto caption = TableWidgets::QuietControl(drawn.tableWorld, T("Scarti  ›", "Discards  ›"), inspect, 31);
    caption->Restyle().At(under(discard)).ShrinkText();
    caption->SetEnabled(!table.activity.busy);
}

void RenderPots(TableContext& table) {
    for (int index = 0; index < Pots; ++index) {
        const TablePotView pot = table.round.Session().GetPot(index);
        const QRectF rect = table.scene.layout.PotRect(index);
        RenderPotCards(table, index, rect, pot.status == TablePotStatus::Available);
        RenderPotLabel(table, index, rect, pot);
    }
}

} // namespace burraco
