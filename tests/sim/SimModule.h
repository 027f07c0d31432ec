#pragma once

#include <QByteArray>
#include <QMap>

// One simulated module on a unit's CAN bus.
struct SimModule
{
    int moduleId = 0;
    int type = 0;
    quint8 hardwareRevision = 1;
    quint8 firmwareVersion = 0x10; // high nibble major, low nibble minor
    qint8 firmwarePatch = 0;
    quint16 firmwareDate = 0; // bits 9-15 year - 2000, 5-8 month, 0-4 day
    QByteArray liveData = "{}"; // JSON text of the live values
    QMap<int, int> parameters; // parameter number -> 16-bit value
    QMap<int, QByteArray> pages; // firmware page number -> 128 data bytes
    bool inBootloader = false;
    int restarts = 0;
};
