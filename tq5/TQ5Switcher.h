#pragma once

#include <QBitArray>

// One switch input of a TQ5 (two per terminal 7 to 18): which drive lines it acts on and the opening
// position it sets.
struct TQ5Switcher
{
    static constexpr int lineCount = 6;

    quint16 pin = 0;
    QBitArray bits { lineCount }; // bit k: acts on drive line k + 1
    quint8 percent = 0; // 7 bits used
};
