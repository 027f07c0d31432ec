#include "LinkTestData.h"
#include "SimCallbackRecorder.h"
#include "SimControlUnit.h"
#include "SimLogCapture.h"
#include "SimTcpServer.h"
#include "link/DeviceProtocol.h"
#include "link/LinkTimings.h"
#include "link/TcpConnection.h"
#include "link/TcpConnectionWorker.h"

#include <QHostAddress>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace {

using namespace LinkTestData;

LinkTimings tcpTimings()
{
    LinkTimings t = fastTimings();
    t.tcpWriteWaitMs = 1000;
    return t;
}

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace

class tst_TcpConnection : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void answers_data();
    void answers();
    void nullContextCallsNothing();
    void deletedContextIsNotCalled();
    void restartWithoutErrorCallbackJustEnds();
    void reconnectCountingUpToGiveUp();
    void requestQueueTimerFiresOnceAfterLastRequest();
    void peerLostMidRequestReportsAndRecovers();
    void lateAnswerInsideUpload_data();
    void lateAnswerInsideUpload();
    void startedOverFromFirstPacket();
    void probesDoNotPileUp();
    void probeFailsWhenUnitIsGone();
    void probeAfterAGivenUpUploadFindsTheUnit();
    void requestAfterLateAcknowledgements_data();
    void requestAfterLateAcknowledgements();
    void probeAfterAGivenUpUploadNoticesAGoneUnit();
    void destroyedConnectionStopsItsThread();
    void endlessAnswerEndsWithError_data();
    void endlessAnswerEndsWithError();
    void completeAnswersKeepTheirLink_data();
    void completeAnswersKeepTheirLink();

private:
    std::unique_ptr<TcpConnection> connectToSim();
    void send(const QByteArray& data, int flags, bool withResult = true, bool withError = true);
    // Sends an upload of four packets whose given packet the unit answers late on every attempt, until the link
    // gives it up; returns the upload.
    QByteArray giveUpAnUpload(int latePacket);

    std::unique_ptr<SimControlUnit> mUnit;
    std::unique_ptr<SimTcpServer> mServer;
    std::unique_ptr<TcpConnection> mConnection;
    std::unique_ptr<SimCallbackRecorder> mRecorder;
};

void tst_TcpConnection::init()
{
    mUnit = std::make_unique<SimControlUnit>();
    mUnit->setRestartAwayMs(50);
    SimModule module;
    module.moduleId = 1;
    module.type = 1;
    module.liveData = R"({"in":1})";
    mUnit->setModule(0, module);
    mServer = std::make_unique<SimTcpServer>(mUnit.get());
    QVERIFY(mServer->listen());
    mRecorder = std::make_unique<SimCallbackRecorder>();
}

void tst_TcpConnection::cleanup()
{
    mConnection.reset();
    QTRY_COMPARE(TcpConnectionWorker::instances(), 0);
    mServer.reset();
    mUnit.reset();
    mRecorder.reset();
}

std::unique_ptr<TcpConnection> tst_TcpConnection::connectToSim()
{
    auto connection = std::make_unique<TcpConnection>("127.0.0.1", mServer->port(), nullptr, tcpTimings());
    QSignalSpy connected(connection.get(), &ITvConnection::isConnected);
    if (!connected.wait(5000) || !connected.first().first().toBool()) {
        return nullptr;
    }
    return connection;
}

QByteArray tst_TcpConnection::giveUpAnUpload(int latePacket)
{
    const QByteArray request = DeviceProtocol::writeFileRequest(31, "t.txt", QByteArray(200, 'x'), 0);
    [&]() { QVERIFY(request.size() > 63); }();
    SimFault fault;
    fault.kind = SimFault::LatePacketAnswer;
    fault.match = request.left(2);
    fault.afterPackets = latePacket;
    fault.times = -1;
    fault.delayMs = 20 * tcpTimings().readTimeoutMs;
    mUnit->addFault(fault);
    send(request, ReadAfter);
    [&]() {
        QTRY_COMPARE_WITH_TIMEOUT(mRecorder->total(), 1, 20000);
        QCOMPARE(mRecorder->order, QString("e"));
    }();
    return request;
}

void tst_TcpConnection::send(const QByteArray& data, int flags, bool withResult, bool withError)
{
    mConnection->writeCommand(data, mRecorder.get(), withResult ? mRecorder->result() : WriteResultCallback(),
        withError ? mRecorder->error() : ErrorResultCallback(), flags & Checksum, flags & PayloadLength,
        flags & CmParam, flags & ReadAfter, flags & Restart, flags & Livedata);
}

