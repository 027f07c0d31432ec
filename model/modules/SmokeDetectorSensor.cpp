/*
 * Models one smoke detector input whose line number decides its type, display name and identifier.
 * The line is the only state added to the base sensor; it is stored beside the base's own fields.
 */
#include "model/modules/SmokeDetectorSensor.h"

#include "model/modules/SensorActuatorCommon.h"

SmokeDetectorSensor::SmokeDetectorSensor(char canId, char moduleId, int moduleType, int line)
    : TvSensor(canId, moduleId, moduleType)
    , mLine(line)
{
}

SmokeDetectorSensor::SmokeDetectorSensor() = default;

int SmokeDetectorSensor::eventGroupType() const
{
    return EventGroupModel::SHEV;
}

SensorActuator::Type SmokeDetectorSensor::type() const
{
    return mLine == 1 ? SensorActuator::SMOKE_DETECTOR_ONE : SensorActuator::SMOKE_DETECTOR_TWO;
}

QString SmokeDetectorSensor::name() const
{
    return SensorActuatorCommon::typeKey(type()) + SensorActuatorCommon::idCharacter(mModuleId) + QLatin1Char(' ')
        + tr("#sdl") + SensorActuatorCommon::idCharacter(mLine);
}

QString SmokeDetectorSensor::uiId() const
{
    return QString::number(type()) + QLatin1Char(';') + QString::number(mLine);
}

void SmokeDetectorSensor::deserialize(QVariantMap map)
{
    TvSensor::deserialize(map);
    mLine = map[QStringLiteral("lineId")].toInt();
}

QVariantMap SmokeDetectorSensor::serialize()
{
    QVariantMap map = TvSensor::serialize();
    map.insert(QStringLiteral("lineId"), mLine);
    return map;
}
