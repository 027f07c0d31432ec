#include "DeviceConfigurationFixture.h"
#include "SimFirmwareImages.h"
#include "managers/FirmwareManager.h"

#include <QTemporaryDir>

// Every operation on a unit started while each other one runs: the second is refused with "#DeviceBusy" (the
// registry's live-data poll instead waits its turn), and the first runs to its own end, once, with nothing taken
// away from it.

namespace {

enum Op
{
    Read,
    Write,
    PasswordWrite,
    PasswordDelete,
    SystemTime,
    Maintenance,
    Format,
    FactoryReset,
    CanAddressChange,
    BackupRestore,
    ReportData,
    LiveData,
    Firmware,
    OpCount
};

const char* const opNames[OpCount]
    = { "read", "write", "password write", "password delete", "system time", "maintenance", "format", "factory reset",
          "CAN-address change", "backup restore", "report data", "live data", "firmware" };

QByteArray controlModuleImage()
{
    return SimFirmwareImages::controlModuleImage(600, 2);
}

// One unit with a document, a password, a drive module and the program's control-module image in the store;
// what each operation reports as its end, counted.
struct OverlapRig : Rig
{
    OverlapRig()
        : Rig(SimLink::Hid)
    {
        link.unit().setRestartAwayMs(50);
    }

    bool setUp()
    {
        SimControlUnit& sim = link.unit();
        sim.setUnit(simUnit(0, cmParams(0, 0, { 1 }), document(0, { 66, 3, 1 }), 1));
        sim.setFile(0, "passwd.txt", "old");
        if (!open() || !identify()) {
            return false;
        }
        registry.createModule(0, 0, 0, StandardModuleModel::DM, -1);
        FakeUnit unit;
        unit.modules = { module(66, 66, 0), module(1, 0, 0) };
        unit.document = document(0, { 66, 3, 1 });
        unit.program = "void main(){}";
        models->units << unit;
        QFile image(dir.filePath("cm.bin"));
        if (!image.open(QIODevice::WriteOnly) || image.write(controlModuleImage()) < 0) {
            return false;
        }
        image.close();
        firmware.loadFirmware(FirmwareManager::KLV5200_CM_FLASH, image.fileName());

        Device* d = device.get();
        const auto count = [this](Op op) { return [this, op]() { ++ends[op]; }; };
        QObject::connect(d, qOverload<TvEvents::HardwareEvents, QVariant>(&Device::eventHappened),
            [this](TvEvents::HardwareEvents e, const QVariant&) {
                if (e == TvEvents::CONFIGURATION_LOADED) {
                    ++ends[Read];
                } else if (e == TvEvents::FIRMWARE_UPDATE_FINISHED) {
                    ++ends[Firmware];
                }
            });
        QObject::connect(d, &Device::passwordWritten, [this](bool ok) { ends[PasswordWrite] += ok ? 1 : 100; });
        QObject::connect(d, &Device::fileDeleted, [this](const QString& name, bool ok) {
            ends[PasswordDelete] += name == QLatin1String("passwd.txt") && ok ? 1 : 100;
        });
        QObject::connect(d, &Device::systemTimeSynchronized, count(SystemTime));
        QObject::connect(d, &Device::maintenanceSaved, count(Maintenance));
        QObject::connect(d, &Device::formatFinished, count(Format));
        QObject::connect(d, &Device::startFactoryReset, count(FactoryReset));
        QObject::connect(d, &Device::cmParamsReady, count(CanAddressChange));
        QObject::connect(d, &Device::loadingForRestoreBackupAllFinished, count(BackupRestore));
        QObject::connect(d, &Device::sendAllLiveData, count(ReportData));
        QObject::connect(d, &Device::liveDataChanged, count(LiveData));
        // A write ends with the restart of the unit, which reports nothing else for it.
        QObject::connect(d, &Device::restartSignal, [this]() { ++restarts; });
        QObject::connect(d, &Device::operationFailed,
            [this](Device::Operation, const QString& statusKey) { failures << statusKey; });
        return true;
    }

    // Starts op as the plug-in controller does.
    void start(Op op)
    {
        Device& d = *device;
        switch (op) {
        case Read:
            d.loadConfiguration();
            break;
        case Write:
            d.saveConfiguration(models->handles(), 0);
            break;
        case PasswordWrite:
            d.writePassword("abcd", 0);
            break;
        case PasswordDelete:
            d.deletePasswords(0);
            break;
        case SystemTime:
            d.prepareSystemTime(0, false);
            break;
        case Maintenance:
            d.saveMaintenance(0, true, QDate(2030, 5, 6));
            break;
        case Format:
            d.formatFileSystem();
            break;
        case FactoryReset:
            d.setIsFactoryReset(true);
            d.clearCmParameters();
            d.clearPendingCanIds();
            d.getModuleParameter(0);
            break;
        case CanAddressChange:
            d.clearCmParameters();
            d.setIsChangingCanId(true);
            d.clearPendingCanIds();
            d.getModuleParameter(0);
            break;
        case BackupRestore:
            d.clearCmParameters();
            d.setRestoreCanIds({ 0 });
            d.setIsLoadingForRestore(true);
            d.getModuleParameter(d.takeNextRestoreCanId());
            break;
        case ReportData:
            d.getAllLiveData(models->handles());
            break;
        case LiveData:
            d.onGetLiveData(0, 0);
            break;
        case Firmware:
            d.updateFirmware(StandardModuleModel::CM, 0, 66);
            break;
        case OpCount:
            break;
        }
    }

