#include "base/JsonReader.h"

#include <QHash>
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
    QHash<QByteArray, quint8> manyKeys;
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

// How Qt's parser stores a key, and so which keys it takes for one. A key without an escape it keeps as its UTF-8
// bytes; a key with an escape as UTF-16 units: its characters, a character above U+FFFF as a surrogate pair, each
// escape as the unit it names (so two escaped halves of a pair make the pair, and a half without its partner stays a
// lone surrogate). Two keys with escapes it compares unit by unit; two without as C strings of their length, so that
// the bytes behind a NUL byte do not count; a key of each kind by their characters, a lone surrogate read as the
// replacement character.
//
// The walk therefore holds each key in its exact form: the bytes of a key without an escape, and the units of one
// with an escape written as UTF-8 would write them, a lone surrogate as the three bytes of its own code (bytes no
// key without an escape can hold, as Qt accepts no such UTF-8). Equal exact forms are keys Qt takes for one. An
// escaped key with a lone surrogate is held a second time, in its loose form (each lone surrogate as the
// replacement character), which only keys without an escape are compared with. A key without an escape is also held
// cut at its first NUL byte (the bytes behind it made NUL), the form in which keys without an escape are compared
// with one another.
enum HeldAs : quint8
{
    heldRaw = 1,
    heldEscaped = 2,
    heldLoose = 4,
    heldRawCut = 8
};

