#include "LinkTestData.h"
#include "SimCallbackRecorder.h"
#include "SimControlUnit.h"
#include "SimHidApi.h"
#include "SimLogCapture.h"
#include "link/DeviceProtocol.h"
#include "link/HidLibraryUsers.h"
#include "link/LinkTimings.h"
#include "link/UsbHidConnection.h"
#include "link/UsbHidConnectionWorker.h"

#include <QSignalSpy>
#include <QThread>
#include <QtTest>
#include <atomic>
#include <memory>
#include <mutex>

namespace {

constexpr quint16 vendorId = 0x0483;
constexpr quint16 productId = 0x5750;

using namespace LinkTestData;

QByteArray padded(const QByteArray& bytes, int size)
{
    return bytes + QByteArray(size - bytes.size(), '\0');
}

// The simulated device, but while flooding every read returns a full report at once or after a pause: a device
// that never stops answering.
class FloodingHidApi : public SimHidApi
{
public:
    using SimHidApi::SimHidApi;

    std::atomic<int> floodPauseMs { -1 };

    int readTimeout(Handle device, QByteArray& report, int maxLength, int milliseconds) override
    {
        const int pause = floodPauseMs.load();
        if (pause < 0) {
            return SimHidApi::readTimeout(device, report, maxLength, milliseconds);
        }
        QThread::msleep(static_cast<unsigned long>(pause));
        report = QByteArray(maxLength, 'x');
        return maxLength;
    }
};

// The simulated device, noting in order each report written ('w') and each read that waits for one ('r'); the
// looks at what is already waiting, with no wait, are left out.
class OrderRecordingHidApi : public SimHidApi
{
public:
    using SimHidApi::SimHidApi;
    int write(Handle device, const QByteArray& report) override
    {
        note('w');
        return SimHidApi::write(device, report);
    }
    int readTimeout(Handle device, QByteArray& report, int maxLength, int milliseconds) override
    {
        if (milliseconds > 0) {
            note('r');
        }
        return SimHidApi::readTimeout(device, report, maxLength, milliseconds);
    }
    QString calls() const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mCalls;
    }
    void clearCalls()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mCalls.clear();
    }

private:
    void note(char call)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mCalls += QLatin1Char(call);
    }
    mutable std::mutex mMutex;
    QString mCalls;
};

} // namespace

class tst_UsbHidConnection : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void answers_data();
    void answers();
    void answerAfterTheTimeOutIsNotTakenForTheNextRequest();
    void noDeviceProbeFailsAndRequestReopensFirst();
    void peerLostMidRequestReportsAndRecovers();
    void libraryShutDownOnlyByItsLastUser();
    void libraryShutdownRetryIsBounded();
    void destroyedConnectionStopsItsThread();
    void endlessAnswerEndsWithError_data();
    void endlessAnswerEndsWithError();
    void longParameterRequestIsReadAfterItsLastPacket_data();
    void longParameterRequestIsReadAfterItsLastPacket();
    void silenceWaitedOnlyAfterAMissedRead_data();
    void silenceWaitedOnlyAfterAMissedRead();

private:
    std::unique_ptr<UsbHidConnection> openConnection(quint16 product = productId);
    void send(const QByteArray& data, int flags);

    std::unique_ptr<SimControlUnit> mUnit;
    QSharedPointer<SimHidApi> mApi;
    std::unique_ptr<UsbHidConnection> mConnection;
    std::unique_ptr<SimCallbackRecorder> mRecorder;
};

void tst_UsbHidConnection::init()
{
    mUnit = std::make_unique<SimControlUnit>();
    mUnit->setRestartAwayMs(50);
    mUnit->setFile(0, "a.txt", "AB");
    mApi = QSharedPointer<SimHidApi>::create(mUnit.get());
    mRecorder = std::make_unique<SimCallbackRecorder>();
}

void tst_UsbHidConnection::cleanup()
{
    mConnection.reset();
    QTRY_COMPARE(UsbHidConnectionWorker::instances(), 0);
    QCOMPARE(mApi->openDevices(), 0);
    QCOMPARE(mApi->exitCallsWithOpenDevices(), 0);
    QCOMPARE(HidLibraryUsers::users(mApi.data()), 0);
    mApi.reset();
    mUnit.reset();
    mRecorder.reset();
}

