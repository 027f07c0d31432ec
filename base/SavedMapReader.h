#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QString>
#include <QVariantMap>

// Reads a map saved with QDataStream (the program's saved configuration files) without trusting the file: Qt's own
// reader reserves whatever element count a list or map declares and recurses as deep as the file nests, so a
// damaged or hostile file could end the program. The stream's structure is walked first, every declared count
// checked against the bytes that remain, the nesting bounded and only the value types the program writes
// accepted, and no map may name a key twice; Qt reads the bytes only when that walk found nothing wrong.
class SavedMapReader
{
public:
    // The stream version the program writes and reads with: the default of the Qt 5 library.
    static constexpr int streamVersion = QDataStream::Qt_DefaultCompiledVersion;
    // Saved configurations nest a handful of levels (file, unit, module or group, item lists).
    static constexpr int maxNesting = 64;
    // The largest file the program writes (bench_SavedConfigurationFile): 30 units, each with the most modules a
    // unit can report (67), their default groups and 100 further vent groups, which every unit's document holds.
    static constexpr qint64 largestFileBytes = 95200 * 1000;
    static constexpr qint64 largestFileValues = 4720 * 1000;
    // What a hash counts as, in values: its bucket table costs about as much as two further values. Every element
    // of a list, a map, a hash or a string list counts as a value of its own.
    static constexpr int hashValues = 3;
    // A fifth more than that: a larger file is refused before it is read, and one with more values before Qt reads
    // it, since each value takes several times its bytes in memory. Within these bounds no file takes more than a
    // quarter more memory to load than the largest file the program writes (measured by the bench with the shapes
    // that cost the most per value: copies of one group come to about a fifth more).
    static constexpr qint64 maxFileBytes = largestFileBytes * 6 / 5;
    static constexpr qint64 maxValues = largestFileValues * 6 / 5;

    // The map the bytes hold; an empty map with error set (when given) when they are no sound saved map. A map that
    // names a key twice is none; the key then goes to repeatedKey (when given), else it is cleared.
    static QVariantMap read(const QByteArray& bytes, QString* error = nullptr, QString* repeatedKey = nullptr);

    // Why the bytes are no sound saved map, or an empty text when they are one.
    static QString check(const QByteArray& bytes, QString* repeatedKey = nullptr);
};
