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
    return QString::number(value);
}

// A group command as the program writes it.
QString command(PicoCEventGroup::Command value)
{
    return QString::number(value);
}

bool isOneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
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
        for (const QSharedPointer<EventGroupModel>& group : moduleGroups.value(moduleId)) {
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
        for (const QSharedPointer<EventGroupModel>& group : moduleGroups.value(moduleId)) {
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
    GroupFacts& facts = factsOf(group);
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
// Group calls and commands

QStringList PicoCSensor::createGroupCall(
    int moduleId, QSharedPointer<EventGroupModel> group, SensorActuator::Type sensorType, bool isRelease)
{
    const int defaultCommand = SENSOR_TYPE_DEFAULT_COMMAND.value(sensorType);
    const QHash<int, QVector<int>> sensorModules = factsOf(group).sensorModules;
    const QSharedPointer<StandardModuleModel> module = modules.value(moduleId);
    const EventGroupModel::Type groupType = group->getType();
    QStringList out;
    QString callName;
    bool isDirectionInverted = false;

    switch (groupType) {
    case EventGroupModel::SHEV: {
        callName = QStringLiteral("eSG(lcid,");
        static const QHash<int, int> surveillanceItems = {
            { SensorActuator::BREAKING_GLASS_UNIT_OPEN_FAILURE,
                StandardModuleModel::CM_BREAK_GLASS_UNIT_EMG_OPEN_SURVEILLANCE },
            { SensorActuator::BREAKING_GLASS_UNIT_RESET_FAILURE,
                StandardModuleModel::CM_BREAK_GLASS_UNIT_EMG_CLOSE_SURVEILLANCE },
            { SensorActuator::SMOKE_DETECTOR_FAULT_ONE, StandardModuleModel::CM_SMOKE_DETECTOR_LINE_1_SURVEILLANCE },
            { SensorActuator::SMOKE_DETECTOR_FAULT_TWO, StandardModuleModel::CM_SMOKE_DETECTOR_LINE_2_SURVEILLANCE },
        };
        if (dynamic_cast<SensorModule*>(module.data()) && surveillanceItems.contains(sensorType)) {
            switch (moduleItem(moduleId, surveillanceItems.value(sensorType))) {
            case StandardModuleModel::OFF:
                return {};
            case StandardModuleModel::SHOW_FAILURE:
                createModuleLeds(out, sensorModules, isRelease, true);
                return out;
            case StandardModuleModel::SHOW_FAILURE_AND_TRIGGER_SHEV:
            case StandardModuleModel::SHOW_FAILURE_AND_EVALUATE_SMOKE_DETECTORS:
                createModuleLeds(out, sensorModules, isRelease, true);
                if (isRelease) {
                    return out;
                }
                break;
            default:
                break;
            }
        }
        if (dynamic_cast<DriveModule*>(module.data())
            && (sensorType == SensorActuator::DRIVE_LINE_FAILURE
                || sensorType == SensorActuator::DRIVE_LINE_FAILURE_RELEASE)) {
            createModuleLeds(out, sensorModules, isRelease, false);
        }
        break;
    }
    case EventGroupModel::VENT: {
        callName = QStringLiteral("eVG(lcid,");
        const auto* vent = dynamic_cast<const Vent*>(group.data());
        isDirectionInverted = vent && vent->isDirectionInverted();
        break;
    }
    case EventGroupModel::WEATHER: {
        callName = QStringLiteral("eWG(lcid,");
        const auto* weather = dynamic_cast<const Weather*>(group.data());
        isDirectionInverted = weather && weather->isDirectionInverted();
        break;
    }
    case EventGroupModel::NOTIFICATION:
        callName = QStringLiteral("eNG(lcid,");
        break;
    case EventGroupModel::KNX:
        callName = QStringLiteral("eKX(lcid,");
        break;
    case EventGroupModel::NONE:
        switch (sensorType) {
        case SensorActuator::DRIVE_LINE_FAILURE:
            createModuleLeds(out, sensorModules, isRelease, true);
            return out;
        case SensorActuator::MAINTENANCE:
            if (moduleFlag(moduleId, StandardModuleModel::CM_MAINTENANCE_SWITCH_NOTIFICATION_CONTACT)) {
                out << QStringLiteral("set_led(0,0,") + (isRelease ? QStringLiteral("0") : QStringLiteral("64"))
                        + QStringLiteral(",8)");
            }
            if (moduleFlag(moduleId, StandardModuleModel::CM_MAINTENANCE_BLOCK_VENTILATION)) {
                out << createSetAllDms(
                    moduleId, EventGroupModel::NONE, isRelease, command(PicoCEventGroup::MAINTENANCE_BLOCK));
            }
            return out;
        case SensorActuator::BATTERY_FAILURE:
            if (isRelease) {
                return out;
            }
            out << createSetAllDms(moduleId, EventGroupModel::NONE, isRelease,
                commandArgument(moduleId, defaultCommand, EventGroupModel::NONE, sensorType, isRelease, false));
            return out;
        case SensorActuator::POWER_SUPPLY_FAILURE:
            out << createSetAllDms(moduleId, EventGroupModel::NONE, isRelease,
                commandArgument(moduleId, defaultCommand, EventGroupModel::NONE, sensorType, isRelease, false));
            return out;
        default:
            break;
        }
        break;
    }

    if (callName.isEmpty()) {
        // A statement without a call would start with the module id and could not run on the controller.
        qWarning() << "no group call for a group of type" << groupType << "and sensor type" << sensorType << "on module"
                   << moduleId << "; nothing written";
        return out;
    }

    const QString variable = groupVariable(groupType, number(group->getIndex()));
    const QString eventValue = number(SENSOR_TYPE_EVENT_BIT.value(sensorType));
    const QString argument
        = commandArgument(moduleId, defaultCommand, groupType, sensorType, isRelease, isDirectionInverted);
    const QString moduleText = number(moduleId);
    auto call = [&](const QString& command) -> QString {
        return callName % moduleText % QLatin1Char(',') % command % QLatin1Char(',') % eventValue % QLatin1Char(',')
            % variable % QLatin1Char(')');
    };
    out << call(argument);

    if (groupType == EventGroupModel::VENT && !isRelease) {
        const int openMode = moduleItem(moduleId, StandardModuleModel::VENT_MODE_OPEN_BUTTON);
        const int closeMode = moduleItem(moduleId, StandardModuleModel::VENT_MODE_CLOSE_BUTTON);
        if (isOneOf(type,
                { SensorActuator::VENT_SWITCH_FRONT_PANEL_OPEN, SensorActuator::VENT_SWITCH_EXTERNAL_BUTTON_OPEN,
                    SensorActuator::CSM_VENT_SWITCH_EXTERNAL_BUTTON_OPEN })) {
            if (openMode != StandardModuleModel::DEADMAN
                && (openMode == StandardModuleModel::IMPULSE_GENERATOR || group->getOpenDelay() > 0)) {
                out << call(command(PicoCEventGroup::RELEASE));
            }
        } else if (isOneOf(type,
                       { SensorActuator::VENT_SWITCH_FRONT_PANEL_CLOSE,
                           SensorActuator::VENT_SWITCH_EXTERNAL_BUTTON_CLOSE,
                           SensorActuator::CSM_VENT_SWITCH_EXTERNAL_BUTTON_CLOSE })) {
            if (closeMode != StandardModuleModel::DEADMAN
                && (closeMode == StandardModuleModel::IMPULSE_GENERATOR || group->getCloseDelay() > 0)) {
                out << call(command(PicoCEventGroup::RELEASE));
            }
        }
        const bool skipStore = openMode == StandardModuleModel::DEADMAN
            && (closeMode == StandardModuleModel::SELF_SUSTAIN || closeMode == StandardModuleModel::IMPULSE_GENERATOR);
        if (!skipStore) {
            if (fitsLastCommand(moduleId)) {
                out << QString(QStringLiteral("lastCommand[") % moduleText % QStringLiteral("]=") % argument);
            } else {
                qWarning() << "module id" << moduleId << "lies outside the program's last-command array;"
                           << "its vent command is not stored";
            }
        }
    }

    createDelayFeedback(out, group, sensorType, isRelease, moduleId);
    return out;
}

QString PicoCSensor::commandArgument(int moduleId, int defaultCommand, EventGroupModel::Type groupType,
    SensorActuator::Type sensorType, bool isRelease, bool isDirectionInverted) const
{
    const QString fallback = number(defaultCommand);
    const bool isPowerModuleFailure
        = sensorType == SensorActuator::BATTERY_FAILURE || sensorType == SensorActuator::POWER_SUPPLY_FAILURE;
    switch (groupType) {
    case EventGroupModel::SHEV:
        if (isRelease) {
            return number(SENSOR_TYPE_DEFAULT_COMMAND.value(sensorType));
        }
        if (sensorType == SensorActuator::BREAKING_GLASS_UNIT_RESET_FAILURE
            && moduleItem(moduleId, StandardModuleModel::CM_BREAK_GLASS_UNIT_EMG_CLOSE_SURVEILLANCE)
                == StandardModuleModel::SHOW_FAILURE_AND_EVALUATE_SMOKE_DETECTORS) {
            return command(PicoCEventGroup::RELEASE);
        }
        return fallback;
    case EventGroupModel::VENT:
        if (isRelease) {
            return ventReleaseCommand(moduleId, defaultCommand);
        }
        if (defaultCommand == PicoCEventGroup::OPEN) {
            return isDirectionInverted ? closeToggle(moduleId) : openToggle(moduleId);
        }
        if (defaultCommand == PicoCEventGroup::CLOSE) {
            return isDirectionInverted ? openToggle(moduleId) : closeToggle(moduleId);
        }
        return fallback;
    case EventGroupModel::WEATHER:
        if (isRelease) {
            return command(PicoCEventGroup::RELEASE);
        }
        return isDirectionInverted ? command(PicoCEventGroup::OPEN) : fallback;
    case EventGroupModel::NOTIFICATION:
        if (isRelease) {
            return isPowerModuleFailure ? fallback : command(PicoCEventGroup::STOP);
        }
        return isPowerModuleFailure ? command(PicoCEventGroup::OPEN) : fallback;
    case EventGroupModel::NONE:
        if (sensorType == SensorActuator::BATTERY_FAILURE) {
            switch (moduleItem(moduleId, StandardModuleModel::PM_BATTERY_FAILURE_BEHAVIOUR)) {
            case StandardModuleModel::CLOSE_WINDOWS:
                return command(PicoCEventGroup::CLOSE);
            case StandardModuleModel::OPEN_WINDOWS:
                return command(PicoCEventGroup::OPEN);
            default:
                return fallback;
            }
        }
        if (sensorType == SensorActuator::POWER_SUPPLY_FAILURE) {
            switch (moduleItem(moduleId, StandardModuleModel::PM_POWER_FAILURE_BEHAVIOUR)) {
            case StandardModuleModel::POWER_SAVING_MODE:
                return command(PicoCEventGroup::RELEASE);
            case StandardModuleModel::CLOSE_ALL_WINDOWS:
                return isRelease ? command(PicoCEventGroup::RELEASE) : command(PicoCEventGroup::CLOSE);
            case StandardModuleModel::OPEN_ALL_WINDOWS:
                return isRelease ? command(PicoCEventGroup::RELEASE) : command(PicoCEventGroup::OPEN);
            case StandardModuleModel::CLOSE_VENTILATION:
            case StandardModuleModel::OPEN_VENTILATION:
                return command(PicoCEventGroup::RELEASE);
            default:
                return fallback;
            }
        }
        return isRelease ? command(PicoCEventGroup::RELEASE) : fallback;
    default:
        return fallback;
    }
}

QString PicoCSensor::openToggle(int moduleId) const
{
    if (modules.contains(moduleId) && fitsLastCommand(moduleId)
        && moduleItem(moduleId, StandardModuleModel::VENT_MODE_OPEN_BUTTON)
            == StandardModuleModel::SELF_SUSTAIN_WITH_STOP) {
        return QStringLiteral("((lastCommand[") + number(moduleId) + QStringLiteral("]==1)?0:1)");
    }
    return command(PicoCEventGroup::OPEN);
}

QString PicoCSensor::closeToggle(int moduleId) const
{
    if (modules.contains(moduleId) && fitsLastCommand(moduleId)
        && moduleItem(moduleId, StandardModuleModel::VENT_MODE_CLOSE_BUTTON)
            == StandardModuleModel::SELF_SUSTAIN_WITH_STOP) {
        return QStringLiteral("((lastCommand[") + number(moduleId) + QStringLiteral("]==2)?0:2)");
    }
    return command(PicoCEventGroup::CLOSE);
}

QString PicoCSensor::ventReleaseCommand(int moduleId, int defaultCommand) const
{
    if (!modules.isEmpty()) {
        if (defaultCommand == PicoCEventGroup::OPEN
            && moduleItem(moduleId, StandardModuleModel::VENT_MODE_OPEN_BUTTON) == StandardModuleModel::DEADMAN) {
            return command(PicoCEventGroup::STOP);
        }
        if (defaultCommand == PicoCEventGroup::CLOSE
            && moduleItem(moduleId, StandardModuleModel::VENT_MODE_CLOSE_BUTTON) == StandardModuleModel::DEADMAN) {
            return command(PicoCEventGroup::STOP);
        }
    }
    return command(PicoCEventGroup::RELEASE);
}

QString PicoCSensor::groupVariable(EventGroupModel::Type groupType, QString number)
{
    switch (groupType) {
    case EventGroupModel::SHEV:
        return PicoCInterpreter::shevPrefix + number;
    case EventGroupModel::VENT:
        return PicoCInterpreter::ventPrefix + number;
    case EventGroupModel::WEATHER:
        return PicoCInterpreter::weatherPrefix + number;
    case EventGroupModel::NOTIFICATION:
        return PicoCInterpreter::notificationPrefix + number;
    case EventGroupModel::KNX:
        return PicoCInterpreter::knxPrefix + number;
    default:
        return number;
    }
}

QString PicoCSensor::createSetAllDms(
    int moduleId, EventGroupModel::Type groupType, bool isRelease, QString command) const
{
    return QStringLiteral("set_all_dms(") + command + QLatin1Char(',')
        + number(ventLock(moduleId, groupType, isRelease)) + QLatin1Char(')');
}

int PicoCSensor::ventLock(int moduleId, EventGroupModel::Type groupType, bool isRelease) const
{
    if (groupType != EventGroupModel::NONE || isRelease) {
        return UNLOCK;
    }
    if (type == SensorActuator::MAINTENANCE) {
        return LOCK;
    }
    if (type == SensorActuator::POWER_SUPPLY_FAILURE) {
        switch (moduleItem(moduleId, StandardModuleModel::PM_POWER_FAILURE_BEHAVIOUR)) {
        case StandardModuleModel::POWER_SAVING_MODE:
        case StandardModuleModel::CLOSE_ALL_WINDOWS:
        case StandardModuleModel::OPEN_ALL_WINDOWS:
            return LOCK;
        case StandardModuleModel::CLOSE_VENTILATION:
            return OPEN_LOCK;
        case StandardModuleModel::OPEN_VENTILATION:
            return CLOSE_LOCK;
        default:
            return UNLOCK;
        }
    }
    return UNLOCK;
}

// ---------------------------------------------------------------------------------------------------------------
// LED and delay feedback

void PicoCSensor::createDelayFeedback(QStringList& out, QSharedPointer<EventGroupModel> group,
    SensorActuator::Type sensorType, bool isRelease, int moduleId)
{
    const int defaultCommand = SENSOR_TYPE_DEFAULT_COMMAND.value(sensorType);
    const int index = group->getIndex();
    const int openDelay = group->getOpenDelay();
    const int closeDelay = group->getCloseDelay();
    const QString m = number(moduleId);
    auto led = [&m](const QString& lcid, const QString& pattern, const QString& mode) -> QString {
        return QStringLiteral("set_led(") % lcid % QLatin1Char(',') % m % QLatin1Char(',') % pattern % QLatin1Char(',')
            % mode % QLatin1Char(')');
    };
    const QString zero = QStringLiteral("0");
    const QString lcid = QStringLiteral("lcid");

    switch (group->getType()) {
    case EventGroupModel::VENT: {
        // Most vent calls wait for no delay; the LED texts are only built for those that do.
        if (openDelay <= 0 && closeDelay <= 0) {
            return;
        }
        auto openBlockLed = [&] { return led(zero, QStringLiteral("1"), QStringLiteral("40")); };
        auto closeBlockLed = [&] { return led(zero, QStringLiteral("1"), QStringLiteral("80")); };
        if (defaultCommand == PicoCEventGroup::STOP) {
            if (openDelay > 0) {
                createSetDel(out, 0, index, 1, openBlockLed());
            }
            if (closeDelay > 0) {
                createSetDel(out, 0, index, 2, closeBlockLed());
            }
            return;
        }
        if (defaultCommand != PicoCEventGroup::OPEN && defaultCommand != PicoCEventGroup::CLOSE) {
            return;
        }
        const bool opens = defaultCommand == PicoCEventGroup::OPEN;
        const int delay = opens ? openDelay : closeDelay;
        if (delay <= 0) {
            return;
        }
        const int kind = opens ? 1 : 2;
        const int mode = moduleItem(
            moduleId, opens ? StandardModuleModel::VENT_MODE_OPEN_BUTTON : StandardModuleModel::VENT_MODE_CLOSE_BUTTON);
        const bool isDeadman = mode == StandardModuleModel::DEADMAN;
        if (!isDeadman && isRelease) {
            return;
        }
        const QString blockLed = opens ? openBlockLed() : closeBlockLed();
        if (isDriveModule(moduleId)) {
            if (isRelease) {
                createSetDel(out, 0, index, kind, blockLed);
            } else {
                createSetDel(out, delay, index, kind, blockLed);
                out << (opens ? led(lcid, QStringLiteral("8704"), QStringLiteral("40"))
                              : led(lcid, QStringLiteral("2176"), QStringLiteral("80")));
            }
        } else {
            createSetDel(out, isRelease ? 0 : delay, index, kind, QString());
        }
        return;
    }
    case EventGroupModel::NOTIFICATION: {
        const auto* notification = dynamic_cast<const Notification*>(group.data());
        const int delay = notification ? notification->getDelay() : 0;
        if (delay > 0) {
            createSetDel(out, isRelease ? 0 : delay, index, 6, QString());
        }
        return;
    }
    default:
        break;
    }

    if (openDelay <= 0 && closeDelay <= 0) {
        return;
    }
    const QString blockLed = led(zero, QStringLiteral("272"), QStringLiteral("20"));
    const QString busyLed = led(lcid, QStringLiteral("816"), QStringLiteral("20"));
    switch (defaultCommand) {
    case PicoCEventGroup::STOP: {
        const bool idle = isRelease
            && (sensorType == SensorActuator::BREAKING_GLASS_UNIT_RESET
                || sensorType == SensorActuator::BREAKING_GLASS_UNIT_RESET_RELEASE);
        const QString stateLed = idle ? led(lcid, zero, QStringLiteral("20")) : busyLed;
        if (openDelay > 0) {
            createSetDel(out, 0, index, 1, blockLed);
            out << stateLed;
        }
        if (closeDelay > 0) {
            createSetDel(out, 0, index, 2, blockLed);
            out << stateLed;
        }
        break;
    }
    case PicoCEventGroup::OPEN:
        if (openDelay > 0) {
            createSetDel(out, isRelease ? 0 : openDelay, index, 1, blockLed);
            out << busyLed;
        }
        if (closeDelay > 0) {
            createSetDel(out, 0, index, 2, blockLed);
        }
        break;
    case PicoCEventGroup::CLOSE:
        if (closeDelay > 0) {
            bool start = !isRelease;
            if (isRelease && sensorType == SensorActuator::BREAKING_GLASS_UNIT_RESET) {
                // A fire panel's dropping signal closes after the delay like a pressed reset.
                const QVector<SharedSensorActuator> resets
                    = group->getSensorsFromType({ SensorActuator::BREAKING_GLASS_UNIT_RESET });
                const QSharedPointer<StandardModuleModel> module = modules.value(moduleId);
                for (const SharedSensorActuator& sensor : resets) {
                    if (!module || static_cast<signed char>(sensor->moduleId()) != moduleId) {
                        continue;
                    }
                    const auto values = module->getSpecificValues();
                    if (values.value(StandardModuleModel::CM_BMZ_SIGNAL_LINE_1).toBool()
                        || values.value(StandardModuleModel::CM_BMZ_SIGNAL_LINE_2).toBool()) {
                        start = true;
                        break;
                    }
                }
            }
            createSetDel(out, start ? closeDelay : 0, index, 2, blockLed);
            out << busyLed;
        }
        if (openDelay > 0) {
            createSetDel(out, 0, index, 1, blockLed);
        }
        break;
    default:
        break;
    }
}

void PicoCSensor::createSetDel(QStringList& out, int delay, int groupIndex, int delayKind, QString ledStatement)
{
    const int timer = PicoCInterpreter::getDelayTimerIndex(delayKind, groupIndex);
    if (delay != 0) {
        // The registry owns the parked nodes until the next program starts.
        QVector<PicoCCommand*> parked;
        for (const QString& text : qAsConst(out)) {
            if (!ledStatement.isEmpty()) {
                parked << new PicoCCommand(nullptr, ledStatement);
            }
            parked << new PicoCCommand(nullptr, text);
        }
        PicoCInterpreter::addDelayedCommands(timer, parked);
        out.clear();
    }
    out << QString(QStringLiteral("set_del(") % number(timer) % QLatin1Char(',') % number(delay) % QLatin1Char(')'));
}

void PicoCSensor::createModuleLeds(
    QStringList& out, QHash<int, QVector<int>> sensorModules, bool isRelease, bool skipSingleModule)
{
    if (skipSingleModule && sensorModules.size() == 1 && sensorModules.constBegin().value().size() == 1) {
        return;
    }
    const QString pattern = isRelease ? QStringLiteral("4097") : QStringLiteral("16388");
    QList<int> canIds = sensorModules.keys();
    std::sort(canIds.begin(), canIds.end());
    for (int canId : canIds) {
        const QVector<int> ids = sensorModules.value(canId);
        if (ids.isEmpty()) {
            continue;
        }
        if (ids.size() == 1) {
            out << QString(QStringLiteral("set_led(") % number(canId) % QLatin1Char(',') % number(ids.first())
                % QLatin1Char(',') % pattern % QStringLiteral(",195)"));
            continue;
        }
        const QString array = QStringLiteral("arr") + number(PicoCInterpreter::nextLedArrayIndex());
        QStringList idTexts;
        for (int id : ids) {
            idTexts << number(id);
        }
        const QString count = number(ids.size());
        out << QStringLiteral("char ") + array + QLatin1Char('[') + count + QStringLiteral("]={")
                + idTexts.join(QLatin1Char(',')) + QLatin1Char('}');
        out << QStringLiteral("set_led_a(") + number(canId) + QLatin1Char(',') + array + QLatin1Char(',') + count
                + QLatin1Char(',') + pattern + QStringLiteral(",195)");
    }
}

// ---------------------------------------------------------------------------------------------------------------
// KNX poll

QVector<PicoCCommand*> PicoCSensor::createKnxPoll()
{
    QString body;
    for (int moduleId : sortedModuleIds()) {
        const QSharedPointer<StandardModuleModel> module = modules.value(moduleId);
        if (!module || module->getType() != StandardModuleModel::IMK) {
            continue;
        }
        body += QStringLiteral("case ") + number(moduleId) + QLatin1Char(':')
            + QStringLiteral("switch(ret){%1}").arg(createKnxCases(moduleId)) + QStringLiteral("break;");
    }
    const QString loop = QStringLiteral("do{ret=get_knx(idx,1,&pos,&spd,&cmd);switch(idx){%1}}while(ret)").arg(body);
    QVector<PicoCCommand*> result;
    result << new PicoCCommand(this, QStringLiteral("char pos,spd,cmd;int ret"));
    result << new PicoCCommand(this, PicoCCommand::IF, { QStringLiteral("if"), QStringLiteral("get_event(idx,1,1)") },
        { new PicoCCommand(this, loop) });
    PicoCEventGroup::knxGroupRegistry.clear();
    PicoCEventGroup::ventDataPointRegistry.clear();
    return result;
}

QString PicoCSensor::createKnxCases(int moduleId)
{
    const QHash<int, QStringList> addressGroups = PicoCEventGroup::knxGroupRegistry.value(moduleId);
    QList<int> addresses = addressGroups.keys();
    std::sort(addresses.begin(), addresses.end());

    auto containers = [](int address) { return PicoCEventGroup::ventDataPointRegistry.value(address); };
    auto isImpulse = [](const QSharedPointer<DataPointContainerModel>& container) {
        return container && container->getVentSwitchMode() == DataPointContainerModel::IMPULSE;
    };

    QSet<int> handled;
    QString text;
    for (int address : addresses) {
        if (handled.contains(address)) {
            continue;
        }
        bool impulse = false;
        for (const auto& container : containers(address)) {
            if (isImpulse(container) && static_cast<signed char>(container->getModuleId()) == moduleId) {
                impulse = true;
                break;
            }
        }
        QStringList variables = addressGroups.value(address);
        std::sort(variables.begin(), variables.end());
        for (const QString& variable : qAsConst(variables)) {
            const bool isVent = variable.contains(QLatin1String("ve"));
            auto labels = [&](int a) {
                QString result = QStringLiteral("case ") + number(2 * a - 1) + QLatin1Char(':');
                if (isVent) {
                    result += QStringLiteral("case ") + number(2 * a) + QLatin1Char(':');
                }
                return result;
            };
            if (!handled.contains(address)) {
                text += labels(address);
            }
            // Every address this group alone owns, with the same kind of vent data point, shares the block.
            handled.insert(address);
            for (int other : qAsConst(addresses)) {
                if (other == address) {
                    continue;
                }
                const QStringList otherVariables = addressGroups.value(other);
                if (otherVariables.size() != 1 || !otherVariables.contains(variable)) {
                    continue;
                }
                const auto otherContainers = containers(other);
                const bool sameKind = std::all_of(otherContainers.begin(), otherContainers.end(),
                    [&](const auto& container) { return isImpulse(container) == impulse; });
                if (!sameKind) {
                    continue;
                }
                if (handled.contains(other)) {
                    // Its labels stand in an earlier block already; a second copy would not compile.
                    qWarning() << "KNX address" << other << "of module" << moduleId
                               << "already has its case; it is not joined to the block of address" << address;
                    continue;
                }
                text += labels(other);
                handled.insert(other);
            }
            if (isVent) {
                text += QStringLiteral("eVG(lcid,0,cmd,0,") + variable + QStringLiteral(");");
                if (impulse) {
                    text += QStringLiteral("eVG(lcid,0,4,0,") + variable + QStringLiteral(");");
                }
            } else if (variable.contains(QLatin1String("we"))) {
                text += QStringLiteral("eWG(lcid,0,cmd==1?2:4,1,") + variable + QStringLiteral(");");
            } else if (variable.contains(QLatin1String("no"))) {
                text += QStringLiteral("eNG(lcid,0,cmd==1?1:4,0,") + variable + QStringLiteral(");");
            }
        }
        handled.insert(address);
        text += QStringLiteral("break;");
    }
    return text;
}

// ---------------------------------------------------------------------------------------------------------------
// Helpers

PicoCSensor::GroupFacts& PicoCSensor::factsOf(const QSharedPointer<EventGroupModel>& group)
{
    auto found = groupFacts.find(group.data());
    if (found != groupFacts.end()) {
        return found.value();
    }
    GroupFacts facts;
    for (const SharedSensorActuator& sensor : group->getSensors()) {
        if (!sensor) {
            continue;
        }
        const int moduleType = sensor->moduleType();
        if (moduleType == StandardModuleModel::CM || moduleType == StandardModuleModel::SM) {
            QVector<int>& ids = facts.sensorModules[static_cast<signed char>(sensor->canId())];
            const int id = static_cast<signed char>(sensor->moduleId());
            if (!ids.contains(id)) {
                ids << id;
            }
        }
        if (sensor->type() == SensorActuator::BLOCK_SENSOR_ONE || sensor->type() == SensorActuator::BLOCK_SENSOR_TWO) {
            facts.hasBlockingSensors = true;
        }
    }
    return groupFacts.insert(group.data(), facts).value();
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
