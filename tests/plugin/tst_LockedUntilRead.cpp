// A unit stays locked until its password file was read or its password entered, however the identification of its
// installation ends: every unit read, a password file's answer cut short, a read failed, a clock read joining the
// identification, the link lost between two units' reads. After each end, none of the requests that change a unit
// (save, delete log, delete passwords, format, restore, firmware, the report with its cover texts) reaches a unit
// while one is secured or not read, the report's cover texts are not read from one, and the plug-in tells the
// password boxes that the installation is locked. Over both links, the real Device against the simulated
// installation.
#include "ConfiguratorTestRig.h"
#include "link/DeviceProtocol.h"

#include <QCryptographicHash>

using namespace ConfiguratorTestRig;

namespace {

using E = TvEvents::UiEvents;

QByteArray passwordFile(const QByteArray& password)
{
    return QCryptographicHash::hash(QByteArray::fromHex(password), QCryptographicHash::Keccak_512).toHex();
}

// The read of a unit's password file, as it goes out.
QByteArray passwordRead(int canId)
{
    return QByteArray("\x29\x1F", 2) + char(canId) + QByteArray("passwd.txt") + QByteArray(1, '\0');
}

// How often each unit's password file was asked for.
QMap<int, int> passwordReads(const QList<QByteArray>& requests)
{
    QMap<int, int> reads;
    for (const QByteArray& request : requests) {
        if (request.size() > 3 && request.startsWith(QByteArray("\x29\x1F", 2))
            && request.mid(3).startsWith("passwd")) {
            ++reads[request.at(2)];
        }
    }
    return reads;
}

// A request that identifies or probes a unit; anything else would change or read a unit for a request.
bool identifiesOnly(const QByteArray& request)
{
    const auto byte = [&request](int i) { return i < request.size() ? quint8(request.at(i)) : quint8(0xFF); };
    return byte(0) == 0x07 || byte(0) == 0x17 || byte(0) == 0x04 || (byte(0) == 0xF1 && byte(1) == 0x01)
        || (byte(0) == 0x29 && byte(1) == 0x1F && request.mid(3).startsWith("passwd"));
}

struct Request
{
    const char* name;
    int event;
    QVariant value;
};

const QList<Request> requests()
{
    return {
        { "save", E::USER_PRESSED_SAVE, QVariantList { false } },
        { "delete log", E::USER_PRESSED_DELETE_LOG, 2 },
        { "delete passwords", E::DELETE_PASSWORD, 3 },
        { "format", E::USER_PRESSED_FORMAT, QString() },
        { "restore", E::USER_PRESSED_RESTORE_BACKUP, QVariantList { QStringLiteral("file:///nowhere.Q7"), 2 } },
        { "firmware", E::USER_PRESSED_FIRMWARE_UPDATE, QVariantList { int(Type::DM), 2, 1 } },
        // Writes the cover texts to every unit before it reads their live values.
        { "report", E::USER_PRESSED_CREATE_PDF_REPORT,
            QVariantList {
                QUrl::fromLocalFile(QDir::temp().filePath(QStringLiteral("locked.pdf"))).toString(), false } },
    };
}

// The two links every case runs over.
void transports()
{
    QTest::addColumn<bool>("usb");
    QTest::newRow("USB HID") << true;
    QTest::newRow("TCP") << false;
}

} // namespace

