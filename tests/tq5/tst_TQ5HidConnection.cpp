#include "TQ5TestRig.h"
#include "link/HidLibraryUsers.h"

#include <QtTest>

using namespace TQ5TestRig;

class tst_TQ5HidConnection : public QObject
{
    Q_OBJECT

private slots:
    void requestLengthLimit_data();
    void requestLengthLimit();
    void replies_data();
    void replies();
    void onlyItsOwnReplyAnswers_data();
    void onlyItsOwnReplyAnswers();
    void lateReplyToTheSameRequestIsDropped();
    void wrongProductIsNeverAccepted();
    void checkFindsTheSameDeviceAgain();
    void checkNeverAdoptsAnotherDevice();
    void reopenFollowsTheSerialNumber();
    void libraryStaysOpenForItsOtherUsers();

private:
    std::unique_ptr<TQ5HidConnection> openOn(const QSharedPointer<SimTQ5HidApi>& api)
    {
        auto connection = std::make_unique<TQ5HidConnection>(
            SimTQ5HidApi::vendorId, SimTQ5HidApi::productId, QStringLiteral("TQ5V2"), api);
        return connection->open() ? std::move(connection) : nullptr;
    }
};

void tst_TQ5HidConnection::requestLengthLimit_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("sent");
    QTest::newRow("63 goes out") << 63 << true;
    QTest::newRow("64 fails before writing") << 64 << false;
    QTest::newRow("255 fails before writing") << 255 << false;
}

void tst_TQ5HidConnection::requestLengthLimit()
{
    QFETCH(int, length);
    QFETCH(bool, sent);

    Rig rig;
    auto connection = openOn(rig.api);
    QVERIFY(connection);
    quint8 data[255] = {};
    data[1] = 0x40;
    const int before = rig.api->writtenReports().size();
    QCOMPARE(connection->transfer(0xB9, 2, data, 8, static_cast<quint8>(length)), sent);
    QCOMPARE(rig.api->writtenReports().size() - before, sent ? 1 : 0);
    if (sent) {
        const QByteArray request = rig.api->writtenReports().last();
        QCOMPARE(request.size(), 65);
        QCOMPARE(request.left(4).toHex(), QByteArray("0000b940"));
        QCOMPARE(data[0], quint8(0xBA));
    }
}

void tst_TQ5HidConnection::replies_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QByteArray>("block"); // the 8-byte block after the exchange

    // The block goes in holding a stale reply code and argument bytes.
    QTest::newRow("answer copied from report byte 1")
        << int(SimTQ5::Fault::None) << true << QByteArray::fromHex("dd00000000000002");
    QTest::newRow("time-out reads as an all-zero reply")
        << int(SimTQ5::Fault::TimeOut) << true << QByteArray::fromHex("0000000000000000");
    QTest::newRow("first byte 0x01 leaves the block")
        << int(SimTQ5::Fault::ErrorReply) << true << QByteArray::fromHex("a41122334455aabb");
    QTest::newRow("failed write") << int(SimTQ5::Fault::WriteError) << false << QByteArray::fromHex("a41122334455aabb");
    // Reply code 0x7F answers no command: the read goes on until its wait is over, a time-out.
    QTest::newRow("refusal reads as a time-out")
        << int(SimTQ5::Fault::Refusal) << true << QByteArray::fromHex("0000000000000000");
    QTest::newRow("reply after the read wait reads as a time-out")
        << int(SimTQ5::Fault::LateReply) << true << QByteArray::fromHex("0000000000000000");
    // Five bytes hold the reply code and three of the seven payload bytes: the rest is not there to be read.
    QTest::newRow("short reply fails, block untouched")
        << int(SimTQ5::Fault::ShortReply) << false << QByteArray::fromHex("a41122334455aabb");
}

