/*
 * Keeps a module's identity, its configuration items and its sensor and actuator lists, and moves
 * identity and items to and from a stored map. Items live in two hashes, common and specific, and
 * storeItem only replaces keys already present, so whatever fills the hashes first decides which
 * items a module has. Edits go through setConfigItem, which checks the value, applies side effects
 * and then stores. Reading a stored map goes through restoreItem instead, without side effects,
 * and ends with itemsRestored. Group members find their inputs and outputs again by comparing
 * identifiers over the two lists.
 */
#include "model/modules/StandardModuleModel.h"

#include "model/modules/ConfigItemRange.h"

#include "base/InputExcerpt.h"
#include "model/eventgroups/IDataPointRegistry.h"
#include "model/modules/BatteryPacks.h"
#include "model/modules/CCCModule.h"
#include "model/modules/DriveModule.h"
#include "model/modules/IModuleRegistry.h"
#include "model/modules/IntelligentDriveModule.h"
#include "model/modules/KantrixModule.h"
#include "model/modules/KnxModule.h"
#include "model/modules/MetaModule.h"
#include "model/modules/PowerModule.h"
#include "model/modules/RelayModule.h"
#include "model/modules/SensorActuatorCommon.h"
#include "model/modules/SensorModule.h"
#include "model/modules/WeatherModule.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QMap>
#include <QMetaEnum>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The range of CAN addresses a control unit can take.
constexpr int lowestCanAddress = 0;
// Both ends are allowed: 0 and 30 pass, 31 and -1 are refused.
constexpr int highestCanAddress = 30;

QVariantHash itemHash(const QHash<StandardModuleModel::ConfigItems, QVariant>& items)
{
    QVariantHash hash;
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        // The key becomes decimal text, NAME for example "0", because a QVariantHash takes string
        // keys only; storedItems turns it back into a number.
        hash.insert(QString::number(it.key()), it.value());
    }
    return hash;
}

// The stored items of one hash in ascending item order; keys that are not numbers are skipped. The stored form's
// check has refused an item given twice (as "0" and "00") before anything is read.
QMap<int, QVariant> storedItems(const QVariant& stored)
{
    // A QMap with int keys iterates in numeric order, 2 before 10, where text keys would put "10"
    // before "2".
    QMap<int, QVariant> items;
    auto take = [&items](const QString& key, const QVariant& value) {
        int item = 0;
        if (!StandardModuleModel::storedItemKey(key, item)) {
            qWarning("Stored module item key is not a number; skipped");
            return;
        }
        items.insert(item, value);
    };
    // Both a map and a hash are taken. An invalid value, as an absent key gives, converts to an
    // empty hash and so yields no items.
    if (stored.userType() == QMetaType::QVariantMap) {
        const QVariantMap map = stored.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            take(it.key(), it.value());
        }
    } else {
        const QVariantHash hash = stored.toHash();
        for (auto it = hash.cbegin(); it != hash.cend(); ++it) {
            take(it.key(), it.value());
        }
    }
    return items;
}

} // namespace

StandardModuleModel::StandardModuleModel(QString name, char moduleId, char canId)
    : QObject(nullptr)
    , moduleId(moduleId)
    , canId(canId)
{
    // These six are all the items a plain module can hold, since storing never adds a key.
    commonValues.insert(NAME, name);
    commonValues.insert(FIRMWARE_VERSION, QStringLiteral("0.0.0"));
    commonValues.insert(FIRMWARE_DATE, QStringLiteral("1.01.2000"));
    commonValues.insert(AVAILABLE_FIRMWARE_VERSION, QStringLiteral("0.0.0"));
    commonValues.insert(AVAILABE_FIRMWARE_DATE, QStringLiteral("1.01.2000"));
    commonValues.insert(HARDWARE_REVISION, QStringLiteral("0"));
}

// Leaves both hashes empty, so stored items read into such a model are dropped unless a derived
// class has inserted their keys.
StandardModuleModel::StandardModuleModel(QObject* parent)
    : QObject(parent)
{
}

StandardModuleModel::~StandardModuleModel() = default;

