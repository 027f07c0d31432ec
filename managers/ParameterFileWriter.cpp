#include "managers/ParameterFileWriter.h"

#include "managers/DataPointManager.h"
#include "managers/UnitComposition.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>
#include <QTime>
#include <QtDebug>

namespace {

using Module = QSharedPointer<StandardModuleModel>;

// The firmware's own values; the control module reads them on every start.
const std::initializer_list<std::pair<const char*, int>> firmwareDefaults = {
    { "loglev", 4 },
    { "rtccal", 255 },
    { "gez_tev", 0 },
    { "ld_slow", 100 },
    { "ld_fast", 4 },
    { "ld_pupf", 5 },
    { "ld_papf", 200 },
    { "vb24hi", 36000 },
    { "vb24lo", 16000 },
    { "ml1hi", 6000 },
    { "ml2hi", 6000 },
    { "ml3hi", 6000 },
    { "ml4hi", 6000 },
    { "ml1lo", 1200 },
    { "ml2lo", 1200 },
    { "ml3lo", 1200 },
    { "ml4lo", 0 },
    { "sdres", 200 },
    { "sdrrec", 50 },
    { "dmmltmo", 300 },
    { "cmconf2", 0 },
    { "wmdelon", 20 },
    { "wmdeloff", 1200 },
    { "srvtime", 0 },
    { "pmdel", 0 },
    { "pminfo", 0 },
};

const std::initializer_list<std::pair<const char*, int>> fixedValues = {
    { "ntrev", 3 },
    { "ntzyk", 119 },
    { "ntcnt", 16 },
    { "mlkval", 16000 },
    { "savetime", 0 },
    { "rmkval", 25000 },
    { "konfmcnt", 255 },
};

// Bus-detector modes of the data-point containers whose addresses the control module watches.
constexpr int smokeDetectorMode = 2;
constexpr int busBreakGlassUnitMode = 1;

// The words after the type in a row of the module list; the reader takes these five.
constexpr int wordsPerRow = 5;

// A value the module really holds; an item it lacks leaves the file's default in place.
bool heldItem(const Module& module, StandardModuleModel::ConfigItems item, QVariant& value)
{
    if (!module->getSpecificValues().contains(item) && !module->getCommonValues().contains(item)) {
        return false;
    }
    value = module->getConfigItem(item);
    return true;
}

void insertHeld(QJsonObject& object, const char* key, const Module& module, StandardModuleModel::ConfigItems item)
{
    QVariant value;
    if (heldItem(module, item, value)) {
        object.insert(QLatin1String(key), QJsonValue::fromVariant(value));
    }
}

// The module whose bus detectors the masks name: the control module, under whose module id its page makes them
// wherever it stands in the unit's list (after a CCC or a sensor module it is not module 0). A unit without one
// keeps module 0.
char busDetectorModuleId(const QVector<Module>& modules)
{
    const Module control = UnitComposition::controlModule(modules);
    return control.isNull() ? 0 : control->getModuleId();
}

QByteArray toLatin1(const QByteArray& utf8)
{
    return QString::fromUtf8(utf8).toLatin1();
}

ParameterFileWriter::ParameterNumbers driveParameters()
{
    return { { StandardModuleModel::DM_ON_DELAY, 1003 }, { StandardModuleModel::DM_TURN_DELAY, 1002 } };
}

} // namespace

