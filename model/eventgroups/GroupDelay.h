#pragma once

#include "base/InputExcerpt.h"
#include "base/StoredNumber.h"

#include <QString>
#include <QVariantMap>
#include <QtDebug>

// Settings of a group that the unit takes as numbers within a range: the delays ("oDel", "cDel", the notification
// group's "del") as an unsigned 16-bit number of seconds (the views offer 0 to 300), the strokes and speeds of
// vent and weather groups in percent. A stored document may hold anything.
namespace GroupDelay {

constexpr int maxDelay = 65535;
constexpr int maxPercent = 100;

// Reads a stored setting into value. An absent key reads as 0; a value that is no whole number within lowest ..
// highest is refused with a log line and value keeps what it holds, since written as it stands the unit would
// wrap it into another setting.
inline void readInRange(const QVariantMap& map, const QString& key, const char* what, const QString& groupName,
    int lowest, int highest, int& value)
{
    const auto stored = map.constFind(key);
    if (stored == map.cend()) {
        value = 0;
        return;
    }
    if (!StoredNumber::wholeInRange(stored.value(), lowest, highest, value)) {
        qWarning().noquote() << "group" << InputExcerpt::ofText(groupName) << ": stored" << what << key
                             << InputExcerpt::ofValue(stored.value()) << "outside"
                             << QStringLiteral("%1..%2;").arg(lowest).arg(highest) << "it keeps" << value;
    }
}

inline void read(const QVariantMap& map, const QString& key, const QString& groupName, int& delay)
{
    readInRange(map, key, "delay", groupName, 0, maxDelay, delay);
}

// A stroke or speed in percent.
inline void readPercent(
    const QVariantMap& map, const QString& key, const char* what, const QString& groupName, int& percent)
{
    readInRange(map, key, what, groupName, 0, maxPercent, percent);
}

} // namespace GroupDelay
