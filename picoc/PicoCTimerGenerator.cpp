#include "picoc/PicoCTimerGenerator.h"

#include "model/eventgroups/AutomationRule.h"
#include "model/eventgroups/Vent.h"
#include "picoc/PicoCCommand.h"
#include "picoc/PicoCInterpreter.h"
#include "picoc/PicoCSensor.h"
#include "picoc/PicoCTextWriter.h"
#include "picoc/SensorTypeTables.h"

#include <QDebug>
#include <QMap>
#include <QStringBuilder>

bool PicoCTimerGenerator::createTimerFunction(
    QStringList& out, QList<QSharedPointer<EventGroupModel>> groups, char canId)
{
    // Ascending timer numbers, so the same configuration always gives the same text.
    QMap<int, QString> cases;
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
            cases.insert(rule.getTimerId(),
                QStringLiteral("eVG(lcid,0,") % argument % QLatin1Char(',')
                    % PicoCInterpreter::number(SENSOR_TYPE_EVENT_BIT.value(sensorType)) % QLatin1Char(',')
                    % PicoCSensor::groupVariable(EventGroupModel::VENT, PicoCInterpreter::number(group->getIndex()))
                    % QLatin1Char(')'));
        }
    }
    if (cases.isEmpty()) {
        return false;
    }
    // Written straight into the program text: the function is one entry of the program's lines.
    QString text;
    text.reserve(64 + 48 * cases.size());
    {
        PicoCTextWriter writer(text);
        writer.open(PicoCCommand::FUNCTION, QStringLiteral("void ch_tmr"));
        writer.statement(QStringLiteral("char nr"));
        writer.open(PicoCCommand::WHILE, QStringLiteral("get_tmr(&nr)"));
        writer.open(PicoCCommand::SWITCH, QStringLiteral("nr"));
        for (auto it = cases.constBegin(); it != cases.constEnd(); ++it) {
            writer.open(PicoCCommand::CASE, QString::number(it.key()));
            writer.statement(it.value());
            writer.close();
        }
    }
    out << text;
    return true;
}
