#include "base/HandedOverCall.h"
#include "managers/LiveDataPoller.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

using Target = LiveDataPoller::Target;
using Request = QPair<int, int>; // (CAN id, module id) as requested

// A registry stand-in: its module list can change between refills, and it counts how often it is read.
struct FakeRegistry
{
    QVector<Target> modules;
    int reads = 0;

    LiveDataPoller::ModuleSource source()
    {
        return [this] {
            ++reads;
            return modules;
        };
    }
};

QVector<Target> units(int unitCount, int modulesPerUnit)
{
    QVector<Target> modules;
    for (int unit = 1; unit <= unitCount; ++unit) {
        for (int module = 0; module < modulesPerUnit; ++module) {
            modules.append(Target(char(module), char(unit)));
        }
    }
    return modules;
}

// Records the requests the way the device receives them.
class RequestRecorder : public QObject
{
public:
    explicit RequestRecorder(LiveDataPoller& poller)
    {
        connect(&poller, &LiveDataPoller::getLiveData, this,
            [this](char canId, char moduleId) { requests.append(Request(canId, moduleId)); });
    }
    QVector<Request> requests;
};

// One timer tick, and the queued refill that a tick at the end of a cycle leaves behind.
void tick(LiveDataPoller& poller)
{
    poller.requestNextLiveData();
    QCoreApplication::processEvents();
}

constexpr int hour = 3600 * 1000;

} // namespace

class tst_LiveDataPoller : public QObject
{
    Q_OBJECT

private slots:
    void defaultTickIsOneSecond();
    void oneRequestPerTickEveryModuleInTurn_data();
    void oneRequestPerTickEveryModuleInTurn();
    void timerDrivesThePoll();
    void singleModuleIsAskedEveryTick();
    void secondStartChangesNothing();
    void emptyRegistryWaitsForTheNextTick();
    void modulesRegisteredLaterAreAskedFromTheNextTick();
    void stopFromAnotherThreadWhileTheGuiThreadWaitsForIt();
    void refillQueuedBeforeAStopDoesNotDoubleTheCycle();
    void stopDropsTheQueuedModules();
    void sectionMessages_data();
    void sectionMessages();
};

void tst_LiveDataPoller::defaultTickIsOneSecond()
{
    FakeRegistry registry;
    registry.modules = units(1, 2);
    LiveDataPoller poller(registry.source());
    QCOMPARE(poller.interval(), 1000);
    QVERIFY(!poller.isRunning());
    QVERIFY(!poller.isTimerActive());
    poller.startAll();
    QVERIFY(poller.isRunning());
    QVERIFY(poller.isTimerActive());
    QCOMPARE(poller.interval(), 1000);
}

void tst_LiveDataPoller::oneRequestPerTickEveryModuleInTurn_data()
{
    QTest::addColumn<int>("unitCount");
    QTest::addColumn<int>("modulesPerUnit");
    QTest::newRow("one module") << 1 << 1;
    QTest::newRow("one unit of three") << 1 << 3;
    QTest::newRow("two units of three") << 2 << 3;
    QTest::newRow("four units of twelve") << 4 << 12;
}

void tst_LiveDataPoller::oneRequestPerTickEveryModuleInTurn()
{
    QFETCH(int, unitCount);
    QFETCH(int, modulesPerUnit);
    FakeRegistry registry;
    registry.modules = units(unitCount, modulesPerUnit);
    const int moduleCount = registry.modules.size();
    LiveDataPoller poller(registry.source());
    poller.setInterval(hour);
    RequestRecorder recorder(poller);

    poller.startAll();
    QCOMPARE(recorder.requests.size(), 1); // the first module at once

    // Two and a half cycles, one tick at a time: exactly one request per tick, none in between.
    const int ticks = moduleCount * 5 / 2;
    for (int t = 1; t <= ticks; ++t) {
        tick(poller);
        QCOMPARE(recorder.requests.size(), t + 1);
        QVERIFY(poller.isTimerActive());
    }
    for (int i = 0; i < recorder.requests.size(); ++i) {
        const Target expected = registry.modules.at(i % moduleCount);
        QCOMPARE(recorder.requests.at(i), Request(expected.second, expected.first));
    }
    // The registry is read once per cycle, not once per tick.
    QCOMPARE(registry.reads, 1 + ticks / moduleCount);
}

