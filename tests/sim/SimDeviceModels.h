#pragma once

#include "link/DeviceModels.h"

// Stand-in document layer for tests of the device's service operations: opaque configuration handles that stand
// for units with given CAN ids. Everything else the device asks is answered with empty data.
class SimDeviceModels : public DeviceModels
{
public:
    // Handles for units with these CAN ids; valid while this object lives.
    QVector<QSharedPointer<Configuration>> configurations(const QList<char>& canIds);

    bool loadDocument(const QVariantMap& document, char* canId) override;
    void loadEventGroups(const QList<QVariantMap>& documents) override;
    char configurationCanId(const QSharedPointer<Configuration>& configuration) const override;
    Modules configurationModules(const QSharedPointer<Configuration>& configuration) const override;
    void generateTimerEntries(const QSharedPointer<Configuration>& configuration) override;
    QByteArray timerFile() const override;
    void clearTimerEntries() override;
    QByteArray mainProgram(const QSharedPointer<Configuration>& configuration) override;
    QByteArray documentText(const QSharedPointer<Configuration>& configuration) override;

private:
    static constexpr int maxUnits = 32;
    char mStorage[maxUnits] = {};
    char mCanIds[maxUnits] = {};
};
