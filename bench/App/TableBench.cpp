#include "Locale/TableRuleChoices.h"
#include "ProcessMemory.h"
#include "Support/App/AppHarness.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

namespace burraco {
namespace {

using ProcessMemory::ResidentMegabytes;

double CpuSeconds(qint64 pid) {
    constexpr int User = 13, System = 14;
    const auto fields = ProcessMemory::Fields(pid, "stat");
    return (fields.value(User).toDouble() + fields.value(System).toDouble()) /
           static_cast<double>(sysconf(_SC_CLK_TCK));
}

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

/// The real program on a mid-game table: the time to its first frame, then what it costs while nobody touches it.
/// The argument is the setting for reduced motion, which stills the actors.
void TableLaunchAndRest(benchmark::State& state) {
    constexpr int SettleSeconds = 2, RestSeconds = 20;
    FakeDevice device;
    device.files.Write(device.folder.Root() / "table-demo-turn", "12");
    device.files.Write(
        device.folder.Root() / "preferences.ini",
        "coach-welcome-v1=1\nreduced-motion-v1=" + QByteArray::number(static_cast<int>(state.range(0))) + '\n');
    for (auto _ : state) {
        QProcess program;
        program.setProcessChannelMode(QProcess::MergedChannels);
        QElapsedTimer clock;
        clock.start();
        program.start(QCoreApplication::applicationDirPath() + "/burraco",
                      {"--size", "430x932", "--data-dir", device.folder.Root().c_str()});
        for (QByteArray log; !log.contains("first frame"); log += program.readAll()) {
            if (!program.waitForReadyRead()) return state.SkipWithError("The program drew no frame.");
        }
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);

        QThread::sleep(SettleSeconds);
        const double before = CpuSeconds(program.processId());
        QThread::sleep(RestSeconds);
        state.counters["cpu%"] = 100 * (CpuSeconds(program.processId()) - before) / RestSeconds;
        state.counters["MB"] = ResidentMegabytes(program.processId());
        program.kill();
        program.waitForFinished();
    }
}
BENCHMARK(TableLaunchAndRest)->Arg(1)->Arg(0)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace burraco
