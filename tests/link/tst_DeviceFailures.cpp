/*
 * Drives a Device over a scripted connection and checks which operationFailed signals come out. A
 * test builds a Rig, installs a script that turns request bytes into an answer or an error, starts
 * a chain on the device and waits until it is idle again. The Rig collects status texts and
 * failure reports as strings, so a test can compare the complete list and notice a missing,
 * doubled or unexpected report. The script has to be in place before the chain starts.
 */
#include "LinkTestData.h"
#include "SimDeviceModels.h"
#include "SimLink.h"
#include "SimScriptedConnection.h"
#include "link/Device.h"
#include "link/RequestAnswerTable.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>
#include <memory>

// Every chain of the device that ends without success says so once, with the operation and the status text it
// showed; a chain that succeeds says nothing of the kind.

namespace {

using LinkTestData::bytes;

// Selects the device call made by the switch in reportedOnce. The data table carries it as an int,
// so the enum needs no metatype registration.
enum Chain
{
    Bootloader,
    SystemTimeBatch,
    Reading,
    RestoreRead,
    Writing,
    FirmwareNotSupported,
    FirmwareWithoutImage,
    PasswordInvalid,
    PasswordWrite,
    WifiEmpty,
    WifiWrite,
    SystemTime,
    Maintenance,
    Format,
    EventLog,
    ReportDataRead,
    ReportDataSave
};

// The answers of a unit to identification: application running, an 8-byte time, then information of info.
SimScriptedConnection::Answer identificationAnswer(const QByteArray& request, const QByteArray& info)
{
    // Requests are matched by their leading bytes, so whatever follows the prefix, such as a unit
    // or a file, does not change the answer.
    if (request.startsWith(bytes({ 0x17 }))) {
        return SimScriptedConnection::result(bytes({ 0x00 }));
    }
    if (request.startsWith(bytes({ 0xF1, 0x01 }))) {
        return SimScriptedConnection::result(bytes({ 0, 1, 2, 3, 4, 5, 24, 1 }));
    }
    if (request.startsWith(bytes({ 0x04 }))) {
        return SimScriptedConnection::result(info);
    }
    if (request.startsWith(bytes({ 0x29, 0x3F })) || request.startsWith(bytes({ 0x29, 0x21 }))) {
        // The transports hand on one acknowledgement per packet of a file's write.
        return SimScriptedConnection::result(QByteArray(RequestAnswerTable::packets(request), '\x01'));
    }
    // Whatever was not matched above gets a single 0x01. The refusal rows of reportedOnce send
    // 0x00 in its place.
    return SimScriptedConnection::result(bytes({ 0x01 }));
}

// Control-module information of a unit with CAN id 2 in an installation of 3, cut to size bytes.
QByteArray information(int size)
{
    // The first byte becomes ownCanId and the second canIdsCount. Ten bytes here and 40 zeros make
    // 50, the longest reply that can be cut from it; size 0 gives an empty array.
    QByteArray info = bytes({ 2, 3, 0, 0, 0, 0, 0x23, 0x05, 0x2F, 0x7E });
    info.append(QByteArray(40, '\0'));
    return info.left(size);
}

// Holds a device with its connection and records what it signals. The device gets the address of
// connection, which is therefore declared first and destroyed after it.
struct Rig
{
    Rig()
        : timings(SimLink::fastTimings())
        , models(QSharedPointer<SimDeviceModels>::create())
    {
        device = std::make_unique<Device>(nullptr, &connection, timings);
        // Both lambdas capture this, so a Rig has to stay where it was built for as long as its
        // device lives.
        QObject::connect(device.get(), &Device::newStatusMessage, [this](const QString& m) { statuses << m; });
        QObject::connect(
            device.get(), &Device::operationFailed, [this](Device::Operation operation, const QString& statusKey) {
                // The first blank separates the operation number from the status text.
                // reportedOnce relies on that when it cuts the text out again.
                failures << QStringLiteral("%1 %2").arg(static_cast<int>(operation)).arg(statusKey);
            });
    }