std::unique_ptr<UsbHidConnection> tst_UsbHidConnection::openConnection(quint16 product)
{
    auto connection = std::make_unique<UsbHidConnection>(vendorId, product, "KLV5200CM2", nullptr, mApi, fastTimings());
    QSignalSpy connected(connection.get(), &ITvConnection::isConnected);
    if (!connected.wait(5000)) {
        return nullptr;
    }
    return connection;
}

void tst_UsbHidConnection::send(const QByteArray& data, int flags)
{
    mConnection->writeCommand(data, mRecorder.get(), mRecorder->result(), mRecorder->error(), false, false,
        flags & CmParam, flags & ReadAfter, flags & Restart, flags & Livedata);
}

void tst_UsbHidConnection::answers_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("readErrors");
    QTest::addColumn<int>("writeErrors");
    QTest::addColumn<QString>("log");
    QTest::addColumn<QString>("absentLog");

    const QByteArray fileRead = QByteArray("\x29\x1F\x00", 3) + "a.txt" + QByteArray(1, '\0');
    const QByteArray paramWrite("\x2C\x05\x00\x01\x03\xEB\x00\x05", 8);
    const QByteArray timeRead("\xF1\x01\x00", 3);
    const QByteArray restart("\x23\x00", 2);

    QTest::newRow("answer: marker dropped, padding kept") << fileRead << int(None) << ""
                                                          << "r"
                                                          << padded(QByteArray("\x00\x00\x00\x02"
                                                                               "AB",
                                                                        6),
                                                                 63)
                                                          << 0 << 0 << ""
                                                          << "";
    QTest::newRow("parameter answer: marker and status dropped") << paramWrite << int(CmParam) << "module"
                                                                 << "r" << padded("\x01", 62) << 0 << 0 << ""
                                                                 << "";
    QTest::newRow("parameter status 0: logged, request still ends with its result")
        << paramWrite << int(CmParam) << "errorStatus"
        << "r" << QByteArray() << 1 << 0 << "Error response for chunk."
        << "";
    QTest::newRow("no answer: the time-out ends reading, empty result") << timeRead << int(ReadAfter) << "noAnswer"
                                                                        << "r" << QByteArray() << 0 << 0 << ""
                                                                        << "";
    QTest::newRow("late answer within the time-out") << timeRead << int(ReadAfter) << "late"
                                                     << "r" << padded("\x01", 63) << 0 << 0 << ""
                                                     << "";
    QTest::newRow("restart request, read fails: error callback, nothing logged") << restart << int(Restart) << ""
                                                                                 << "e" << QByteArray() << 0 << 0 << ""
                                                                                 << "Chunk Read error.";
    QTest::newRow("read fails: logged, error callback") << timeRead << int(ReadAfter) << "unitRestarts"
                                                        << "e" << QByteArray() << 1 << 0 << "Chunk Read error."
                                                        << "";
    QTest::newRow("write fails: device reopened, error callback") << timeRead << int(ReadAfter) << "writeFails"
                                                                  << "e" << QByteArray() << 0 << 1 << "USB Error:"
                                                                  << "";
}

void tst_UsbHidConnection::answers()
{
    QFETCH(QByteArray, request);
    QFETCH(int, flags);
    QFETCH(QString, setup);
    QFETCH(QString, expected);
    QFETCH(QByteArray, reply);
    QFETCH(int, readErrors);
    QFETCH(int, writeErrors);
    QFETCH(QString, log);
    QFETCH(QString, absentLog);

    mConnection = openConnection();
    QVERIFY(mConnection);
    SimModule module;
    module.moduleId = 1;
    mUnit->setModule(0, module);
    SimFault fault;
    fault.match = request.left(2);
    fault.delayMs = 40;
    if (setup == "errorStatus") {
        fault.kind = SimFault::ErrorStatus;
        mUnit->addFault(fault);
    } else if (setup == "noAnswer") {
        fault.kind = SimFault::NoAnswer;
        mUnit->addFault(fault);
    } else if (setup == "late") {
        fault.kind = SimFault::LateAnswer;
        mUnit->addFault(fault);
    } else if (setup == "unitRestarts") {
        fault.kind = SimFault::RestartAndReturn;
        mUnit->addFault(fault);
    } else if (setup == "writeFails") {
        mApi->failNextWrites(1);
    }
    const int opensBefore = mApi->openCalls();
    QSignalSpy readErrorSpy(mConnection.get(), &ITvConnection::readErrorOccured);
    QSignalSpy writeErrorSpy(mConnection.get(), &ITvConnection::writeErrorOccured);
    SimLogCapture logs;
    send(request, flags);
    QTRY_COMPARE_WITH_TIMEOUT(mRecorder->total(), 1, 10000);
    QTest::qWait(50);
    QCOMPARE(mRecorder->order, expected);
    QCOMPARE(expected == "r" ? mRecorder->results.first() : mRecorder->errors.first(), reply);
    QCOMPARE(readErrorSpy.count(), readErrors);
    QCOMPARE(writeErrorSpy.count(), writeErrors);
    if (!log.isEmpty()) {
        QVERIFY2(logs.count(log) > 0, qPrintable(logs.messages().join('\n')));
    }
    if (!absentLog.isEmpty()) {
        QCOMPARE(logs.count(absentLog), 0);
    }
    if (setup == "writeFails") {
        QCOMPARE(mApi->openCalls(), opensBefore + 1);
    }

    // Whatever happened, the next request is served.
    mRecorder->clear();
    QTest::qWait(60);
    send(QByteArray("\xF1\x01\x00", 3), ReadAfter);
    QTRY_COMPARE_WITH_TIMEOUT(mRecorder->total(), 1, 10000);
    QCOMPARE(mRecorder->order, QString("r"));
}

