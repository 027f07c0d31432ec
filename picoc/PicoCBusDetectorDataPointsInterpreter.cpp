/*
 * Builds the text of the C function checkBdDp, which polls bus-detector messages in a loop and
 * calls the groups of the matching data points. createCheckFunction pairs data points with groups,
 * lets createBusBguCommand or createSmokeDetectorCommand make one if block per usable data point,
 * depending on its mode, and renders the finished tree into one string. The nodes have no parent,
 * so the tree must be deleted by hand once it is rendered.
 */
#include "picoc/PicoCBusDetectorDataPointsInterpreter.h"

#include "picoc/PicoCCommand.h"
#include "picoc/PicoCInterpreter.h"
#include "picoc/SensorTypeTables.h"

#include <QDebug>
#include <QStringBuilder>

namespace {

// Lists the keyword first, then the operands with "||" between them. Addresses 5 and 7 with offset
// 30 give "if", "35==mid", "||", "37==mid". An empty address list would leave the bare keyword, so
// the caller has to rule that out.
QVector<QString> addressCondition(const QVector<uint>& addresses, uint offset)
{
    QVector<QString> lines { QStringLiteral("if") };
    for (uint address : addresses) {
        if (lines.size() > 1) {
            lines << QStringLiteral("||");
        }
        lines << QString::number(address + offset) + QStringLiteral("==mid");
    }
    return lines;
}

QString groupCall(const QString& name, int command, int eventValue, const QString& variable)
{
    return name % QStringLiteral("(lcid,0,") % PicoCInterpreter::number(command) % QLatin1Char(',')
        % PicoCInterpreter::number(eventValue) % QLatin1Char(',') % variable % QLatin1Char(')');
}

QVector<PicoCCommand*> statements(const QStringList& texts)
{
    QVector<PicoCCommand*> nodes;
    for (const QString& text : texts) {
        nodes << new PicoCCommand(nullptr, text);
    }
    return nodes;
}

// The condition holds when at least one bit of the mask is set in the message.
// SMOKE_DETECTOR_ACTIVE is 10, that is 8 + 2, so either of those bits is enough.
PicoCCommand* branch(const QString& keyword, int mask, const QStringList& calls)
{
    return new PicoCCommand(
        nullptr, PicoCCommand::IF, { keyword, QStringLiteral("mev&") + QString::number(mask) }, statements(calls));
}

} // namespace

void PicoCBusDetectorDataPointsInterpreter::createCheckFunction(
    QStringList& out, QList<Group> groups, QVector<DataPoint> dataPoints, char canId)
{
    const QHash<DataPoint, QVector<Group>> dataPointGroups = getDataPointGroups(canId, groups, dataPoints);
    // The loop condition fills both variables through their addresses and the blocks test them, so
    // they are declared ahead of the loop.
    QVector<PicoCCommand*> body { new PicoCCommand(nullptr, QStringLiteral("char mid,mev")) };
    QVector<PicoCCommand*> blocks;
    // The blocks follow the data-point list, so the same configuration always gives the same text.
    for (const DataPoint& dataPoint : qAsConst(dataPoints)) {
        // A data point without groups passes this test, because getDataPointGroups enters it with
        // an empty list; its block then contains no group calls.
        if (!dataPoint || !dataPointGroups.contains(dataPoint)) {
            continue;
        }
        const int mode = dataPoint->getMode();
        if (mode != DataPointContainerModel::BUS_BGU && mode != DataPointContainerModel::SMOKEDETECTOR) {
            continue;
        }
        if (dataPoint->getAddresses().isEmpty()) {
            // A condition without any address would not compile; such a point has no device to listen to.
            qWarning() << "bus-detector data point" << dataPoint->getUiId() << "has no address; no block written";
            continue;
        }
        if (mode == DataPointContainerModel::BUS_BGU) {
            blocks << createBusBguCommand(dataPoint->getAddresses(), dataPointGroups.value(dataPoint));
        } else {
            blocks << createSmokeDetectorCommand(dataPoint->getAddresses(), dataPointGroups.value(dataPoint));
        }
    }
    // Without blocks the loop is left out, but the function is still written with just its
    // declaration.
    if (!blocks.isEmpty()) {
        body << new PicoCCommand(nullptr, PicoCCommand::WHILE, { QStringLiteral("get_mmdev(&mid,&mev)") }, blocks);
    }
    PicoCCommand* function
        = new PicoCCommand(nullptr, PicoCCommand::FUNCTION, { QStringLiteral("void checkBdDp") }, body);
    // One entry for the whole function: the program has nothing between its lines.
    QString text;
    PicoCInterpreter::renderCommandText(text, function);
    out << text;
    // Rendering has copied what is needed into the text. Deleting from the root takes the loop,
    // the blocks and their statements along.
    PicoCCommand::deleteCommands({ function });
}