void tst_TcpConnection::answers_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("faultKind"); // -1: none
    QTest::addColumn<int>("faultTimes");
    QTest::addColumn<QString>("expected"); // "r" result or "e" error
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("timesSent");
    QTest::addColumn<int>("readErrors");
    QTest::addColumn<QString>("log");

    const QByteArray liveData("\x29\x1E\x00\x01", 4);
    const QByteArray liveText(R"({"in":1})");
    const quint16 liveSum = SimControlUnit::sum16(liveText);
    const QByteArray livePackage = QByteArray("\x00\x08", 2) + char(liveSum >> 8) + char(liveSum & 0xFF) + liveText;
    const QByteArray paramWrite("\x2C\x05\x00\x01\x03\xEB\x00\x05", 8);
    const QByteArray timeRead("\xF1\x01\x00", 3);
    const QByteArray zeros(64, '\0');
    QByteArray maintenance = QByteArray("\xF1\x04\x00", 3) + QByteArray(68, '\0');
    maintenance[63] = '#'; // the second packet starts with '#', but this is no restart request

    QTest::newRow("live data: trailer byte dropped")
        << liveData << int(Livedata) << -1 << 0 << "r" << livePackage << 1 << 0 << QString();
    QByteArray badPackage = livePackage;
    badPackage[3] = static_cast<char>(badPackage.at(3) + 1);
    QTest::newRow("live data with a bad sum is handed over as it came")
        << liveData << int(Livedata) << int(SimFault::BadSum) << 1 << "r" << badPackage << 1 << 0 << QString();
    QTest::newRow("parameter answer: status and trailer removed")
        << paramWrite << int(CmParam) << -1 << 0 << "r" << QByteArray(1, '\x01') << 1 << 0 << QString();
    QTest::newRow("parameter error status once: starts over, then succeeds")
        << paramWrite << int(CmParam) << int(SimFault::ErrorStatus) << 1 << "r" << QByteArray(1, '\x01') << 2 << 1
        << "Error response for chunk.";
    QTest::newRow("parameter error status always: bounded, then the error callback")
        << paramWrite << int(CmParam) << int(SimFault::ErrorStatus) << -1 << "e" << zeros << 4 << 4
        << "receiveBuffer is empty - resetting loop";
    QTest::newRow("1-byte answer once: starts over, then succeeds")
        << timeRead << int(ReadAfter) << int(SimFault::OneByteAnswer) << 1 << "r"
        << QByteArray(1, '\x01') + QByteArray(7, '\0') << 2 << 0 << "received chunk is empty - resetting loop";
    QTest::newRow("1-byte answer always: bounded, then the error callback")
        << timeRead << int(ReadAfter) << int(SimFault::OneByteAnswer) << -1 << "e" << zeros << 4 << 0
        << "received chunk is empty - resetting loop";
    QTest::newRow("no answer: bounded, then the error callback")
        << timeRead << int(None) << int(SimFault::NoAnswer) << -1 << "e" << zeros << 4 << 0
        << "receiveBuffer is empty - resetting loop";
    QTest::newRow("late answer within the time-out")
        << timeRead << int(ReadAfter) << int(SimFault::LateAnswer) << 1 << "r"
        << QByteArray(1, '\x01') + QByteArray(7, '\0') << 1 << 0 << QString();
    QTest::newRow("restart request without answer: error, not sent again")
        << QByteArray("\x23\x00", 2) << int(Restart) << -1 << 0 << "e" << zeros << 1 << 0 << QString();
    QTest::newRow("'#' at a packet start of another request: ordinary answer")
        << maintenance << int(None) << -1 << 0 << "r" << QByteArray("\x01\x01", 2) << 1 << 0 << QString();
}

void tst_TcpConnection::answers()
{
    QFETCH(QByteArray, request);
    QFETCH(int, flags);
    QFETCH(int, faultKind);
    QFETCH(int, faultTimes);
    QFETCH(QString, expected);
    QFETCH(QByteArray, reply);
    QFETCH(int, timesSent);
    QFETCH(int, readErrors);
    QFETCH(QString, log);

    mConnection = connectToSim();
    QVERIFY(mConnection);
    if (faultKind >= 0) {
        SimFault fault;
        fault.kind = static_cast<SimFault::Kind>(faultKind);
        fault.match = request.left(2);
        fault.times = faultTimes;
        fault.delayMs = 40;
        mUnit->addFault(fault);
    }
    QSignalSpy readErrorSpy(mConnection.get(), &ITvConnection::readErrorOccured);
    SimLogCapture logs;
    send(request, flags);
    QTRY_COMPARE_WITH_TIMEOUT(mRecorder->total(), 1, 10000);
    QTest::qWait(50);
    QCOMPARE(mRecorder->order, expected);
    if (expected == "r") {
        if (!reply.isEmpty()) {
            QCOMPARE(mRecorder->results.first(), reply);
        }
    } else {
        QCOMPARE(mRecorder->errors.first(), reply);
    }
    QCOMPARE(mUnit->receivedRequests().count(request), timesSent);
    QTRY_COMPARE(readErrorSpy.count(), readErrors);
    if (!log.isEmpty()) {
        QVERIFY2(logs.count(log) > 0, qPrintable(logs.messages().join('\n')));
    }
}

