/*
 * Runs the registered benchmarks inside one Qt application, with a frame loop on a manual clock
 * and log messages dropped.
 */
#include "Platform/FrameLoop.h"
#include "Platform/Log.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const QGuiApplication application(argc, argv);
    const burraco::FrameLoop loop(burraco::FrameLoop::Clock::Manual);
    burraco::Log::Redirect([](burraco::Log::Level, std::string_view) {});
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
