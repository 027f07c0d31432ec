#pragma once

#include <QHash>
#include <QObject>
#include <QSharedPointer>
#include <QStringList>
#include <QVector>

class DataPointContainerModel;

// Base of the generators of the group definitions. Holds the group command numbers and the KNX registries that
// the definitions fill and the KNX poll of the IMK event function reads.
class PicoCEventGroup : public QObject
{
    Q_OBJECT

public:
    enum Command : int
    {
        STOP = 0,
        OPEN = 1,
        CLOSE = 2,
        RELEASE = 4,
        MAINTENANCE_BLOCK = 5,
        NONE = 6
    };
    Q_ENUM(Command)

    // KNX module id -> input address -> the group variables that own the address (the first group that lists it).
    static QHash<int, QHash<int, QStringList>> knxGroupRegistry;
    // Input address -> the data-point containers that vent groups use at that address.
    static QHash<int, QVector<QSharedPointer<DataPointContainerModel>>> ventDataPointRegistry;
};
