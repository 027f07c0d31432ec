#pragma once

#include "model/modules/StandardModuleModel.h"

#include <QDateTime>

// Model of the control module (CM) and of the stand-alone sensor module (SM): smoke-detector lines, break-glass
// units, reset switch, external vent switch and one relay output. Only a control module reports maintenance, CAN
// failure and bus break-glass failure.
class SensorModule : public StandardModuleModel
{
    Q_OBJECT

public:
    SensorModule(QString name, StandardModuleModel::ModuleType type, char moduleId, char canId);

    void applyParameterWords(const QVector<int>& words) override;
    QVector<int> encodeParameterWords() override;
    // The maintenance date is kept as a date-time value whatever form it arrives in (a stored text in the ISO
    // or the older text-date form); a text that is no date leaves the item unchanged.
    void setConfigItem(ConfigItems item, QVariant value, bool renumber) override;
    void setDefaults() override;

    // The date-time a maintenance item value stands for; invalid when it is none.
    static QDateTime maintenanceDateTime(const QVariant& value);
};
