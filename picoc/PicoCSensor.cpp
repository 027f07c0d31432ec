/*
 * Turns one sensor event into program text: a test for the event, a test for its state, and in
 * each branch a switch over the module index whose cases hold the group calls. addModuleGroup()
 * first collects the modules and groups; writeStatements() then lets activeCases() and
 * releaseCases() gather the statements per module id, and writeSwitch() orders and emits them. The
 * methods that return nodes run the same steps through a PicoCNodeWriter. KNX data points take a
 * separate path, the poll. Facts about groups, finished blocking conditions among them, are kept
 * in a set that several sensors can share.
 */
#include "picoc/PicoCSensor.h"

#include "model/eventgroups/DataPointContainerModel.h"
#include "model/eventgroups/Notification.h"
#include "model/eventgroups/Vent.h"
#include "model/eventgroups/Weather.h"
#include "model/modules/DriveModule.h"
#include "model/modules/SensorModule.h"
#include "model/modules/StandardModuleModel.h"
#include "picoc/PicoCCommand.h"
#include "picoc/PicoCEventGroup.h"
#include "picoc/PicoCInterpreter.h"
#include "picoc/PicoCNodeWriter.h"
#include "picoc/SensorTypeTables.h"

#include <QDebug>
#include <QSet>
#include <QStringBuilder>

#include <algorithm>

namespace {

QString number(int value)
{
    return PicoCInterpreter::number(value);
}

// Whether a line calls a group: "e", one of the group letters, "G" (eSG, eVG, ...). A plain scan: this runs for
// every statement of every event function.
bool callsGroup(const QString& line, QLatin1String letters)
{
    const int size = line.size();
    const ushort* text = line.utf16();
    // "G" is rare in a statement, so it is looked for first.
    for (int i = 2; i < size; ++i) {
        // The range test comes before the narrowing cast, since a character such as U+0153 would
        // otherwise be cut down to 0x53 and pass for "S". The match needs no word boundary: "eSG"
        // counts anywhere in the line.
        if (text[i] == 'G' && text[i - 2] == 'e' && text[i - 1] < 0x80
            && std::find(letters.begin(), letters.end(), static_cast<char>(text[i - 1])) != letters.end()) {
            return true;
        }
    }
    return false;
}

} // namespace

PicoCSensor::PicoCSensor(QObject* parent, SensorActuator::Type type)
    : QObject(parent)
    , eventBit(SENSOR_TYPE_EVENT_BIT.value(type))
    , type(type)
{
}

PicoCSensor::PicoCSensor(QObject* parent)
    : QObject(parent)
{
}

// Groups pile up per module id in the order of the calls, and that order carries over to the
// statements of a case. Nothing filters duplicates, so a group added twice for a module is
// answered twice. A null module is ignored.
void PicoCSensor::addModuleGroup(QSharedPointer<StandardModuleModel> module, QSharedPointer<EventGroupModel> group)
{
    if (!module) {
        return;
    }
    // Plain char may be signed or unsigned depending on the platform; the cast gives the same key
    // on both, for example -1 for the byte 0xFF.
    const int key = static_cast<signed char>(module->getModuleId());
    auto known = modules.find(key);
    // A different module object under a known id replaces the earlier one and its kinds, while the
    // groups collected under that id stay.
    if (known == modules.end() || known.value() != module) {
        modules.insert(key, module);
        int kind = 0;
        if (dynamic_cast<SensorModule*>(module.data())) {
            kind |= SENSOR_MODULE;
        }
        if (dynamic_cast<DriveModule*>(module.data())) {
            kind |= DRIVE_MODULE;
        }
        moduleKinds.insert(key, kind);
    }
    moduleGroups[key].append(group);
}

// ---------------------------------------------------------------------------------------------------------------
// Sensor event body

QVector<PicoCCommand*> PicoCSensor::createStatements(bool useElseIf, char canIdsCount)
{
    PicoCNodeWriter writer(this);
    writeStatements(writer, useElseIf, canIdsCount);
    return writer.nodes();
}

