// The control-module parameters as a unit sends them (the "sc.jsn" form): parsed and turned into modules.
#include "FuzzSupport.h"
#include "link/JsonInterpreter.h"
#include "managers/ModuleManager.h"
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
    const QVariantMap parameters = JsonInterpreter::toVariantMap(FuzzSupport::bytes(data, size));
    ModuleManager::getModuleTypesFromCmParams(parameters);
    ModuleManager::createModulesFromCmParams(1, 2, parameters);
    FuzzSupport::settle();
    return 0;
}