    // Whether op has reported its end (a write: the restart that ends it).
    bool ended(Op op) const { return op == Write ? restarts > 0 : ends[op] > 0; }

    QTemporaryDir dir;
    FirmwareManager firmware { nullptr };
    int ends[OpCount] = {};
    int restarts = 0;
    QStringList failures;
};

} // namespace

Q_DECLARE_METATYPE(Op)

class tst_DeviceOverlap : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void secondOperationWhileFirstRuns_data();
    void secondOperationWhileFirstRuns();
};

void tst_DeviceOverlap::secondOperationWhileFirstRuns_data()
{
    QTest::addColumn<Op>("first");
    QTest::addColumn<Op>("second");
    for (int first = 0; first < OpCount; ++first) {
        for (int second = 0; second < OpCount; ++second) {
            QTest::addRow("%s during %s", opNames[second], opNames[first])
                << static_cast<Op>(first) << static_cast<Op>(second);
        }
    }
}

void tst_DeviceOverlap::secondOperationWhileFirstRuns()
{
    QFETCH(Op, first);
    QFETCH(Op, second);

    OverlapRig rig;
    QVERIFY(rig.setUp());
    const int before = rig.link.unit().receivedRequests().size();
    rig.start(first);
    // The second starts while the first is under way: once the first has sent its first request.
    QVERIFY(QTest::qWaitFor([&]() { return rig.link.unit().receivedRequests().size() > before; }, chainTimeoutMs));
    const int busyBefore = rig.statuses.count("#DeviceBusy");
    rig.start(second);
    QVERIFY2(QTest::qWaitFor([&]() { return rig.ended(first); }, 2 * chainTimeoutMs), "the first never ended");
    QTRY_VERIFY_WITH_TIMEOUT(!rig.device->isBusy(), chainTimeoutMs);
    QTest::qWait(3 * rig.link.timings().monitorIntervalMs);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.device->isBusy(), chainTimeoutMs);

    // The live-data poll is no chain of its own: it is answered in its turn, and it does not hold the unit.
    const bool firstHolds = first != LiveData;
    const bool secondRefused = firstHolds && second != LiveData;
    QVERIFY2(rig.failures.isEmpty(), qPrintable(rig.failures.join('|')));
    QCOMPARE(rig.statuses.count("#DeviceBusy") - busyBefore, secondRefused ? 1 : 0);
    // Each operation that ran ended once, with success; the refused one never reports an end.
    for (int op = 0; op < OpCount; ++op) {
        int expected = op == first ? 1 : 0;
        expected += op == second && !secondRefused ? 1 : 0;
        // A read replaces the module models: a poll's answer for a model that is gone meanwhile is dropped.
        const bool mayBeDropped = op == LiveData && (first == Read || second == Read);
        if (op == Write || (mayBeDropped && rig.ends[op] == expected - 1)) {
            continue;
        }
        QVERIFY2(rig.ends[op] == expected,
            qPrintable(QStringLiteral("%1 ended %2 times").arg(opNames[op]).arg(rig.ends[op])));
    }
    // What the first did is all there on the unit.
    SimControlUnit& sim = rig.link.unit();
    switch (first) {
    case Write:
        QCOMPARE(sim.file(0, "main.c"), QByteArray("void main(){}"));
        break;
    case PasswordWrite:
        QCOMPARE(sim.file(0, "passwd.txt"), Device::passwordDigest("abcd").toLatin1());
        break;
    case PasswordDelete:
        QVERIFY(!sim.hasFile(0, "passwd.txt"));
        break;
    case Format:
        QCOMPARE(sim.formatCount(), 1);
        break;
    case Firmware:
        QCOMPARE(sim.flash().mid(0x8000, 600), controlModuleImage());
        break;
    default:
        break;
    }
    if (second != first && secondRefused) {
        // The refused one changed nothing on the unit.
        if (second == PasswordWrite || second == PasswordDelete) {
            QCOMPARE(sim.file(0, "passwd.txt"),
                first == PasswordWrite                           ? Device::passwordDigest("abcd").toLatin1()
                    : first == PasswordDelete || first == Format ? QByteArray()
                                                                 : QByteArray("old"));
        }
        if (second == Format) {
            QCOMPARE(sim.formatCount(), 0);
        }
    }
}

QTEST_GUILESS_MAIN(tst_DeviceOverlap)
#include "tst_DeviceOverlap.moc"
