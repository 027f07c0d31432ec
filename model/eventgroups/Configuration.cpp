/*
 * Holds the modules, event groups and data points of a configuration and writes them out as a map
 * or as compact JSON. Building it from the three lists first takes name and CAN identity from the
 * MM module, then adds or removes the sensors in the groups that follow from module settings.
 * Modules, groups and sensors are held by shared pointers, so such a change is seen by everyone
 * who holds the same group. The default groups are made separately, from a module list alone:
 * modules are sorted by kind, groups are built in a fixed order, and that order sets their
 * priority.
 */
#include "model/eventgroups/Configuration.h"

#include "model/eventgroups/ConfigurationKeys.h"
#include "model/eventgroups/Shev.h"
#include "model/eventgroups/Vent.h"
#include "model/eventgroups/Weather.h"
#include "model/modules/IModuleRegistry.h"
#include "model/modules/SensorActuatorCommon.h"
#include "model/modules/TvActuator.h"
#include "model/modules/TvSensor.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtDebug>

#include <algorithm>

namespace {

using namespace ConfigurationKeys;

// The element's class decides, not its type number. A null element gives a null cast and so counts
// as no sensor.
bool isSensor(const SharedSensorActuator& element)
{
    return dynamic_cast<const TvSensor*>(element.data()) != nullptr;
}

bool isActuator(const SharedSensorActuator& element)
{
    return dynamic_cast<const TvActuator*>(element.data()) != nullptr;
}

QVector<SharedSensorActuator> sensorsOf(const QSharedPointer<StandardModuleModel>& module)
{
    QVector<SharedSensorActuator> result;
    for (const SharedSensorActuator& element : module->getSensorsActuators()) {
        if (isSensor(element)) {
            result.append(element);
        }
    }
    return result;
}

QVector<SharedSensorActuator> actuatorsOf(const QSharedPointer<StandardModuleModel>& module)
{
    QVector<SharedSensorActuator> result;
    for (const SharedSensorActuator& element : module->getSensorsActuators()) {
        if (isActuator(element)) {
            result.append(element);
        }
    }
    return result;
}

int idOf(const QSharedPointer<StandardModuleModel>& module)
{
    // The section bounds below compare ids through this one conversion, so both sides of a
    // comparison are read the same way.
    return SensorActuatorCommon::signedByte(module->getModuleId());
}

bool isStandardMode(const QSharedPointer<StandardModuleModel>& module)
{
    // toInt() turns an invalid or non-numeric value into 0, so such a setting is compared as mode
    // 0.
    const QVariant mode = module->getConfigItem(StandardModuleModel::DM_OPERATION_MODE);
    return mode.toInt() == StandardModuleModel::STANDARD;
}

// These are the sensor types that the alignment methods add to or remove from SHEV groups
// according to a module's settings, so a default SHEV group starts without them. A new type
// handled there belongs here too, or default groups would hold it whatever the setting says.
bool isExcludedShevSensor(SensorActuator::Type type)
{
    switch (type) {
    case SensorActuator::BREAKING_GLASS_UNIT_OPEN_FAILURE:
    case SensorActuator::BREAKING_GLASS_UNIT_RESET_FAILURE:
    case SensorActuator::BREAKING_GLASS_UNIT_RESET_10_SECONDS_DELAY:
    case SensorActuator::SMOKE_DETECTOR_FAULT_ONE:
    case SensorActuator::SMOKE_DETECTOR_FAULT_TWO:
        return true;
    default:
        return false;
    }
}

void addSensorsOf(const QSharedPointer<EventGroupModel>& group, const QSharedPointer<StandardModuleModel>& module,
    bool excludeShevFaults)
{
    for (const SharedSensorActuator& sensor : sensorsOf(module)) {
        // A module may carry sensors for several kinds of group; those of another kind are passed
        // over, so the same module can serve a SHEV and a VENT group in turn.
        if (sensor->eventGroupType() != group->getType()) {
            continue;
        }
        if (excludeShevFaults && isExcludedShevSensor(sensor->type())) {
            continue;
        }
        group->addSensor(sensor);
    }
}

// Filters by group kind alone. Whether the module belongs to the group at all, by its id, kind or
// operation mode, is for the caller to decide first.
void addActuatorsOf(const QSharedPointer<EventGroupModel>& group, const QSharedPointer<StandardModuleModel>& module)
{
    for (const SharedSensorActuator& actuator : actuatorsOf(module)) {
        if (actuator->eventGroupType() == group->getType()) {
            group->addActuator(actuator);
        }
    }
}

// Upper bound of a sensor module's section: the id of the first sensor module, from the list's start, above it;
// 65 for the last sensor module of the list or when there is none above.
int sectionEnd(const QSharedPointer<StandardModuleModel>& sm, const QVector<QSharedPointer<StandardModuleModel>>& sms)
{
    // With sensor modules 10 and 20 in the list, the section of 10 ends at 20 and that of 20 at
    // 65. Callers treat the bound as exclusive, so a drive module with id 64 still falls into the
    // last section.
    if (sms.isEmpty() || sms.last() == sm) {
        return 65;
    }
    // The search takes the first higher id, not the nearest, so sections adjoin without overlap
    // when the list runs in ascending id order.
    for (const auto& other : sms) {
        if (idOf(other) > idOf(sm)) {
            return idOf(other);
        }
    }
    return 65;
}

} // namespace

