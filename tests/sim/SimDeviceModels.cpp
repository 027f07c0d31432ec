#include "SimDeviceModels.h"

QVector<QSharedPointer<Configuration>> SimDeviceModels::configurations(const QList<char>& canIds)
{
    QVector<QSharedPointer<Configuration>> result;
    for (int i = 0; i < canIds.size() && i < maxUnits; ++i) {
        mCanIds[i] = canIds.at(i);
        result << QSharedPointer<Configuration>(reinterpret_cast<Configuration*>(&mStorage[i]), [](Configuration*) {});
    }
    return result;
}

bool SimDeviceModels::loadDocument(const QVariantMap&, char* canId)
{
    if (canId) {
        *canId = 0;
    }
    return true;
}

void SimDeviceModels::loadEventGroups(const QList<QVariantMap>&) { }

char SimDeviceModels::configurationCanId(const QSharedPointer<Configuration>& configuration) const
{
    const auto at = reinterpret_cast<quintptr>(configuration.data());
    const auto base = reinterpret_cast<quintptr>(mStorage);
    return at >= base && at < base + maxUnits ? mCanIds[at - base] : 0;
}

DeviceModels::Modules SimDeviceModels::configurationModules(const QSharedPointer<Configuration>&) const
{
    return {};
}

void SimDeviceModels::generateTimerEntries(const QSharedPointer<Configuration>&) { }

QByteArray SimDeviceModels::timerFile() const
{
    return "[]";
}

void SimDeviceModels::clearTimerEntries() { }

QByteArray SimDeviceModels::mainProgram(const QSharedPointer<Configuration>&)
{
    return "void main(){}";
}

QByteArray SimDeviceModels::documentText(const QSharedPointer<Configuration>&)
{
    return "{}";
}
