#pragma once

#include "SimFault.h"
#include "SimInstallation.h"
#include "SimModule.h"
#include "SimOutcome.h"
#include "SimUnit.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <mutex>

// The simulated control unit (with the installation behind it) that speaks the request protocol of the
// program's controller link. It reassembles requests from 64-byte packets, answers every request of the
// catalogue from its per-CAN-id state, records what it receives and can be scripted to fail. Front ends:
// SimTcpServer (TCP on 127.0.0.1) and SimHidApi (IHidApi). Thread-safe: the HID front end calls it from the
// connection's worker thread while the test reads its state.
//
// Request lengths follow from the request bytes (see requestLength). Answers that are not given byte for byte
// by the program's reading side are kept as simple as possible; each choice is noted where it is made.
class SimControlUnit
{
public:
    static constexpr quint32 flashBase = SimInstallation::flashBase;
    static constexpr int flashSize = SimInstallation::flashSize;

    SimControlUnit();

    // Replaces the whole state by the installation the fixture describes (see main_sim.cpp for the format).
    bool loadFixture(const QJsonObject& fixture, QString* error = nullptr);
    bool loadFixtureFile(const QString& path, QString* error = nullptr);

    // Transport input. TCP hands over the byte stream as it arrives, USB HID one output report at a time
    // (without its report id). A link that drops or reconnects forgets a half-received request (resetLink).
    SimOutcome receiveStream(const QByteArray& bytes);
    SimOutcome receivePacket(const QByteArray& packet);
    void resetLink();

    // Length of the request that begins with head: > 0 known, 0 more bytes needed, -1 unknown request.
    static int requestLength(const QByteArray& head);
    // 16-bit wrapping sum of the bytes, as the package headers and firmware blocks carry it.
    static quint16 sum16(const QByteArray& bytes);
    // Whether the program reads this request as a control-module parameter request (status byte answer).
    static bool isCmParamRequest(const QByteArray& request);

    // Records.
    QList<QByteArray> receivedRequests() const; // complete requests in arrival order (probes included)
    QList<QByteArray> receivedPackets() const; // packets as framed on the wire, lead byte 0x02 included
    // When each of receivedRequests() was complete, in ms since the unit was made: how far apart steps were.
    QList<qint64> receivedRequestTimes() const;
    void clearRecords();

    // Scripting.
    void addFault(const SimFault& fault);
    void clearFaults();
    // The unit does not store the named file when it is written and answers 0 (times: how many writes; -1 every).
    void refuseFileWrite(const QString& name, int times = -1);
    void setBootloaderMode(bool on);
    bool bootloaderMode() const;
    void setRestartAwayMs(int ms);
    int restartAwayMs() const;
    void setFormatWord(const QByteArray& word); // empty: any word is accepted
    void setSilentOnMissingFiles(bool silent); // a read of a file the unit does not hold gets no answer
    // Answers less than the unit can, where the protocol leaves the answer open (pelto-sim's --quiet): "missing-files",
    // "live-data", "acks" (flash pieces, the bootloader parameter and module firmware blocks carried out unanswered)
    // or "empty-acks" (the same answered with status 0). False for any other word.
    bool setQuiet(const QString& what);

    // State.
    void setInstallation(int ownCanId, int lastCanAddress);
    int ownCanId() const;
    int lastCanAddress() const;
    void setUnit(const SimUnit& unit);
    bool hasUnit(int canId) const;
    SimUnit unit(int canId) const; // 0 addresses the connected unit
    void setFile(int canId, const QString& name, const QByteArray& content);
    QByteArray file(int canId, const QString& name) const;
    bool hasFile(int canId, const QString& name) const;
    void setModule(int canId, const SimModule& module);
    SimModule module(int canId, int moduleId) const;
    void setFirmware(quint8 version, qint8 patch, quint16 date);
    void setWifi(const QByteArray& ssid, const QByteArray& password);
    QByteArray flash() const; // flashSize bytes from flashBase; never written bytes are 0xFF
    int formatCount() const;

private:
    struct PendingRequest
    {
        bool active = false;
        int length = 0;
        int packets = 0;
        QByteArray data;
        int disconnectAfter = 0; // 0: no scripted disconnect
        int disconnectAwayMs = 0;
        bool refused = false; // a scripted refusal: nothing is carried out, every packet is answered 0
        bool refusedAtEnd = false; // nothing is carried out; every packet is acknowledged but the last, answered 0
        // A packet (counted from 1; 0: none) answered 0, or left unanswered, while the others are acknowledged;
        // nothing is carried out.
        int refusedPacket = 0;
        int unansweredPacket = 0;
        // Packets (counted from 1) whose answers come late, with their delays; the others are answered at once.
        QMap<int, int> lateDelays;
    };

    SimOutcome takePacket(const QByteArray& payload, QByteArray wirePacket);
    SimOutcome handleRequest(const QByteArray& request);
    bool takeFault(const QByteArray& request, const QList<SimFault::Kind>& kinds, SimFault* fault);

    mutable std::mutex mMutex;
    SimInstallation mState;
    QList<SimFault> mFaults;
    QByteArray mStream;
    PendingRequest mPending;
    QList<QByteArray> mRequests;
    QList<qint64> mRequestTimes;
    QElapsedTimer mClock;
    QList<QByteArray> mPackets;
};
