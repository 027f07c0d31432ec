#include "model/modules/TvSensor.h"

#include "model/modules/AnalogInputSensor.h"
#include "model/modules/BlockingSensor.h"
#include "model/modules/BreakingGlassUnitCloseSensor.h"
#include "model/modules/BreakingGlassUnitOpenFaultSensor.h"
#include "model/modules/BreakingGlassUnitOpenSensor.h"
#include "model/modules/BreakingGlassUnitResetFaultSensor.h"
#include "model/modules/BusBGUFailureSensor.h"
#include "model/modules/DataPointSensor.h"
#include "model/modules/DriveLineFailureSensor.h"
#include "model/modules/KantrixVentSwitchCloseSensor.h"
#include "model/modules/KantrixVentSwitchOpenSensor.h"
#include "model/modules/KnxSensor.h"
#include "model/modules/MaintenanceSensor.h"
#include "model/modules/NotificationContactSensor.h"
#include "model/modules/PowerModuleSensor.h"
#include "model/modules/RainSensor.h"
#include "model/modules/ResetSwitchSensor.h"
#include "model/modules/SensorActuatorCommon.h"
#include "model/modules/SmokeDetectorFaultSensor.h"
#include "model/modules/SmokeDetectorSensor.h"
#include "model/modules/StrokeInputSensor.h"
#include "model/modules/VentSwitchSensor.h"
#include "model/modules/WindSensor.h"

TvSensor::TvSensor(char canId, char moduleId, int moduleType)
    : QObject(nullptr)
    , mCanId(canId)
    , mModuleId(moduleId)
    , mModuleType(moduleType)
{
}

TvSensor::TvSensor()
    : QObject(nullptr)
{
}

char TvSensor::canId() const
{
    return mCanId;
}

char TvSensor::moduleId() const
{
    return mModuleId;
}

int TvSensor::moduleType() const
{
    return mModuleType;
}

SensorActuator::State TvSensor::state() const
{
    return mState;
}

void TvSensor::setCanId(char canId)
{
    mCanId = canId;
}

QString TvSensor::name() const
{
    return SensorActuatorCommon::baseName(mModuleType, mModuleId);
}

QString TvSensor::uiId() const
{
    return QString::number(type()) + QStringLiteral(";1");
}

bool TvSensor::equals(SharedSensorActuator other) const
{
    return SensorActuatorCommon::equals(*this, other);
}

void TvSensor::deserialize(QVariantMap map)
{
    mState = static_cast<SensorActuator::State>(map[QStringLiteral("st8")].toInt());
    mModuleId = SensorActuatorCommon::lowByte(map[QStringLiteral("mId")].toInt());
    mCanId = SensorActuatorCommon::lowByte(map[QStringLiteral("cId")].toInt());
    mModuleType = map[QStringLiteral("modT")].toInt();
}

QVariantMap TvSensor::serialize()
{
    return SensorActuatorCommon::baseMap(*this);
}