    // Waits until the device is idle, then a few monitor intervals longer: a chain that starts late (the report
    // data are written after two intervals) has ended by then, and a second report would have come.
    bool settle()
    {
        // Returns at once if the device is already idle, as it may be after a chain that ends
        // within the call or has not started yet. False means ten seconds were not enough.
        const auto idle = [this]() { return !device->isBusy(); };
        if (!QTest::qWaitFor(idle, 10000)) {
            return false;
        }
        QTest::qWait(4 * timings.monitorIntervalMs);
        // A chain begun during the pause may still be running, and its report would be missed
        // without this second wait.
        return QTest::qWaitFor(idle, 10000);
    }

    LinkTimings timings;
    SimScriptedConnection connection;
    QSharedPointer<SimDeviceModels> models;
    std::unique_ptr<Device> device;
    QStringList statuses;
    QStringList failures;
};

} // namespace

class tst_DeviceFailures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void reportedOnce_data();
    void reportedOnce();
    void shortInformationEndsIdentification_data();
    void shortInformationEndsIdentification();
};

void tst_DeviceFailures::initTestCase()
{
    // Sends standard paths to test locations, so that a run does not touch the user's own
    // application data.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_DeviceFailures::reportedOnce_data()
{
    QTest::addColumn<int>("chain");
    // The request that fails (empty: none), and whether its answer is an error or a refusal by the unit (0).
    QTest::addColumn<QByteArray>("failing");
    QTest::addColumn<bool>("refused");
    // The report, as operation number and status text; empty for a chain that succeeds.
    QTest::addColumn<QString>("failure");

    using Op = Device::Operation;
    // Has to build the same format as the lambda in Rig, because the two strings are compared as a
    // whole.
    const auto report = [](Op operation, const char* status) {
        return QStringLiteral("%1 %2").arg(static_cast<int>(operation)).arg(QLatin1String(status));
    };
    const QByteArray fileWrite = bytes({ 0x29, 0x3F });
    const QByteArray fileRead = bytes({ 0x29, 0x1F });

    QTest::newRow("identification: bootloader check unanswered")
        << int(Bootloader) << bytes({ 0x17 }) << false << report(Op::Identifying, "#IdentificationFailed");
    QTest::newRow("identification: password read fails")
        << int(Bootloader) << fileRead << false << report(Op::Identifying, "#IdentificationFailed");
    QTest::newRow("identification: information unanswered")
        << int(Bootloader) << bytes({ 0x04 }) << false << report(Op::Identifying, "#IdentificationFailed");
    // With an empty failing request the script answers everything, so no report may appear.
    QTest::newRow("identification succeeds") << int(Bootloader) << QByteArray() << false << QString();
    // The third byte narrows the failure to the queued id 3. The first unit, asked for with id 1,
    // gets its answers and must not add a report.
    QTest::newRow("identification: second unit of a batch fails") << int(
        SystemTimeBatch) << bytes({ 0xF1, 0x01, 0x03 }) << false << report(Op::Identifying, "#IdentificationFailed");
    QTest::newRow("reading: own parameters unanswered")
        << int(Reading) << bytes({ 0x29, 0x00 }) << false << report(Op::Reading, "#ReadingConfigurationFailed");
    // The same request fails as in the row above, but loading for a restore names the unit in the
    // status text. This text contains a blank of its own.
    QTest::newRow("reading for a restore: a unit without parameters") << int(
        RestoreRead) << bytes({ 0x29, 0x00 }) << false << report(Op::Reading, "#CMParameterNotAvailableForCanId 2");
    QTest::newRow("writing: nothing to write")
        << int(Writing) << QByteArray() << false << report(Op::Writing, "#WritingConfigurationFailed");
    // Not a failure: nothing was tried, and updateNotSupported alone says so (tst_DeviceFirmware).
    QTest::newRow("firmware: not supported over this link")
        << int(FirmwareNotSupported) << QByteArray() << false << QString();
    QTest::newRow("firmware: no image to flash")
        << int(FirmwareWithoutImage) << QByteArray() << false << report(Op::Firmware, "#FirmwareFlashError");
    QTest::newRow("password: not hexadecimal")
        << int(PasswordInvalid) << QByteArray() << false << report(Op::Maintenance, "#PasswordInvalid");
    QTest::newRow("password: write fails")
        << int(PasswordWrite) << fileWrite << false << report(Op::Maintenance, "#SavePasswordFailed");
    // The write is answered here, but with 0x00. It must end in the same report as the lost write
    // above.
    QTest::newRow("password: unit does not store it")
        << int(PasswordWrite) << fileWrite << true << report(Op::Maintenance, "#SavePasswordFailed");
    QTest::newRow("password written") << int(PasswordWrite) << QByteArray() << false << QString();
    QTest::newRow("Wi-Fi: no settings") << int(WifiEmpty) << QByteArray() << false
                                        << report(Op::Maintenance, "#SaveWifiSettingsFailed");
    QTest::newRow("Wi-Fi: write fails") << int(WifiWrite) << fileWrite << false
                                        << report(Op::Maintenance, "#SaveWifiSettingsFailed");
    QTest::newRow("system time: unit does not answer")
        << int(SystemTime) << bytes({ 0xF1, 0x02 }) << false << report(Op::Maintenance, "#SetSystemTimeFailed");
    QTest::newRow("system time set") << int(SystemTime) << QByteArray() << false << QString();
    QTest::newRow("maintenance: unit does not answer")
        << int(Maintenance) << bytes({ 0xF1, 0x04 }) << false << report(Op::Maintenance, "#SaveMaintenanceFailed");
    QTest::newRow("format: command unanswered")
        << int(Format) << bytes({ 0x27 }) << false << report(Op::Maintenance, "#FormatFailed");
    QTest::newRow("event log: read fails")
        << int(EventLog) << fileRead << false << report(Op::Maintenance, "#GetLiveLogFailed");
    QTest::newRow("report data: read fails")
        << int(ReportDataRead) << fileRead << false << report(Op::Maintenance, "#ReadReportMetaDataFailed");
    QTest::newRow("report data: write fails")
        << int(ReportDataSave) << fileWrite << false << report(Op::Maintenance, "#SaveReportMetaDataFailed");
    QTest::newRow("report data saved") << int(ReportDataSave) << QByteArray() << false << QString();
}

void tst_DeviceFailures::reportedOnce()
{
    QFETCH(int, chain);
    QFETCH(QByteArray, failing);
    QFETCH(bool, refused);
    QFETCH(QString, failure);

    Rig rig;
    rig.device->setModels(rig.models);
    // The script refers to locals declared before rig, so they outlive the connection that calls
    // it.
    rig.connection.setScript([&](const QByteArray& request) {
        // A file read that fails on a lost link is followed by the probe, which fails as well.
        const bool lostProbe = failing.startsWith(bytes({ 0x29, 0x1F })) && request == bytes({ 0x07 });
        // Every array starts with an empty one, so without the isEmpty check the rows that expect
        // success would fail on their first request.
        if (!failing.isEmpty() && (request.startsWith(failing) || lostProbe)) {
            return refused ? SimScriptedConnection::result(bytes({ 0x00 })) : SimScriptedConnection::error();
        }
        // Has to come before identificationAnswer, which would answer a file read with a lone 0x01
        // instead of file content.
        if (request.startsWith(bytes({ 0x29, 0x1F }))) {
            // A file of two bytes behind its header.
            return SimScriptedConnection::result(bytes({ 0, 0, 0, 2, 0x31, 0x32 }));
        }
        return identificationAnswer(request, information(50));
    });

    switch (static_cast<Chain>(chain)) {
    case Bootloader:
        rig.device->checkForBootloader(0, false);
        break;
    case SystemTimeBatch:
        // The id is queued before the first request, and the next unit is asked for when the
        // device is idle again.
        rig.device->setPendingCanIds({ 3 });
        rig.device->requestSystemTime(1);
        QTRY_VERIFY(!rig.device->isBusy());
        rig.device->onGetNextSystemTime();
        break;
    case Reading:
        rig.device->loadConfiguration();
        break;
    case RestoreRead:
        // Set before the read starts; it is what separates this chain from an ordinary read.
        rig.device->setIsLoadingForRestore(true);
        rig.device->getModuleParameter(2);
        break;
    case Writing:
        rig.device->saveConfiguration({}, 0);
        break;
    case FirmwareNotSupported:
        // The call below is the same as in the next case. This switch alone turns a reported
        // failure into a silent end.
        rig.connection.setFirmwareUpdateSupported(false);
        rig.device->updateFirmware(StandardModuleModel::CM, 0, 66);
        break;
    case FirmwareWithoutImage:
        // No firmware store: there is nothing to flash.
        rig.device->updateFirmware(StandardModuleModel::CM, 0, 66);
        break;
    case PasswordInvalid:
        rig.device->writePassword(QStringLiteral("not hex"), 0);
        break;
    case PasswordWrite:
        // Four hexadecimal digits, so the chain gets past the check that stops "not hex" and
        // reaches the file write.
        rig.device->writePassword(QStringLiteral("0a1b"), 0);
        break;
    case WifiEmpty:
        rig.device->writeWifiConfig(QByteArray(), 0);
        break;
    case WifiWrite:
        // Not empty, unlike the case above, so the failure comes from the write request and not
        // from the missing settings.
        rig.device->writeWifiConfig(QByteArray("{}"), 0);
        break;
    case SystemTime:
        rig.device->prepareSystemTime(0, false);
        break;
    case Maintenance:
        rig.device->saveMaintenance(0, true, QDate(2030, 1, 2));
        break;
    case Format:
        rig.device->formatFileSystem();
        break;
    case EventLog:
        rig.device->getLiveLog(0);
        break;
    case ReportDataRead:
        rig.device->readReportMetaData(0);
        break;
    case ReportDataSave:
        rig.device->saveReportMetaData(QByteArray("cover"), 0, 0);
        break;
    }
    QVERIFY(rig.settle());
    if (failure.isEmpty()) {
        QCOMPARE(rig.failures, QStringList());
        return;
    }
    // Comparing the whole list also catches a second report of the same failure.
    QCOMPARE(rig.failures, QStringList { failure });
    // The status text named in the report is the one the user saw.
    QVERIFY(rig.statuses.contains(failure.section(' ', 1)));
}

void tst_DeviceFailures::shortInformationEndsIdentification_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("nothing: incompatible unit") << 0 << false;
    QTest::newRow("2 bytes: CAN id and count only") << 2 << false;
    // The limit lies between this row and the next: 9 bytes lose the final 0x7E of the leading
    // ten, while 10 bytes keep them all and drop just the zeros.
    QTest::newRow("9 bytes: firmware date cut") << 9 << false;
    QTest::newRow("10 bytes: without Wi-Fi fields") << 10 << true;
    QTest::newRow("50 bytes: whole information") << 50 << true;
}

