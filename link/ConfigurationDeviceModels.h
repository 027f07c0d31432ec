#pragma once

#include "link/DeviceModels.h"
#include "link/TimerFileGenerator.h"

// The document layer the device works on in the program: configuration documents read into the module, data-point
// and event-group registries, and the four files of a unit built from its document, its vent groups' automation
// rules and the program generator.
class ConfigurationDeviceModels : public DeviceModels
{
public:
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
    TimerFileGenerator mTimerFileGenerator;
};