QSharedPointer<StandardModuleModel> StandardModuleModel::createModule(
    ModuleType type, QString name, char moduleId, char canId, char canIdsCount)
{
    using Module = QSharedPointer<StandardModuleModel>;
    // Keep these cases in step with hasModel: a type listed there but not here would end up as a
    // plain module. Classes that serve several types are also given the type.
    switch (type) {
    case DM:
    case DMX:
    case ACVM:
    case ACDM:
        return Module(new DriveModule(name, moduleId, canId, type));
    case SM:
    case CM:
        return Module(new SensorModule(name, type, moduleId, canId));
    case PM:
        return Module(new PowerModule(name, moduleId, canId));
    case WM:
        return Module(new WeatherModule(name, moduleId, canId));
    case RM6:
        return Module(new RelayModule(name, moduleId, canId));
    case IMK:
        return Module(new KnxModule(name, moduleId, canId));
    case IDM:
        return Module(new IntelligentDriveModule(name, moduleId, canId));
    case KXM:
        return Module(new KantrixModule(name, moduleId, canId));
    case MM:
        return Module(new MetaModule(name, moduleId, canId, canIdsCount));
    case CCC:
        return Module(new CCCModule(name, moduleId, canId));
    default:
        break;
    }
    // Every way in refuses a type without a model before it gets here. Should one slip through, it stays a plain
    // module of its own type and id: never a second control unit under the unit's own.
    qCritical() << "no module model of type" << int(type) << "for module" << int(moduleId);
    auto plain = QSharedPointer<StandardModuleModel>(new StandardModuleModel(name, moduleId, canId));
    // The constructor leaves type at its initial MM, so it has to be set here.
    plain->type = type;
    return plain;
}

bool StandardModuleModel::isDriveModuleType(int moduleType)
{
    switch (moduleType) {
    case DM:
    case DMX:
    case IDM:
    case ACVM:
    case ACDM:
        return true;
    default:
        return false;
    }
}

bool StandardModuleModel::isModuleType(int moduleType)
{
    // valueToKey returns null for a number without enumerator. NO_MODULE is an enumerator, so 0
    // passes here although hasModel refuses it.
    return QMetaEnum::fromType<ModuleType>().valueToKey(moduleType) != nullptr;
}

bool StandardModuleModel::hasModel(int moduleType)
{
    switch (moduleType) {
    case DM:
    case SM:
    case PM:
    case DMX:
    case WM:
    case RM6:
    case IMK:
    case IDM:
    case KXM:
    case ACVM:
    case ACDM:
    case CM:
    case MM:
    case CCC:
        return true;
    default:
        return false;
    }
}

QString StandardModuleModel::moduleTypeKey(int moduleType)
{
    // fromLatin1 turns the null key of an unknown number into an empty string.
    return QString::fromLatin1(QMetaEnum::fromType<ModuleType>().valueToKey(moduleType));
}

int StandardModuleModel::setBit(int word, ushort mask, bool on)
{
    // The inverted mask is an int, so only the mask's own bits are cleared: 0x10005 with mask
    // 0x0004 off becomes 0x10001.
    return on ? (word | mask) : (word & ~static_cast<int>(mask));
}

int StandardModuleModel::packBytes(int low, int high)
{
    // For example, low 300 and high 2 give 255 | 512 = 767 (0x02FF); without the clamp, bit 8 of
    // 300 would land in the high byte.
    return qBound(0, low, 0xFF) | (qBound(0, high, 0xFF) << 8);
}

bool StandardModuleModel::wordHasBits(const QVector<int>& words, int index, int mask)
{
    // The index tests must come first, because QVector::at requires a valid index.
    return index >= 0 && index < words.size() && (words.at(index) & mask) != 0;
}

int StandardModuleModel::toDeviceUnits(double value, double factor)
{
    const double scaled = std::round(value * factor);
    // NaN and the infinities have no integer value and become 0. Finite values beyond the range of
    // int are clamped instead, so 3e9 gives 2147483647; casting them unclamped would be undefined.
    if (!std::isfinite(scaled)) {
        return 0;
    }
    return static_cast<int>(qBound<double>(std::numeric_limits<int>::min(), scaled, std::numeric_limits<int>::max()));
}

