// Answers name no request: an answer that comes after its read has ended must reach no other request, on either
// transport, whatever the request and however late the answer.

#include "DeviceTestSupport.h"
#include "LinkTestData.h"
#include "SimCallbackRecorder.h"
#include "SimControlUnit.h"
#include "SimLink.h"
#include "SimLogCapture.h"
#include "link/DeviceProtocol.h"

#include <QtTest>

namespace {

using namespace LinkTestData;

// What a unit answers in time to each request of the table, and to the request sent after it.
struct Requests
{
    QByteArray moduleInformation = bytes({ 0x2C, 0x07, 0, 1 });
    QByteArray cmParameters = bytes({ 0x29, 0x00, 0 });
    QByteArray parameterWrite = DeviceProtocol::parameterWriteRequest(0, 1, 1003, 5);
    QByteArray fileRead = DeviceProtocol::readFileRequest(DeviceProtocol::namedFileCommand, "t.txt", 0);
    QByteArray fileWrite
        = DeviceProtocol::writeFileRequest(DeviceProtocol::namedFileCommand, "w.txt", QByteArray(150, 'w'), 0);
    // Answered at once; it reads until the link is silent, so an answer arriving meanwhile would be taken into it.
    QByteArray next = bytes({ 0xF1, 0x01, 0x00 });
};

void send(ITvConnection* connection, const QByteArray& request, int flags, SimCallbackRecorder& recorder)
{
    connection->writeCommand(request, &recorder, recorder.result(), recorder.error(), flags & Checksum,
        flags & PayloadLength, flags & CmParam, flags & ReadAfter, flags & Restart, flags & Livedata);
}

// Sends the request and the next one while nothing is late, and waits for both answers: what the unit answers to each.
void sendInTime(ITvConnection* connection, const QByteArray& request, int flags, SimCallbackRecorder& ownAnswer,
    SimCallbackRecorder& nextAnswer)
{
    send(connection, request, flags, ownAnswer);
    send(connection, Requests().next, None, nextAnswer);
    QTRY_COMPARE_WITH_TIMEOUT(ownAnswer.total() + nextAnswer.total(), 2, 15000);
    QCOMPARE(ownAnswer.order + nextAnswer.order, QStringLiteral("rr"));
}

// Sends the request whose answer the unit holds back, the next request and the request again, and waits until each
// has ended.
void sendAroundTheHeldAnswer(ITvConnection* connection, const QByteArray& request, int flags, SimCallbackRecorder& held,
    SimCallbackRecorder& next, SimCallbackRecorder& again)
{
    send(connection, request, flags, held);
    send(connection, Requests().next, None, next);
    send(connection, request, flags, again);
    QTRY_COMPARE_WITH_TIMEOUT(held.total() + next.total() + again.total(), 3, 20000);
}

// The test link's timings with a read time-out that leaves a rest coming 120 ms late well inside it, also on a loaded
// machine.
LinkTimings piecesTimings()
{
    LinkTimings timings = SimLink::fastTimings();
    timings.readTimeoutMs = 600;
    return timings;
}

} // namespace

class tst_LateAnswers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyAnswerReachesOnlyItsRequest_data();
    void everyAnswerReachesOnlyItsRequest();
    void lateProbeAnswerReachesNoRequest_data();
    void lateProbeAnswerReachesNoRequest();
    void stallInTheMiddleOfAnAnswer_data();
    void stallInTheMiddleOfAnAnswer();
    void answerReadOnceInPieces_data();
    void answerReadOnceInPieces();
    void controlModuleInformationOfEveryLength_data();
    void controlModuleInformationOfEveryLength();
};

void tst_LateAnswers::initTestCase()
{
    qRegisterMetaType<SimLink::Kind>();
}

