#pragma once

#include "base/InputExcerpt.h"

#include <QByteArray>
#include <QHash>
#include <QJsonDocument>
#include <QString>
#include <QVector>

// The one way the program turns outside bytes into JSON. It refuses a document larger than the bound before any
// parsing starts, and a document whose object names a key twice: Qt's parser leaks the earlier value of such a
// key when it is an object or array, and no file or unit of ours writes repeated keys.
class JsonReader
{
public:
    // One unit's configuration document of the largest real installation (30 units of 50 modules each, with the
    // default groups of every unit and the vent groups they share) is about 1 MB; the bound leaves more than six
    // times that, so no real document comes near it while a flood of garbage is refused before it costs memory.
    static constexpr qint64 largestInstallationDocumentBytes = 1280 * 1024;
    static constexpr qint64 maxDocumentBytes = 8 * 1024 * 1024;
    // Qt refuses deeper documents anyway; the pre-scan stops there too so its own stack stays small.
    static constexpr int maxNesting = 1024;
    // How much of an unparsable input a log line shows.
    static constexpr int logExcerptBytes = InputExcerpt::maxCharacters;

    // The parsed document; a null document when the bytes are larger than maxBytes, repeat a key within an
    // object, nest deeper than maxNesting or are no JSON. error, when given, then holds a short reason (and is
    // cleared on success).
    static QJsonDocument parse(const QByteArray& bytes, QString* error = nullptr, qint64 maxBytes = maxDocumentBytes);

    // Where a value stands in a document's bytes: from begin up to, not including, end.
    struct Span
    {
        int begin = 0;
        int end = 0;
    };

    // The values of a document's top-level object by their keys (escapes decoded, as UTF-8), found by walking the
    // bytes without building the document; for a reader that needs only a part of a document that parse() has
    // accepted before. False when the bytes are no object or repeat a key at the top.
    static bool topLevelValues(const QByteArray& bytes, QHash<QByteArray, Span>* values);
    // The elements of the array that the span holds, each as the span of its text. False when it holds no array.
    static bool arrayElements(const QByteArray& bytes, Span array, QVector<Span>* elements);
    // The elements of the array the top-level object holds under the key (as UTF-8), each as the span of its text,
    // found by walking no further than that array's end; none when the object does not hold the key. For a document
    // that parse() has accepted before (so no key repeats). False when the bytes are no object or the value under
    // the key is no array.
    static bool topLevelArray(const QByteArray& bytes, const QByteArray& key, QVector<Span>* elements);

    // A short, printable prefix of the bytes with their full size, for log lines about input that did not parse.
    static QString excerpt(const QByteArray& bytes);
};