// Matches a sensor to a data point by comparing the sensor's uiId with the data point's number
// written in decimal. Only bus data point sensors of the given control unit count.
QHash<PicoCBusDetectorDataPointsInterpreter::DataPoint, QVector<PicoCBusDetectorDataPointsInterpreter::Group>>
PicoCBusDetectorDataPointsInterpreter::getDataPointGroups(
    char canId, QList<Group> groups, QVector<DataPoint> dataPoints)
{
    // One walk over the groups' members indexes them by data point, instead of one walk per data point.
    QHash<QString, QVector<Group>> groupsByUiId;
    for (const Group& group : qAsConst(groups)) {
        if (!group) {
            continue;
        }
        // Starts afresh for each group: a group that holds the same data point twice is entered
        // once, while a data point held by two groups gets both.
        QVector<QString> seen;
        const auto groupSensors = group->getSensors();
        for (const SharedSensorActuator& sensor : groupSensors) {
            if (!sensor || sensor->canId() != canId || sensor->type() != SensorActuator::BUS_DATA_POINT) {
                continue;
            }
            const QString uiId = sensor->uiId();
            if (seen.contains(uiId)) {
                continue;
            }
            seen << uiId;
            groupsByUiId[uiId] << group;
        }
    }
    QHash<DataPoint, QVector<Group>> result;
    for (const DataPoint& dataPoint : qAsConst(dataPoints)) {
        if (dataPoint) {
            result.insert(dataPoint, groupsByUiId.value(QString::number(dataPoint->getUiId())));
        }
    }
    return result;
}

// Collects the calls per event over all groups first, so that one branch serves several groups.
// SHEV groups fill the emergency lists and VENT groups the vent lists; groups of other types add
// nothing.
PicoCCommand* PicoCBusDetectorDataPointsInterpreter::createBusBguCommand(QVector<uint> addresses, QVector<Group> groups)
{
    QStringList emergencyOpen;
    QStringList emergencyClose;
    QStringList ventOpen;
    QStringList ventClose;
    QStringList ventRelease;
    const int open = SENSOR_TYPE_DEFAULT_COMMAND.value(SensorActuator::BREAKING_GLASS_UNIT_OPEN);
    const int close = SENSOR_TYPE_DEFAULT_COMMAND.value(SensorActuator::BREAKING_GLASS_UNIT_RESET);
    const int ventOpenCommand = SENSOR_TYPE_DEFAULT_COMMAND.value(SensorActuator::CSM_VENT_SWITCH_EXTERNAL_BUTTON_OPEN);
    const int ventCloseCommand
        = SENSOR_TYPE_DEFAULT_COMMAND.value(SensorActuator::CSM_VENT_SWITCH_EXTERNAL_BUTTON_CLOSE);
    for (const Group& group : qAsConst(groups)) {
        const QString index = QString::number(group->getIndex());
        if (group->getType() == EventGroupModel::SHEV) {
            const QString variable = PicoCInterpreter::shevPrefix + index;
            emergencyOpen << groupCall(QStringLiteral("eSG"), open, EMERGENCY_OPEN, variable);
            emergencyClose << groupCall(QStringLiteral("eSG"), close, EMERGENCY_CLOSE, variable);
        } else if (group->getType() == EventGroupModel::VENT) {
            const QString variable = PicoCInterpreter::ventPrefix + index;
            ventOpen << groupCall(QStringLiteral("eVG"), ventOpenCommand, VENT_OPEN, variable);
            ventClose << groupCall(QStringLiteral("eVG"), ventCloseCommand, VENT_CLOSE, variable);
            ventRelease << groupCall(QStringLiteral("eVG"), 4, VENT_RELEASE, variable);
        }
    }
    QVector<PicoCCommand*> children;
    // The open and close lists grow together, so testing one of them covers both. Open is tested
    // first: a message with mask 24 (8 + 16) runs the open calls only.
    if (!emergencyOpen.isEmpty()) {
        children << branch(QStringLiteral("if"), EMERGENCY_OPEN_ACTIVE, emergencyOpen)
                 << branch(QStringLiteral("else if"), EMERGENCY_CLOSE_ACTIVE, emergencyClose);
    }
    if (!ventOpen.isEmpty()) {
        // The vent part starts the chain when there are no SHEV calls and otherwise continues it.
        // With both kinds of group, a message with mask 40 (8 + 32) therefore runs the emergency
        // calls and skips the vent calls. The final else releases the vents when none of the
        // tested bits is set.
        children << branch(
            emergencyOpen.isEmpty() ? QStringLiteral("if") : QStringLiteral("else if"), VENT_OPEN_ACTIVE, ventOpen)
                 << branch(QStringLiteral("else if"), VENT_CLOSE_ACTIVE, ventClose)
                 << new PicoCCommand(nullptr, PicoCCommand::ELSE, {}, statements(ventRelease));
    }
    // The offset makes a device with address 5 match a message whose mid is 35; smoke detectors
    // are compared without an offset.
    return new PicoCCommand(nullptr, PicoCCommand::IF, addressCondition(addresses, 30), children);
}

// Only SHEV groups get a call here. If the data point has none, the inner branch is created with
// an empty body.
PicoCCommand* PicoCBusDetectorDataPointsInterpreter::createSmokeDetectorCommand(
    QVector<uint> addresses, QVector<Group> groups)
{
    QStringList calls;
    const int open = SENSOR_TYPE_DEFAULT_COMMAND.value(SensorActuator::BREAKING_GLASS_UNIT_OPEN);
    for (const Group& group : qAsConst(groups)) {
        if (group->getType() == EventGroupModel::SHEV) {
            calls << groupCall(QStringLiteral("eSG"), open, EMERGENCY_OPEN,
                PicoCInterpreter::shevPrefix + QString::number(group->getIndex()));
        }
    }
    return new PicoCCommand(nullptr, PicoCCommand::IF, addressCondition(addresses, 0),
        { branch(QStringLiteral("if"), SMOKE_DETECTOR_ACTIVE, calls) });
}
