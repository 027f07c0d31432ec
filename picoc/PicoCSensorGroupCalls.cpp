// The group calls of a sensor's statements and the commands they send.

#include "picoc/PicoCSensor.h"

#include "model/eventgroups/Vent.h"
#include "model/eventgroups/Weather.h"
#include "model/modules/DriveModule.h"
#include "model/modules/SensorModule.h"
#include "model/modules/StandardModuleModel.h"
#include "picoc/PicoCEventGroup.h"
#include "picoc/PicoCInterpreter.h"
#include "picoc/SensorTypeTables.h"

#include <QDebug>
#include <QStringBuilder>

// Fetches the group's facts and hands them on by non-const reference, because the other overload
// updates the variable name kept in them.
QStringList PicoCSensor::createGroupCall(
    int moduleId, QSharedPointer<EventGroupModel> group, SensorActuator::Type sensorType, bool isRelease)
{
    return createGroupCall(moduleId, group, factsOf(group), sensorType, isRelease);
}

// Builds the list in a fixed order: module LEDs, the group call, for a vent alarm an optional
// release call and the lastCommand store, and last the delay feedback. Branches that return early
// skip everything after them, the timers included. A vent call for module 3 has the form
// eVG(lcid,3,command,event,variable). The facts are changed on the way: they keep the group's
// variable name for later calls.
QStringList PicoCSensor::createGroupCall(int moduleId, const QSharedPointer<EventGroupModel>& group,
    PicoCGroupFacts::Facts& facts, SensorActuator::Type sensorType, bool isRelease)
{
    const int defaultCommand = SENSOR_TYPE_DEFAULT_COMMAND.value(sensorType);
    const EventGroupModel::Type groupType = group->getType();
    QStringList out;
    out.reserve(8);
    QString callName;
    bool isDirectionInverted = false;

    switch (groupType) {
    case EventGroupModel::SHEV: {
        callName = QStringLiteral("eSG(lcid,");
        // Maps a failure sensor to the module item that says how its failure is treated. It is
        // built once, on first use.
        static const QHash<int, int> surveillanceItems = {
            { SensorActuator::BREAKING_GLASS_UNIT_OPEN_FAILURE,
                StandardModuleModel::CM_BREAK_GLASS_UNIT_EMG_OPEN_SURVEILLANCE },
            { SensorActuator::BREAKING_GLASS_UNIT_RESET_FAILURE,
                StandardModuleModel::CM_BREAK_GLASS_UNIT_EMG_CLOSE_SURVEILLANCE },
            { SensorActuator::SMOKE_DETECTOR_FAULT_ONE, StandardModuleModel::CM_SMOKE_DETECTOR_LINE_1_SURVEILLANCE },
            { SensorActuator::SMOKE_DETECTOR_FAULT_TWO, StandardModuleModel::CM_SMOKE_DETECTOR_LINE_2_SURVEILLANCE },
        };
        const int kind = moduleKinds.value(moduleId);
        if ((kind & SENSOR_MODULE) && surveillanceItems.contains(sensorType)) {
            switch (moduleItem(moduleId, surveillanceItems.value(sensorType))) {
            case StandardModuleModel::OFF:
                return {};
            case StandardModuleModel::SHOW_FAILURE:
                createModuleLeds(out, facts, isRelease, true);
                return out;
            case StandardModuleModel::SHOW_FAILURE_AND_TRIGGER_SHEV:
            case StandardModuleModel::SHOW_FAILURE_AND_EVALUATE_SMOKE_DETECTORS:
                createModuleLeds(out, facts, isRelease, true);
                // The LEDs are written for alarm and release alike, but only the alarm goes on to
                // the group call. A failure that clears therefore sets the release LEDs and sends
                // no command.
                if (isRelease) {
                    return out;
                }
                break;
            default:
                break;
            }
        }
        if ((kind & DRIVE_MODULE)
            && (sensorType == SensorActuator::DRIVE_LINE_FAILURE
                || sensorType == SensorActuator::DRIVE_LINE_FAILURE_RELEASE)) {
            // Here the LEDs are written even for a single module, and the group call still
            // follows. Without a group, in the NONE case, the same failure skips a single module's
            // LEDs and makes no call.
            createModuleLeds(out, facts, isRelease, false);
        }
        break;
    }
    case EventGroupModel::VENT: {
        callName = QStringLiteral("eVG(lcid,");
        isDirectionInverted = facts.isDirectionInverted;
        break;
    }
    case EventGroupModel::WEATHER: {
        callName = QStringLiteral("eWG(lcid,");
        isDirectionInverted = facts.isDirectionInverted;
        break;
    }
    case EventGroupModel::NOTIFICATION:
        callName = QStringLiteral("eNG(lcid,");
        break;
    case EventGroupModel::KNX:
        callName = QStringLiteral("eKX(lcid,");
        break;
    case EventGroupModel::NONE:
        // Without a group there is no call to build, so each handled sensor type returns its own
        // statements. Any other type leaves callName empty and ends at the warning with an empty
        // list.
        switch (sensorType) {
        case SensorActuator::DRIVE_LINE_FAILURE:
            createModuleLeds(out, facts, isRelease, true);
            return out;
        case SensorActuator::MAINTENANCE:
            if (moduleFlag(moduleId, StandardModuleModel::CM_MAINTENANCE_SWITCH_NOTIFICATION_CONTACT)) {
                // The control module's own LED, wherever the module stands (0 when it is the unit's first).
                out << QStringLiteral("set_led(0,") + PicoCInterpreter::number(moduleId) + QLatin1Char(',')
                        + (isRelease ? QStringLiteral("0") : QStringLiteral("64")) + QStringLiteral(",8)");
            }
            // Alarm and release send the same MAINTENANCE_BLOCK command. The difference lies in
            // the lock argument, which ventLock sets to LOCK for a maintenance sensor's alarm and
            // to UNLOCK for its release.
            if (moduleFlag(moduleId, StandardModuleModel::CM_MAINTENANCE_BLOCK_VENTILATION)) {
                out << createSetAllDms(moduleId, EventGroupModel::NONE, isRelease,
                    PicoCInterpreter::number(PicoCEventGroup::MAINTENANCE_BLOCK));
            }
            return out;
        case SensorActuator::BATTERY_FAILURE:
            // A battery failure that ends sends nothing, while the end of a power supply failure,
            // in the next case, does send a command.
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

    // The group's number is set per program, so the variable made for another number is made again.
    if (facts.variableIndex != group->getIndex() || facts.variable.isEmpty()) {
        facts.variable = groupVariable(groupType, PicoCInterpreter::number(group->getIndex()));
        facts.variableIndex = group->getIndex();
    }
    const QString variable = facts.variable;
    const QString eventValue = PicoCInterpreter::number(SENSOR_TYPE_EVENT_BIT.value(sensorType));
    const QString argument
        = commandArgument(moduleId, defaultCommand, groupType, sensorType, isRelease, isDirectionInverted);
    const QString moduleText = PicoCInterpreter::number(moduleId);
    auto call = [&](const QString& command) -> QString {
        return callName % moduleText % QLatin1Char(',') % command % QLatin1Char(',') % eventValue % QLatin1Char(',')
            % variable % QLatin1Char(')');
    };
    out << call(argument);

    if (groupType == EventGroupModel::VENT && !isRelease) {
        const int openMode = moduleItem(moduleId, StandardModuleModel::VENT_MODE_OPEN_BUTTON);
        const int closeMode = moduleItem(moduleId, StandardModuleModel::VENT_MODE_CLOSE_BUTTON);
        // The button is picked by the sensor's own type, while the call above goes by the
        // sensorType argument.
        if (isOneOf(type,
                { SensorActuator::VENT_SWITCH_FRONT_PANEL_OPEN, SensorActuator::VENT_SWITCH_EXTERNAL_BUTTON_OPEN,
                    SensorActuator::CSM_VENT_SWITCH_EXTERNAL_BUTTON_OPEN })) {
            // An impulse button or a delayed opening gets its release in the same program. A
            // SELF_SUSTAIN button with no delay gets the first call alone; with an open delay of
            // 10 it gets both, and both are in the list before createDelayFeedback runs. A deadman
            // button is left out because ventReleaseCommand handles its letting go.
            if (openMode != StandardModuleModel::DEADMAN
                && (openMode == StandardModuleModel::IMPULSE_GENERATOR || group->getOpenDelay() > 0)) {
                out << call(PicoCInterpreter::number(PicoCEventGroup::RELEASE));
            }
        } else if (isOneOf(type,
                       { SensorActuator::VENT_SWITCH_FRONT_PANEL_CLOSE,
                           SensorActuator::VENT_SWITCH_EXTERNAL_BUTTON_CLOSE,
                           SensorActuator::CSM_VENT_SWITCH_EXTERNAL_BUTTON_CLOSE })) {
            if (closeMode != StandardModuleModel::DEADMAN
                && (closeMode == StandardModuleModel::IMPULSE_GENERATOR || group->getCloseDelay() > 0)) {
                out << call(PicoCInterpreter::number(PicoCEventGroup::RELEASE));
            }
        }
        // The stored value is read back by openToggle and closeToggle. With a deadman open button
        // and a SELF_SUSTAIN_WITH_STOP close button the store stays, because closeToggle depends
        // on it.
        const bool skipStore = openMode == StandardModuleModel::DEADMAN
            && (closeMode == StandardModuleModel::SELF_SUSTAIN || closeMode == StandardModuleModel::IMPULSE_GENERATOR);
        if (!skipStore) {
            if (fitsLastCommand(moduleId)) {
                // The store has to follow the call, since argument may itself read lastCommand.
                // With module 3 toggling and lastCommand[3] at 1, call and store both yield 0.
                // Stored first, the call would read that 0 and send 1.
                out << QString(QStringLiteral("lastCommand[") % moduleText % QStringLiteral("]=") % argument);
            } else {
                qWarning() << "module id" << moduleId << "lies outside the program's last-command array;"
                           << "its vent command is not stored";
            }
        }
    }

    // Must stay the last step: a started delay parks every statement written so far, LEDs and the
    // lastCommand store included. Anything added later would run at once.
    createDelayFeedback(out, group, sensorType, isRelease, moduleId);
    return out;
}

// Returns the command as text for the controller's program: a number, or for a toggling vent
// button an expression that is evaluated there. Cases that don't settle the command themselves
// return defaultCommand, as KNX groups do.
QString PicoCSensor::commandArgument(int moduleId, int defaultCommand, EventGroupModel::Type groupType,
    SensorActuator::Type sensorType, bool isRelease, bool isDirectionInverted) const
{
    const QString fallback = PicoCInterpreter::number(defaultCommand);
    const bool isPowerModuleFailure
        = sensorType == SensorActuator::BATTERY_FAILURE || sensorType == SensorActuator::POWER_SUPPLY_FAILURE;
    switch (groupType) {
    case EventGroupModel::SHEV:
        if (isRelease) {
            return PicoCInterpreter::number(SENSOR_TYPE_DEFAULT_COMMAND.value(sensorType));
        }
        // With smoke detector evaluation chosen, a failure of the reset line sends RELEASE in
        // place of the default command.
        if (sensorType == SensorActuator::BREAKING_GLASS_UNIT_RESET_FAILURE
            && moduleItem(moduleId, StandardModuleModel::CM_BREAK_GLASS_UNIT_EMG_CLOSE_SURVEILLANCE)
                == StandardModuleModel::SHOW_FAILURE_AND_EVALUATE_SMOKE_DETECTORS) {
            return PicoCInterpreter::number(PicoCEventGroup::RELEASE);
        }
        return fallback;
    case EventGroupModel::VENT:
        if (isRelease) {
            return ventReleaseCommand(moduleId, defaultCommand);
        }
        // An inverted group swaps the toggles, and with them the button whose mode is read. A
        // sensor with the OPEN command then goes by the close button's mode and sends CLOSE, or 0
        // if that button toggles and 2 was stored last.
        if (defaultCommand == PicoCEventGroup::OPEN) {
            return isDirectionInverted ? closeToggle(moduleId) : openToggle(moduleId);
        }
        if (defaultCommand == PicoCEventGroup::CLOSE) {
            return isDirectionInverted ? openToggle(moduleId) : closeToggle(moduleId);
        }
        return fallback;
    case EventGroupModel::WEATHER:
        if (isRelease) {
            return PicoCInterpreter::number(PicoCEventGroup::RELEASE);
        }
        return isDirectionInverted ? PicoCInterpreter::number(PicoCEventGroup::OPEN) : fallback;
    case EventGroupModel::NOTIFICATION:
        // The two power module failures use the default command on release and OPEN on alarm. The
        // other sensors use the default command on alarm and STOP on release.
        if (isRelease) {
            return isPowerModuleFailure ? fallback : PicoCInterpreter::number(PicoCEventGroup::STOP);
        }
        return isPowerModuleFailure ? PicoCInterpreter::number(PicoCEventGroup::OPEN) : fallback;
    case EventGroupModel::NONE:
        // isRelease plays no part here, as createGroupCall returns before this point when a
        // battery failure ends.
        if (sensorType == SensorActuator::BATTERY_FAILURE) {
            switch (moduleItem(moduleId, StandardModuleModel::PM_BATTERY_FAILURE_BEHAVIOUR)) {
            case StandardModuleModel::CLOSE_WINDOWS:
                return PicoCInterpreter::number(PicoCEventGroup::CLOSE);
            case StandardModuleModel::OPEN_WINDOWS:
                return PicoCInterpreter::number(PicoCEventGroup::OPEN);
            default:
                return fallback;
            }
        }
        // The command is only half of the behaviour, since ventLock reads the same item for the
        // lock. CLOSE_VENTILATION, for example, sends RELEASE with OPEN_LOCK on the alarm and
        // RELEASE with UNLOCK afterwards. A new item value has to be considered in both places.
        if (sensorType == SensorActuator::POWER_SUPPLY_FAILURE) {
            switch (moduleItem(moduleId, StandardModuleModel::PM_POWER_FAILURE_BEHAVIOUR)) {
            case StandardModuleModel::POWER_SAVING_MODE:
                return PicoCInterpreter::number(PicoCEventGroup::RELEASE);
            case StandardModuleModel::CLOSE_ALL_WINDOWS:
                return isRelease ? PicoCInterpreter::number(PicoCEventGroup::RELEASE)
                                 : PicoCInterpreter::number(PicoCEventGroup::CLOSE);
            case StandardModuleModel::OPEN_ALL_WINDOWS:
                return isRelease ? PicoCInterpreter::number(PicoCEventGroup::RELEASE)
                                 : PicoCInterpreter::number(PicoCEventGroup::OPEN);
            case StandardModuleModel::CLOSE_VENTILATION:
            case StandardModuleModel::OPEN_VENTILATION:
                return PicoCInterpreter::number(PicoCEventGroup::RELEASE);
            default:
                return fallback;
            }
        }
        return isRelease ? PicoCInterpreter::number(PicoCEventGroup::RELEASE) : fallback;
    default:
        return fallback;
    }
}

// Gives OPEN, or for an open button that toggles with stop an expression worked out at each press.
// Starting from lastCommand[3] at 0, repeated presses on module 3 send 1, 0, 1. A stored 2 also
// gives 1, so only an open that follows an open turns into 0.
QString PicoCSensor::openToggle(int moduleId) const
{
    // An id outside the array falls back to the plain command, so no out-of-range index gets into
    // the expression.
    if (modules.contains(moduleId) && fitsLastCommand(moduleId)
        && moduleItem(moduleId, StandardModuleModel::VENT_MODE_OPEN_BUTTON)
            == StandardModuleModel::SELF_SUSTAIN_WITH_STOP) {
        return QStringLiteral("((lastCommand[") + PicoCInterpreter::number(moduleId) + QStringLiteral("]==1)?0:1)");
    }
    return PicoCInterpreter::number(PicoCEventGroup::OPEN);
}

// Mirrors openToggle with 2 for close: a stored 2 gives 0, while a stored 0 or 1 gives 2.
QString PicoCSensor::closeToggle(int moduleId) const
{
    if (modules.contains(moduleId) && fitsLastCommand(moduleId)
        && moduleItem(moduleId, StandardModuleModel::VENT_MODE_CLOSE_BUTTON)
            == StandardModuleModel::SELF_SUSTAIN_WITH_STOP) {
        return QStringLiteral("((lastCommand[") + PicoCInterpreter::number(moduleId) + QStringLiteral("]==2)?0:2)");
    }
    return PicoCInterpreter::number(PicoCEventGroup::CLOSE);
}

// A deadman button sends STOP when let go, other modes send RELEASE. The button is chosen by the
// sensor type's own command, without regard to an inverted direction. With no modules known the
// answer is RELEASE.
QString PicoCSensor::ventReleaseCommand(int moduleId, int defaultCommand) const
{
    if (!modules.isEmpty()) {
        if (defaultCommand == PicoCEventGroup::OPEN
            && moduleItem(moduleId, StandardModuleModel::VENT_MODE_OPEN_BUTTON) == StandardModuleModel::DEADMAN) {
            return PicoCInterpreter::number(PicoCEventGroup::STOP);
        }
        if (defaultCommand == PicoCEventGroup::CLOSE
            && moduleItem(moduleId, StandardModuleModel::VENT_MODE_CLOSE_BUTTON) == StandardModuleModel::DEADMAN) {
            return PicoCInterpreter::number(PicoCEventGroup::STOP);
        }
    }
    return PicoCInterpreter::number(PicoCEventGroup::RELEASE);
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

// The command is inserted as it stands, so it must already be a valid expression for the
// controller.
QString PicoCSensor::createSetAllDms(
    int moduleId, EventGroupModel::Type groupType, bool isRelease, QString command) const
{
    return QStringLiteral("set_all_dms(") + command + QLatin1Char(',')
        + PicoCInterpreter::number(ventLock(moduleId, groupType, isRelease)) + QLatin1Char(')');
}

// A lock comes only from an alarm without a group; a release or any group type gives UNLOCK. The
// decision goes by the sensor's own type, so a sensor that is neither a maintenance nor a power
// supply one never locks.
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
