#include "base/SavedMapReader.h"

#include "base/InputExcerpt.h"

#include <QDataStream>
#include <QMetaType>
#include <QVector>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {

constexpr quint32 nullLength = 0xFFFFFFFFu;
// Smallest encodings: a QVariant is its type and null flag, a string its length.
constexpr qint64 minVariantBytes = 5;
constexpr qint64 minStringBytes = 4;

class StructureWalk
{
public:
    explicit StructureWalk(const QByteArray& bytes)
        : mData(reinterpret_cast<const uchar*>(bytes.constData()))
        , mSize(bytes.size())
    {
    }

    // The key that repeated, when that was the problem.
    const QString& repeatedKey() const { return mRepeatedKey; }
    SavedMapReader::Refusal::Kind kind() const { return mKind; }
    const QString& place() const { return mPlace; }

    QString run()
    {
        if (!map(0)) {
            return mProblem;
        }
        if (mPos != mSize) {
            return QStringLiteral("%1 bytes follow the map").arg(mSize - mPos);
        }
        return {};
    }

private:
    bool fail(const QString& problem, SavedMapReader::Refusal::Kind kind = SavedMapReader::Refusal::Kind::Damaged)
    {
        if (mProblem.isEmpty()) {
            mProblem = QStringLiteral("%1 at byte %2").arg(problem).arg(mPos);
            mKind = kind;
            mPlace = placeText();
        }
        return false;
    }

    // One step of the way to the value being walked: a map's key, or a list's element.
    struct Step
    {
        qint64 keyBegin = 0;
        quint32 keyLength = 0;
        // The element's number from 1 in a list; 0 in a map.
        quint32 element = 0;
    };

    QString placeText() const
    {
        QString text;
        for (const Step& step : mSteps) {
            if (step.element > 0) {
                text += QStringLiteral("[%1]").arg(step.element);
                continue;
            }
            if (!text.isEmpty()) {
                text += QStringLiteral(" / ");
            }
            Span key;
            key.begin = step.keyBegin;
            key.length = step.keyLength;
            text += InputExcerpt::ofText(keyText(key));
        }
        return text;
    }

    qint64 remaining() const { return mSize - mPos; }

    bool skip(qint64 count)
    {
        if (count > remaining()) {
            return fail(QStringLiteral("value runs past the end"));
        }
        mPos += count;
        return true;
    }

    bool readUInt32(quint32& value)
    {
        if (remaining() < 4) {
            return fail(QStringLiteral("value runs past the end"));
        }
        value = (quint32(mData[mPos]) << 24) | (quint32(mData[mPos + 1]) << 16) | (quint32(mData[mPos + 2]) << 8)
            | quint32(mData[mPos + 3]);
        mPos += 4;
        return true;
    }

    bool readUInt8(quint8& value)
    {
        if (remaining() < 1) {
            return fail(QStringLiteral("value runs past the end"));
        }
        value = mData[mPos++];
        return true;
    }

    // A declared element count that the remaining bytes cannot hold is refused before anything reserves it.
    bool count(quint32& value, qint64 minElementBytes)
    {
        if (!readUInt32(value)) {
            return false;
        }
        if (qint64(value) * minElementBytes > remaining()) {
            return fail(QStringLiteral("count %1 exceeds the remaining bytes").arg(value));
        }
        return true;
    }

    // Where a string stands in the bytes.
    struct Span
    {
        qint64 begin = 0;
        quint32 length = 0;
    };

    int compare(const Span& a, const Span& b) const
    {
        const int common = std::memcmp(mData + a.begin, mData + b.begin, std::min(a.length, b.length));
        return common != 0 ? common : (a.length < b.length ? -1 : a.length > b.length ? 1 : 0);
    }

    // Where the bytes stand goes to content, when given; a null string stands as an empty one, as Qt reads it.
    bool bytes(bool evenOnly, Span* content = nullptr)
    {
        quint32 length = 0;
        if (!readUInt32(length)) {
            return false;
        }
        if (length == nullLength) {
            return true;
        }
        if (evenOnly && (length & 1u) != 0) {
            return fail(QStringLiteral("odd string length"));
        }
        const qint64 begin = mPos;
        if (!skip(length)) {
            return false;
        }
        if (content != nullptr) {
            content->begin = begin;
            content->length = length;
        }
        return true;
    }

    bool string(Span* content = nullptr) { return bytes(true, content); }

    // The stream holds strings as big-endian UTF-16.
    QString keyText(const Span& key) const
    {
        QString text(int(key.length / 2), Qt::Uninitialized);
        for (int i = 0; i < text.size(); ++i) {
            text[i] = QChar(qFromBigEndian<quint16>(mData + key.begin + 2 * i));
        }
        return text;
    }

    bool enter(int depth)
    {
        if (depth >= SavedMapReader::maxNesting) {
            return fail(QStringLiteral("nested too deeply"));
        }
        return true;
    }

    bool map(int depth)
    {
        quint32 entries = 0;
        if (!enter(depth) || !count(entries, minStringBytes + minVariantBytes)) {
            return false;
        }
        // Qt's reader keeps every copy of a repeated key and the program's readers see only one of them: the other
        // would be dropped without a word. No map the program writes repeats a key. The keys of the maps being
        // walked stand on one stack of spans, so a map costs no allocation of its own.
        const int first = mKeys.size();
        mSteps.append(Step());
        for (quint32 i = 0; i < entries; ++i) {
            Span key;
            if (!string(&key)) {
                return false;
            }
            mSteps.last().keyBegin = key.begin;
            mSteps.last().keyLength = key.length;
            if (!variant(depth + 1)) {
                return false;
            }
            mKeys.append(key);
        }
        mSteps.removeLast();
        const auto begin = mKeys.begin() + first;
        std::sort(begin, mKeys.end(), [this](const Span& a, const Span& b) { return compare(a, b) < 0; });
        const auto repeated = std::adjacent_find(
            begin, mKeys.end(), [this](const Span& a, const Span& b) { return compare(a, b) == 0; });
        if (repeated != mKeys.end()) {
            mRepeatedKey = keyText(*repeated);
            return fail(QStringLiteral("key \"%1\" repeats in a map").arg(InputExcerpt::ofText(mRepeatedKey)),
                SavedMapReader::Refusal::Kind::KeyRepeated);
        }
        mKeys.resize(first);
        return true;
    }

