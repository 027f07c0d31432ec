/*
 * Converts the text of an Intel HEX file into a flat image in one pass, and checks or seals
 * finished images. The conversion also leaves results in the object: the highest position written
 * and the counts of bad records and dropped bytes, which mean something only once toBinary has
 * run. The CRC and the marker search are static; they take a finished image and allow for its
 * swapped bytes themselves.
 */
#include "managers/FirmwareImage.h"

#include <QtDebug>

namespace {

// Two hexadecimal digits at `pos` of `line`; anything that is not hexadecimal (or lies past the line) counts as 0.
int hexField(const QByteArray& line, int pos, int digits)
{
    if (pos < 0 || pos + digits > line.size()) {
        return 0;
    }
    bool ok = false;
    const int value = line.mid(pos, digits).toInt(&ok, 16);
    return ok ? value : 0;
}

// Image position of linear position p: the two bytes of every 16-bit word trade places.
int swappedPosition(int p)
{
    return (p % 2 == 0) ? p + 1 : p - 1;
}

} // namespace

FirmwareImage::FirmwareImage(QByteArray hexText)
    : maxSize(0x80000)
    , hexText(std::move(hexText))
    , length(0)
{
}

QByteArray FirmwareImage::toBinary(int size, int offset)
{
    if (size > maxSize || size < 0) {
        return QByteArray();
    }
    QByteArray image(size, char(0xFF));
    checksumErrors = 0;
    droppedBytes = 0;
    // 64 bits, so that neither a negative start nor the sum with address and byte index can
    // overflow.
    qint64 base = -qint64(offset);
    int previousAddress = 0;
    int lineNumber = 0;
    int start = 0;
    while (start < hexText.size()) {
        int end = hexText.indexOf('\n', start);
        if (end < 0) {
            end = hexText.size();
        }
        // The record without its line end (LF or CR LF).
        QByteArray line = hexText.mid(start, end - start);
        if (line.endsWith('\r')) {
            line.chop(1);
        }
        start = end + 1;
        ++lineNumber;

        const int count = hexField(line, 1, 2);
        const int address = hexField(line, 3, 4);
        const int type = hexField(line, 7, 2);
        // The files in use continue past 64 KB by wrapping the record address after 0xFFF0.
        if (previousAddress == 0xFFF0 && address == 0) {
            base += 0xFFF0;
        }
        previousAddress = address;

        // Only type 0 records place bytes; the other types still take part in the address tracking
        // above and the checksum below.
        if (type == 0) {
            const qint64 index = base + address;
            if (index < 0) {
                continue;
            }
            for (int k = 0; k < count; ++k) {
                const int value = hexField(line, 9 + 2 * k, 2);
                const qint64 p = index + k;
                // Data at HEX addresses 4 and 5 goes to positions 5 and 4.
                const qint64 position = (p % 2 == 0) ? p + 1 : p - 1;
                if (position >= size) {
                    ++droppedBytes;
                    continue;
                }
                image[int(position)] = char(value);
                // A position, not a count: ten bytes from position 0 leave 9 here, and evenLength
                // makes 10 of it.
                length = qMax(length, int(position));
            }
        }

        int sum = 0;
        // Starts behind the colon and takes in the record's own checksum byte, which brings the
        // low byte of the sum to 0: for :0100000001FE it is 01 + 01 + FE = 0x100.
        for (int pos = 1; pos + 1 < line.size(); pos += 2) {
            sum += hexField(line, pos, 2);
        }
        if ((sum & 0xFF) != 0) {
            ++checksumErrors;
            qCritical("invalid checksum in record %d", lineNumber);
        }
    }
    if (droppedBytes > 0) {
        qCritical("firmware records reach %d bytes beyond the image of %d bytes", droppedBytes, size);
    }
    return image;
}

int FirmwareImage::evenLength() const
{
    return (length % 2 != 0) ? length + 1 : length;
}

QByteArray FirmwareImage::insertCrc(QByteArray image, int length)
{
    if (length < 2 || length > image.size()) {
        qCritical("no room for the image CRC: used length %d, image of %d bytes", length, int(image.size()));
        return image;
    }
    QByteArray covered;
    covered.reserve(length - 2);
    // Reads through the swap, so the CRC runs over the bytes in HEX order and leaves out the word
    // it is written to.
    for (int i = 0; i < length - 2; ++i) {
        const int source = swappedPosition(i);
        covered.append(source < image.size() ? image.at(source) : char(0));
    }
    const quint16 crc = crc16(covered);
    // High byte first in the swapped image means low byte first in HEX order.
    image[length - 2] = char(crc >> 8);
    image[length - 1] = char(crc & 0xFF);
    return image;
}

quint16 FirmwareImage::crc16(const QByteArray& data)
{
    quint16 crc = 0xFFFF;
    for (const char byte : data) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
        }
    }
    return crc;
}

QByteArray FirmwareImage::placeholderMarker()
{
    return QByteArrayLiteral("PELTO PLACEHOLDER FIRMWARE - NOT FOR DEVICES");
}

bool FirmwareImage::isPlaceholder(const QByteArray& image)
{
    const QByteArray marker = placeholderMarker();
    QByteArray swapped = marker;
    // Swaps within pairs from the marker's start, so this form matches a marker that begins at an
    // even position.
    for (int i = 0; i + 1 < swapped.size(); i += 2) {
        const char first = swapped.at(i);
        swapped[i] = swapped.at(i + 1);
        swapped[i + 1] = first;
    }
    return image.contains(marker) || image.contains(swapped);
}