void tst_UsbHidConnection::answerAfterTheTimeOutIsNotTakenForTheNextRequest()
{
    mConnection = openConnection();
    QVERIFY(mConnection);
    SimFault fault;
    fault.kind = SimFault::LateAnswer;
    fault.match = QByteArray("\x29\x1F", 2);
    // Later than a file read waits for its answer to begin.
    fault.delayMs = fastTimings().fileAnswerWaitMs + 250;
    mUnit->addFault(fault);
    send(QByteArray("\x29\x1F\x00", 3) + "a.txt" + QByteArray(1, '\0'), ReadAfter);
    QTRY_COMPARE_WITH_TIMEOUT(mRecorder->total(), 1, 10000);
    QCOMPARE(mRecorder->results.first(), QByteArray());
    QTest::qWait(350);
    send(QByteArray("\xF1\x01\x00", 3), ReadAfter);
    QTRY_COMPARE(mRecorder->total(), 2);
    QCOMPARE(mRecorder->results.last(), padded("\x01", 63));
}

void tst_UsbHidConnection::noDeviceProbeFailsAndRequestReopensFirst()
{
    mApi->setPresent(false);
    mConnection = openConnection();
    QVERIFY(mConnection);
    mConnection->checkConnection(mRecorder.get(), mRecorder->probeFailed());
    QTRY_COMPARE(mRecorder->probeFailures, 1);
    QCOMPARE(mApi->writtenReports().size(), 0);

    const int opensBefore = mApi->openCalls();
    send(QByteArray("\xF1\x01\x00", 3), ReadAfter);
    QTRY_COMPARE(mRecorder->total(), 1);
    QCOMPARE(mRecorder->order, QString("e"));
    QCOMPARE(mApi->openCalls(), opensBefore + 1);

    mApi->setPresent(true);
    send(QByteArray("\xF1\x01\x00", 3), ReadAfter);
    QTRY_COMPARE(mRecorder->total(), 2);
    QCOMPARE(mRecorder->order, QString("er"));
    mConnection->checkConnection(mRecorder.get(), mRecorder->probeFailed());
    QTRY_COMPARE(mApi->writtenReports().count(QByteArray("\x02\x07", 2)), 1);
    QTest::qWait(300);
    QCOMPARE(mRecorder->probeFailures, 1);
}

void tst_UsbHidConnection::peerLostMidRequestReportsAndRecovers()
{
    mConnection = openConnection();
    QVERIFY(mConnection);
    SimFault fault;
    fault.kind = SimFault::DisconnectMidTransfer;
    fault.match = QByteArray("\x29\x3F", 2);
    fault.afterPackets = 2;
    mUnit->addFault(fault);
    QSignalSpy readErrors(mConnection.get(), &ITvConnection::readErrorOccured);

    send(fileWrite(250), ReadAfter);
    QTRY_COMPARE_WITH_TIMEOUT(mRecorder->total(), 1, 10000);
    QCOMPARE(mRecorder->order, QString("e"));
    // The acknowledgement of the first packet is what had arrived: of a packet of a write in several packets only the
    // acknowledgement's own byte is kept, not the report's padding.
    QCOMPARE(mRecorder->errors.first(), QByteArray("\x01"));
    QCOMPARE(readErrors.count(), 1);

    send(QByteArray("\xF1\x01\x00", 3), ReadAfter);
    QTRY_COMPARE_WITH_TIMEOUT(mRecorder->total(), 2, 10000);
    QCOMPARE(mRecorder->order, QString("er"));
}

