#pragma once

#include "model/modules/SensorActuator.h"

class Device;

// Test actions on single modules: wink, triggering a sensor's event, resetting relays and teaching a drive line.
// They may be asked for from a pool thread; each runs in the device's own thread.
class DeviceActions
{
public:
    static constexpr int teachStateParameter = 451;

    explicit DeviceActions(Device& device);

    void wink(char canId, char moduleId);
    void triggerEvent(char canId, char moduleId, SensorActuator::Type sensorType, bool isTriggered);
    void triggerSensor(char canId, char moduleId, SensorActuator::Type sensorType);
    void triggerAction(char canId, char moduleId, int action);

private:
    void teachDriveLine(char canId, char moduleId);
    void readTeachState(char canId, char moduleId);

    Device& mDevice;
    int mTeachPollCount = 0;
};
