#pragma once

#include "model/modules/StandardModuleModel.h"

// Model of the drive modules DM, DMX, ACVM and ACDM: one drive line with its vent switch, two notification
// contacts that can block, and the drive-line failure input. The four types differ only in the default of
// DM_RETRIGGERING.
class DriveModule : public StandardModuleModel
{
    Q_OBJECT

public:
    DriveModule(QString name, char moduleId, char canId, StandardModuleModel::ModuleType type);

    QVector<int> encodeParameterWords() override;
    void setConfigItem(ConfigItems item, QVariant value, bool renumber) override;
    // The on and turn delays in hundredths of a second (rounded, as a double); every other item as stored.
    QVariant getConfigItemInDeviceUnits(ConfigItems item) override;
    void setDefaults() override;

    // The blocking inputs of the contacts whose blocking mode these values set to one other than GROUP_BLOCKING.
    QVector<SharedSensorActuator> inputsUnusedWith(const QHash<ConfigItems, QVariant>& values) const override;

    // The drive-line channels drive modules share: failure and vent-switch sensors, notification contacts and
    // the drive-line actuators of the shev, vent, weather and knx groups.
    static void appendDriveLineChannels(char canId, char moduleId, int moduleType,
        QVector<SharedSensorActuator>& sensors, QVector<SharedSensorActuator>& actuators);
    // The blocking-sensor rule shared with the intelligent drive module: a blocking mode of GROUP_BLOCKING gives
    // the contact a VENT and a WEATHER blocking sensor, any other mode removes them. Nothing happens for an item
    // that is not one of the two blocking modes. With missingOnly a sensor already present is not offered again
    // (a document read into a module that has its sensors is no duplicate).
    static void applyBlockingMode(
        StandardModuleModel& module, ConfigItems item, const QVariant& value, bool missingOnly = false);
    // The module's blocking inputs that applyBlockingMode would remove for these values (an accepted blocking mode
    // other than GROUP_BLOCKING); a contact whose mode the values leave as it is keeps its inputs.
    static QVector<SharedSensorActuator> blockingInputsUnusedWith(
        const StandardModuleModel& module, const QHash<ConfigItems, QVariant>& values);

protected:
    // A read document brings the blocking modes without their effects; the blocking sensors follow them here.
    void itemsRestored() override;

private:
    // An item that fills a word of its own, bounded to the word.
    int wordValue(ConfigItems item) const;
};