void PicoCSensor::writeStatements(PicoCCodeWriter& out, bool useElseIf, char canIdsCount)
{
    if (type == SensorActuator::KNX_DATA_POINT_SENSOR) {
        writeKnxPoll(out);
        return;
    }
    // The event's statements are made before those of its end: both number delay timers and LED arrays as they go.
    const QVector<ModuleCase> active = activeCases(canIdsCount);
    // Without active statements nothing is written at all, not even the release branch, so
    // releaseCases() is not run either.
    if (active.isEmpty()) {
        return;
    }
    // The wind types get no event test: their state test stands at the outermost level, and
    // useElseIf has no effect on them.
    const bool testsEvent = !isOneOf(type, { SensorActuator::WIND1, SensorActuator::WIND2, SensorActuator::WIND3 });
    if (testsEvent) {
        out.open(PicoCCommand::IF, useElseIf ? QStringLiteral("else if") : QStringLiteral("if"),
            QString(QStringLiteral("get_event(idx,2,") % number(eventBit) % QLatin1Char(')')));
    }
    const QVector<QString> state = createStateCondition();
    // With event bit 4 the outer test is get_event(idx,2,4) and this one states[idx]&4: the first
    // asks whether the event came, the second which way it went. A set bit runs the active switch,
    // a clear one the release switch.
    out.open(PicoCCommand::IF, state.at(0), state.at(1));
    writeSwitch(out, active, QLatin1String("S"));
    out.close();
    const QVector<ModuleCase> release = releaseCases();
    if (!release.isEmpty()) {
        out.open(PicoCCommand::ELSE);
        writeSwitch(out, release, QLatin1String("SWVNK"));
        out.close();
    }
    if (testsEvent) {
        out.close();
    }
}

QVector<QString> PicoCSensor::createStateCondition() const
{
    // The two supply failures are read from pmstates instead of the module's state, and inverted:
    // the failure counts as active while its bit is clear.
    if (type == SensorActuator::BATTERY_FAILURE) {
        return { QStringLiteral("if"), QStringLiteral("!(pmstates&4)") };
    }
    if (type == SensorActuator::POWER_SUPPLY_FAILURE) {
        return { QStringLiteral("if"), QStringLiteral("!(pmstates&2)") };
    }
    return { QStringLiteral("if"), QStringLiteral("states[idx]&") + number(eventBit) };
}

QVector<PicoCCommand*> PicoCSensor::createActiveCommands(char canIdsCount)
{
    PicoCNodeWriter writer(this);
    writeSwitch(writer, activeCases(canIdsCount), QLatin1String("S"));
    return writer.nodes();
}

QVector<PicoCCommand*> PicoCSensor::createReleaseCommands()
{
    PicoCNodeWriter writer(this);
    writeSwitch(writer, releaseCases(), QLatin1String("SWVNK"));
    return writer.nodes();
}

QVector<PicoCSensor::ModuleCase> PicoCSensor::activeCases(char canIdsCount)
{
    QVector<ModuleCase> cases;
    for (int moduleId : sortedModuleIds()) {
        ModuleCase moduleCase;
        moduleCase.moduleId = moduleId;
        const auto groups = moduleGroups.value(moduleId);
        moduleCase.items.reserve(4 * groups.size());
        for (const QSharedPointer<EventGroupModel>& group : groups) {
            PicoCGroupFacts::Facts& facts = factsOf(group);
            QStringList texts = createGroupCall(moduleId, group, facts, static_cast<SensorActuator::Type>(type), false);
            QString condition;
            const int groupType = group->getType();
            // Only vent and weather groups can be held back by blocking sensors. The condition is
            // attached to each statement of the group, so every one gets its own if; an empty
            // condition leaves the statement unconditional.
            if ((groupType == EventGroupModel::VENT || groupType == EventGroupModel::WEATHER)
                && facts.hasBlockingSensors) {
                condition = blockingCondition(group, facts, canIdsCount);
            }
            for (QString& text : texts) {
                moduleCase.items.append(CaseItem { std::move(text), condition });
            }
        }
        if (!moduleCase.items.isEmpty()) {
            cases.append(moduleCase);
        }
    }
    return cases;
}

