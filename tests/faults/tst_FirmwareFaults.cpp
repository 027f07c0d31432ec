// Firmware updates of the simulated unit over USB HID, of one module and of every module of the unit, with the link
// cut at each request of the update in turn (the long uploads sampled). Every cut run ends either as a whole update
// or with a failure the user sees; no module is reported as flashed that the unit does not hold; no run, queue or
// update flag is left behind; the unit is read again; and the next update finishes. (Over TCP nothing is flashed: the
// update ends at once as not supported, before any request.)
#include "../plugin/FirmwareRig.h"
#include "FaultRig.h"

#include "base/TvEvents.h"

using namespace FaultRig;

namespace {

using E = TvEvents::UiEvents;

const int modulePauseMs = 50;
// Runs of more requests of one kind than this (the pieces of an upload) are sampled, every k-th request.
const int uploadRunLimit = 4;
const int uploadSample = 3;

bool isOwnRestart(const QByteArray& request)
{
    return request == QByteArray("\x23\x00", 2);
}

int finishedTexts(const QSignalSpy& messages)
{
    return texts(messages).count(QStringLiteral("#FirmwareUpdateFinished"));
}

// The flow has left its running state: failed or finished.
bool ended(const QSignalSpy& status, bool all)
{
    const MetaModule::Status finished = all ? MetaModule::ALL_FW_UPDATES_FINISHED : MetaModule::FW_UPDATE_FINISHED;
    return holds(status, MetaModule::SAVING_FAILED) || holds(status, finished);
}

// The requests of a clean update up to its last restart of the connected unit.
QList<QByteArray> upToLastRestart(const QList<QByteArray>& requests)
{
    int last = -1;
    for (int i = 0; i < requests.size(); ++i) {
        if (isOwnRestart(requests.at(i))) {
            last = i;
        }
    }
    return requests.mid(0, last + 1);
}

} // namespace

class tst_FirmwareFaults : public QObject
{
    Q_OBJECT

public:
    tst_FirmwareFaults() { timeTableAsAWhole(); }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        qRegisterMetaType<MetaModule::Status>();
        mRig = std::make_unique<FirmwareRig>(modulePauseMs);
        // The control module and one drive module: a run of two updates, the unit restarting after each.
        mRig->unitTypes = { Type::MM, Type::PM, Type::CM, Type::DM, Type::IDM };
        QVERIFY(mRig->start(true));
        ConfiguratorTimings timings = ConfiguratorTimings::current();
        timings.unitReturnTimeoutMs = 3 * chainTimeoutMs;
        ConfiguratorTimings::setCurrent(timings);
        mIdm = moduleIdOf(Type::IDM);
        QVERIFY(mIdm > 0);
        mCleanUnit = mRig->unit.unit(0);
        QVERIFY(reload());

        // Clean runs count the requests of each flow, up to the restart after its last module.
        for (const bool all : { false, true }) {
            QSignalSpy status(mRig->configurator.get(), &Configurator::updateControlUnitStatus);
            QSignalSpy messages(mRig->configurator.get(), &Configurator::newStatusMessage);
            wipeUnit();
            start(all);
            QVERIFY2(QTest::qWaitFor([&]() { return ended(status, all); }, 3 * chainTimeoutMs),
                qPrintable(statusTrail(status) + QStringLiteral(": ") + texts(messages).join(QLatin1Char('|'))));
            QVERIFY2(!holds(status, MetaModule::SAVING_FAILED),
                qPrintable(statusTrail(status) + QStringLiteral(": ") + texts(messages).join(QLatin1Char('|'))));
            QList<QByteArray>& requests = all ? mAllRequests : mOneRequests;
            requests = upToLastRestart(flowRequests(mRig->unit.receivedRequests()));
            QCOMPARE(requests.count(QByteArray("\x23\x00", 2)), all ? 2 : 1);
            QCOMPARE(finishedTexts(messages), all ? 2 : 1);
            // What the unit holds after a clean update is what every later finished one must leave.
            mPages = mRig->unit.module(0, mIdm).pages;
            QVERIFY(!mPages.isEmpty());
            if (all) {
                mFlashed = mRig->unit.flash();
                QVERIFY(mFlashed != QByteArray(mFlashed.size(), '\xFF'));
            }
            QVERIFY(reload());
        }
        wipeUnit();
        QCOMPARE(mRig->unit.flash(), QByteArray(mFlashed.size(), '\xFF'));
    }

    void cleanupTestCase()
    {
        mRig.reset();
        ConfiguratorTimings::setCurrent(ConfiguratorTimings());
    }

    void cutOneModule_data()
    {
        addRequestRows(sampledRequests(mOneRequests.size(), mOneRequests, uploadRunLimit, uploadSample), mOneRequests);
    }
    void cutOneModule()
    {
        QFETCH(int, request);
        cutAndRecover(false, request);
    }

    // The second module's chain is the one the table above cuts at every request; in a run it is cut at its first
    // request, its first block and the two restarts that end it.
    void cutAllModules_data()
    {
        const int secondModule = mAllRequests.size() - mOneRequests.size() + 1;
        QList<int> cuts = sampledRequests(secondModule - 1, mAllRequests, uploadRunLimit, uploadSample);
        cuts << secondModule << secondModule + 2 << mAllRequests.size() - 1 << mAllRequests.size();
        addRequestRows(cuts, mAllRequests);
    }
    void cutAllModules()
    {
        QFETCH(int, request);
        cutAndRecover(true, request);
    }

