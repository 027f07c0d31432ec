/*
 * Reports a fault of one smoke detector line to one kind of group. The line number selects the
 * type code and appears in name and identifier, so it is the one value added to the base map.
 */
#include "model/modules/SmokeDetectorFaultSensor.h"

#include "model/modules/SensorActuatorCommon.h"

SmokeDetectorFaultSensor::SmokeDetectorFaultSensor(
    char canId, char moduleId, int moduleType, int line, int eventGroupType)
    : TvSensor(canId, moduleId, moduleType)
    , mLine(line)
    , mEventGroupType(eventGroupType)
{
}

SmokeDetectorFaultSensor::SmokeDetectorFaultSensor() = default;

int SmokeDetectorFaultSensor::eventGroupType() const
{
    return mEventGroupType;
}

SensorActuator::Type SmokeDetectorFaultSensor::type() const
{
    // Every line other than 1, the initial 0 included, counts as the second.
    return mLine == 1 ? SensorActuator::SMOKE_DETECTOR_FAULT_ONE : SensorActuator::SMOKE_DETECTOR_FAULT_TWO;
}

QString SmokeDetectorFaultSensor::name() const
{
    return SensorActuatorCommon::typeKey(type()) + SensorActuatorCommon::idCharacter(mModuleId) + QLatin1Char(' ')
        + tr("#sdl") + SensorActuatorCommon::idCharacter(mLine) + QLatin1Char(' ') + tr("#fault");
}

QString SmokeDetectorFaultSensor::uiId() const
{
    // The group kind keeps the SHEV and NOTIFICATION sensors of the same line apart.
    return QString::number(type()) + QLatin1Char(';') + QString::number(eventGroupType()) + QLatin1Char(';')
        + QString::number(mLine);
}

void SmokeDetectorFaultSensor::deserialize(QVariantMap map)
{
    TvSensor::deserialize(map);
    mLine = map[QStringLiteral("lineId")].toInt();
    mEventGroupType = map[QStringLiteral("egT")].toInt();
}

QVariantMap SmokeDetectorFaultSensor::serialize()
{
    QVariantMap map = TvSensor::serialize();
    map.insert(QStringLiteral("lineId"), mLine);
    return map;
}
