#pragma once

#include <QBitArray>
#include <QString>

#include <array>

// The live state of a TQ5: drive lines and switch inputs, supply voltage and error flags.
struct TQ5Status
{
    static constexpr int stateCount = 19;
    static constexpr int lineCount = 6;

    // Entries 0 to 5: drive lines X1 to X6; 6 to 18: switch inputs 7 to 19; each a TQ5Model::State.
    std::array<quint8, stateCount> states {};
    float voltage = 0.0f;
    bool compositeError = false;
    bool undervoltage = false;
    bool busError = false;
    QBitArray lk3Errors { lineCount };

    // "L1 L3" for LK3 errors on lines 1 and 3; empty without errors.
    QString lk3ErrorText() const;
};
