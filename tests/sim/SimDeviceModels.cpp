#include "SimDeviceModels.h"

namespace {

class TypedModule : public StandardModuleModel
{
public:
    TypedModule(int moduleType, char moduleId, char canId)
        : StandardModuleModel(StandardModuleModel::moduleTypeKey(moduleType), moduleId, canId)
    {
        type = moduleType;
    }
};

} // namespace

QSharedPointer<StandardModuleModel> SimDeviceModels::module(int type, int moduleId, int canId)
{
    return QSharedPointer<StandardModuleModel>(
        new TypedModule(type, static_cast<char>(moduleId), static_cast<char>(canId)));
}

void SimDeviceModels::setModules(char canId, const QList<int>& moduleIds)
{
    Modules modules;
    for (int id : moduleIds) {
        modules << module(StandardModuleModel::DM, id, canId);
    }
    registry[canId] = modules;
}

QVector<QSharedPointer<Configuration>> SimDeviceModels::configurations(const QList<char>& canIds)
{
    QVector<QSharedPointer<Configuration>> result;
    for (int i = 0; i < canIds.size() && i < maxUnits; ++i) {
        mCanIds[i] = canIds.at(i);
        result << QSharedPointer<Configuration>(reinterpret_cast<Configuration*>(&mStorage[i]), [](Configuration*) {});
    }
    return result;
}

bool SimDeviceModels::hasModuleRegistry() const
{
    return true;
}

DeviceModels::Modules SimDeviceModels::createModulesFromCmParams(char, char, const QVariantMap&)
{
    return {};
}

void SimDeviceModels::addModules(char canId, const Modules& modules)
{
    registry[canId] += modules;
}

DeviceModels::Modules SimDeviceModels::getModules(char canId) const
{
    return registry.value(canId);
}

QVector<int> SimDeviceModels::getModuleTypesFromCmParams(const QVariantMap&) const
{
    return {};
}

void SimDeviceModels::createModule(char, char, char, StandardModuleModel::ModuleType, int) {}

int SimDeviceModels::removeModule(char, char)
{
    return -1;
}

char SimDeviceModels::loadDocument(const QVariantMap&)
{
    return 0;
}

void SimDeviceModels::loadEventGroups(const QList<QVariantMap>&) {}

QDateTime SimDeviceModels::unpackDate(int) const
{
    return {};
}

bool SimDeviceModels::hasFirmwareStore() const
{
    return false;
}

QString SimDeviceModels::firmwareVersion(StandardModuleModel::ModuleType) const
{
    return {};
}

QString SimDeviceModels::firmwareDate(StandardModuleModel::ModuleType) const
{
    return {};
}

void SimDeviceModels::stopLiveData()
{
    ++liveDataStops;
}

char SimDeviceModels::configurationCanId(const QSharedPointer<Configuration>& configuration) const
{
    const auto at = reinterpret_cast<quintptr>(configuration.data());
    const auto base = reinterpret_cast<quintptr>(mStorage);
    return at >= base && at < base + maxUnits ? mCanIds[at - base] : 0;
}

DeviceModels::Modules SimDeviceModels::configurationModules(const QSharedPointer<Configuration>& configuration) const
{
    return registry.value(configurationCanId(configuration));
}

QList<QPair<int, int>> SimDeviceModels::moduleParameters(const QSharedPointer<StandardModuleModel>&) const
{
    return {};
}

void SimDeviceModels::generateTimerEntries(const QSharedPointer<Configuration>&) {}

QByteArray SimDeviceModels::timerFile() const
{
    return "[]";
}

void SimDeviceModels::clearTimerEntries() {}

QByteArray SimDeviceModels::cmParamsFile(const Modules&, char, char, char)
{
    return "{}";
}

QByteArray SimDeviceModels::mainProgram(const QSharedPointer<Configuration>&)
{
    return "void main(){}";
}

QByteArray SimDeviceModels::documentText(const QSharedPointer<Configuration>&)
{
    return "{}";
}
