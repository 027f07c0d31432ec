#pragma once

// Fixture pieces the link tests share: short timings, the requests and packets they send, byte and JSON literals
// and the files under tests/data.

#include "link/LinkTimings.h"

#include <QByteArray>
#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QtTest>
#include <initializer_list>

namespace LinkTestData {

// The flags of a request as ITvConnection::writeCommand takes them, for tests that name them in data tables.
enum Flag
{
    None = 0,
    CmParam = 1,
    ReadAfter = 2,
    Restart = 4,
    Livedata = 8,
    Checksum = 16,
    PayloadLength = 32
};

// Bytes written as numbers: bytes({0x29, 0x1F, 2}).
inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int v : values) {
        result.append(static_cast<char>(v));
    }
    return result;
}

inline QByteArray json(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// A file under tests/data as it is, empty where it cannot be read.
inline QByteArray testData(const QString& name)
{
    QFile file(QStringLiteral(PELTO_TEST_DATA_DIR) + "/" + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A golden file under tests/data/link. The files end with a line break for editors; what they stand for has none.
inline QByteArray golden(const QString& name)
{
    const QByteArray content = testData("link/" + name);
    if (content.isEmpty()) {
        qWarning() << "no golden file" << name;
    }
    return content.trimmed();
}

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
