#pragma once

#include "link/ConfigurationDeviceModels.h"

// Stand-in document layer for tests of the device's service operations: empty configurations as handles that stand
// for units with given CAN ids. Documents and files are answered with empty data; the module registry and the
// firmware store are the program's.
class SimDeviceModels : public ConfigurationDeviceModels
{
public:
    // Handles for units with these CAN ids; valid while this object lives.
    QVector<Unit> configurations(const QList<char>& canIds);

    bool loadDocument(const QVariantMap& document, char* canId) override;
    void loadEventGroups(const QList<QVariantMap>& documents) override;
    char configurationCanId(const Unit& configuration) const override;
    Modules configurationModules(const Unit& configuration) const override;
    void generateTimerEntries(const Unit& configuration) override;
    QByteArray timerFile() const override;
    void clearTimerEntries() override;
    QByteArray mainProgram(const Unit& configuration) override;
    QByteArray documentText(const Unit& configuration) override;

private:
    QVector<Unit> mHandles;
    QVector<char> mCanIds;
};