void appendUtf8(QByteArray& bytes, uint code)
{
    if (code < 0x80) {
        bytes += static_cast<char>(code);
    } else if (code < 0x800) {
        bytes += static_cast<char>(0xC0 | (code >> 6));
        bytes += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        bytes += static_cast<char>(0xE0 | (code >> 12));
        bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        bytes += static_cast<char>(0xF0 | (code >> 18));
        bytes += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The units as UTF-8, each surrogate pair as its character; a lone surrogate as its own code, or with loose as the
// replacement character. hasLone, when given, tells whether there was one.
QByteArray unitsAsUtf8(const QString& units, bool loose, bool* hasLone = nullptr)
{
    QByteArray bytes;
    bytes.reserve(units.size() * 3);
    for (int i = 0; i < units.size(); ++i) {
        const ushort unit = units.at(i).unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < units.size() && units.at(i + 1).isLowSurrogate()) {
            appendUtf8(bytes, QChar::surrogateToUcs4(unit, units.at(i + 1).unicode()));
            ++i;
        } else if (QChar::isSurrogate(unit)) {
            if (hasLone != nullptr) {
                *hasLone = true;
            }
            appendUtf8(bytes, loose ? uint(QChar::ReplacementCharacter) : unit);
        } else {
            appendUtf8(bytes, unit);
        }
    }
    return bytes;
}

// A character of an escape, stored as Qt's parser stores it: above 0xFFFF as two units.
void appendCode(QString& units, uint code)
{
    if (QChar::requiresSurrogates(code)) {
        units += QChar(QChar::highSurrogate(code));
        units += QChar(QChar::lowSurrogate(code));
    } else {
        units += QChar(static_cast<ushort>(code));
    }
}

// The units Qt's parser stores for the string between start and end (its quotes excluded) that holds an escape.
QString decodedUnits(const QByteArray& bytes, int start, int end)
{
    const char* data = bytes.constData();
    QString units;
    int i = start;
    while (i < end) {
        if (data[i] != '\\') {
            const int run = i;
            while (i < end && data[i] != '\\') {
                ++i;
            }
            // The bytes between escapes, read as UTF-8 as Qt reads them; a document whose bytes are no UTF-8 Qt
            // refuses as a whole.
            units += QString::fromUtf8(data + run, i - run);
            continue;
        }
        const char kind = i + 1 < end ? data[i + 1] : '\0';
        i += 2;
        switch (kind) {
        case 'b':
            appendCode(units, '\b');
            break;
        case 'f':
            appendCode(units, '\f');
            break;
        case 'n':
            appendCode(units, '\n');
            break;
        case 'r':
            appendCode(units, '\r');
            break;
        case 't':
            appendCode(units, '\t');
            break;
        case 'u': {
            uint unit = 0;
            for (int d = 0; d < 4 && i < end; ++d, ++i) {
                const int value = hexValue(data[i]);
                unit = unit * 16 + static_cast<uint>(value < 0 ? 0 : value);
            }
            appendCode(units, unit);
            break;
        }
        default:
            // Qt takes any other byte for the character it escapes, a byte above 0x7F widened as a signed char.
            appendCode(units, static_cast<uint>(static_cast<int>(static_cast<signed char>(kind))));
            break;
        }
    }
    return units;
}

// The exact form of a string with an escape, between start and end (its quotes excluded); loose, when given, is set
// to its loose form when it holds a lone surrogate and left empty otherwise.
QByteArray decodedString(const QByteArray& bytes, int start, int end, QByteArray* loose = nullptr)
{
    const QString units = decodedUnits(bytes, start, end);
    bool hasLone = false;
    QByteArray exact = unitsAsUtf8(units, false, &hasLone);
    if (loose != nullptr) {
        *loose = hasLone ? unitsAsUtf8(units, true) : QByteArray();
    }
    return exact;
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

    // Whether the innermost object holds a key of these bytes held as one of the ways in mask.
    bool holds(const char* data, int size, quint8 mask) const
    {
        const Frame& frame = mFrames[mDepth - 1];
        if (frame.hashed) {
            const auto held = frame.manyKeys.constFind(QByteArray::fromRawData(data, size));
            return held != frame.manyKeys.constEnd() && (held.value() & mask) != 0;
        }
        for (int i = frame.firstKey; i < mKeys.size(); ++i) {
            const HeldKey& known = mKeys.at(i);
            if ((known.heldAs & mask) != 0 && known.bytes.size() == size
                && std::memcmp(known.bytes.constData(), data, static_cast<size_t>(size)) == 0) {
                return true;
            }
        }
        return false;
    }
    // Holds the bytes in the innermost object as a key held that way; they must outlive the walk.
    void hold(const char* data, int size, quint8 heldAs)
    {
        Frame& frame = mFrames[mDepth - 1];
        if (!frame.hashed && mKeys.size() - frame.firstKey >= listedKeys) {
            for (int i = frame.firstKey; i < mKeys.size(); ++i) {
                frame.manyKeys[QByteArray(mKeys.at(i).bytes.constData(), mKeys.at(i).bytes.size())]
                    |= mKeys.at(i).heldAs;
            }
            mKeys.resize(frame.firstKey);
            frame.hashed = true;
        }
        if (frame.hashed) {
            frame.manyKeys[QByteArray(data, size)] |= heldAs;
            return;
        }
        // A view of the bytes, which outlive the walk.
        mKeys.append(HeldKey { QByteArray::fromRawData(data, size), heldAs });
    }

private:
    struct HeldKey
    {
        QByteArray bytes;
        quint8 heldAs = 0;
    };
    static constexpr int listedKeys = 16;
    QVector<Frame> mFrames;
    QVector<HeldKey> mKeys;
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
                    QByteArray loose;
                    decodedKeys.push_back(decodedString(bytes, start, pos - 1, &loose));
                    const QByteArray& exact = decodedKeys.back();
                    fresh = !open.holds(exact.constData(), exact.size(), heldRaw | heldEscaped)
                        && (loose.isEmpty() || !open.holds(loose.constData(), loose.size(), heldRaw));
                    if (fresh) {
                        open.hold(exact.constData(), exact.size(), heldEscaped);
                    }
                    if (fresh && !loose.isEmpty()) {
                        decodedKeys.push_back(loose);
                        open.hold(decodedKeys.back().constData(), decodedKeys.back().size(), heldLoose);
                    }
                } else {
                    const int keySize = pos - 1 - start;
                    // Qt keeps such a key's bytes, but turns them into text passing over the mark, so the key is
                    // listed, and mapped, under a name that finds another key's value or none: the object and its
                    // map form would read differently.
                    if (keySize >= 3 && std::memcmp(data + start, "\xEF\xBB\xBF", 3) == 0) {
                        return QStringLiteral("a key begins with a byte-order mark");
                    }
                    // Beside other keys without an escape, a key is held cut at its first NUL byte (the bytes behind
                    // it made NUL), as Qt compares two such keys as C strings of their length.
                    const char* cut = data + start;
                    if (const void* nul = std::memchr(data + start, '\0', static_cast<size_t>(keySize))) {
                        const int kept = static_cast<int>(static_cast<const char*>(nul) - (data + start));
                        decodedKeys.push_back(QByteArray(data + start, kept).leftJustified(keySize, '\0'));
                        cut = decodedKeys.back().constData();
                    }
                    fresh = !open.holds(data + start, keySize, heldEscaped | heldLoose)
                        && !open.holds(cut, keySize, heldRawCut);
                    if (fresh && cut == data + start) {
                        open.hold(data + start, keySize, heldRaw | heldRawCut);
                    } else if (fresh) {
                        open.hold(data + start, keySize, heldRaw);
                        open.hold(cut, keySize, heldRawCut);
                    }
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