SharedSensorActuator TvSensor::createEmpty(SensorActuator::Type type)
{
    using namespace SensorActuator;
    switch (type) {
    case BREAKING_GLASS_UNIT_OPEN:
        return SharedSensorActuator(new BreakingGlassUnitOpenSensor());
    case BREAKING_GLASS_UNIT_RESET:
    case BREAKING_GLASS_UNIT_RESET_10_SECONDS_DELAY:
        return SharedSensorActuator(new BreakingGlassUnitCloseSensor());
    case BREAKING_GLASS_UNIT_OPEN_FAILURE:
        return SharedSensorActuator(new BreakingGlassUnitOpenFaultSensor());
    case BREAKING_GLASS_UNIT_RESET_FAILURE:
        return SharedSensorActuator(new BreakingGlassUnitResetFaultSensor());
    case SMOKE_DETECTOR_FAULT_ONE:
    case SMOKE_DETECTOR_FAULT_TWO:
        return SharedSensorActuator(new SmokeDetectorFaultSensor());
    case SMOKE_DETECTOR_ONE:
    case SMOKE_DETECTOR_TWO:
        return SharedSensorActuator(new SmokeDetectorSensor());
    case VENT_SWITCH_FRONT_PANEL_OPEN:
    case VENT_SWITCH_FRONT_PANEL_CLOSE:
    case VENT_SWITCH_FRONT_PANEL_STOP:
    case VENT_SWITCH_EXTERNAL_BUTTON_OPEN:
    case VENT_SWITCH_EXTERNAL_BUTTON_CLOSE:
    case VENT_SWITCH_EXTERNAL_BUTTON_STOP:
    case CSM_VENT_SWITCH_EXTERNAL_BUTTON_OPEN:
    case CSM_VENT_SWITCH_EXTERNAL_BUTTON_CLOSE:
    case CSM_VENT_SWITCH_EXTERNAL_BUTTON_STOP:
        return SharedSensorActuator(new VentSwitchSensor());
    case RAIN:
        return SharedSensorActuator(new RainSensor());
    case WIND1:
    case WIND2:
    case WIND3:
        return SharedSensorActuator(new WindSensor());
    case DRIVE_LINE_FAILURE:
        return SharedSensorActuator(new DriveLineFailureSensor());
    case BUS_BGU_FAILURE:
        return SharedSensorActuator(new BusBGUFailureSensor());
    case KANTRIX_SWITCH_ONE_OPEN:
    case KANTRIX_SWITCH_TWO_OPEN:
    case KANTRIX_SWITCH_THREE_OPEN:
    case KANTRIX_SWITCH_FOUR_OPEN:
        return SharedSensorActuator(new KantrixVentSwitchOpenSensor());
    case KANTRIX_SWITCH_ONE_CLOSE:
    case KANTRIX_SWITCH_TWO_CLOSE:
    case KANTRIX_SWITCH_THREE_CLOSE:
    case KANTRIX_SWITCH_FOUR_CLOSE:
        return SharedSensorActuator(new KantrixVentSwitchCloseSensor());
    case POWER_SUPPLY:
    case BATTERY_PACK:
    case SYSTEM_VOLTAGE:
    case TEMPERATURE:
    case BATTERY_FAILURE:
        return SharedSensorActuator(new PowerModuleSensor());
    case CONTROL_MODULE_RESET_SWITCH:
        return SharedSensorActuator(new ResetSwitchSensor());
    case BUS_DATA_POINT:
    case KNX_DATA_POINT_SENSOR:
    case CAN_DATA_POINT:
        return SharedSensorActuator(new DataPointSensor());
    case ANALOG_INPUT_ONE:
    case ANALOG_INPUT_TWO:
        return SharedSensorActuator(new AnalogInputSensor());
    case STROKE_INPUT_ONE:
    case STROKE_INPUT_TWO:
    case STROKE_INPUT_THREE:
    case STROKE_INPUT_FOUR:
    case STROKE_INPUT_FIVE:
    case STROKE_INPUT_SIX:
        return SharedSensorActuator(new StrokeInputSensor());
    case MAINTENANCE:
        return SharedSensorActuator(new MaintenanceSensor());
    case NOTIFICATION_CONTACT_ONE:
    case NOTIFICATION_CONTACT_TWO:
        return SharedSensorActuator(new NotificationContactSensor());
    case KNX_GROUP_ONE:
    case KNX_GROUP_TWO:
    case KNX_GROUP_THREE:
    case KNX_GROUP_FOUR:
    case KNX_GROUP_FIVE:
    case KNX_GROUP_SIX:
        return SharedSensorActuator(new KnxSensor());
    case BLOCK_SENSOR_ONE:
    case BLOCK_SENSOR_TWO:
        return SharedSensorActuator(new BlockingSensor());
    default:
        // Codes of actuators, of elements only a module makes (CAN failure) and codes without a class.
        return SharedSensorActuator();
    }
}

