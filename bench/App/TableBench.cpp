#include "LaunchedTable.h"
#include "Locale/TableRuleChoices.h"
#include "Support/App/AppHarness.h"

#include <QRegularExpression>
#include <QThread>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <vector>

namespace burraco {
namespace {

using ProcessMemory::ResidentMegabytes;

void TableRender(benchmark::State& state) {
    UiHarness screen;
    AppHarness app(screen);
    app.StartOnTable(12);
    for (auto _ : state) {
        app.View().Render();
        screen.Panel().Update();
    }
}
BENCHMARK(TableRender)->Unit(benchmark::kMillisecond);

/// Draws the table after each of the person's moves.
void TableTwentyRounds(benchmark::State& state) {
    UiHarness screen;
    AppHarness app(screen);
    app.StartRound(TableRuleChoices::All().front().id, 1);
    for (auto _ : state) {
        for (int round = 1; round <= 20; ++round) {
            while (app.Table().round.HumanTurn()) {
                app.View().Play(app.Table().round.Session().SuggestHuman());
                app.Settle();
                screen.Picture();
            }
            if (round % 5 == 0) {
                state.counters["MB@" + std::to_string(round)] = ResidentMegabytes(getpid());
                state.counters["heap@" + std::to_string(round)] = static_cast<double>(mallinfo2().uordblks) / 1e6;
            }
            app.Table().PlayAgain()();
            app.Settle();
        }
    }
}
BENCHMARK(TableTwentyRounds)->Iterations(1)->Unit(benchmark::kSecond);

/// The real program's first frame, of the cover (0) or of a table in the middle of a round (1).
void TableFirstFrame(benchmark::State& state) {
    FakeDevice device;
    state.range(0) ? LaunchedTable::PrepareTable(device, false) : LaunchedTable::PrepareSettings(device, false);
    for (auto _ : state) {
        LaunchedTable program(device);
        if (!program.Await("first frame")) return state.SkipWithError("The program drew no frame.");
        state.SetIterationTime(program.SecondsSinceStart());
    }
}
BENCHMARK(TableFirstFrame)->Arg(0)->Arg(1)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The real program on a mid-game table: the time to its first frame, then what it costs over a minute while nobody
/// touches it, with the median and the most that it holds resident. The argument is the setting for reduced motion,
/// which stills the actors.
void TableLaunchAndRest(benchmark::State& state) {
    constexpr int SettleSeconds = 2, RestSeconds = 60;
    FakeDevice device;
    LaunchedTable::PrepareTable(device, state.range(0) != 0);
    for (auto _ : state) {
        LaunchedTable program(device);
        if (!program.Await("first frame")) return state.SkipWithError("The program drew no frame.");
        state.SetIterationTime(program.SecondsSinceStart());

        QThread::sleep(SettleSeconds);
        const double before = program.CpuSeconds();
        // Once a second, since it differs while an actor moves.
        std::vector<double> resident;
        for (int second = 0; second < RestSeconds; ++second) {
            QThread::sleep(1);
            resident.push_back(program.ResidentMegabytes());
        }
        state.counters["cpu%"] = 100 * (program.CpuSeconds() - before) / RestSeconds;
        std::ranges::sort(resident);
        state.counters["MB median"] = resident[resident.size() / 2];
        state.counters["MB max"] = resident.back();
    }
}
BENCHMARK(TableLaunchAndRest)->Arg(1)->Arg(0)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// A window of the program's surface format with one picture in it and nothing of the table: its first frame and what
/// it holds resident, which is what the platform and its GL cost before the table does anything.
void BareWindowLaunchAndRest(benchmark::State& state) {
    constexpr int SettleSeconds = 2;
    for (auto _ : state) {
        LaunchedTable program("burraco-bare-window", {});
        if (!program.Await("first frame")) return state.SkipWithError("The window drew no frame.");
        state.SetIterationTime(program.SecondsSinceStart());
        QThread::sleep(SettleSeconds);
        state.counters["MB"] = program.ResidentMegabytes();
    }
}
BENCHMARK(BareWindowLaunchAndRest)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

/// One take of an actor, asked for through the review file: the program's processor time for each frame of video,
/// from the start of playback to its end, and what it holds resident at the end. The arguments are the role (0 the
/// hand, 1 the opponent) and the take.
void TableAmbientTake(benchmark::State& state) {
    const std::string take = fmt::format("{} {}", state.range(0) ? "opponent" : "hand", state.range(1));
    const std::string clip = fmt::format("role={} clip={:02}", state.range(0) ? "opponent" : "hand", state.range(1));
    FakeDevice device;
    LaunchedTable::PrepareTable(device, false);
    device.files.Write(device.folder.Root() / "ambient-probe.txt", take);
    for (auto _ : state) {
        LaunchedTable program(device);
        if (!program.Await("[AmbientVideo] play " + clip)) return state.SkipWithError("The take did not play.");
        const double before = program.CpuSeconds(), start = program.SecondsSinceStart();
        const auto stop = program.Await("[AmbientVideo] stop " + clip);
        const double cpu = program.CpuSeconds() - before, seconds = program.SecondsSinceStart() - start;
        const double resident = program.ResidentMegabytes();
        const auto frames = stop ? QRegularExpression("clipFrames=(\\d+)").match(*stop).captured(1).toInt() : 0;
        if (frames == 0 || !stop->contains("reason=completed")) return state.SkipWithError("The take did not end.");
        state.SetIterationTime(seconds);
        state.counters["frames"] = frames;
        state.counters["cpu ms/frame"] = 1000 * cpu / frames;
        state.counters["cpu%"] = 100 * cpu / seconds;
        state.counters["MB"] = resident;
    }
}
BENCHMARK(TableAmbientTake)->Args({1, 3})->Args({0, 5})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace burraco
