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
    const QChar* text = line.constData();
    for (int i = 0; i + 2 < size; ++i) {
        if (text[i] == QLatin1Char('e') && text[i + 2] == QLatin1Char('G')
            && std::find(letters.begin(), letters.end(), text[i + 1].toLatin1()) != letters.end()) {
            return true;
        }
    }
    return false;
}

// The statements of one case: each a text, run under a condition where one is given. Those that call one of the
// given groups go to the front, in reverse order; the others follow in their order. Runs of unconditioned texts
// become one statement node of several lines, which renders exactly as one node per line would.
class CaseBody
{
public:
    void add(const QString& text, const QString& condition = QString()) { mItems.append(Item { text, condition }); }
    bool isEmpty() const { return mItems.isEmpty(); }

    QVector<PicoCCommand*> nodes(QObject* owner, QLatin1String letters) const
    {
        QVector<const Item*> front;
        QVector<const Item*> rest;
        rest.reserve(mItems.size());
        for (const Item& item : mItems) {
            // A conditioned statement's node holds the condition, not the call, as its text.
            const bool calls
                = item.condition.isEmpty() ? callsGroup(item.text, letters) : callsGroup(item.condition, letters);
            (calls ? front : rest).append(&item);
        }
        std::reverse(front.begin(), front.end());
        QVector<PicoCCommand*> result;
        QVector<QString> run;
        const auto endRun = [&]() {
            if (!run.isEmpty()) {
                result << new PicoCCommand(owner, PicoCCommand::STATEMENT, run, {});
                run.clear();
            }
        };
        for (const QVector<const Item*>* part : { &front, &rest }) {
            for (const Item* item : *part) {
                if (item->condition.isEmpty()) {
                    run << item->text;
                    continue;
                }
                endRun();
                result << new PicoCCommand(owner, PicoCCommand::IF, { QStringLiteral("if"), item->condition },
                    { new PicoCCommand(owner, item->text) });
            }
        }
        endRun();
        return result;
    }

private:
    struct Item
    {
        QString text;
        QString condition;
    };
    QVector<Item> mItems;
};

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

void PicoCSensor::addModuleGroup(QSharedPointer<StandardModuleModel> module, QSharedPointer<EventGroupModel> group)
{
    if (!module) {
        return;
    }
    const int key = static_cast<signed char>(module->getModuleId());
    modules.insert(key, module);
    moduleGroups[key].append(group);
}

// ---------------------------------------------------------------------------------------------------------------
// Sensor event body

QVector<PicoCCommand*> PicoCSensor::createStatements(bool useElseIf, char canIdsCount)
{
    if (type == SensorActuator::KNX_DATA_POINT_SENSOR) {
        return createKnxPoll();
    }
    const QVector<PicoCCommand*> active = createActiveCommands(canIdsCount);
    if (active.isEmpty()) {
        return {};
    }
    QVector<PicoCCommand*> inner;
    inner << new PicoCCommand(this, PicoCCommand::IF, createStateCondition(), active);
    const QVector<PicoCCommand*> release = createReleaseCommands();
    if (!release.isEmpty()) {
        inner << new PicoCCommand(this, PicoCCommand::ELSE, {}, release);
    }
    if (isOneOf(type, { SensorActuator::WIND1, SensorActuator::WIND2, SensorActuator::WIND3 })) {
        return inner;
    }
    const QString keyword = useElseIf ? QStringLiteral("else if") : QStringLiteral("if");
    return { new PicoCCommand(this, PicoCCommand::IF,
        { keyword, QStringLiteral("get_event(idx,2,") + number(eventBit) + QLatin1Char(')') }, inner) };
}

QVector<QString> PicoCSensor::createStateCondition() const
{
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
    QVector<PicoCCommand*> cases;
    for (int moduleId : sortedModuleIds()) {
        CaseBody body;
        const auto groups = moduleGroups.value(moduleId);
        for (const QSharedPointer<EventGroupModel>& group : groups) {
            const QStringList texts = createGroupCall(moduleId, group, static_cast<SensorActuator::Type>(type), false);
            QString condition;
            const int groupType = group->getType();
            if ((groupType == EventGroupModel::VENT || groupType == EventGroupModel::WEATHER)
                && factsOf(group).hasBlockingSensors) {
                condition = createBlockingCondition(group, canIdsCount);
            }
            for (const QString& text : texts) {
                body.add(text, condition);
            }
        }
        if (body.isEmpty()) {
            continue;
        }
        cases << new PicoCCommand(this, PicoCCommand::CASE, { number(moduleId) }, body.nodes(this, QLatin1String("S")));
    }
    if (cases.isEmpty()) {
        return {};
    }
    return { new PicoCCommand(this, PicoCCommand::SWITCH, { QStringLiteral("idx") }, cases) };
}

QVector<PicoCCommand*> PicoCSensor::createReleaseCommands()
{
    QVector<PicoCCommand*> cases;
    for (int moduleId : sortedModuleIds()) {
        CaseBody body;
        const auto groups = moduleGroups.value(moduleId);
        for (const QSharedPointer<EventGroupModel>& group : groups) {
            const EventGroupModel::Type groupType = group->getType();
            if (!isReleaseWanted(groupType, moduleId)) {
                continue;
            }
            // The release answers with the type whose end the group has to hear of.
            int releaseType = type;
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
            const QStringList texts
                = createGroupCall(moduleId, group, static_cast<SensorActuator::Type>(releaseType), true);
            for (const QString& text : texts) {
                body.add(text);
            }
        }
        if (body.isEmpty()) {
            continue;
        }
        cases << new PicoCCommand(
            this, PicoCCommand::CASE, { number(moduleId) }, body.nodes(this, QLatin1String("SWVNK")));
    }
    if (cases.isEmpty()) {
        return {};
    }
    return { new PicoCCommand(this, PicoCCommand::SWITCH, { QStringLiteral("idx") }, cases) };
}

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
    PicoCGroupFacts::Facts& facts = factsOf(group);
    const auto cached = facts.blockingConditions.constFind(canIdsCount);
    if (cached != facts.blockingConditions.constEnd()) {
        return cached.value();
    }
    const QVector<SharedSensorActuator> sensors
        = group->getSensorsFromType({ SensorActuator::BLOCK_SENSOR_ONE, SensorActuator::BLOCK_SENSOR_TWO });
    QVector<int> canIds;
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
    if (!groupFacts) {
        groupFacts = QSharedPointer<PicoCGroupFacts>::create();
    }
    return groupFacts->of(group);
}

QVector<int> PicoCSensor::sortedModuleIds() const
{
    QVector<int> ids = moduleGroups.keys().toVector();
    std::sort(ids.begin(), ids.end());
    return ids;
}

int PicoCSensor::moduleItem(int moduleId, int item) const
{
    const QSharedPointer<StandardModuleModel> module = modules.value(moduleId);
    return module ? module->getConfigItem(static_cast<StandardModuleModel::ConfigItems>(item)).toInt() : 0;
}

bool PicoCSensor::moduleFlag(int moduleId, int item) const
{
    const QSharedPointer<StandardModuleModel> module = modules.value(moduleId);
    return module && module->getConfigItem(static_cast<StandardModuleModel::ConfigItems>(item)).toBool();
}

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
    return moduleId >= 0 && moduleId < lastCommandSize;
}

bool PicoCSensor::isOneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}