void tst_UsbHidConnection::libraryShutDownOnlyByItsLastUser()
{
    mConnection = openConnection();
    QVERIFY(mConnection);
    // A second connection for a product that is not plugged in: it fails to open and, on its first request,
    // closes and reopens; neither may shut the library down under the first connection's open device.
    auto other = openConnection(0x1235);
    QVERIFY(other);
    other->writeCommand(QByteArray("\x17", 1), mRecorder.get(), mRecorder->result(), mRecorder->error(), false, false,
        false, true, false, false);
    QTRY_COMPARE(mRecorder->total(), 1);
    QCOMPARE(mRecorder->order, QString("e"));
    other.reset();
    QTRY_COMPARE(UsbHidConnectionWorker::instances(), 1);
    QCOMPARE(mApi->exitCalls(), 0);
    QCOMPARE(mApi->openDevices(), 1);

    send(QByteArray("\xF1\x01\x00", 3), ReadAfter);
    QTRY_COMPARE(mRecorder->total(), 2);
    QCOMPARE(mRecorder->order, QString("er"));

    mConnection.reset();
    QTRY_COMPARE(UsbHidConnectionWorker::instances(), 0);
    QCOMPARE(mApi->exitCalls(), 1);
    QCOMPARE(mApi->exitCallsWithOpenDevices(), 0);
}

void tst_UsbHidConnection::libraryShutdownRetryIsBounded()
{
    mConnection = openConnection();
    QVERIFY(mConnection);
    mApi->failNextExits(1000);
    SimLogCapture logs;
    mConnection.reset();
    QTRY_COMPARE(UsbHidConnectionWorker::instances(), 0);
    QCOMPARE(mApi->exitCalls(), fastTimings().hidExitMaxRetries + 1);
    QCOMPARE(logs.count("Failed to deinitialize HID"), fastTimings().hidExitMaxRetries + 1);
}

void tst_UsbHidConnection::destroyedConnectionStopsItsThread()
{
    mConnection = openConnection();
    QVERIFY(mConnection);
    SimFault fault;
    fault.kind = SimFault::NoAnswer;
    fault.times = -1;
    mUnit->addFault(fault);
    // Queue more work than the connection will get through, then drop it: the thread ends at once, what it still
    // touches ends in an error callback, and the device is closed.
    for (int i = 0; i < 5; ++i) {
        send(QByteArray("\xF1\x01\x00", 3), None);
    }
    QTest::qWait(50);
    mConnection.reset();
    QTRY_COMPARE_WITH_TIMEOUT(UsbHidConnectionWorker::instances(), 0, 2000);
    QCOMPARE(mApi->openDevices(), 0);
    QTest::qWait(50);
    QCOMPARE(mRecorder->results.size(), 0);
}

void tst_UsbHidConnection::endlessAnswerEndsWithError_data()
{
    QTest::addColumn<int>("pauseMs");
    QTest::addColumn<int>("limitMs");
    // More than any file a unit holds, long before the time limit.
    QTest::newRow("flood") << 0 << 120000;
    // Never quiet for a read time-out, never large: only the time limit ends it.
    QTest::newRow("trickle") << 20 << 1500;
}

// A device that keeps sending input reports to a file read: the request ends with its error callback, without
// the flood, and the next request gets its answer.
void tst_UsbHidConnection::endlessAnswerEndsWithError()
{
    QFETCH(int, pauseMs);
    QFETCH(int, limitMs);

    auto api = QSharedPointer<FloodingHidApi>::create(mUnit.get());
    mApi = api;
    LinkTimings timings = fastTimings();
    timings.replyStreamLimitMs = limitMs;
    mConnection = std::make_unique<UsbHidConnection>(vendorId, productId, "KLV5200CM2", nullptr, mApi, timings);
    QSignalSpy connected(mConnection.get(), &ITvConnection::isConnected);
    QVERIFY(connected.wait(5000));

    SimLogCapture logs;
    api->floodPauseMs = pauseMs;
    send(QByteArray("\x29\x1F\x00", 3) + "log.bin" + QByteArray(1, '\0'), 0);
    // Either limit ends the request with the same error; on a busy machine the flood may reach the time limit first.
    QTRY_COMPARE_WITH_TIMEOUT(mRecorder->total(), 1, limitMs + 60000);
    QCOMPARE(mRecorder->errors, QList<QByteArray> { QByteArray() });
    QCOMPARE(logs.count(QStringLiteral("Answer too long, giving up the request.")), 1);

    api->floodPauseMs = -1;
    send(QByteArray("\xF1\x01\x00", 3), ReadAfter);
    QTRY_COMPARE_WITH_TIMEOUT(mRecorder->total(), 2, 10000);
    QCOMPARE(mRecorder->results, QList<QByteArray> { padded("\x01", 63) });
}

