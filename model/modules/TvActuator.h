#pragma once

#include "model/eventgroups/ISerializable.h"
#include "model/modules/ITvSensorActuator.h"

#include <QObject>

// Base of every actuator: the twin of TvSensor for outputs. An actuator built with its identity is dual unless
// told otherwise.
class TvActuator : public QObject, public ITvSensorActuator, public ISerializable
{
    Q_OBJECT
    Q_INTERFACES(ITvSensorActuator ISerializable)

public:
    TvActuator(char canId, char moduleId, int moduleType);
    TvActuator(char canId, char moduleId, int moduleType, SensorActuator::State state);
    // For readers: state none, the identity stays 0 until deserialize runs.
    TvActuator();

    char canId() const override;
    char moduleId() const override;
    int moduleType() const override;
    SensorActuator::State state() const override;
    void setCanId(char canId) override;
    // Module-type key and module id, e.g. "DM3".
    QString name() const override;
    // Type code followed by ";1".
    QString uiId() const override;
    bool equals(SharedSensorActuator other) const override;

    void deserialize(QVariantMap map) override;
    QVariantMap serialize() override;

    // A default-built actuator of the class that carries the code, for a reader to fill; null otherwise.
    static SharedSensorActuator createEmpty(SensorActuator::Type type);
    // Only the KNX data-point actuator (25) is built with its identity; every other code gives null.
    static SharedSensorActuator create(
        SensorActuator::Type type, char canId, char moduleId, int moduleType, int eventGroupType, uint uiId);

protected:
    SensorActuator::State mState = SensorActuator::none;
    char mCanId = 0;
    char mModuleId = 0;
    int mModuleType = 0;
};
