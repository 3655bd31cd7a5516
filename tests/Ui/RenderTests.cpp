/*
 * Draws small scenes onto a surface of 108 by 192 pixels and checks single pixels of the result,
 * or draws the same scene in two ways and compares the images. A test adds elements under the
 * harness's root, takes a picture, changes something and takes the next one. The tests of coarser
 * texture levels first copy a texture into a render target with their own shader and then show
 * that target as a picture. The window tests run a live frame loop instead and send mouse events
 * straight to the window.
 */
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
// Each uses one channel alone, so a single channel of a pixel tells how much of that colour
// reached it.
constexpr Color Red(1, 0, 0), Blue(0, 0, 1);

/// Two triangles over the whole target, for the copying program below.
constexpr std::array<float, 8> Corners = {-1, -1, 1, -1, -1, 1, 1, 1};
// Both triangles share the diagonal from corner 1 to corner 2 and run counterclockwise, so face
// culling would treat them alike.
constexpr std::array<std::uint32_t, 6> Triangles = {0, 1, 2, 2, 1, 3};

/// A program that covers its target with `picture`, sampled by the expression `sample` of it, `uv` and `level`.
std::string CopyShader(std::string_view sample) {
    // The vertex half turns the picture over: the target's top, where corner.y is 1, gets uv.y 0,
    // which is the first row of the uploaded image. The expression is pasted in as it stands, so
    // it has to yield a vec4.
    return R"(
#ifdef VERTEX
layout(location = 0) in vec2 corner;
out vec2 uv;
void main() {
    uv = vec2(0.5 + 0.5 * corner.x, 0.5 - 0.5 * corner.y);
    gl_Position = vec4(corner, 0.0, 1.0);
}
#else
in vec2 uv;
uniform sampler2D picture;
uniform float level;
out vec4 color;
void main() { color = )" +
           std::string(sample) + "; }\n#endif\n";
}

TEST(Renderer, FadesGroupsAsOneAndNestsRoundedClips) {
    UiHarness screen(Tiny);
    screen.Root()->Restyle().Background(Black);
    // Faded as one, the blue child hides the red completely and then gives half of 255, about 128.
    // Were each box faded alone, a quarter of the red, about 64, would remain.
    const auto group = screen.Root()->Add(Style().At(0, 0, 400, 400).Opacity(0.5).Background(Red));
    group->Add(Style().Fill().Background(Blue));
    // On the screen this is a circle of radius 40 around (40, 140), and the one inside it is a
    // circle of radius 40 around (80, 140). White may show only where both overlap, from x 40 to
    // 80.
    const auto outer = screen.Root()->Add(Style().At(0, 1000, 800, 800).Radius(400).Clip());
    outer->Add(Style().At(400, 0, 800, 800).Radius(400).Rotate(45).Clip())->Add(Style().Fill().Background(White));

    const QImage picture = screen.Picture();
    EXPECT_EQ(qRed(picture.pixel(20, 20)), 0) << "the covered red must not show through";
    EXPECT_NEAR(qBlue(picture.pixel(20, 20)), 128, 1);
    // x 60 lies in both circles, x 30 only in the outer one and x 90 only in the inner one.
    EXPECT_EQ(picture.pixelColor(60, 140), Qt::white);
    EXPECT_EQ(picture.pixelColor(30, 140), Qt::black);
    EXPECT_EQ(picture.pixelColor(90, 140), Qt::black);
}