void tst_DeviceFailures::shortInformationEndsIdentification()
{
    QFETCH(int, size);
    QFETCH(bool, accepted);

    Rig rig;
    rig.connection.setScript(
        [size](const QByteArray& request) { return identificationAnswer(request, information(size)); });
    // The spies are attached before the request, so that no early signal is missed.
    QSignalSpy infos(rig.device.get(), &Device::moduleInfosReady);
    QSignalSpy wifi(rig.device.get(), &Device::wifiSettingsReady);
    rig.device->requestSystemTime(0);
    QTRY_VERIFY(!rig.device->isBusy());
    // Leaves time for a late or repeated signal, which the exact counts below would show.
    QTest::qWait(2 * rig.timings.monitorIntervalMs);

    if (accepted) {
        QCOMPARE(infos.count(), 1);
        // Expected for the 10-byte reply too, although it carries no Wi-Fi fields.
        QCOMPARE(wifi.count(), 1);
        QCOMPARE(rig.device->ownCanId(), 2);
        QCOMPARE(rig.device->canIdsCount(), 3);
        QCOMPARE(rig.failures, QStringList());
        return;
    }
    // Nothing of the reply is taken: no CAN id, no count, no information shown.
    QCOMPARE(infos.count(), 0);
    QCOMPARE(wifi.count(), 0);
    // In the 2-byte row the reply does hold id 2 and count 3, yet both must stay 0: the length is
    // decisive before any field is used.
    QCOMPARE(rig.device->ownCanId(), 0);
    QCOMPARE(rig.device->canIdsCount(), 0);
    QCOMPARE(rig.statuses, QStringList { "#IdentificationFailed" });
    QCOMPARE(rig.failures,
        QStringList {
            QStringLiteral("%1 #IdentificationFailed").arg(static_cast<int>(Device::Operation::Identifying)) });
}

// Provides an event loop without a GUI, which the waits and the device's signals need.
QTEST_GUILESS_MAIN(tst_DeviceFailures)
#include "tst_DeviceFailures.moc"
