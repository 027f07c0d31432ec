#include "SimpleRelayActuator.h"

#include "SensorActuatorCommon.h"
#include <QMetaEnum>

SimpleRelayActuator::SimpleRelayActuator(char canId, char moduleId, int moduleType, int outputNumber,
    int eventGroupType, SimpleRelayActuator::RelayActuatorFunction function)
    : TvActuator(canId, moduleId, moduleType)
    , mFunction(function)
    , mEventGroupType(eventGroupType)
    , mOutputNumber(outputNumber)
{
}

SimpleRelayActuator::SimpleRelayActuator() = default;

int SimpleRelayActuator::eventGroupType() const
{
    return mEventGroupType;
}

SensorActuator::Type SimpleRelayActuator::type() const
{
    return mOutputNumber >= 1 && mOutputNumber <= 6
        ? static_cast<SensorActuator::Type>(SensorActuator::RELAY_ONE + mOutputNumber - 1)
        : SensorActuator::RELAY;
}

QString SimpleRelayActuator::name() const
{
    if (mFunction == UNCHECKED) {
        return QString();
    }
    const QString group = EventGroupModel::typeKey(mEventGroupType).left(2);
    const QString functionKey = QString::fromLatin1(QMetaEnum::fromType<RelayActuatorFunction>().valueToKey(mFunction));
    if (mFunction == POWER_SAVING_MODE) {
        return group + QString::number(SensorActuatorCommon::signedByte(mModuleId)) + QLatin1Char(' ') + functionKey;
    }
    // The report reads the output number from the ninth character and the function from the tenth on.
    QString text = group + QStringLiteral(" outp ") + QString::number(mOutputNumber);
    if (mFunction != NONE) {
        text += functionKey.toLower();
    }
    return text;
}

QString SimpleRelayActuator::uiId() const
{
    return QString::number(type()) + QLatin1Char('/') + QString::number(SensorActuatorCommon::signedByte(mCanId))
        + QLatin1Char(';') + QString::number(SensorActuatorCommon::signedByte(mModuleId)) + QLatin1Char(';')
        + QString::number(mOutputNumber) + QLatin1Char(';') + QString::number(mEventGroupType) + QLatin1Char(';')
        + QString::number(mFunction);
}

SimpleRelayActuator::RelayActuatorFunction SimpleRelayActuator::getFunction() const
{
    return mFunction;
}

int SimpleRelayActuator::getOutputId() const
{
    return mOutputNumber;
}

void SimpleRelayActuator::deserialize(QVariantMap map)
{
    TvActuator::deserialize(map);
    mFunction = static_cast<RelayActuatorFunction>(map[QStringLiteral("func")].toInt());
    mOutputNumber = map[QStringLiteral("oId")].toInt();
    mEventGroupType = map[QStringLiteral("egT")].toInt();
}

QVariantMap SimpleRelayActuator::serialize()
{
    QVariantMap map = TvActuator::serialize();
    map.insert(QStringLiteral("func"), static_cast<int>(mFunction));
    map.insert(QStringLiteral("oId"), mOutputNumber);
    return map;
}
