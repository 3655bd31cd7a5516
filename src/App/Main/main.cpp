/*
 * Starts the desktop app: reads the command line, locks the data folder, builds the window,
 * services and table, and then runs Qt's event loop until it exits. The options are parsed before
 * the Qt application exists, so help or a bad argument ends the process without needing a display.
 * A std::exception that escapes Run becomes one line on stderr and exit code 1.
 */
#include "App/AppServices.h"
#include "App/PremiumTableView.h"
#include "Platform/FrameLoop.h"
#include "Platform/InstanceLock.h"
#include "Platform/Log.h"
#include "Platform/Resources.h"
#include "Ui/Window.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QStandardPaths>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <optional>

namespace burraco {
namespace {

struct Options {
    std::string dataFolder;
    // Width, then height; left empty, DefaultWindowSize decides.
    std::optional<std::pair<int, int>> size;
};

/// A phone's shape, as large as leaves room on the screen.
QSize DefaultWindowSize() {
    constexpr QSize Phone(430, 932);
    const QSize room = QGuiApplication::primaryScreen()->availableSize() * 0.92;
    // Only the height is compared. With 800 available, room is 736 high, so 430x932 shrinks to
    // about 339x736; with 1080 available, 932 fits into 994 and stays.
    return Phone.height() <= room.height() ? Phone : Phone.scaled(room, Qt::KeepAspectRatio);
}

int Run(const Options& options) {
    const Path dataFolder = options.dataFolder.empty()
                                ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString()
                                : options.dataFolder;
    // Held until Run returns, so the folder stays locked for as long as the event loop runs.
    const auto lock = InstanceLock::TryAcquire(dataFolder);
    if (!lock) throw std::runtime_error("already running on " + dataFolder.string());

    FrameLoop loop(FrameLoop::Clock::Live);
    ui::Window window(options.size ? QSize(options.size->first, options.size->second) : DefaultWindowSize());
    window.setTitle("Burraco");
    if (const auto emblem = Resources::Find("TablePreview/Brand/emblem", ".png")) window.setIcon(QIcon(*emblem));
    Subscription firstFrame = window.drawn.Connect([&firstFrame] {
        Log::Info("[Window] first frame");
        firstFrame.reset();
    });

    // Locals are destroyed in reverse: the table must go before the services it refers to, and
    // both before the window and the frame loop.
    const DesktopDevice device(dataFolder);
    AppServices services(device.Get());
    services.leaveApp = [&window] { window.showMinimized(); };
    const PremiumTableView table(window.GetPanel().Root(), services);
    // Opened once the table is there, so that its pictures are read while the window comes up.
    window.Open();
    return QGuiApplication::exec();
}

} // namespace
} // namespace burraco

int main(int argc, char** argv) {
    burraco::Options options;
    CLI::App commandLine("Burraco in pairs, against three computer players.", "burraco");
    commandLine.add_option("--data-dir", options.dataFolder, "Where settings, statistics and decks are kept")
        ->type_name("DIR");
    commandLine.add_option("--size", options.size, "The window's size")
        ->delimiter('x')
        ->check(CLI::Range(1, 8192).description(""))
        ->type_name("WxH");
    CLI11_PARSE(commandLine, argc, argv);

    // Set before Run asks for AppDataLocation, because Qt builds that path from the application
    // name.
    QGuiApplication::setApplicationName("burraco");
    QGuiApplication::setDesktopFileName("burraco");
    const QGuiApplication application(argc, argv);
    try {
        return burraco::Run(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "burraco: {}\n", error.what());
        return 1;
    }
}
