/*
 * Represents one use of a relay output, so the same output appears as several objects that differ
 * in group kind and function. Two factory methods create these sets in a fixed order. Type code,
 * name and identifier are not stored in the object but derived from output number, group kind and
 * function, which is why deserialize must restore all three.
 */
#include "model/modules/SimpleRelayActuator.h"

#include "model/modules/SensorActuatorCommon.h"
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

QVector<SharedSensorActuator> SimpleRelayActuator::forOutput(
    char canId, char moduleId, int moduleType, int outputNumber)
{
    struct Use
    {
        EventGroupModel::Type kind;
        RelayActuatorFunction function;
    };
    // An object carries one function, so the vent kind needs three entries, while the other kinds
    // take NONE. The order here becomes the order in the module's list.
    const Use uses[] = {
        { EventGroupModel::SHEV, NONE },
        { EventGroupModel::WEATHER, NONE },
        { EventGroupModel::NOTIFICATION, NONE },
        { EventGroupModel::VENT, OPEN },
        { EventGroupModel::VENT, CLOSE },
        { EventGroupModel::VENT, STOP },
        { EventGroupModel::KNX, NONE },
    };
    QVector<SharedSensorActuator> actuators;
    for (const Use& use : uses) {
        actuators.append(SharedSensorActuator(
            new SimpleRelayActuator(canId, moduleId, moduleType, outputNumber, use.kind, use.function)));
    }
    return actuators;
}

QVector<SharedSensorActuator> SimpleRelayActuator::forOutputsByUse(
    char canId, char moduleId, int moduleType, int outputCount)
{
    QVector<SharedSensorActuator> actuators;
    auto relay = [&](int output, EventGroupModel::Type kind, RelayActuatorFunction function) {
        actuators.append(
            SharedSensorActuator(new SimpleRelayActuator(canId, moduleId, moduleType, output, kind, function)));
    };
    // With two outputs the order is shev 1, shev 2, weather 1, weather 2, notification 1,
    // notification 2, then six vent entries: twelve objects, none of them for KNX. A count of 0
    // gives an empty list.
    for (EventGroupModel::Type kind :
        { EventGroupModel::SHEV, EventGroupModel::WEATHER, EventGroupModel::NOTIFICATION }) {
        for (int output = 1; output <= outputCount; ++output) {
            relay(output, kind, NONE);
        }
    }
    for (int output = 1; output <= outputCount; ++output) {
        relay(output, EventGroupModel::VENT, OPEN);
        relay(output, EventGroupModel::VENT, CLOSE);
        relay(output, EventGroupModel::VENT, STOP);
    }
    return actuators;
}

int SimpleRelayActuator::eventGroupType() const
{
    return mEventGroupType;
}

SensorActuator::Type SimpleRelayActuator::type() const
{
    // Relies on six consecutive codes from RELAY_ONE on: output 3 gives RELAY_ONE + 2. Numbers
    // outside 1 to 6, such as the initial 0 or the relay module's output 7, give RELAY.
    return mOutputNumber >= 1 && mOutputNumber <= 6
        ? static_cast<SensorActuator::Type>(SensorActuator::RELAY_ONE + mOutputNumber - 1)
        : SensorActuator::RELAY;
}

QString SimpleRelayActuator::name() const
{
    if (mFunction == UNCHECKED) {
        return QString();
    }
    // Two letters plus the six characters of " outp " put the output number in ninth place. A key
    // starting with "VE" gives "VE outp 3open" for output 3 with OPEN. The layout holds while the
    // number has one digit.
    const QString group = EventGroupModel::typeKey(mEventGroupType).left(2);
    const QString functionKey = QString::fromLatin1(QMetaEnum::fromType<RelayActuatorFunction>().valueToKey(mFunction));
    if (mFunction == POWER_SAVING_MODE) {
        // Shows the module id where the other names show the output number.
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
    // SensorActuatorCommon::memberPart expects exactly five fields after the slash and drops the
    // first two, so the count and order must stay in step with it.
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
    // A map without "func" reads as 0, which is STOP and not the initial NONE.
    mFunction = static_cast<RelayActuatorFunction>(map[QStringLiteral("func")].toInt());
    mOutputNumber = map[QStringLiteral("oId")].toInt();
    mEventGroupType = map[QStringLiteral("egT")].toInt();
}

QVariantMap SimpleRelayActuator::serialize()
{
    QVariantMap map = TvActuator::serialize();
    // Group kind comes from the base map. The type code written there is not read back, because
    // type() derives it from "oId".
    map.insert(QStringLiteral("func"), static_cast<int>(mFunction));
    map.insert(QStringLiteral("oId"), mOutputNumber);
    return map;
}