void tst_TcpConnection::nullContextCallsNothing()
{
    mConnection = connectToSim();
    QVERIFY(mConnection);
    const QByteArray request("\xF1\x01\x00", 3);
    mConnection->writeCommand(
        request, nullptr, mRecorder->result(), mRecorder->error(), false, false, false, true, false, false);
    QTRY_COMPARE(mUnit->receivedRequests(), QList<QByteArray> { request });
    QTest::qWait(300);
    QCOMPARE(mRecorder->total(), 0);
}

void tst_TcpConnection::deletedContextIsNotCalled()
{
    mConnection = connectToSim();
    QVERIFY(mConnection);
    bool called = false;
    auto context = std::make_unique<QObject>();
    const auto mark = [&called](const QByteArray&) { called = true; };
    mConnection->writeCommand(
        QByteArray("\xF1\x01\x00", 3), context.get(), mark, mark, false, false, false, false, false, false);
    context.reset();
    QTRY_COMPARE(mUnit->receivedRequests().size(), 1);
    // The request reads until the line stays quiet, then tries to call back into the deleted context.
    send(QByteArray("\xF1\x01\x00", 3), ReadAfter);
    QTRY_COMPARE_WITH_TIMEOUT(mRecorder->total(), 1, 5000);
    QVERIFY(!called);
}

void tst_TcpConnection::restartWithoutErrorCallbackJustEnds()
{
    mConnection = connectToSim();
    QVERIFY(mConnection);
    send(QByteArray("\x23\x00", 2), Restart, true, false);
    // The request ends without a callback (only a result callback was given); the next one is served.
    send(QByteArray("\xF1\x01\x00", 3), ReadAfter);
    QTRY_COMPARE_WITH_TIMEOUT(mRecorder->total(), 1, 10000);
    QCOMPARE(mRecorder->order, QString("r"));
    QCOMPARE(mUnit->receivedRequests().count(QByteArray("\x23\x00", 2)), 1);
    QCOMPARE(mUnit->unit(0).restarts, 1);
}

void tst_TcpConnection::reconnectCountingUpToGiveUp()
{
    const quint16 port = freePort();
    SimLogCapture logs;
    LinkTimings timings = tcpTimings();
    mConnection = std::make_unique<TcpConnection>("127.0.0.1", port, nullptr, timings);
    QSignalSpy connected(mConnection.get(), &ITvConnection::isConnected);
    QVERIFY(connected.wait(5000));
    QCOMPARE(connected.takeFirst().first().toBool(), false);
    QCOMPARE(logs.count("Failed to connect."), 1);

    // 21 attempts with 20 pauses, then the request gives up through its error callback.
    send(QByteArray("\xF1\x01\x00", 3), ReadAfter);
    QTRY_COMPARE_WITH_TIMEOUT(mRecorder->total(), 1, 15000);
    QCOMPARE(mRecorder->errors, QList<QByteArray> { QByteArray(64, '\0') });
    QCOMPARE(logs.count("Failed to connect, reconnecting."), timings.tcpMaxFailedConnects);
    QCOMPARE(logs.count("Giving up reconnecting."), 1);
    QTRY_COMPARE(connected.count(), 1);
    QCOMPARE(connected.takeFirst().first().toBool(), false);

    // While the unit stays away, the next request tries once and gives up.
    logs.clear();
    send(QByteArray("\xF1\x01\x00", 3), ReadAfter);
    QTRY_COMPARE_WITH_TIMEOUT(mRecorder->total(), 2, 15000);
    QCOMPARE(logs.count("Failed to connect, reconnecting."), 0);
    QCOMPARE(logs.count("Giving up reconnecting."), 1);

    // Once the unit is back, the first connection resets the count.
    SimTcpServer server(mUnit.get());
    QVERIFY(server.listen(port));
    send(QByteArray("\xF1\x01\x00", 3), ReadAfter);
    QTRY_COMPARE_WITH_TIMEOUT(mRecorder->total(), 3, 15000);
    QCOMPARE(mRecorder->order, QString("eer"));
    // Losing it again: the full count applies again (to the request that notices the dropped line first).
    server.goAway();
    logs.clear();
    send(QByteArray("\xF1\x01\x00", 3), ReadAfter);
    send(QByteArray("\xF1\x01\x00", 3), ReadAfter);
    QTRY_COMPARE_WITH_TIMEOUT(mRecorder->total(), 5, 15000);
    QCOMPARE(mRecorder->order, QString("eeree"));
    QCOMPARE(logs.count("Failed to connect, reconnecting."), timings.tcpMaxFailedConnects);
    QVERIFY(logs.count("Giving up reconnecting.") >= 1);
}