void tst_LiveDataPoller::timerDrivesThePoll()
{
    FakeRegistry registry;
    registry.modules = units(2, 2);
    LiveDataPoller poller(registry.source());
    poller.setInterval(5);
    RequestRecorder recorder(poller);
    poller.startAll();
    QTRY_VERIFY(recorder.requests.size() >= 6);
    poller.stop();
    const QVector<Request> first { { 1, 0 }, { 1, 1 }, { 2, 0 }, { 2, 1 }, { 1, 0 }, { 1, 1 } };
    QCOMPARE(recorder.requests.mid(0, 6), first);
}

void tst_LiveDataPoller::singleModuleIsAskedEveryTick()
{
    FakeRegistry registry;
    registry.modules = units(2, 3);
    LiveDataPoller poller(registry.source());
    poller.setInterval(hour);
    RequestRecorder recorder(poller);
    poller.startModule(1, 3);
    QCOMPARE(recorder.requests, QVector<Request> { Request(1, 3) });
    for (int t = 0; t < 4; ++t) {
        tick(poller);
    }
    QCOMPARE(recorder.requests, QVector<Request>(5, Request(1, 3)));
    QCOMPARE(registry.reads, 0);
}

void tst_LiveDataPoller::secondStartChangesNothing()
{
    FakeRegistry registry;
    registry.modules = units(1, 2);
    LiveDataPoller poller(registry.source());
    poller.setInterval(hour);
    RequestRecorder recorder(poller);
    poller.startModule(1, 3);
    poller.startModule(2, 4);
    poller.startAll();
    tick(poller);
    QCOMPARE(recorder.requests, QVector<Request>(2, Request(1, 3)));

    // After a stop a start takes effect again.
    poller.stop();
    recorder.requests.clear();
    poller.startModule(2, 4);
    QCOMPARE(recorder.requests, QVector<Request> { Request(2, 4) });
}

void tst_LiveDataPoller::emptyRegistryWaitsForTheNextTick()
{
    FakeRegistry registry;
    LiveDataPoller poller(registry.source());
    poller.setInterval(hour);
    RequestRecorder recorder(poller);
    poller.startAll();
    QVERIFY(poller.isTimerActive());
    QTest::qWait(50);
    QCOMPARE(registry.reads, 1);
    for (int t = 0; t < 3; ++t) {
        tick(poller);
        QTest::qWait(10);
    }
    QCOMPARE(registry.reads, 4);
    QVERIFY(recorder.requests.isEmpty());
    QVERIFY(poller.isTimerActive());
    QVERIFY(poller.isRunning());
}

void tst_LiveDataPoller::modulesRegisteredLaterAreAskedFromTheNextTick()
{
    FakeRegistry registry;
    LiveDataPoller poller(registry.source());
    poller.setInterval(hour);
    RequestRecorder recorder(poller);
    poller.startAll();
    registry.modules = units(1, 2);
    QVERIFY(recorder.requests.isEmpty());
    tick(poller);
    QCOMPARE(recorder.requests, QVector<Request> { Request(1, 0) });
    tick(poller);
    QCOMPARE(recorder.requests, (QVector<Request> { Request(1, 0), Request(1, 1) }));
}

void tst_LiveDataPoller::stopFromAnotherThreadWhileTheGuiThreadWaitsForIt()
{
    FakeRegistry registry;
    registry.modules = units(2, 3);
    LiveDataPoller poller(registry.source());
    poller.setInterval(1);
    RequestRecorder recorder(poller);
    poller.startAll();
    QTRY_VERIFY(recorder.requests.size() >= 3);

    // The GUI thread blocks on the pool task that stops the poll: a stop that waited for the GUI thread would hang.
    QFuture<bool> stopped = ThreadHandOff::run([&poller] { return poller.stop(); });
    ThreadHandOff::waitFor(stopped);
    QVERIFY(stopped.result());
    QVERIFY(!poller.isRunning());

    // Nothing more is asked once stop() has returned, and the timer follows in its own thread.
    const int sent = recorder.requests.size();
    QTest::qWait(30);
    QCOMPARE(recorder.requests.size(), sent);
    QVERIFY(!poller.isTimerActive());
}