void StandardModuleModel::applyParameterWords(const QVector<int>& words)
{
    Q_UNUSED(words)
}

QVector<int> StandardModuleModel::encodeParameterWords()
{
    return {};
}

void StandardModuleModel::removeSensor(SharedSensorActuator sensor)
{
    // Searches from the front and returns right after the removal, so the loop never goes on with
    // shifted indexes. A miss is silent here, while deleteSensor searches from the end and logs
    // one.
    for (int i = 0; i < sensors.size(); ++i) {
        if (sensors.at(i)->equals(sensor)) {
            sensors.removeAt(i);
            return;
        }
    }
}

void StandardModuleModel::removeActuator(SharedSensorActuator actuator)
{
    for (int i = 0; i < actuators.size(); ++i) {
        if (actuators.at(i)->equals(actuator)) {
            actuators.removeAt(i);
            return;
        }
    }
}

char StandardModuleModel::getCanId() const
{
    return canId;
}

void StandardModuleModel::setCanId(char canId)
{
    this->canId = canId;
}

char StandardModuleModel::getUnitCount() const
{
    return 1;
}

QVariant StandardModuleModel::getConfigItem(ConfigItems item) const
{
    // A specific item hides a common one with the same key. storeItem looks in the same order, so
    // a write lands where the next read finds it.
    auto specific = specificValues.constFind(item);
    if (specific != specificValues.cend()) {
        return specific.value();
    }
    auto common = commonValues.constFind(item);
    if (common != commonValues.cend()) {
        return common.value();
    }
    return QVariant(0);
}

// Works in the order check, side effect, store; a false from any step keeps this method from
// storing the value. An item the module does not hold passes the check and is dropped by storeItem
// at the end.
void StandardModuleModel::setConfigItem(ConfigItems item, QVariant value, bool renumber)
{
    if (!acceptsValue(item, value)) {
        return;
    }
    // Only a module that holds the address among its specific items may move; for others the CAN
    // id must stay as it is.
    if (item == MM_CAN_ADDRESS && specificValues.contains(MM_CAN_ADDRESS) && !changeCanAddress(value, renumber)) {
        return;
    }
    // applyBatteryType takes the value by reference and replaces the type number with the pack's
    // list, which is then what gets stored. Without a BatteryPacks instance the value is stored as
    // it came.
    if (item == PM_BATTERY_TYPE && type == PM && BatteryPacks::instance() && !applyBatteryType(value)) {
        return;
    }
    storeItem(item, value);
}

QVariant StandardModuleModel::getConfigItemInDeviceUnits(ConfigItems item)
{
    return getConfigItem(item);
}

void StandardModuleModel::setDefaults() { }

QHash<StandardModuleModel::ConfigItems, QVariant> StandardModuleModel::defaultValues()
{
    // setDefaults only inserts items: it is tried on the module, whose items are put back after.
    const QHash<ConfigItems, QVariant> heldCommon = commonValues;
    const QHash<ConfigItems, QVariant> heldSpecific = specificValues;
    // Runs on top of the held items, so a held item that setDefaults does not insert appears in
    // the result with its present value.
    setDefaults();
    QHash<ConfigItems, QVariant> values = specificValues;
    for (auto it = commonValues.cbegin(); it != commonValues.cend(); ++it) {
        values.insert(it.key(), it.value());
    }
    // Putting back the whole hashes also takes out keys that setDefaults added.
    commonValues = heldCommon;
    specificValues = heldSpecific;
    return values;
}

QVector<SharedSensorActuator> StandardModuleModel::inputsUnusedWith(const QHash<ConfigItems, QVariant>& values) const
{
    Q_UNUSED(values)
    return {};
}

