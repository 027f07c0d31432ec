#pragma once

#include <QByteArray>
#include <QtGlobal>

// Byte access shared by every reader of controller data, firmware images and parameter words.
namespace Bytes {

// The byte at pos as an unsigned value; 0 where pos lies outside the data, so a short reply never reads past it.
inline quint8 byteAt(const QByteArray& data, qint64 pos)
{
    return (pos >= 0 && pos < data.size()) ? static_cast<quint8>(data.at(static_cast<int>(pos))) : quint8(0);
}

// A byte that the controller treats as signed (-128 to 127).
inline int signedByte(char value)
{
    return static_cast<signed char>(value);
}

} // namespace Bytes
