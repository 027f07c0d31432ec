#include "base/JsonReader.h"

#include <QSet>
#include <QVector>

#include <algorithm>
#include <cstring>
#include <deque>

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

struct Frame
{
    bool isObject = false;
    bool expectKey = false;
    bool hashed = false;
    int firstKey = 0;
    QSet<QByteArray> manyKeys;
};

// How the walks see a byte: most bytes of a document matter to none of them, and a table look-up a byte passes over
// them faster than a chain of comparisons.
enum class ByteKind : unsigned char
{
    Plain = 0,
    Quote,
    Backslash,
    Open,
    Close
};

struct ByteKinds
{
    ByteKind kind[256] = {};
    constexpr ByteKinds()
    {
        kind[static_cast<unsigned char>('"')] = ByteKind::Quote;
        kind[static_cast<unsigned char>('\\')] = ByteKind::Backslash;
        kind[static_cast<unsigned char>('{')] = ByteKind::Open;
        kind[static_cast<unsigned char>('[')] = ByteKind::Open;
        kind[static_cast<unsigned char>('}')] = ByteKind::Close;
        kind[static_cast<unsigned char>(']')] = ByteKind::Close;
    }
};

constexpr ByteKinds byteKinds;

ByteKind kindOf(char c)
{
    return byteKinds.kind[static_cast<unsigned char>(c)];
}

// Moves pos from just after a string's opening quote to just behind its closing quote; escaped tells whether the
// string holds an escape. False when the string does not end.
bool skipString(const QByteArray& bytes, int& pos, bool* escaped)
{
    const int size = bytes.size();
    const char* data = bytes.constData();
    for (;;) {
        // Only a quote or a backslash ends a run of a string's bytes.
        while (pos < size && kindOf(data[pos]) != ByteKind::Quote && kindOf(data[pos]) != ByteKind::Backslash) {
            ++pos;
        }
        if (pos >= size) {
            return false;
        }
        if (data[pos] == '"') {
            break;
        }
        if (escaped != nullptr) {
            *escaped = true;
        }
        pos += 2;
    }
    ++pos;
    return true;
}

// A key as bytes that are equal wherever Qt may take two keys for one: its characters as UTF-8, a surrogate pair as
// the one character it makes, and a surrogate without its partner as the replacement character. Qt compares a key
// written with an escape to one written without by their characters, a lone surrogate read as the replacement
// character; two keys with escapes it compares unit by unit, so keys that differ only in a lone surrogate are
// taken for one here although Qt keeps both. No document of ours holds such a key, and one repeat let through would
// leave the earlier value lost.
class KeyBytes
{
public:
    // Bytes that stand in the key as they are (no escape): UTF-8, as Qt's parser accepts nothing else.
    void appendRaw(const char* data, int size)
    {
        flush();
        mBytes.append(data, size);
    }
    // A character decoded from an escape, stored as Qt's parser stores it: above 0xFFFF as two units.
    void appendCode(uint code)
    {
        if (QChar::requiresSurrogates(code)) {
            appendUnit(QChar::highSurrogate(code));
            appendUnit(QChar::lowSurrogate(code));
        } else {
            appendUnit(static_cast<ushort>(code));
        }
    }
    QByteArray take()
    {
        flush();
        return mBytes;
    }

private:
    void appendUnit(ushort unit)
    {
        if (mHigh != 0 && QChar::isLowSurrogate(unit)) {
            const uint code = QChar::surrogateToUcs4(mHigh, unit);
            mHigh = 0;
            mBytes += static_cast<char>(0xF0 | (code >> 18));
            mBytes += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            mBytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            mBytes += static_cast<char>(0x80 | (code & 0x3F));
            return;
        }
        flush();
        if (QChar::isHighSurrogate(unit)) {
            mHigh = unit;
            return;
        }
        write(QChar::isLowSurrogate(unit) ? ushort(QChar::ReplacementCharacter) : unit);
    }
    void flush()
    {
        if (mHigh != 0) {
            write(QChar::ReplacementCharacter);
            mHigh = 0;
        }
    }
    void write(ushort unit)
    {
        if (unit < 0x80) {
            mBytes += static_cast<char>(unit);
        } else if (unit < 0x800) {
            mBytes += static_cast<char>(0xC0 | (unit >> 6));
            mBytes += static_cast<char>(0x80 | (unit & 0x3F));
        } else {
            mBytes += static_cast<char>(0xE0 | (unit >> 12));
            mBytes += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
            mBytes += static_cast<char>(0x80 | (unit & 0x3F));
        }
    }

