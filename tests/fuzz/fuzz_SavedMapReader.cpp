// The saved configuration file reader: any bytes give a map or a refusal, never a crash, a stall or a huge
// reservation.
#include "FuzzSupport.h"
#include "base/SavedMapReader.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzSupport::setUp(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QString error;
    const QVariantMap map = SavedMapReader::read(FuzzSupport::bytes(data, size), &error);
    // Whatever was accepted must not be a partial map of a refused file.
    if (!error.isEmpty() && !map.isEmpty()) {
        __builtin_trap();
    }
    return 0;
}