class tst_LockedUntilRead : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        qRegisterMetaType<MetaModule::Status>();
    }

    void nothingReachesALockedUnit_data()
    {
        QTest::addColumn<bool>("usb");
        QTest::addColumn<QString>("end");
        for (const bool usb : { true, false }) {
            for (const char* end : { "every unit read", "a read cut short", "a read failed", "a clock read joining",
                     "the link lost between two units' reads" }) {
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(usb ? "USB HID" : "TCP", end)))
                    << usb << QString::fromLatin1(end);
            }
        }
    }

    // Units 1 (connected) to 3, unit 2 secured; with a clock read joining, units 1 to 6 with units 5 and 6 secured,
    // and the clock read sent once unit 2's password was read. The answer to unit 2's password file (a digest of 128
    // characters) is cut short after its header, comes after its read ended, or its read breaks the link.
    void nothingReachesALockedUnit()
    {
        QFETCH(bool, usb);
        QFETCH(QString, end);
        Rig rig;
        const bool joining = end == "a clock read joining";
        const int units = joining ? 6 : 3;
        rig.simulateInstallation(units);
        const QList<int> secured = joining ? QList<int> { 5, 6 } : QList<int> { 2 };
        for (int canId : secured) {
            rig.unit.setFile(canId, QStringLiteral("passwd.txt"), passwordFile("c0de"));
        }
        const int beyondEveryWait = 4 * LinkTimings::current().fileAnswerWaitMs;
        SimFault fault;
        fault.match = passwordRead(2);
        if (end == "a read cut short") {
            fault.kind = SimFault::SplitAnswer;
            fault.keptBytes = 4;
            fault.delayMs = beyondEveryWait;
        } else if (end == "a read failed") {
            fault.kind = SimFault::LateAnswer;
            fault.delayMs = LinkTimings::current().fileAnswerWaitMs + LinkTimings::current().readTimeoutMs / 2;
        } else if (end == "the link lost between two units' reads") {
            fault.kind = SimFault::RestartAndReturn;
            fault.delayMs = beyondEveryWait;
        }
        const bool identificationFails = end != "every unit read" && !joining;
        if (identificationFails) {
            rig.unit.addFault(fault);
        }
        rig.hid->setPresent(usb);

        rig.configurator = std::make_unique<Configurator>(ProductRegistry::KLV5200_PLUS, false);
        Configurator& configurator = *rig.configurator;
        QSignalSpy lock(&configurator, &Configurator::passwordLockChanged);
        QSignalSpy found(&configurator, &Configurator::foundControlUnit);
        QSignalSpy wifi(&configurator, &Configurator::wifiSettings);
        QSignalSpy messages(&configurator, &Configurator::newStatusMessage);
        if (joining) {
            connect(&configurator, &Configurator::isPasswordSecured, &configurator, [&configurator](int canId) {
                if (canId == 2) {
                    configurator.uiEventHappened(E::USER_PRESSED_GET_SYSTEM_TIME, 1);
                }
            });
        }
        // The identification's end: the installation announced, or its failure.
        QVERIFY(QTest::qWaitFor(
            [&] { return !found.isEmpty() || texts(messages).contains(QStringLiteral("#IdentificationFailed")); },
            3 * chainTimeoutMs));
        QVERIFY2(found.isEmpty() == identificationFails, qPrintable(texts(messages).join('|')));
        QVERIFY(!lock.isEmpty());
        QVERIFY2(lock.last().at(0).toBool(), "the password boxes are told the installation is open");
        QVERIFY(configurator.isLockedByPassword());

        // Every request that changes a unit is refused, before anything goes out.
        const int before = rig.unit.receivedRequests().size();
        QSignalSpy status(&configurator, &Configurator::updateControlUnitStatus);
        for (const Request& request : requests()) {
            messages.clear();
            status.clear();
            configurator.uiEventHappened(request.event, request.value);
            const QStringList seen = texts(messages);
            QVERIFY2(seen.contains(QStringLiteral("#UnitLockedByPassword"))
                    || (identificationFails && seen.contains(QStringLiteral("#NoUnitConnected"))),
                qPrintable(QStringLiteral("%1: %2").arg(request.name, seen.join('|'))));
            if (request.event == E::USER_PRESSED_CREATE_PDF_REPORT) {
                // The report ends at once, and its views with it.
                QCOMPARE(statuses(status), QList<MetaModule::Status> { MetaModule::REPORT_FAILED });
            }
        }
        // The main view reads the cover texts whenever a read ends, a read refused for the lock among them.
        configurator.getReportMetaData();
        if (!identificationFails) {
            // Every unit's password was read once, whatever joined the identification, which ended once.
            QTRY_VERIFY_WITH_TIMEOUT(!configurator.getDevice()->isBusy(), chainTimeoutMs);
            QMap<int, int> once;
            for (char canId : DeviceProtocol::unitList(units)) {
                once.insert(canId == 1 ? 0 : canId, 1);
            }
            QCOMPARE(passwordReads(rig.unit.receivedRequests()), once);
            QCOMPARE(found.size(), 1);
            QCOMPARE(wifi.size(), 1);
        }
        QTest::qWait(300);
        const QList<QByteArray> after = rig.unit.receivedRequests().mid(before);
        for (const QByteArray& request : after) {
            QVERIFY2(identifiesOnly(request), qPrintable(request.left(8).toHex(' ')));
        }
        QVERIFY(!rig.unit.hasFile(1, QStringLiteral("main.c")));
        QVERIFY(!rig.unit.hasFile(1, QStringLiteral("repMeta.txt")));
        QVERIFY(rig.unit.hasFile(3, QStringLiteral("meta.txt")));
        for (int canId : secured) {
            QVERIFY(rig.unit.hasFile(canId, QStringLiteral("passwd.txt")));
        }
    }

    void aNewIdentificationReadsWhatTheFailedOneCouldNot_data() { transports(); }

    // Unit 2's password answer is cut short on every read: the identification fails and unit 2 stays locked as not
    // read, with no password anyone could enter for it. A new identification once the unit answers whole (the
    // search the commissioning tool and a new link start) reads it: the box then asks for unit 2's password, which
    // opens the installation.
    void aNewIdentificationReadsWhatTheFailedOneCouldNot()
    {
        QFETCH(bool, usb);
        Rig rig;
        rig.simulateInstallation(3);
        rig.unit.setFile(2, QStringLiteral("passwd.txt"), passwordFile("c0de"));
        SimFault fault;
        fault.match = passwordRead(2);
        fault.kind = SimFault::SplitAnswer;
        fault.keptBytes = 20;
        fault.delayMs = 4 * LinkTimings::current().fileAnswerWaitMs;
        fault.times = -1;
        rig.unit.addFault(fault);
        rig.hid->setPresent(usb);
        rig.configurator = std::make_unique<Configurator>(ProductRegistry::KLV5200_PLUS, false);
        Configurator& configurator = *rig.configurator;
        QSignalSpy lock(&configurator, &Configurator::passwordLockChanged);
        QSignalSpy found(&configurator, &Configurator::foundControlUnit);
        QSignalSpy messages(&configurator, &Configurator::newStatusMessage);
        QSignalSpy checked(&configurator, &Configurator::passwordChecked);
        QVERIFY2(QTest::qWaitFor(
                     [&] { return texts(messages).contains(QStringLiteral("#IdentificationFailed")); }, chainTimeoutMs),
            qPrintable(texts(messages).join('|') + QStringLiteral(" found %1").arg(found.size())));
        QVERIFY(configurator.isLockedByPassword());
        QTRY_VERIFY_WITH_TIMEOUT(!configurator.getDevice()->isBusy(), chainTimeoutMs);
        // Unit 2's password is not known to the program: it opens nothing.
        configurator.uiEventHappened(E::CHECK_PASSWORD, QStringLiteral("c0de"));
        QCOMPARE(checked.size(), 1);
        QVERIFY(!checked.last().at(0).toBool());
        QVERIFY(configurator.isLockedByPassword());

        rig.unit.clearFaults();
        // The rest of the last answer cut short comes late; the search starts after it.
        QTest::qWait(fault.delayMs + LinkTimings::current().readTimeoutMs);
        lock.clear();
        checked.clear();
        configurator.uiEventHappened(E::START_SEARCHING, QVariant());
        QVERIFY2(
            QTest::qWaitFor([&] { return !found.isEmpty(); }, chainTimeoutMs), qPrintable(texts(messages).join('|')));
        QVERIFY(!lock.isEmpty());
        QVERIFY(lock.last().at(0).toBool());
        configurator.uiEventHappened(E::CHECK_PASSWORD, QStringLiteral("c0de"));
        QCOMPARE(checked.size(), 1);
        QVERIFY(checked.last().at(0).toBool());
        QVERIFY(!lock.last().at(0).toBool());
        QVERIFY(!configurator.isLockedByPassword());
    }

    void aUnitInItsBootloaderLeavesNothingLocked_data() { transports(); }

    // A unit that answers from its bootloader serves no password file: its firmware is all it takes, so the probe
    // leaves nothing locked and the password boxes are told so.
    void aUnitInItsBootloaderLeavesNothingLocked()
    {
        QFETCH(bool, usb);
        Rig rig;
        rig.simulateInstallation(2);
        rig.unit.setBootloaderMode(true);
        rig.hid->setPresent(usb);
        rig.configurator = std::make_unique<Configurator>(ProductRegistry::KLV5200_PLUS, false);
        Configurator& configurator = *rig.configurator;
        QSignalSpy lock(&configurator, &Configurator::passwordLockChanged);
        QSignalSpy bootloader(&configurator, &Configurator::bootloaderDetected);
        QVERIFY(QTest::qWaitFor([&] { return !bootloader.isEmpty(); }, chainTimeoutMs));
        QTRY_VERIFY_WITH_TIMEOUT(!lock.isEmpty(), chainTimeoutMs);
        QVERIFY(!lock.last().at(0).toBool());
        QVERIFY(!configurator.isLockedByPassword());
    }

    void clockReadJoiningAtAnyMoment_data()
    {
        QTest::addColumn<bool>("usb");
        QTest::addColumn<int>("afterUnit");
        for (const bool usb : { true, false }) {
            QTest::addRow("%s, before the first password read", usb ? "USB HID" : "TCP") << usb << -1;
            QTest::addRow("%s, after the last password read", usb ? "USB HID" : "TCP") << usb << 6;
        }
    }

    // A clock read that joins the identification before the first unit's password is read, or after the last,
    // leaves every unit's password read once and the installation announced once, locked by units 5 and 6.
    void clockReadJoiningAtAnyMoment()
    {
        QFETCH(bool, usb);
        QFETCH(int, afterUnit);
        Rig rig;
        rig.simulateInstallation(6);
        for (int canId : { 5, 6 }) {
            rig.unit.setFile(canId, QStringLiteral("passwd.txt"), passwordFile("c0de"));
        }
        rig.hid->setPresent(usb);
        rig.configurator = std::make_unique<Configurator>(ProductRegistry::KLV5200_PLUS, false);
        Configurator& configurator = *rig.configurator;
        QSignalSpy found(&configurator, &Configurator::foundControlUnit);
        QSignalSpy wifi(&configurator, &Configurator::wifiSettings);
        if (afterUnit < 0) {
            configurator.uiEventHappened(E::USER_PRESSED_GET_SYSTEM_TIME, 1);
        } else {
            connect(
                &configurator, &Configurator::isPasswordSecured, &configurator, [&configurator, afterUnit](int canId) {
                    if (canId == afterUnit) {
                        configurator.uiEventHappened(E::USER_PRESSED_GET_SYSTEM_TIME, 1);
                    }
                });
        }
        QVERIFY(QTest::qWaitFor([&] { return !found.isEmpty(); }, 3 * chainTimeoutMs));
        QTRY_VERIFY_WITH_TIMEOUT(!configurator.getDevice()->isBusy(), chainTimeoutMs);
        QTest::qWait(300);
        QMap<int, int> once;
        for (char canId : DeviceProtocol::unitList(6)) {
            once.insert(canId == 1 ? 0 : canId, 1);
        }
        QCOMPARE(passwordReads(rig.unit.receivedRequests()), once);
        QCOMPARE(found.size(), 1);
        QCOMPARE(wifi.size(), 1);
        QVERIFY(configurator.isLockedByPassword());
    }
};

QTEST_GUILESS_MAIN(tst_LockedUntilRead)
#include "tst_LockedUntilRead.moc"
