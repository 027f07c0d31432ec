#pragma once

#include "model/eventgroups/EventGroupModel.h"
#include "model/eventgroups/ISerializable.h"
#include "model/modules/ITvSensorActuator.h"

#include <QHash>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QVector>

// Model of one module of a control unit: identity on the CAN bus, configuration items, sensors and actuators.
// The enums are the module model's vocabulary; their key texts are looked up at run time (names, reports) and QML
// reaches them as ModuleModelType.
class StandardModuleModel : public QObject, public ISerializable
{
    Q_OBJECT
    Q_INTERFACES(ISerializable)

public:
    enum ModuleType : int
    {
        MM = 66,
        CM = 22,
        DM = 1,
        SM = 2,
        PM = 3,
        DMX = 4,
        WM = 5,
        RM6 = 6,
        IMK = 7,
        IDM = 8,
        ACVM = 11,
        ACDM = 12,
        CCC = 100,
        KXM = 10,
        NO_MODULE = 0,
    };
    Q_ENUM(ModuleType)

    // Two keys share 177; the first declared (IDM_CALIBRATION) is the key text of 177.
    enum ConfigItems : int
    {
        NAME = 0,
        FIRMWARE_VERSION = 1,
        FIRMWARE_DATE = 2,
        AVAILABLE_FIRMWARE_VERSION = 3,
        AVAILABE_FIRMWARE_DATE = 4,
        HARDWARE_REVISION = 5,
        VENT_MODE_OPEN_BUTTON = 6,
        VENT_MODE_CLOSE_BUTTON = 7,
        MM_STATUS = 8,
        MM_LOGFILTER = 9,
        MM_CAN_ADDRESS = 10,
        MM_CAN_LAST_ADDRESS = 11,
        MM_TIME = 12,
        MM_DATE = 13,
        MM_TYPE = 16,
        MM_WIFI_PASSWORD = 179,
        PM_PME_COUNT = 19,
        PM_BATTERY_TYPE = 20,
        PM_AKKU_MONITORING = 21,
        PM_POWER_MONITORING = 22,
        PM_CHARGER_CONSTANTSTROM_1 = 23,
        PM_CHARGER_CONSTANTSTROM_2 = 24,
        PM_DURATION_CHARGE_PHASE = 25,
        PM_BATTERY_FAILURE_BEHAVIOUR = 26,
        PM_POWER_FAILURE_BEHAVIOUR = 27,
        PM_POWER_FAILURE_DELAY = 28,
        CM_BMZ_SIGNAL_LINE_1 = 33,
        CM_BMZ_SIGNAL_LINE_2 = 34,
        CM_SMOKE_DETECTOR_LINE_1_SURVEILLANCE = 35,
        CM_SMOKE_DETECTOR_LINE_2_SURVEILLANCE = 36,
        CM_BREAK_GLASS_UNIT_EMG_OPEN_SURVEILLANCE = 37,
        CM_BREAK_GLASS_UNIT_EMG_CLOSE_SURVEILLANCE = 38,
        CM_ALARM_RESET = 39,
        CM_ALARM_RESET_DURATION = 40,
        CM_SD_LINE_RESET = 41,
        CM_MAINTENANCE_ENABLED = 42,
        CM_MAINTENANCE_DATE_TIME = 43,
        CM_MAINTENANCE_CM_FAILURE_FLASHING = 44,
        CM_MAINTENANCE_SWITCH_NOTIFICATION_CONTACT = 45,
        CM_MAINTENANCE_BLOCK_VENTILATION = 46,
        CM_MAINTENANCE_CM_FLASHING_LED = 47,
        CM_EMG_CLOSE_DEADMAN = 67,
        DM_KANTRIX_MODULE_ID = 48,
        DM_RETRIGGERING = 49,
        DM_RESTORE_LOWER_PRIORITIES = 50,
        DM_VENT_RUNTIME = 51,
        DM_SHEV_RUNTIME = 52,
        DM_ON_DELAY = 53,
        DM_TURN_DELAY = 54,
        DM_OFF_DELAY = 55,
        DM_NOTIFICATION_CONTACT_1_OPEN = 56,
        DM_NOTIFICATION_CONTACT_1_CLOSE = 57,
        DM_NOTIFICATION_CONTACT_1_INVERTED = 58,
        DM_NOTIFICATION_CONTACT_1_BLOCKING_MODE = 68,
        DM_NOTIFICATION_CONTACT_2_OPEN = 59,
        DM_NOTIFICATION_CONTACT_2_CLOSE = 60,
        DM_NOTIFICATION_CONTACT_2_INVERTED = 61,
        DM_NOTIFICATION_CONTACT_2_BLOCKING_MODE = 69,
        DM_OPERATION_MODE = 62,
        DM_DGB_DURATION = 63,
        DM_ALLOWED_WIND_DIRECTION = 64,
        DM_IGNORE_LOCK_INPUT_AFTER = 65,
        DM_BUILDING_CONTROL_SYSTEM = 66,
        DM_TIMED_RWA = 178,
        IDM_USE_ANALOG_INPUT = 76,
        IDM_LOWER = 77,
        IDM_HIGHER = 78,
        IDM_HYSTERESE = 79,
        IDM_USE_STROKE_EVALUATION = 87,
        IDM_STROKE_ONE = 88,
        IDM_STROKE_TWO = 89,
        IDM_STROKE_THREE = 90,
        IDM_STROKE_FOUR = 91,
        IDM_STROKE_FIVE = 92,
        IDM_STROKE_SIX = 93,
        IDM_CALIBRATION = 177,
        STATE_RESET = 94,
        R1_SIGNAL_BEHAVIOUR = 95,
        R2_SIGNAL_BEHAVIOUR = 96,
        R3_SIGNAL_BEHAVIOUR = 97,
        R4_SIGNAL_BEHAVIOUR = 98,
        R5_SIGNAL_BEHAVIOUR = 99,
        R6_SIGNAL_BEHAVIOUR = 100,
        R1_SWITCHING_BEHAVIOUR = 101,
        R2_SWITCHING_BEHAVIOUR = 102,
        R3_SWITCHING_BEHAVIOUR = 103,
        R4_SWITCHING_BEHAVIOUR = 104,
        R5_SWITCHING_BEHAVIOUR = 105,
        R6_SWITCHING_BEHAVIOUR = 106,
        R1_TIMER_DURATION = 107,
        R2_TIMER_DURATION = 108,
        R3_TIMER_DURATION = 109,
        R4_TIMER_DURATION = 110,
        R5_TIMER_DURATION = 111,
        R6_TIMER_DURATION = 112,
        KXM_EXPECTED_WINDOW_COUNT = 113,
        KXM_POWER_MANAGEMENT = 114,
        KXM_VENTILATION_SWITCHE_ONE_BEHAVIOR = 115,
        KXM_SWITCH_ONE_SELFSUSTAIN_DEADMAN_OPEN = 116,
        KXM_SWITCH_ONE_SELFSUSTAIN_DEADMAN_CLOSE = 117,
        KXM_VENTILATION_SWITCHE_TWO_BEHAVIOR = 118,
        KXM_SWITCH_TWO_SELFSUSTAIN_DEADMAN_OPEN = 119,
        KXM_SWITCH_TWO_SELFSUSTAIN_DEADMAN_CLOSE = 120,
        KXM_VENTILATION_SWITCHE_THREE_BEHAVIOR = 121,
        KXM_SWITCH_THREE_SELFSUSTAIN_DEADMAN_OPEN = 122,
        KXM_SWITCH_THREE_SELFSUSTAIN_DEADMAN_CLOSE = 123,
        KXM_VENTILATION_SWITCHE_FOUR_BEHAVIOR = 124,
        KXM_SWITCH_FOUR_SELFSUSTAIN_DEADMAN_OPEN = 125,
        KXM_SWITCH_FOUR_SELFSUSTAIN_DEADMAN_CLOSE = 126,
        WM_WIND_SENSOR = 127,
        WM_WIND_DEACTIVATED = 128,
        WM_WIND_TEVARIN_SENSOR = 129,
        WM_WIND_SENSOR_CLOSING_CONTACT = 130,
        WM_RAIN_SENSOR = 131,
        WM_RAIN_DEACTIVATED = 132,
        WM_RAIN_CLOSING_CONTACT = 133,
        WM_RAIN_TEVARIN_SENSOR = 134,
        WM_USE_WIND_DIRECTION_INDICATOR = 135,
        WM_THRESHOLD = 136,
        WM_HIGH_THRESHOLD = 137,
        WM_MIDDLE_THRESHOLD = 138,
        WM_LOWER_THRESHOLD = 139,
        WM_WIND_SPEED_SELECTED = 140,
        WM_SWITCH_ON_DELAY = 141,
        WM_SWITCH_OFF_DELAY = 142,
        LOAD_DATA = 176,
        LOAD_SENSORS_ACTUATORS = 177,
    };
    Q_ENUM(ConfigItems)

