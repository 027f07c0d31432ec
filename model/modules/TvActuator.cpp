/*
 * Holds the identity and state that actuators share, and builds concrete actuators from a type
 * code. A reader calls createEmpty with the code and then deserialize on the result, which fills
 * in state, module id, CAN id and module type. The create path sets the identity at construction
 * instead, for a single type. Names, equality and the map form come from SensorActuatorCommon,
 * which receives the object itself or its module type and id.
 */
#include "model/modules/TvActuator.h"

#include "model/modules/DataPointActuator.h"
#include "model/modules/DriveLineActuator.h"
#include "model/modules/DriveModuleActuator.h"
#include "model/modules/KantrixActuator.h"
#include "model/modules/PowerModuleActuator.h"
#include "model/modules/SensorActuatorCommon.h"
#include "model/modules/SensorModuleActuator.h"
#include "model/modules/SimpleRelayActuator.h"
#include "model/modules/WeatherModuleActuator.h"

TvActuator::TvActuator(char canId, char moduleId, int moduleType)
    : TvActuator(canId, moduleId, moduleType, SensorActuator::dual)
{
}

TvActuator::TvActuator(char canId, char moduleId, int moduleType, SensorActuator::State state)
    : QObject(nullptr)
    , mState(state)
    , mCanId(canId)
    , mModuleId(moduleId)
    , mModuleType(moduleType)
{
}

TvActuator::TvActuator()
    : QObject(nullptr)
{
}

char TvActuator::canId() const
{
    return mCanId;
}

char TvActuator::moduleId() const
{
    return mModuleId;
}

int TvActuator::moduleType() const
{
    return mModuleType;
}

SensorActuator::State TvActuator::state() const
{
    return mState;
}

void TvActuator::setCanId(char canId)
{
    mCanId = canId;
}

QString TvActuator::name() const
{
    return SensorActuatorCommon::baseName(mModuleType, mModuleId);
}

QString TvActuator::uiId() const
{
    // type() is virtual, so the concrete class supplies the number: the KNX data-point actuator
    // with code 25 yields "25;1".
    return QString::number(type()) + QStringLiteral(";1");
}

bool TvActuator::equals(SharedSensorActuator other) const
{
    return SensorActuatorCommon::equals(*this, other);
}

void TvActuator::deserialize(QVariantMap map)
{
    // A missing key reads as 0 here and below, so stale values from before the call do not
    // survive.
    mState = static_cast<SensorActuator::State>(map[QStringLiteral("st8")].toInt());
    // The map carries both ids as integers while the members are char, hence the narrowing through
    // lowByte.
    mModuleId = SensorActuatorCommon::lowByte(map[QStringLiteral("mId")].toInt());
    mCanId = SensorActuatorCommon::lowByte(map[QStringLiteral("cId")].toInt());
    mModuleType = map[QStringLiteral("modT")].toInt();
}

QVariantMap TvActuator::serialize()
{
    return SensorActuatorCommon::baseMap(*this);
}

SharedSensorActuator TvActuator::createEmpty(SensorActuator::Type type)
{
    using namespace SensorActuator;
    // The order of steps matters to the caller: the object returned has no identity yet and must
    // be deserialized before its ids mean anything.
    switch (type) {
    case DRIVE_LINE:
        return SharedSensorActuator(new DriveLineActuator());
    case KNX_DATA_POINT_ACTUATOR:
        return SharedSensorActuator(new DataPointActuator());
    case RELAY:
    case RELAY_ONE:
    case RELAY_TWO:
    case RELAY_THREE:
    case RELAY_FOUR:
    case RELAY_FIVE:
    case RELAY_SIX:
        // The reader restores the output number, and with it the type.
        return SharedSensorActuator(new SimpleRelayActuator());
    case KANTRIX_ELEMENT:
        return SharedSensorActuator(new KantrixActuator());
    case POWER_SUPPLY:
        return SharedSensorActuator(new PowerModuleActuator());
    case CONTROL_MODULE:
        return SharedSensorActuator(new SensorModuleActuator());
    case DRIVE_MODULE:
        return SharedSensorActuator(new DriveModuleActuator());
    case WEATHER_MODULE:
        return SharedSensorActuator(new WeatherModuleActuator());
    default:
        // An unlisted code yields a null pointer, so test the result before calling deserialize on
        // it.
        return SharedSensorActuator();
    }
}

SharedSensorActuator TvActuator::create(
    SensorActuator::Type type, char canId, char moduleId, int moduleType, int eventGroupType, uint uiId)
{
    // Past this check type can only be KNX_DATA_POINT_ACTUATOR, the code handed to the constructor
    // below.
    if (type != SensorActuator::KNX_DATA_POINT_ACTUATOR) {
        return SharedSensorActuator();
    }
    return SharedSensorActuator(new DataPointActuator(canId, moduleId, moduleType, eventGroupType, type, uiId));
}
