#pragma once

#include "tq5/TQ5Control.h"
#include "tq5/TQ5Switcher.h"

#include <QBitArray>
#include <QString>

#include <array>

// Everything of a TQ5 that the user configures: six drive lines, 24 switch inputs and the general settings.
struct TQ5Configuration
{
    static constexpr int lineCount = 6;
    static constexpr int switcherCount = 24;

    TQ5Configuration()
    {
        for (int k = 0; k < lineCount; ++k) {
            controls[static_cast<size_t>(k)].identifier = static_cast<quint16>(k + 1);
        }
        for (int s = 0; s < switcherCount; ++s) {
            switchers[static_cast<size_t>(s)].pin = static_cast<quint16>(7 + s / 2);
        }
    }

    QString userName;
    QString programVersion;
    std::array<TQ5Control, lineCount> controls {};
    std::array<TQ5Switcher, switcherCount> switchers {};
    QBitArray coreBits { 5 }; // bit 0: LON interface, bit 4: KNX interface
    std::array<qint16, 3> coreWords {};
    std::array<qint8, 6> coreBytes {};
};
