#include "link/EventLogDecoder.h"

#include "base/Bytes.h"
#include "base/ReportTextDictionary.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int highestCode = 104;
constexpr int maxParameters = 5;

quint32 bigEndian32(const QByteArray& data, qint64 pos)
{
    return (quint32(Bytes::byteAt(data, pos)) << 24) | (quint32(Bytes::byteAt(data, pos + 1)) << 16)
        | (quint32(Bytes::byteAt(data, pos + 2)) << 8) | quint32(Bytes::byteAt(data, pos + 3));
}

// The count byte limited to the five parameters a record can carry; a negative count means none.
int parameterCount(const QByteArray& data, qint64 record)
{
    return qBound(0, int(qint8(Bytes::byteAt(data, record + 6))), maxParameters);
}

QString twoDigits(quint32 value)
{
    return QString::number(value).rightJustified(2, QLatin1Char('0'));
}

// The unit writes its packed date-time; a clock that was never set counts from 2000 or 2001, and such a stamp
// would only mislead, so it is left blank.
QString stamp(quint32 time)
{
    const quint32 second = time & 0x3F;
    const quint32 minute = (time >> 6) & 0x3F;
    const quint32 hour = (time >> 12) & 0x1F;
    const quint32 day = (time >> 17) & 0x1F;
    const quint32 month = (time >> 22) & 0x0F;
    const quint32 year = 2000 + ((time >> 26) & 0x3F);
    QString text = QStringLiteral("%1.%2.%3 %4:%5:%6 ")
                       .arg(twoDigits(day), twoDigits(month), QString::number(year), twoDigits(hour), twoDigits(minute),
                           twoDigits(second));
    if (text.contains(QLatin1String("2001")) || text.contains(QLatin1String("2000"))) {
        text.clear();
    }
    return text + QStringLiteral("\r\n");
}

} // namespace

const QStringList EventLogDecoder::logTextKeys = [] {
    QStringList keys;
    for (int code = 0; code <= highestCode; ++code) {
        keys.append(QStringLiteral("LOGTEXT_%1").arg(code));
    }
    return keys;
}();

QString EventLogDecoder::decode(const QByteArray& data)
{
    // First only the record boundaries: a log longer than a unit keeps is cut to its newest records before any
    // text is built, so a damaged or hostile file costs no more than a full log.
    std::vector<qint64> starts(maxRecords);
    qint64 found = 0;
    qint64 p = 0;
    while (p < data.size()) {
        const int code = (int(Bytes::byteAt(data, p + 4)) << 8) | int(Bytes::byteAt(data, p + 5));
        const qint64 record = p;
        p += 7 + 4 * parameterCount(data, p);
        // An unknown code still carries its parameters; they are stepped over so the following records stay
        // aligned.
        if (code == 0 || code > highestCode) {
            continue;
        }
        starts[std::size_t(found % maxRecords)] = record;
        ++found;
    }

    const ReportTextDictionary dictionary;
    QString result;
    // Newest record first: the file holds them oldest first.
    const qint64 kept = std::min<qint64>(found, maxRecords);
    for (qint64 n = found - 1; n >= found - kept; --n) {
        const qint64 record = starts[std::size_t(n % maxRecords)];
        const quint32 time = bigEndian32(data, record);
        const int code = (int(Bytes::byteAt(data, record + 4)) << 8) | int(Bytes::byteAt(data, record + 5));
        const int count = parameterCount(data, record);
        QString message = dictionary.text(logTextKeys.at(code));
        for (int i = count; i >= 1; --i) {
            message.replace(QLatin1Char('%') + QString::number(i),
                QString::number(qint32(bigEndian32(data, record + 7 + 4 * (i - 1)))));
        }
        result += stamp(time) + message + QStringLiteral("\r\n");
    }
    return result;
}