void tst_TcpConnection::requestQueueTimerFiresOnceAfterLastRequest()
{
    LinkTimings timings = tcpTimings();
    timings.requestQueueIntervalMs = 1500;
    mConnection = std::make_unique<TcpConnection>("127.0.0.1", mServer->port(), nullptr, timings);
    QSignalSpy connected(mConnection.get(), &ITvConnection::isConnected);
    QVERIFY(connected.wait(5000));
    QSignalSpy emptied(mConnection.get(), &ITvConnection::requestQueueEmptied);
    for (int i = 0; i < 3; ++i) {
        send(QByteArray("\xF1\x01\x00", 3), ReadAfter);
        QTRY_COMPARE(mRecorder->total(), i + 1);
    }
    QVERIFY(emptied.wait(5000));
    QTest::qWait(2000);
    QCOMPARE(emptied.count(), 1);
}

void tst_TcpConnection::peerLostMidRequestReportsAndRecovers()
{
    mConnection = connectToSim();
    QVERIFY(mConnection);
    SimFault fault;
    fault.kind = SimFault::DisconnectMidTransfer;
    fault.match = QByteArray("\x29\x3F", 2);
    fault.afterPackets = 2;
    mUnit->addFault(fault);
    QSignalSpy writeErrors(mConnection.get(), &ITvConnection::writeErrorOccured);

    send(fileWrite(250), ReadAfter);
    QTRY_COMPARE_WITH_TIMEOUT(mRecorder->total(), 1, 10000);
    QCOMPARE(mRecorder->errors, QList<QByteArray> { QByteArray(64, '\0') });
    QTRY_COMPARE(writeErrors.count(), 1);

    send(QByteArray("\xF1\x01\x00", 3), ReadAfter);
    QTRY_COMPARE_WITH_TIMEOUT(mRecorder->total(), 2, 10000);
    QCOMPARE(mRecorder->order, QString("er"));
    QCOMPARE(mServer->acceptedConnections(), 2);
}

void tst_TcpConnection::lateAnswerInsideUpload_data()
{
    QTest::addColumn<int>("latePacket"); // counted from 1; the upload below has five packets
    QTest::addColumn<int>("faultTimes"); // -1: every attempt is answered late there

    QTest::newRow("first packet") << 1 << 1;
    QTest::newRow("first packet, every attempt") << 1 << -1;
    QTest::newRow("a middle packet") << 3 << 1;
    QTest::newRow("last packet") << 5 << 1;
}

// An answer that comes after the read time-out inside a multi-packet upload must never leave the unit holding a
// mixture of two attempts while the upload is reported as written: either the unit holds exactly the file sent and
// the result callback runs, or the error callback runs. The link is usable for the next request either way.
void tst_TcpConnection::lateAnswerInsideUpload()
{
    QFETCH(int, latePacket);
    QFETCH(int, faultTimes);

    mConnection = connectToSim();
    QVERIFY(mConnection);
    // Every byte differs from its neighbours, so a packet stored twice or out of place shows.
    QByteArray content;
    for (int i = 0; i < 280; ++i) {
        content.append(static_cast<char>('A' + i % 53));
    }
    const QByteArray request = DeviceProtocol::writeFileRequest(31, "t.txt", content, 0);
    QCOMPARE(request.size(), 300);
    mUnit->setFile(0, "t.txt", "old");

    SimFault fault;
    fault.kind = SimFault::LatePacketAnswer;
    fault.match = request.left(2);
    fault.afterPackets = latePacket;
    fault.times = faultTimes;
    fault.delayMs = 4 * tcpTimings().readTimeoutMs;
    mUnit->addFault(fault);

    send(request, ReadAfter);
    QTRY_COMPARE_WITH_TIMEOUT(mRecorder->total(), 1, 20000);
    const QByteArray held = mUnit->file(0, "t.txt");
    if (mRecorder->order == "r") {
        QCOMPARE(held, content);
    } else {
        QCOMPARE(mRecorder->order, QString("e"));
        QCOMPARE(mRecorder->errors.first(), QByteArray(64, '\0'));
        QVERIFY2(held == content || held == "old", held.constData());
    }
    if (faultTimes == 1) {
        // A single late answer costs at most one more attempt; the upload itself goes through.
        QCOMPARE(mRecorder->order, QString("r"));
    }
    // Nothing but whole uploads reached the unit: no request made of the pieces of two attempts.
    for (const QByteArray& received : mUnit->receivedRequests()) {
        QCOMPARE(received, request);
    }

    // The answer that came late is not taken for the next request's.
    mUnit->clearFaults();
    QTest::qWait(fault.delayMs);
    send(QByteArray("\xF1\x01\x00", 3), ReadAfter);
    QTRY_COMPARE_WITH_TIMEOUT(mRecorder->total(), 2, 10000);
    QCOMPARE(mRecorder->order.right(1), QString("r"));
    QCOMPARE(mRecorder->results.last(), QByteArray(1, '\x01') + QByteArray(7, '\0'));
}

