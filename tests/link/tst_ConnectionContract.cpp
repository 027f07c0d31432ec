#include "LinkTestData.h"
#include "SimCallbackRecorder.h"
#include "SimControlUnit.h"
#include "SimHidApi.h"
#include "SimLink.h"
#include "SimTcpServer.h"
#include "link/DeviceProtocol.h"
#include "link/ITvConnection.h"

#include <QtTest>

// What every transport promises the device, tried with one row a link kind: a request goes out as packets of 0x02
// and at most 63 request bytes, every request ends in exactly one of its callbacks, and requests sent back to back
// never mix on the wire.

Q_DECLARE_METATYPE(SimLink::Kind)

namespace {

using namespace LinkTestData;

const SimLink::Kind kinds[] = { SimLink::Tcp, SimLink::Hid };

const char* kindName(SimLink::Kind kind)
{
    return kind == SimLink::Tcp ? "tcp" : "hid";
}

void send(ITvConnection* connection, SimCallbackRecorder& recorder, const QByteArray& data, int flags)
{
    connection->writeCommand(data, &recorder, recorder.result(), recorder.error(), false, false, flags & CmParam,
        flags & ReadAfter, flags & Restart, flags & Livedata);
}

// The packets as they went on the wire (the reports handed to the HID library, the bytes on the socket), the probes
// of the link left out.
QList<QByteArray> requestPackets(SimLink& link)
{
    QList<QByteArray> packets
        = link.kind() == SimLink::Hid ? link.hidApi()->writtenReports() : link.unit().receivedPackets();
    packets.removeAll(QByteArray("\x02\x07", 2));
    return packets;
}

// Every request of these cases is answered at once; the time-outs only have to outlast a busy machine, since a
// request that times out is started over and would show on the wire twice.
LinkTimings contractTimings()
{
    LinkTimings t = fastTimings();
    t.readTimeoutMs = 3000;
    t.probeReadTimeoutMs = 3000;
    t.hidCmParamReadTimeoutMs = 3000;
    return t;
}

} // namespace

class tst_ConnectionContract : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void framing_data();
    void framing();
    void onePacketControlModuleRequestReadsItsAnswer_data();
    void onePacketControlModuleRequestReadsItsAnswer();
    void backToBackRequestsNeverInterleave_data();
    void backToBackRequestsNeverInterleave();
    void requestsLeftOnARetiredLinkEnd_data();
    void requestsLeftOnARetiredLinkEnd();
};

void tst_ConnectionContract::initTestCase()
{
    qRegisterMetaType<SimLink::Kind>();
}

void tst_ConnectionContract::framing_data()
{
    QTest::addColumn<SimLink::Kind>("kind");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("packets");
    QTest::addColumn<int>("lastPacketSize");
    for (SimLink::Kind kind : kinds) {
        const char* k = kindName(kind);
        QTest::addRow("%s 0 bytes: nothing", k) << kind << 0 << 0 << 0;
        QTest::addRow("%s 63 bytes: one full packet", k) << kind << 63 << 1 << 64;
        QTest::addRow("%s 64 bytes: 64 + 2", k) << kind << 64 << 2 << 2;
        QTest::addRow("%s 126 bytes: two full packets", k) << kind << 126 << 2 << 64;
        QTest::addRow("%s 127 bytes: 64 + 64 + 2", k) << kind << 127 << 3 << 2;
    }
}

void tst_ConnectionContract::framing()
{
    QFETCH(SimLink::Kind, kind);
    QFETCH(int, size);
    QFETCH(int, packets);
    QFETCH(int, lastPacketSize);
    SimLink link(kind, contractTimings());
    QVERIFY(link.open());
    SimCallbackRecorder recorder;
    const QByteArray request = size == 0 ? QByteArray() : fileWrite(size);
    send(link.connection(), recorder, request, ReadAfter);
    QTRY_COMPARE(recorder.total(), 1);

    const QList<QByteArray> wire = requestPackets(link);
    QCOMPARE(wire, framed(request));
    QCOMPARE(wire.size(), packets);
    if (packets > 0) {
        QCOMPARE(wire.last().size(), lastPacketSize);
        QCOMPARE(recorder.order, QString("r"));
        QCOMPARE(link.unit().file(0, "t.txt"), QByteArray(size - 20, 'x'));
    } else {
        // An empty request sends nothing and still ends, through its error callback.
        QCOMPARE(recorder.order, QString("e"));
    }
}