void tst_LateAnswers::everyAnswerReachesOnlyItsRequest_data()
{
    QTest::addColumn<SimLink::Kind>("kind");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("lateMs");
    QTest::addColumn<bool>("inside"); // the answer comes before the transport stops waiting for it

    const Requests r;
    const LinkTimings t = SimLink::fastTimings();
    struct Kind
    {
        const char* name;
        QByteArray request;
        int flags;
    };
    const QList<Kind> kinds { { "module information", r.moduleInformation, ReadAfter },
        { "CM parameters", r.cmParameters, Checksum | PayloadLength },
        { "parameter write acknowledgement", r.parameterWrite, CmParam }, { "file read", r.fileRead, PayloadLength },
        { "file write acknowledgement", r.fileWrite, ReadAfter } };
    for (const SimLink::Kind link : { SimLink::Tcp, SimLink::Hid }) {
        for (const Kind& kind : kinds) {
            // How long the transport waits for the answer to begin, and the read time-out after which it counts as
            // silent.
            const bool hidParameter = link == SimLink::Hid && (kind.flags & CmParam);
            const int readTimeout = hidParameter ? t.hidCmParamReadTimeoutMs : t.readTimeoutMs;
            const int wait = DeviceProtocol::isFileReadRequest(kind.request) ? t.fileAnswerWaitMs : readTimeout;
            const QString row = QString(link == SimLink::Tcp ? "tcp, " : "hid, ") + kind.name;
            QTest::newRow(qPrintable(row + ", inside the time-out"))
                << link << kind.request << kind.flags << wait / 3 << true;
            // The next request would go out as soon as the read has ended, before this answer comes.
            QTest::newRow(qPrintable(row + ", past the time-out"))
                << link << kind.request << kind.flags << wait + readTimeout / 3 << false;
            // The next request, answered at once, would still be reading when this answer comes.
            QTest::newRow(qPrintable(row + ", after the next request went out"))
                << link << kind.request << kind.flags << wait + 2 * readTimeout / 3 << false;
        }
    }
}

void tst_LateAnswers::everyAnswerReachesOnlyItsRequest()
{
    QFETCH(SimLink::Kind, kind);
    QFETCH(QByteArray, request);
    QFETCH(int, flags);
    QFETCH(int, lateMs);
    QFETCH(bool, inside);

    SimLink link(kind, SimLink::fastTimings());
    SimControlUnit& unit = link.unit();
    SimModule module;
    module.moduleId = 1;
    module.type = 1;
    module.hardwareRevision = 3;
    unit.setModule(0, module);
    unit.setFile(0, "t.txt", QByteArray("the file the unit holds"));
    QVERIFY(link.open());
    const Requests r;

    // What the unit answers to each when nothing is late.
    SimCallbackRecorder ownAnswer;
    SimCallbackRecorder nextAnswer;
    sendInTime(link.connection(), request, flags, ownAnswer, nextAnswer);
    if (QTest::currentTestFailed()) {
        return;
    }
    QVERIFY(!ownAnswer.results.first().isEmpty());
    QVERIFY(!nextAnswer.results.first().isEmpty());

    SimFault fault;
    fault.kind = SimFault::LateAnswer;
    fault.match = request.left(DeviceProtocol::isFileReadRequest(request) ? request.size() : 3);
    fault.delayMs = lateMs;
    unit.addFault(fault);
    SimCallbackRecorder late;
    SimCallbackRecorder next;
    SimCallbackRecorder again;
    sendAroundTheHeldAnswer(link.connection(), request, flags, late, next, again);
    if (QTest::currentTestFailed()) {
        return;
    }

    // The late request got its own answer, or failed: over USB HID it may end with the part of its answer that came
    // in time (nothing, or the acknowledgements of the packets before the last).
    QCOMPARE(late.total(), 1);
    if (late.order == "r") {
        QVERIFY2(ownAnswer.results.first().startsWith(late.results.first()), late.results.first().toHex().constData());
    }
    if (inside) {
        QCOMPARE(late.order, QStringLiteral("r"));
        QCOMPARE(late.results.first(), ownAnswer.results.first());
    }
    // The requests after it got their own answers, nothing more and nothing less.
    QCOMPARE(next.order, QStringLiteral("r"));
    QCOMPARE(next.results.first(), nextAnswer.results.first());
    QCOMPARE(again.order, QStringLiteral("r"));
    QCOMPARE(again.results.first(), ownAnswer.results.first());
    // The unit holds what it was sent.
    if (request == r.fileWrite) {
        QCOMPARE(unit.file(0, "w.txt"), QByteArray(150, 'w'));
    }
    QCOMPARE(unit.file(0, "t.txt"), QByteArray("the file the unit holds"));
}

