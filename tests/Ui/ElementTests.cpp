/*
 * Checks the element tree itself: layout, picking, event order, lifetime, pointer capture and
 * transitions. Handlers add a letter each to a trace, so the order of events can be compared as
 * one string.
 */
#include "Platform/FrameLoop.h"
#include "Support/Ui/UiHarness.h"

#include <gtest/gtest.h>

namespace burraco::ui {
namespace {

TEST(Element, LaysOutByFlexRulesAndReportsChanges) {
    UiHarness screen;
    const auto row = screen.Root()->Add(Style().Row().Height(100).Padding(10).Border(Black, 5));
    const auto fixed = row->Add(Style().Width(Percent(20)).MarginLeft(-10));
    const auto growing = row->Add(Style().Grow());
    const auto pinned = row->Add(Style().Absolute().Right(0).Bottom(-20).Size(30));
    // Border and padding inset the content by 15 and leave 1050 of the row's 1080, of which 20
    // percent is 210. The negative margin moves the first child to 5, and the second grows from
    // 215 to 1065. The pinned child is measured from the inside of the border, without the
    // padding: 1075 - 30 = 1045.
    EXPECT_EQ(fixed->Layout(), QRectF(5, 15, 210, 70));
    EXPECT_EQ(growing->Layout(), QRectF(215, 15, 850, 70));
    EXPECT_EQ(pinned->Layout(), QRectF(1045, 85, 30, 30));

    int changes = 0;
    growing->On(EventType::GeometryChanged, [&] { ++changes; });
    // An invisible element keeps its space, so its neighbour does not change; without display it
    // gives the space up.
    fixed->Restyle().Visible(false);
    screen.Advance();
    EXPECT_EQ(changes, 0);
    fixed->Restyle().Display(false);
    screen.Advance();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(growing->Layout().width(), 1050);
}

TEST(Element, PicksThroughTransformsAndPassThroughParents) {
    UiHarness screen;
    const auto layer =
        screen.Root()->Add(Style().At(100, 100, 400, 400).PassThrough().Origin(0, 0).Rotate(90).Scale(2));
    const auto child = layer->Add(Style().At(100, 0, 50, 20));
    // A point (x, y) of the layer lands at (100 - 2y, 100 + 2x), so the child's x of 100 to 150
    // becomes 300 to 400 on the screen. Cutting the layer to a width of 90 below clips the child
    // away.
    EXPECT_EQ(child->WorldBounds(), QRectF(60, 300, 40, 100));
    EXPECT_EQ(screen.Panel().Pick({80, 350}), child.get());
    EXPECT_EQ(screen.Panel().Pick({80, 250}), screen.Root().get());
    layer->Restyle().Width(90).Clip();
    EXPECT_EQ(screen.Panel().Pick({80, 350}), screen.Root().get());
}

TEST(Element, EventsGoDownThenUpUntilStopped) {
    UiHarness screen;
    const auto outer = screen.Root()->Add(Style().Fill());
    const auto inner = outer->Add(Style().Fill());
    std::string trace;
    outer->OnCapture(EventType::PointerDown, [&] { trace += 'a'; });
    outer->On(EventType::PointerDown, [&] { trace += 'd'; });
    inner->On(EventType::PointerDown, [&] { trace += 'c'; });
    inner->OnCapture(EventType::PointerDown, [&] { trace += 'b'; });
    inner->On(EventType::Click, [&] { trace += '!'; });
    screen.Tap(QPointF(5, 5));
    // Stopped on its way down, the release does not reach the inner element and no click follows.
    outer->OnCapture(EventType::PointerUp, [](Event& event) { event.Stop(); });
    screen.Tap(QPointF(5, 5));
    EXPECT_EQ(trace, "abcd!abcd");
}

TEST(Element, AHandlerMayClearItsOwnTreeAndNothingLeaks) {
    UiHarness screen;
    std::string trace;
    std::weak_ptr<Element> watched;
    {
        const auto page = screen.Root()->Add(Style().Fill());
        const auto button = page->Add<Button>(nullptr, "Close", Style().Fill());
        // The closure holds the page and the button that owns it, a cycle that Clear has to break
        // while the closure is running. The long string lives on the heap, so reading it
        // afterwards shows that the closure still exists.
        button->SetAction([&, page, button, word = std::string(40, 'x')] {
            screen.Root()->Clear();
            trace += word.front();
        });
        button->On(EventType::Detach, [&trace, button] { trace += 'd'; });
        button->Every(0.5, [&trace, page] { trace += 't'; });
        watched = button;
    }
    screen.Tap("Close");
    screen.Advance(2);
    EXPECT_EQ(trace, "dx");
    EXPECT_TRUE(watched.expired());
    // With the button gone its timer must be gone too, or the loop would still have a frame to
    // wait for.
    EXPECT_FALSE(FrameLoop::Current().NextFrameTime());
}

TEST(Element, CaptureFollowsThePointerAndItsLossIsAnnounced) {
    UiHarness screen;
    const auto button = screen.Root()->Add<Button>(nullptr, "", Style().Size(100));
    std::string trace;
    button->SetAction([&] { trace += '!'; });
    button->On(EventType::PointerMove, [&] { trace += 'm'; });
    button->On(EventType::PointerLeave, [&] { trace += 'l'; });
    button->On(EventType::CaptureLost, [&] { trace += 'x'; });
    screen.Down({50, 50});
    // The captured button still gets the move outside its bounds, after the leave.
    screen.Move({500, 500});
    screen.Up({500, 500});
    EXPECT_EQ(std::exchange(trace, {}), "lmx") << "a press that slides off is no click";
    screen.Down({50, 50});
    button->Remove();
    screen.Up({50, 50});
    EXPECT_EQ(trace, "x");
}

TEST(Element, PositionGlidesWhenItHasATransition) {
    UiHarness screen;
    const auto knob = screen.Root()->Add(Style().At(0, 0, 10, 10).PositionTransition(0.2));
    screen.Advance();
    knob->Restyle().Left(100);
    screen.Advance(0.1);
    // Halfway through, the wide tolerance accepts 30 to 90 and so leaves the easing curve open.
    EXPECT_NEAR(knob->WorldBounds().x(), 60, 30);
    screen.Advance(0.2);
    EXPECT_EQ(knob->WorldBounds().x(), 100);
}

} // namespace
} // namespace burraco::ui
