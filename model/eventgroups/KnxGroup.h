#pragma once

#include "model/eventgroups/EventGroupModel.h"

// Group on the building's KNX bus. Putting a drive module's output into a KNX group hands the module to KNX
// (operation mode KNX_MODE); the module returns to standard operation once no KNX group holds any of its outputs.
class KnxGroup : public EventGroupModel
{
    Q_OBJECT

public:
    explicit KnxGroup(QString name);

    using EventGroupModel::addActuator;
    using EventGroupModel::removeActuator;
    void addActuator(SharedSensorActuator actuator);
    void removeActuator(SharedSensorActuator actuator);

    void deserialize(QVariantMap map) override;
    QVariantMap serialize() override;

    static bool isDriveModuleType(int moduleType);
};
