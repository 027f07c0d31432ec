// The unit's binary event log ("log.bin").
#include "FuzzSupport.h"
#include "link/EventLogDecoder.h"

// Decodes each fuzzer input as one whole log, after a set-up that libFuzzer runs once.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzSupport::setUp(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The result is dropped, so a failure shows as a crash, hang or sanitizer report.
    EventLogDecoder::decode(FuzzSupport::bytes(data, size));
    return 0;
}