// A multi-packet request whose middle packet gets an empty answer starts over: on a fresh link, from its first
// packet, and then sends every packet in order.
void tst_TcpConnection::startedOverFromFirstPacket()
{
    QByteArray content;
    for (int i = 0; i < 280; ++i) {
        content.append(static_cast<char>('A' + i % 53));
    }
    const QByteArray request = DeviceProtocol::writeFileRequest(31, "t.txt", content, 0);
    QList<QByteArray> expectedPackets;
    for (int at = 0; at < request.size(); at += 63) {
        expectedPackets << QByteArray(1, '\x02') + request.mid(at, 63);
    }
    QCOMPARE(expectedPackets.size(), 5);

    // A peer that answers every packet with one byte (and the trailer byte the link drops), except the third packet
    // of the first connection, which it answers with the trailer alone.
    QTcpServer peer;
    QVERIFY(peer.listen(QHostAddress::LocalHost, 0));
    auto received = std::make_shared<QList<QList<QByteArray>>>();
    connect(&peer, &QTcpServer::newConnection, &peer, [&peer, received, &request]() {
        while (QTcpSocket* socket = peer.nextPendingConnection()) {
            const int connection = received->size();
            received->append(QList<QByteArray>());
            auto buffer = std::make_shared<QByteArray>();
            connect(socket, &QTcpSocket::readyRead, socket, [socket, connection, buffer, received, &request]() {
                buffer->append(socket->readAll());
                for (;;) {
                    QList<QByteArray>& packets = (*received)[connection];
                    const int sent = packets.size() * 63;
                    const int size = 1 + std::min(63, std::max(0, static_cast<int>(request.size()) - sent));
                    if (buffer->size() < size || size == 1) {
                        return;
                    }
                    packets << buffer->left(size);
                    buffer->remove(0, size);
                    const bool empty = connection == 0 && packets.size() == 3;
                    socket->write(empty ? QByteArray(1, '\0') : QByteArray("\x01\x00", 2));
                }
            });
        }
    });
    mConnection = std::make_unique<TcpConnection>("127.0.0.1", peer.serverPort(), nullptr, tcpTimings());
    QSignalSpy connected(mConnection.get(), &ITvConnection::isConnected);
    QVERIFY(connected.wait(5000));
    SimLogCapture logs;

    send(request, ReadAfter);
    QTRY_COMPARE_WITH_TIMEOUT(mRecorder->total(), 1, 10000);
    QCOMPARE(mRecorder->order, QString("r"));
    QVERIFY(logs.count("received chunk is empty - resetting loop") > 0);
    QCOMPARE(received->size(), 2);
    QCOMPARE(received->at(0), expectedPackets.mid(0, 3));
    QCOMPARE(received->at(1), expectedPackets);
}

void tst_TcpConnection::probesDoNotPileUp()
{
    mConnection = connectToSim();
    QVERIFY(mConnection);
    SimFault fault;
    fault.kind = SimFault::NoAnswer;
    fault.match = QByteArray("\xF1\x01", 2);
    fault.times = -1;
    mUnit->addFault(fault);
    send(QByteArray("\xF1\x01\x00", 3), None);
    for (int i = 0; i < 10; ++i) {
        mConnection->checkConnection(mRecorder.get(), mRecorder->probeFailed());
    }
    QTRY_COMPARE_WITH_TIMEOUT(mRecorder->total(), 1, 10000);
    QTRY_COMPARE(mUnit->receivedRequests().count(QByteArray(1, '\x07')), 1);
    QTest::qWait(300);
    QCOMPARE(mUnit->receivedRequests().count(QByteArray(1, '\x07')), 1);
    QCOMPARE(mRecorder->probeFailures, 0);
}

void tst_TcpConnection::probeFailsWhenUnitIsGone()
{
    mConnection = connectToSim();
    QVERIFY(mConnection);
    mConnection->checkConnection(mRecorder.get(), mRecorder->probeFailed());
    QTRY_COMPARE(mUnit->receivedRequests().count(QByteArray(1, '\x07')), 1);
    QTest::qWait(300);
    QCOMPARE(mRecorder->probeFailures, 0);

    mServer->goAway();
    mConnection->checkConnection(mRecorder.get(), mRecorder->probeFailed());
    QTRY_COMPARE_WITH_TIMEOUT(mRecorder->probeFailures, 1, 5000);
}

