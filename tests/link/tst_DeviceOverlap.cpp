#include "DeviceConfigurationFixture.h"
#include "SimFirmwareImages.h"
#include "managers/FirmwareManager.h"

#include <QTemporaryDir>

// Every operation on a unit started while each other one runs: the second is refused with "#DeviceBusy" (the
// registry's live-data poll is left out instead, and asks again with its next tick), and the first runs to its own
// end, once, with nothing taken away from it.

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
    LogRead,
    ReportCoverRead,
    LogDelete,
    ReportCoverWrite,
    OpCount
};

const char* const opNames[OpCount] = { "read", "write", "password write", "password delete", "system time",
    "maintenance", "format", "factory reset", "CAN-address change", "backup restore", "report data", "live data",
    "firmware", "log read", "report cover read", "log delete", "report cover write" };

QByteArray coverData()
{
    return QByteArrayLiteral(R"({"customer":"Hall 4"})");
}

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
        sim.setFile(0, "log.bin", QByteArray(64, '\0'));
        sim.setFile(0, "repMeta.txt", R"({"customer":"Hall 3"})");
        // The log and the cover data are one request each: answered a little late, they are still under way when
        // the others start.
        for (const char* name : { "log.bin", "repMeta.txt" }) {
            SimFault late;
            late.kind = SimFault::LateAnswer;
            late.match = Device::readFileRequest(Device::namedFileCommand, QString::fromLatin1(name), 0);
            late.delayMs = 300;
            late.times = -1;
            sim.addFault(late);
        }
        // So is the write of the cover data (the log delete is two requests, the others start after its first), yet
        // within its read time-out: an acknowledgement that never came stores nothing.
        SimFault lateWrite;
        lateWrite.kind = SimFault::LateAnswer;
        lateWrite.match = Device::writeFileRequest(Device::namedFileCommand, "repMeta.txt", coverData(), 0);
        lateWrite.delayMs = link.timings().readTimeoutMs / 2;
        lateWrite.times = -1;
        sim.addFault(lateWrite);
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
            if (name == QLatin1String("log.bin")) {
                // A refused log delete ends as failed, which the log box waits for.
                ok ? ++ends[LogDelete] : ++refusedLogDeletes;
            } else {
                ends[PasswordDelete] += name == QLatin1String("passwd.txt") && ok ? 1 : 100;
            }
        });
        QObject::connect(d, &Device::systemTimeSynchronized, count(SystemTime));
        QObject::connect(d, &Device::maintenanceSaved, count(Maintenance));
        QObject::connect(d, &Device::formatFinished, count(Format));
        QObject::connect(d, &Device::startFactoryReset, count(FactoryReset));
        QObject::connect(d, &Device::cmParamsReady, count(CanAddressChange));
        QObject::connect(d, &Device::loadingForRestoreBackupAllFinished, count(BackupRestore));
        QObject::connect(d, &Device::sendAllLiveData, count(ReportData));
        QObject::connect(d, &Device::liveDataChanged, count(LiveData));
        QObject::connect(d, &Device::logReady, count(LogRead));
        QObject::connect(d, &Device::reportMetaDataReady, count(ReportCoverRead));
        QObject::connect(d, &Device::saveReportMetaDataFinished, count(ReportCoverWrite));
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
        case LogRead:
            d.getLiveLog(0);
            break;
        case ReportCoverRead:
            d.readReportMetaData(0);
            break;
        case LogDelete:
            d.deleteLogFiles(0);
            break;
        case ReportCoverWrite:
            d.saveReportMetaData(coverData(), 0, 0);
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
    int refusedLogDeletes = 0;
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
    for (int first = 0; first < OpCount; ++first) {
        QTest::addRow("during %s", opNames[first]) << static_cast<Op>(first);
    }
}