TEST(Renderer, LosesNoPictureWithItsContext) {
    UiHarness screen(Tiny);
    QImage pixels(64, 64, QImage::Format_RGB32);
    pixels.fill(Qt::green);
    const auto target = std::make_shared<RenderTarget>(QSize(8, 8), RenderTarget::Depth::No);
    // The painting uses nothing from outside, so running it again yields the same pixels.
    target->Paint([](Gpu& gpu) {
        // glClear ignores the viewport but heeds the scissor box. GL counts rows from the bottom,
        // so rows 4 to 7 are the upper half.
        gpu.Gl().glEnable(GL_SCISSOR_TEST);
        gpu.Gl().glScissor(0, 4, 8, 4);
        gpu.Gl().glClearColor(1, 0, 0, 1);
        gpu.Gl().glClear(GL_COLOR_BUFFER_BIT);
    });
    screen.Root()->Add<Picture>(Texture::FromImage(pixels, Texture::Mipmaps::Yes), ScaleMode::Fit, Style().Height(400));
    screen.Root()->Add<Picture>(target, ScaleMode::Stretch, Style().Height(400));
    screen.Root()->Add<Label>("♠ text", Style().FontSize(200));

    const QImage before = screen.Picture();
    // The square picture fits into a height of 400 as 400 by 400, centred from x 340 to 740. That
    // is pixels 34 to 73, so x 54 is green and x 10 is beside it. The target follows below from
    // pixel row 40, and row 45 is in its upper half.
    EXPECT_EQ(before.pixelColor(54, 20), Qt::green);
    EXPECT_NE(before.pixelColor(10, 20), Qt::green);
    EXPECT_EQ(before.pixelColor(54, 45), Qt::red) << "the target's upper half is on top";
    // The second picture needs textures, target and glyphs again after the context is gone, and
    // must equal the first in every pixel.
    screen.Renderer().ReleaseContext();
    EXPECT_EQ(screen.Picture(), before);
}

TEST(Renderer, MakesAPicturesCoarserLevelsAsTheDriverWould) {
    QImage noise(64, 48, QImage::Format_RGBA8888_Premultiplied);
    for (int y = 0; y < noise.height(); ++y) {
        // The remainders make neighbouring pixels differ strongly, so a slightly wrong average
        // shows. All pixels are opaque, which leaves their premultiplied colours as they are.
        for (int x = 0; x < noise.width(); ++x) noise.setPixel(x, y, qRgb(x * 37 % 256, y * 91 % 256, (x * y) % 256));
    }
    // textureLod names the level itself. With plain texture() the size on the screen would choose
    // it.
    const std::string copy = CopyShader("textureLod(picture, uv, level)");
    UiHarness screen(Tiny);
    const auto decoded = Texture::FromImage(noise, Texture::Mipmaps::Yes);
    // One level of the picture, pixel for pixel on the screen, from a texture that the driver made the levels of or
    // from ours.
    const auto shownLevel = [&](int level, bool byDriver) {
        // The target has one pixel for each texel of the level: 32 by 24 at level 1, 8 by 6 at
        // level 3. Samples therefore hit texel centres, where linear filtering returns the texel
        // unmixed.
        const auto target = std::make_shared<RenderTarget>(noise.size() / (1 << level), RenderTarget::Depth::No);
        // Captured by copy, so the painting does not depend on the locals of this call.
        target->Paint([=](Gpu& gpu) {
            auto& gl = gpu.Gl();
            auto& program = gpu.UseProgram(copy);
            program.setUniformValue("picture", 0);
            program.setUniformValue("level", static_cast<float>(level));
            GLuint name = 0;
            if (byDriver) {
                gl.glGenTextures(1, &name);
                gl.glBindTexture(GL_TEXTURE_2D, name);
                // GL keeps this setting from one upload to the next, so an earlier upload's row
                // length could otherwise apply here.
                gl.glPixelStorei(GL_UNPACK_ROW_LENGTH, noise.width());
                gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, noise.width(), noise.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                                noise.constBits());
                gl.glGenerateMipmap(GL_TEXTURE_2D);
                // A filter without mipmaps would read level 0 whatever `level` says.
                gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
            } else {
                gpu.Bind(decoded, 0);
            }
            gpu.DrawTriangles(Corners, {2}, Triangles);
            // 0 is never a texture's name, so it marks the case where nothing was made here. Draws
            // already issued still finish with a deleted texture.
            if (name) gl.glDeleteTextures(1, &name);
        });
        screen.Root()->Clear();
        // The multiplication comes before the shift: at level 1 the width is 640 >> 1 = 320 layout
        // pixels, or 32 on the screen, one for each pixel of the target.
        screen.Root()->Add<Picture>(target, ScaleMode::Stretch,
                                    Style().At(100, 100, 64 * 10 >> level, 48 * 10 >> level));
        return screen.Picture();
    };
    // Down to level 3 both sides halve without a remainder (64 x 48, 32 x 24, 16 x 12, 8 x 6), so
    // each texel stands for a whole block of two by two.
    for (const int at : {1, 2, 3}) EXPECT_EQ(shownLevel(at, true), shownLevel(at, false)) << at;
}