void tst_ConnectionContract::onePacketControlModuleRequestReadsItsAnswer_data()
{
    QTest::addColumn<SimLink::Kind>("kind");
    QTest::addColumn<int>("pieceLength");
    for (SimLink::Kind kind : kinds) {
        // Every flash piece is a control-module request of exactly one full packet.
        QTest::addRow("%s flash piece of 56 bytes: 63 request bytes", kindName(kind)) << kind << 56;
        QTest::addRow("%s flash piece of 8 bytes, padded to 63", kindName(kind)) << kind << 8;
    }
}

void tst_ConnectionContract::onePacketControlModuleRequestReadsItsAnswer()
{
    QFETCH(SimLink::Kind, kind);
    QFETCH(int, pieceLength);
    SimLink link(kind, contractTimings());
    QVERIFY(link.open());
    SimCallbackRecorder recorder;
    QByteArray piece;
    for (int i = 0; i < pieceLength; ++i) {
        piece.append(static_cast<char>(i + 1));
    }
    const quint32 address = DeviceProtocol::programRegionStart;
    const QByteArray request = DeviceProtocol::flashWriteRequest(address, piece);
    QCOMPARE(request.size(), 63);
    // The flags the firmware update sends its pieces with.
    send(link.connection(), recorder, request, CmParam | ReadAfter | Livedata);
    QTRY_COMPARE(recorder.total(), 1);
    QCOMPARE(recorder.order, QString("r"));
    // The unit's acknowledgement was read: a transport that skipped the read hands over nothing.
    QVERIFY(!recorder.results.first().isEmpty());
    QCOMPARE(requestPackets(link), framed(request));
    const int offset = static_cast<int>(address - SimControlUnit::flashBase);
    QCOMPARE(link.unit().flash().mid(offset, pieceLength), piece);
}

void tst_ConnectionContract::backToBackRequestsNeverInterleave_data()
{
    QTest::addColumn<SimLink::Kind>("kind");
    for (SimLink::Kind kind : kinds) {
        QTest::newRow(kindName(kind)) << kind;
    }
}

void tst_ConnectionContract::backToBackRequestsNeverInterleave()
{
    QFETCH(SimLink::Kind, kind);
    SimLink link(kind, contractTimings());
    QVERIFY(link.open());
    SimCallbackRecorder recorder;
    const QByteArray first = fileWrite(200, 'a');
    const QByteArray second = fileWrite(150, 'b');
    send(link.connection(), recorder, first, ReadAfter);
    send(link.connection(), recorder, second, ReadAfter);
    QTRY_COMPARE(recorder.total(), 2);
    QCOMPARE(recorder.order, QString("rr"));
    QCOMPARE(requestPackets(link), framed(first) + framed(second));
    QCOMPARE(link.unit().receivedRequests(), (QList<QByteArray> { first, second }));
}

void tst_ConnectionContract::requestsLeftOnARetiredLinkEnd_data()
{
    QTest::addColumn<SimLink::Kind>("kind");
    QTest::addColumn<bool>("unitGone");
    for (SimLink::Kind kind : kinds) {
        QTest::addRow("%s, unit silent", kindName(kind)) << kind << false;
        QTest::addRow("%s, unit gone", kindName(kind)) << kind << true;
    }
}

void tst_ConnectionContract::requestsLeftOnARetiredLinkEnd()
{
    // The owner retires a link that gave up while requests still wait on it (a restart queued behind another
    // request of a unit that went away): each of them still ends, in its error callback, and only once.
    QFETCH(SimLink::Kind, kind);
    QFETCH(bool, unitGone);
    LinkTimings timings = contractTimings();
    timings.tcpReconnectPauseMs = 2000;
    SimLink link(kind, timings);
    QVERIFY(link.open());
    SimFault silence;
    silence.kind = SimFault::NoAnswer;
    silence.times = -1;
    link.unit().addFault(silence);
    if (unitGone) {
        if (kind == SimLink::Tcp) {
            link.tcpServer()->goAway();
        } else {
            link.hidApi()->unplugFor(60000);
        }
    }
    SimCallbackRecorder recorder;
    send(link.connection(), recorder, QByteArray("\xF1\x23\x02", 3), None);
    send(link.connection(), recorder, QByteArray("\xF1\x01\x00", 3), ReadAfter);
    send(link.connection(), recorder, QByteArray("\x23\x00", 2), Restart);
    QTest::qWait(100);
    QVERIFY(link.close());
    QTRY_COMPARE_WITH_TIMEOUT(recorder.total(), 3, 5000);
    QCOMPARE(recorder.order, QString("eee"));
    QTest::qWait(100);
    QCOMPARE(recorder.total(), 3);
}

QTEST_GUILESS_MAIN(tst_ConnectionContract)
#include "tst_ConnectionContract.moc"
