#pragma once

#include <QString>
#include <QVariantMap>
#include <QtDebug>

// The delays of a group ("oDel", "cDel", the notification group's "del") as the unit takes them: an unsigned 16-bit
// number of seconds. The views offer 0 to 300; a stored document may hold anything.
namespace GroupDelay {

constexpr int maxDelay = 65535;

// Reads a stored delay into delay. An absent key reads as 0; a value the unit cannot take is refused with a log
// line and delay keeps its value, since written as it stands the unit would wrap it into another delay.
inline void read(const QVariantMap& map, const QString& key, const QString& groupName, int& delay)
{
    const auto stored = map.constFind(key);
    if (stored == map.cend()) {
        delay = 0;
        return;
    }
    bool ok = false;
    const qlonglong value = stored.value().toLongLong(&ok);
    if (!ok || value < 0 || value > maxDelay) {
        qWarning().noquote() << "group" << groupName << ": stored delay" << key << stored.value().toString()
                             << "outside 0..65535; it keeps" << delay;
        return;
    }
    delay = static_cast<int>(value);
}

} // namespace GroupDelay
