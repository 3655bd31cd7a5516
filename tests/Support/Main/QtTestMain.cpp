#include "Platform/FrameLoop.h"
#include "Platform/Log.h"
#include "Platform/MainThread.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

/// Gives every test a fresh frame loop whose clock it sets: `FrameLoop::Current().Advance(seconds)`.
class FreshFrameLoop : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        loop_.emplace(burraco::FrameLoop::Clock::Manual);
        // In the app the event loop runs posted actions between frames.
        posted_ = loop_->tick.Connect(burraco::MainThread::RunPosted);
    }
    void OnTestEnd(const testing::TestInfo&) override {
        burraco::MainThread::RunPosted();
        loop_.reset();
    }

    std::optional<burraco::FrameLoop> loop_;
    burraco::Subscription posted_;
};

} // namespace

int main(int argc, char** argv) {
    using namespace burraco;
    testing::InitGoogleTest(&argc, argv);
    // Only the tests that draw need a display.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    if (qEnvironmentVariableIsEmpty("BURRACO_TEST_LOG")) {
        Log::Redirect([](Log::Level level, std::string_view line) {
            if (level != Log::Level::Info) fmt::print(stderr, "{}\n", line);
        });
    }
    testing::UnitTest::GetInstance()->listeners().Append(new FreshFrameLoop);
    const int status = RUN_ALL_TESTS();
#ifdef __SANITIZE_ADDRESS__
    // At exit the GL driver has been unloaded, and its own allocations could no longer be told from ours.
    __lsan_do_leak_check();
#endif
    return status;
}
