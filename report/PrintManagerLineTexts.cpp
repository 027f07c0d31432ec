// One-line texts of group members and of the months and weekdays of time-switch rules.
#include "base/ReportTextDictionary.h"
#include "managers/ModuleManager.h"
#include "model/modules/NotificationContactSensor.h"
#include "model/modules/SensorActuatorCommon.h"
#include "model/modules/SimpleRelayActuator.h"
#include "report/PrintManager.h"

#include <QMetaEnum>

using S = SensorActuator::Type;

// item must not be null; sensorText and actuatorText check that before they call. Name and number
// are joined without a blank, and the number uses the same signed conversion as the module pages,
// so both show the same id for a module.
QString PrintManager::modulePrefix(const SharedSensorActuator& item) const
{
    // Every listed member's module is expected in the registry; without it the module-type key stands in for the
    // display name, so the line still says what kind of module it is.
    ModuleManager* manager = ModuleManager::instance();
    const QSharedPointer<StandardModuleModel> module
        = manager ? manager->getModule(item->canId(), item->moduleId()) : QSharedPointer<StandardModuleModel>();
    const QString name = module ? moduleName(*module) : StandardModuleModel::moduleTypeKey(item->moduleType());
    return name + QString::number(SensorActuatorCommon::signedByte(item->moduleId()));
}

// Null gives an empty text. Exact types are handled by the switch first and the type ranges after
// it, so a type with its own case never reaches a range. The method also writes the member
// bguListed, which tells listedSensorText whether the line is one to be printed once for a module.
QString PrintManager::sensorText(SharedSensorActuator sensor)
{
    if (!sensor) {
        return QString();
    }
    const int type = sensor->type();
    // Gives its text back only while bguListed is false, then sets it. Until the flag is cleared,
    // each further sensor that passes through here yields an empty text, so a caller has to reset
    // it before every sensor, as listedSensorText does.
    auto once = [this](const QString& text) {
        if (bguListed) {
            return QString();
        }
        bguListed = true;
        return text;
    };
    const QString space = QStringLiteral(" ");
    switch (type) {
    case S::BREAKING_GLASS_UNIT_OPEN:
    case S::BREAKING_GLASS_UNIT_RESET:
    case S::BREAKING_GLASS_UNIT_RESET_10_SECONDS_DELAY:
    case S::CONTROL_MODULE_RESET_SWITCH:
        // The four inputs share one text, so a module that has them all in a group is listed on
        // one line.
        return once(modulePrefix(sensor) + space + text("bgu"));
    case S::BREAKING_GLASS_UNIT_OPEN_FAILURE:
        return once(modulePrefix(sensor) + space + text("bguOpenFailure"));
    case S::BREAKING_GLASS_UNIT_RESET_FAILURE:
        return once(modulePrefix(sensor) + space + text("bguResetFailure"));
    case S::SMOKE_DETECTOR_FAULT_ONE:
        return modulePrefix(sensor) + space + text("sd1Fault");
    case S::SMOKE_DETECTOR_FAULT_TWO:
        return modulePrefix(sensor) + space + text("sd2Fault");
    case S::SMOKE_DETECTOR_ONE:
        return modulePrefix(sensor) + space + text("sd1");
    case S::SMOKE_DETECTOR_TWO:
        return modulePrefix(sensor) + space + text("sd2");
    case S::RAIN:
        return modulePrefix(sensor) + space + text("rainSensor");
    case S::WIND1:
        return modulePrefix(sensor) + space + text("windSensor") + space + text("lowThreshold");
    case S::WIND2:
        return modulePrefix(sensor) + space + text("windSensor") + space + text("middleThreshold");
    case S::WIND3:
        return modulePrefix(sensor) + space + text("windSensor") + space + text("highThreshold");
    case S::DRIVE_LINE_FAILURE:
        return modulePrefix(sensor) + space + text("failure");
    case S::BUS_BGU_FAILURE:
        return modulePrefix(sensor) + space + text("busBguFailure");
    case S::BUS_DATA_POINT:
        return modulePrefix(sensor) + space + dataPointName(sensor->canId(), sensor->uiId(), 0);
    case S::KNX_DATA_POINT_SENSOR:
        return modulePrefix(sensor) + space + dataPointName(sensor->canId(), sensor->uiId(), 2);
    case S::ANALOG_INPUT_ONE:
        return modulePrefix(sensor) + space + text("analogInput") + QStringLiteral(" 1");
    case S::ANALOG_INPUT_TWO:
        return modulePrefix(sensor) + space + text("analogInput") + QStringLiteral(" 2");
    case S::MAINTENANCE:
        return modulePrefix(sensor) + space + text("maintenance");
    case S::NOTIFICATION_CONTACT_ONE:
    case S::NOTIFICATION_CONTACT_TWO: {
        const auto* contact = dynamic_cast<const NotificationContactSensor*>(sensor.data());
        const int number = contact ? contact->getId() : type - S::NOTIFICATION_CONTACT_ONE + 1;
        return modulePrefix(sensor) + space + text("contact") + space + QString::number(number) + space
            + text("failure");
    }
    case S::BATTERY_FAILURE:
        return text("batteryFailure");
    case S::POWER_SUPPLY_FAILURE:
        return text("powerFailure");
    case S::CAN_FAILURE:
        return modulePrefix(sensor) + space + text("canFailure");
    default:
        break;
    }
    // Compares by enum order: a type placed between these two ends without a case of its own above
    // is printed as the module's name and number alone.
    if (type >= S::VENT_SWITCH_FRONT_PANEL_OPEN && type <= S::CSM_VENT_SWITCH_EXTERNAL_BUTTON_STOP) {
        return once(modulePrefix(sensor));
    }
    if (type >= S::STROKE_INPUT_ONE && type <= S::STROKE_INPUT_SIX) {
        // The number is the raw enum value less a fixed amount, here and in the two tests below,
        // so renumbering the enum calls for new amounts.
        return modulePrefix(sensor) + space + text("stroke") + space + QString::number(type - 62);
    }
    if (type >= S::KNX_GROUP_ONE && type <= S::KNX_GROUP_SIX) {
        return modulePrefix(sensor) + space + text("knxgroup") + space + QString::number(type - 74);
    }
    if (type == S::BLOCK_SENSOR_ONE || type == S::BLOCK_SENSOR_TWO) {
        return modulePrefix(sensor) + space + text("blockSensor") + space + QString::number(type - 80);
    }
    // A type that nothing above covers still gets a line, with its type key in place of a
    // dictionary text.
    return SensorActuatorCommon::typeKey(type);
}