    QByteArray mBytes;
    ushort mHigh = 0;
};

// The text of the string between start and end (its quotes excluded) with its escapes decoded as Qt decodes them,
// as KeyBytes gives it, so that "\u0061" and "a" compare equal as they do for Qt.
QByteArray decodedString(const QByteArray& bytes, int start, int end)
{
    const char* data = bytes.constData();
    KeyBytes text;
    int run = start;
    int i = start;
    while (i < end) {
        if (data[i] != '\\') {
            ++i;
            continue;
        }
        text.appendRaw(data + run, i - run);
        const char kind = i + 1 < end ? data[i + 1] : '\0';
        i += 2;
        switch (kind) {
        case 'b':
            text.appendCode('\b');
            break;
        case 'f':
            text.appendCode('\f');
            break;
        case 'n':
            text.appendCode('\n');
            break;
        case 'r':
            text.appendCode('\r');
            break;
        case 't':
            text.appendCode('\t');
            break;
        case 'u': {
            uint unit = 0;
            for (int d = 0; d < 4 && i < end; ++d, ++i) {
                const int value = hexValue(data[i]);
                unit = unit * 16 + static_cast<uint>(value < 0 ? 0 : value);
            }
            text.appendCode(unit);
            break;
        }
        default:
            // Qt takes any other byte for the character it escapes, a byte above 0x7F widened as a signed char.
            text.appendCode(static_cast<uint>(static_cast<int>(static_cast<signed char>(kind))));
            break;
        }
        run = i;
    }
    if (run < end) {
        text.appendRaw(data + run, end - run);
    }
    return text.take();
}

// The keys of the objects open during the walk, to find a key that one object names twice. An object's keys are
// compared in a short list; one with many keys moves them into a hash, so that no input makes the walk quadratic.
class OpenObjects
{
public:
    void open(bool isObject)
    {
        if (mDepth == mFrames.size()) {
            mFrames.append(Frame());
        }
        Frame& frame = mFrames[mDepth++];
        frame.isObject = isObject;
        frame.expectKey = isObject;
        frame.firstKey = mKeys.size();
        frame.manyKeys.clear();
        frame.hashed = false;
    }
    void close()
    {
        Frame& frame = mFrames[--mDepth];
        mKeys.resize(frame.firstKey);
        frame.manyKeys.clear();
    }
    int depth() const { return mDepth; }
    bool isEmpty() const { return mDepth == 0; }
    Frame* top() { return mDepth == 0 ? nullptr : &mFrames[mDepth - 1]; }

    // False when the innermost object holds the key already.
    bool addKey(const char* data, int size)
    {
        Frame& frame = mFrames[mDepth - 1];
        if (frame.hashed) {
            const QByteArray key(data, size);
            if (frame.manyKeys.contains(key)) {
                return false;
            }
            frame.manyKeys.insert(key);
            return true;
        }
        for (int i = frame.firstKey; i < mKeys.size(); ++i) {
            const QByteArray& known = mKeys.at(i);
            if (known.size() == size && std::memcmp(known.constData(), data, static_cast<size_t>(size)) == 0) {
                return false;
            }
        }
        if (mKeys.size() - frame.firstKey >= listedKeys) {
            for (int i = frame.firstKey; i < mKeys.size(); ++i) {
                frame.manyKeys.insert(QByteArray(mKeys.at(i).constData(), mKeys.at(i).size()));
            }
            mKeys.resize(frame.firstKey);
            frame.hashed = true;
            frame.manyKeys.insert(QByteArray(data, size));
            return true;
        }
        // A view of the bytes, which outlive the walk; decoded keys are copied by the caller first.
        mKeys.append(QByteArray::fromRawData(data, size));
        return true;
    }

private:
    static constexpr int listedKeys = 16;
    QVector<Frame> mFrames;
    QVector<QByteArray> mKeys;
    int mDepth = 0;
};

