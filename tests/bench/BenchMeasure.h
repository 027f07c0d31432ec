#pragma once

// Measuring shared by the benchmarks: peak memory, medians of the rounds and the closing lines that compare our
// serialising and reading back with QJsonDocument alone.

#include <QFile>
#include <QTextStream>
#include <QVector>
#include <algorithm>

namespace BenchMeasure {

// The process's peak resident set in KiB, -1 where /proc cannot tell.
inline long peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            return line.mid(6).trimmed().split(' ').first().toLong();
        }
    }
    return -1;
}

inline double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

inline void printComparison(QTextStream& out, const QVector<double>& serialiseMs, const QVector<double>& readMs,
    const QVector<double>& jsonMs, long startPeakKiB)
{
    const double ours = median(serialiseMs) + median(readMs);
    out << "serialise ms " << median(serialiseMs) << "\n";
    out << "read back ms " << median(readMs) << "\n";
    out << "QJsonDocument parse+write ms " << median(jsonMs) << "\n";
    out << "ratio (serialise + read back) / QJsonDocument " << ours / median(jsonMs) << "\n";
    out << "peak resident KiB " << peakResidentKiB() << " (at start " << startPeakKiB << ")\n";
}

} // namespace BenchMeasure
