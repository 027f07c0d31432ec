/*
 * Creates empty Configuration objects as handles and answers the other calls with fixed minimal
 * data. Each handle and its CAN id are stored at the same index of two lists, so both must grow
 * together.
 */
#include "SimDeviceModels.h"

#include "model/eventgroups/Configuration.h"

QVector<DeviceModels::Unit> SimDeviceModels::configurations(const QList<char>& canIds)
{
    QVector<Unit> result;
    for (char canId : canIds) {
        const Unit handle = QSharedPointer<Configuration>::create();
        mHandles << handle;
        mCanIds << canId;
        result << handle;
    }
    return result;
}

// Reports success with CAN id 0 for whatever document is given; canId may be null.
bool SimDeviceModels::loadDocument(const QVariantMap&, char* canId)
{
    if (canId) {
        *canId = 0;
    }
    return true;
}

void SimDeviceModels::loadEventGroups(const QList<QVariantMap>&) { }

char SimDeviceModels::configurationCanId(const Unit& configuration) const
{
    // Handles compare by pointer, so two made for the same id stay distinct. An unknown handle
    // gives 0.
    const int index = mHandles.indexOf(configuration);
    return index >= 0 ? mCanIds.at(index) : char(0);
}

DeviceModels::Modules SimDeviceModels::configurationModules(const Unit&) const
{
    return {};
}

void SimDeviceModels::generateTimerEntries(const Unit&) { }

QByteArray SimDeviceModels::timerFile() const
{
    return "[]";
}

void SimDeviceModels::clearTimerEntries() { }

QByteArray SimDeviceModels::mainProgram(const Unit&)
{
    return "void main(){}";
}

QByteArray SimDeviceModels::documentText(const Unit&)
{
    return "{}";
}