// An upload whose first packet the unit never acknowledges is given up. The unit is still there: the probe the
// device sends after a failed request finds it, on a new link that leaves the unit none of the upload's part.
void tst_TcpConnection::probeAfterAGivenUpUploadFindsTheUnit()
{
    mConnection = connectToSim();
    QVERIFY(mConnection);
    mUnit->setFile(0, "t.txt", "old");
    const QByteArray request = giveUpAnUpload(1);
    if (QTest::currentTestFailed()) {
        return;
    }

    mConnection->checkConnection(mRecorder.get(), mRecorder->probeFailed());
    QTRY_COMPARE_WITH_TIMEOUT(mUnit->receivedRequests().count(QByteArray(1, '\x07')), 1, 5000);
    QTest::qWait(300);
    QCOMPARE(mRecorder->probeFailures, 0);
    QCOMPARE(mUnit->file(0, "t.txt"), QByteArray("old"));
    QVERIFY(!mUnit->receivedRequests().contains(request));
}

void tst_TcpConnection::requestAfterLateAcknowledgements_data()
{
    QTest::addColumn<QList<int>>("latePackets"); // counted from 1; the upload below has five packets
    QTest::addColumn<bool>("everyAttempt"); // the unit answers late there on every attempt: the upload is given up
    QTest::addColumn<QString>("next"); // what is sent right after the upload

    // Every kind of request next, each after another way of answering late.
    QTest::newRow("two middle packets, then a request") << QList<int> { 2, 4 } << false << "request";
    QTest::newRow("a middle and the last packet, then a parameter request")
        << QList<int> { 3, 5 } << false << "parameter";
    QTest::newRow("two middle packets, then a probe") << QList<int> { 2, 4 } << false << "probe";
    QTest::newRow("last packet given up, then another upload") << QList<int> { 5 } << true << "upload";
    QTest::newRow("first packet given up, then a live-data poll") << QList<int> { 1 } << true << "live data";
}

// Acknowledgements a slow unit sends late inside an upload, and answers to an upload given up, reach no request sent
// right after it: that request gets exactly its own answer, and the unit never holds a mixture of two uploads.
void tst_TcpConnection::requestAfterLateAcknowledgements()
{
    QFETCH(QList<int>, latePackets);
    QFETCH(bool, everyAttempt);
    QFETCH(QString, next);

    mConnection = connectToSim();
    QVERIFY(mConnection);
    const auto upload = [](char first) {
        QByteArray content;
        for (int i = 0; i < 280; ++i) {
            content.append(static_cast<char>(first + i % 53));
        }
        return content;
    };
    const QByteArray content = upload('A');
    const QByteArray request = DeviceProtocol::writeFileRequest(31, "t.txt", content, 0);
    QCOMPARE(request.size(), 300);
    mUnit->setFile(0, "t.txt", "old");
    const int readTimeout = tcpTimings().readTimeoutMs;
    for (int packet : latePackets) {
        SimFault fault;
        fault.kind = SimFault::LatePacketAnswer;
        fault.match = request.left(2);
        fault.afterPackets = packet;
        // Only this upload, not the next one.
        fault.matchAt = request.mid(19, 8);
        fault.matchOffset = 19;
        fault.times = everyAttempt ? -1 : 1;
        // Past the packet's own read, while the rest of the upload or the next request is under way.
        fault.delayMs = 2 * readTimeout;
        mUnit->addFault(fault);
    }

    const QByteArray liveText(R"({"in":1})");
    const quint16 liveSum = SimControlUnit::sum16(liveText);
    QByteArray nextRequest = QByteArray("\xF1\x01\x00", 3);
    QByteArray nextAnswer = QByteArray(1, '\x01') + QByteArray(7, '\0');
    int nextFlags = None;
    const QByteArray nextContent = upload('a');
    if (next == "parameter") {
        nextRequest = QByteArray("\x2C\x05\x00\x01\x03\xEB\x00\x05", 8);
        nextAnswer = QByteArray(1, '\x01');
        nextFlags = CmParam;
    } else if (next == "live data") {
        nextRequest = QByteArray("\x29\x1E\x00\x01", 4);
        nextAnswer = QByteArray("\x00\x08", 2) + char(liveSum >> 8) + char(liveSum & 0xFF) + liveText;
        nextFlags = Livedata;
    } else if (next == "upload") {
        nextRequest = DeviceProtocol::writeFileRequest(31, "t.txt", nextContent, 0);
        nextAnswer = QByteArray(5, '\x01');
        nextFlags = ReadAfter;
    }
    if (next == "request" || next == "live data") {
        // Answered late within its time-out: its read stays open while the upload's late answers come.
        SimFault slow;
        slow.kind = SimFault::LateAnswer;
        slow.match = nextRequest.left(2);
        slow.delayMs = (next == "live data" ? tcpTimings().liveDataReadTimeoutMs : readTimeout) / 2;
        mUnit->addFault(slow);
    }

    SimCallbackRecorder nextRecorder;
    send(request, ReadAfter);
    if (next == "probe") {
        mConnection->checkConnection(&nextRecorder, nextRecorder.probeFailed());
    } else {
        mConnection->writeCommand(nextRequest, &nextRecorder, nextRecorder.result(), nextRecorder.error(), false, false,
            nextFlags & CmParam, nextFlags & ReadAfter, false, nextFlags & Livedata);
    }
    QTRY_COMPARE_WITH_TIMEOUT(mRecorder->total(), 1, 20000);
    QCOMPARE(mRecorder->order, QString(everyAttempt ? "e" : "r"));
    if (next == "probe") {
        QTRY_COMPARE_WITH_TIMEOUT(mUnit->receivedRequests().count(QByteArray(1, '\x07')), 1, 5000);
        QTest::qWait(3 * readTimeout);
        QCOMPARE(nextRecorder.probeFailures, 0);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(nextRecorder.total(), 1, 20000);
        QCOMPARE(nextRecorder.order, QString("r"));
        QCOMPARE(nextRecorder.results.first(), nextAnswer);
    }
    // Nothing but whole requests reached the unit: no request made of the pieces of two attempts or two uploads.
    for (const QByteArray& received : mUnit->receivedRequests()) {
        QVERIFY2(received == request || received == nextRequest || received == QByteArray(1, '\x07'),
            received.toHex().constData());
    }
    const QByteArray held = mUnit->file(0, "t.txt");
    if (next == "upload") {
        QCOMPARE(held, nextContent);
    } else if (everyAttempt) {
        QVERIFY2(held == content || held == "old", held.constData());
    } else {
        QCOMPARE(held, content);
    }
}