const QMap<StandardModuleModel::ModuleType, ParameterFileWriter::ParameterNumbers>
    ParameterFileWriter::moduleParameterNumbers = {
        { StandardModuleModel::DM, driveParameters() },
        { StandardModuleModel::DMX, driveParameters() },
        { StandardModuleModel::ACVM, driveParameters() },
        { StandardModuleModel::ACDM, driveParameters() },
        { StandardModuleModel::PM,
            {
                { StandardModuleModel::PM_PME_COUNT, 1011 },
                { StandardModuleModel::PM_CHARGER_CONSTANTSTROM_1, 1025 },
                { StandardModuleModel::PM_CHARGER_CONSTANTSTROM_2, 1026 },
                { StandardModuleModel::PM_DURATION_CHARGE_PHASE, 1027 },
            } },
        { StandardModuleModel::WM,
            {
                { StandardModuleModel::WM_WIND_SENSOR, 1012 },
                { StandardModuleModel::WM_RAIN_SENSOR, 1013 },
                { StandardModuleModel::WM_USE_WIND_DIRECTION_INDICATOR, 1011 },
                { StandardModuleModel::WM_THRESHOLD, 437 },
                { StandardModuleModel::WM_HIGH_THRESHOLD, 443 },
                { StandardModuleModel::WM_MIDDLE_THRESHOLD, 442 },
                { StandardModuleModel::WM_LOWER_THRESHOLD, 438 },
            } },
        { StandardModuleModel::IDM,
            {
                { StandardModuleModel::IDM_LOWER, 826 },
                { StandardModuleModel::IDM_HIGHER, 827 },
                { StandardModuleModel::IDM_HYSTERESE, 829 },
                { StandardModuleModel::IDM_STROKE_ONE, 455 },
                { StandardModuleModel::IDM_STROKE_TWO, 456 },
                { StandardModuleModel::IDM_STROKE_THREE, 457 },
                { StandardModuleModel::IDM_STROKE_FOUR, 458 },
                { StandardModuleModel::IDM_STROKE_FIVE, 459 },
                { StandardModuleModel::IDM_STROKE_SIX, 460 },
            } },
    };