void tst_TQ5HidConnection::replies()
{
    QFETCH(int, fault);
    QFETCH(bool, result);
    QFETCH(QByteArray, block);

    Rig rig;
    auto connection = openOn(rig.api);
    QVERIFY(connection);
    rig.sim->scriptFault(0xDC, 1, static_cast<SimTQ5::Fault>(fault));
    quint8 data[8] = { 0xA4, 0x11, 0x22, 0x33, 0x44, 0x55, 0xAA, 0xBB };
    QCOMPARE(connection->transfer(0xDC, 2, data, 8, 0), result);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(data), 8).toHex(), block.toHex());
}

void tst_TQ5HidConnection::onlyItsOwnReplyAnswers_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("waitingReads"); // reads that may wait, of the three exchanges
    // Dropped before the next request, by a read that does not wait.
    QTest::newRow("mode reply after its read wait") << int(SimTQ5::Fault::LateReply) << 3;
    // Read while the status request waits for its reply, and passed over.
    QTest::newRow("mode reply after the next request went out") << int(SimTQ5::Fault::ReplyAfterNextRequest) << 4;
}

void tst_TQ5HidConnection::onlyItsOwnReplyAnswers()
{
    QFETCH(int, fault);
    QFETCH(int, waitingReads);

    Rig rig;
    auto connection = openOn(rig.api);
    QVERIFY(connection);
    // 12 V now; the mode reply that comes late carries flags 0x02 (firmware).
    rig.sim->setStatus(QByteArray::fromHex("2EE0055500555501550005"));
    rig.sim->scriptFault(0xDC, 1, static_cast<SimTQ5::Fault>(fault));
    quint8 mode[8] = {};
    QVERIFY(connection->transfer(0xDC, 2, mode, sizeof mode, 0));
    QCOMPARE(mode[0], quint8(0x00));

    // The status request gets the status, not the mode reply still under way.
    quint8 status[12] = {};
    QVERIFY(connection->transfer(0x89, 2, status, sizeof status, 0));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(status), 12).toHex(), QByteArray("8a2ee0055500555501550005"));
    // And the next mode request gets its own reply, not a leftover.
    std::fill(std::begin(mode), std::end(mode), 0);
    QVERIFY(connection->transfer(0xDC, 2, mode, sizeof mode, 0));
    QCOMPARE(mode[0], quint8(0xDD));
    QCOMPARE(mode[7], quint8(0x02));

    // Reports left from earlier requests are dropped by reads that do not wait; no read waits longer than the
    // read wait.
    const QList<int> waits = rig.api->readWaits();
    const int waiting = static_cast<int>(std::count_if(waits.begin(), waits.end(), [](int ms) { return ms > 0; }));
    QCOMPARE(waiting, waitingReads);
    QVERIFY(*std::max_element(waits.begin(), waits.end()) <= TQ5HidConnection::readTimeoutMs);
}

void tst_TQ5HidConnection::lateReplyToTheSameRequestIsDropped()
{
    Rig rig;
    auto connection = openOn(rig.api);
    QVERIFY(connection);
    // The first status (24.5 V, no errors) comes after its read wait.
    rig.sim->setStatus(QByteArray::fromHex("5FB4055500555501550000"));
    rig.sim->scriptFault(0x89, 1, SimTQ5::Fault::LateReply);
    quint8 status[12] = {};
    QVERIFY(connection->transfer(0x89, 2, status, sizeof status, 0));
    QCOMPARE(status[0], quint8(0x00));

    // Asked again, the TQ5 reports 12 V with errors: the late reply carries the same reply code, yet it answered
    // the request before.
    rig.sim->setStatus(QByteArray::fromHex("2EE0055600555501550005"));
    std::fill(std::begin(status), std::end(status), 0);
    QVERIFY(connection->transfer(0x89, 2, status, sizeof status, 0));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(status), 12).toHex(), QByteArray("8a2ee0055600555501550005"));
}

void tst_TQ5HidConnection::wrongProductIsNeverAccepted()
{
    Rig rig;
    rig.api->setPlugged(rig.sim, false);
    rig.api->addDevice(QSharedPointer<SimTQ5>::create(QStringLiteral("OTHER1"), QStringLiteral("TQ4V1")));
    for (int attempt = 0; attempt < 5; ++attempt) {
        QVERIFY(!openOn(rig.api));
    }
    QCOMPARE(rig.api->openHandles(), 0);
}