// While the first runs, every operation is started once. All of them are refused but the live-data poll, which is
// left out (the report's collection answers it once it has ended); the first ends once, with its work done on the
// unit. The live-data poll holds nothing, so during it each other operation runs (on a unit of its own) to its end.
void tst_DeviceOverlap::secondOperationWhileFirstRuns()
{
    QFETCH(Op, first);

    if (first == LiveData) {
        for (int other = 0; other < OpCount; ++other) {
            const Op second = static_cast<Op>(other);
            OverlapRig rig;
            QVERIFY(rig.setUp());
            const int before = rig.link.unit().receivedRequests().size();
            rig.start(LiveData);
            QVERIFY(
                QTest::qWaitFor([&]() { return rig.link.unit().receivedRequests().size() > before; }, chainTimeoutMs));
            rig.start(second);
            QVERIFY2(QTest::qWaitFor([&]() { return rig.ended(second); }, 2 * chainTimeoutMs), opNames[other]);
            QTRY_VERIFY_WITH_TIMEOUT(!rig.device->isBusy(), chainTimeoutMs);
            QTest::qWait(2 * rig.link.timings().monitorIntervalMs);
            QVERIFY2(rig.failures.isEmpty(), qPrintable(rig.failures.join('|')));
            QVERIFY2(!rig.statuses.contains("#DeviceBusy"), opNames[other]);
            const int polls = second == LiveData ? 2 : 1;
            // A read replaces the module models: the poll's answer for a model that is gone meanwhile is dropped.
            QVERIFY2(rig.ends[LiveData] == polls || (second == Read && rig.ends[LiveData] == 0), opNames[other]);
            if (second != LiveData && second != Write) {
                QVERIFY2(rig.ends[second] == 1, opNames[other]);
            }
        }
        return;
    }

    OverlapRig rig;
    QVERIFY(rig.setUp());
    const int before = rig.link.unit().receivedRequests().size();
    rig.start(first);
    // The others start while the first is under way: once it has sent its first request.
    QVERIFY(QTest::qWaitFor([&]() { return rig.link.unit().receivedRequests().size() > before; }, chainTimeoutMs));
    for (int second = 0; second < OpCount; ++second) {
        rig.start(static_cast<Op>(second));
    }
    QVERIFY2(QTest::qWaitFor([&]() { return rig.ended(first); }, 2 * chainTimeoutMs), "the first never ended");
    QTRY_VERIFY_WITH_TIMEOUT(!rig.device->isBusy(), chainTimeoutMs);
    QTest::qWait(3 * rig.link.timings().monitorIntervalMs);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.device->isBusy(), chainTimeoutMs);

    // The refused write of the cover data ends as failed, which the report waits for; the refused log delete as a
    // delete that failed, which the log box waits for.
    QCOMPARE(rig.failures, QStringList { QStringLiteral("#SaveReportMetaDataFailed") });
    QCOMPARE(rig.refusedLogDeletes, 1);
    QCOMPARE(rig.statuses.count("#DeviceBusy"), OpCount - 1);
    for (int op = 0; op < OpCount; ++op) {
        if (op == Write) {
            continue;
        }
        int expected = op == first ? 1 : 0;
        if (op == LiveData) {
            // Only the report's collection puts the poll off until it has ended; beside anything else it is left out.
            expected = first == ReportData ? 1 : 0;
        }
        QVERIFY2(rig.ends[op] == expected,
            qPrintable(QStringLiteral("%1 ended %2 times").arg(opNames[op]).arg(rig.ends[op])));
    }
    QCOMPARE(rig.restarts,
        first == Write || first == SystemTime || first == Maintenance || first == Format || first == Firmware ? 1 : 0);

    // What the first did is all there on the unit, and nothing of the refused ones.
    SimControlUnit& sim = rig.link.unit();
    QCOMPARE(sim.hasFile(0, "main.c"), first == Write);
    QCOMPARE(sim.formatCount(), first == Format ? 1 : 0);
    QCOMPARE(sim.hasFile(0, "log.bin"), first != LogDelete && first != Format);
    QCOMPARE(sim.file(0, "repMeta.txt") == coverData(), first == ReportCoverWrite);
    QByteArray password = "old";
    if (first == PasswordWrite) {
        password = Device::passwordDigest("abcd").toLatin1();
    } else if (first == PasswordDelete || first == Format) {
        password.clear();
    }
    QCOMPARE(sim.file(0, "passwd.txt"), password);
    const QByteArray flashed = sim.flash().mid(0x8000, 600);
    QCOMPARE(flashed == controlModuleImage(), first == Firmware);
}

QTEST_GUILESS_MAIN(tst_DeviceOverlap)
#include "tst_DeviceOverlap.moc"
