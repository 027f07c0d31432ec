/*
 * Keeps a data-point output's type, group kind, name and ui id beside what TvActuator holds; the
 * constructor sets all but the name, which stays empty until deserialize fills it from a document.
 */
#include "model/modules/DataPointActuator.h"

#include "model/modules/SensorActuatorCommon.h"

DataPointActuator::DataPointActuator(
    char canId, char moduleId, int moduleType, int eventGroupType, SensorActuator::Type type, uint uiId)
    : TvActuator(canId, moduleId, moduleType)
    , mEventGroupType(eventGroupType)
    , mType(type)
    , mUiId(uiId)
{
}

DataPointActuator::DataPointActuator() = default;

int DataPointActuator::eventGroupType() const
{
    return mEventGroupType;
}

SensorActuator::Type DataPointActuator::type() const
{
    return mType;
}

QString DataPointActuator::name() const
{
    return mName;
}

QString DataPointActuator::uiId() const
{
    // Signed, as the containers number themselves with int ids.
    return QString::number(static_cast<qint32>(mUiId));
}

void DataPointActuator::deserialize(QVariantMap map)
{
    TvActuator::deserialize(map);
    mName = map[QStringLiteral("name")].toString();
    mUiId = SensorActuatorCommon::readUiId(map[QStringLiteral("uiId")]);
    // A missing key reads as 0, here and for the group kind below, so it replaces the value the
    // member had rather than keeping it.
    mType = static_cast<SensorActuator::Type>(map[QStringLiteral("saT")].toInt());
    mEventGroupType = map[QStringLiteral("egT")].toInt();
}

QVariantMap DataPointActuator::serialize()
{
    QVariantMap map = TvActuator::serialize();
    map.insert(QStringLiteral("name"), mName);
    map.insert(QStringLiteral("uiId"), uiId());
    return map;
}