Configuration::Configuration()
    : QObject(nullptr)
{
}

Configuration::Configuration(QVector<QSharedPointer<StandardModuleModel>> modules,
    QList<QSharedPointer<EventGroupModel>> eventGroups, QVector<QSharedPointer<DataPointContainerModel>> dataPoints)
    : QObject(nullptr)
    , eventGroupModels(std::move(eventGroups))
    , moduleModels(std::move(modules))
    , dataPointModels(std::move(dataPoints))
    , mLoaded(true)
{
    // The first MM module supplies the identity and ends the search. Without one, name, CAN id and
    // unit count keep their initial values.
    for (const auto& module : qAsConst(moduleModels)) {
        if (!module.isNull() && module->getType() == StandardModuleModel::MM) {
            name = module->getConfigItem(StandardModuleModel::NAME).toString();
            canId = module->getCanId();
            canIdsCount = module->getUnitCount();
            break;
        }
    }
    // Must come after the lists are in place, since it reads both modules and groups. It works on
    // the group objects that were passed in, not on copies.
    applyModuleSettingsToGroups();
}

char Configuration::getCanId() const
{
    return canId;
}

char Configuration::getCanIdsCount() const
{
    return canIdsCount;
}

// Changes the count held here and written to the document; the MM module it was first read from
// keeps its own unit count.
void Configuration::setCanIdsCount(char count)
{
    canIdsCount = count;
}

QString Configuration::getName() const
{
    return name;
}

QVector<QSharedPointer<StandardModuleModel>> Configuration::getModuleModels() const
{
    return moduleModels;
}

// The list is a copy but its pointers are shared: adding to the returned list leaves the
// configuration alone, while editing a group in it changes the configuration.
QList<QSharedPointer<EventGroupModel>> Configuration::getEventGroupModels() const
{
    return eventGroupModels;
}

QVector<QSharedPointer<DataPointContainerModel>> Configuration::getDataPointModels() const
{
    return dataPointModels;
}

QVector<QSharedPointer<DataPointContainerModel>> Configuration::getBusDetectorDataPoints() const
{
    QVector<QSharedPointer<DataPointContainerModel>> result;
    for (const auto& container : dataPointModels) {
        if (container->getProtocol() == DataPointContainerModel::BUS_DETECTOR) {
            result.append(container);
        }
    }
    return result;
}

QVector<QSharedPointer<DataPointContainerModel>> Configuration::getKnxDataPoints() const
{
    QVector<QSharedPointer<DataPointContainerModel>> result;
    for (const auto& container : dataPointModels) {
        if (container->getProtocol() == DataPointContainerModel::BUS_KNX) {
            result.append(container);
        }
    }
    return result;
}

