/*
 * Turns numbers into big-endian bytes and back, and tells from the first bytes of a request how
 * long the whole request is. The wider reads are built on byteAt, so a number cut off by the end
 * of the data reads as if zeros followed. requestLength is meant to be asked again as bytes
 * arrive: it answers 0 until the bytes that decide the length are there.
 */
#include "SimWireFormat.h"

#include <algorithm>

namespace {

constexpr int maxFileLength = 16 * 1024 * 1024;

} // namespace

quint8 SimWireFormat::byteAt(const QByteArray& bytes, int index)
{
    return index < bytes.size() ? static_cast<quint8>(bytes.at(index)) : 0;
}

quint16 SimWireFormat::be16(const QByteArray& bytes, int index)
{
    return static_cast<quint16>((byteAt(bytes, index) << 8) | byteAt(bytes, index + 1));
}

quint32 SimWireFormat::be32(const QByteArray& bytes, int index)
{
    // Widened before the shift, so a top byte of 0x80 or more does not run into the sign bit of an
    // int.
    return (static_cast<quint32>(be16(bytes, index)) << 16) | be16(bytes, index + 2);
}

QByteArray SimWireFormat::toBe16(quint16 value)
{
    QByteArray bytes(2, '\0');
    bytes[0] = static_cast<char>(value >> 8);
    bytes[1] = static_cast<char>(value & 0xFF);
    return bytes;
}

QByteArray SimWireFormat::toBe32(quint32 value)
{
    return toBe16(static_cast<quint16>(value >> 16)) + toBe16(static_cast<quint16>(value & 0xFFFF));
}

quint16 SimWireFormat::sum16(const QByteArray& bytes)
{
    quint16 sum = 0;
    for (char c : bytes) {
        sum = static_cast<quint16>(sum + static_cast<quint8>(c));
    }
    return sum;
}

// For the payload "{}" the sum is 0x7B + 0x7D = 0xF8, so the answer is 00 02 00 F8 7B 7D; with
// badSum the fourth byte is F9.
QByteArray SimWireFormat::package(const QByteArray& payload, bool badSum)
{
    // Package answers (parameters, live data): payload length and sum, both 16-bit big-endian, then the text.
    const quint16 sum = static_cast<quint16>(sum16(payload) + (badSum ? 1 : 0));
    return toBe16(static_cast<quint16>(payload.size())) + toBe16(sum) + payload;
}

int SimWireFormat::requestLength(const QByteArray& head)
{
    if (head.isEmpty()) {
        return 0;
    }
    const quint8 command = byteAt(head, 0);
    const auto need = [&head](int bytes) { return head.size() >= bytes; };
    switch (command) {
    case 0x07: // probe
    case 0x17: // bootloader status
    case 0x25: // jump to bootloader
        return 1;
    case 0x23: // restart connected unit
        return 2;
    case 0x15: // erase flash sector
        return 2;
    case 0x13: // write flash
        return 63;
    case 0x04: // control-module information
        return 5;
    case 0x27: // format: 0x27 0x06 and the 8-byte word
        return 10;
    case 0x02: // format status poll: 0x02 0x03 and 62 zeros
        return 64;
    case 0x29: {
        if (!need(2)) {
            return 0;
        }
        switch (byteAt(head, 1)) {
        case 0x00:
            return 3;
        case 0x1E:
            return 4;
        case 0x1F: {
            // A text from byte 3 on ends at its zero byte, which counts as part of the request:
            // with the zero at index 8 the request has 9 bytes. Without a zero it is complete at
            // 16 bytes.
            const int end = head.indexOf('\0', 3);
            if (end >= 0) {
                return end + 1;
            }
            return head.size() >= 16 ? 16 : 0;
        }
        case 0x3F:
        case 0x21:
        case 0x5F: {
            if (!need(7)) {
                return 0;
            }
            const quint32 length = be32(head, 3);
            // The limit comes before the cast, so the length fits an int and the additions below
            // cannot overflow.
            if (length > static_cast<quint32>(maxFileLength)) {
                return -1;
            }
            const int n = static_cast<int>(length);
            if (byteAt(head, 1) == 0x3F) {
                return 19 + n + 1;
            }
            if (byteAt(head, 1) == 0x21) {
                return 7 + n + 1;
            }
            // At most 12 of the announced bytes come with this request: a length of 100 gives 7 +
            // 12 + 1 = 20, where 0x21 gives 108 and 0x3F gives 120.
            return 7 + std::min(n, 12) + 1;
        }
        default:
            return -1;
        }
    }
    case 0x2C: {
        if (!need(2)) {
            return 0;
        }
        switch (byteAt(head, 1)) {
        case 0x03:
            return 6;
        case 0x05:
            return 8;
        case 0x07:
        case 0xFE:
            return 4;
        case 0x0D:
        case 0x0F:
            return 3;
        case 0x0B:
            // The 16-bit length sits in bytes 3 and 4, hence the five bytes needed; a length of
            // 256 makes a request of 263 bytes.
            return need(5) ? 7 + be16(head, 3) : 0;
        default:
            return -1;
        }
    }
    case 0xF1: {
        if (!need(2)) {
            return 0;
        }
        switch (byteAt(head, 1)) {
        case 0x01:
        case 0x23:
            return 3;
        case 0x02:
            return 10;
        case 0x04:
            return 71;
        case 0x09:
            return 13;
        case 0x0A:
            return 4;
        default:
            return -1;
        }
    }
    default:
        return -1;
    }
}

bool SimWireFormat::isCmParamRequest(const QByteArray& request)
{
    const quint8 command = byteAt(request, 0);
    if (command == 0x04 || command == 0x13) {
        return true;
    }
    return command == 0x2C && (byteAt(request, 1) == 0x05 || byteAt(request, 1) == 0x0B);
}