    enum Actions : int
    {
        TRIGGER_ACTUATOR = 1,
        TRIGGER_SENSOR = 2,
        TEACH_DRIVE_LINE = 5,
        DELETE_CONTROL_UNIT = 6,
        RESET_RELAIS = 7,
    };
    Q_ENUM(Actions)

    enum Surveillance : int
    {
        OFF = 0,
        SHOW_FAILURE = 1,
        SHOW_FAILURE_AND_TRIGGER_SHEV = 2,
        SHOW_FAILURE_AND_EVALUATE_SMOKE_DETECTORS = 6,
        NO_CHANGES = 9,
        CLOSE_WINDOWS = 10,
        OPEN_WINDOWS = 11,
    };
    Q_ENUM(Surveillance)

    enum RelayOptions : int
    {
        NONE = 0,
        COLLECTED = 1,
        LAST_WINS = 2,
        TIMED = 3,
        PERMANENT = 4,
    };
    Q_ENUM(RelayOptions)

    enum VentMode : int
    {
        SELF_SUSTAIN = 1,
        SELF_SUSTAIN_WITH_STOP = 2,
        DEADMAN = 3,
        IMPULSE_GENERATOR = 4,
    };
    Q_ENUM(VentMode)

    enum Reset : int
    {
        BGU_CLOSE_RESET = 0,
        FRONT_BTN_DOES_RESET = 1,
        BGU_CLOSE_RESET_AND_FRONT_BTN_DOES_RESET = 2,
        SHEV_RESET_IMMEDIATELY = 3,
        SHEV_10_SEC_OVERRIDE = 4,
    };
    Q_ENUM(Reset)

