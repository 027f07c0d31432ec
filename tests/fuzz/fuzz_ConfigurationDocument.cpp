// A configuration document ("meta.txt") as a unit or a backup holds it: parsed and read into fresh registries in
// the two phases the device uses (the document's modules and data points, then the groups of all documents).
#include "FuzzSupport.h"
#include "link/ConfigurationDeviceModels.h"
#include "managers/DataPointManager.h"
#include "managers/EventGroupManager.h"
#include "managers/ModuleManager.h"
#include "model/eventgroups/Configuration.h"
#include "model/modules/BatteryPacks.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzSupport::setUp(argc, argv);
    // The catalogue the power modules take their defaults from, as the program holds it.
    static BatteryPacks batteryPacks(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QString status;
    const QVariantMap document = Configuration::parseDocument(FuzzSupport::bytes(data, size), &status);
    {
        ModuleManager modules(nullptr);
        EventGroupManager groups(nullptr);
        DataPointManager dataPoints(nullptr);
        ConfigurationDeviceModels models;
        char canId = 0;
        if (models.loadDocument(document, &canId)) {
            models.loadEventGroups({ document });
        }
    }
    ModuleManager::setInstance(nullptr);
    EventGroupManager::setInstance(nullptr);
    DataPointManager::setInstance(nullptr);
    FuzzSupport::settle();
    return 0;
}
