/*
 * Lays cards on the felt and takes pictures for checking the artwork by eye. One sheet per
 * installed deck shows its pieces in a grid, one per chosen deck shows rows, shadows and fans, and
 * the last sets a flat card beside the paper renderer in several poses. Positions are fixed
 * numbers, and a card's height follows from its width.
 */
#include "CardArt/PaperCardRenderer.h"
#include "Screenshots/Screenshots.h"
#include "Support/CardArt/BuiltInArt.h"
#include "Widgets/TableWidgets.h"

namespace burraco {
namespace {

void LayFelt(const ui::ElementPtr& root, TableArt& art) {
    // Clearing first lets one test shoot several sheets. The felt is then the first child, with
    // the cards laid on top of it.
    root->Clear();
    TableWidgets::Picture(root, art.Load("table-room-clean-v1"), ui::White, ui::ScaleMode::Crop);
}

QRectF CardRect(double x, double y, double width) {
    return {x, y, width, width * CardAspect};
}

TEST_P(Sheets, Decks) {
    BuiltInArt built;
    screen.Resize({1080, 1920});
    for (const DeckInfo& deck : DeckCatalog::BuiltIn()) {
        if (!built.art.Installed(deck.id)) continue;
        built.art.SetDeck(deck.id);
        LayFelt(screen.Root(), built.art);
        for (int place = 0; const std::string& name : DeckCatalog::RequiredArtwork()) {
            // Eight cards to a row: place 9 is column 1 of row 1, at x = 14 + 132 = 146 and y =
            // 100 + 192 = 292.
            const QRectF rect = CardRect(14 + place % 8 * 132, 100 + place / 8 * 192, 126);
            if (auto picture = built.art.Preview(deck.id, name)) TableWidgets::Card(screen.Root(), picture, rect);
            // Counts a missing preview too, so the gap shows and the other pieces keep their
            // cells.
            ++place;
        }
        Shoot("deck-" + QString::fromStdString(deck.id));
    }
}

TEST_P(Sheets, CardsOnTheFelt) {
    BuiltInArt built;
    const auto row = [&](std::vector<int> ids, QRectF rect, double step, double tilt) {
        for (double angle = -tilt; const int id : ids) {
            TableWidgets::Card(screen.Root(), built.art.Card(id), rect,
                               {.angle = angle, .shadow = CardShadowProfile::Stacked});
            rect.translate(step, 0);
            // The angles run evenly from -tilt to +tilt over the gaps between cards: 15 cards with
            // a tilt of 7 turn by 14 / 14 = 1 degree each.
            angle += 2 * tilt / (std::ssize(ids) - 1);
        }
    };
    for (const char* deck : {DeckCatalog::Jumbo, DeckCatalog::Classic}) {
        built.art.SetDeck(deck);
        LayFelt(screen.Root(), built.art);
        row({33, 34, 35, 36, 37, 38}, CardRect(38, 480, 170), 62, 0);
        row({7, 53, 46, 1}, CardRect(580, 480, 170), 71, 0);
        for (int place = 0; const auto& shadow : {CardShadowProfile::Resting, CardShadowProfile::Pile(28),
                                                  CardShadowProfile::Airborne(6), CardShadowProfile::Airborne(24)}) {
            TableWidgets::Card(screen.Root(), built.art.Back(place), CardRect(90 + 250 * place, 900, 151),
                               {.shadow = shadow});
            ++place;
        }
        row({0, 4, 9, 11, 14, 18, 21, 25, 28, 35, 36, 39, 45, 47, 52}, CardRect(50, 1330, 200), 56, 7);
        row({2, 9, 23, 24, 31, 51, 107}, CardRect(132, 1790, 298), 86, 9);
        Shoot(QString("felt-") + deck);
    }
}

TEST_P(Sheets, PaperCard) {
    BuiltInArt built;
    LayFelt(screen.Root(), built.art);
    const TexturePtr queen = built.art.Card(37);
    TableWidgets::Card(screen.Root(), queen, CardRect(80, 150, 400));

    // Place 0 is taken by the flat card above. Two cards fit in a row, so place 3 lands at x =
    // 600, y = 870.
    int place = 1;
    const auto show = [&](bool selected, QPointF drag, const PaperReviewPose& review) {
        PaperCardRenderer paper(built.art.Card(CardArtwork::BackId));
        paper.Bind(37, queen, selected);
        paper.SetReviewPose(review);
        const auto card = TableWidgets::Card(screen.Root(), paper.Texture(),
                                             CardRect(80 + place % 2 * 520, 150 + place / 2 * 720, 400));
        paper.Attach(card, 37, queen, 0);
        if (!drag.isNull()) paper.Drag(drag.x(), drag.y());
        // Comes last, so that the half second of movement already includes the selection, the pose
        // and the drag.
        paper.Tick(0.5, false, true);
        ++place;
    };
    show(false, {}, {});
    show(true, {}, {});
    show(true, {9, -6}, {});
    show(false, {}, {.pitch = 16, .yaw = 22});
    show(false, {}, {.yaw = 180, .backlight = true});
    Shoot("paper-card");
}

} // namespace
} // namespace burraco