// Walks the document's structure without building it. Anything it does not understand ends the walk quietly:
// Qt's parser reports malformed input itself. Returns a reason to refuse the document, or an empty text.
QString structureProblem(const QByteArray& bytes)
{
    OpenObjects open;
    // Keys written with escapes, decoded; they stay until the walk ends, since the open objects refer to them.
    std::deque<QByteArray> decodedKeys;
    const int size = bytes.size();
    const char* data = bytes.constData();
    int pos = 0;
    while (pos < size) {
        const char c = data[pos];
        switch (c) {
        case '{':
        case '[':
            if (open.depth() >= JsonReader::maxNesting) {
                return QStringLiteral("nested too deeply");
            }
            open.open(c == '{');
            ++pos;
            break;
        case '}':
        case ']':
            if (open.isEmpty()) {
                return {};
            }
            open.close();
            ++pos;
            break;
        case ',':
            if (Frame* frame = open.top(); frame != nullptr && frame->isObject) {
                frame->expectKey = true;
            }
            ++pos;
            break;
        case '"': {
            ++pos;
            Frame* frame = open.top();
            const bool isKey = frame != nullptr && frame->isObject && frame->expectKey;
            const int start = pos;
            bool escaped = false;
            if (!skipString(bytes, pos, &escaped)) {
                return {};
            }
            if (isKey) {
                frame->expectKey = false;
                bool fresh = true;
                if (escaped) {
                    decodedKeys.push_back(decodedString(bytes, start, pos - 1));
                    fresh = open.addKey(decodedKeys.back().constData(), decodedKeys.back().size());
                } else {
                    fresh = open.addKey(data + start, pos - 1 - start);
                }
                if (!fresh) {
                    return QStringLiteral("an object repeats a key");
                }
            }
            break;
        }
        default:
            ++pos;
            break;
        }
    }
    return {};
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

int skipSpace(const QByteArray& bytes, int pos, int end)
{
    while (pos < end && isSpace(bytes.at(pos))) {
        ++pos;
    }
    return pos;
}

// The end of the value that starts at pos (after any white space), or -1 when none ends before end.
int valueEnd(const QByteArray& bytes, int pos, int end)
{
    pos = skipSpace(bytes, pos, end);
    if (pos >= end) {
        return -1;
    }
    const char* data = bytes.constData();
    const char first = data[pos];
    if (first == '"') {
        ++pos;
        return skipString(bytes, pos, nullptr) && pos <= end ? pos : -1;
    }
    if (first == '{' || first == '[') {
        int depth = 0;
        while (pos < end) {
            const ByteKind kind = kindOf(data[pos]);
            if (kind == ByteKind::Plain || kind == ByteKind::Backslash) {
                ++pos;
                continue;
            }
            if (kind == ByteKind::Quote) {
                ++pos;
                if (!skipString(bytes, pos, nullptr)) {
                    return -1;
                }
                continue;
            }
            if (kind == ByteKind::Open) {
                ++depth;
            } else if (--depth == 0) {
                return pos + 1;
            }
            ++pos;
        }
        return -1;
    }
    while (pos < end && data[pos] != ',' && data[pos] != '}' && data[pos] != ']' && !isSpace(data[pos])) {
        ++pos;
    }
    return pos;
}

} // namespace

namespace {

// What a visitor of walkTopLevel returns to end the walk early, as found.
constexpr int stopWalk = -2;

// Walks the members of the document's top-level object in order, handing visit each key (escapes decoded, as UTF-8)
// and where its value starts; visit returns where the value ends, -1 when the walk fails there, or stopWalk. True
// when the walk reached the object's end or was stopped; false when the bytes are no object.
template <typename Visit> bool walkTopLevel(const QByteArray& bytes, Visit visit)
{
    const int size = bytes.size();
    // Qt's parser passes over a UTF-8 byte-order mark.
    const int first = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    int pos = skipSpace(bytes, first, size);
    if (pos >= size || bytes.at(pos) != '{') {
        return false;
    }
    pos = skipSpace(bytes, pos + 1, size);
    if (pos < size && bytes.at(pos) == '}') {
        return true;
    }
    while (pos < size) {
        if (bytes.at(pos) != '"') {
            return false;
        }
        ++pos;
        const int start = pos;
        bool escaped = false;
        if (!skipString(bytes, pos, &escaped)) {
            return false;
        }
        const QByteArray key = escaped ? decodedString(bytes, start, pos - 1) : bytes.mid(start, pos - 1 - start);
        pos = skipSpace(bytes, pos, size);
        if (pos >= size || bytes.at(pos) != ':') {
            return false;
        }
        const int end = visit(key, skipSpace(bytes, pos + 1, size));
        if (end == stopWalk) {
            return true;
        }
        if (end < 0) {
            return false;
        }
        pos = skipSpace(bytes, end, size);
        if (pos < size && bytes.at(pos) == '}') {
            return true;
        }
        if (pos >= size || bytes.at(pos) != ',') {
            return false;
        }
        pos = skipSpace(bytes, pos + 1, size);
    }
    return false;
}

} // namespace