// Moves the unit through the registry if that holds it, and otherwise changes only the unit's own
// id and, without a registry, the data points. True tells setConfigItem to store the address.
bool StandardModuleModel::changeCanAddress(const QVariant& value, bool renumber)
{
    bool ok = false;
    const int address = value.toInt(&ok);
    if (!ok || address < lowestCanAddress || address > highestCanAddress) {
        qWarning("Configuration item %d refused: not a CAN address", static_cast<int>(MM_CAN_ADDRESS));
        return false;
    }
    // Kept from before the move: the comparison afterwards and the change of the data points both
    // need the old id.
    const char oldCanId = getCanId();
    const char newCanId = SensorActuatorCommon::lowByte(address);
    // Asking for the id already held succeeds without touching the registry or the data points.
    if (newCanId == oldCanId) {
        return true;
    }

    IModuleRegistry* modules = IModuleRegistry::instance();
    IDataPointRegistry* dataPoints = IDataPointRegistry::instance();
    if (modules) {
        // Only a unit the registry holds is moved there; a model outside it just takes its new id.
        if (modules->getModule(oldCanId, moduleId).data() != this) {
            setCanId(newCanId);
            return true;
        }
        modules->changeCanId(oldCanId, newCanId, 0, renumber);
        // The registry refuses a CAN id that another unit holds, and its renumbering may move the unit on (the
        // last unit returns to 0). The data points follow the unit to where it landed.
        const char landed = getCanId();
        if (landed == oldCanId) {
            qWarning("Configuration item %d refused: the control unit was not moved", static_cast<int>(MM_CAN_ADDRESS));
            return false;
        }
        if (dataPoints) {
            dataPoints->changeCanId(oldCanId, landed);
        }
        // After renumbering the unit may sit at another id than the one asked for; then
        // setConfigItem must not store the requested number as its address.
        return landed == newCanId;
    }
    // With no module registry nothing can renumber the unit, so the data points go straight to the
    // requested id.
    if (dataPoints) {
        dataPoints->changeCanId(oldCanId, newCanId);
    }
    setCanId(newCanId);
    return true;
}

// Looks up the pack for a battery type number, copies its three charger values into the items and
// hands back the pack's list in place of the number. The lookup comes before any write, so an
// unknown type changes nothing. The caller must have made sure that BatteryPacks::instance()
// exists, as it is used here without a test.
bool StandardModuleModel::applyBatteryType(QVariant& value)
{
    // No value at all stands for the smallest pack, as a stored document without a battery reads.
    bool ok = !value.isValid();
    // An invalid value skips toInt, so ok keeps its initial true and the type is TWO (0). A text
    // such as "abc" sets ok to false and ends in the refusal below.
    const int batteryType = value.isValid() ? value.toInt(&ok) : TWO;
    const BatteryPack* pack
        = ok ? BatteryPacks::instance()->getBatteryPack(BatteryPacks::lookupName(batteryType)) : nullptr;
    if (!pack) {
        qWarning("Configuration item %d refused: no such battery pack", static_cast<int>(PM_BATTERY_TYPE));
        return false;
    }
    const BatteryPack copy(pack);
    // insert, unlike storeItem, adds these keys if the module does not have them yet.
    specificValues.insert(PM_CHARGER_CONSTANTSTROM_1, copy.getCp1());
    specificValues.insert(PM_CHARGER_CONSTANTSTROM_2, copy.getCp2());
    specificValues.insert(PM_DURATION_CHARGE_PHASE, copy.getChargeDuration());
    value = copy.toVariantList();
    return true;
}

bool StandardModuleModel::acceptsValue(ConfigItems item, const QVariant& value) const
{
    // An item the module does not hold counts as accepted, since there is no range to check for
    // it; storeItem is what drops it.
    const bool held = specificValues.contains(item) || commonValues.contains(item);
    if (held && !ConfigItemRange::fitsModule(*this, item, value)) {
        // The number only: values such as the Wi-Fi password travel on the same channel.
        qWarning("Configuration item %d refused: value outside its range", static_cast<int>(item));
        return false;
    }
    return true;
}

bool StandardModuleModel::storeItem(ConfigItems item, const QVariant& value)
{
    if (specificValues.contains(item)) {
        specificValues.insert(item, value);
        return true;
    }
    if (commonValues.contains(item)) {
        commonValues.insert(item, value);
        return true;
    }
    // The number only: values such as the Wi-Fi password travel on the same channel.
    qDebug("Configuration item %d is not an item of module type %d; dropped", static_cast<int>(item), type);
    return false;
}

int StandardModuleModel::specificInt(ConfigItems item) const
{
    // Looks among the specific items only, so an item held just among the common ones also reads
    // as 0.
    return specificValues.value(item).toInt();
}

