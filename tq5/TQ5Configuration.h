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

    // A copy that shares no data with this one. Its strings and bit arrays share their data with their copies and
    // copy it only when one of them is written, inside Qt, where the thread checker cannot see the copy's hand-over:
    // a configuration that goes to another thread goes as such a copy, so that a write on one side (the views
    // setting a bit) never leaves the other side's release of the shared data looking like a free under a read.
    TQ5Configuration unshared() const
    {
        TQ5Configuration copy = *this;
        copy.userName = QString(userName.constData(), userName.size());
        copy.programVersion = QString(programVersion.constData(), programVersion.size());
        copy.coreBits = QBitArray::fromBits(coreBits.bits(), coreBits.size());
        for (TQ5Switcher& switcher : copy.switchers) {
            switcher.bits = QBitArray::fromBits(switcher.bits.bits(), switcher.bits.size());
        }
        return copy;
    }

    QString userName;
    QString programVersion;
    std::array<TQ5Control, lineCount> controls {};
    std::array<TQ5Switcher, switcherCount> switchers {};
    QBitArray coreBits { 5 }; // bit 0: LON interface, bit 4: KNX interface
    std::array<qint16, 3> coreWords {};
    std::array<qint8, 6> coreBytes {};
};