bool JsonReader::topLevelValues(const QByteArray& bytes, QHash<QByteArray, Span>* values)
{
    values->clear();
    return walkTopLevel(bytes, [&bytes, values](const QByteArray& key, int valueStart) {
        const int end = valueEnd(bytes, valueStart, bytes.size());
        if (end < 0 || values->contains(key)) {
            return -1;
        }
        values->insert(key, Span { valueStart, end });
        return end;
    });
}

bool JsonReader::topLevelArray(const QByteArray& bytes, const QByteArray& key, QVector<Span>* elements)
{
    elements->clear();
    bool isArray = true;
    const bool walked = walkTopLevel(bytes, [&](const QByteArray& name, int valueStart) {
        if (name != key) {
            return valueEnd(bytes, valueStart, bytes.size());
        }
        // The array's own walk ends at its closing bracket; nothing behind it is read.
        isArray = arrayElements(bytes, Span { valueStart, bytes.size() }, elements);
        return stopWalk;
    });
    return walked && isArray;
}

bool JsonReader::arrayElements(const QByteArray& bytes, Span array, QVector<Span>* elements)
{
    elements->clear();
    const int end = std::min(array.end, bytes.size());
    int pos = skipSpace(bytes, array.begin, end);
    if (pos >= end || bytes.at(pos) != '[') {
        return false;
    }
    pos = skipSpace(bytes, pos + 1, end);
    if (pos < end && bytes.at(pos) == ']') {
        return true;
    }
    while (pos < end) {
        const int elementEnd = valueEnd(bytes, pos, end);
        if (elementEnd < 0) {
            return false;
        }
        elements->append(Span { pos, elementEnd });
        pos = skipSpace(bytes, elementEnd, end);
        if (pos < end && bytes.at(pos) == ']') {
            return true;
        }
        if (pos >= end || bytes.at(pos) != ',') {
            return false;
        }
        pos = skipSpace(bytes, pos + 1, end);
    }
    return false;
}

QJsonDocument JsonReader::parse(const QByteArray& bytes, QString* error, qint64 maxBytes)
{
    const auto refuse = [error](const QString& reason) {
        if (error != nullptr) {
            *error = reason;
        }
        return QJsonDocument();
    };
    if (bytes.size() > maxBytes) {
        return refuse(QStringLiteral("document of %1 bytes is larger than %2").arg(bytes.size()).arg(maxBytes));
    }
    const QString problem = structureProblem(bytes);
    if (!problem.isEmpty()) {
        return refuse(problem);
    }
    QJsonParseError parseError {};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        return refuse(QStringLiteral("%1 at %2").arg(parseError.errorString()).arg(parseError.offset));
    }
    if (error != nullptr) {
        error->clear();
    }
    return document;
}

QString JsonReader::excerpt(const QByteArray& bytes)
{
    QString text;
    const int shown = std::min<int>(bytes.size(), logExcerptBytes);
    for (int i = 0; i < shown; ++i) {
        const uchar c = static_cast<uchar>(bytes.at(i));
        text += (c >= 0x20 && c < 0x7F) ? QChar(c) : QChar(QLatin1Char('.'));
    }
    if (bytes.size() > shown) {
        text += QStringLiteral("...");
    }
    return QStringLiteral("\"%1\" (%2 bytes)").arg(text).arg(bytes.size());
}
