#include "base/HandedOverCall.h"
#include "managers/LiveDataPoller.h"
#include "managers/ModuleController.h"
#include "managers/ModuleManager.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

using Request = QPair<int, int>; // (CAN id, module id)

// Stands in for the device: records the requests and answers each one a moment later, as the link does, with the
// reply scripted for that module (modules without a script get none).
class DeviceStandIn : public QObject
{
    Q_OBJECT

public:
    QVector<Request> requests;
    QHash<Request, QVariantMap> replies;

public slots:
    void onGetLiveData(char canId, char moduleId)
    {
        const Request request(canId, moduleId);
        requests.append(request);
        if (!replies.contains(request)) {
            return;
        }
        QMetaObject::invokeMethod(
            this, [this, canId, moduleId, request] { emit liveDataChanged(canId, moduleId, replies.value(request)); },
            Qt::QueuedConnection);
    }

signals:
    void liveDataChanged(char canId, char moduleId, QVariantMap result);
};

constexpr int hour = 3600 * 1000;

} // namespace

class tst_ModuleManagerLiveData : public QObject
{
    Q_OBJECT

private:
    QScopedPointer<ModuleManager> manager;
    QScopedPointer<DeviceStandIn> device;

    // Every "mUpdateData" message that reaches a module's view, by (CAN id, module id).
    QHash<Request, QVector<QVariantList>> messages;

    void watchViews()
    {
        const auto units = manager->getModuleControllers();
        for (auto unit = units.constBegin(); unit != units.constEnd(); ++unit) {
            for (const QSharedPointer<ModuleController>& controller : unit.value()) {
                const Request key(unit.key(), controller->getModuleId());
                connect(
                    controller.data(), &TvController::changeProperty, this, [this, key](QString name, QVariant value) {
                        if (name == QLatin1String("mUpdateData")) {
                            messages[key].append(value.toList());
                        }
                    });
            }
        }
    }

    void tick()
    {
        manager->requestNextLiveData();
        QCoreApplication::processEvents();
    }

private slots:
    void init()
    {
        manager.reset(new ModuleManager(nullptr));
        device.reset(new DeviceStandIn);
        messages.clear();
        // Wired as the plug-in controller wires the registry to the device.
        connect(manager.data(), &ModuleManager::getLiveData, device.data(), &DeviceStandIn::onGetLiveData);
        connect(device.data(), &DeviceStandIn::liveDataChanged, manager.data(), &ModuleManager::onLiveDataChanged);
        // Units at CAN ids 1 and 2, three modules each: the control unit (66), a CM (0) and a DM (1).
        manager->createModules(1, 2, { 66, 22, 1 });
        manager->createModules(2, 2, { 66, 22, 1 });
        watchViews();
        QCOMPARE(manager->liveDataPoller()->interval(), 1000);
        // Ticks are given by hand, so the pace is checked without waiting for real seconds.
        manager->liveDataPoller()->setInterval(hour);
    }

    void cleanup()
    {
        manager.reset();
        device.reset();
    }

    void everyModuleInTurnOnePerTick()
    {
        manager->startLiveData();
        for (int t = 0; t < 6; ++t) {
            tick();
        }
        const QVector<Request> cycle { { 1, 66 }, { 1, 0 }, { 1, 1 }, { 2, 66 }, { 2, 0 }, { 2, 1 } };
        QCOMPARE(device->requests, (cycle + QVector<Request> { { 1, 66 } }));
    }

    void oneModule()
    {
        manager->startLiveDataOfModule(2, 1);
        tick();
        tick();
        QCOMPARE(device->requests, QVector<Request>(3, Request(2, 1)));
        // A second start, even for another module, changes nothing.
        manager->startLiveData();
        manager->startLiveDataOfModule(1, 0);
        tick();
        QCOMPARE(device->requests, QVector<Request>(4, Request(2, 1)));
    }

    void replyReachesOnlyItsModuleOneMessagePerSection()
    {
        device->replies.insert(Request(1, 0),
            QVariantMap { { "B", QVariantMap { { "z", 2 } } }, { "A", QVariantMap { { "y", "on" }, { "x", 1 } } } });
        manager->startLiveDataOfModule(1, 0);
        QTRY_COMPARE(messages.value(Request(1, 0)).size(), 2);
        QCOMPARE(
            messages.value(Request(1, 0)), (QVector<QVariantList> { { "x", 1, "y", "on", 1, 0 }, { "z", 2, 1, 0 } }));
        QCOMPARE(messages.size(), 1);
    }

    void replyOfAnUnknownModuleIsIgnored()
    {
        const QVariantMap reply { { "A", QVariantMap { { "x", 1 } } } };
        manager->onLiveDataChanged(1, 9, reply);
        manager->onLiveDataChanged(7, 0, reply);
        manager->onLiveDataChanged(1, 0, QVariantMap());
        QVERIFY(messages.isEmpty());
        // Replies are applied whether or not the poll runs.
        manager->onLiveDataChanged(2, 66, reply);
        QCOMPARE(messages.value(Request(2, 66)), (QVector<QVariantList> { { "x", 1, 2, 66 } }));
    }

    void stopFromThePoolWhileTheGuiThreadWaits()
    {
        manager->liveDataPoller()->setInterval(1);
        manager->startLiveData();
        QTRY_VERIFY(device->requests.size() >= 3);
        QFuture<bool> stopped = ThreadHandOff::run([this] { return manager->stopLiveData(); });
        ThreadHandOff::waitFor(stopped);
        QVERIFY(stopped.result());
        const int sent = device->requests.size();
        QTest::qWait(30);
        QCOMPARE(device->requests.size(), sent);
    }

    void clearingAndRemovingUnitsStopThePoll()
    {
        manager->startLiveData();
        QVERIFY(manager->liveDataPoller()->isRunning());
        manager->removeControlUnit(2, 0, true);
        QVERIFY(!manager->liveDataPoller()->isRunning());
        manager->startLiveData();
        manager->clear();
        QVERIFY(!manager->liveDataPoller()->isRunning());

        // With nothing registered the poll only looks again at the next tick.
        device->requests.clear();
        manager->startLiveData();
        QTest::qWait(20);
        tick();
        QVERIFY(device->requests.isEmpty());
        QVERIFY(manager->liveDataPoller()->isTimerActive());
    }
};

QTEST_GUILESS_MAIN(tst_ModuleManagerLiveData)
#include "tst_ModuleManagerLiveData.moc"
