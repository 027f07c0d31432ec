#pragma once

#include "SimModule.h"

#include <QByteArray>
#include <QMap>
#include <QString>

// One simulated control unit of an installation, addressed by its CAN id.
struct SimUnit
{
    int canId = 0;
    QMap<QString, QByteArray> files; // "sc.jsn" holds the control-module parameters
    QMap<int, SimModule> modules;
    // second, minute, hour, day, month, year - 2000, weekday (bit 7: flag), as the set-time request writes it
    QByteArray clock = QByteArray(7, '\0');
    QByteArray maintenance; // the 68 bytes of the last maintenance request
    quint32 maintenanceWord = 0;
    int restarts = 0;
};