bool StandardModuleModel::specificFlag(ConfigItems item) const
{
    return specificValues.value(item).toBool();
}

// Finds the output a stored member names by its uiId, then narrows the choice by the stored kind
// (egT) and type (saT). A match in all three returns at once; otherwise the first output with the
// right identifier is the fallback, and a null pointer means none had it.
SharedSensorActuator StandardModuleModel::getSpecificActuator(
    QVariantMap map, char canId, char moduleId, EventGroupModel::Type eventGroupType)
{
    const QString stored = map.value(QStringLiteral("uiId")).toString();
    // The older relay form "26/" output ";" [group kind ";"] function names the output without its unit.
    QString relayForm;
    const QStringList parts = stored.split(QLatin1Char(';'));
    const QStringList head = parts.value(0).split(QLatin1Char('/'));
    if (head.size() >= 2 && head.at(0).toInt() == SensorActuator::RELAY && parts.size() >= 2) {
        const QString output = head.at(1);
        bool ok = false;
        const int outputNumber = output.toInt(&ok);
        // If the output is not a number, relayForm stays empty and no relay output can match an
        // older relay identifier.
        if (ok) {
            // Two parts mean that the group kind was left out and the caller's is used. With three
            // parts the kind is in the middle and the function comes last.
            const QString groupKind = parts.size() >= 3 ? parts.at(1) : QString::number(eventGroupType);
            const QString function = parts.size() >= 3 ? parts.at(2) : parts.at(1);
            // With canId 0 and moduleId 4, the older "26/3;1;2" becomes "87/0;4;3;1;2": 3 + 84 is
            // 87, followed by unit, module, output, group kind and function. The shorter "26/3;2"
            // gives the same text when eventGroupType is 1.
            relayForm = QStringLiteral("%1/%2;%3;%4;%5;%6")
                            .arg(outputNumber + 84)
                            .arg(SensorActuatorCommon::signedByte(canId))
                            .arg(SensorActuatorCommon::signedByte(moduleId))
                            .arg(output, groupKind, function);
        }
    }

    SharedSensorActuator first;
    for (const SharedSensorActuator& actuator : actuators) {
        const SensorActuator::Type actuatorType = actuator->type();
        const bool isRelayOutput
            = actuatorType >= SensorActuator::RELAY_ONE && actuatorType <= SensorActuator::RELAY_SIX;
        bool matches = false;
        // An older relay identifier is compared with relay outputs in its rebuilt form. A stored
        // text without a slash never names a relay output. All other combinations, newer relay
        // identifiers among them, compare the stored text directly.
        if (isRelayOutput && head.size() >= 2 && head.at(0).toInt() == SensorActuator::RELAY) {
            matches = !relayForm.isEmpty() && actuator->uiId() == relayForm;
        } else if (isRelayOutput && head.size() < 2) {
            matches = false;
        } else {
            matches = actuator->uiId() == stored;
        }
        if (!matches) {
            continue;
        }
        // Several outputs of one module can share an identifier; the stored kind and type tell them apart.
        const bool sameKind = !map.contains(QStringLiteral("egT"))
            || actuator->eventGroupType() == map.value(QStringLiteral("egT")).toInt();
        // A map without saT accepts any type, just as one without egT accepts any kind.
        const bool sameType = !map.contains(QStringLiteral("saT"))
            || static_cast<int>(actuatorType) == map.value(QStringLiteral("saT")).toInt();
        if (sameKind && sameType) {
            return actuator;
        }
        if (!first) {
            first = actuator;
        }
    }
    return first;
}

// Chooses as getSpecificActuator does, but without relay forms: a match in identifier, kind and
// type wins, then the first sensor with the same identifier, then a null pointer.
SharedSensorActuator StandardModuleModel::getSpecificSensor(QVariantMap map)
{
    const QString stored = map.value(QStringLiteral("uiId")).toString();
    SharedSensorActuator first;
    for (const SharedSensorActuator& sensor : sensors) {
        if (sensor->uiId() != stored) {
            continue;
        }
        // Several inputs of one module can share an identifier; the stored kind and type tell them apart.
        const bool sameKind = !map.contains(QStringLiteral("egT"))
            || sensor->eventGroupType() == map.value(QStringLiteral("egT")).toInt();
        const bool sameType = !map.contains(QStringLiteral("saT"))
            || static_cast<int>(sensor->type()) == map.value(QStringLiteral("saT")).toInt();
        if (sameKind && sameType) {
            return sensor;
        }
        if (!first) {
            first = sensor;
        }
    }
    return first;
}

