#pragma once

#include "model/modules/StandardModuleModel.h"

// Model of the intelligent drive module: the inputs and drive line of a drive module plus an analog input with
// thresholds, up to six stroke positions and outputs for notification groups. It is deliberately not a
// DriveModule: it has no runtimes, delays or operation-mode resets.
class IntelligentDriveModule : public StandardModuleModel
{
    Q_OBJECT

public:
    IntelligentDriveModule(QString name, char moduleId, char canId);

    QVector<int> encodeParameterWords() override;
    void setConfigItem(ConfigItems item, QVariant value, bool renumber) override;
    // The analog thresholds in millivolts (rounded, as an int); every other item as stored.
    QVariant getConfigItemInDeviceUnits(ConfigItems item) override;
    void setDefaults() override;
    // The stroke inputs of strokes set unused (-1), and the blocking inputs as a drive module has them.
    QVector<SharedSensorActuator> inputsUnusedWith(const QHash<ConfigItems, QVariant>& values) const override;

protected:
    // A read document brings strokes and blocking modes without their effects; their sensors follow them here.
    void itemsRestored() override;

private:
    // Adds the stroke sensor of a stroke item that holds a position (0 or more); a stroke sensor once added stays.
    void applyStroke(ConfigItems item, const QVariant& value);
};
