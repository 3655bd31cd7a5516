#pragma once

#include "ProcessMemory.h"
#include "Support/Device/FakeDevice.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <unistd.h>

#include <string_view>

namespace burraco {

/// The real program in a window of a phone's size, on a data folder of its own, with its log read as it comes.
class LaunchedTable {
public:
    /// A table in the middle of a round, the cover passed, with the actors moving unless `reducedMotion`.
    static void PrepareTable(FakeDevice& device, bool reducedMotion) {
        device.files.Write(device.folder.Root() / "table-demo-turn", "12");
        PrepareSettings(device, reducedMotion);
    }

    static void PrepareSettings(FakeDevice& device, bool reducedMotion) {
        device.files.Write(device.folder.Root() / "preferences.ini",
                           "coach-welcome-v1=1\nreduced-motion-v1=" + QByteArray::number(reducedMotion ? 1 : 0) + '\n');
    }

    explicit LaunchedTable(FakeDevice& device)
        : LaunchedTable("burraco", {"--size", "430x932", "--data-dir", device.folder.Root().c_str()}) {}

    /// Another of the programs built beside this one.
    LaunchedTable(const QString& program, const QStringList& arguments) {
        program_.setProcessChannelMode(QProcess::MergedChannels);
        clock_.start();
        program_.start(QCoreApplication::applicationDirPath() + "/" + program, arguments);
    }

    ~LaunchedTable() {
        program_.kill();
        program_.waitForFinished();
    }

    LaunchedTable(const LaunchedTable&) = delete;
    LaunchedTable& operator=(const LaunchedTable&) = delete;

    /// The rest of the first line after the last one awaited that holds `text`, or none when the program falls silent
    /// or ends first.
    std::optional<QByteArray> Await(std::string_view text) {
        const QByteArray wanted(text.data(), static_cast<qsizetype>(text.size()));
        for (;;) {
            if (const auto at = log_.indexOf(wanted, read_); at >= 0) {
                if (const auto end = log_.indexOf('\n', at); end >= 0) {
                    read_ = end + 1;
                    return log_.mid(at + wanted.size(), end - at - wanted.size());
                }
            }
            if (!program_.waitForReadyRead(60'000)) return std::nullopt;
            log_ += program_.readAll();
        }
    }

    double SecondsSinceStart() const { return static_cast<double>(clock_.nsecsElapsed()) / 1e9; }

    /// The processor time that the program has used so far, on all its threads.
    double CpuSeconds() const {
        constexpr int User = 13, System = 14;
        const auto fields = ProcessMemory::Fields(program_.processId(), "stat");
        return (fields.value(User).toDouble() + fields.value(System).toDouble()) /
               static_cast<double>(sysconf(_SC_CLK_TCK));
    }

    double ResidentMegabytes() const { return ProcessMemory::ResidentMegabytes(program_.processId()); }

private:
    QProcess program_;
    QElapsedTimer clock_;
    QByteArray log_;
    qsizetype read_ = 0;
};

} // namespace burraco
