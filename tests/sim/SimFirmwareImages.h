#pragma once

#include <QByteArray>

// Firmware images for flashing tests: bytes that look like firmware (every value, no long runs of 0xFF, so the
// program never takes them for a placeholder or for erased flash) and their Intel HEX text.
namespace SimFirmwareImages {

QByteArray firmwareBytes(int size, int seed);
// Intel HEX text of data from address 0, 16 bytes a record, with the end record.
QByteArray intelHex(const QByteArray& data);

} // namespace SimFirmwareImages
