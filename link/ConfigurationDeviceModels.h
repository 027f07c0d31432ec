#pragma once

#include "link/DeviceModels.h"
#include "link/TimerFileGenerator.h"

// The document layer the device works on in the program: configuration documents read into the module, data-point
// and event-group registries, and the four files of a unit built from its document, its vent groups' automation
// rules and the program generator; the module registry and the firmware store of the program.
class ConfigurationDeviceModels : public DeviceModels
{
public:
    bool loadDocument(const QVariantMap& document, char* canId) override;
    void loadEventGroups(const QList<QVariantMap>& documents) override;
    bool loadDocumentObject(const QJsonObject& document, const QByteArray& text, char* canId) override;
    void loadEventGroupTexts(const QList<QByteArray>& documents) override;
    QString refusal() const override { return mRefusal; }

    char configurationCanId(const Unit& configuration) const override;
    Modules configurationModules(const Unit& configuration) const override;
    void generateTimerEntries(const Unit& configuration) override;
    QByteArray timerFile() const override;
    void clearTimerEntries() override;
    QByteArray mainProgram(const Unit& configuration) override;
    QByteArray documentText(const Unit& configuration) override;
    QString writeRefusal(const QVector<Unit>& configurations) override;

    bool hasModuleRegistry() const override;
    Modules unitModules(char canId) const override;
    QSharedPointer<StandardModuleModel> registeredModule(char canId, char moduleId) const override;
    void addModulesFromParameters(char canId, char canIdsCount, const QVariantMap& parameters) override;
    void createModule(
        char canId, char canIdsCount, char moduleId, StandardModuleModel::ModuleType type, int index) override;
    int removeModule(char canId, char moduleId) override;
    void stopLiveData() override;

    bool firmwareImages(StandardModuleModel::ModuleType type, QByteArray* program, QByteArray* eeprom) const override;
    bool availableFirmware(StandardModuleModel::ModuleType type, QString* version, QString* date) const override;

private:
    static void registerEventGroups(QList<QSharedPointer<EventGroupModel>>& groups);

    TimerFileGenerator mTimerFileGenerator;
    QString mRefusal;
};
