#pragma once

#include <QByteArray>

// Firmware images for flashing tests: bytes that look like firmware (every value, no long runs of 0xFF, so the
// program never takes them for a placeholder or for erased flash) and their Intel HEX text.
namespace SimFirmwareImages {

QByteArray firmwareBytes(int size, int seed);
// Intel HEX text of data from address 0, 16 bytes a record, with the end record.
QByteArray intelHex(const QByteArray& data);
// A control-module image of size bytes (at least 460) that carries version 2.3.5 of 30.11.2023 where control-module
// images keep their version: build byte, version byte and date word (little-endian) 456 bytes from the start.
QByteArray controlModuleImage(int size, int seed);

} // namespace SimFirmwareImages