QSharedPointer<DataPointContainerModel> Configuration::getBusDetectorDataPoint(QString uiId) const
{
    // The ids are compared as decimal text, so container 7 is found by "7" but not by "07". The
    // first match wins, and a null pointer tells the caller that there is none.
    for (const auto& container : getBusDetectorDataPoints()) {
        if (QString::number(container->getUiId(), 10) == uiId) {
            return container;
        }
    }
    return QSharedPointer<DataPointContainerModel>();
}

QSharedPointer<DataPointContainerModel> Configuration::getKnxDataPoint(QString uiId) const
{
    // Searching the KNX containers alone keeps a bus detector container with the same id from
    // being returned here.
    for (const auto& container : getKnxDataPoints()) {
        if (QString::number(container->getUiId(), 10) == uiId) {
            return container;
        }
    }
    return QSharedPointer<DataPointContainerModel>();
}

// ---- Alignment of the groups with the modules' settings --------------------------------------------------------

QList<QSharedPointer<EventGroupModel>> Configuration::shevGroups() const
{
    // Null groups are dropped here, so the alignment steps can use the result without checking
    // again.
    QList<QSharedPointer<EventGroupModel>> result;
    for (const auto& group : eventGroupModels) {
        if (!group.isNull() && group->getType() == EventGroupModel::SHEV) {
            result.append(group);
        }
    }
    return result;
}

// Handles one module at a time, and each step looks up that module's own sensors. No step adds or
// removes a sensor type that another step tests or changes, so the order of the steps does not
// affect the outcome.
void Configuration::applyModuleSettingsToGroups()
{
    for (const auto& module : qAsConst(moduleModels)) {
        if (module.isNull()) {
            continue;
        }
        switch (module->getType()) {
        case StandardModuleModel::SM:
        case StandardModuleModel::CM:
            applyAlarmResetDuration(module);
            applySmokeDetectorSurveillance(module);
            applyBreakGlassUnitSurveillance(module);
            break;
        case StandardModuleModel::IDM:
            applyAnalogInput(module);
            break;
        default:
            break;
        }
    }
}

void Configuration::applyAlarmResetDuration(const QSharedPointer<StandardModuleModel>& module)
{
    const int value = module->getConfigItem(StandardModuleModel::CM_ALARM_RESET_DURATION).toInt();
    // Two values of the setting are acted on; with any other the groups stay as they are. The CAN
    // id and module id go along with the type so that the removal is aimed at this module's delay
    // sensor.
    if (value == StandardModuleModel::SHEV_RESET_IMMEDIATELY) {
        for (const auto& group : shevGroups()) {
            group->removeAllSensorsFromType(
                SensorActuator::BREAKING_GLASS_UNIT_RESET_10_SECONDS_DELAY, module->getCanId(), idOf(module));
        }
    } else if (value == StandardModuleModel::SHEV_10_SEC_OVERRIDE) {
        const auto r = module->getSensor(EventGroupModel::SHEV, SensorActuator::BREAKING_GLASS_UNIT_RESET);
        const auto d
            = module->getSensor(EventGroupModel::SHEV, SensorActuator::BREAKING_GLASS_UNIT_RESET_10_SECONDS_DELAY);
        for (const auto& group : shevGroups()) {
            // The delay sensor follows the reset button: a group without this module's button does
            // not get it, and a group that already has it is not given it twice.
            if (group->containsSensor(r) && !group->containsSensor(d)) {
                group->addImpliedSensor(d);
            }
        }
    }
}

