/*
 * Drives a Device against a simulated control unit and checks how it fetches live values: single
 * requests, collections over several units, repetitions after bad packages, missing links and
 * silent units. Most cases build a Rig, whose open() fills the simulator and the module registry
 * from one map, opens the device and turns its two kinds of report into text lines. A case then
 * triggers a request, waits for a report or status and compares those lines and the order of
 * requests the simulator recorded. Two cases do without the simulator: one has no connection, the
 * other holds back the answer until the module is gone.
 */
#include "DeviceTestSupport.h"
#include "SimControlUnit.h"
#include "SimDeviceModels.h"
#include "SimLink.h"
#include "link/Device.h"
#include "managers/ModuleManager.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>
#include <memory>

namespace {

using namespace DeviceTestSupport;

// The module id fills "in" and the CAN id fills "unit", the reverse of the parameter order:
// liveJson(1, 0) gives {"in":0,"unit":1}, which Rig::text() later shows as in0u1.
QByteArray liveJson(int canId, int moduleId)
{
    return QStringLiteral(R"({"in":%1,"unit":%2})").arg(moduleId).arg(canId).toLatin1();
}

// An installation of units 1 ... n (or the single unit 0) whose modules answer with their ids, with the device
// and the registries on top. Reports are recorded in order.
struct Rig : SimDeviceRig
{
    explicit Rig(SimLink::Kind kind = SimLink::Hid)
        : SimDeviceRig(kind)
        , models(QSharedPointer<SimDeviceModels>::create())
    {
    }

    // The device belongs to the base, so it would be destroyed after the members of Rig. Releasing
    // it here first keeps the lambdas connected in open() from outliving the string lists they
    // write to.
    ~Rig() { device.reset(); }

    // units: CAN id -> module ids.
    bool open(const QMap<int, QList<int>>& units)
    {
        // QMap keeps its keys sorted, so the first key is the own unit and the last key the end of
        // the installation; units 1, 2 and 3 give 1 and 3. An empty map gives 0 and 0.
        const int last = units.isEmpty() ? 0 : units.lastKey();
        const int own = units.isEmpty() ? 0 : units.firstKey();
        link.unit().setInstallation(own, last);
        for (auto it = units.constBegin(); it != units.constEnd(); ++it) {
            SimUnit unit;
            unit.canId = it.key();
            for (int id : it.value()) {
                SimModule module;
                module.moduleId = id;
                module.liveData = liveJson(it.key(), id);
                unit.modules.insert(id, module);
            }
            link.unit().setUnit(unit);
            // The registry gets the same module ids as the simulated unit, because a module the
            // registry lacks is not asked for, as singleRequests() checks.
            for (int id : it.value()) {
                registry.createModule(static_cast<char>(it.key()), static_cast<char>(last), static_cast<char>(id),
                    StandardModuleModel::DM, -1);
            }
        }
        if (!openDevice()) {
            return false;
        }
        device->setModels(models);
        QObject::connect(
            device.get(), &Device::liveDataChanged, [this](char canId, char moduleId, const QVariantMap& values) {
                single << QStringLiteral("%1/%2 %3").arg(int(canId)).arg(int(moduleId)).arg(text(values));
            });
        QObject::connect(device.get(), &Device::sendAllLiveData,
            [this](const QHash<char, QVariantMap>& values, char canId, bool isLastOne) {
                QStringList modules;
                for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
                    modules << QStringLiteral("%1:%2").arg(int(it.key())).arg(text(it.value()));
                }
                // QHash iterates in no fixed order, so the parts are sorted before joining. The
                // order is that of text, not of numbers: "10:..." would come before "2:...", which
                // matters once a case uses ids above 9.
                modules.sort();
                collected << QStringLiteral("%1 [%2] %3")
                                 .arg(int(canId))
                                 .arg(modules.join(' '))
                                 .arg(isLastOne ? "last" : "more");
            });
        return true;
    }

    // An empty update becomes {} and so stays distinct from a module that reports zeros (in0u0). A
    // key missing from a map that is not empty reads as 0.
    static QString text(const QVariantMap& values)
    {
        return values.isEmpty()
            ? QStringLiteral("{}")
            : QStringLiteral("in%1u%2").arg(values.value("in").toInt()).arg(values.value("unit").toInt());
    }

