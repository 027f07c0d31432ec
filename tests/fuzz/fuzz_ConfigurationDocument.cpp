// A configuration document ("meta.txt") as a unit or a backup holds it: parsed and read into fresh registries in
// the two phases the device uses (the document's modules and data points from the parsed document, then the groups
// from the documents' texts), and again from the document's map form as a saved file is read. Both ways must end
// with the same modules and groups.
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

namespace {

struct Outcome
{
    bool loaded = false;
    int modules = 0;
    int groups = 0;
    int dataPoints = 0;
};

template <typename Read> Outcome readInto(Read read)
{
    Outcome outcome;
    {
        ModuleManager modules(nullptr);
        EventGroupManager groups(nullptr);
        DataPointManager dataPoints(nullptr);
        ConfigurationDeviceModels models;
        outcome.loaded = read(models);
        for (const auto& unit : modules.getAllModules()) {
            outcome.modules += unit.size();
        }
        outcome.groups = groups.rowCount();
        outcome.dataPoints = dataPoints.getDataPoints().size();
    }
    ModuleManager::setInstance(nullptr);
    EventGroupManager::setInstance(nullptr);
    DataPointManager::setInstance(nullptr);
    FuzzSupport::settle();
    return outcome;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = FuzzSupport::bytes(data, size);
    const Outcome fromText = readInto([&](ConfigurationDeviceModels& models) {
        char canId = 0;
        if (!models.loadDocumentObject(Configuration::parseDocumentObject(bytes), bytes, &canId)) {
            return false;
        }
        models.loadEventGroupTexts({ bytes });
        return true;
    });
    const Outcome fromMap = readInto([&](ConfigurationDeviceModels& models) {
        const QVariantMap document = Configuration::parseDocument(bytes);
        char canId = 0;
        if (!models.loadDocument(document, &canId)) {
            return false;
        }
        models.loadEventGroups({ document });
        return true;
    });
    if (fromText.loaded != fromMap.loaded || fromText.modules != fromMap.modules || fromText.groups != fromMap.groups
        || fromText.dataPoints != fromMap.dataPoints) {
        __builtin_trap();
    }
    return 0;
}