QByteArray ParameterFileWriter::cmParameters(
    QVector<QSharedPointer<StandardModuleModel>> modules, char canId, char canIdsCount, char dataPointCanId)
{
    QJsonObject object;
    for (const auto& entry : firmwareDefaults) {
        object.insert(QLatin1String(entry.first), entry.second);
    }
    object.insert(QLatin1String("cmconf1"), cmConf1(modules));

    // Values the modules carry; a later module of the same type wins.
    for (const Module& module : qAsConst(modules)) {
        if (module.isNull()) {
            continue;
        }
        switch (module->getType()) {
        case StandardModuleModel::PM:
            insertHeld(object, "pmdel", module, StandardModuleModel::PM_POWER_FAILURE_DELAY);
            object.insert(QLatin1String("pminfo"), 1);
            break;
        case StandardModuleModel::WM:
            insertHeld(object, "wmdelon", module, StandardModuleModel::WM_SWITCH_ON_DELAY);
            insertHeld(object, "wmdeloff", module, StandardModuleModel::WM_SWITCH_OFF_DELAY);
            break;
        case StandardModuleModel::CM: {
            const bool enabled = module->getConfigItem(StandardModuleModel::CM_MAINTENANCE_ENABLED).toBool();
            const QDateTime date = module->getConfigItem(StandardModuleModel::CM_MAINTENANCE_DATE_TIME).toDateTime();
            object.insert(QLatin1String("srvtime"), enabled ? packDateTime(date) : 0);
            break;
        }
        case StandardModuleModel::MM:
            insertHeld(object, "loglev", module, StandardModuleModel::MM_LOGFILTER);
            break;
        default:
            break;
        }
    }

    for (const auto& entry : fixedValues) {
        object.insert(QLatin1String(entry.first), entry.second);
    }
    object.insert(QLatin1String("canadr"), static_cast<signed char>(canId));
    object.insert(QLatin1String("canmcnt"), canIdsCount == 1 ? 0 : static_cast<signed char>(canIdsCount));
    if (DataPointManager* dataPoints = DataPointManager::instance()) {
        const char watcher = busDetectorModuleId(modules);
        object.insert(QLatin1String("bus_rm"), dataPoints->busAddressMask(dataPointCanId, watcher, smokeDetectorMode));
        object.insert(
            QLatin1String("bus_hse"), dataPoints->busAddressMask(dataPointCanId, watcher, busBreakGlassUnitMode));
    }

    // The module list of the control module: one integer row per module the unit holds. The power module's single
    // word travels in "cmconf1" instead; the control unit itself has no row. A module without words (a CCC) still
    // has its row, with five words of 0: the unit numbers its modules by their rows, so a module left out would
    // move every module after it to another id, and its settings and group members with it.
    QJsonArray moduleRows;
    for (const Module& module : qAsConst(modules)) {
        if (module.isNull() || module->getType() == StandardModuleModel::MM) {
            continue;
        }
        const QVector<int> words = module->encodeParameterWords();
        if (module->getType() == StandardModuleModel::PM) {
            const int flags = object.value(QLatin1String("cmconf1")).toInt(0) | words.value(0, 0);
            object.insert(QLatin1String("cmconf1"), flags);
            continue;
        }
        QJsonArray row;
        row.append(static_cast<int>(module->getType()));
        for (int word : words) {
            row.append(word);
        }
        for (int filler = words.size(); filler < wordsPerRow; ++filler) {
            row.append(0);
        }
        moduleRows.append(row);
    }
    object.insert(QLatin1String("modconf"), moduleRows);

    return toLatin1(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

int ParameterFileWriter::cmConf1(QVector<QSharedPointer<StandardModuleModel>> modules)
{
    int flags = 0;
    for (const Module& module : qAsConst(modules)) {
        if (module.isNull()) {
            continue;
        }
        if (module->getType() == StandardModuleModel::PM) {
            if (!module->getConfigItem(StandardModuleModel::PM_AKKU_MONITORING).toBool()) {
                flags |= 1;
            }
            if (!module->getConfigItem(StandardModuleModel::PM_POWER_MONITORING).toBool()) {
                flags |= 2;
            }
        } else if (module->getType() == StandardModuleModel::CM
            && module->getConfigItem(StandardModuleModel::CM_MAINTENANCE_CM_FAILURE_FLASHING).toBool()) {
            const int led = module->getConfigItem(StandardModuleModel::CM_MAINTENANCE_CM_FLASHING_LED).toInt();
            if (led == StandardModuleModel::STANDARD_LED) {
                flags |= 16;
            } else if (led == StandardModuleModel::ALTERNATIVE) {
                flags |= 32;
            }
        }
    }
    return flags;
}

QByteArray ParameterFileWriter::moduleParameters(QVector<QSharedPointer<StandardModuleModel>> modules)
{
    QStringList members;
    for (const Module& module : qAsConst(modules)) {
        if (module.isNull()) {
            continue;
        }
        const auto numbers = moduleParameterNumbers.constFind(module->getType());
        if (numbers == moduleParameterNumbers.cend()) {
            continue;
        }
        const QHash<StandardModuleModel::ConfigItems, QVariant> values = module->getSpecificValues();
        QString member = QStringLiteral("\"M%1\":{\"TYPE\":%2")
                             .arg(static_cast<signed char>(module->getModuleId()))
                             .arg(static_cast<int>(module->getType()));
        for (auto it = numbers->cbegin(); it != numbers->cend(); ++it) {
            // The controller takes one byte per parameter.
            member += QStringLiteral(",\"P%1\":%2").arg(it.value()).arg(values.value(it.key()).toInt() & 0xFF);
        }
        member += QLatin1Char('}');
        members.append(member);
    }
    return (QLatin1Char('{') + members.join(QLatin1Char(',')) + QLatin1Char('}')).toLatin1();
}

int ParameterFileWriter::packDateTime(QDateTime dateTime)
{
    // An unset date packs like "no date": 0 unpacks to an invalid date again.
    if (!dateTime.isValid()) {
        return 0;
    }
    const QDate date = dateTime.date();
    const QTime time = dateTime.time();
    // Unsigned arithmetic: the fields are not masked, and a shift into bit 31 must not be undefined.
    quint32 word = static_cast<quint32>(date.year() - 2000);
    word = (word << 4) | static_cast<quint32>(date.month());
    word = (word << 5) | static_cast<quint32>(date.day());
    word = (word << 5) | static_cast<quint32>(time.hour());
    word = (word << 6) | static_cast<quint32>(time.minute());
    word = (word << 6) | static_cast<quint32>(time.second());
    return static_cast<qint32>(word);
}

QDateTime ParameterFileWriter::unpackDate(int packedDateTime)
{
    const quint32 word = static_cast<quint32>(packedDateTime);
    const int year = static_cast<int>(word >> 26) + 2000;
    const int month = static_cast<int>((word >> 22) & 0xF);
    const int day = static_cast<int>((word >> 17) & 0x1F);
    const QDate date(year, month, day);
    if (!date.isValid()) {
        return QDateTime();
    }
    return QDateTime(date, QTime(0, 0));
}