void tst_LateAnswers::lateProbeAnswerReachesNoRequest_data()
{
    DeviceTestSupport::addLinkKindRows();
}

void tst_LateAnswers::lateProbeAnswerReachesNoRequest()
{
    // The probe's answer comes after the probe stopped waiting for it, while the request after it reads until the
    // link is silent.
    QFETCH(SimLink::Kind, kind);
    SimLink link(kind, SimLink::fastTimings());
    QVERIFY(link.open());
    const Requests r;
    SimCallbackRecorder ownAnswer;
    send(link.connection(), r.next, None, ownAnswer);
    QTRY_COMPARE_WITH_TIMEOUT(ownAnswer.total(), 1, 15000);
    QCOMPARE(ownAnswer.order, QStringLiteral("r"));

    SimFault fault;
    fault.kind = SimFault::LateAnswer;
    fault.match = QByteArray(1, '\x07');
    fault.delayMs = link.timings().probeReadTimeoutMs + link.timings().readTimeoutMs / 3;
    link.unit().addFault(fault);
    SimCallbackRecorder probe;
    SimCallbackRecorder next;
    link.connection()->checkConnection(&probe, probe.probeFailed());
    send(link.connection(), r.next, None, next);
    QTRY_COMPARE_WITH_TIMEOUT(next.total(), 1, 15000);
    QCOMPARE(next.order, QStringLiteral("r"));
    QCOMPARE(next.results.first(), ownAnswer.results.first());
}

// A unit that stalls in the middle of an answer read until silence: the read ends with the part that came, and the rest
// must reach no later request. The header announces more than came, so the link knows the rest may follow.
void tst_LateAnswers::stallInTheMiddleOfAnAnswer_data()
{
    QTest::addColumn<SimLink::Kind>("kind");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("lateMs");

    const Requests r;
    const int readTimeout = SimLink::fastTimings().readTimeoutMs;
    for (const SimLink::Kind link : { SimLink::Tcp, SimLink::Hid }) {
        const QString name = link == SimLink::Tcp ? "tcp, " : "hid, ";
        QTest::newRow(qPrintable(name + "CM parameters, rest past the time-out"))
            << link << r.cmParameters << int(Checksum | PayloadLength) << readTimeout + readTimeout / 3;
        QTest::newRow(qPrintable(name + "CM parameters, rest after the next request went out"))
            << link << r.cmParameters << int(Checksum | PayloadLength) << readTimeout + 2 * readTimeout / 3;
        QTest::newRow(qPrintable(name + "file read, rest past the time-out"))
            << link << r.fileRead << int(PayloadLength) << readTimeout + readTimeout / 3;
        QTest::newRow(qPrintable(name + "file read, rest after the next request went out"))
            << link << r.fileRead << int(PayloadLength) << readTimeout + 2 * readTimeout / 3;
    }
}