TEST(Renderer, LeavesATargetsCoarserLevelsToTheDriverUnlessGlRunsOnTheProcessor) {
    // Four quarters of their own colours, each shaded across, so that a level missing or out of place shows.
    QImage quarters(64, 48, QImage::Format_RGBA8888_Premultiplied);
    for (int y = 0; y < quarters.height(); ++y) {
        for (int x = 0; x < quarters.width(); ++x) {
            // Runs from 64 to 64 + 93 + 46 = 203, so it fits a byte and stays clear of black.
            const int shade = 64 + 3 * (x % 32) + 2 * (y % 24);
            quarters.setPixel(x, y, qRgb(x < 32 ? shade : 0, y < 24 ? shade : 0, (x < 32) == (y < 24) ? 0 : shade));
        }
    }
    const std::string copy = CopyShader("texture(picture, uv)");
    // Set while a target is painted, so it tells which way was in force for the latest picture.
    std::optional<Gpu::LevelMaker> maker;
    // Coarser levels are sampled at all these sizes, held halved at the last two. A level missing anywhere would leave
    // the texture incomplete, which draws black.
    const auto shown = [&] {
        // A new harness for each run, so that the second run cannot show targets finished in the
        // first.
        UiHarness screen(Tiny);
        screen.Root()->Restyle().Background(Black);
        double top = 0;
        for (const int fraction : {2, 3, 7, 16}) {
            const auto target =
                std::make_shared<RenderTarget>(quarters.size(), RenderTarget::Depth::No, Texture::Mipmaps::Yes);
            // The painting holds the source texture itself, while `maker` is written through a
            // reference.
            target->Paint([&, picture = Texture::FromImage(quarters)](Gpu& gpu) {
                maker = gpu.TargetLevelMaker();
                gpu.UseProgram(copy).setUniformValue("picture", 0);
                gpu.Bind(picture, 0);
                gpu.DrawTriangles(Corners, {2}, Triangles);
            });
            // The target is 64 texels wide. Shown at a half it covers 32 pixels, which suits level
            // 1; at a sixteenth it covers 4, which suits level 4.
            const double width = 640.0 / fraction, height = 480.0 / fraction;
            screen.Root()->Add<Picture>(target, ScaleMode::Stretch, Style().At(50, top, width, height));
            top += height + 50;
        }
        return screen.Picture();
    };
    const QImage byProcessor = shown();
    EXPECT_EQ(maker, Gpu::LevelMaker::Processor) << "the tests' GL runs on the processor";
    // In force until the end of the test, so the processor's picture has to be taken before this
    // line.
    const ForcedTargetLevels driver(Gpu::LevelMaker::Driver);
    const QImage byDriver = shown();
    EXPECT_EQ(maker, Gpu::LevelMaker::Driver);
    // The loop below walks both images by the size of one, so differing sizes must stop the test
    // here.
    ASSERT_EQ(byDriver.size(), byProcessor.size());
    // Drivers filter as they like, but not far from the average of each block.
    for (qsizetype at = 0; at < byDriver.sizeInBytes(); ++at)
        ASSERT_NEAR(byDriver.constBits()[at], byProcessor.constBits()[at], 4) << at;
}

TEST(Renderer, DecodesThePicturesOfAFrameAheadOnlyOnce) {
    UiHarness screen(Tiny);
    // Atomic, so the count holds on whatever thread the decoding runs.
    std::atomic<int> decoded = 0;
    QImage pixels(64, 64, QImage::Format_RGB32);
    pixels.fill(Qt::green);
    const auto picture = std::make_shared<Texture>(pixels.size(), Texture::Mipmaps::Yes, [&] {
        ++decoded;
        return pixels;
    });
    screen.Root()->Add<Picture>(picture, ScaleMode::Stretch, Style().At(0, 0, 500, 500));

    // A renderer of its own has drawn nothing yet, so it cannot have the picture already.
    ui::Renderer renderer;
    const auto& list = screen.Paint();
    renderer.DecodeAhead(list);
    renderer.DrawOffscreen(list);
    // A count of 2 would mean that drawing did not use what was decoded ahead, and 0 that the
    // picture was never fetched.
    EXPECT_EQ(decoded, 1);
    EXPECT_EQ(renderer.ReadPixels().pixelColor(20, 20), Qt::green);
}