void tst_LiveDataPoller::refillQueuedBeforeAStopDoesNotDoubleTheCycle()
{
    FakeRegistry registry;
    registry.modules = units(1, 1);
    LiveDataPoller poller(registry.source());
    poller.setInterval(hour);
    RequestRecorder recorder(poller);
    poller.startAll();
    // The end of the cycle queues a refill; a stop and a new start come before it runs.
    poller.requestNextLiveData();
    poller.stop();
    poller.startAll();
    QCOMPARE(recorder.requests.size(), 2);
    QCoreApplication::processEvents();
    QCOMPARE(recorder.requests.size(), 2);
    tick(poller);
    QCOMPARE(recorder.requests.size(), 3);
}

void tst_LiveDataPoller::stopDropsTheQueuedModules()
{
    FakeRegistry registry;
    registry.modules = units(1, 4);
    LiveDataPoller poller(registry.source());
    poller.setInterval(hour);
    RequestRecorder recorder(poller);
    poller.startAll();
    tick(poller);
    // Two modules of the cycle were asked, two are still queued when the poll stops.
    QCOMPARE(recorder.requests, (QVector<Request> { Request(1, 0), Request(1, 1) }));
    poller.stop();

    // The poll that follows asks its own module only, never one left from the cycle before.
    recorder.requests.clear();
    poller.startModule(2, 7);
    tick(poller);
    tick(poller);
    QCOMPARE(recorder.requests, QVector<Request>(3, Request(2, 7)));
}

void tst_LiveDataPoller::sectionMessages_data()
{
    QTest::addColumn<QVariantMap>("reply");
    QTest::addColumn<int>("canId");
    QTest::addColumn<int>("moduleId");
    QTest::addColumn<QVector<QVariantList>>("expected");

    QTest::newRow("two sections") << QVariantMap { { "B", QVariantMap { { "z", 2 } } },
        { "A", QVariantMap { { "y", "on" }, { "x", 1 } } } }
                                  << 1 << 3 << QVector<QVariantList> { { "x", 1, "y", "on", 1, 3 }, { "z", 2, 1, 3 } };
    QTest::newRow("keys in ascending order")
        << QVariantMap { { "led", QVariantMap { { "b", true }, { "a", false }, { "B", 7 }, { "10", 1 }, { "9", 2 } } } }
        << 0 << 66 << QVector<QVariantList> { { "10", 1, "9", 2, "B", 7, "a", false, "b", true, 0, 66 } };
    QTest::newRow("section that is no map")
        << QVariantMap { { "x", 5 } } << 2 << 65 << QVector<QVariantList> { { 2, 65 } };
    QTest::newRow("empty reply") << QVariantMap() << 1 << 3 << QVector<QVariantList>();
    QTest::newRow("ids as signed bytes") << QVariantMap { { "s", QVariantMap { { "v", 1 } } } } << -1 << -2
                                         << QVector<QVariantList> { { "v", 1, -1, -2 } };
}

void tst_LiveDataPoller::sectionMessages()
{
    QFETCH(QVariantMap, reply);
    QFETCH(int, canId);
    QFETCH(int, moduleId);
    QFETCH(QVector<QVariantList>, expected);
    const QVector<QVariantList> messages = LiveDataPoller::sectionMessages(char(canId), char(moduleId), reply);
    QCOMPARE(messages, expected);
    for (const QVariantList& message : messages) {
        // Names travel as strings and the ids as ints, so a view tells live data from item updates.
        for (int i = 0; i + 2 < message.size(); i += 2) {
            QCOMPARE(message.at(i).userType(), int(QMetaType::QString));
        }
        QCOMPARE(message.at(message.size() - 2).userType(), int(QMetaType::Int));
        QCOMPARE(message.last().userType(), int(QMetaType::Int));
    }
}

QTEST_GUILESS_MAIN(tst_LiveDataPoller)
#include "tst_LiveDataPoller.moc"
