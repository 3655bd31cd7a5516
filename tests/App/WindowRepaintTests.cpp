#include "App/AppServices.h"
#include "App/PremiumTableView.h"
#include "Platform/FrameLoop.h"
#include "Support/Device/FakeDevice.h"
#include "Support/Locale/LanguageScope.h"
#include "Support/Video/FakeVideo.h"
#include "Table/Ambient/ActorLayer.h"
#include "Ui/Render/Renderer.h"
#include "Ui/Viewport.h"
#include "Ui/Window.h"

#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPainter>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <chrono>
#include <memory>
#include <thread>

namespace burraco {
namespace {

/// Another client of the window's X server, which does to the window what a desktop without a compositor does, and
/// reads what the server holds of it.
class Desktop {
public:
    Desktop() : connection_(xcb_connect(nullptr, nullptr), xcb_disconnect) {}

    /// Shows a plain window over part of the screen until the server has painted it, then closes it.
    void Cover(QRect box, const std::function<void()>& whileCovered) {
        const xcb_screen_t& screen = *xcb_setup_roots_iterator(xcb_get_setup(Connection())).data;
        const xcb_window_t cover = xcb_generate_id(Connection());
        const std::array<std::uint32_t, 2> values{screen.white_pixel, 1};
        xcb_create_window(Connection(), XCB_COPY_FROM_PARENT, cover, screen.root, static_cast<std::int16_t>(box.x()),
                          static_cast<std::int16_t>(box.y()), static_cast<std::uint16_t>(box.width()),
                          static_cast<std::uint16_t>(box.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          screen.root_visual, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values.data());
        xcb_map_window(Connection(), cover);
        Sync();
        whileCovered();
        xcb_destroy_window(Connection(), cover);
        Sync();
    }
    void Unmap(xcb_window_t window) {
        xcb_unmap_window(Connection(), window);
        Sync();
    }
    void Map(xcb_window_t window) {
        xcb_map_window(Connection(), window);
        Sync();
    }
    void Resize(xcb_window_t window, QSize size) {
        const std::array<std::uint32_t, 2> values{static_cast<std::uint32_t>(size.width()),
                                                  static_cast<std::uint32_t>(size.height())};
        xcb_configure_window(Connection(), window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values.data());
        Sync();
    }

    /// The window's pixels as the server holds them, for a window of 24 bits a pixel.
    QImage Grab(xcb_window_t window) {
        const auto geometry = Reply(xcb_get_geometry_reply, xcb_get_geometry(Connection(), window));
        if (!geometry || geometry->depth != 24) return {};
        const auto image = Reply(xcb_get_image_reply, xcb_get_image(Connection(), XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0,
                                                                    0, geometry->width, geometry->height, ~0U));
        if (!image) return {};
        QImage shown(geometry->width, geometry->height, QImage::Format_RGB32);
        const auto* pixels = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(image.get()));
        for (int y = 0; y < shown.height(); ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(shown.scanLine(y));
            for (int x = 0; x < shown.width(); ++x) row[x] = pixels[y * shown.width() + x] | 0xff000000;
        }
        return shown;
    }

private:
    xcb_connection_t* Connection() const { return connection_.get(); }
    void Sync() { Reply(xcb_get_input_focus_reply, xcb_get_input_focus(Connection())); }

    template <typename Answer, typename Cookie>
    std::unique_ptr<Answer, decltype(&std::free)> Reply(Answer* (*get)(xcb_connection_t*, Cookie,
                                                                       xcb_generic_error_t**),
                                                        Cookie cookie) {
        return {get(Connection(), cookie, nullptr), std::free};
    }

    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection_;
};

/// How many pixels differ; a picture of another size differs everywhere.
qsizetype DifferentPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return std::max<qsizetype>(a.width() * a.height(), b.width() * b.height());
    qsizetype different = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) different += a.pixel(x, y) != b.pixel(x, y);
    }
    return different;
}

/// A frame of an actor's clip, its colour beside its opacity, in which only a square shows, placed by `index`.
QImage ActorFrame(int index) {
    constexpr QSize Packed = ActorLayer::PackedSize;
    QImage frame(Packed, QImage::Format_RGB32);
    frame.fill(Qt::black);
    QPainter painter(&frame);
    const QRect square(60 + 10 * index, 280, 140, 140);
    painter.fillRect(square, QColor(200, 60, 40));
    painter.fillRect(square.translated(Packed.width() / 2, 0), Qt::green);
    return frame;
}

enum class Motion { Actors, Reduced };

void PrintTo(Motion motion, std::ostream* out) {
    *out << (motion == Motion::Actors ? "actors" : "reduced motion");
}