TEST(Renderer, DrawsAgainOnlyWhatChangedYetAsIfItDrewEverything) {
    UiHarness screen(Tiny);
    screen.Root()->Restyle().Background(Black);
    QImage pixels(16, 16, QImage::Format_RGB32);
    pixels.fill(Qt::green);
    const auto texture = Texture::FromImage(pixels, Texture::Mipmaps::Yes);
    const auto box = screen.Root()->Add(Style().At(100, 100, 200, 200).Radius(40).Background(Red));
    const auto picture = screen.Root()->Add<Picture>(texture, ScaleMode::Stretch, Style().At(600, 100, 300, 300));
    const auto group = screen.Root()->Add(Style().At(100, 1200, 600, 400).Opacity(0.6).Background(Blue));
    const auto inner = group->Add(Style().At(50, 50, 200, 200).Radius(30).Background(White));
    screen.Root()->Add<Label>("♠ 7", Style().At(100, 600, 800, 300).FontSize(200));
    // A video's frame, held halved, turned, and changing only in places.
    QImage frame(128, 128, QImage::Format_RGBA8888_Premultiplied);
    frame.fill(Qt::magenta);
    const auto video = Texture::FromImage(frame, Texture::Mipmaps::Shown);
    screen.Root()->Add<Picture>(video, ScaleMode::Stretch, Style().At(700, 1250, 300, 300).Rotate(12));
    // Changes a block of the frame and passes the whole frame on. A known block is named as the
    // only changed part; otherwise the texture is told nothing about where. An empty QRect ends at
    // -1, so the loops write nothing and the update names an empty area.
    const auto paintFrame = [&](QRect block, Qt::GlobalColor colour, bool known) {
        for (int y = block.top(); y <= block.bottom(); ++y) {
            for (int x = block.left(); x <= block.right(); ++x) frame.setPixel(x, y, QColor(colour).rgba());
        }
        video->Update(frame, known ? std::optional(block) : std::nullopt);
    };

    // How much of the surface a step may draw again. Either leaves the area open, but the picture
    // must still change.
    enum class Drawn { Everything, Part, Little, Nothing, Either };
    // One change to the scene, made between two draws.
    struct Step {
        const char* change;
        std::function<void()> make;
        Drawn drawn;
    };
    // The steps build on each other, so their order matters: the box, for one, can be moved only
    // before it goes. In the last step the inner box covers 108 by 150 of the 108 by 192 pixels,
    // and one area for the whole surface is expected.
    const std::vector<Step> steps = {
        {"the first frame", [] {}, Drawn::Everything},
        {"nothing", [] {}, Drawn::Nothing},
        {"a box moves", [&] { box->Restyle().Left(140); }, Drawn::Part},
        {"a box changes colour", [&] { box->Restyle().Background(White); }, Drawn::Part},
        {"a picture changes its pixels", [&] { pixels.fill(Qt::yellow), texture->Update(pixels); }, Drawn::Part},
        {"a picture is replaced", [&] { pixels.fill(Qt::cyan), picture->SetTexture(Texture::FromImage(pixels)); },
         Drawn::Part},
        {"a corner of a video frame changes",
         [&] {
             // 16 of 128 texels on a picture 30 pixels wide are under 4 pixels, far below the
             // limit for Little.
             paintFrame({0, 0, 16, 16}, Qt::white, true);
         },
         Drawn::Little},
        {"two frames come between draws",
         [&] {
             // Both blocks must be drawn again, so the second update must not make the renderer
             // forget the first.
             paintFrame({100, 20, 10, 10}, Qt::black, true), paintFrame({30, 100, 4, 4}, Qt::cyan, true);
         },
         Drawn::Part},
        {"a video frame is the same", [&] { paintFrame({}, Qt::black, true); }, Drawn::Nothing},
        {"a video frame changes, but not where",
         [&] {
             paintFrame({60, 60, 8, 8}, Qt::red, false);
         },
         Drawn::Part},
        {"a box moves in a faded group", [&] { inner->Restyle().Left(300); }, Drawn::Part},
        {"the group fades further", [&] { group->Restyle().Opacity(0.3); }, Drawn::Part},
        {"a box appears in the group", [&] { group->Add(Style().At(0, 300, 100, 100).Background(Red)); },
         Drawn::Either},
        {"the box goes", [&] { box->Remove(); }, Drawn::Either},
        {"the group shows in full", [&] { group->Restyle().Opacity(1); }, Drawn::Either},
        {"a box covers most", [&] { inner->Restyle().At(-100, -1200, 1080, 1500); }, Drawn::Everything},
    };
    // `partly` goes on from its own last image, while `wholly` draws the full list each time and
    // gives the image to match.
    ui::Renderer partly, wholly;
    const QRect surface(QPoint(), Tiny);
    QImage last;
    for (const auto& [change, make, drawn] : steps) {
        SCOPED_TRACE(change);
        make();
        const auto& list = screen.Paint();
        partly.DrawOffscreen(list, ui::Renderer::Redraw::Changes);
        wholly.DrawOffscreen(list);
        const QImage shown = partly.ReadPixels();
        EXPECT_EQ(shown, wholly.ReadPixels());
        // Also proves that a step changes something visible. The first frame is compared with a
        // null image, which equals no drawn one.
        EXPECT_EQ(shown == last, drawn == Drawn::Nothing);
        last = shown;

        // Areas that overlap count twice, so this is never less than what was really covered.
        int redrawn = 0;
        for (const QRect& area : partly.Redrawn()) redrawn += area.width() * area.height();
        if (drawn == Drawn::Everything) {
            EXPECT_EQ(partly.Redrawn(), std::vector{surface});
        } else if (drawn == Drawn::Part) {
            EXPECT_GT(redrawn, 0);
            // A quarter of the 20736 pixels is 5184, and the hundredth below is 207.
            EXPECT_LT(redrawn, surface.width() * surface.height() / 4);
        } else if (drawn == Drawn::Little) {
            EXPECT_GT(redrawn, 0);
            EXPECT_LT(redrawn, surface.width() * surface.height() / 100);
        } else if (drawn == Drawn::Nothing) {
            EXPECT_EQ(redrawn, 0);
        }
    }
}