void Configuration::applySmokeDetectorSurveillance(const QSharedPointer<StandardModuleModel>& module)
{
    struct Line
    {
        StandardModuleModel::ConfigItems item;
        SensorActuator::Type detector;
        SensorActuator::Type fault;
    };
    const Line lines[] = {
        { StandardModuleModel::CM_SMOKE_DETECTOR_LINE_1_SURVEILLANCE, SensorActuator::SMOKE_DETECTOR_ONE,
            SensorActuator::SMOKE_DETECTOR_FAULT_ONE },
        { StandardModuleModel::CM_SMOKE_DETECTOR_LINE_2_SURVEILLANCE, SensorActuator::SMOKE_DETECTOR_TWO,
            SensorActuator::SMOKE_DETECTOR_FAULT_TWO },
    };
    for (const Line& line : lines) {
        const int value = module->getConfigItem(line.item).toInt();
        const auto detector = module->getSensor(EventGroupModel::SHEV, line.detector);
        const auto fault = module->getSensor(EventGroupModel::SHEV, line.fault);
        // Both values show the fault, which is all that matters for membership; whether the fault
        // also triggers the SHEV makes no difference here.
        const bool active
            = value == StandardModuleModel::SHOW_FAILURE || value == StandardModuleModel::SHOW_FAILURE_AND_TRIGGER_SHEV;
        for (const auto& group : shevGroups()) {
            // The detector decides in both branches. A group with the detector alone gains the
            // fault sensor when surveillance is active, a group with both loses it when inactive,
            // and a group with the fault sensor alone is left untouched.
            if (active) {
                if (group->containsSensor(detector) && !group->containsSensor(fault)) {
                    group->addImpliedSensor(fault);
                }
            } else if (group->containsSensor(detector) && group->containsSensor(fault)) {
                group->removeSensor(fault);
            }
        }
    }
}

void Configuration::applyBreakGlassUnitSurveillance(const QSharedPointer<StandardModuleModel>& module)
{
    struct Instance
    {
        StandardModuleModel::ConfigItems item;
        SensorActuator::Type main;
        SensorActuator::Type failure;
        // Tells whether SHOW_FAILURE_AND_EVALUATE_SMOKE_DETECTORS counts as active for this row:
        // it does for the reset button but not for the open button.
        bool sixIsActive;
    };
    const Instance instances[] = {
        { StandardModuleModel::CM_BREAK_GLASS_UNIT_EMG_OPEN_SURVEILLANCE, SensorActuator::BREAKING_GLASS_UNIT_OPEN,
            SensorActuator::BREAKING_GLASS_UNIT_OPEN_FAILURE, false },
        { StandardModuleModel::CM_BREAK_GLASS_UNIT_EMG_CLOSE_SURVEILLANCE, SensorActuator::BREAKING_GLASS_UNIT_RESET,
            SensorActuator::BREAKING_GLASS_UNIT_RESET_FAILURE, true },
    };
    for (const Instance& instance : instances) {
        const int value = module->getConfigItem(instance.item).toInt();
        // Example: with SHOW_FAILURE_AND_EVALUATE_SMOKE_DETECTORS set for both buttons, a group
        // holding both gains the reset failure sensor, while its open failure sensor is removed as
        // if surveillance were off.
        const bool active = value == StandardModuleModel::SHOW_FAILURE
            || value == StandardModuleModel::SHOW_FAILURE_AND_TRIGGER_SHEV
            || (instance.sixIsActive && value == StandardModuleModel::SHOW_FAILURE_AND_EVALUATE_SMOKE_DETECTORS);
        const auto main = module->getSensor(EventGroupModel::SHEV, instance.main);
        const auto failure = module->getSensor(EventGroupModel::SHEV, instance.failure);
        for (const auto& group : shevGroups()) {
            const bool hasMain = group->containsSensor(main);
            const bool hasFailure = group->containsSensor(failure);
            // Unlike the smoke detector step, active surveillance also removes a failure sensor
            // whose button is not in the group. When surveillance is inactive, a group without the
            // button is left as it is.
            if (active) {
                if (hasMain && !hasFailure) {
                    group->addImpliedSensor(failure);
                } else if (!hasMain && hasFailure) {
                    group->removeSensor(failure);
                }
            } else if (hasMain) {
                group->removeSensor(failure);
            }
        }
    }
}

