/*
 * Makes reproducible test images: the bytes follow from size and seed alone, so a test can build
 * the expected content again.
 */
#include "SimFirmwareImages.h"

namespace SimFirmwareImages {

QByteArray firmwareBytes(int size, int seed)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i) {
        // With a seed of 0 or more the remainder stays within 0 to 250, so 0xFF does not occur.
        bytes[i] = static_cast<char>((i * 7 + seed) % 251);
    }
    return bytes;
}

QByteArray intelHex(const QByteArray& data)
{
    QByteArray text;
    for (int at = 0; at < data.size(); at += 16) {
        const QByteArray chunk = data.mid(at, 16);
        QByteArray record;
        record.append(static_cast<char>(chunk.size()));
        record.append(static_cast<char>((at >> 8) & 0xFF));
        record.append(static_cast<char>(at & 0xFF));
        record.append('\0');
        record.append(chunk);
        int sum = 0;
        for (char c : record) {
            sum += static_cast<quint8>(c);
        }
        // Makes the record's bytes add up to 0 modulo 256; the end record sums to 1, hence its FF.
        record.append(static_cast<char>((-sum) & 0xFF));
        text += ":" + record.toHex().toUpper() + "\r\n";
    }
    return text + ":00000001FF\r\n";
}

QByteArray controlModuleImage(int size, int seed)
{
    QByteArray image = firmwareBytes(size, seed);
    // Year since 2000 from bit 9, month from bit 5, day below: 0x2F7E, stored as 7E 2F.
    const quint16 date = static_cast<quint16>((23 << 9) | (11 << 5) | 30);
    QByteArray version;
    version.append(char(5));
    version.append(char(0x23));
    version.append(static_cast<char>(date & 0xFF));
    version.append(static_cast<char>(date >> 8));
    image.replace(456, 4, version);
    return image;
}

} // namespace SimFirmwareImages
