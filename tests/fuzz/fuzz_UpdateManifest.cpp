// The update server's manifest: parsed, checked for a newer version and turned into the list of update files.
#include "FuzzSupport.h"
#include "app/UpdateManager.h"
#include "base/JsonReader.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzSupport::setUp(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static UpdateManager* manager = new UpdateManager();
    const QJsonDocument manifest = JsonReader::parse(FuzzSupport::bytes(data, size));
    manager->jSONFileReceived(manifest);
    QVector<UpdateManager::UpdateFile> files;
    QString error;
    manager->updateFiles(manifest, &files, &error);
    FuzzSupport::settle();
    return 0;
}