    // Live-data requests as "CAN id/module id", in order.
    QStringList liveRequests()
    {
        QStringList result;
        for (const QByteArray& r : link.unit().receivedRequests()) {
            // Byte 2 is the CAN id and byte 3 the module id, so a request with this head must hold
            // at least four bytes. The cast to quint8 keeps ids above 127 from turning negative
            // where char is signed.
            if (r.startsWith("\x29\x1E")) {
                result << QStringLiteral("%1/%2").arg(int(quint8(r.at(2)))).arg(int(quint8(r.at(3))));
            }
        }
        return result;
    }

    void addBadSums(const QByteArray& match, int times)
    {
        SimFault fault;
        fault.kind = SimFault::BadSum;
        fault.match = match;
        fault.times = times;
        link.unit().addFault(fault);
    }

    ModuleManager registry;
    QSharedPointer<SimDeviceModels> models;
    QStringList single;
    QStringList collected;
};

QByteArray request(int canId, int moduleId)
{
    // The length is given and the ids are appended as single characters, so a zero id stays in the
    // array: request(1, 0) is 29 1E 01 00.
    return QByteArray("\x29\x1E", 2) + char(canId) + char(moduleId);
}

// Keeps the result callback of every request until the test answers, as a transport's queue keeps it while the
// request waits for its turn.
class HoldingConnection : public ITvConnection
{
public:
    void writeCommand(QByteArray data, QObject*, WriteResultCallback callback, ErrorResultCallback, bool, bool, bool,
        bool, bool, bool) override
    {
        // Nothing is called back from here: the request stays pending until a test calls the
        // stored callback. The error callback is dropped, so this connection cannot report a
        // failure.
        requests << data;
        callbacks << callback;
    }
    int getConnectionType() override { return 0; }
    void notifyConnected() override { }
    void checkConnection(QObject*, SimpleCallback) override { }
    bool isFirmwareUpdateSupported(int, char, char) override { return false; }

    // Both lists grow together, so one index names a request and its callback.
    QList<QByteArray> requests;
    QList<WriteResultCallback> callbacks;
};

// A package answer: payload length and sum, then the payload.
QByteArray package(const QByteArray& payload)
{
    // The sum comes from Device's own function, so the answer passes the device's check without
    // proving the sum right. Length and sum go high byte first: the 8-byte payload {"in":1} starts
    // with 00 08. The two length bytes hold at most 65535.
    const quint16 sum = Device::packageSum(payload, payload.size());
    QByteArray answer;
    answer.append(static_cast<char>(payload.size() >> 8));
    answer.append(static_cast<char>(payload.size() & 0xFF));
    answer.append(static_cast<char>(sum >> 8));
    answer.append(static_cast<char>(sum & 0xFF));
    return answer + payload;
}

} // namespace

class tst_DeviceLiveData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void singleRequests_data();
    void singleRequests();
    void retryGoesToItsOwnUnit();
    void collection_data();
    void collection();
    void collectionWithBadModules_data();
    void collectionWithBadModules();
    void oldValuesAreCleared();
    void withoutConnection();
    void waitingRequestDoesNotKeepARemovedModule();
    void silenceIsNoLostUnit_data();
    void silenceIsNoLostUnit();
};

void tst_DeviceLiveData::singleRequests_data()
{
    QTest::addColumn<int>("badPackages");
    QTest::addColumn<QStringList>("expectedRequests");
    QTest::addColumn<QStringList>("expectedAnswers");

    QTest::newRow("good package") << 0 << QStringList { "0/4" } << QStringList { "0/4 in4u0" };
    QTest::newRow("three bad, then good")
        << 3 << QStringList { "0/4", "0/4", "0/4", "0/4" } << QStringList { "0/4 in4u0" };
    // The seventh ask is the last: after it one empty answer is reported instead of an eighth
    // request.
    QTest::newRow("seven bad: one empty answer")
        << 7 << QStringList { "0/4", "0/4", "0/4", "0/4", "0/4", "0/4", "0/4" } << QStringList { "0/4 {}" };
}