void Configuration::applyAnalogInput(const QSharedPointer<StandardModuleModel>& module)
{
    const bool use = module->getConfigItem(StandardModuleModel::IDM_USE_ANALOG_INPUT).toBool();
    const auto button = module->getSensor(EventGroupModel::VENT, SensorActuator::VENT_SWITCH_EXTERNAL_BUTTON_OPEN);
    const auto analog = module->getSensor(EventGroupModel::VENT, SensorActuator::ANALOG_INPUT_ONE);
    // All groups are walked here, not a selection by kind; holding this module's external open
    // button is what makes a group take or lose the analog input.
    for (const auto& group : qAsConst(eventGroupModels)) {
        if (group.isNull() || !group->containsSensor(button)) {
            continue;
        }
        if (use) {
            group->addImpliedSensor(analog);
        } else if (group->containsSensor(analog)) {
            group->removeSensor(analog);
        }
    }
}

// ---- Map form ---------------------------------------------------------------------------------------------------

QVariantMap Configuration::serialize()
{
    // documentText() writes the same keys in its own frame, so a key added or renamed here must be
    // changed there too, or the two forms drift apart.
    QVariantMap map;
    map.insert(keyCanId, SensorActuatorCommon::signedByte(canId));
    map.insert(keyCount, SensorActuatorCommon::signedByte(canIdsCount));
    map.insert(keyName, name);
    QVariantList modules;
    for (const auto& module : qAsConst(moduleModels)) {
        modules.append(module->serialize());
    }
    QVariantList groups;
    for (const auto& group : qAsConst(eventGroupModels)) {
        groups.append(group->serialize());
    }
    QVariantList dataPoints;
    for (const auto& container : qAsConst(dataPointModels)) {
        dataPoints.append(container->serialize());
    }
    map.insert(keyModules, modules);
    map.insert(keyGroups, groups);
    map.insert(keyDataPoints, dataPoints);
    return map;
}

// groupTexts is an optional store owned by the caller. With null, each group is serialized afresh;
// otherwise a text found there is reused. Entries are keyed by the group's address, so a store may
// be used only while its groups stay alive and unchanged.
QByteArray Configuration::documentText(QHash<const EventGroupModel*, QByteArray>* groupTexts)
{
    auto compact = [](const QVariantMap& map) {
        return QJsonDocument(QJsonObject::fromVariantMap(map)).toJson(QJsonDocument::Compact);
    };
    // The frame with empty lists, which the entries' texts then fill: the same bytes as the whole map written at
    // once, since compact JSON nests an object's text unchanged.
    QVariantMap frame;
    frame.insert(keyCanId, SensorActuatorCommon::signedByte(canId));
    frame.insert(keyCount, SensorActuatorCommon::signedByte(canIdsCount));
    frame.insert(keyName, name);
    frame.insert(keyModules, QVariantList());
    frame.insert(keyGroups, QVariantList());
    frame.insert(keyDataPoints, QVariantList());
    QByteArray text = compact(frame);

    // Even an empty map gives the text {}, so the list is empty only before its first entry: that
    // one gets no comma and each later one does.
    auto join = [](QByteArray& list, const QByteArray& entry) {
        if (!list.isEmpty()) {
            list += ',';
        }
        list += entry;
    };
    QByteArray modules;
    for (const auto& module : qAsConst(moduleModels)) {
        join(modules, compact(module->serialize()));
    }
    QByteArray groups;
    for (const auto& group : qAsConst(eventGroupModels)) {
        if (groupTexts == nullptr) {
            join(groups, compact(group->serialize()));
            continue;
        }
        auto known = groupTexts->constFind(group.data());
        // The first document that holds the group writes its text and stores it; later documents
        // sharing the store find it and skip the serializing.
        if (known == groupTexts->constEnd()) {
            known = groupTexts->insert(group.data(), compact(group->serialize()));
        }
        join(groups, known.value());
    }
    QByteArray dataPoints;
    for (const auto& container : qAsConst(dataPointModels)) {
        join(dataPoints, compact(container->serialize()));
    }
    // Filled from the last list to the first: before each list's key stand only the identity's numbers.
    for (const auto& list :
        { qMakePair(keyModules, &modules), qMakePair(keyGroups, &groups), qMakePair(keyDataPoints, &dataPoints) }) {
        // The key is matched with its quotes and empty brackets. A configuration name with the
        // same characters cannot match, since JSON escapes the quotes inside a string. The keys
        // have to be plain ASCII, because the text searched is UTF-8.
        const QByteArray emptyList = '"' + list.first.toLatin1() + "\":[]";
        const int at = text.indexOf(emptyList);
        // Inserts just before the closing bracket. For a key k the pattern "k":[] is 6 bytes long,
        // so the entries go in at offset 5, between the two brackets.
        text.insert(at + emptyList.size() - 1, *list.second);
    }
    return text;
}