    enum OperationMode : int
    {
        STANDARD = 0,
        MAGNETIC_CLAMP = 1,
        GAS_PRESSURE = 2,
        KNX_MODE = 99,
    };
    Q_ENUM(OperationMode)

    enum BatteryType : int
    {
        TWO = 0,
        SIX = 1,
        SEVEN = 2,
        TEN = 3,
        TWELVE = 4,
        SEVENTEEN = 5,
        TWENTYFOUR = 6,
        THIRTYEIGHT = 7,
    };
    Q_ENUM(BatteryType)

    enum Blackout : int
    {
        POWER_SAVING_MODE = 0,
        CLOSE_ALL_WINDOWS = 1,
        OPEN_ALL_WINDOWS = 2,
        ALLOW_VENTILATION = 3,
        CLOSE_VENTILATION = 4,
        OPEN_VENTILATION = 5,
    };
    Q_ENUM(Blackout)

    enum MaintenanceLED : int
    {
        STANDARD_LED = 0,
        ALTERNATIVE = 1,
    };
    Q_ENUM(MaintenanceLED)

    enum Logfilter : int
    {
        FINE = 1,
        INFO = 2,
        ALARM = 3,
        FAULT = 4,
    };
    Q_ENUM(Logfilter)

    enum BlockingMode : int
    {
        MODULE_BLOCKING = 0,
        GROUP_BLOCKING = 1,
    };
    Q_ENUM(BlockingMode)