SharedSensorActuator TvSensor::create(
    SensorActuator::Type type, char canId, char moduleId, int moduleType, int eventGroupType, uint uiId)
{
    using namespace SensorActuator;
    switch (type) {
    case BREAKING_GLASS_UNIT_OPEN:
        return SharedSensorActuator(new BreakingGlassUnitOpenSensor(canId, moduleId, moduleType));
    case BREAKING_GLASS_UNIT_RESET:
    case BREAKING_GLASS_UNIT_RESET_10_SECONDS_DELAY:
        return SharedSensorActuator(new BreakingGlassUnitCloseSensor(
            canId, moduleId, moduleType, type == BREAKING_GLASS_UNIT_RESET_10_SECONDS_DELAY));
    case BREAKING_GLASS_UNIT_OPEN_FAILURE:
        return SharedSensorActuator(new BreakingGlassUnitOpenFaultSensor(canId, moduleId, moduleType, eventGroupType));
    case BREAKING_GLASS_UNIT_RESET_FAILURE:
        return SharedSensorActuator(new BreakingGlassUnitResetFaultSensor(canId, moduleId, moduleType, eventGroupType));
    case SMOKE_DETECTOR_FAULT_ONE:
    case SMOKE_DETECTOR_FAULT_TWO:
        return SharedSensorActuator(new SmokeDetectorFaultSensor(
            canId, moduleId, moduleType, type == SMOKE_DETECTOR_FAULT_ONE ? 1 : 2, eventGroupType));
    case SMOKE_DETECTOR_ONE:
    case SMOKE_DETECTOR_TWO:
        return SharedSensorActuator(
            new SmokeDetectorSensor(canId, moduleId, moduleType, type == SMOKE_DETECTOR_ONE ? 1 : 2));
    case RAIN:
        return SharedSensorActuator(new RainSensor(canId, moduleId, moduleType));
    case WIND1:
    case WIND2:
    case WIND3:
        return SharedSensorActuator(new WindSensor(canId, moduleId, moduleType, type));
    case DRIVE_LINE_FAILURE:
        return SharedSensorActuator(new DriveLineFailureSensor(canId, moduleId, moduleType, eventGroupType));
    case BUS_BGU_FAILURE:
        return SharedSensorActuator(new BusBGUFailureSensor(canId, moduleId, moduleType));
    case POWER_SUPPLY:
    case BATTERY_PACK:
    case SYSTEM_VOLTAGE:
    case TEMPERATURE:
    case BATTERY_FAILURE:
        return SharedSensorActuator(new PowerModuleSensor(canId, moduleId, moduleType, type, eventGroupType));
    case CONTROL_MODULE_RESET_SWITCH:
        return SharedSensorActuator(new ResetSwitchSensor(canId, moduleId, moduleType));
    case BUS_DATA_POINT:
    case KNX_DATA_POINT_SENSOR:
    case CAN_DATA_POINT:
        return SharedSensorActuator(new DataPointSensor(canId, moduleId, moduleType, eventGroupType, type, uiId));
    case ANALOG_INPUT_ONE:
    case ANALOG_INPUT_TWO:
        return SharedSensorActuator(new AnalogInputSensor(canId, moduleId, moduleType, type));
    case STROKE_INPUT_ONE:
    case STROKE_INPUT_TWO:
    case STROKE_INPUT_THREE:
    case STROKE_INPUT_FOUR:
    case STROKE_INPUT_FIVE:
    case STROKE_INPUT_SIX:
        return SharedSensorActuator(new StrokeInputSensor(canId, moduleId, moduleType, type));
    case MAINTENANCE:
        return SharedSensorActuator(new MaintenanceSensor(canId, moduleId, moduleType, eventGroupType));
    case NOTIFICATION_CONTACT_ONE:
    case NOTIFICATION_CONTACT_TWO:
        return SharedSensorActuator(
            new NotificationContactSensor(canId, moduleId, moduleType, type == NOTIFICATION_CONTACT_ONE ? 1 : 2));
    case BLOCK_SENSOR_ONE:
    case BLOCK_SENSOR_TWO:
        return SharedSensorActuator(
            new BlockingSensor(canId, moduleId, moduleType, eventGroupType, type == BLOCK_SENSOR_ONE ? 1 : 2));
    default:
        // Vent switches, Kantrix switches and KNX group objects come back default-built; the rest is null.
        return createEmpty(type);
    }
}
