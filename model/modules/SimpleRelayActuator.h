#pragma once

#include "model/eventgroups/EventGroupModel.h"
#include "model/modules/TvActuator.h"

#include <QVector>

// One relay output for one kind of group and one function.
class SimpleRelayActuator : public TvActuator
{
    Q_OBJECT

public:
    enum RelayActuatorFunction : int
    {
        STOP = 0,
        OPEN = 1,
        CLOSE = 2,
        POWER_SAVING_MODE = 3,
        NONE = 4,
        UNCHECKED = 5,
    };
    Q_ENUM(RelayActuatorFunction)

    SimpleRelayActuator(char canId, char moduleId, int moduleType, int outputNumber, int eventGroupType,
        SimpleRelayActuator::RelayActuatorFunction function);
    SimpleRelayActuator();

    // The seven uses one relay output offers: shev, weather, notification, vent open/close/stop and knx.
    static QVector<SharedSensorActuator> forOutput(char canId, char moduleId, int moduleType, int outputNumber);
    // Outputs 1 to outputCount for shev, weather and notification groups, kind by kind, then each output's vent
    // open, close and stop.
    static QVector<SharedSensorActuator> forOutputsByUse(char canId, char moduleId, int moduleType, int outputCount);

    int eventGroupType() const override;
    SensorActuator::Type type() const override;
    QString name() const override;
    QString uiId() const override;
    RelayActuatorFunction getFunction() const;
    int getOutputId() const;

    void deserialize(QVariantMap map) override;
    QVariantMap serialize() override;

private:
    RelayActuatorFunction mFunction = NONE;
    int mEventGroupType = EventGroupModel::NONE;
    int mOutputNumber = 0;
};
