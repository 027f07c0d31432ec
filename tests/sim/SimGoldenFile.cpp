/*
 * Reads the expected output of a test, or first replaces it on request, and describes the first
 * mismatch.
 */
#include "SimGoldenFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace SimGoldenFile {

QByteArray read(const QString& path, const QByteArray& actual)
{
    // The file is read back below, so in this mode the caller gets the bytes just written.
    if (qEnvironmentVariableIsSet("PELTO_WRITE_GOLDEN")) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile out(path);
        if (out.open(QIODevice::WriteOnly)) {
            out.write(actual);
        }
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QByteArray();
    }
    return file.readAll();
}

QString firstDifference(const QByteArray& expected, const QByteArray& actual)
{
    if (expected == actual) {
        return QString();
    }
    int i = 0;
    // Stops at the end of the shorter array: "abc" and "abcd" part at byte 3.
    while (i < expected.size() && i < actual.size() && expected.at(i) == actual.at(i)) {
        ++i;
    }
    const int from = qMax(0, i - 120);
    return QStringLiteral("sizes %1 and %2, first difference at byte %3:\n  expected  %4\n  actual    %5")
        .arg(expected.size())
        .arg(actual.size())
        .arg(i)
        .arg(QString::fromUtf8(expected.mid(from, 240)), QString::fromUtf8(actual.mid(from, 240)));
}

} // namespace SimGoldenFile