QVector<PicoCSensor::ModuleCase> PicoCSensor::releaseCases()
{
    QVector<ModuleCase> cases;
    for (int moduleId : sortedModuleIds()) {
        ModuleCase moduleCase;
        moduleCase.moduleId = moduleId;
        const auto groups = moduleGroups.value(moduleId);
        moduleCase.items.reserve(4 * groups.size());
        for (const QSharedPointer<EventGroupModel>& group : groups) {
            const EventGroupModel::Type groupType = group->getType();
            // A group that wants no release is skipped before createGroupCall(), so it draws no
            // timer or LED array number here.
            if (!isReleaseWanted(groupType, moduleId)) {
                continue;
            }
            // The release answers with the type whose end the group has to hear of.
            int releaseType = type;
            // For a SHEV group the end of a smoke alarm is answered like a reset, while the end of
            // a reset or of a drive-line failure has a release type of its own. Types not named
            // here keep their own type.
            if (groupType == EventGroupModel::SHEV) {
                if (type == SensorActuator::BREAKING_GLASS_UNIT_RESET) {
                    releaseType = SensorActuator::BREAKING_GLASS_UNIT_RESET_RELEASE;
                } else if (type == SensorActuator::SMOKE_DETECTOR_ONE || type == SensorActuator::SMOKE_DETECTOR_TWO) {
                    releaseType = SensorActuator::BREAKING_GLASS_UNIT_RESET;
                } else if (type == SensorActuator::DRIVE_LINE_FAILURE) {
                    releaseType = SensorActuator::DRIVE_LINE_FAILURE_RELEASE;
                }
            } else if (groupType == EventGroupModel::NONE && type != SensorActuator::BATTERY_FAILURE
                && type != SensorActuator::POWER_SUPPLY_FAILURE && type != SensorActuator::MAINTENANCE) {
                // The end of maintenance keeps its own type: it switches the maintenance LED off and lifts the
                // ventilation lock, which a drive-line failure release would leave on for good.
                releaseType = SensorActuator::DRIVE_LINE_FAILURE;
            }
            QStringList texts = createGroupCall(
                moduleId, group, factsOf(group), static_cast<SensorActuator::Type>(releaseType), true);
            for (QString& text : texts) {
                // Release statements carry no condition, so blocking sensors never hold back the
                // end of an event.
                moduleCase.items.append(CaseItem { std::move(text), QString() });
            }
        }
        if (!moduleCase.items.isEmpty()) {
            cases.append(moduleCase);
        }
    }
    return cases;
}

// Emits one case per module and reorders its statements. With letters "S", the items x, eSG[1],
// eSG[2] come out as eSG[2], eSG[1], x. The pointers in front and rest refer into the cases passed
// in, which stay unchanged throughout.
void PicoCSensor::writeSwitch(PicoCCodeWriter& out, const QVector<ModuleCase>& cases, QLatin1String letters)
{
    if (cases.isEmpty()) {
        return;
    }
    out.open(PicoCCommand::SWITCH, QStringLiteral("idx"));
    QVector<const CaseItem*> front;
    QVector<const CaseItem*> rest;
    for (const ModuleCase& moduleCase : cases) {
        out.open(PicoCCommand::CASE, number(moduleCase.moduleId));
        // Those that call one of the given groups go to the front, in reverse order; the others follow in their
        // order. A conditioned statement is told by its condition, not its call.
        front.clear();
        rest.clear();
        for (const CaseItem& item : moduleCase.items) {
            // A blocking condition such as !(get_edat(0,5,12,0)&64) contains no "G", so a
            // statement under it lands in the rest, whatever group it calls.
            const bool calls
                = item.condition.isEmpty() ? callsGroup(item.text, letters) : callsGroup(item.condition, letters);
            (calls ? front : rest).append(&item);
        }
        std::reverse(front.begin(), front.end());
        for (const QVector<const CaseItem*>* part : { &front, &rest }) {
            for (const CaseItem* item : *part) {
                if (item->condition.isEmpty()) {
                    out.statement(item->text);
                    continue;
                }
                out.open(PicoCCommand::IF, QStringLiteral("if"), item->condition);
                out.statement(item->text);
                out.close();
            }
        }
        out.close();
    }
    out.close();
}

// Decides whether the end of the event produces statements for a group of this type. SHEV groups
// hear only of the ends listed here, some of them only if the module's configuration asks for it;
// KNX groups hear of none, and the remaining group types of all.
bool PicoCSensor::isReleaseWanted(EventGroupModel::Type groupType, int moduleId) const
{
    switch (groupType) {
    case EventGroupModel::SHEV:
        switch (type) {
        case SensorActuator::BREAKING_GLASS_UNIT_RESET:
            return moduleFlag(moduleId, StandardModuleModel::CM_EMG_CLOSE_DEADMAN);
        case SensorActuator::BREAKING_GLASS_UNIT_OPEN_FAILURE:
        case SensorActuator::BREAKING_GLASS_UNIT_RESET_FAILURE:
        case SensorActuator::SMOKE_DETECTOR_FAULT_ONE:
        case SensorActuator::SMOKE_DETECTOR_FAULT_TWO:
        case SensorActuator::DRIVE_LINE_FAILURE:
            return true;
        case SensorActuator::SMOKE_DETECTOR_ONE:
            return moduleFlag(moduleId, StandardModuleModel::CM_BMZ_SIGNAL_LINE_1);
        case SensorActuator::SMOKE_DETECTOR_TWO:
            return moduleFlag(moduleId, StandardModuleModel::CM_BMZ_SIGNAL_LINE_2);
        default:
            return false;
        }
    case EventGroupModel::KNX:
        return false;
    default:
        return true;
    }
}