void StandardModuleModel::addSensor(SharedSensorActuator newSensor)
{
    // Null must stay out of the list, because the searches call through each entry without testing
    // it.
    if (newSensor.isNull()) {
        return;
    }
    // qAsConst keeps the range loop from detaching, and so copying, a list that is shared with a
    // caller of getSensors.
    for (const SharedSensorActuator& sensor : qAsConst(sensors)) {
        if (sensor->equals(newSensor)) {
            qCritical().noquote() << "A: sensor already present" << newSensor->name();
            return;
        }
    }
    sensors.append(newSensor);
}

void StandardModuleModel::addActuator(SharedSensorActuator newActuator)
{
    if (newActuator.isNull()) {
        return;
    }
    // Equality is decided by equals, not by pointer, so a second object describing the same output
    // is refused too.
    for (const SharedSensorActuator& actuator : qAsConst(actuators)) {
        if (actuator->equals(newActuator)) {
            qCritical() << "actuator already present" << static_cast<const void*>(newActuator.data());
            return;
        }
    }
    actuators.append(newActuator);
}

void StandardModuleModel::deleteSensor(SharedSensorActuator sensorToDelete)
{
    for (int i = sensors.size() - 1; i >= 0; --i) {
        if (sensors.at(i)->equals(sensorToDelete)) {
            sensors.removeAt(i);
            return;
        }
    }
    qCritical("sensor for deletion not present");
}

SharedSensorActuator StandardModuleModel::getActuator(
    EventGroupModel::Type type, SensorActuator::Type sensorActuatorType) const
{
    // The first match in list order wins. The result is a null pointer if there is none, so
    // callers have to test it.
    for (const SharedSensorActuator& actuator : actuators) {
        if (actuator->eventGroupType() == type && actuator->type() == sensorActuatorType) {
            return actuator;
        }
    }
    return {};
}

QVector<SharedSensorActuator> StandardModuleModel::getActuatorsFromType(
    EventGroupModel::Type type, SensorActuator::Type sensorActuatorType) const
{
    QVector<SharedSensorActuator> found;
    for (const SharedSensorActuator& actuator : actuators) {
        if (actuator->eventGroupType() == type && actuator->type() == sensorActuatorType) {
            found.append(actuator);
        }
    }
    return found;
}

QVector<SharedSensorActuator> StandardModuleModel::getActuatorsFromTypes(
    EventGroupModel::Type type, QVector<SensorActuator::Type> sensorActuatorTypes) const
{
    QVector<SharedSensorActuator> found;
    // The result follows the order of the requested types rather than that of the list, and a type
    // given twice brings its outputs twice.
    for (SensorActuator::Type sensorActuatorType : sensorActuatorTypes) {
        found += getActuatorsFromType(type, sensorActuatorType);
    }
    return found;
}

QVector<SharedSensorActuator> StandardModuleModel::getSensorsFromType(
    EventGroupModel::Type type, SensorActuator::Type sensorActuatorType) const
{
    QVector<SharedSensorActuator> found;
    for (const SharedSensorActuator& sensor : sensors) {
        if (sensor->eventGroupType() == type && sensor->type() == sensorActuatorType) {
            found.append(sensor);
        }
    }
    return found;
}

SharedSensorActuator StandardModuleModel::getActuator(QString uId) const
{
    // Compares the text as it stands: older relay identifiers are not translated here as in
    // getSpecificActuator, and among outputs sharing an identifier the first wins.
    for (const SharedSensorActuator& actuator : actuators) {
        if (actuator->uiId() == uId) {
            return actuator;
        }
    }
    return {};
}

