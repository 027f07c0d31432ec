#pragma once

// Fixture pieces the connection tests share: short timings and the requests and packets they send.

#include "LinkTimings.h"

#include <QByteArray>
#include <QList>

namespace LinkTestData {

// Timings short enough for tests on loopback and the simulated HID device; each transport reads only its own.
inline LinkTimings fastTimings()
{
    LinkTimings t;
    t.readTimeoutMs = 150;
    t.liveDataReadTimeoutMs = 80;
    t.hidCmParamReadTimeoutMs = 300;
    t.cmParamPauseMs = 1;
    t.requestQueueIntervalMs = 300;
    t.probeReadTimeoutMs = 200;
    t.tcpConnectWaitMs = 1000;
    t.tcpReconnectPauseMs = 5;
    t.hidExitRetryPauseMs = 5;
    return t;
}

// The request as the transport cuts it: 0x02 and at most 63 request bytes a packet.
inline QList<QByteArray> framed(const QByteArray& request)
{
    QList<QByteArray> packets;
    for (int offset = 0; offset < request.size(); offset += 63) {
        packets.append(QByteArray(1, '\x02') + request.mid(offset, 63));
    }
    return packets;
}

// A named-file write of exactly size bytes (20 bytes of framing around the content).
inline QByteArray fileWrite(int size, char fill = 'x')
{
    const int length = size - 20;
    QByteArray request("\x29\x3F\x00", 3);
    request.append(static_cast<char>((length >> 24) & 0xFF));
    request.append(static_cast<char>((length >> 16) & 0xFF));
    request.append(static_cast<char>((length >> 8) & 0xFF));
    request.append(static_cast<char>(length & 0xFF));
    request.append(QByteArray("t.txt").leftJustified(12, '\0'));
    request.append(QByteArray(length, fill));
    request.append('\0');
    return request;
}

} // namespace LinkTestData