QString PrintManager::listedSensorText(const SharedSensorActuator& sensor, QSet<QString>& onceLinesNamed)
{
    if (!sensor) {
        return QString();
    }
    // A module's break-glass units, reset switch and vent switches all read as one line that names the module: the
    // list names it once. The line is kept apart for each module and each text, so every module is named, and a
    // module's break-glass unit open failure does not hide its reset failure.
    bguListed = false;
    const QString line = sensorText(sensor);
    // Still false means the text did not go through the once filter, so it is printed for each
    // sensor, repeats included.
    if (!bguListed) {
        return line;
    }
    // Kept by the module and the text together: two modules' names may read alike with their numbers ("Room 11" of
    // DM 2 and "Room 1" of DM 12 both give "Room 112"), and each module still gets its line.
    const QString named = QString::number(static_cast<int>(sensor->canId())) + QLatin1Char('\x1f')
        + QString::number(static_cast<int>(sensor->moduleId())) + QLatin1Char('\x1f') + line;
    if (onceLinesNamed.contains(named)) {
        return QString();
    }
    onceLinesNamed.insert(named);
    return line;
}

QString PrintManager::actuatorText(SharedSensorActuator actuator) const
{
    if (!actuator) {
        return QString();
    }
    const QString space = QStringLiteral(" ");
    // A relay output is told by its kind and output number, not by pieces of its name.
    const auto* relay = dynamic_cast<const SimpleRelayActuator*>(actuator.data());
    // Relays with one of these two functions, and relays of a kind outside the five below, fall
    // through to the switch and then to the plain name.
    if (relay && relay->getFunction() != SimpleRelayActuator::POWER_SAVING_MODE
        && relay->getFunction() != SimpleRelayActuator::UNCHECKED) {
        const int kind = relay->eventGroupType();
        if (kind == EventGroupModel::SHEV || kind == EventGroupModel::WEATHER || kind == EventGroupModel::NOTIFICATION
            || kind == EventGroupModel::KNX || kind == EventGroupModel::VENT) {
            QString line
                = modulePrefix(actuator) + space + text("output") + space + QString::number(relay->getOutputId());
            // For vent the function is told as well: its enum key in lower case is the dictionary
            // key, so a new function needs an entry of that spelling. NONE adds nothing.
            if (kind == EventGroupModel::VENT && relay->getFunction() != SimpleRelayActuator::NONE) {
                const QString function = QString::fromLatin1(
                    QMetaEnum::fromType<SimpleRelayActuator::RelayActuatorFunction>().valueToKey(relay->getFunction()));
                line += space + text(function.toLower());
            }
            return line;
        }
    }
    switch (actuator->type()) {
    case S::DRIVE_LINE:
        return modulePrefix(actuator) + space + text("driveline");
    case S::KNX_DATA_POINT_ACTUATOR:
        return modulePrefix(actuator) + space + dataPointName(actuator->canId(), actuator->uiId(), 2);
    default:
        break;
    }
    const QString name = actuator->name();
    const int blank = name.indexOf(QLatin1Char(' '));
    // Keeps the first word: a name "Output 3 left" gives "Output", and a name without a blank is
    // kept whole.
    return blank < 0 ? name : name.left(blank);
}

