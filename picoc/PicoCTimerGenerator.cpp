#include "picoc/PicoCTimerGenerator.h"

#include "model/eventgroups/AutomationRule.h"
#include "model/eventgroups/Vent.h"
#include "picoc/PicoCCommand.h"
#include "picoc/PicoCInterpreter.h"
#include "picoc/PicoCSensor.h"
#include "picoc/SensorTypeTables.h"

#include <QDebug>
#include <QMap>

bool PicoCTimerGenerator::createTimerFunction(
    QStringList& out, QList<QSharedPointer<EventGroupModel>> groups, char canId)
{
    QObject scratch;
    // Ascending timer numbers, so the same configuration always gives the same text.
    QMap<int, QVector<PicoCCommand*>> cases;
    // A sensor on no module: the rule's command does not depend on a module's settings.
    const PicoCSensor sensor(nullptr);
    for (const QSharedPointer<EventGroupModel>& group : qAsConst(groups)) {
        if (!group || group->getType() != EventGroupModel::VENT || !group->containsAnySensorWithCanId(canId)) {
            continue;
        }
        const auto* vent = dynamic_cast<const Vent*>(group.data());
        if (!vent) {
            continue;
        }
        for (int i = 0; i < vent->getRuleCount(); ++i) {
            const AutomationRule rule = vent->getRule(i);
            // Without a month the timer file has no entry for the rule and never fires it. Its timer id is then
            // not one of this upload: left from an earlier one, it may be the number another rule now has, and a
            // case for it would answer that rule's timer with this rule's command.
            if ((rule.getMonths() & AutomationRule::allMonths) == 0) {
                continue;
            }
            SensorActuator::Type sensorType;
            switch (rule.getCommand()) {
            case 1:
                sensorType = SensorActuator::VENT_SWITCH_EXTERNAL_BUTTON_OPEN;
                break;
            case 2:
                sensorType = SensorActuator::VENT_SWITCH_EXTERNAL_BUTTON_CLOSE;
                break;
            case 3:
                sensorType = SensorActuator::VENT_SWITCH_EXTERNAL_BUTTON_STOP;
                break;
            default:
                // A rule whose command was never chosen has nothing to send; its timer fires into no case.
                qWarning() << "automation rule" << i << "of vent group" << group->getIndex() << "has command"
                           << rule.getCommand() << "; no timer case written";
                continue;
            }
            const QString argument = sensor.commandArgument(0, SENSOR_TYPE_DEFAULT_COMMAND.value(sensorType),
                EventGroupModel::VENT, sensorType, rule.getCommand() == 3, vent->isDirectionInverted());
            const QString statement = QStringLiteral("eVG(lcid,0,") + argument + QLatin1Char(',')
                + PicoCInterpreter::number(SENSOR_TYPE_EVENT_BIT.value(sensorType)) + QLatin1Char(',')
                + PicoCSensor::groupVariable(EventGroupModel::VENT, PicoCInterpreter::number(group->getIndex()))
                + QLatin1Char(')');
            cases.insert(rule.getTimerId(), { new PicoCCommand(&scratch, statement) });
        }
    }
    if (cases.isEmpty()) {
        return false;
    }
    QVector<PicoCCommand*> caseNodes;
    for (auto it = cases.constBegin(); it != cases.constEnd(); ++it) {
        caseNodes << new PicoCCommand(&scratch, PicoCCommand::CASE, { QString::number(it.key()) }, it.value());
    }
    auto* loop = new PicoCCommand(&scratch, PicoCCommand::WHILE, { QStringLiteral("get_tmr(&nr)") },
        { new PicoCCommand(&scratch, PicoCCommand::SWITCH, { QStringLiteral("nr") }, caseNodes) });
    PicoCCommand function(nullptr, PicoCCommand::FUNCTION, { QStringLiteral("void ch_tmr") },
        { new PicoCCommand(&scratch, QStringLiteral("char nr")), loop });
    PicoCInterpreter::renderCommand(out, &function);
    return true;
}
