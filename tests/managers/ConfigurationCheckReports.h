#pragma once

// A report of the configuration check as the views receive it through sendDataToUI, comparable and printable.

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

namespace ConfigurationCheckReports {

// One sendDataToUI as the message box receives it.
struct Report
{
    QString info;
    int canId = 0;
    int moduleId = 0;
    int moduleType = 0;
    int outputId = 0;
    int count = 0;
    QVariantList data;

    bool operator==(const Report& other) const
    {
        return info == other.info && canId == other.canId && moduleId == other.moduleId
            && moduleType == other.moduleType && outputId == other.outputId && count == other.count
            && data == other.data;
    }
};

inline QString describe(const Report& report)
{
    QStringList names;
    for (const QVariant& name : report.data) {
        names << name.toString();
    }
    return QStringLiteral("%1 can %2 module %3 type %4 output %5 count %6 [%7]")
        .arg(report.info)
        .arg(report.canId)
        .arg(report.moduleId)
        .arg(report.moduleType)
        .arg(report.outputId)
        .arg(report.count)
        .arg(names.join(", "));
}

// Found by QCOMPARE through the element type, so a failure lists the reports.
inline char* toString(const QVector<Report>& reports)
{
    QStringList lines;
    for (const Report& report : reports) {
        lines << describe(report);
    }
    return qstrdup(("{ " + lines.join(" | ") + " }").toUtf8().constData());
}

// What a check of stores without anything to report sends.
const Report emptyReport { "empty", 99, 99, 0, 99, 99, {} };

} // namespace ConfigurationCheckReports