SharedSensorActuator StandardModuleModel::getSensor(
    EventGroupModel::Type type, SensorActuator::Type sensorActuatorType) const
{
    for (const SharedSensorActuator& sensor : sensors) {
        if (sensor->eventGroupType() == type && sensor->type() == sensorActuatorType) {
            return sensor;
        }
    }
    return {};
}

SharedSensorActuator StandardModuleModel::getSensor(QString uId) const
{
    for (const SharedSensorActuator& sensor : sensors) {
        if (sensor->uiId() == uId) {
            return sensor;
        }
    }
    return {};
}

StandardModuleModel::ModuleType StandardModuleModel::getType() const
{
    // The cast checks nothing, and deserialize takes any number as type, so the result can be a
    // value without enumerator; isModuleType tells.
    return static_cast<ModuleType>(type);
}

char StandardModuleModel::getModuleId() const
{
    return moduleId;
}

void StandardModuleModel::setModuleId(char moduleId)
{
    // Only the module's own id changes; its sensors and actuators are not told.
    this->moduleId = moduleId;
}

QString StandardModuleModel::getName() const
{
    // An absent NAME reads as the integer 0, which is no name.
    const QVariant name = getConfigItem(NAME);
    return name.userType() == QMetaType::QString ? name.toString() : QString();
}

QString StandardModuleModel::getModuleName() const
{
    // Tested apart from getConfigItem, whose integer 0 for an absent item would turn into the text
    // "0" and pass as a name.
    const bool hasName = specificValues.contains(NAME) || commonValues.contains(NAME);
    if (!hasName) {
        return QString();
    }
    const QString name = getConfigItem(NAME).toString();
    if (!name.isEmpty()) {
        return name;
    }
    // Unnamed control units are told apart by their CAN id; any other unnamed module shows just
    // its type key, such as "DM".
    if (type == MM) {
        return tr("#ControlUnit") + QLatin1Char(' ') + QString::number(SensorActuatorCommon::signedByte(getCanId()));
    }
    return moduleTypeKey(type);
}

QHash<StandardModuleModel::ConfigItems, QVariant> StandardModuleModel::getCommonValues() const
{
    return commonValues;
}

QHash<StandardModuleModel::ConfigItems, QVariant> StandardModuleModel::getSpecificValues() const
{
    return specificValues;
}

void StandardModuleModel::storeLiveData(QString type, QVariant status)
{
    // A new status replaces the earlier one of the same type. Live data is not part of what
    // serialize writes.
    liveData.insert(type, status);
}

QVariantMap StandardModuleModel::getStoredLiveData() const
{
    return liveData;
}

QVector<SharedSensorActuator> StandardModuleModel::getSensorsActuators() const
{
    return sensors + actuators;
}

QVector<SharedSensorActuator> StandardModuleModel::getSensors() const
{
    return sensors;
}

QVector<SharedSensorActuator> StandardModuleModel::getActuators() const
{
    return actuators;
}

QVector<SharedSensorActuator> StandardModuleModel::getActuatorsExceptRelays() const
{
    QVector<SharedSensorActuator> found;
    for (const SharedSensorActuator& actuator : actuators) {
        const SensorActuator::Type actuatorType = actuator->type();
        // RELAY is tested by itself beside the range. The range test relies on no other type
        // having a value between RELAY_ONE and RELAY_SIX.
        const bool isRelay = actuatorType == SensorActuator::RELAY
            || (actuatorType >= SensorActuator::RELAY_ONE && actuatorType <= SensorActuator::RELAY_SIX);
        if (!isRelay) {
            found.append(actuator);
        }
    }
    return found;
}

bool StandardModuleModel::containsSensorOfType(SensorActuator::Type sensorType) const
{
    return std::any_of(sensors.cbegin(), sensors.cend(),
        [sensorType](const SharedSensorActuator& sensor) { return sensor->type() == sensorType; });
}

bool StandardModuleModel::containsActuatorOfType(SensorActuator::Type actuatorType) const
{
    return std::any_of(actuators.cbegin(), actuators.cend(),
        [actuatorType](const SharedSensorActuator& actuator) { return actuator->type() == actuatorType; });
}

