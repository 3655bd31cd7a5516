/*
 * Builds form controls on a page that fills the harness's screen, works them by touch, keys and
 * simulated time, and reads back their styles, values and callbacks. The fixture keeps the page,
 * and tests that need a fresh one clear it. Time passes only when a test advances it, which lets
 * the keyboard test place an edit just before or after a limit.
 */
#include "Support/Ui/UiHarness.h"
#include "Widgets/FormWidgets.h"

#include <gmock/gmock.h>

namespace burraco {
namespace {

using namespace FormWidgets;
using testing::ElementsAre;

// The page is made from the screen's root, so `screen` has to be declared before it.
struct Form : testing::Test {
    void ShowKeyboard(bool shown) { screen.Panel().SetScreen({.keyboardHeight = shown ? 800.0 : 0}); }

    static constexpr double U = 2;
    UiHarness screen;
    ui::ElementPtr page = screen.Root()->Add(ui::Style().Fill());
};

TEST_F(Form, ButtonsLookPressedOnlyWhileEnabledAndComeBackToTheirOwnColours) {
    const auto primary = Primary(page, "Play", {}, U);
    // Whichever button is asked about, the gradient is that of `primary`. For the other buttons it
    // is a constant part of the tuple, and their colours make the difference.
    const auto look = [&](const ui::ElementPtr& button) {
        return std::tuple(button->GetStyle().background, button->GetStyle().textColor,
                          primary->Find<VerticalGradient>()->Stops().size());
    };
    for (const auto& button : {primary, DangerButton(page, "Delete", {}, U), Link(page, "Terms", {}, U),
                               BackPill(page, "Back", {}, U), MenuRow(page, "key", "Row", {}, {}, U)}) {
        SCOPED_TRACE(button->Tooltip().toStdString());
        const auto idle = look(button);
        const QPointF middle = button->WorldBounds().center();
        screen.Down(middle);
        EXPECT_NE(look(button), idle);
        screen.Up(middle);
        EXPECT_EQ(look(button), idle);
        button->SetEnabled(false);
        screen.Down(middle);
        EXPECT_EQ(look(button), idle);
        // Ends the press on the disabled button, so the next one starts with no finger down.
        screen.Cancel();
    }
}

TEST_F(Form, AToggleRowReportsEachFlipUnlessDisabled) {
    std::vector<bool> states;
    const auto record = [&](bool on) { states.push_back(on); };
    const auto row = ToggleRow(page, "motion", "Motion", {}, true, record, U);
    ToggleRow(page, "bulb", "Locked", {}, true, record, U, true, false);
    // Motion starts on, so its two taps report false and then true. A report from the locked row
    // would add a third entry.
    for (const char* title : {"Motion", "Locked", "Motion"}) screen.Tap(title);
    EXPECT_THAT(states, ElementsAre(false, true));
}

TEST_F(Form, APasswordFieldLimitsAndRevealsItsText) {
    const Field field =
        TextInput(page, "Password", {}, U, {.password = true, .showLabel = "Mostra", .hideLabel = "Nascondi"});
    screen.Tap(field.box->WorldBounds().topLeft() + QPointF(20, 60));
    // 200 characters are typed to run past the limit of 128.
    screen.Type(QString(200, 'x'));
    EXPECT_EQ(field.input->Value().size(), 128);
    EXPECT_TRUE(field.input->Masked());
    screen.Tap("Mostra");
    EXPECT_FALSE(field.input->Masked());
    screen.Tap("Nascondi");
    EXPECT_TRUE(field.input->Masked());

    field.Say("Too long", true);
    EXPECT_TRUE(screen.Shows("Too long"));
    field.Say({});
    EXPECT_FALSE(field.status->Shown());
}

TEST_F(Form, OnlyTheRevertOfAClosingKeyboardIsUndone) {
    struct Case {
        bool keyboardStays;
        double delay;
        QString changedTo, expected;
    };
    // Only the first case is undone: the keyboard closes and 0.3 seconds later the text falls back
    // to the empty value it had before typing. After 1.2 seconds, with the keyboard still up, or
    // with "ab", which is not the former value, the change counts as meant.
    for (const Case& test :
         {Case{false, 0.3, "", "abc"}, {false, 1.2, "", ""}, {true, 0.3, "", ""}, {false, 0.3, "ab", "ab"}}) {
        page->Clear();
        const auto input = TextInput(page, "Name", {}, U).input;
        input->Focus();
        ShowKeyboard(true);
        screen.Type("abc");
        screen.Advance(0.25);
        ShowKeyboard(test.keyboardStays);
        screen.Advance(test.delay);
        input->SetValue(test.changedTo);
        screen.Advance();
        EXPECT_EQ(input->Value(), test.expected);
    }
}

TEST_F(Form, TheCodeEntryShowsDigitsOnlyAndMayCloseItsPage) {
    const auto code = Code(page, U);
    QStringList reported;
    code->OnChanged([&](const QString& digits) {
        reported << digits;
        // Clears the page while the entry is still reporting, so the entry must survive the
        // removal of its own element.
        if (digits.size() == CodeEntry::Length) page->Clear();
    });
    screen.Tap(code);
    screen.Type("4x2");
    EXPECT_THAT(screen.Texts(), ElementsAre("4", "2"));
    // Two digits are in, so the third cell is the next to fill and carries the brass border.
    EXPECT_EQ(code->FindAll<ui::Label>()[2]->GetStyle().borderColor.left, Brass);
    // Seven digits remain without the letter and the space, and the seventh is cut. The sixth
    // completes the code, which clears the page from inside this call.
    code->Set("12a3 4567");
    EXPECT_EQ(reported.last(), "123456");
}

TEST_F(Form, AFanKeepsThePlaceOfAMissingPicture) {
    const TexturePtr print = Texture::FromImage(QImage(2, 2, QImage::Format_RGB32));
    const auto cards = CardFan(page, {print, nullptr, print}, 50, 20, 6, U)->Children();
    ASSERT_EQ(cards.size(), 2);
    // Only two elements exist, yet they lie two steps of 20 * U apart, and their turns of -6 and 6
    // leave the middle place free.
    EXPECT_EQ(cards[1]->Layout().x() - cards[0]->Layout().x(), 2 * 20 * U);
    EXPECT_EQ(cards[0]->GetStyle().rotation, -6);
    EXPECT_EQ(cards[1]->GetStyle().rotation, 6);
}

} // namespace
} // namespace burraco
