/*
 * Turns loosely typed variants into checked integers. Every reader goes through whole(), which
 * decides by the stored type and converts nothing else; wholeInRange() adds the limits, and the
 * field readers supply theirs. The output is written only on success.
 */
#include "base/StoredNumber.h"

#include <cmath>
#include <limits>

bool StoredNumber::whole(const QVariant& value, qint64& number)
{
    switch (value.userType()) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::Long:
    case QMetaType::LongLong:
        number = value.toLongLong();
        return true;
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        const qulonglong unsignedNumber = value.toULongLong();
        // The top half of the unsigned range would turn negative in the cast below.
        if (unsignedNumber > qulonglong(std::numeric_limits<qint64>::max())) {
            return false;
        }
        number = static_cast<qint64>(unsignedNumber);
        return true;
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        // Compared as doubles first: converting a double beyond 64 bits would be undefined.
        const double d = value.toDouble();
        // The limit lies just under 2^63 (about 9.223e18), so the cast cannot overflow; 3.0
        // passes, 3.5 and NaN do not.
        if (!std::isfinite(d) || std::trunc(d) != d || d < -9.2e18 || d > 9.2e18) {
            return false;
        }
        number = static_cast<qint64>(d);
        return true;
    }
    default:
        return false;
    }
}

bool StoredNumber::wholeInRange(const QVariant& value, qint64 lowest, qint64 highest, int& number)
{
    qint64 stored = 0;
    if (!whole(value, stored) || stored < lowest || stored > highest) {
        return false;
    }
    number = static_cast<int>(stored);
    return true;
}

bool StoredNumber::canId(const QVariant& value, int& canId)
{
    return wholeInRange(value, 0, highestCanId, canId);
}

bool StoredNumber::byteId(const QVariant& value, int& id)
{
    int stored = 0;
    if (!wholeInRange(value, -128, 255, stored)) {
        return false;
    }
    // Undoes the signed byte form: -56 becomes 200, -1 becomes 255.
    id = stored < 0 ? stored + 256 : stored;
    return true;
}

bool StoredNumber::unitCount(const QVariant& value, int& count)
{
    return wholeInRange(value, 0, highestCanId, count);
}