// An upload given up while the unit is really gone: the probe after it fails as promptly as any probe (its write
// wait and its read time-out, here with one connect wait for the new link), so the device notices the loss; it does
// not sit out the reconnect attempts a request makes.
void tst_TcpConnection::probeAfterAGivenUpUploadNoticesAGoneUnit()
{
    LinkTimings timings = tcpTimings();
    timings.tcpReconnectPauseMs = 1000;
    mConnection = std::make_unique<TcpConnection>("127.0.0.1", mServer->port(), nullptr, timings);
    QSignalSpy connected(mConnection.get(), &ITvConnection::isConnected);
    QVERIFY(connected.wait(5000));
    QVERIFY(connected.first().first().toBool());
    giveUpAnUpload(4);
    if (QTest::currentTestFailed()) {
        return;
    }

    mServer->goAway();
    QElapsedTimer clock;
    clock.start();
    mConnection->checkConnection(mRecorder.get(), mRecorder->probeFailed());
    const int bound = timings.tcpConnectWaitMs + timings.tcpWriteWaitMs + timings.probeReadTimeoutMs;
    QTRY_COMPARE_WITH_TIMEOUT(
        mRecorder->probeFailures, 1, 4 * timings.tcpMaxFailedConnects * timings.tcpReconnectPauseMs);
    QVERIFY2(clock.elapsed() < bound + 2000, qPrintable(QString::number(clock.elapsed())));
}

void tst_TcpConnection::destroyedConnectionStopsItsThread()
{
    // A connection to an unreachable unit is deleted in the middle of its reconnect loop: its thread ends
    // promptly, the running request still ends in its error callback, and nothing is left behind.
    LinkTimings timings = tcpTimings();
    timings.tcpReconnectPauseMs = 2000;
    mConnection = std::make_unique<TcpConnection>("127.0.0.1", freePort(), nullptr, timings);
    QSignalSpy connected(mConnection.get(), &ITvConnection::isConnected);
    QVERIFY(connected.wait(10000));
    send(QByteArray("\xF1\x01\x00", 3), ReadAfter);
    QTest::qWait(200);
    QCOMPARE(TcpConnectionWorker::instances(), 1);
    mConnection.reset();
    QTRY_COMPARE_WITH_TIMEOUT(TcpConnectionWorker::instances(), 0, 2000);
    QTRY_COMPARE(mRecorder->errors.size(), 1);
    QCOMPARE(mRecorder->results.size(), 0);
}

void tst_TcpConnection::endlessAnswerEndsWithError_data()
{
    QTest::addColumn<int>("chunkBytes");
    QTest::addColumn<int>("intervalMs");
    QTest::addColumn<int>("limitMs");
    // More than any file a unit holds, long before the time limit.
    QTest::newRow("flood") << 512 * 1024 << 5 << 120000;
    // Never quiet for a read time-out, never large: only the time limit ends it.
    QTest::newRow("trickle") << 16 << 20 << 2000;
}

