#pragma once

#include "model/modules/ITvSensorActuator.h"

#include <QVariantMap>

// Finds the object a stored group member names. Module-bound members are the module's own objects, matched by
// identifier, type and group kind, and where a module carries several elements with one identifier (the outputs of
// an intelligent drive module, the element actuators of a drive-line module, the two maintenance sensors) by the
// stored fields that tell them apart. Members that live in the group (data points, blocking sensors) are taken
// from the module when it already holds an equal one; only otherwise is a new object made.
class GroupMemberResolver
{
public:
    GroupMemberResolver() = delete;

    static SharedSensorActuator resolveSensor(const QVariantMap& stored, int groupType);
    static SharedSensorActuator resolveActuator(const QVariantMap& stored, int groupType);
};
