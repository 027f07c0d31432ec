#pragma once

#include <QByteArray>

// The byte forms of the request protocol as the simulated control unit reads and writes them: big-endian numbers,
// the 16-bit sums, the package answers and how long each request is.
class SimWireFormat
{
public:
    static constexpr int packetPayload = 63;
    static constexpr char packetLead = 0x02;

    static quint8 byteAt(const QByteArray& bytes, int index); // 0 beyond the end
    static quint16 be16(const QByteArray& bytes, int index);
    static quint32 be32(const QByteArray& bytes, int index);
    static QByteArray toBe16(quint16 value);
    static QByteArray toBe32(quint32 value);
    // 16-bit wrapping sum of the bytes, as the package headers and firmware blocks carry it.
    static quint16 sum16(const QByteArray& bytes);
    // Package answers (parameters, live data): payload length and sum (one more when badSum), then the payload.
    static QByteArray package(const QByteArray& payload, bool badSum);
    // Length of the request that begins with head: > 0 known, 0 more bytes needed, -1 unknown request.
    static int requestLength(const QByteArray& head);
    // Whether the program reads this request as a control-module parameter request (status byte answer).
    static bool isCmParamRequest(const QByteArray& request);
};
