/*
 * Checks cards, glyphs and the crafted button of the table by their child elements, styles and
 * clicks, and glyphs by counting bright pixels. Cards are made straight from a texture or a render
 * target, since the kind of face decides which extras a card gets. The button tests press with
 * numbered fingers and advance time to tell a tap from a hold.
 */
#include "CardArt/CardContactShadow.h"
#include "Support/Ui/UiHarness.h"
#include "Ui/Render/RenderTarget.h"
#include "Widgets/GameControlSkin.h"
#include "Widgets/TableWidgets.h"

#include <gtest/gtest.h>

namespace burraco {
namespace {

TexturePtr Print() {
    return Texture::FromImage(QImage(2, 2, QImage::Format_RGB32));
}

TEST(CardElement, AFaceDrawnOffScreenGetsNoShadowGlowOrShowThrough) {
    UiHarness screen;
    const auto target = std::make_shared<ui::RenderTarget>(QSize(2, 2), ui::RenderTarget::Depth::No);
    int clicks = 0;
    const auto flat =
        TableWidgets::Card(screen.Root(), Print(), {0, 0, 200, 290}, {.selected = true, .click = [&] { ++clicks; }});
    // Gets no click handler, so of the two taps below only the one on `flat` counts.
    const auto paper = TableWidgets::Card(screen.Root(), target, {400, 0, 200, 290}, {.selected = true});
    for (const auto& card : {flat, paper}) {
        TableWidgets::SetTranslucency(card, Print(), 3);
        screen.Tap(card);
    }
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(flat->Find<CardContactShadow>());
    // The one child left is the face itself, although the card is selected and was given a
    // translucency.
    EXPECT_EQ(paper->Children().size(), 1);
    EXPECT_FALSE(paper->Children().back()->GetStyle().clip);
    EXPECT_FALSE(paper->Find("card-showthrough"));

    const auto showThrough = flat->Find<ui::Picture>("card-showthrough");
    // The strength of 3 set above is held to an alpha of 0.1, while 0.02 below is too faint to
    // show at all.
    EXPECT_FLOAT_EQ(showThrough->Tint().a, 0.1f);
    TableWidgets::SetTranslucency(flat, Print(), 0.02);
    EXPECT_FALSE(showThrough->Shown());
}

TEST(TableGlyphs, AGlyphThatIsNotKnownStillShowsACard) {
    UiHarness screen;
    // Counts the pixels lighter than 100 of 255, a measure of how much a glyph draws on the empty
    // screen.
    const auto inked = [&](TableGlyph glyph) {
        screen.Root()->Clear();
        TableWidgets::DrawIcon(TableWidgets::At(screen.Root(), 0, 0, 52, 52), glyph, 2);
        const QImage picture = screen.Picture();
        int count = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) count += picture.pixelColor(x, y).lightness() > 100;
        }
        return count;
    };
    EXPECT_GT(inked(static_cast<TableGlyph>(99)), inked(TableGlyph::Stop));
}

// The button spans x 10 to 210 and y 600 to 700, which puts Inside on it and Outside beyond its
// right edge. It is made from the screen's root, so `screen` must be declared first.
struct Crafted : testing::Test {
    Crafted() { button->Restyle().At(10, 600, 200, 100); }

    bool Pressed() const { return button->Find<GameControlSkin>()->Pressed(); }

    static constexpr QPointF Inside{100, 650}, Outside{600, 650};
    UiHarness screen;
    int clicks = 0;
    ui::ButtonPtr button = TableWidgets::CraftedControl(
        screen.Root(), "Draw a card", [this] { ++clicks; }, 2);
};

TEST_F(Crafted, AHeldPressShowsItsNameInsteadOfClicking) {
    screen.Down(Inside);
    screen.Advance(0.6);
    ASSERT_TRUE(screen.Shows("Draw a card"));
    // Centred over the button, the 480 wide hint would start at 110 - 240 = -130, so it is pushed
    // in to 16. Its lower edge at 588 leaves 12 above the button.
    EXPECT_EQ(screen.Root()->Children().back()->Layout(), QRectF(16, 516, 480, 72));
    screen.Up(Inside);
    EXPECT_FALSE(screen.Shows("Draw a card"));
    EXPECT_EQ(clicks, 0);

    button->Focus();
    screen.Key(Qt::Key_Return);
    EXPECT_EQ(clicks, 1) << "the hint swallows only its own press";
    screen.Tap(Inside);
    EXPECT_EQ(clicks, 2);

    screen.Down(Inside);
    screen.Advance(0.6);
    // The hint is a child of the root, not of the button, so it has to be taken away along with
    // it.
    button->Remove();
    EXPECT_TRUE(screen.Root()->Children().empty());
}

TEST_F(Crafted, BelongsToItsFirstFingerUntilThatLifts) {
    screen.Down(Inside, 1);
    EXPECT_TRUE(Pressed());
    // Once the first finger has left, neither its return nor a second finger may press the button
    // or bring up the hint.
    screen.Move(Outside, 1);
    screen.Down(Inside, 2);
    screen.Move(Inside, 1);
    screen.Advance(1);
    EXPECT_FALSE(Pressed());
    EXPECT_FALSE(screen.Shows("Draw a card"));

    screen.Cancel(1);
    screen.Cancel(2);
    // With both fingers gone, the second may start a press of its own.
    screen.Down(Inside, 2);
    EXPECT_TRUE(Pressed());
    screen.Cancel(2);
    button->SetEnabled(false);
    screen.Down(Inside);
    EXPECT_FALSE(Pressed());
}

} // namespace
} // namespace burraco
