/*
 * Exercises buttons, labels, text fields and scroll views through simulated keys, touches and
 * mouse moves. Each test builds one control on its own screen, acts on it and compares what the
 * callbacks collected or what the layout says.
 */
#include "Support/Ui/UiHarness.h"
#include "Ui/Tooltips.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace burraco::ui {
namespace {

TEST(Button, TheKeyboardSkipsDisabledAndCoveredButtons) {
    UiHarness screen;
    QString pressed;
    const auto add = [&](const ElementPtr& parent, const QString& text) {
        return parent->Add<Button>([&pressed, text] { pressed += text; }, text, Style().Height(100));
    };
    add(screen.Root(), "covered");
    const auto page = screen.Root()->Add(Style().Fill());
    add(page, "a");
    add(page, "disabled")->SetEnabled(false);
    add(page, "b");
    screen.Tap("disabled");
    // Three rounds for two usable buttons: focus goes to a, then b, then wraps round to a. The
    // button under the page and the disabled one are passed over.
    for (int i = 0; i < 3; ++i) {
        screen.Key(Qt::Key_Tab);
        screen.Key(Qt::Key_Space);
    }
    EXPECT_EQ(pressed, "aba");
}

TEST(Button, AnIconShowsItsTooltipToARestingMouse) {
    UiHarness screen;
    ShowTooltips(screen.Root());
    screen.Root()->Add<Button>(nullptr, "", Style().Size(100))->SetTooltip("Menu");
    screen.Move({50, 50}, MousePointer);
    screen.Advance(1);
    EXPECT_TRUE(screen.Shows("Menu"));
    screen.Move({500, 500}, MousePointer);
    EXPECT_FALSE(screen.Shows("Menu"));
}

TEST(Label, WrapsKeepsSpacesAndReadsNoMarkup) {
    UiHarness screen;
    const auto size = [&](const QString& text, Style style = {}) {
        // Aligned to the start, a label keeps the width of its own text instead of being stretched
        // to its parent.
        return screen.Root()->Add<Label>(text, style.FontSize(40).AlignSelf(Align::Start))->Layout().size();
    };
    EXPECT_GT(size("a  b").width(), size("a b").width());
    EXPECT_GT(size("<b>a</b>").width(), 3 * size("a").width());
    EXPECT_NEAR(size("one two three", Style().MaxWidth(120).Wrap()).height(), 3 * size("one").height(), 0.01);
    EXPECT_NEAR(size("one two three", Style().MaxWidth(120).Ellipsis()).height(), size("one").height(), 0.01);
    EXPECT_TRUE(screen.ClippedTexts().isEmpty());
    // Neither wrapped nor shortened, this text overflows its 120 and is the one reported as
    // clipped.
    size("one two three", Style().MaxWidth(120));
    EXPECT_EQ(screen.ClippedTexts().size(), 1);
}

TEST(TextField, EditsWholeCharactersWithinItsLimit) {
    UiHarness screen;
    const auto field = screen.Root()->Add<TextField>("", Style().FontSize(40), TextFieldOptions{.maxLength = 6});
    QStringList changes;
    field->OnChange([&](const QString& value, const QString&) { changes << value; });
    screen.Tap(field);
    // The limit counts UTF-16 units. The line break is dropped, which leaves 1 + 2 + 1 + 1 = 5
    // units, and the last emoji would make 7, so it is refused whole rather than cut in half.
    // Backspace later removes the other emoji in one step.
    screen.Type("a😀b\nc😀");
    screen.Key(Qt::Key_Left);
    screen.Key(Qt::Key_Left);
    screen.Key(Qt::Key_Backspace);
    screen.Key(Qt::Key_End, Qt::ShiftModifier);
    screen.Key(Qt::Key_X, Qt::ControlModifier);
    screen.Key(Qt::Key_Home);
    screen.Key(Qt::Key_V, Qt::ControlModifier);
    // An unfinished composition reports no change; neither does SetValueSilently below.
    screen.Panel().Dispatch({.type = EventType::TextInput, .composition = "´"});
    screen.Type("é");
    field->SetValueSilently("quiet");
    EXPECT_EQ(changes, QStringList({"a😀bc", "abc", "a", "bca", "bcéa"}));

    field->SetMasked(true);
    screen.Key(Qt::Key_A, Qt::ControlModifier);
    screen.Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "bc") << "a masked field is not copied";
    screen.Tap(QPointF(500, 1500));
    EXPECT_FALSE(field->Focused());
}

TEST(TextField, SeveralLinesGrowAndAreWalkedByTheArrows) {
    UiHarness screen;
    const auto field = screen.Root()->Add<TextField>("one", Style().FontSize(40), TextFieldOptions{.multiline = true});
    const double line = field->Layout().height();
    field->Focus();
    screen.Key(Qt::Key_Return);
    // The caret comes from the start of the empty second line, so it lands before the o.
    screen.Key(Qt::Key_Up);
    screen.Type(">");
    EXPECT_EQ(field->Value(), ">one\n");
    EXPECT_NEAR(field->Layout().height(), 2 * line, 0.01);
}

TEST(ScrollView, ADragScrollsInsteadOfClickingAndCoastsToTheEnd) {
    UiHarness screen;
    const auto view = screen.Root()->Add<ScrollView>(Style().Height(1000));
    int clicks = 0;
    for (int i = 0; i < 10; ++i)
        view->Content()->Add<Button>([&] { ++clicks; }, QString::number(i), Style().Height(200));
    screen.Drag({500, 900}, {500, 500}, 0.1);
    EXPECT_EQ(clicks, 0);
    // Ten buttons of 200 in a view of 1000 leave 1000 to scroll. The drag covers 400 and its
    // momentum the rest. Three wheel steps then go back by 150, and with one button removed the
    // furthest offset is 800.
    screen.Advance(3);
    EXPECT_EQ(view->Offset(), 1000);
    screen.Wheel({500, 500}, -3);
    EXPECT_EQ(view->Offset(), 850);
    screen.Tap("0");
    EXPECT_EQ(clicks, 1);
    view->SetOffset(5000);
    view->Content()->Children().back()->Remove();
    screen.Advance();
    EXPECT_EQ(view->Offset(), 800);
}

} // namespace
} // namespace burraco::ui