void tst_DeviceLiveData::singleRequests()
{
    QFETCH(int, badPackages);
    QFETCH(QStringList, expectedRequests);
    QFETCH(QStringList, expectedAnswers);

    Rig rig;
    QVERIFY(rig.open({ { 0, { 4, 5 } } }));
    if (badPackages > 0) {
        rig.addBadSums(request(0, 4), badPackages);
    }
    rig.device->onGetLiveData(0, 4);
    QTRY_COMPARE_WITH_TIMEOUT(rig.single.size(), 1, chainTimeoutMs);
    // The first report may not be the end: the extra wait lets a surplus request or a second
    // report arrive before the lists are compared.
    QTest::qWait(100);
    QCOMPARE(rig.single, expectedAnswers);
    QCOMPARE(rig.liveRequests(), expectedRequests);
    QVERIFY(rig.collected.isEmpty());

    // A module the registry does not know is not asked for.
    rig.device->onGetLiveData(0, 9);
    QTest::qWait(100);
    QCOMPARE(rig.liveRequests().size(), expectedRequests.size());
}

void tst_DeviceLiveData::retryGoesToItsOwnUnit()
{
    Rig rig;
    QVERIFY(rig.open({ { 1, { 0 } }, { 2, { 0, 1 } } }));
    // A finished collection leaves unit 2 as the last one visited.
    rig.device->getAllLiveData(rig.models->configurations({ 1, 2 }));
    QTRY_COMPARE_WITH_TIMEOUT(rig.collected.size(), 2, chainTimeoutMs);
    // The collection already asked for 1/0, so its requests must go before the retries are
    // compared.
    rig.link.unit().clearRecords();

    // Two spoiled answers and a good one make three requests. A retry aimed at the unit visited
    // last would show up as 2/0.
    rig.addBadSums(request(1, 0), 2);
    rig.device->onGetLiveData(1, 0);
    QTRY_COMPARE_WITH_TIMEOUT(rig.single.size(), 1, chainTimeoutMs);
    QCOMPARE(rig.liveRequests(), (QStringList { "1/0", "1/0", "1/0" }));
    QCOMPARE(rig.single, QStringList { "1/0 in0u1" });
}

void tst_DeviceLiveData::collection_data()
{
    QTest::addColumn<QList<char>>("units");
    QTest::addColumn<QStringList>("expectedRequests");
    QTest::addColumn<QStringList>("expectedCollected");

    QTest::newRow("two units with 2 and 3 modules")
        << QList<char> { 1, 2 } << QStringList { "1/0", "1/1", "2/0", "2/1", "2/2" }
        << QStringList { "1 [0:in0u1 1:in1u1] more", "2 [0:in0u2 1:in1u2 2:in2u2] last" };
    QTest::newRow("units in the order given")
        << QList<char> { 2, 1 } << QStringList { "2/0", "2/1", "2/2", "1/0", "1/1" }
        << QStringList { "2 [0:in0u2 1:in1u2 2:in2u2] more", "1 [0:in0u1 1:in1u1] last" };
    // Unit 3 causes no request but still gets its own empty report, in its place between the
    // others.
    QTest::newRow("a unit without modules")
        << QList<char> { 1, 3, 2 } << QStringList { "1/0", "1/1", "2/0", "2/1", "2/2" }
        << QStringList { "1 [0:in0u1 1:in1u1] more", "3 [] more", "2 [0:in0u2 1:in1u2 2:in2u2] last" };
    QTest::newRow("last unit without modules") << QList<char> { 1, 3 } << QStringList { "1/0", "1/1" }
                                               << QStringList { "1 [0:in0u1 1:in1u1] more", "3 [] last" };
    // With nothing to visit there is no report at all; the final status still comes, which is why
    // collection() waits for that status and not for reports.
    QTest::newRow("no units") << QList<char> {} << QStringList {} << QStringList {};
}

void tst_DeviceLiveData::collection()
{
    QFETCH(QList<char>, units);
    QFETCH(QStringList, expectedRequests);
    QFETCH(QStringList, expectedCollected);

    Rig rig;
    QVERIFY(rig.open({ { 1, { 0, 1 } }, { 2, { 0, 1, 2 } }, { 3, {} } }));
    rig.device->getAllLiveData(rig.models->configurations(units));
    QTRY_VERIFY_WITH_TIMEOUT(rig.statuses.contains("#GotLiveDatas"), chainTimeoutMs);
    QTest::qWait(100);

    QCOMPARE(rig.liveRequests(), expectedRequests);
    QCOMPARE(rig.collected, expectedCollected);
    QCOMPARE(rig.statuses, QStringList { "#GotLiveDatas" });
    QVERIFY(rig.single.isEmpty());
    QVERIFY(!rig.device->isBusy());
}