/// The whole app in a real window, on the test's clock. The actors, where they are on, play a take whose frames the
/// test shows, so that only their box changes on screen.
struct RealWindow : testing::TestWithParam<Motion> {
    RealWindow() {
        device.files.Write(device.folder.Root() / "table-demo-turn", "8");
        device.preferences.SetInt("coach-welcome-v1", 1);
        device.preferences.SetString("table-language-v1", "en");
        if (GetParam() == Motion::Reduced) device.preferences.SetInt("reduced-motion-v1", 1);
        services.makeVideoPlayer = video.Factory();
        table.emplace(window.GetPanel().Root(), services);
        window.Open();
        Run([&] { return frames > 0; });
        if (GetParam() == Motion::Actors) {
            device.files.Write(device.folder.Root() / "ambient-probe.txt", "opponent 6");
            Run([&] { return !video.Clip().isEmpty(); });
            video.FinishPreparing();
            NextVideoFrame();
        }
        Settle();
    }

    xcb_window_t Id() const { return static_cast<xcb_window_t>(window.winId()); }

    /// Runs the event loop and the frames of its clock until `done`, for a few seconds at most.
    void Run(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            QCoreApplication::processEvents();
            FrameLoop::Current().Advance(FrameLoop::FramePeriod);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    /// Until what the window system sent has been handled and nothing more is drawn.
    void Settle() {
        Run([&, last = frames, quiet = 0]() mutable {
            quiet = frames == last ? quiet + 1 : 0;
            last = frames;
            return quiet > 20;
        });
    }
    /// Does what the desktop does, and runs until the window has drawn since, `then` holds and all is at rest.
    void Do(
        const std::function<void()>& act, const std::function<bool()>& then = [] { return true; }) {
        const int start = frames;
        act();
        Run([&] { return frames > start && then(); });
        Settle();
    }
    void NextVideoFrame() {
        if (GetParam() != Motion::Actors) return;
        ++videoFrame;
        video.ShowFrame(videoFrame, ActorFrame(videoFrame));
    }

    /// The state that the window shows, drawn whole. The window is at rest, so this paints nothing that it has not.
    QImage Repainted() {
        const ui::Viewport viewport(window.size() * window.devicePixelRatio());
        ui::DrawList list;
        list.Begin(viewport.surface, viewport.pixels, viewport.scale);
        window.GetPanel().Paint(list);
        whole.DrawOffscreen(list);
        return whole.ReadPixels();
    }
    void ExpectShownWhole(const char* after) {
        const QImage shown = desktop.Grab(Id());
        const QImage repainted = Repainted();
        const qsizetype different = DifferentPixels(shown, repainted);
        EXPECT_EQ(different, 0) << "after " << after << ": " << shown.width() << "x" << shown.height() << " shown, "
                                << repainted.width() << "x" << repainted.height() << " repainted";
        if (different != 0) {
            const QString name = QDir::temp().filePath(QStringLiteral("window-%1-%2").arg(after).arg(int(GetParam())));
            shown.save(name + "-shown.png");
            repainted.save(name + "-repainted.png");
        }
    }

    void Tap(QPointF layoutPoint) {
        const ui::Viewport viewport(window.size() * window.devicePixelRatio());
        const QPointF point = viewport.ToDevice(layoutPoint) / window.devicePixelRatio();
        for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, point, point, Qt::LeftButton, Qt::NoButton, {});
            QCoreApplication::sendEvent(&window, &event);
        }
    }

    LanguageScope language{Language::English};
    FakeDevice device;
    FakeVideo video;
    int videoFrame = 0;
    AppServices services{device.Get()};
    ui::Window window{{430, 932}};
    int frames = 0;
    Subscription counter = window.drawn.Connect([this] { ++frames; });
    std::optional<PremiumTableView> table;
    ui::Renderer whole;
    Desktop desktop;
};

TEST_P(RealWindow, ShowsWholeWhatTheScreenLostOrResized) {
    ExpectShownWhole("start");

    // The actors' box changes while it and the table around it lie partly under another window.
    Do([&] {
        desktop.Cover({40, 150, 240, 264}, [&] {
            NextVideoFrame();
            Run([&, start = frames] { return frames > start || GetParam() == Motion::Reduced; });
        });
    });
    ExpectShownWhole("uncover");

    desktop.Unmap(Id());
    Run([&] { return !window.isExposed(); });
    NextVideoFrame();
    Do([&] { desktop.Map(Id()); });
    ExpectShownWhole("map");

    for (const QSize size : {QSize(480, 900), QSize(400, 860), QSize(430, 932)}) {
        Do([&] { desktop.Resize(Id(), size); }, [&] { return window.size() == size; });
        ExpectShownWhole(qPrintable(QStringLiteral("resize-%1x%2").arg(size.width()).arg(size.height())));
        if (size == QSize(480, 900)) {
            // A change after the resize shows where it is drawn.
            const ObservationDto before = table->Context().round.Observation();
            Tap(table->Context().scene.view.ToScreen(table->Context().scene.layout.PileCardRect(Pile::Stock).center()));
            Run([&] { return table->Context().round.Observation().phase != before.phase; });
            Settle();
            ExpectShownWhole("draw");
        }
    }
}

std::string MotionName(const testing::TestParamInfo<Motion>& motion) {
    return motion.param == Motion::Actors ? "Actors" : "ReducedMotion";
}

INSTANTIATE_TEST_SUITE_P(Motion, RealWindow, testing::Values(Motion::Actors, Motion::Reduced), MotionName);

} // namespace
} // namespace burraco