void tst_LateAnswers::stallInTheMiddleOfAnAnswer()
{
    QFETCH(SimLink::Kind, kind);
    QFETCH(QByteArray, request);
    QFETCH(int, flags);
    QFETCH(int, lateMs);

    SimLink link(kind, SimLink::fastTimings());
    SimControlUnit& unit = link.unit();
    unit.setFile(0, "t.txt", QByteArray("the file the unit holds, long enough to be cut in two"));
    unit.setFile(0, "sc.jsn", QByteArray(R"({"parameters": "the unit's own, long enough to be cut in two"})"));
    QVERIFY(link.open());

    SimCallbackRecorder ownAnswer;
    SimCallbackRecorder nextAnswer;
    sendInTime(link.connection(), request, flags, ownAnswer, nextAnswer);
    if (QTest::currentTestFailed()) {
        return;
    }
    QVERIFY(ownAnswer.results.first().size() > 12);

    SimFault fault;
    fault.kind = SimFault::SplitAnswer;
    fault.match = request.left(DeviceProtocol::isFileReadRequest(request) ? request.size() : 3);
    fault.keptBytes = 10; // the header and a little
    fault.delayMs = lateMs;
    unit.addFault(fault);
    SimCallbackRecorder cut;
    SimCallbackRecorder next;
    SimCallbackRecorder again;
    sendAroundTheHeldAnswer(link.connection(), request, flags, cut, next, again);
    if (QTest::currentTestFailed()) {
        return;
    }

    // The cut request ends with the part that came (which the device refuses by its header), or fails.
    QCOMPARE(cut.total(), 1);
    if (cut.order == "r") {
        QByteArray part = cut.results.first();
        while (part.endsWith('\0')) { // the padding of a USB HID report
            part.chop(1);
        }
        QVERIFY(ownAnswer.results.first().startsWith(part));
    }
    QCOMPARE(next.order, QStringLiteral("r"));
    QCOMPARE(next.results.first().toHex(), nextAnswer.results.first().toHex());
    QCOMPARE(again.order, QStringLiteral("r"));
    QCOMPARE(again.results.first().toHex(), ownAnswer.results.first().toHex());
}

// Over TCP an answer may arrive in pieces. A request read once takes its answer whole when the rest follows within the
// read time-out; when it does not, the answer is cut short, and its rest reaches no later request.
void tst_LateAnswers::answerReadOnceInPieces_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("keptBytes"); // what comes at once
    QTest::addColumn<int>("restMs"); // when the rest comes
    QTest::addColumn<bool>("whole"); // the rest comes before the read time-out

    const Requests r;
    const int readTimeout = piecesTimings().readTimeoutMs;
    const QByteArray controlModuleInformation = bytes({ 0x04, 0x00, 0x00, 0x00, 0x00 });
    const QByteArray systemTime = bytes({ 0xF1, 0x01, 0x00 });
    for (const int restMs : { 20, 120 }) {
        const QString after = QStringLiteral(", rest %1 ms later").arg(restMs);
        QTest::newRow(qPrintable("module information, 3 bytes" + after))
            << r.moduleInformation << int(ReadAfter) << 3 << restMs << true;
        QTest::newRow(qPrintable("control-module information, 12 bytes" + after))
            << controlModuleInformation << int(CmParam | ReadAfter) << 12 << restMs << true;
        QTest::newRow(qPrintable("system time, 4 bytes" + after))
            << systemTime << int(ReadAfter) << 4 << restMs << true;
    }
    QTest::newRow("module information, 3 bytes, rest past the time-out")
        << r.moduleInformation << int(ReadAfter) << 3 << readTimeout + readTimeout / 3 << false;
    QTest::newRow("module information, 3 bytes, rest after the next request went out")
        << r.moduleInformation << int(ReadAfter) << 3 << readTimeout + 2 * readTimeout / 3 << false;
    QTest::newRow("control-module information, 12 bytes, rest past the time-out")
        << controlModuleInformation << int(CmParam | ReadAfter) << 12 << readTimeout + readTimeout / 3 << false;
}

void tst_LateAnswers::answerReadOnceInPieces()
{
    QFETCH(QByteArray, request);
    QFETCH(int, flags);
    QFETCH(int, keptBytes);
    QFETCH(int, restMs);
    QFETCH(bool, whole);

    SimLink link(SimLink::Tcp, piecesTimings());
    SimControlUnit& unit = link.unit();
    SimModule module;
    module.moduleId = 1;
    module.type = 1;
    module.hardwareRevision = 3;
    module.firmwareVersion = 0x23;
    module.firmwarePatch = 5;
    module.firmwareDate = 0x2F7E;
    unit.setModule(0, module);
    unit.setWifi("Installation North", "secret-pass");
    QVERIFY(link.open());

    SimCallbackRecorder ownAnswer;
    SimCallbackRecorder nextAnswer;
    sendInTime(link.connection(), request, flags, ownAnswer, nextAnswer);
    if (QTest::currentTestFailed()) {
        return;
    }
    QVERIFY(ownAnswer.results.first().size() > keptBytes);

    SimFault fault;
    fault.kind = SimFault::SplitAnswer;
    fault.match = request.left(3);
    fault.keptBytes = keptBytes;
    fault.delayMs = restMs;
    unit.addFault(fault);
    SimCallbackRecorder split;
    SimCallbackRecorder next;
    SimCallbackRecorder again;
    sendAroundTheHeldAnswer(link.connection(), request, flags, split, next, again);
    if (QTest::currentTestFailed()) {
        return;
    }

    QCOMPARE(split.order, QStringLiteral("r"));
    if (whole) {
        QCOMPARE(split.results.first().toHex(), ownAnswer.results.first().toHex());
    } else {
        // Cut short: the part that came, which is shorter than any whole answer.
        QCOMPARE(split.results.first().toHex(), ownAnswer.results.first().left(keptBytes).toHex());
    }
    QCOMPARE(next.order, QStringLiteral("r"));
    QCOMPARE(next.results.first().toHex(), nextAnswer.results.first().toHex());
    QCOMPARE(again.order, QStringLiteral("r"));
    QCOMPARE(again.results.first().toHex(), ownAnswer.results.first().toHex());
}

// A unit may answer the control-module information without the Wi-Fi name and password, or without the password: the
// fields up to the firmware date are its whole answer then. Over TCP it is taken once the link is quiet after it, not
// waited on for the read time-out and taken as cut short.
void tst_LateAnswers::controlModuleInformationOfEveryLength_data()
{
    QTest::addColumn<int>("length");
    QTest::newRow("with Wi-Fi name and password") << 50;
    QTest::newRow("with Wi-Fi name, without password") << 30;
    QTest::newRow("without Wi-Fi fields") << 10;
}

void tst_LateAnswers::controlModuleInformationOfEveryLength()
{
    QFETCH(int, length);

    // A read time-out far beyond the wait below: an answer taken only once it passed fails the wait.
    LinkTimings timings = SimLink::fastTimings();
    timings.readTimeoutMs = 30000;
    SimLink link(SimLink::Tcp, timings);
    SimControlUnit& unit = link.unit();
    unit.setWifi("Installation North", "secret-pass");
    QVERIFY(link.open());
    const QByteArray request = bytes({ 0x04, 0x00, 0x00, 0x00, 0x00 });
    const QByteArray systemTime = bytes({ 0xF1, 0x01, 0x00 });

    SimCallbackRecorder whole;
    send(link.connection(), request, CmParam | ReadAfter, whole);
    QTRY_COMPARE_WITH_TIMEOUT(whole.total(), 1, 15000);
    QCOMPARE(whole.order, QStringLiteral("r"));
    QCOMPARE(whole.results.first().size(), 50);

    SimFault fault;
    fault.kind = SimFault::ChangedFile;
    fault.match = request;
    fault.changedBytes = length - 50;
    unit.addFault(fault);
    SimLogCapture log;
    SimCallbackRecorder own;
    SimCallbackRecorder next;
    send(link.connection(), request, CmParam | ReadAfter, own);
    send(link.connection(), systemTime, ReadAfter, next);
    QTRY_COMPARE_WITH_TIMEOUT(own.total() + next.total(), 2, 15000);
    QCOMPARE(own.order + next.order, QStringLiteral("rr"));
    QCOMPARE(own.results.first().toHex(), whole.results.first().left(length).toHex());
    QCOMPARE(next.results.first().size(), 8);
    QCOMPARE(log.count("Answer cut short."), 0);
}

QTEST_GUILESS_MAIN(tst_LateAnswers)
#include "tst_LateAnswers.moc"