TEST(Window, CentresTheLayoutTakesTheMouseAndRestsWhenNothingChanges) {
    FrameLoop loop(FrameLoop::Clock::Live);
    // The 9:16 layout is 360 wide at a height of 640, which leaves a bar of (800 - 360) / 2 = 220
    // on either side.
    Window window({800, 640});
    int frames = 0, clicks = 0;
    const auto counter = window.drawn.Connect([&] { ++frames; });
    window.GetPanel().Root()->Add<Button>([&] { ++clicks; }, "", Style().Size(300));
    // Events are then handled until a frame was drawn and the loop plans no other, so opening is
    // over before the clicks start.
    window.Open();
    while (frames == 0 || loop.NextFrameTime()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_EQ(window.GetPanel().Root()->Layout().size(), QSizeF(1080, 1920));

    // x 270 is 50 past the left bar. At three layout pixels to one of the window this is (150,
    // 150), the middle of the button.
    for (const QPointF point : {QPointF(50, 50), QPointF(270, 50)}) {
        for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, point, point, Qt::LeftButton, Qt::NoButton, {});
            QCoreApplication::sendEvent(&window, &event);
        }
    }
    EXPECT_EQ(clicks, 1) << "the first point lies in a side bar";
    // The clicks changed nothing visible, so no frame may be left waiting.
    EXPECT_FALSE(loop.NextFrameTime());
}

TEST(Window, APressEndsThePauseOfAWindowThatWasNeverReallyMinimised) {
    FrameLoop loop(FrameLoop::Clock::Live);
    Window window({360, 640});
    window.Open();
    window.showMinimized();
    // Without a pause here the last check would hold for no reason.
    ASSERT_TRUE(loop.Paused());

    QMouseEvent press(QEvent::MouseButtonPress, QPointF(50, 50), QPointF(50, 50), Qt::LeftButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(&window, &press);
    EXPECT_FALSE(loop.Paused());
}

} // namespace
} // namespace burraco::ui
