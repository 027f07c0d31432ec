#pragma once

#include "model/modules/StandardModuleModel.h"

// Model of the weather module: wind input with three thresholds, rain input, optional wind-direction sensor and
// one relay output.
class WeatherModule : public StandardModuleModel
{
    Q_OBJECT

public:
    WeatherModule(QString name, char moduleId, char canId);

    QVector<int> encodeParameterWords() override;
    // Sensor choices as the controller's codes and wind thresholds in tenths of m/s (rounded); WM_THRESHOLD is
    // the switch-back threshold derived from the lowest one.
    QVariant getConfigItemInDeviceUnits(ConfigItems item) override;
    void setDefaults() override;
};