private:
    void cutAndRecover(bool all, int request)
    {
        Configurator& configurator = *mRig->configurator;
        const int modules = all ? 2 : 1;
        wipeUnit();
        mRig->unit.addFault(cutAt(request));
        QSignalSpy status(&configurator, &Configurator::updateControlUnitStatus);
        QSignalSpy messages(&configurator, &Configurator::newStatusMessage);
        QSignalSpy dialogs(&configurator, &Configurator::messageSend);
        start(all);
        QVERIFY2(QTest::qWaitFor([&]() { return ended(status, all); }, 3 * chainTimeoutMs),
            qPrintable(statusTrail(status) + QStringLiteral(": ") + texts(messages).join(QLatin1Char('|'))));

        // What was reported as flashed is on the unit; an update that did not finish says so.
        const int flashed = finishedTexts(messages);
        QVERIFY(flashed <= modules);
        QCOMPARE(unitHolds(flashed, all), QString());
        if (flashed < modules) {
            QVERIFY2(holds(status, MetaModule::SAVING_FAILED), qPrintable(statusTrail(status)));
            QVERIFY(!holds(status, MetaModule::FW_UPDATE_FINISHED));
            QVERIFY(!holds(status, MetaModule::ALL_FW_UPDATES_FINISHED));
            QVERIFY(!dialogs.isEmpty());
        } else {
            // A cut at the restart that ends an update is what the unit does anyway when it restarts. A cut at the
            // check of the unit between two modules fails the check, which is shown, and the run goes on once the
            // unit is back.
            QVERIFY2(!holds(status, MetaModule::SAVING_FAILED), qPrintable(statusTrail(status)));
            const bool betweenModules = (all ? mAllRequests : mOneRequests).value(request - 1) == QByteArray(1, '\x17');
            QCOMPARE(texts(dialogs),
                betweenModules ? QStringList { QStringLiteral("#IdentificationFailed") } : QStringList());
        }
        // The control module's update stopped in its boot loader, which answers no parameters: the read fails (it
        // never shows a unit without modules), and the user updates the control module by force, as the views offer
        // it then.
        const bool inBootloader = mRig->unit.bootloaderMode();
        QVERIFY(inBootloader ? readFails() : reload());
        QCOMPARE(leftoverFlags(configurator), QStringList());
        mRig->unit.clearFaults();
        if (inBootloader) {
            QVERIFY(all);
            QSignalSpy forced(&configurator, &Configurator::updateControlUnitStatus);
            configurator.uiEventHappened(E::USER_PRESSED_FORCE_CM_FIRMWARE_UPDATE, QVariant());
            QVERIFY(QTest::qWaitFor([&]() { return ended(forced, false); }, 3 * chainTimeoutMs));
            QVERIFY2(!holds(forced, MetaModule::SAVING_FAILED), qPrintable(statusTrail(forced)));
            QVERIFY(reload());
            QVERIFY(!ModuleManager::instance()->getModules(0).isEmpty());
        }

        // The next update finishes.
        wipeUnit();
        status.clear();
        messages.clear();
        dialogs.clear();
        start(all);
        QVERIFY2(
            QTest::qWaitFor([&]() { return ended(status, all); }, 3 * chainTimeoutMs), qPrintable(statusTrail(status)));
        QVERIFY2(!holds(status, MetaModule::SAVING_FAILED),
            qPrintable(statusTrail(status) + QStringLiteral(": ") + texts(messages).join(QLatin1Char('|'))));
        QCOMPARE(finishedTexts(messages), modules);
        QCOMPARE(unitHolds(modules, all), QString());
        QVERIFY(dialogs.isEmpty());
        // The unit is read once it is back after its last restart, and only then.
        QVERIFY2(QTest::qWaitFor([&]() { return settled(configurator, status); }, 3 * chainTimeoutMs),
            qPrintable(statusTrail(status)));
        QCOMPARE(statuses(status).count(MetaModule::LOADING), 1);
        QVERIFY(mRig->loadImages());
        QCOMPARE(leftoverFlags(configurator), QStringList());
    }

    // Starts the update of the drive module, or of every module of the unit, as the views do, with every module
    // one version behind its image.
    void start(bool all)
    {
        mRig->setVersions(QStringLiteral("1.9.0"), QStringLiteral("1.10.0"));
        if (all) {
            mRig->configurator->uiEventHappened(E::USER_PRESSED_ALL_FIRMWARE_UPDATE, QVariantList { 0 });
        } else {
            mRig->configurator->uiEventHappened(
                E::USER_PRESSED_FIRMWARE_UPDATE, QVariantList { int(Type::IDM), 0, mIdm });
        }
    }

    // Whether the unit holds what a clean update gave it for the first `flashed` modules of the update (the control
    // module first in a run, then the drive module): empty when it does, else what is missing.
    QString unitHolds(int flashed, bool all) const
    {
        QStringList modules;
        if (all) {
            modules << QStringLiteral("CM");
        }
        modules << QStringLiteral("IDM");
        for (int i = 0; i < flashed; ++i) {
            if (modules.at(i) == QLatin1String("CM")) {
                if (mRig->unit.flash() != mFlashed) {
                    return QStringLiteral("the control module's image");
                }
            } else if (mRig->unit.module(0, mIdm).pages != mPages) {
                return QStringLiteral("the drive module's pages");
            }
        }
        return QString();
    }

    // The unit as before any update: the drive module without pages, the control module's program sector erased.
    void wipeUnit()
    {
        mRig->unit.setUnit(mCleanUnit);
        mRig->unit.receivePacket(QByteArray("\x15\x01", 2).leftJustified(63, '\0'));
        mRig->unit.clearRecords();
    }

    // Once the unit is idle and linked again, reads it as the load button does, so every run starts from the unit's
    // modules (without a link the button is refused). A unit whose link was made again is read by the controller
    // itself as well; either way the last word is a read.
    bool reload()
    {
        Configurator& configurator = *mRig->configurator;
        if (!QTest::qWaitFor(
                [&]() {
                    return configurator.getDevice() && !configurator.getDevice()->isBusy()
                        && configurator.getDevice()->hasConnection();
                },
                3 * chainTimeoutMs)) {
            return false;
        }
        QSignalSpy status(&configurator, &Configurator::updateControlUnitStatus);
        configurator.uiEventHappened(E::USER_PRESSED_LOAD_CONFIG_FROM_DEVICE, QVariant());
        if (!QTest::qWaitFor([&]() { return settled(configurator, status); }, 3 * chainTimeoutMs)) {
            qWarning() << "not read again:" << statusTrail(status);
            return false;
        }
        return mRig->loadImages();
    }

    // Reads the unit as reload() does, where nothing can be read: the read ends failed.
    bool readFails()
    {
        Configurator& configurator = *mRig->configurator;
        if (!QTest::qWaitFor(
                [&]() {
                    return configurator.getDevice() && !configurator.getDevice()->isBusy()
                        && configurator.getDevice()->hasConnection();
                },
                3 * chainTimeoutMs)) {
            return false;
        }
        QSignalSpy status(&configurator, &Configurator::updateControlUnitStatus);
        configurator.uiEventHappened(E::USER_PRESSED_LOAD_CONFIG_FROM_DEVICE, QVariant());
        const bool failed
            = QTest::qWaitFor(
                  [&]() { return !configurator.getDevice()->isBusy() && holds(status, MetaModule::SAVING_FAILED); },
                  3 * chainTimeoutMs)
            && !holds(status, MetaModule::LOADED);
        return failed && mRig->loadImages();
    }

    std::unique_ptr<FirmwareRig> mRig;
    SimUnit mCleanUnit;
    QMap<int, QByteArray> mPages;
    QByteArray mFlashed;
    int mIdm = -1;
    QList<QByteArray> mOneRequests;
    QList<QByteArray> mAllRequests;
};

QTEST_GUILESS_MAIN(tst_FirmwareFaults)
#include "tst_FirmwareFaults.moc"