void tst_TQ5HidConnection::checkFindsTheSameDeviceAgain()
{
    Rig rig;
    auto connection = openOn(rig.api);
    QVERIFY(connection);
    QVERIFY(connection->checkConnection());
    QCOMPARE(connection->serial(), QStringLiteral("TQ5SIM0001"));

    // Re-enumerated (the old handle dies) and found again within the attempts.
    rig.api->setPlugged(rig.sim, false);
    rig.api->setPlugged(rig.sim, true);
    rig.api->hideFromNextOpens(3);
    QVERIFY(connection->checkConnection());
    quint8 data[8] = {};
    QVERIFY(connection->transfer(0xB9, 2, data, 8, 0));
    QCOMPARE(data[0], quint8(0xBA));

    // Gone for good: five attempts, then false, and no handle is kept.
    rig.api->setPlugged(rig.sim, false);
    const int opens = rig.api->openCalls();
    QVERIFY(!connection->checkConnection());
    QCOMPARE(rig.api->openCalls() - opens, 5);
    QCOMPARE(rig.api->openHandles(), 0);
    QVERIFY(!connection->transfer(0xB9, 2, data, 8, 0));
}

void tst_TQ5HidConnection::checkNeverAdoptsAnotherDevice()
{
    Rig rig;
    auto connection = openOn(rig.api);
    QVERIFY(connection);
    SimTQ5* other = rig.api->addDevice(QSharedPointer<SimTQ5>::create(QStringLiteral("TQ5SIM0002")));
    rig.api->setPlugged(rig.sim, false);
    QVERIFY(!connection->checkConnection());
    QCOMPARE(rig.api->openHandles(), 0);
    quint8 data[8] = {};
    QVERIFY(!connection->transfer(0xB9, 2, data, 8, 0));
    QCOMPARE(other->requests().size(), 0);

    connection->reconnect();
    QVERIFY(!connection->transfer(0xB9, 2, data, 8, 0));
    QCOMPARE(other->requests().size(), 0);
    rig.api->setPlugged(rig.sim, true);
    connection->reconnect();
    QVERIFY(connection->transfer(0xB9, 2, data, 8, 0));
    QCOMPARE(rig.sim->count(0xB9), 1);
}

void tst_TQ5HidConnection::reopenFollowsTheSerialNumber()
{
    Rig rig;
    auto connection = openOn(rig.api);
    QVERIFY(connection);
    // A second TQ5 ahead of ours on the bus: the reopen still finds ours.
    rig.api->setPlugged(rig.sim, false);
    SimTQ5* other = rig.api->addDevice(QSharedPointer<SimTQ5>::create(QStringLiteral("TQ5SIM0002")));
    rig.api->setPlugged(rig.sim, true);
    connection->reopen(2500, 500);
    quint8 data[8] = {};
    QVERIFY(connection->transfer(0xB9, 2, data, 8, 0));
    QCOMPARE(rig.sim->count(0xB9), 1);
    QCOMPARE(other->count(0xB9), 0);
    QCOMPARE(rig.api->openHandles(), 1);
}

void tst_TQ5HidConnection::libraryStaysOpenForItsOtherUsers()
{
    auto api = QSharedPointer<SimTQ5HidApi>::create();
    api->addDevice(QSharedPointer<SimTQ5>::create());
    QVERIFY(HidLibraryUsers::acquire(api.data()) >= 0); // the control unit's link
    {
        auto connection = openOn(api);
        QVERIFY(connection);
        QCOMPARE(HidLibraryUsers::users(api.data()), 2);
    }
    QCOMPARE(api->exitCalls(), 0);
    QVERIFY(HidLibraryUsers::release(api.data(), 0, []() {}));
    QCOMPARE(api->exitCalls(), 1);
    QCOMPARE(api->initCalls(), 1);
}

QTEST_GUILESS_MAIN(tst_TQ5HidConnection)
#include "tst_TQ5HidConnection.moc"