    enum LedType : int
    {
        Fail = 0,
        OPERATION = 1,
        ALERT = 2,
    };
    Q_ENUM(LedType)

    StandardModuleModel(QString name, char moduleId, char canId);
    explicit StandardModuleModel(QObject* parent = nullptr);
    ~StandardModuleModel() override;

    // The model of the right class for a module type; for a type without model (see hasModel) a plain model of that
    // type and id with the common items only.
    // canIdsCount is used only by the control unit.
    static QSharedPointer<StandardModuleModel> createModule(
        ModuleType type, QString name, char moduleId, char canId, char canIdsCount);

    // Key text of a module type ("DM", "KXM", ...); empty for a value without key.
    static QString moduleTypeKey(int moduleType);
    // The modules that drive a window: DM, DMX, IDM, ACVM and ACDM. Each carries a drive line and its failure input.
    static bool isDriveModuleType(int moduleType);
    // Whether the code is one of ModuleType.
    static bool isModuleType(int moduleType);
    // Whether createModule has a model of that type. A unit or a stored configuration that holds a module of another
    // type is refused where it comes in (naming the unit and the type): no model could write it back as it is.
    static bool hasModel(int moduleType);

    // Parameter words. Encoders build their flag words with setBit and byte-packed words with packBytes.
    static int setBit(int word, ushort mask, bool on);
    // low | high << 8, each first clamped to 0..255 so one value can never spill into the other's byte.
    static int packBytes(int low, int high);
    // Whether words[index] exists and has any bit of mask set; short word lists read as clear bits.
    static bool wordHasBits(const QVector<int>& words, int index, int mask);
    // value * factor as the controller's integer, rounded to the nearest (2.3 s at 100 per s is 230, not 229).
    static int toDeviceUnits(double value, double factor);

    // Decodes the words read back from a control unit into the items they carry; the base has none.
    virtual void applyParameterWords(const QVector<int>& words);
    // The module's words for the control module's module list; empty when it has none (its row then carries
    // zeros). Reads items only.
    virtual QVector<int> encodeParameterWords();
    // Remove the first element equal to the argument; nothing when there is none.
    virtual void removeSensor(SharedSensorActuator sensor);
    virtual void removeActuator(SharedSensorActuator actuator);
    virtual char getCanId() const;
    // Stores the CAN id; sensors and actuators are not touched.
    virtual void setCanId(char canId);
    virtual char getUnitCount() const;
    // The item's value; the integer 0 (a valid QVariant) for an item the module does not have.
    virtual QVariant getConfigItem(ConfigItems item) const;
    // Changes an item the module has, with the item's effects (a control unit's address moves the unit; a power
    // module's battery type brings its charger values). An item the module does not have is never added.
    virtual void setConfigItem(ConfigItems item, QVariant value, bool renumber);
    // The value in the unit and coding the controller expects; the base gives the item as it is.
    virtual QVariant getConfigItemInDeviceUnits(ConfigItems item);
    // Inserts the module type's items with their defaults; overrides call the base first.
    virtual void setDefaults();
    // The items setDefaults gives the module, found without changing it.
    QHash<ConfigItems, QVariant> defaultValues();
    // The module's inputs that its items, with these values in place of the ones it holds, ask for no more, and
    // that a read of the module stored so would not make: a group that held one would name an input its module has
    // not (a stroke set unused, a contact blocking its module). The base has none.
    virtual QVector<SharedSensorActuator> inputsUnusedWith(const QHash<ConfigItems, QVariant>& values) const;

public slots:
    // The element a stored group member names (its map), for the group's kind.
    virtual SharedSensorActuator getSpecificActuator(
        QVariantMap map, char canId, char moduleId, EventGroupModel::Type eventGroupType = EventGroupModel::NONE);
    virtual SharedSensorActuator getSpecificSensor(QVariantMap map);
    // Append unless an equal element is present (logged and refused).
    virtual void addSensor(SharedSensorActuator newSensor);
    virtual void addActuator(SharedSensorActuator newActuator);
    // Remove the last sensor equal to the argument; logged when there is none.
    virtual void deleteSensor(SharedSensorActuator sensorToDelete);

