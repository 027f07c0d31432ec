#pragma once

#include "model/modules/SensorActuator.h"

#include <QHash>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>
#include <QVector>
#include <QtPlugin>

class ITvSensorActuator;

// Sensors and actuators are shared between modules, event groups and data-point containers, never copied. The
// pointer is always made from the concrete object, so its deleter destroys the real QObject and weak pointers
// track it as a QObject.
using SharedSensorActuator = QSharedPointer<ITvSensorActuator>;

// One input (sensor) or output (actuator) of a controller module.
class ITvSensorActuator
{
public:
    // The kind of event group (an EventGroupModel::Type value) the element may join.
    virtual int eventGroupType() const = 0;
    virtual char canId() const = 0;
    virtual char moduleId() const = 0;
    // A StandardModuleModel::ModuleType value.
    virtual int moduleType() const = 0;
    virtual SensorActuator::State state() const = 0;
    virtual SensorActuator::Type type() const = 0;
    virtual QString name() const = 0;
    // Same module type, CAN id, module id, state, group kind, type, name and identifier; false for null.
    virtual bool equals(SharedSensorActuator other) const = 0;
    // The text by which stored group members find the module's own object again.
    virtual QString uiId() const = 0;
    virtual void setCanId(char canId) = 0;

protected:
    ~ITvSensorActuator() = default;
};

Q_DECLARE_INTERFACE(ITvSensorActuator, "HardwareLayer.ITvSensorActuator/1.0")
Q_DECLARE_METATYPE(SharedSensorActuator)
