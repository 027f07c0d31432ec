/*
 * Holds the identity and state that sensors share, and turns type codes into concrete sensor
 * objects through one lookup table. Both factories look up the same maker: createEmpty calls it
 * with a null pointer and gets an object for deserialize to fill, while create passes a filled
 * Identity. Adding a sensor class means adding one entry to the table, and both paths then know
 * it. The accessors read what the constructor or deserialize stored, and naming, equality and the
 * map form are delegated to SensorActuatorCommon.
 */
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

#include <QHash>

#include <functional>

namespace {

// What create() passes on; createEmpty() passes none and gets the default-built object.
struct Identity
{
    // Makers registered under several codes read this to see which one was asked for.
    SensorActuator::Type type;
    char canId;
    char moduleId;
    int moduleType;
    // Read only by makers whose class takes an event group, such as the fault sensors and the data
    // points.
    int eventGroupType;
    // Used by the data-point maker alone.
    uint uiId;
};

using Maker = std::function<SharedSensorActuator(const Identity*)>;

// Made from the concrete object, so that the pointer's deleter destroys the real object.
template <typename T, typename... Args> SharedSensorActuator make(Args... args)
{
    // Arguments are taken by value; the makers pass just characters, integers, flags and enum
    // values, so the copies are cheap.
    return SharedSensorActuator(new T(args...));
}

// The one table of sensor classes by type code. Vent switches, Kantrix switches and KNX group objects are always
// default-built: their classes take no identity here. The CAN-failure sensor is made only by its module.
const QHash<int, Maker>& sensorMakers()
{
    // The lambda runs once, on the first call, and the table is const from then on. C++ makes
    // concurrent first callers wait until it is filled.
    static const QHash<int, Maker> table = [] {
        using namespace SensorActuator;
        QHash<int, Maker> h;
        // Registers one maker under several codes. QHash::insert replaces an existing value, so a
        // code listed twice would end up with the later maker.
        auto put = [&h](std::initializer_list<SensorActuator::Type> types, const Maker& make) {
            for (SensorActuator::Type type : types) {
                h.insert(type, make);
            }
        };
        // The pattern of the entries below: a non-null pointer builds with the identity, null
        // builds the default object.
        put({ BREAKING_GLASS_UNIT_OPEN }, [](const Identity* i) -> SharedSensorActuator {
            return i ? make<BreakingGlassUnitOpenSensor>(i->canId, i->moduleId, i->moduleType)
                     : make<BreakingGlassUnitOpenSensor>();
        });
        put({ BREAKING_GLASS_UNIT_RESET, BREAKING_GLASS_UNIT_RESET_10_SECONDS_DELAY },
            [](const Identity* i) -> SharedSensorActuator {
                // The last argument tells the two codes apart: true for the delayed reset, false
                // for the plain one.
                return i ? make<BreakingGlassUnitCloseSensor>(
                           i->canId, i->moduleId, i->moduleType, i->type == BREAKING_GLASS_UNIT_RESET_10_SECONDS_DELAY)
                         : make<BreakingGlassUnitCloseSensor>();
            });
        put({ BREAKING_GLASS_UNIT_OPEN_FAILURE }, [](const Identity* i) -> SharedSensorActuator {
            return i ? make<BreakingGlassUnitOpenFaultSensor>(i->canId, i->moduleId, i->moduleType, i->eventGroupType)
                     : make<BreakingGlassUnitOpenFaultSensor>();
        });
        put({ BREAKING_GLASS_UNIT_RESET_FAILURE }, [](const Identity* i) -> SharedSensorActuator {
            return i ? make<BreakingGlassUnitResetFaultSensor>(i->canId, i->moduleId, i->moduleType, i->eventGroupType)
                     : make<BreakingGlassUnitResetFaultSensor>();
        });
        put({ SMOKE_DETECTOR_FAULT_ONE, SMOKE_DETECTOR_FAULT_TWO }, [](const Identity* i) -> SharedSensorActuator {
            // The class takes a detector number instead of the code. Just two codes lead here, so
            // anything but SMOKE_DETECTOR_FAULT_ONE is detector 2.
            return i ? make<SmokeDetectorFaultSensor>(i->canId, i->moduleId, i->moduleType,
                       i->type == SMOKE_DETECTOR_FAULT_ONE ? 1 : 2, i->eventGroupType)
                     : make<SmokeDetectorFaultSensor>();
        });
        put({ SMOKE_DETECTOR_ONE, SMOKE_DETECTOR_TWO }, [](const Identity* i) -> SharedSensorActuator {
            // Same translation as for the faults, but without an event group: SMOKE_DETECTOR_TWO
            // fails the comparison and passes 2.
            return i
                ? make<SmokeDetectorSensor>(i->canId, i->moduleId, i->moduleType, i->type == SMOKE_DETECTOR_ONE ? 1 : 2)
                : make<SmokeDetectorSensor>();
        });
        // Nine codes share one class, and the maker ignores the identity. The code asked for does
        // not reach the object, even through create(); VentSwitchSensor::deserialize restores it
        // from the map.
        put({ VENT_SWITCH_FRONT_PANEL_OPEN, VENT_SWITCH_FRONT_PANEL_CLOSE, VENT_SWITCH_FRONT_PANEL_STOP,
                VENT_SWITCH_EXTERNAL_BUTTON_OPEN, VENT_SWITCH_EXTERNAL_BUTTON_CLOSE, VENT_SWITCH_EXTERNAL_BUTTON_STOP,
                CSM_VENT_SWITCH_EXTERNAL_BUTTON_OPEN, CSM_VENT_SWITCH_EXTERNAL_BUTTON_CLOSE,
                CSM_VENT_SWITCH_EXTERNAL_BUTTON_STOP },
            [](const Identity*) -> SharedSensorActuator { return make<VentSwitchSensor>(); });
        put({ RAIN }, [](const Identity* i) -> SharedSensorActuator {
            return i ? make<RainSensor>(i->canId, i->moduleId, i->moduleType) : make<RainSensor>();
        });
        // The code itself goes to the class, so no input number has to be worked out.
        put({ WIND1, WIND2, WIND3 }, [](const Identity* i) -> SharedSensorActuator {
            return i ? make<WindSensor>(i->canId, i->moduleId, i->moduleType, i->type) : make<WindSensor>();
        });
        put({ DRIVE_LINE_FAILURE }, [](const Identity* i) -> SharedSensorActuator {
            return i ? make<DriveLineFailureSensor>(i->canId, i->moduleId, i->moduleType, i->eventGroupType)
                     : make<DriveLineFailureSensor>();
        });
        put({ BUS_BGU_FAILURE }, [](const Identity* i) -> SharedSensorActuator {
            return i ? make<BusBGUFailureSensor>(i->canId, i->moduleId, i->moduleType) : make<BusBGUFailureSensor>();
        });
        // Open and close are separate classes here, four codes each, unlike the vent switches
        // above, where one class covers both.
        put({ KANTRIX_SWITCH_ONE_OPEN, KANTRIX_SWITCH_TWO_OPEN, KANTRIX_SWITCH_THREE_OPEN, KANTRIX_SWITCH_FOUR_OPEN },
            [](const Identity*) -> SharedSensorActuator { return make<KantrixVentSwitchOpenSensor>(); });
        put({ KANTRIX_SWITCH_ONE_CLOSE, KANTRIX_SWITCH_TWO_CLOSE, KANTRIX_SWITCH_THREE_CLOSE,
                KANTRIX_SWITCH_FOUR_CLOSE },
            [](const Identity*) -> SharedSensorActuator { return make<KantrixVentSwitchCloseSensor>(); });
        // TvActuator::createEmpty also accepts POWER_SUPPLY and builds a PowerModuleActuator for
        // it. The code alone does not tell sensor from actuator; the caller decides by the factory
        // it calls.
        put({ POWER_SUPPLY, BATTERY_PACK, SYSTEM_VOLTAGE, TEMPERATURE, BATTERY_FAILURE },
            [](const Identity* i) -> SharedSensorActuator {
                return i ? make<PowerModuleSensor>(i->canId, i->moduleId, i->moduleType, i->type, i->eventGroupType)
                         : make<PowerModuleSensor>();
            });
        put({ CONTROL_MODULE_RESET_SWITCH }, [](const Identity* i) -> SharedSensorActuator {
            return i ? make<ResetSwitchSensor>(i->canId, i->moduleId, i->moduleType) : make<ResetSwitchSensor>();
        });
        // The one maker that uses all six identity fields. The event group comes before the type
        // here, the reverse of the power-module maker.
        put({ BUS_DATA_POINT, KNX_DATA_POINT_SENSOR, CAN_DATA_POINT }, [](const Identity* i) -> SharedSensorActuator {
            return i ? make<DataPointSensor>(i->canId, i->moduleId, i->moduleType, i->eventGroupType, i->type, i->uiId)
                     : make<DataPointSensor>();
        });
        put({ ANALOG_INPUT_ONE, ANALOG_INPUT_TWO }, [](const Identity* i) -> SharedSensorActuator {
            return i ? make<AnalogInputSensor>(i->canId, i->moduleId, i->moduleType, i->type)
                     : make<AnalogInputSensor>();
        });
        // Without an identity the object starts as STROKE_INPUT_ONE, whichever of the six codes
        // was looked up, until deserialize sets the stored code.
        put({ STROKE_INPUT_ONE, STROKE_INPUT_TWO, STROKE_INPUT_THREE, STROKE_INPUT_FOUR, STROKE_INPUT_FIVE,
                STROKE_INPUT_SIX },
            [](const Identity* i) -> SharedSensorActuator {
                return i ? make<StrokeInputSensor>(i->canId, i->moduleId, i->moduleType, i->type)
                         : make<StrokeInputSensor>();
            });
        put({ MAINTENANCE }, [](const Identity* i) -> SharedSensorActuator {
            return i ? make<MaintenanceSensor>(i->canId, i->moduleId, i->moduleType, i->eventGroupType)
                     : make<MaintenanceSensor>();
        });
        // The contact number is derived from the code: NOTIFICATION_CONTACT_ONE gives 1,
        // NOTIFICATION_CONTACT_TWO gives 2.
        put({ NOTIFICATION_CONTACT_ONE, NOTIFICATION_CONTACT_TWO }, [](const Identity* i) -> SharedSensorActuator {
            return i ? make<NotificationContactSensor>(
                       i->canId, i->moduleId, i->moduleType, i->type == NOTIFICATION_CONTACT_ONE ? 1 : 2)
                     : make<NotificationContactSensor>();
        });
        // As with the vent switches, the group code is not passed on to the object.
        put({ KNX_GROUP_ONE, KNX_GROUP_TWO, KNX_GROUP_THREE, KNX_GROUP_FOUR, KNX_GROUP_FIVE, KNX_GROUP_SIX },
            [](const Identity*) -> SharedSensorActuator { return make<KnxSensor>(); });
        // The event group precedes the input number here; the smoke-detector fault maker has the
        // two the other way round.
        put({ BLOCK_SENSOR_ONE, BLOCK_SENSOR_TWO }, [](const Identity* i) -> SharedSensorActuator {
            return i ? make<BlockingSensor>(
                       i->canId, i->moduleId, i->moduleType, i->eventGroupType, i->type == BLOCK_SENSOR_ONE ? 1 : 2)
                     : make<BlockingSensor>();
        });
        return h;
    }();
    // The reference stays valid between calls because the table is static, so iterators from
    // separate calls can be compared.
    return table;
}

} // namespace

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
    // Only the type enters the id, so two sensors of one type in different modules get the same
    // text from this version.
    return QString::number(type()) + QStringLiteral(";1");
}

bool TvSensor::equals(SharedSensorActuator other) const
{
    return SensorActuatorCommon::equals(*this, other);
}

void TvSensor::deserialize(QVariantMap map)
{
    // The type code is not read here. Classes that serve several codes, such as StrokeInputSensor,
    // call this first and then read saT themselves. A missing key gives 0.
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
    const auto maker = sensorMakers().constFind(type);
    // The null argument is what asks the maker for a default-built object; an unknown code never
    // reaches a maker.
    return maker == sensorMakers().cend() ? SharedSensorActuator() : (*maker)(nullptr);
}

SharedSensorActuator TvSensor::create(
    SensorActuator::Type type, char canId, char moduleId, int moduleType, int eventGroupType, uint uiId)
{
    const auto maker = sensorMakers().constFind(type);
    // Must come before the call below, since dereferencing the end iterator is undefined.
    if (maker == sensorMakers().cend()) {
        return SharedSensorActuator();
    }
    // Lives only for this call. The makers copy the fields out while they run, so a new maker must
    // not keep the pointer.
    const Identity identity { type, canId, moduleId, moduleType, eventGroupType, uiId };
    return (*maker)(&identity);
}