QString PicoCSensor::createBlockingCondition(QSharedPointer<EventGroupModel> group, char canIdsCount)
{
    return blockingCondition(group, factsOf(group), canIdsCount);
}

QString PicoCSensor::blockingCondition(
    const QSharedPointer<EventGroupModel>& group, PicoCGroupFacts::Facts& facts, char canIdsCount)
{
    // The key is the CAN id count, as the text depends on it. Looking for the entry rather than
    // for a non-empty text lets an empty condition count as known too. Once stored, the text no
    // longer follows changes to the group's sensors.
    const auto cached = facts.blockingConditions.constFind(canIdsCount);
    if (cached != facts.blockingConditions.constEnd()) {
        return cached.value();
    }
    const QVector<SharedSensorActuator> sensors
        = group->getSensorsFromType({ SensorActuator::BLOCK_SENSOR_ONE, SensorActuator::BLOCK_SENSOR_TWO });
    QVector<int> canIds;
    // A count of 0 or 1 looks only for sensors with CAN id 0; a count of 3 looks for ids 1, 2 and
    // 3 and passes over 0. Sensors with other ids add nothing, so the result can be empty.
    if (canIdsCount <= 1) {
        canIds << 0;
    } else {
        for (int id = 1; id <= canIdsCount; ++id) {
            canIds << id;
        }
    }
    QStringList parts;
    for (int canId : canIds) {
        for (const SharedSensorActuator& sensor : sensors) {
            if (static_cast<signed char>(sensor->canId()) != canId) {
                continue;
            }
            // Sensors of both block types on module 5 with CAN id 0 give
            // !(get_edat(0,5,12,0)&64)&&!(get_edat(0,5,12,0)&128): a single set bit is enough to
            // block.
            const QString part = QStringLiteral("!(get_edat(") + number(canId) + QLatin1Char(',')
                + number(static_cast<signed char>(sensor->moduleId())) + QStringLiteral(",12,0)&")
                + (sensor->type() == SensorActuator::BLOCK_SENSOR_ONE ? QStringLiteral("64") : QStringLiteral("128"))
                + QLatin1Char(')');
            if (!parts.contains(part)) {
                parts << part;
            }
        }
    }
    const QString condition = parts.join(QStringLiteral("&&"));
    facts.blockingConditions.insert(canIdsCount, condition);
    return condition;
}

// ---------------------------------------------------------------------------------------------------------------
// Helpers

PicoCGroupFacts::Facts& PicoCSensor::factsOf(const QSharedPointer<EventGroupModel>& group)
{
    // A set made here belongs to this sensor alone. Calling setGroupFacts() later replaces it, and
    // what it had gathered is lost to the sensor.
    if (!groupFacts) {
        groupFacts = QSharedPointer<PicoCGroupFacts>::create();
    }
    return groupFacts->of(group);
}

// QHash gives its keys in no dependable order; sorting keeps the case order, and the numbers drawn
// while the cases are made, the same from run to run. Ids are signed, so negative ones come first.
QVector<int> PicoCSensor::sortedModuleIds() const
{
    QVector<int> ids = moduleGroups.keys().toVector();
    std::sort(ids.begin(), ids.end());
    return ids;
}

int PicoCSensor::moduleItem(int moduleId, int item) const
{
    const QSharedPointer<StandardModuleModel> module = modules.value(moduleId);
    // An unknown module id reads as 0, which the caller cannot tell from an item set to 0.
    return module ? module->getConfigItem(static_cast<StandardModuleModel::ConfigItems>(item)).toInt() : 0;
}

bool PicoCSensor::moduleFlag(int moduleId, int item) const
{
    const QSharedPointer<StandardModuleModel> module = modules.value(moduleId);
    // An unknown module counts as not set, so isReleaseWanted() then refuses the releases that
    // depend on a flag.
    return module && module->getConfigItem(static_cast<StandardModuleModel::ConfigItems>(item)).toBool();
}

// Goes by the module's type value, whereas moduleKinds records its C++ class.
bool PicoCSensor::isDriveModule(int moduleId) const
{
    const QSharedPointer<StandardModuleModel> module = modules.value(moduleId);
    if (!module) {
        return false;
    }
    return StandardModuleModel::isDriveModuleType(module->getType());
}

bool PicoCSensor::fitsLastCommand(int moduleId)
{
    // Valid indexes run from 0 to 49. The lower bound matters because module ids are kept signed
    // and can be negative.
    return moduleId >= 0 && moduleId < lastCommandSize;
}

bool PicoCSensor::isOneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}