    SharedSensorActuator getActuator(EventGroupModel::Type type, SensorActuator::Type sensorActuatorType) const;
    QVector<SharedSensorActuator> getActuatorsFromType(
        EventGroupModel::Type type, SensorActuator::Type sensorActuatorType) const;
    QVector<SharedSensorActuator> getActuatorsFromTypes(
        EventGroupModel::Type type, QVector<SensorActuator::Type> sensorActuatorTypes) const;
    QVector<SharedSensorActuator> getSensorsFromType(
        EventGroupModel::Type type, SensorActuator::Type sensorActuatorType) const;
    SharedSensorActuator getActuator(QString uId) const;
    SharedSensorActuator getSensor(EventGroupModel::Type type, SensorActuator::Type sensorActuatorType) const;
    SharedSensorActuator getSensor(QString uId) const;

public:
    // False (and logged by number) for a value outside the range of an item the module holds; setConfigItem and its
    // overrides, and the editors whose effects go beyond the module, ask before any effect of the item.
    bool acceptsValue(ConfigItems item, const QVariant& value) const;

    ModuleType getType() const;
    char getModuleId() const;
    void setModuleId(char moduleId);
    QString getName() const;
    // NAME, or for an empty NAME the control unit's or the type's display name.
    QString getModuleName() const;

    QHash<ConfigItems, QVariant> getCommonValues() const;
    QHash<ConfigItems, QVariant> getSpecificValues() const;

    void storeLiveData(QString type, QVariant status);
    QVariantMap getStoredLiveData() const;

    // All sensors, then all actuators, each in creation order.
    QVector<SharedSensorActuator> getSensorsActuators() const;
    // Copies of the sensor list and of the actuator list, each in creation order.
    QVector<SharedSensorActuator> getSensors() const;
    QVector<SharedSensorActuator> getActuators() const;
    QVector<SharedSensorActuator> getActuatorsExceptRelays() const;
    bool containsSensorOfType(SensorActuator::Type type) const;
    bool containsActuatorOfType(SensorActuator::Type type) const;
    void setSensorsActuatorsCanId(char canId);

    // Reading applies the stored items without their effects, in ascending item order, then lets the module
    // derive what depends on the final values (itemsRestored). Keys that are not numbers are skipped.
    void deserialize(QVariantMap map) override;
    QVariantMap serialize() override;
    // The item a key of a stored item hash names ("comVal", "specVal"): its decimal number, so "0", "00" and "+0"
    // name one item. False for a key that is no number.
    static bool storedItemKey(const QString& key, int& item);

protected:
    // Called once all stored items of a document are in place; modules rebuild what follows from their items
    // here (blocking and stroke sensors, ...). The base does nothing.
    virtual void itemsRestored();

    // Replaces the value of an item the module holds; false (and logged by number) when it holds none.
    bool storeItem(ConfigItems item, const QVariant& value);
    // Items as the encoders read them: an absent item is 0 or false.
    int specificInt(ConfigItems item) const;
    bool specificFlag(ConfigItems item) const;

    int type = MM;
    QVector<SharedSensorActuator> actuators;
    QVector<SharedSensorActuator> sensors;
    QHash<ConfigItems, QVariant> specificValues;
    QHash<ConfigItems, QVariant> commonValues;
    char moduleId = 0;
    char canId = 0;
    QVariantMap liveData;

private:
    bool changeCanAddress(const QVariant& value, bool renumber);
    bool applyBatteryType(QVariant& value);
    void restoreItem(ConfigItems item, const QVariant& value);
};
