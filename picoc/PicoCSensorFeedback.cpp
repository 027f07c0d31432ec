// The LED and delay feedback of a sensor's statements: the delay timers with the statements they hold back, and the
// LEDs of the sensor modules.

#include "picoc/PicoCSensor.h"

#include "model/eventgroups/Notification.h"
#include "model/modules/StandardModuleModel.h"
#include "picoc/PicoCCommand.h"
#include "picoc/PicoCEventGroup.h"
#include "picoc/PicoCInterpreter.h"
#include "picoc/SensorTypeTables.h"

#include <QStringBuilder>

#include <algorithm>

// Expects a finished statement list. For each delay that applies it calls createSetDel, which
// either parks the whole list behind a timer or just adds a set_del with 0. Timer kind 1 goes with
// the open delay, 2 with the close delay and 6 with a notification's delay. A group whose delays
// are 0 or less leaves the list untouched. LED statements added after a parking call stay in the
// list and run at once, not after the delay.
void PicoCSensor::createDelayFeedback(QStringList& out, QSharedPointer<EventGroupModel> group,
    SensorActuator::Type sensorType, bool isRelease, int moduleId)
{
    const int defaultCommand = SENSOR_TYPE_DEFAULT_COMMAND.value(sensorType);
    const int index = group->getIndex();
    const int openDelay = group->getOpenDelay();
    const int closeDelay = group->getCloseDelay();
    const QString m = PicoCInterpreter::number(moduleId);
    // The explicit QString return type is needed: the % operators build a QStringBuilder that
    // refers to its operands, and some of these are temporaries that end with the statement.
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
            // A stop starts no delay. It writes set_del with 0 for each direction that has one, so
            // an open delay of 30 and a close delay of 0 give a statement for the kind 1 timer
            // alone.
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
        // Outside deadman mode the release leaves the timer alone, so a delay begun by the press
        // keeps running after the button is let go. In deadman mode the release goes on and sets
        // the timer to 0.
        if (!isDeadman && isRelease) {
            return;
        }
        const QString blockLed = opens ? openBlockLed() : closeBlockLed();
        if (isDriveModule(moduleId)) {
            if (isRelease) {
                createSetDel(out, 0, index, kind, blockLed);
            } else {
                // Parking empties the list, so the LED statement below has to come after it to run
                // at once. The block LED is parked instead, ahead of each held-back statement.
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
        // If the cast fails, the delay counts as 0 and no timer statement is written.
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
    // Only these three commands give feedback; the LED texts are built for them alone.
    if (defaultCommand != PicoCEventGroup::STOP && defaultCommand != PicoCEventGroup::OPEN
        && defaultCommand != PicoCEventGroup::CLOSE) {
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
            // The open delay has to be handled before the close delay. createSetDel parks what the
            // list holds so far, so a set_del for the close timer written first would be held back
            // with the calls. The CLOSE case keeps the mirrored order for the same reason.
            createSetDel(out, isRelease ? 0 : openDelay, index, 1, blockLed);
            out << busyLed;
        }
        if (closeDelay > 0) {
            createSetDel(out, 0, index, 2, blockLed);
        }
        break;
    case PicoCEventGroup::CLOSE:
        if (closeDelay > 0) {
            // A release normally sets the close timer to 0. With a closeDelay of 20, a reset
            // release starts the 20 only if the module has one of the two BMZ signal line items
            // set.
            bool start = !isRelease;
            if (isRelease && sensorType == SensorActuator::BREAKING_GLASS_UNIT_RESET) {
                // A fire panel's dropping signal closes after the delay like a pressed reset.
                const QVector<SharedSensorActuator> resets
                    = group->getSensorsFromType({ SensorActuator::BREAKING_GLASS_UNIT_RESET });
                const QSharedPointer<StandardModuleModel> module = modules.value(moduleId);
                for (const SharedSensorActuator& sensor : resets) {
                    // The cast brings the sensor's id into the signed range before the comparison,
                    // e.g. 255 becomes -1. An unknown module matches no sensor and leaves start
                    // false.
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

// With a delay other than 0 the list moves into the timer's parked commands and a single set_del
// takes its place. With 0 the list stays, set_del goes at its end and ledStatement is unused.
// Example: out holds A and B, ledStatement is L and delay is 5. The parked lines are L, A, L, B,
// and out ends up with just the set_del for 5. The callers pass 0 or a positive delay.
void PicoCSensor::createSetDel(QStringList& out, int delay, int groupIndex, int delayKind, QString ledStatement)
{
    const int timer = PicoCInterpreter::getDelayTimerIndex(delayKind, groupIndex);
    if (delay != 0) {
        // The registry owns the parked node until the next program starts. The statements are the lines of one
        // node, which renders as one node per statement would.
        QVector<QString> lines;
        lines.reserve(ledStatement.isEmpty() ? out.size() : 2 * out.size());
        for (const QString& text : qAsConst(out)) {
            if (!ledStatement.isEmpty()) {
                lines << ledStatement;
            }
            lines << text;
        }
        // Nothing to hold back still gives the timer its (empty) block.
        QVector<PicoCCommand*> parked;
        if (!lines.isEmpty()) {
            parked << new PicoCCommand(nullptr, PicoCCommand::STATEMENT, lines, {});
        }
        PicoCInterpreter::addDelayedCommands(timer, parked);
        out.clear();
    }
    out << QString(QStringLiteral("set_del(") % PicoCInterpreter::number(timer) % QLatin1Char(',')
        % PicoCInterpreter::number(delay) % QLatin1Char(')'));
}

void PicoCSensor::createModuleLeds(
    QStringList& out, QHash<int, QVector<int>> sensorModules, bool isRelease, bool skipSingleModule)
{
    if (skipSingleModule && isSingleModule(sensorModules)) {
        return;
    }
    appendModuleLeds(out, PicoCGroupFacts::ledModules(sensorModules), isRelease);
}

void PicoCSensor::createModuleLeds(
    QStringList& out, PicoCGroupFacts::Facts& facts, bool isRelease, bool skipSingleModule)
{
    if (skipSingleModule && isSingleModule(PicoCGroupFacts::sensorModulesOf(facts))) {
        return;
    }
    appendModuleLeds(out, PicoCGroupFacts::ledModules(facts), isRelease);
}

// True for one key holding one module, e.g. {0:[3]}, but not for {0:[3,5]} or {0:[3],1:[2]}. The
// size test has to come first, because constBegin of an empty hash must not be dereferenced; an
// empty hash counts as not single.
bool PicoCSensor::isSingleModule(const QHash<int, QVector<int>>& sensorModules)
{
    return sensorModules.size() == 1 && sensorModules.constBegin().value().size() == 1;
}

// Writes one ready-made statement for a unit without an array tail, and two for a unit with one:
// the array's declaration, then the set_led_a call that names it. For array number 7 both use the
// name arr7. Their order must be kept, as C needs the declaration first.
void PicoCSensor::appendModuleLeds(QStringList& out, const QVector<PicoCGroupFacts::LedModules>& leds, bool isRelease)
{
    const QString pattern = isRelease ? QStringLiteral("4097") : QStringLiteral("16388");
    for (const PicoCGroupFacts::LedModules& unit : leds) {
        if (unit.arrayTail.isEmpty()) {
            out << (isRelease ? unit.releaseStatement : unit.alarmStatement);
            continue;
        }
        // Each list gets an array of its own: the program declares it where it is used.
        const int array = PicoCInterpreter::nextLedArrayIndex();
        QString declaration;
        declaration.reserve(20 + unit.arrayTail.size());
        declaration += QLatin1String("char arr");
        PicoCInterpreter::appendNumber(declaration, array);
        declaration += unit.arrayTail;
        out << declaration;
        QString call;
        call.reserve(48);
        call += QLatin1String("set_led_a(");
        call += unit.unit;
        call += QLatin1String(",arr");
        PicoCInterpreter::appendNumber(call, array);
        call += QLatin1Char(',');
        call += unit.count;
        call += QLatin1Char(',');
        call += pattern;
        call += QLatin1String(",195)");
        out << call;
    }
}
