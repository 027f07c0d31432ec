/*
 * Declares an output told apart by its Type and DriveModuleFunction, which serialize writes as
 * numbers and name() shows as enumerator names.
 */
#pragma once

#include "model/eventgroups/EventGroupModel.h"
#include "model/modules/TvActuator.h"

// Outputs of an intelligent drive module for NOTIFICATION groups.
class DriveModuleActuator : public TvActuator
{
    Q_OBJECT

public:
    // The numbers are what documents store, so renumbering would make a saved actuator read back
    // as another output.
    enum Type : int
    {
        DRIVE_LINE = 0,
        FRONT_PANEL_LEDS = 1,
        SWITCH_LEDS = 2,
        POWER_SAVING_MODE = 3,
    };
    Q_ENUM(Type)

    enum DriveModuleFunction : int
    {
        STOP = 0,
        OPEN = 1,
        CLOSE = 2,
        NONE = 4,
    };
    // name() needs this to look up the enumerator's text at run time.
    Q_ENUM(DriveModuleFunction)

    DriveModuleActuator(char canId, char moduleId, int moduleType, DriveModuleActuator::Type type,
        SensorActuator::State state, DriveModuleActuator::DriveModuleFunction function);
    DriveModuleActuator();

    int eventGroupType() const override;
    SensorActuator::Type type() const override;
    QString name() const override;

    void deserialize(QVariantMap map) override;
    QVariantMap serialize() override;

private:
    Type mType = DRIVE_LINE;
    DriveModuleFunction mFunction = NONE;
};
