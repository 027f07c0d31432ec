#pragma once

#include <QByteArray>

// Turns the Intel HEX text of a module firmware file into the word-swapped binary image the module update sends,
// and seals program images with their CRC.
class FirmwareImage
{
public:
    explicit FirmwareImage(QByteArray hexText);

    // The image of `size` bytes (0xFF where no record writes) in which HEX address `offset` is position 0.
    QByteArray toBinary(int size, int offset);
    // The used length: the highest position written, rounded up to a whole 16-bit word.
    int evenLength() const;
    // Whether the last conversion met a record with a wrong checksum, or data that did not fit into the image.
    // Such an image must not be sealed with a fresh CRC or offered for flashing.
    bool hasChecksumErrors() const { return checksumErrors > 0; }
    bool hasDataBeyondSize() const { return droppedBytes > 0; }

    // The image with the CRC of positions 0 .. length - 3 (in the HEX file's byte order) in its last word.
    static QByteArray insertCrc(QByteArray image, int length);
    // CRC-16 (reflected polynomial 0xA001, start 0xFFFF) of the bytes as they are.
    static quint16 crc16(const QByteArray& data);
    // True for the marked stand-in images the build generates when no real firmware is supplied; they must never
    // reach a device. The marker is searched in the file's order and in the word-swapped order of converted images.
    static bool isPlaceholder(const QByteArray& image);
    static QByteArray placeholderMarker();

private:
    int maxSize;
    QByteArray hexText;
    int length;
    int checksumErrors = 0;
    int droppedBytes = 0;
};