void tst_DeviceLiveData::collectionWithBadModules_data()
{
    QTest::addColumn<QByteArray>("liveData"); // unit 1 module 1's answer
    QTest::addColumn<int>("badPackages");
    QTest::addColumn<int>("expectedAsks");
    QTest::addColumn<QString>("expectedUnit1");

    // An empty liveData leaves the answer that open() set; -1 bad packages means that the packages
    // stay bad for the whole case.
    QTest::newRow("two bad packages, then good") << QByteArray() << 2 << 3 << "1 [0:in0u1 1:in1u1 2:in2u1] more";
    // A module given up for bad packages is left out of the report, while one whose values stay
    // empty is listed with {}.
    QTest::newRow("packages stay bad: given up after 7") << QByteArray() << -1 << 7 << "1 [0:in0u1 2:in2u1] more";
    QTest::newRow("values stay empty: 7 asks") << QByteArray("{}") << 0 << 7 << "1 [0:in0u1 1:{} 2:in2u1] more";
}

void tst_DeviceLiveData::collectionWithBadModules()
{
    QFETCH(QByteArray, liveData);
    QFETCH(int, badPackages);
    QFETCH(int, expectedAsks);
    QFETCH(QString, expectedUnit1);

    Rig rig;
    QVERIFY(rig.open({ { 1, { 0, 1, 2 } }, { 2, { 0 } } }));
    if (!liveData.isEmpty()) {
        SimModule module = rig.link.unit().module(1, 1);
        module.liveData = liveData;
        rig.link.unit().setModule(1, module);
    }
    if (badPackages != 0) {
        rig.addBadSums(request(1, 1), badPackages);
    }
    rig.device->getAllLiveData(rig.models->configurations({ 1, 2 }));
    QTRY_VERIFY_WITH_TIMEOUT(rig.statuses.contains("#GotLiveDatas"), chainTimeoutMs);

    const QStringList requests = rig.liveRequests();
    QCOMPARE(requests.count("1/1"), expectedAsks);
    // The walk goes on with the next module and unit.
    QCOMPARE(requests.mid(requests.lastIndexOf("1/1") + 1), (QStringList { "1/2", "2/0" }));
    QCOMPARE(rig.collected.size(), 2);
    QCOMPARE(rig.collected.first(), expectedUnit1);
    QCOMPARE(rig.collected.last(), QStringLiteral("2 [0:in0u2] last"));
}

// The second collection covers unit 2 alone, so values kept from the first one would show as extra
// modules or as a report for unit 1.
void tst_DeviceLiveData::oldValuesAreCleared()
{
    Rig rig;
    QVERIFY(rig.open({ { 1, { 0, 1 } }, { 2, { 0 } } }));
    rig.device->getAllLiveData(rig.models->configurations({ 1, 2 }));
    QTRY_COMPARE_WITH_TIMEOUT(rig.collected.size(), 2, chainTimeoutMs);

    rig.collected.clear();
    // A status left from the first collection would end the wait below at once.
    rig.statuses.clear();
    rig.device->getAllLiveData(rig.models->configurations({ 2 }));
    QTRY_VERIFY_WITH_TIMEOUT(rig.statuses.contains("#GotLiveDatas"), chainTimeoutMs);
    QCOMPARE(rig.collected, QStringList { "2 [0:in0u2] last" });
}

void tst_DeviceLiveData::withoutConnection()
{
    // Registry and models are in place, so the missing connection is the one thing that keeps the
    // device from asking.
    ModuleManager registry;
    registry.createModule(0, 0, 1, StandardModuleModel::DM, -1);
    registry.createModule(0, 0, 2, StandardModuleModel::DM, -1);
    auto models = QSharedPointer<SimDeviceModels>::create();
    Device device(nullptr, nullptr, SimLink::fastTimings());
    device.setModels(models);
    QSignalSpy all(&device, &Device::sendAllLiveData);
    QSignalSpy single(&device, &Device::liveDataChanged);
    QSignalSpy statuses(&device, &Device::newStatusMessage);
    device.getAllLiveData(models->configurations({ 0 }));
    device.onGetLiveData(0, 1);
    QTest::qWait(100);
    QCOMPARE(all.count(), 0);
    QCOMPARE(single.count(), 0);
    QCOMPARE(statuses.count(), 0);
    // A request that cannot be sent must not leave the device marked as busy.
    QVERIFY(!device.isBusy());
}

