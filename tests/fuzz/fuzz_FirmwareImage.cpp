// A module firmware file in Intel HEX, converted the way the firmware store does it.
#include "FuzzSupport.h"
#include "managers/FirmwareImage.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzSupport::setUp(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The sizes and offsets the firmware store converts with: module program (and the drive-line module's
    // program at its offset), EEPROM data.
    FirmwareImage image(FuzzSupport::bytes(data, size));
    const QByteArray program = image.toBinary(32768, 0);
    if (!image.hasChecksumErrors() && !image.hasDataBeyondSize()) {
        FirmwareImage::insertCrc(program, image.evenLength());
    }
    image.toBinary(32768, 16384);
    image.toBinary(2048, 0);
    FirmwareImage::isPlaceholder(program);
    return 0;
}