void tst_UsbHidConnection::longParameterRequestIsReadAfterItsLastPacket_data()
{
    QTest::addColumn<int>("flags");
    QTest::newRow("parameter request") << int(CmParam);
    QTest::newRow("module firmware block") << int(CmParam | ReadAfter | Livedata);
}

// A control-module parameter request longer than a packet (a module firmware block: 139 bytes, three packets) is
// answered once, after its last packet: the link reads only then, and the answer is the whole request's.
void tst_UsbHidConnection::longParameterRequestIsReadAfterItsLastPacket()
{
    QFETCH(int, flags);
    auto api = QSharedPointer<OrderRecordingHidApi>::create(mUnit.get());
    mApi = api;
    mConnection = openConnection();
    QVERIFY(mConnection);
    const QByteArray data(128, '\x5A');
    const QByteArray request = DeviceProtocol::moduleBlockRequest(0, DeviceProtocol::moduleBlock(3, 7, 5, data));
    QVERIFY(request.size() > 2 * 63 && request.size() <= 3 * 63);
    api->clearCalls();
    send(request, flags);
    QTRY_COMPARE_WITH_TIMEOUT(mRecorder->total(), 1, 10000);
    QCOMPARE(mRecorder->order, QString("r"));
    const QString calls = api->calls();
    QVERIFY2(calls.startsWith(QStringLiteral("wwwr")), qPrintable(calls));
    QCOMPARE(calls.count(QLatin1Char('w')), 3);
    // The unit took the whole block and said so.
    QCOMPARE(mUnit->module(0, 3).pages.value(5), data);
    QVERIFY(!mRecorder->results.first().isEmpty());
}

// Answers name no request: after a read that got nothing, the next send waits once until the unit has been silent
// for that read's time-out. A read that got its answer owes no wait, or every request would cost a time-out.
void tst_UsbHidConnection::silenceWaitedOnlyAfterAMissedRead_data()
{
    QTest::addColumn<bool>("probe");
    QTest::addColumn<bool>("missed");
    QTest::newRow("probe answered") << true << false;
    QTest::newRow("probe missed") << true << true;
    QTest::newRow("request answered") << false << false;
    QTest::newRow("request missed") << false << true;
}

void tst_UsbHidConnection::silenceWaitedOnlyAfterAMissedRead()
{
    QFETCH(bool, probe);
    QFETCH(bool, missed);
    mConnection = openConnection();
    QVERIFY(mConnection);
    const QByteArray clockRead("\xF1\x01\x00", 3);
    const QByteArray first = probe ? QByteArray(1, '\x07') : clockRead;
    if (missed) {
        SimFault fault;
        fault.kind = SimFault::NoAnswer;
        fault.match = first;
        mUnit->addFault(fault);
    }
    const qint64 before = mApi->silentWaitMs();
    SimCallbackRecorder probed;
    if (probe) {
        mConnection->checkConnection(&probed, probed.probeFailed());
    } else {
        send(first, ReadAfter);
    }
    // The next request is answered at once and read once: it waits for no silence of its own.
    send(clockRead, ReadAfter);
    QTRY_COMPARE_WITH_TIMEOUT(mRecorder->total(), probe ? 1 : 2, 10000);
    QCOMPARE(mRecorder->order.right(1), QStringLiteral("r"));
    QCOMPARE(mRecorder->results.last(), padded("\x01", 63));
    // The missed read's own wait, then the one silence wait before the next request.
    const int timeout = probe ? fastTimings().probeReadTimeoutMs : fastTimings().readTimeoutMs;
    // Counted in whole time-outs: a wait may be asked for in parts when it was interrupted by nothing.
    QCOMPARE(qRound(double(mApi->silentWaitMs() - before) / timeout), missed ? 2 : 0);
}

QTEST_GUILESS_MAIN(tst_UsbHidConnection)
#include "tst_UsbHidConnection.moc"
