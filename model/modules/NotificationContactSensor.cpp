/*
 * Identifies one notification contact by its number, which selects the type code and appears in
 * the name and the stored map.
 */
#include "model/modules/NotificationContactSensor.h"

#include "model/modules/SensorActuatorCommon.h"

NotificationContactSensor::NotificationContactSensor(char canId, char moduleId, int moduleType, int contact)
    : TvSensor(canId, moduleId, moduleType)
    , mContact(contact)
{
}

NotificationContactSensor::NotificationContactSensor() = default;

int NotificationContactSensor::eventGroupType() const
{
    return EventGroupModel::NOTIFICATION;
}

SensorActuator::Type NotificationContactSensor::type() const
{
    // Every number other than 1 counts as contact two, including the 0 of a default-constructed
    // sensor.
    return mContact == 1 ? SensorActuator::NOTIFICATION_CONTACT_ONE : SensorActuator::NOTIFICATION_CONTACT_TWO;
}

QString NotificationContactSensor::name() const
{
    return SensorActuatorCommon::typeKey(type()) + SensorActuatorCommon::idCharacter(mModuleId) + QLatin1Char(' ')
        + tr("#nfc") + SensorActuatorCommon::idCharacter(mContact);
}

int NotificationContactSensor::getId() const
{
    return mContact;
}

void NotificationContactSensor::deserialize(QVariantMap map)
{
    TvSensor::deserialize(map);
    // A map without an id gives 0, so such a sensor reports NOTIFICATION_CONTACT_TWO.
    mContact = map[QStringLiteral("id")].toInt();
}

QVariantMap NotificationContactSensor::serialize()
{
    QVariantMap map = TvSensor::serialize();
    map.insert(QStringLiteral("id"), mContact);
    return map;
}
