#pragma once

#include "DeviceModels.h"

#include <QMap>
#include <QStringList>

// Stand-in registries for tests of the device's service operations: module lists per CAN id and opaque
// configuration handles that stand for units. Everything the device asks is answered from plain data.
class SimDeviceModels : public DeviceModels
{
public:
    // A module model of the given type and ids without the behaviour of the module classes.
    static QSharedPointer<StandardModuleModel> module(int type, int moduleId, int canId);

    // Registers modules of these ids (type DM) under canId.
    void setModules(char canId, const QList<int>& moduleIds);
    // Handles for units with these CAN ids; valid while this object lives.
    QVector<QSharedPointer<Configuration>> configurations(const QList<char>& canIds);

    bool hasModuleRegistry() const override;
    Modules createModulesFromCmParams(char canId, char canIdsCount, const QVariantMap& cmParams) override;
    void addModules(char canId, const Modules& modules) override;
    Modules getModules(char canId) const override;
    QVector<int> getModuleTypesFromCmParams(const QVariantMap& cmParams) const override;
    void createModule(char canId, char canIdsCount, char moduleId, StandardModuleModel::ModuleType type,
                      int index) override;
    int removeModule(char canId, char moduleId) override;
    char loadDocument(const QVariantMap& document) override;
    void loadEventGroups(const QList<QVariantMap>& documents) override;
    QDateTime unpackDate(int packedDateTime) const override;
    bool hasFirmwareStore() const override;
    QString firmwareVersion(StandardModuleModel::ModuleType type) const override;
    QString firmwareDate(StandardModuleModel::ModuleType type) const override;
    void stopLiveData() override;
    char configurationCanId(const QSharedPointer<Configuration>& configuration) const override;
    Modules configurationModules(const QSharedPointer<Configuration>& configuration) const override;
    QList<QPair<int, int>> moduleParameters(const QSharedPointer<StandardModuleModel>& module) const override;
    void generateTimerEntries(const QSharedPointer<Configuration>& configuration) override;
    QByteArray timerFile() const override;
    void clearTimerEntries() override;
    QByteArray cmParamsFile(const Modules& modules, char canId, char canIdsCount, char dataPointCanId) override;
    QByteArray mainProgram(const QSharedPointer<Configuration>& configuration) override;
    QByteArray documentText(const QSharedPointer<Configuration>& configuration) override;

    QMap<char, Modules> registry;
    int liveDataStops = 0;

private:
    static constexpr int maxUnits = 32;
    char mStorage[maxUnits] = {};
    char mCanIds[maxUnits] = {};
};