QVector<QByteArray> Configuration::documentTexts(const QList<QSharedPointer<Configuration>>& documents)
{
    // A group that spans units stands in each of their documents; its text is written once.
    QHash<const EventGroupModel*, QByteArray> groupTexts;
    QVector<QByteArray> texts;
    texts.reserve(documents.size());
    for (const auto& document : documents) {
        // A null document yields an empty text instead of being skipped, so text i still belongs
        // to document i.
        texts.append(document ? document->documentText(&groupTexts) : QByteArray());
    }
    return texts;
}

bool Configuration::isLoaded() const
{
    return mLoaded;
}

QString Configuration::getStatusKey() const
{
    return mStatusKey;
}

// ---- Default groups ---------------------------------------------------------------------------------------------

QList<QSharedPointer<EventGroupModel>> Configuration::createDefaultEventGroups(
    QVector<QSharedPointer<StandardModuleModel>> modules)
{
    // Modules keep their order from the argument within each kind, and the section bounds and the
    // order of the groups depend on it.
    Modules driveModules;
    Modules sensorModules;
    Modules weatherModules;
    QSharedPointer<StandardModuleModel> controlModule;
    for (const auto& module : modules) {
        if (module.isNull()) {
            continue;
        }
        switch (module->getType()) {
        case StandardModuleModel::DM:
        case StandardModuleModel::DMX:
        case StandardModuleModel::IDM:
        case StandardModuleModel::ACVM:
        case StandardModuleModel::ACDM:
            driveModules.append(module);
            break;
        case StandardModuleModel::SM:
            sensorModules.append(module);
            break;
        case StandardModuleModel::WM:
            weatherModules.append(module);
            break;
        case StandardModuleModel::CM:
            // Should the list hold more than one CM, the last one is used.
            controlModule = module;
            break;
        default:
            break;
        }
    }
    QList<QSharedPointer<EventGroupModel>> groups;
    // Without a CM there are no default groups at all, even when sensor, weather or drive modules
    // are present.
    if (controlModule.isNull()) {
        return groups;
    }
    // The order of the appends is the order of priority: SHEV groups, weather, then VENT groups
    // from the widest to the single drive module. Groups are appended even if no sensor or
    // actuator matched, so an empty one is possible.
    groups.append(createControlModuleShevGroup(controlModule, sensorModules, driveModules, 65));
    for (const auto& sm : qAsConst(sensorModules)) {
        groups.append(createSensorModuleShevGroup(sm, sensorModules, driveModules));
    }
    if (!weatherModules.isEmpty()) {
        groups.append(createWeatherGroup(weatherModules, driveModules));
    }
    groups.append(createControlModuleVentGroup(controlModule, driveModules));
    for (const auto& sm : qAsConst(sensorModules)) {
        groups.append(createSensorModuleVentGroup(sm, sensorModules, driveModules));
    }
    for (const auto& dm : qAsConst(driveModules)) {
        if (isStandardMode(dm)) {
            groups.append(createDriveModuleVentGroup(dm));
        }
    }
    // The first group gets the highest number. One CM, SM, WM and DM in standard mode give six
    // groups: the SHEV groups of CM and SM get 6 and 5, weather 4, and the VENT groups of CM, SM
    // and DM 3, 2 and 1.
    const int n = groups.size();
    for (int i = 0; i < n; ++i) {
        groups.at(i)->setPriority(n - i);
    }
    return groups;
}