void StandardModuleModel::setSensorsActuatorsCanId(char canId)
{
    // The base setCanId leaves the elements alone, so this separate step is what brings them to a
    // new id. The module's own canId is not changed here.
    for (const SharedSensorActuator& sensor : qAsConst(sensors)) {
        sensor->setCanId(canId);
    }
    for (const SharedSensorActuator& actuator : qAsConst(actuators)) {
        actuator->setCanId(canId);
    }
}

void StandardModuleModel::deserialize(QVariantMap map)
{
    moduleId = SensorActuatorCommon::lowByte(map[QStringLiteral("id")].toInt());
    canId = SensorActuatorCommon::lowByte(map[QStringLiteral("cId")].toInt());
    // Set before the items, because restoreItem names the type in its messages. An absent key
    // reads as 0, which is NO_MODULE.
    type = map[QStringLiteral("type")].toInt();
    // Common items come before specific ones. The hash an item was stored in does not decide where
    // it goes: storeItem puts it where the module holds its key.
    for (const QString& hashKey : { QStringLiteral("comVal"), QStringLiteral("specVal") }) {
        const QMap<int, QVariant> items = storedItems(map[hashKey]);
        for (auto it = items.cbegin(); it != items.cend(); ++it) {
            // The battery type is never stored among the items: the power module reads its pack itself.
            if (it.key() != PM_BATTERY_TYPE) {
                // Goes past setConfigItem on purpose of order: a stored address must not move a
                // unit in the registry while it is being read.
                restoreItem(static_cast<ConfigItems>(it.key()), it.value());
            }
        }
    }
    itemsRestored();
}

void StandardModuleModel::restoreItem(ConfigItems item, const QVariant& value)
{
    const bool held = specificValues.contains(item) || commonValues.contains(item);
    if (!held) {
        qDebug("Stored configuration item %d is not an item of module type %d; skipped", static_cast<int>(item), type);
        return;
    }
    const QVariant current = getConfigItem(item);
    QVariant restored;
    const ConfigItemRange::Stored verdict = ConfigItemRange::readStored(item, current, value, restored);
    // Only this verdict lets the converted value replace the held one; any other leaves the item
    // untouched and is logged.
    if (verdict == ConfigItemRange::Stored::Read) {
        storeItem(item, restored);
        return;
    }
    // The item keeps what it holds (its default on a module being read), as a stroke or a speed of a group does.
    const char* itemKey = QMetaEnum::fromType<ConfigItems>().valueToKey(item);
    qWarning().noquote() << QStringLiteral("Stored configuration item %1 (%2) of module %3 (%4) of unit %5 %6: %7; "
                                           "it keeps %8")
                                .arg(item)
                                .arg(QLatin1String(itemKey != nullptr ? itemKey : "?"))
                                .arg(SensorActuatorCommon::signedByte(moduleId))
                                .arg(moduleTypeKey(type))
                                .arg(SensorActuatorCommon::signedByte(getCanId()))
                                .arg(QLatin1String(ConfigItemRange::storedProblem(verdict)),
                                    InputExcerpt::ofValue(value), InputExcerpt::ofValue(current));
}

bool StandardModuleModel::storedItemKey(const QString& key, int& item)
{
    bool ok = false;
    // On failure toInt leaves 0 in item, which is also the number of NAME, so callers must look at
    // the result before using it.
    item = key.toInt(&ok);
    return ok;
}

void StandardModuleModel::itemsRestored() { }

QVariantMap StandardModuleModel::serialize()
{
    // A copy, so that taking out the battery type leaves the module's own items whole.
    QHash<ConfigItems, QVariant> specific = specificValues;
    // The power module writes its battery pack itself.
    specific.remove(PM_BATTERY_TYPE);

    QVariantMap map;
    map.insert(QStringLiteral("type"), type);
    map.insert(QStringLiteral("id"), SensorActuatorCommon::signedByte(moduleId));
    // getCanId is virtual, so a derived class that overrides it decides which id is stored.
    map.insert(QStringLiteral("cId"), SensorActuatorCommon::signedByte(getCanId()));
    map.insert(QStringLiteral("comVal"), itemHash(commonValues));
    map.insert(QStringLiteral("specVal"), itemHash(specific));
    return map;
}
