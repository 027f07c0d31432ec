#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <mutex>

// One simulated module on a unit's CAN bus.
struct SimModule
{
    int moduleId = 0;
    int type = 0;
    quint8 hardwareRevision = 1;
    quint8 firmwareVersion = 0x10; // high nibble major, low nibble minor
    qint8 firmwarePatch = 0;
    quint16 firmwareDate = 0; // bits 9-15 year - 2000, 5-8 month, 0-4 day
    QByteArray liveData = "{}"; // JSON text of the live values
    QMap<int, int> parameters; // parameter number -> 16-bit value
    QMap<int, QByteArray> pages; // firmware page number -> 128 data bytes
    bool inBootloader = false;
    int restarts = 0;
};

// One simulated control unit of an installation, addressed by its CAN id.
struct SimUnit
{
    int canId = 0;
    QMap<QString, QByteArray> files; // "sc.jsn" holds the control-module parameters
    QMap<int, SimModule> modules;
    // second, minute, hour, day, month, year - 2000, weekday (bit 7: flag), as the set-time request writes it
    QByteArray clock = QByteArray(7, '\0');
    QByteArray maintenance; // the 68 bytes of the last maintenance request
    quint32 maintenanceWord = 0;
    int restarts = 0;
};

// What a front end does after handing one packet to the core.
struct SimAnswer
{
    QByteArray payload; // the bytes the program keeps once the transport's framing is removed
    bool hasStatus = false; // control-module parameter answers carry a status byte (0 = error)
    quint8 status = 1;
    int delayMs = 0;
    bool raw = false; // payload is the whole answer on the wire (a scripted broken answer)
};

struct SimOutcome
{
    QList<SimAnswer> answers;
    bool disconnect = false; // drop the link now
    int awayMs = -1; // >= 0: the unit restarts and is unreachable for so long
};

// A scripted failure, applied to the next requests that begin with match (all but probes when empty).
struct SimFault
{
    enum Kind
    {
        NoAnswer,
        LateAnswer, // answer after delayMs
        OneByteAnswer, // a single byte on the wire
        BadSum, // package answers carry a wrong sum
        ErrorStatus, // status byte 0
        DisconnectMidTransfer, // drop the link after afterPackets packets of the request, away for delayMs
        RestartAndReturn, // no answer; the unit restarts and is unreachable for delayMs
        ShortPackage, // a package answer carries only its first keptBytes, with their sum, under a header
                      // that still announces the whole length
        LatePacketAnswer, // the answer to packet afterPackets of the request (counted from 1) comes after delayMs
    };
    Kind kind = NoAnswer;
    QByteArray match;
    int times = 1; // -1: every matching request
    int delayMs = 0;
    int afterPackets = 1;
    int keptBytes = 0;
    int skip = 0; // matching requests that pass unharmed before the fault applies (a failure at the n-th piece)
};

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
    static constexpr quint32 flashBase = 0x08000000;
    static constexpr int flashSize = 0x80000;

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
    void setBootloaderMode(bool on);
    bool bootloaderMode() const;
    void setRestartAwayMs(int ms);
    int restartAwayMs() const;
    void setFormatWord(const QByteArray& word); // empty: any word is accepted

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
        int lateAt = 0; // 0: every packet is answered at once
        int lateDelayMs = 0;
    };

    SimOutcome takePacket(const QByteArray& payload, QByteArray wirePacket);
    SimOutcome handleRequest(const QByteArray& request);
    SimOutcome answerRequest(const QByteArray& request, bool badSum);
    SimUnit* unitFor(int canId);
    const SimUnit* unitFor(int canId) const;
    bool takeFault(const QByteArray& request, const QList<SimFault::Kind>& kinds, SimFault* fault);
    static QByteArray package(const QByteArray& payload, bool badSum);
    static SimAnswer answer(const QByteArray& payload);
    static SimAnswer statusAnswer(const QByteArray& payload, quint8 status = 1);

    mutable std::mutex mMutex;
    QMap<int, SimUnit> mUnits;
    int mOwnCanId = 0;
    int mLastCanAddress = 0;
    quint8 mFirmwareVersion = 0x10;
    qint8 mFirmwarePatch = 0;
    quint16 mFirmwareDate = 0;
    QByteArray mWifiSsid;
    QByteArray mWifiPassword;
    bool mBootloader = false;
    int mRestartAwayMs = 200;
    QByteArray mFormatWord;
    int mFormatCount = 0;
    QByteArray mFlash;
    QList<SimFault> mFaults;
    QByteArray mStream;
    PendingRequest mPending;
    QList<QByteArray> mRequests;
    QList<qint64> mRequestTimes;
    QElapsedTimer mClock;
    QList<QByteArray> mPackets;
};
