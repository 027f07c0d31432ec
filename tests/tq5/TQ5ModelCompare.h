/*
 * Helps tests that send a TQ5 configuration through some conversion and back: fillDistinct makes
 * one with telling values, and configurationDifference says what differs between two. The
 * comparison goes through all fields and joins every difference with a comma, so one run shows the
 * full damage. Controls and switchers are named by number, not by the field that differs.
 */
#pragma once

#include "tq5/TQ5Configuration.h"

#include <QString>
#include <QStringList>

// Field-by-field comparison of two TQ5 configurations; the first difference in words, or empty when equal.
inline QString configurationDifference(const TQ5Configuration& a, const TQ5Configuration& b)
{
    QStringList out;
    if (a.userName != b.userName) {
        out << QStringLiteral("userName %1 / %2").arg(a.userName, b.userName);
    }
    if (a.programVersion != b.programVersion) {
        out << QStringLiteral("programVersion");
    }
    if (a.coreBits != b.coreBits) {
        out << QStringLiteral("coreBits");
    }
    if (a.coreWords != b.coreWords) {
        out << QStringLiteral("coreWords");
    }
    if (a.coreBytes != b.coreBytes) {
        out << QStringLiteral("coreBytes");
    }
    // The loops run over a's entries and index b alike, so b must have at least as many.
    for (size_t k = 0; k < a.controls.size(); ++k) {
        const TQ5Control& x = a.controls[k];
        const TQ5Control& y = b.controls[k];
        if (x.identifier != y.identifier || x.drivelineOffTime != y.drivelineOffTime
            || x.drivelineStopTime != y.drivelineStopTime || x.autoCloseTime != y.autoCloseTime
            || x.spareWord != y.spareWord || x.parameterBytes != y.parameterBytes
            || x.positioningMode != y.positioningMode || x.startStop != y.startStop || x.useLK3 != y.useLK3
            || x.ventilationDisabled != y.ventilationDisabled) {
            // Controls are counted from 1 here, the switchers below from 0.
            out << QStringLiteral("control %1").arg(k + 1);
        }
    }
    for (size_t s = 0; s < a.switchers.size(); ++s) {
        const TQ5Switcher& x = a.switchers[s];
        const TQ5Switcher& y = b.switchers[s];
        if (x.pin != y.pin || x.bits != y.bits || x.percent != y.percent) {
            out << QStringLiteral("switcher %1").arg(s);
        }
    }
    return out.join(QStringLiteral(", "));
}

// A configuration with a different value in every field, so a field that is lost or swapped shows.
inline void fillDistinct(TQ5Configuration& c)
{
    // Letters outside ASCII show a name that went through the wrong encoding; the negative numbers
    // below show a lost sign.
    c.userName = QStringLiteral("Zoë Ørsted");
    c.programVersion = QStringLiteral("1.6.1");
    c.coreBits = QBitArray(6);
    c.coreBits.setBit(0);
    c.coreBits.setBit(4);
    c.coreWords = { -3, 1234, 50 };
    c.coreBytes = { 100, 99, 3, 2, 20, -8 };
    for (int k = 0; k < 6; ++k) {
        TQ5Control& control = c.controls[static_cast<size_t>(k)];
        control.drivelineOffTime = static_cast<quint16>(10 + k);
        control.drivelineStopTime = static_cast<quint16>(1000 + 7 * k);
        control.autoCloseTime = static_cast<quint16>(300 + k);
        control.spareWord = static_cast<quint16>(0x7000 + k);
        control.parameterBytes
            = { static_cast<quint8>(100 - k), static_cast<quint8>(50 + k), static_cast<quint8>(k), 0x7F };
        // Each of the four flags has its own pattern over the six controls, so two swapped flags
        // differ somewhere. Control k = 4 gets true, false, true, true. The identifier is left as
        // it was, and so is the pin of the switchers.
        control.positioningMode = k % 2 == 0;
        control.startStop = k % 3 == 0;
        control.useLK3 = k == 4;
        control.ventilationDisabled = k >= 3;
    }
    for (int s = 0; s < 24; ++s) {
        TQ5Switcher& switcher = c.switchers[static_cast<size_t>(s)];
        switcher.bits = QBitArray(6);
        switcher.bits.setBit(s % 6);
        switcher.bits.setBit((s + 2) % 6);
        // The remainder keeps the value within 0 to 100 and still different for each of the 24
        // switchers: s = 20 gives 100, s = 21 gives 105 % 101 = 4.
        switcher.percent = static_cast<quint8>((s * 5) % 101);
    }
}
