#include "ParameterWord.h"

#include <QtGlobal>

#include <climits>
#include <cmath>

int ParameterWord::byteOf(const QVariant& value)
{
    return qBound(0, value.toInt(), 0xFF);
}

int ParameterWord::wordOf(const QVariant& value)
{
    return qBound(0, value.toInt(), 0xFFFF);
}

int ParameterWord::bytePair(const QVariant& low, const QVariant& high)
{
    return byteOf(low) | (byteOf(high) << 8);
}

int ParameterWord::scaled(const QVariant& value, double factor)
{
    const double result = std::round(value.toDouble() * factor);
    // Beyond the int range there is no sensible device value; keep the conversion defined.
    if (!std::isfinite(result) || result > INT_MAX || result < INT_MIN) {
        return 0;
    }
    return static_cast<int>(result);
}
