#pragma once

#include <QHash>

// Lookup tables keyed by sensor type code (SensorActuator::Type). A type a table does not list reads as 0.

// The event bit of a sensor type in its module's event word: the bit the generated program tests, the key under
// which sensors are merged in a module's event function, and the mask of the trigger-event request.
extern const QHash<int, int> SENSOR_TYPE_EVENT_BIT;

// The group command (STOP 0, OPEN 1, CLOSE 2, RELEASE 4, MAINTENANCE_BLOCK 5, NONE 6) an event of a sensor type
// issues to its group before the group call adjusts it.
extern const QHash<int, int> SENSOR_TYPE_DEFAULT_COMMAND;
