#include "model/eventgroups/GroupMemberResolver.h"

#include "model/eventgroups/EventGroupModel.h"
#include "model/modules/IModuleRegistry.h"
#include "model/modules/SensorActuatorCommon.h"
#include "model/modules/StandardModuleModel.h"
#include "model/modules/TvActuator.h"
#include "model/modules/TvSensor.h"

#include <QJsonObject>

namespace {

QSharedPointer<StandardModuleModel> moduleOf(const QVariantMap& stored)
{
    if (IModuleRegistry::instance() == nullptr) {
        return QSharedPointer<StandardModuleModel>();
    }
    return IModuleRegistry::instance()->getModule(SensorActuatorCommon::lowByte(stored[QStringLiteral("cId")].toInt()),
        SensorActuatorCommon::lowByte(stored[QStringLiteral("mId")].toInt()));
}

QVariantMap mapOf(const SharedSensorActuator& element)
{
    if (auto* serializable = dynamic_cast<ISerializable*>(element.data())) {
        return serializable->serialize();
    }
    return QVariantMap();
}

bool isSensorObject(const SharedSensorActuator& element)
{
    return dynamic_cast<const TvSensor*>(element.data()) != nullptr;
}

// The module's element that the stored map names: the module is the one its "cId" and "mId" name, so within it
// the element is found by what tells it from the module's others: its identifier without the unit and module that
// a relay output's identifier also names (a lone unit's document may name another CAN id, moved to the unit's own
// before it is read), its type and its group kind. Among several that match, the one whose own map is the stored
// one. Compared as JSON, so numbers read back from a file match; a single match needs no comparing, since it is
// taken either way.
SharedSensorActuator findInModule(
    const QSharedPointer<StandardModuleModel>& module, const QVariantMap& stored, int groupType, bool sensor)
{
    const QString uiId = SensorActuatorCommon::memberPart(stored[QStringLiteral("uiId")].toString());
    const int type = stored[QStringLiteral("saT")].toInt();
    QVector<SharedSensorActuator> matches;
    // Sensors, then actuators, as the module lists them, without joining the two lists for every member.
    for (const QVector<SharedSensorActuator>& elements : { module->getSensors(), module->getActuators() }) {
        for (const SharedSensorActuator& element : elements) {
            if (isSensorObject(element) == sensor && SensorActuatorCommon::memberPart(element->uiId()) == uiId
                && static_cast<int>(element->type()) == type && element->eventGroupType() == groupType) {
                matches.append(element);
            }
        }
    }
    if (matches.size() <= 1) {
        return matches.value(0);
    }
    const QJsonObject storedJson = QJsonObject::fromVariantMap(stored);
    for (const SharedSensorActuator& element : qAsConst(matches)) {
        if (QJsonObject::fromVariantMap(mapOf(element)) == storedJson) {
            return element;
        }
    }
    return matches.first();
}

// A member that lives in the group: the module's equal object when it holds one, else the fresh object.
SharedSensorActuator preferModuleObject(const SharedSensorActuator& fresh, const QVariantMap& stored)
{
    const QSharedPointer<StandardModuleModel> module = moduleOf(stored);
    if (module.isNull()) {
        return fresh;
    }
    for (const QVector<SharedSensorActuator>& elements : { module->getSensors(), module->getActuators() }) {
        for (const SharedSensorActuator& element : elements) {
            if (element->equals(fresh)) {
                return element;
            }
        }
    }
    return fresh;
}

} // namespace

SharedSensorActuator GroupMemberResolver::resolveSensor(const QVariantMap& stored, int groupType)
{
    const auto type = static_cast<SensorActuator::Type>(stored[QStringLiteral("saT")].toInt());
    if (type == SensorActuator::BUS_DATA_POINT || type == SensorActuator::KNX_DATA_POINT_SENSOR
        || type == SensorActuator::BLOCK_SENSOR_ONE || type == SensorActuator::BLOCK_SENSOR_TWO) {
        const SharedSensorActuator fresh = TvSensor::createEmpty(type);
        auto* sensor = dynamic_cast<TvSensor*>(fresh.data());
        if (sensor == nullptr) {
            return SharedSensorActuator();
        }
        sensor->deserialize(stored);
        return preferModuleObject(fresh, stored);
    }
    const QSharedPointer<StandardModuleModel> module = moduleOf(stored);
    if (module.isNull()) {
        return SharedSensorActuator();
    }
    const SharedSensorActuator found = findInModule(module, stored, groupType, true);
    return found.isNull() ? module->getSpecificSensor(stored) : found;
}

SharedSensorActuator GroupMemberResolver::resolveActuator(const QVariantMap& stored, int groupType)
{
    const auto type = static_cast<SensorActuator::Type>(stored[QStringLiteral("saT")].toInt());
    const char canId = SensorActuatorCommon::lowByte(stored[QStringLiteral("cId")].toInt());
    const char moduleId = SensorActuatorCommon::lowByte(stored[QStringLiteral("mId")].toInt());
    if (type == SensorActuator::KNX_DATA_POINT_ACTUATOR) {
        const SharedSensorActuator fresh = TvActuator::createEmpty(type);
        auto* actuator = dynamic_cast<TvActuator*>(fresh.data());
        if (actuator == nullptr) {
            return SharedSensorActuator();
        }
        actuator->deserialize(stored);
        return preferModuleObject(fresh, stored);
    }
    const QSharedPointer<StandardModuleModel> module = moduleOf(stored);
    if (module.isNull()) {
        return SharedSensorActuator();
    }
    const SharedSensorActuator found = findInModule(module, stored, groupType, false);
    return found.isNull()
        ? module->getSpecificActuator(stored, canId, moduleId, static_cast<EventGroupModel::Type>(groupType))
        : found;
}
