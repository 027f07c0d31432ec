#pragma once

#include "model/eventgroups/DataPointContainerModel.h"
#include "model/eventgroups/EventGroupModel.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QStringList>
#include <QVector>

class PicoCCommand;

// Writes "checkBdDp", the function that fetches the messages of the bus-detector line and sends them to the SHEV
// and vent groups of their data points. Static functions only.
class PicoCBusDetectorDataPointsInterpreter : public QObject
{
    Q_OBJECT

public:
    // Event value of the group calls.
    enum BusBGUCommands : int
    {
        EMERGENCY_OPEN = 16384,
        EMERGENCY_CLOSE = 32768,
        VENT_OPEN = 65536,
        VENT_CLOSE = 131072,
        VENT_RELEASE = 0
    };
    Q_ENUM(BusBGUCommands)

    // Masks tested against a message's event mask.
    enum BusBGUEvents : int
    {
        SMOKE_DETECTOR_ACTIVE = 10,
        EMERGENCY_OPEN_ACTIVE = 8,
        EMERGENCY_CLOSE_ACTIVE = 16,
        VENT_OPEN_ACTIVE = 32,
        VENT_CLOSE_ACTIVE = 64
    };
    Q_ENUM(BusBGUEvents)

    using DataPoint = QSharedPointer<DataPointContainerModel>;
    using Group = QSharedPointer<EventGroupModel>;

    static void createCheckFunction(QStringList& out, QList<Group> groups, QVector<DataPoint> dataPoints, char canId);
    // Each data point with the groups that hold it on this control unit (in group order, each group once).
    static QHash<DataPoint, QVector<Group>> getDataPointGroups(
        char canId, QList<Group> groups, QVector<DataPoint> dataPoints);
    // The nodes have no parent; the caller deletes them with PicoCCommand::deleteCommands.
    static PicoCCommand* createBusBguCommand(QVector<uint> addresses, QVector<Group> groups);
    static PicoCCommand* createSmokeDetectorCommand(QVector<uint> addresses, QVector<Group> groups);

private:
    PicoCBusDetectorDataPointsInterpreter() = default;
};
