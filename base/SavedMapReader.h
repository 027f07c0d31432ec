#pragma once

#include "base/JsonReader.h"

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
    // What a saved configuration file holds: the user, the program version, the unit count and at most maxDocuments
    // units' configuration documents (CAN ids 1 .. 30, or a lone unit 0: SavedConfigurationFile::maxUnits). Each is a
    // document the units take: at most JsonReader::maxDocumentBytes as compact JSON, which Configuration::writeRefusal
    // enforces before any write to a unit. The bounds hold every such file, whatever the documents hold; they do not
    // follow one benchmark's shape, since vent groups stand in every unit's document and the adders let a user build
    // far more of them than any one shape has.
    static constexpr int maxDocuments = 30;
    // What a hash counts as, in values: its bucket table costs about as much as two further values. Every element
    // of a list, a map, a hash or a string list counts as a value of its own.
    static constexpr int hashValues = 3;
    // A document's stored form (StoredConfigurationForm) holds at most 1024 data points (Configuration::maxDataPoints)
    // of two address lists of at most 256 addresses each (DataPointContainerModel::maxStoredAddresses): the only
    // lists of bare numbers it holds. SavedConfigurationFile checks these figures against the model's.
    static constexpr qint64 maxDocumentAddresses = 1024 * 2 * 256;
    // Per byte of a document's JSON the saved map takes at most 13/4 bytes: the densest entry the program writes is
    // a number under a one-character key ("6":3, six bytes), in the map four bytes of key and text and at most
    // thirteen for the value (a double). An address costs two bytes of JSON at the least ("3,") and thirteen in the
    // map. Strings take two bytes a character against one, members about 2.7 times their JSON.
    static constexpr qint64 documentMapBytes = JsonReader::maxDocumentBytes * 13 / 4 + maxDocumentAddresses * 13;
    // Likewise at most one value per six bytes of JSON ("6":3,), and one per address.
    static constexpr qint64 documentMapValues = JsonReader::maxDocumentBytes / 6 + maxDocumentAddresses;
    // The envelope: the user name and the version (texts the program sets) and the count, with room to spare.
    static constexpr qint64 envelopeBytes = 64 * 1024;
    static constexpr qint64 envelopeValues = 16;
    // A larger file is refused before it is read, and one with more values before Qt reads it, since each value
    // takes several times its bytes in memory. bench_SavedConfigurationFile measures the largest file the program
    // writes against crafted files at these bounds.
    static constexpr qint64 maxFileBytes = maxDocuments * documentMapBytes + envelopeBytes;
    static constexpr qint64 maxValues = maxDocuments * documentMapValues + envelopeValues;

    // Why bytes are no sound saved map: what the user is told when the program would write such a file.
    struct Refusal
    {
        enum class Kind
        {
            None,
            // More bytes or more values than a saved map holds.
            TooLarge,
            // A value of a type the program never writes (JSON's null among them) or a date of a time zone.
            ValueNotAccepted,
            // A map that names a key twice.
            KeyRepeated,
            // Anything else: nesting, a count or a string that does not fit the bytes.
            Damaged,
        };
        Kind kind = Kind::None;
        // The reason as the log gives it; empty for sound bytes.
        QString problem;
        // Where it stands: the keys of the maps that hold the refused value (for a repeated key, that hold the map
        // that repeats it), outermost first, joined by " / ", a list element's number (from 1) in brackets after its
        // list's key; each key shown as InputExcerpt shows a text. Empty for the top level.
        QString place;
        // The key a map repeats.
        QString repeatedKey;
    };

    // The map the bytes hold; an empty map with error set (when given) when they are no sound saved map. A map that
    // names a key twice is none; the key then goes to repeatedKey (when given), else it is cleared.
    static QVariantMap read(const QByteArray& bytes, QString* error = nullptr, QString* repeatedKey = nullptr);

    // Why the bytes are no sound saved map, or an empty text when they are one.
    static QString check(const QByteArray& bytes, QString* repeatedKey = nullptr);
    // The same with where and of what kind the problem is.
    static Refusal refusal(const QByteArray& bytes);
};
