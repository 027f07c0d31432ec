#pragma once

// Intel HEX records and byte orders for the firmware image tests.

#include <QByteArray>

namespace IntelHexTestData {

// One Intel HEX record with a correct checksum, without a line end.
inline QByteArray record(int address, const QByteArray& data, int type = 0)
{
    QByteArray bytes;
    bytes.append(char(data.size()));
    bytes.append(char(address >> 8));
    bytes.append(char(address & 0xFF));
    bytes.append(char(type));
    bytes.append(data);
    int sum = 0;
    for (const char b : bytes) {
        sum += quint8(b);
    }
    bytes.append(char((0x100 - (sum & 0xFF)) & 0xFF));
    return ':' + bytes.toHex().toUpper();
}

// The same record as a line of a file.
inline QByteArray recordLine(int address, const QByteArray& data, int type = 0)
{
    return record(address, data, type) + "\r\n";
}

// The bytes with each pair of bytes swapped.
inline QByteArray swapWords(QByteArray bytes)
{
    for (int i = 0; i + 1 < bytes.size(); i += 2) {
        const char first = bytes.at(i);
        bytes[i] = bytes.at(i + 1);
        bytes[i + 1] = first;
    }
    return bytes;
}

} // namespace IntelHexTestData