QSharedPointer<EventGroupModel> Configuration::createControlModuleShevGroup(
    const QSharedPointer<StandardModuleModel>& cm, const Modules& sensorModules, const Modules& driveModules, int bound)
{
    QSharedPointer<EventGroupModel> group(new Shev(QString()));
    addSensorsOf(group, cm, true);
    // The CM's section runs up to the first sensor module. With sensor modules 10 and 20 and drive
    // modules 3, 12 and 25, this group takes 3, while 12 and 25 go to the groups of 10 and 20.
    const int end = sensorModules.isEmpty() ? bound : idOf(sensorModules.first());
    for (const auto& dm : driveModules) {
        if (idOf(dm) < end && dm->getType() != StandardModuleModel::ACVM) {
            addActuatorsOf(group, dm);
        }
    }
    return group;
}

QSharedPointer<EventGroupModel> Configuration::createSensorModuleShevGroup(
    const QSharedPointer<StandardModuleModel>& sm, const Modules& sensorModules, const Modules& driveModules)
{
    QSharedPointer<EventGroupModel> group(new Shev(QString()));
    addSensorsOf(group, sm, true);
    const int end = sectionEnd(sm, sensorModules);
    for (const auto& dm : driveModules) {
        // Both bounds are exclusive. ACVM modules are kept out by kind, while the operation mode
        // is not asked, so a drive module outside standard mode still joins its SHEV group.
        if (idOf(dm) > idOf(sm) && idOf(dm) < end && dm->getType() != StandardModuleModel::ACVM) {
            addActuatorsOf(group, dm);
        }
    }
    return group;
}

QSharedPointer<EventGroupModel> Configuration::createWeatherGroup(
    const Modules& weatherModules, const Modules& driveModules)
{
    QSharedPointer<EventGroupModel> group(new Weather(QString()));
    for (const auto& wm : weatherModules) {
        addSensorsOf(group, wm, false);
    }
    // No section applies: the drive modules in standard mode join from the whole list, and all
    // weather modules share this one group.
    for (const auto& dm : driveModules) {
        if (isStandardMode(dm)) {
            addActuatorsOf(group, dm);
        }
    }
    return group;
}

QSharedPointer<EventGroupModel> Configuration::createControlModuleVentGroup(
    const QSharedPointer<StandardModuleModel>& cm, const Modules& driveModules)
{
    QSharedPointer<EventGroupModel> group(new Vent(QString()));
    addSensorsOf(group, cm, false);
    // Takes standard-mode drive modules from the whole list, unlike the CM's SHEV group with its
    // section. A drive module behind a sensor module therefore has its VENT actuators in this
    // group and in that sensor module's group.
    for (const auto& dm : driveModules) {
        if (isStandardMode(dm)) {
            addActuatorsOf(group, dm);
        }
    }
    return group;
}

QSharedPointer<EventGroupModel> Configuration::createSensorModuleVentGroup(
    const QSharedPointer<StandardModuleModel>& sm, const Modules& sensorModules, const Modules& driveModules)
{
    QSharedPointer<EventGroupModel> group(new Vent(QString()));
    addSensorsOf(group, sm, false);
    const int end = sectionEnd(sm, sensorModules);
    for (const auto& dm : driveModules) {
        // Same section as the sensor module's SHEV group, but here standard mode is the condition
        // and ACVM modules are not excluded by kind.
        if (idOf(dm) > idOf(sm) && idOf(dm) < end && isStandardMode(dm)) {
            addActuatorsOf(group, dm);
        }
    }
    return group;
}

// The drive module supplies both the sensors and the actuators, so its own inputs work its own
// outputs. The mode is not checked here; the caller passes modules in standard mode. The same
// actuators also stand in the CM's VENT group, which has the higher priority number.
QSharedPointer<EventGroupModel> Configuration::createDriveModuleVentGroup(const QSharedPointer<StandardModuleModel>& dm)
{
    QSharedPointer<EventGroupModel> group(new Vent(QString()));
    addSensorsOf(group, dm, false);
    addActuatorsOf(group, dm);
    return group;
}
