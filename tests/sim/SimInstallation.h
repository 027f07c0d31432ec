#pragma once

#include "SimUnit.h"

#include <QByteArray>
#include <QMap>

// What the simulated installation holds beyond the link: its units by CAN id, which of them the program is
// connected to, the connected control module's firmware, Wi-Fi and flash memory, and how it restarts and formats.
struct SimInstallation
{
    static constexpr quint32 flashBase = 0x08000000;
    static constexpr int flashSize = 0x80000;

    QMap<int, SimUnit> units;
    int ownCanId = 0;
    int lastCanAddress = 0;
    quint8 firmwareVersion = 0x10;
    qint8 firmwarePatch = 0;
    quint16 firmwareDate = 0;
    QByteArray wifiSsid;
    QByteArray wifiPassword;
    bool bootloader = false;
    int restartAwayMs = 200;
    QByteArray formatWord;
    int formatCount = 0;
    QByteArray flash = QByteArray(flashSize, '\xFF');
    // Flash written since the bootloader was entered: the unit runs that image after its restart.
    bool flashWritten = false;
    // A unit that leaves the read of a file it does not hold unanswered (instead of an empty file).
    bool silentOnMissingFiles = false;

    // The unit of that CAN id; 0 addresses the connected unit. Null when there is none.
    SimUnit* unitFor(int canId);
    const SimUnit* unitFor(int canId) const;

    // A restart of the connected unit: as a real unit does, it comes back with the CAN address and the installation's
    // last address that its parameter file names; it keeps its own address when another unit on the bus holds the
    // one named. The program gives a new unit its address that way and then reaches it under it.
    void takeParameterAddress();
};
