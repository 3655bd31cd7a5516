#include "Platform/FrameLoop.h"
#include "Support/Ui/UiHarness.h"
#include "Ui/Render/Gpu.h"
#include "Ui/Render/RenderTarget.h"
#include "Ui/Window.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace burraco::ui {
namespace {

/// One device pixel to ten layout pixels.
constexpr QSize Tiny(108, 192);
constexpr Color Red(1, 0, 0), Blue(0, 0, 1);

TEST(Renderer, FadesGroupsAsOneAndNestsRoundedClips) {
    UiHarness screen(Tiny);
    screen.Root()->Restyle().Background(Black);
    const auto group = screen.Root()->Add(Style().At(0, 0, 400, 400).Opacity(0.5).Background(Red));
    group->Add(Style().Fill().Background(Blue));
    const auto outer = screen.Root()->Add(Style().At(0, 1000, 800, 800).Radius(400).Clip());
    outer->Add(Style().At(400, 0, 800, 800).Radius(400).Rotate(45).Clip())->Add(Style().Fill().Background(White));

    const QImage picture = screen.Picture();
    EXPECT_EQ(qRed(picture.pixel(20, 20)), 0) << "the covered red must not show through";
    EXPECT_NEAR(qBlue(picture.pixel(20, 20)), 128, 1);
    EXPECT_EQ(picture.pixelColor(60, 140), Qt::white);
    EXPECT_EQ(picture.pixelColor(30, 140), Qt::black);
    EXPECT_EQ(picture.pixelColor(90, 140), Qt::black);
}

TEST(Renderer, LosesNoPictureWithItsContext) {
    UiHarness screen(Tiny);
    QImage pixels(64, 64, QImage::Format_RGB32);
    pixels.fill(Qt::green);
    const auto target = std::make_shared<RenderTarget>(QSize(8, 8), RenderTarget::Depth::No);
    target->Paint([](Gpu& gpu) {
        gpu.Gl().glEnable(GL_SCISSOR_TEST);
        gpu.Gl().glScissor(0, 4, 8, 4);
        gpu.Gl().glClearColor(1, 0, 0, 1);
        gpu.Gl().glClear(GL_COLOR_BUFFER_BIT);
    });
    screen.Root()->Add<Picture>(Texture::FromImage(pixels, Texture::Mipmaps::Yes), ScaleMode::Fit, Style().Height(400));
    screen.Root()->Add<Picture>(target, ScaleMode::Stretch, Style().Height(400));
    screen.Root()->Add<Label>("♠ text", Style().FontSize(200));

    const QImage before = screen.Picture();
    EXPECT_EQ(before.pixelColor(54, 20), Qt::green);
    EXPECT_NE(before.pixelColor(10, 20), Qt::green);
    EXPECT_EQ(before.pixelColor(54, 45), Qt::red) << "the target's upper half is on top";
    screen.Renderer().ReleaseContext();
    EXPECT_EQ(screen.Picture(), before);
}

TEST(Window, CentresTheLayoutTakesTheMouseAndRestsWhenNothingChanges) {
    FrameLoop loop(FrameLoop::Clock::Live);
    Window window({800, 640});
    int frames = 0, clicks = 0;
    const auto counter = window.drawn.Connect([&] { ++frames; });
    window.GetPanel().Root()->Add<Button>([&] { ++clicks; }, "", Style().Size(300));
    window.Open();
    while (frames == 0 || loop.NextFrameTime()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_EQ(window.GetPanel().Root()->Layout().size(), QSizeF(1080, 1920));

    for (const QPointF point : {QPointF(50, 50), QPointF(270, 50)}) {
        for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, point, point, Qt::LeftButton, Qt::NoButton, {});
            QCoreApplication::sendEvent(&window, &event);
        }
    }
    EXPECT_EQ(clicks, 1) << "the first point lies in a side bar";
    EXPECT_FALSE(loop.NextFrameTime());
}

TEST(Window, APressEndsThePauseOfAWindowThatWasNeverReallyMinimised) {
    FrameLoop loop(FrameLoop::Clock::Live);
    Window window({360, 640});
    window.Open();
    window.showMinimized();
    ASSERT_TRUE(loop.Paused());

    QMouseEvent press(QEvent::MouseButtonPress, QPointF(50, 50), QPointF(50, 50), Qt::LeftButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(&window, &press);
    EXPECT_FALSE(loop.Paused());
}

} // namespace
} // namespace burraco::ui
