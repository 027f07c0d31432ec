#pragma once

// The text of a PDF the program wrote, laid out as on its pages, as pdftotext reads it; empty when it cannot be read.

#include <QProcess>
#include <QString>
#include <QStringList>

inline QString pdfText(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), path, QStringLiteral("-") });
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}
