// A "*.TQ5" file as the TQ5 plug-in opens it: read into a model, shown in the views, then saved and read again.
// What one read accepted must save to bytes that read back to the same configuration, and must pack into
// device words that read back to the same words.
#include "FuzzSupport.h"
#include "FuzzTQ5.h"
#include "tq5/TQ5Model.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzSupport::setUp(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TQ5Model model;
    if (!model.loadFromBytes(FuzzSupport::bytes(data, size))) {
        return 0;
    }
    FuzzTQ5::show(model);
    const QByteArray saved = model.fileBytes();
    TQ5Model again;
    if (!again.loadFromBytes(saved) || again.fileBytes() != saved) {
        __builtin_trap();
    }
    FuzzTQ5::checkPackedWordsStable(model, {});
    return 0;
}
