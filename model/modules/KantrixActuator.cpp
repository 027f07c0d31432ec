/*
 * Stands for one numbered element in one kind of event group: the constructor or deserialize sets
 * both values, and the element number then feeds the name, the UI id and the stored map.
 */
#include "model/modules/KantrixActuator.h"

#include "model/modules/SensorActuatorCommon.h"

KantrixActuator::KantrixActuator(char canId, char moduleId, int moduleType, int elementNumber, int eventGroupType)
    : TvActuator(canId, moduleId, moduleType)
    , mElementNumber(elementNumber)
    , mEventGroupType(eventGroupType)
{
}

KantrixActuator::KantrixActuator() = default;

int KantrixActuator::eventGroupType() const
{
    return mEventGroupType;
}

SensorActuator::Type KantrixActuator::type() const
{
    return SensorActuator::KANTRIX_ELEMENT;
}

QString KantrixActuator::name() const
{
    return tr("#element") + QLatin1Char(' ') + QString::number(mElementNumber);
}

QString KantrixActuator::uiId() const
{
    // The group type is left out, so the VENT and WEATHER actuators of element 5 give the same id.
    return QString::number(type()) + QLatin1Char(';') + QString::number(mElementNumber);
}

void KantrixActuator::deserialize(QVariantMap map)
{
    TvActuator::deserialize(map);
    mElementNumber = map[QStringLiteral("eleId")].toInt();
    mEventGroupType = map[QStringLiteral("egT")].toInt();
}

QVariantMap KantrixActuator::serialize()
{
    QVariantMap map = TvActuator::serialize();
    map.insert(QStringLiteral("eleId"), mElementNumber);
    return map;
}
