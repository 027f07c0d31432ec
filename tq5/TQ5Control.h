#pragma once

#include <QtGlobal>

#include <array>

// One drive line (X1 to X6) of a TQ5 configuration.
struct TQ5Control
{
    static constexpr int hundredthsPerSecond = 100;

    quint16 identifier = 0; // 1 to 6
    quint16 drivelineOffTime = 0; // seconds until the line's supply switches off
    quint16 drivelineStopTime = 0; // run time towards open, hundredths of a second
    quint16 autoCloseTime = 0; // seconds until the line closes by itself
    quint16 spareWord = 0; // kept in the file only
    std::array<quint8, 4> parameterBytes {};
    bool positioningMode = false;
    bool startStop = false;
    bool useLK3 = false;
    bool ventilationDisabled = false;

    // The stop time in whole seconds, the unit in which it is edited and documented.
    int drivelineStopSeconds() const { return int(drivelineStopTime) / hundredthsPerSecond; }
};