// Mode 0 looks among the bus detector points, mode 2 among the KNX points; the callers here pass
// just those two. A unit not in sortedConfigurations and a uiId without a data point both fall
// back to the generic word for the kind.
QString PrintManager::dataPointName(char canId, QString uiId, int mode) const
{
    QSharedPointer<Configuration> configuration;
    for (const auto& candidate : sortedConfigurations) {
        if (static_cast<unsigned char>(candidate->getCanId()) == static_cast<unsigned char>(canId)) {
            configuration = candidate;
            break;
        }
    }
    if (!configuration) {
        return mode == 0 ? text("busbgu") : text("busknx");
    }
    if (mode == 0) {
        const auto container = configuration->getBusDetectorDataPoint(uiId);
        return container ? container->getName() : text("busbgu");
    }
    if (mode == 2) {
        const auto container = configuration->getKnxDataPoint(uiId);
        return container ? container->getName() : text("busknx");
    }
    return QStringLiteral("not defined");
}

// The order is the bit order bitmaskText reads: January is bit 0 and December bit 11. The weekday
// list follows the same rule, with Mo as bit 0 and So as bit 6.
QStringList PrintManager::monthNames() const
{
    QStringList names;
    for (const char* key : { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" }) {
        names << text(key);
    }
    return names;
}

QStringList PrintManager::weekdayNames() const
{
    QStringList names;
    for (const char* key : { "Mo", "Di", "Mi", "Do", "Fr", "Sa", "So" }) {
        names << text(key);
    }
    return names;
}

// Joins neighbouring set bits into runs. With the weekday names, mask 23 (bits 0, 1, 2 and 4)
// gives "Mo - Mi, Fr". Runs do not wrap round the end: January and December alone give "Jan, Dec".
// A mask of 0 gives an empty text, and bits beyond the names are ignored.
QString PrintManager::bitmaskText(int mask, QStringList names)
{
    QStringList runs;
    // The limit of 31 keeps the shift below the sign bit of a 32-bit int.
    const int count = qMin(names.size(), 31);
    for (int bit = 0; bit < count;) {
        if (!(mask & (1 << bit))) {
            ++bit;
            continue;
        }
        int last = bit;
        while (last + 1 < count && (mask & (1 << (last + 1)))) {
            ++last;
        }
        runs << (last == bit ? names.at(bit) : names.at(bit) + QStringLiteral(" - ") + names.at(last));
        bit = last + 1;
    }
    return runs.join(QStringLiteral(", "));
}
