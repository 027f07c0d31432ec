#pragma once

#include <QByteArray>

// What a front end does after handing one packet to the core.
struct SimAnswer
{
    QByteArray payload; // the bytes the program keeps once the transport's framing is removed
    bool hasStatus = false; // control-module parameter answers carry a status byte (0 = error)
    quint8 status = 1;
    int delayMs = 0;
    bool raw = false; // payload is the whole answer on the wire (a scripted broken answer)
};