// Something answering at the controller address keeps sending to a file read: the request ends with its error
// callback, and the next request (on a new connection) gets its answer.
void tst_TcpConnection::endlessAnswerEndsWithError()
{
    QFETCH(int, chunkBytes);
    QFETCH(int, intervalMs);
    QFETCH(int, limitMs);

    QTcpServer peer;
    QVERIFY(peer.listen(QHostAddress::LocalHost, 0));
    int connections = 0;
    QPointer<QTcpSocket> flooded;
    QTimer sender;
    sender.setInterval(intervalMs);
    const QByteArray chunk(chunkBytes, 'x');
    connect(&sender, &QTimer::timeout, this, [&]() {
        if (flooded && flooded->state() == QAbstractSocket::ConnectedState) {
            flooded->write(chunk);
        }
    });
    connect(&peer, &QTcpServer::newConnection, this, [&]() {
        QTcpSocket* socket = peer.nextPendingConnection();
        const int number = ++connections;
        connect(socket, &QTcpSocket::readyRead, socket, [&, socket, number]() {
            socket->readAll();
            if (number == 1) {
                flooded = socket;
                sender.start();
            } else {
                socket->write("ANSWER!");
            }
        });
    });

    LinkTimings timings = tcpTimings();
    timings.replyStreamLimitMs = limitMs;
    mConnection = std::make_unique<TcpConnection>("127.0.0.1", peer.serverPort(), nullptr, timings);
    QSignalSpy connected(mConnection.get(), &ITvConnection::isConnected);
    QVERIFY(connected.wait(5000));

    SimLogCapture logs;
    send(QByteArray("\x29\x1F\x01log.bin\x00", 11), 0);
    QTRY_COMPARE_WITH_TIMEOUT(mRecorder->total(), 1, 60000);
    QCOMPARE(mRecorder->errors, QList<QByteArray> { QByteArray(64, '\0') });
    QCOMPARE(logs.count(QStringLiteral("Answer too long, giving up the request.")), 1);
    sender.stop();

    send(QByteArray("\x29\x1F\x01meta.txt\x00", 12), 0);
    QTRY_COMPARE_WITH_TIMEOUT(mRecorder->total(), 2, 10000);
    QCOMPARE(mRecorder->results, QList<QByteArray> { QByteArray("ANSWER") });
    QCOMPARE(connections, 2);
}

// Answers whose header announces their length, read whole, leave nothing owed on the link: the requests after them
// go out on the same connection. Only an answer cut short sends the next request out on a new one.
void tst_TcpConnection::completeAnswersKeepTheirLink_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("firstCutShort");
    QTest::addColumn<int>("connections");

    const QByteArray fileRead = DeviceProtocol::readFileRequest(DeviceProtocol::namedFileCommand, "t.txt", 0);
    const QByteArray cmParameters("\x29\x00\x00", 3);
    for (bool cut : { false, true }) {
        const char* how = cut ? ", the first cut short" : ", all whole";
        QTest::newRow(QByteArray("file read, length header").append(how).constData())
            << fileRead << int(PayloadLength) << cut << (cut ? 2 : 1);
        QTest::newRow(QByteArray("unit parameters, length and sum").append(how).constData())
            << cmParameters << int(Checksum | PayloadLength) << cut << (cut ? 2 : 1);
    }
}

void tst_TcpConnection::completeAnswersKeepTheirLink()
{
    QFETCH(QByteArray, request);
    QFETCH(int, flags);
    QFETCH(bool, firstCutShort);
    QFETCH(int, connections);

    mUnit->setFile(0, "t.txt", QByteArray("the file the unit holds, long enough to be cut in two"));
    mUnit->setFile(0, "sc.jsn", QByteArray(R"({"parameters": "the unit's own, long enough to be cut in two"})"));
    mConnection = connectToSim();
    QVERIFY(mConnection);
    if (firstCutShort) {
        // The header and a little; the rest of the answer never comes.
        SimFault fault;
        fault.kind = SimFault::ShortPackage;
        fault.match = request;
        fault.keptBytes = 10;
        mUnit->addFault(fault);
    }
    for (int sent = 1; sent <= 3; ++sent) {
        send(request, flags);
        QTRY_COMPARE_WITH_TIMEOUT(mRecorder->total(), sent, 10000);
    }
    // A cut answer ends with the part that came or fails; the ones after it are whole.
    QCOMPARE(firstCutShort ? mRecorder->order.mid(1) : mRecorder->order,
        firstCutShort ? QStringLiteral("rr") : QStringLiteral("rrr"));
    // The whole answers are the file and the parameters as the unit holds them.
    QVERIFY(mRecorder->results.last().contains("long enough to be cut in two"));
    QCOMPARE(mRecorder->results.at(1), mRecorder->results.at(2));
    QCOMPARE(mServer->acceptedConnections(), connections);
}

QTEST_GUILESS_MAIN(tst_TcpConnection)
#include "tst_TcpConnection.moc"
