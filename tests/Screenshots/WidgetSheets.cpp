/*
 * Lays out the app's form and table widgets on three sheets over a room picture. Each test creates
 * its own `BuiltInArt`, gets a column from `Page` and wrapping rows from `Shelf`, fills them and
 * shoots once. The art is passed on by reference, so it has to stay alive until the shot is done.
 * Callbacks are left empty because only the look matters here.
 */
#include "Screenshots/Screenshots.h"
#include "Support/CardArt/BuiltInArt.h"
#include "Widgets/FormWidgets.h"

namespace burraco {
namespace {

using namespace FormWidgets;
using ui::Style;

// About 2.62. Sizes written as a number times `U` grow by it, so the page padding of 18 comes to
// about 47 and a glyph of 40 to about 105.
constexpr double U = 1080.0 / 412;

// The picture goes in first so that the page lies over it. `SpaceBetween` spreads the page's
// children over its height, so adding one moves the others.
ui::ElementPtr Page(const ui::ElementPtr& root, TableArt& art) {
    TableWidgets::Picture(root, art.Load("table-room-clean-v1"), ui::White, ui::ScaleMode::Crop);
    return root->Add(Style().Fill(18 * U).JustifyContent(ui::Justify::SpaceBetween));
}

// Wrapping lets a row take more items than fit on one line, which the glyph and icon shelves rely
// on.
ui::ElementPtr Shelf(const ui::ElementPtr& page) {
    return page->Add(Style().Row().FlexWrap().AlignItems(ui::Align::Center).JustifyContent(ui::Justify::SpaceBetween));
}

TEST_P(Sheets, FormButtonsAndRows) {
    BuiltInArt built;
    const auto page = Page(screen.Root(), built.art);
    const auto top = Shelf(page);
    BackPill(top, "Table", {}, U);
    Link(top, "A link", {}, U);
    Quiet(top, "Quiet", {}, U);
    Pill(top, "Pill", U, Brass, Ink);
    Primary(page, "New round", {}, U, 62, true);
    Secondary(page, "Secondary", {}, U);
    Secondary(page, "Light", {}, U, 58, true);
    DangerButton(page, "Delete", {}, U);
    SectionTitle(page, "Qualità", U);
    const auto group = Group(page, U);
    MenuRow(group, "book", "Guide", "How the game is played, page by page, with pictures", {}, U);
    ToggleRow(group, "motion", "Reduced motion", "Cards do not fly", true, {}, U);
    ToggleRow(group, "bulb", "Disabled", {}, false, {}, U, true, false);
    CoachStrip(page, "COACH", "Draw a card to begin your turn.", U);
    const auto bottom = Shelf(page);
    CardFan(bottom, {built.art.Card(-1), built.art.Card(39), built.art.Card(38)}, 52, 24, 8, U);
    Avatar(bottom, 52, U, "A");
    IconDisc(bottom, "trophy", 52, U);
    Chip(bottom, "Chip", U);
    Chip(bottom, "Strong", U, true);
    Shoot("form-buttons");
}

TEST_P(Sheets, FormFieldsAndGlyphs) {
    BuiltInArt built;
    const auto page = Page(screen.Root(), built.art);
    Stepper(page, {"Name", "Password", "Code"}, 1, U);
    PreviewBanner(page, "This account lives on this device only.", U);
    // Nothing is typed or checked here. The complaint is set directly, so that its look is in the
    // picture.
    TextInput(page, "E-mail", "ada@example", U).Say("That address is incomplete.", true);
    TextInput(page, "Password", "secret words", U, {.password = true, .hint = "At least 10 characters"});
    const StrengthMeter meter = Meter(page, U);
    // `SetMeter` receives only the number, so the word for the grade is set separately and the two
    // have to be kept in step by hand.
    SetMeter(meter, 3);
    meter.grade->SetText("Good");
    Code(page, U)->Set("407");
    const auto glyphs = Shelf(page);
    // Goes through the list of names, so a glyph added there appears on the sheet without a change
    // here.
    for (const std::string_view name : GlyphNames()) Glyph(glyphs, name, 40 * U, BrassHi)->Restyle().Margin(6 * U);
    Shoot("form-fields");
}

TEST_P(Sheets, TableControls) {
    BuiltInArt built;
    const auto page = Page(screen.Root(), built.art);
    const auto icons = Shelf(page);
    // Counts from 0 up to and including `CoachPlay`, which relies on the enumerators being
    // consecutive. One placed after `CoachPlay` would not be drawn until this bound is moved.
    for (int glyph = 0; glyph <= static_cast<int>(TableGlyph::CoachPlay); ++glyph) {
        TableWidgets::IconControl(icons, {}, static_cast<TableGlyph>(glyph), {}, U)->Restyle().Size(70 * U);
    }
    const auto pills = Shelf(page);
    TableWidgets::IconControl(pills, "Draw", TableGlyph::Draw, {}, U, {.accent = true, .count = "41"})
        ->Restyle()
        .Size(180 * U, 58 * U);
    TableWidgets::IconControl(pills, "Pick up", TableGlyph::Collect, {}, U)->Restyle().Size(180 * U, 58 * U);
    const auto rest = Shelf(page);
    TableWidgets::CornerControl(rest, "Options", TableGlyph::Settings, {}, U)->Restyle().Size(70 * U, 84 * U);
    // These two sizes are given without `U`, unlike the corner control above, whose 70 * U is
    // about 183 wide.
    TableWidgets::Control(rest, "Glass", {})->Restyle().Size(240, 100);
    TableWidgets::Control(rest, "Accent", {}, true)->Restyle().Size(240, 100);
    TableWidgets::Icon(rest, true);
    TableWidgets::Icon(rest, false);
    // The strip needs spare height for the tilt. A 300 by 436 card turned by 8 degrees is about
    // 474 high, and with its centre at 40 + 218 = 258 it reaches down to about 495 of 560.
    const auto cards = page->Add(Style().Height(560));
    TableWidgets::Card(cards, built.art.Card(12), {100, 40, 300, 436}, {.angle = -6, .selected = true});
    // Only this card gets the airborne shadow and the translucency, so the sheet shows it next to
    // a selected card lying on the table.
    const auto flying = TableWidgets::Card(cards, built.art.Card(30), {580, 40, 300, 436},
                                           {.angle = 8, .shadow = CardShadowProfile::Airborne(20)});
    TableWidgets::SetTranslucency(flying, built.art.Card(-1), 1);
    Shoot("table-controls");
}

} // namespace
} // namespace burraco
