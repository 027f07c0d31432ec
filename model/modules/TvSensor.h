#pragma once

#include "model/eventgroups/ISerializable.h"
#include "model/modules/ITvSensorActuator.h"

#include <QObject>

// Base of every sensor: the identity all sensors share and the shared keys of the map form. Sensors have no
// QObject parent; shared pointers own them.
class TvSensor : public QObject, public ITvSensorActuator, public ISerializable
{
    Q_OBJECT
    Q_INTERFACES(ITvSensorActuator ISerializable)

public:
    TvSensor(char canId, char moduleId, int moduleType);
    // For readers: the identity stays 0 until deserialize runs.
    TvSensor();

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

    // A default-built sensor of the class that carries the code, for a reader to fill; null for a code that no
    // sensor class carries.
    static SharedSensorActuator createEmpty(SensorActuator::Type type);
    // A sensor with its identity (data-point containers); null for a code that no sensor class carries.
    static SharedSensorActuator create(
        SensorActuator::Type type, char canId, char moduleId, int moduleType, int eventGroupType, uint uiId);

protected:
    SensorActuator::State mState = SensorActuator::none;
    char mCanId = 0;
    char mModuleId = 0;
    int mModuleType = 0;
};