void tst_DeviceLiveData::waitingRequestDoesNotKeepARemovedModule()
{
    ModuleManager registry;
    registry.createModule(0, 0, 1, StandardModuleModel::DM, -1);
    HoldingConnection connection;
    Device device(nullptr, &connection, SimLink::fastTimings());
    device.setModels(QSharedPointer<SimDeviceModels>::create());
    QSignalSpy single(&device, &Device::liveDataChanged);
    QWeakPointer<StandardModuleModel> module = registry.getModule(0, 1);
    QVERIFY(module);
    device.onGetLiveData(0, 1);
    QCOMPARE(connection.requests.size(), 1);

    // The registry drops the module while its request waits in the link: the waiting request does not keep it
    // (a transport would otherwise release the last reference in its own thread).
    registry.removeModule(0, 1);
    QVERIFY(module.isNull());

    // The late answer finds no module and is reported for none.
    connection.callbacks.first()(package(QByteArray(R"({"in":1})")));
    // The package is well formed, so the missing module is what stops the report, not the sum
    // check.
    QCOMPARE(single.count(), 0);
    QVERIFY(!device.isBusy());
}

void tst_DeviceLiveData::silenceIsNoLostUnit_data()
{
    QTest::addColumn<SimLink::Kind>("kind");
    QTest::addColumn<bool>("probeAnswered");
    QTest::addColumn<QStringList>("expectedAnswers");
    QTest::addColumn<bool>("removed");

    // A unit that leaves live data unanswered but answers the probe gives an empty update after the repetitions,
    // over either link; one that answers nothing at all is gone (over USB HID the connection probe tells).
    QTest::newRow("tcp: live data unanswered") << SimLink::Tcp << true << QStringList { "0/4 {}" } << false;
    QTest::newRow("hid: live data unanswered") << SimLink::Hid << true << QStringList { "0/4 {}" } << false;
    QTest::newRow("tcp: nothing answered") << SimLink::Tcp << false << QStringList {} << true;
}

void tst_DeviceLiveData::silenceIsNoLostUnit()
{
    QFETCH(SimLink::Kind, kind);
    QFETCH(bool, probeAnswered);
    QFETCH(QStringList, expectedAnswers);
    QFETCH(bool, removed);

    Rig rig(kind);
    QVERIFY(rig.open({ { 0, { 4, 5 } } }));
    QStringList events;
    recordEvents(rig.device.get(), events);
    QSignalSpy connection(rig.link.connection(), &ITvConnection::isConnected);
    SimFault silent;
    silent.kind = SimFault::NoAnswer;
    silent.match = request(0, 4);
    silent.times = -1;
    rig.link.unit().addFault(silent);
    // Silencing 0x07 as well takes away the probe, so the device gets no sign that the unit is
    // there.
    if (!probeAnswered) {
        silent.match = QByteArray(1, '\x07');
        rig.link.unit().addFault(silent);
    }

    rig.device->onGetLiveData(0, 4);
    const QString lost = QStringLiteral("event %1").arg(int(TvEvents::DEVICE_REMOVED));
    // Either outcome ends this wait; the 200 ms after it give the other one time to appear, which
    // would break the comparisons.
    QTRY_VERIFY_WITH_TIMEOUT(rig.single.size() + events.size() > 0, chainTimeoutMs);
    QTest::qWait(200);

    QCOMPARE(rig.single, expectedAnswers);
    QCOMPARE(events, removed ? QStringList { lost } : QStringList {});
    QCOMPARE(connection.count(), removed ? 1 : 0);
    if (!removed && kind == SimLink::Hid) {
        // The same module is asked for as often as for bad packages before the empty update (over TCP each request
        // is also sent again by the link before it gives up).
        QCOMPARE(rig.liveRequests().size(), Device::maxLiveDataRetries + 1);
    }
}

QTEST_GUILESS_MAIN(tst_DeviceLiveData)
#include "tst_DeviceLiveData.moc"
