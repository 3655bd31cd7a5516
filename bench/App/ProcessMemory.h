#pragma once

#include <QFile>
#include <QList>

#include <unistd.h>

#include <fstream>

namespace burraco::ProcessMemory {

/// The space-separated fields of a process's file under /proc, such as "statm" or "stat".
inline QList<QByteArray> Fields(qint64 pid, const char* name) {
    QFile file(QString("/proc/%1/%2").arg(pid).arg(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll().split(' ') : QList<QByteArray>();
}

inline double ResidentMegabytes(qint64 pid) {
    return Fields(pid, "statm").value(1).toDouble() * getpagesize() / 1e6;
}

/// The most this process has held resident since it began or since `ForgetPeakResident`.
inline double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    constexpr std::string_view Field = "VmHWM:";
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(Field)) return std::stod(line.substr(Field.size())) * 1024 / 1e6;
    }
    return 0;
}

inline void ForgetPeakResident() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace burraco::ProcessMemory