    bool list(int depth)
    {
        quint32 elements = 0;
        if (!enter(depth) || !count(elements, minVariantBytes)) {
            return false;
        }
        mSteps.append(Step());
        for (quint32 i = 0; i < elements; ++i) {
            mSteps.last().element = i + 1;
            if (!variant(depth + 1)) {
                return false;
            }
        }
        mSteps.removeLast();
        return true;
    }

    // Each element is a string of its own in memory, as a list's string value is: each counts as a value.
    bool stringList()
    {
        quint32 elements = 0;
        if (!count(elements, minStringBytes)) {
            return false;
        }
        for (quint32 i = 0; i < elements; ++i) {
            if (!countValues(1) || !string()) {
                return false;
            }
        }
        return true;
    }

    bool countValues(int values)
    {
        mValues += values;
        if (mValues > SavedMapReader::maxValues) {
            return fail(QStringLiteral("more than %1 values").arg(SavedMapReader::maxValues),
                SavedMapReader::Refusal::Kind::TooLarge);
        }
        return true;
    }

    bool dateTime()
    {
        quint8 spec = 0;
        if (!skip(8 + 4) || !readUInt8(spec)) {
            return false;
        }
        switch (spec) {
        case Qt::LocalTime:
        case Qt::UTC:
            return true;
        case Qt::OffsetFromUTC:
            return skip(4);
        default:
            return fail(
                QStringLiteral("time spec %1 not accepted").arg(spec), SavedMapReader::Refusal::Kind::ValueNotAccepted);
        }
    }

    // Only the value types the program's maps hold: what its models serialise and what JSON turns into.
    bool variant(int depth)
    {
        quint32 type = 0;
        quint8 isNull = 0;
        if (!readUInt32(type) || !readUInt8(isNull)) {
            return false;
        }
        // Each value costs far more in memory than its few bytes in the file; a hash also keeps its bucket table,
        // which makes even a one-entry hash cost as much as three values. The elements of a container count on
        // their own, those of a string list too.
        if (!countValues(type == QMetaType::QVariantHash ? SavedMapReader::hashValues : 1)) {
            return false;
        }
        switch (type) {
        case QMetaType::UnknownType:
            return true;
        case QMetaType::Bool:
            return skip(1);
        case QMetaType::Int:
        case QMetaType::UInt:
            return skip(4);
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
            return skip(8);
        case QMetaType::QString:
            return string();
        case QMetaType::QByteArray:
            return bytes(false);
        case QMetaType::QStringList:
            return stringList();
        case QMetaType::QVariantList:
            return list(depth);
        case QMetaType::QVariantMap:
        case QMetaType::QVariantHash:
            return map(depth);
        case QMetaType::QDate:
            return skip(8);
        case QMetaType::QTime:
            return skip(4);
        case QMetaType::QDateTime:
            return dateTime();
        default:
            return fail(QStringLiteral("value type %1 not accepted").arg(type),
                SavedMapReader::Refusal::Kind::ValueNotAccepted);
        }
    }

    const uchar* mData;
    qint64 mSize;
    QString mRepeatedKey;
    QVector<Span> mKeys;
    QVector<Step> mSteps;
    SavedMapReader::Refusal::Kind mKind = SavedMapReader::Refusal::Kind::None;
    QString mPlace;
    qint64 mPos = 0;
    qint64 mValues = 0;
    QString mProblem;
};

} // namespace

QString SavedMapReader::check(const QByteArray& bytes, QString* repeatedKey)
{
    const Refusal found = refusal(bytes);
    if (repeatedKey != nullptr) {
        *repeatedKey = found.repeatedKey;
    }
    return found.problem;
}

SavedMapReader::Refusal SavedMapReader::refusal(const QByteArray& bytes)
{
    Refusal found;
    if (bytes.size() > maxFileBytes) {
        found.kind = Refusal::Kind::TooLarge;
        found.problem = QStringLiteral("%1 bytes are more than a saved map holds").arg(bytes.size());
        return found;
    }
    StructureWalk walk(bytes);
    found.problem = walk.run();
    if (!found.problem.isEmpty()) {
        found.kind = walk.kind() == Refusal::Kind::None ? Refusal::Kind::Damaged : walk.kind();
        found.place = walk.place();
        found.repeatedKey = walk.repeatedKey();
    }
    return found;
}

QVariantMap SavedMapReader::read(const QByteArray& bytes, QString* error, QString* repeatedKey)
{
    const auto refuse = [error](const QString& reason) {
        if (error != nullptr) {
            *error = reason;
        }
        return QVariantMap();
    };
    const QString problem = check(bytes, repeatedKey);
    if (!problem.isEmpty()) {
        return refuse(problem);
    }
    QDataStream stream(bytes);
    stream.setVersion(SavedMapReader::streamVersion);
    QVariantMap map;
    stream >> map;
    // The walk and Qt's reader agree on every accepted type; this only guards against a disagreement.
    if (stream.status() != QDataStream::Ok || !stream.atEnd()) {
        return refuse(QStringLiteral("stream does not read back"));
    }
    if (error != nullptr) {
        error->clear();
    }
    return map;
}
