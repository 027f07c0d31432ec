#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantMap>

// Reads a map saved with QDataStream (the program's saved configuration files) without trusting the file: Qt's own
// reader reserves whatever element count a list or map declares and recurses as deep as the file nests, so a
// damaged or hostile file could end the program. The stream's structure is walked first, every declared count
// checked against the bytes that remain, the nesting bounded and only the value types the program writes
// accepted; Qt reads the bytes only when that walk found nothing wrong.
class SavedMapReader
{
public:
    // Saved configurations nest a handful of levels (file, unit, module or group, item lists).
    static constexpr int maxNesting = 64;
    // At most 30 units, each document within the JSON bound, strings stored as UTF-16.
    static constexpr qint64 maxUnits = 30;
    static constexpr qint64 maxFileBytes = maxUnits * 2 * 8 * 1024 * 1024;

    // The map the bytes hold; an empty map with error set (when given) when they are no sound saved map.
    static QVariantMap read(const QByteArray& bytes, QString* error = nullptr);

    // Why the bytes are no sound saved map, or an empty text when they are one.
    static QString check(const QByteArray& bytes);
};
