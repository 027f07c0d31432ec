// The settings the views change on the units, end to end against the simulated installation read over TCP (units
// 1 and 2): password, Wi-Fi, clock, maintenance date, event log and format, and what is refused on the way.
#include "ConfiguratorTestRig.h"
#include "SimLogCapture.h"

#include "base/Clock.h"
#include "base/FileManager.h"
#include "base/TvEvents.h"
#include "link/DeviceProtocol.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace ConfiguratorTestRig;

namespace {

// The digest the units store: Keccak-512 of the bytes the hexadecimal digits spell, as lower-case hex.
QByteArray digestOf(const QByteArray& hexDigits)
{
    return QCryptographicHash::hash(QByteArray::fromHex(hexDigits), QCryptographicHash::Keccak_512).toHex();
}

QByteArray be32(quint32 value)
{
    QByteArray bytes;
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes.append(char((value >> shift) & 0xFF));
    }
    return bytes;
}

int requestsStartingWith(const SimControlUnit& unit, const QByteArray& head)
{
    int count = 0;
    for (const QByteArray& request : unit.receivedRequests()) {
        count += request.startsWith(head) ? 1 : 0;
    }
    return count;
}

} // namespace

class tst_ConfiguratorSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        qRegisterMetaType<MetaModule::Status>();
        QVERIFY(mDir.isValid());
        mRig = std::make_unique<Rig>();
        mRig->simulateInstallation();
        QVERIFY(mRig->findUnit());
        QVERIFY(mRig->load());
        mPlugin = mRig->configurator.get();
    }

    void cleanupTestCase()
    {
        Clock::setSource({});
        mRig.reset();
    }

    void cleanup()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!mPlugin->getDevice()->isBusy(), chainTimeoutMs);
        // A secured unit stays unlocked for the next case: the same tool entered its password.
        mPlugin->checkPassword(QStringLiteral("c0ffee42"));
    }

    // The password goes to unit 0 for a count of 0 or 1 (the connected unit), to units 1 .. n for a count n.
    void setPassword_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("written");
        QTest::newRow("installation of two") << 2 << QList<int> { 1, 2 };
        QTest::newRow("count 1 is the single unit") << 1 << QList<int> { 0 };
        QTest::newRow("count 0 is the single unit") << 0 << QList<int> { 0 };
    }

    void setPassword()
    {
        QFETCH(int, count);
        QFETCH(QList<int>, written);
        for (int canId : { 1, 2 }) {
            mRig->unit.setFile(canId, QStringLiteral("passwd.txt"), QByteArray());
        }
        mRig->unit.clearRecords();
        QSignalSpy messages(mPlugin, &Configurator::newStatusMessage);
        QSignalSpy status(mPlugin, &Configurator::updateControlUnitStatus);
        QSignalSpy done(mPlugin, &Configurator::passwordWritten);
        mPlugin->uiEventHappened(TvEvents::SET_PASSWORD, QVariantList { QStringLiteral("c0ffee42"), count });
        QVERIFY(done.wait(chainTimeoutMs));
        QCOMPARE(done.at(0).at(0).toBool(), true);
        QCOMPARE(texts(messages).value(0), QStringLiteral("#SavePassword"));
        QCOMPARE(statuses(status), (QList<MetaModule::Status> { MetaModule::SAVING, MetaModule::PASSWORD_SAVED }));
        QList<int> writtenTo;
        for (const QByteArray& request : mRig->unit.receivedRequests()) {
            if (request.startsWith("\x29\x3F") && request.contains("passwd.txt")) {
                writtenTo << int(request.at(2));
            }
        }
        QCOMPARE(writtenTo, written);
        // Count 0 addresses the connected unit, which is unit 1 here.
        QCOMPARE(mRig->unit.file(1, QStringLiteral("passwd.txt")), digestOf("c0ffee42"));
        QCOMPARE(mRig->unit.file(2, QStringLiteral("passwd.txt")).isEmpty(), count < 2);
        // The connected unit's password is kept under its own id, as the views show it.
        QVERIFY(mPlugin->getPasswordSecured().value(written.first() == 0 ? 1 : written.first()));
    }

    // Texts whose digest would be that of no bytes at all never reach a unit.
    void passwordRefused_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("two empty fields") << QString();
        QTest::newRow("letters beyond f") << QStringLiteral("ghijkl");
        QTest::newRow("mixed with other characters") << QStringLiteral("12ab!x");
        QTest::newRow("odd number of digits") << QStringLiteral("abc");
    }

    void passwordRefused()
    {
        QFETCH(QString, password);
        mRig->unit.clearRecords();
        QSignalSpy messages(mPlugin, &Configurator::newStatusMessage);
        QSignalSpy status(mPlugin, &Configurator::updateControlUnitStatus);
        QSignalSpy done(mPlugin, &Configurator::passwordWritten);
        mPlugin->uiEventHappened(TvEvents::SET_PASSWORD, QVariantList { password, 2 });
        QCOMPARE(done.size(), 1);
        QCOMPARE(done.at(0).at(0).toBool(), false);
        QCOMPARE(texts(messages), QStringList { QStringLiteral("#PasswordMustBeHexadecimal") });
        QVERIFY(statuses(status).isEmpty());
        QTest::qWait(200);
        QCOMPARE(requestsStartingWith(mRig->unit, "\x29\x3F"), 0);
    }

    // The password counts as deleted when every unit confirmed it or holds no password file: a file that is not there
    // is gone too.
    void deletePassword_data()
    {
        QTest::addColumn<bool>("onBothUnits");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("both units confirm") << true << true;
        QTest::newRow("unit 2 had none to delete") << false << true;
    }

    void deletePassword()
    {
        QFETCH(bool, onBothUnits);
        QFETCH(bool, deleted);
        const QByteArray digest = digestOf("c0ffee42");
        mRig->unit.setFile(1, QStringLiteral("passwd.txt"), digest);
        mRig->unit.setFile(2, QStringLiteral("passwd.txt"), digest);
        if (!onBothUnits) {
            QVERIFY(mRig->unit.hasFile(2, QStringLiteral("passwd.txt")));
            removeFile(2, QStringLiteral("passwd.txt"));
        }
        mPlugin->onPasswordReady(1, QString::fromLatin1(digest), false);
        mPlugin->checkPassword(QStringLiteral("c0ffee42"));
        QSignalSpy messages(mPlugin, &Configurator::newStatusMessage);
        QSignalSpy status(mPlugin, &Configurator::updateControlUnitStatus);
        QSignalSpy done(mPlugin, &Configurator::fileDeleted);
        mPlugin->uiEventHappened(TvEvents::DELETE_PASSWORD, 2);
        QVERIFY(done.wait(chainTimeoutMs));
        QCOMPARE(done.at(0).at(0).toString(), QStringLiteral("passwd.txt"));
        QCOMPARE(done.at(0).at(1).toBool(), deleted);
        QVERIFY(!mRig->unit.hasFile(1, QStringLiteral("passwd.txt")));
        QCOMPARE(texts(messages).first(), QStringLiteral("#DeletePassword"));
        QCOMPARE(texts(messages).last(),
            deleted ? QStringLiteral("#PasswordDeleted") : QStringLiteral("#PasswordNotDeleted"));
        QCOMPARE(statuses(status),
            (QList<MetaModule::Status> {
                MetaModule::SAVING, deleted ? MetaModule::PASSWORD_SAVED : MetaModule::SAVING_FAILED }));
        QCOMPARE(mPlugin->getPasswordSecured().value(1), !deleted);
        mPlugin->onFileDeleted(QStringLiteral("passwd.txt"), true);
    }

    // The connected unit gets the new address and count in its parameter file and restarts with them.
    void canAddresses()
    {
        const SimUnit before = mRig->unit.unit(1);
        QSignalSpy status(mPlugin, &Configurator::updateControlUnitStatus);
        mRig->unit.clearRecords();
        mPlugin->uiEventHappened(TvEvents::USER_PRESSED_SAVE_CAN_ADDRESSES, QVariantList { 2, 3 });
        QCOMPARE(statuses(status).value(0), MetaModule::SAVING);
        const auto parameters
            = [this]() { return QJsonDocument::fromJson(mRig->unit.file(1, QStringLiteral("sc.jsn"))).object(); };
        QTRY_VERIFY_WITH_TIMEOUT(parameters().value(QStringLiteral("canadr")).toInt() == 2, chainTimeoutMs);
        QCOMPARE(parameters().value(QStringLiteral("canmcnt")).toInt(), 3);
        QTRY_VERIFY_WITH_TIMEOUT(statuses(status).contains(MetaModule::SAVED), chainTimeoutMs);
        QVERIFY(mRig->unit.unit(1).restarts > 0);
        waitForReload();

        // The installation as it was, read again, for the cases that follow.
        mRig->unit.setUnit(before);
        status.clear();
        mPlugin->uiEventHappened(TvEvents::USER_PRESSED_LOAD_CONFIG_FROM_DEVICE, QVariant());
        QTRY_VERIFY_WITH_TIMEOUT(statuses(status).contains(MetaModule::LOADED), chainTimeoutMs);
        waitForReload();
    }

    // The format empties the connected unit's files; they are put back for the cases that follow.
    void format()
    {
        const SimUnit files = mRig->unit.unit(1);
        QSignalSpy messages(mPlugin, &Configurator::newStatusMessage);
        QSignalSpy status(mPlugin, &Configurator::updateControlUnitStatus);
        const int before = mRig->unit.formatCount();
        mPlugin->uiEventHappened(TvEvents::USER_PRESSED_FORMAT, QVariant());
        QTRY_VERIFY_WITH_TIMEOUT(statuses(status).contains(MetaModule::FORMATED), chainTimeoutMs);
        QCOMPARE(statuses(status).value(0), MetaModule::FORMATTING);
        QCOMPARE(texts(messages).value(0), QStringLiteral("#FormatFileSystem"));
        QVERIFY(texts(messages).contains(QStringLiteral("#Format Finished")));
        QCOMPARE(mRig->unit.formatCount(), before + 1);
        QVERIFY(!mRig->unit.hasFile(1, QStringLiteral("meta.txt")));
        waitForReload();

        mRig->unit.setUnit(files);
        status.clear();
        mPlugin->uiEventHappened(TvEvents::USER_PRESSED_LOAD_CONFIG_FROM_DEVICE, QVariant());
        QTRY_VERIFY_WITH_TIMEOUT(statuses(status).contains(MetaModule::LOADED), chainTimeoutMs);
        waitForReload();
    }

    // "wificfg.jsn" as the unit reads it: compact JSON, keys in order, the access point's mode 1 (on) or 3 (off).
    void wifiSettings_data()
    {
        QTest::addColumn<int>("event");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("canId");
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("access point off keeps what was entered")
            << int(TvEvents::USER_PRESSED_SAVE_WIFI_SETTINGS)
            << QVariant(QVariantList { QStringLiteral("Harbour#Key9"), QStringLiteral("Tower \"A\""), 3, 2 }) << 2
            << QByteArray("{\"mode\":3,\"pwd\":\"Harbour#Key9\",\"security\":3,\"ssid\":\"Tower \\\"A\\\"\"}");
        QTest::newRow("access point on")
            << int(TvEvents::USER_PRESSED_SAVE_WIFI_SETTINGS)
            << QVariant(QVariantList { QStringLiteral("12345678"), QStringLiteral("Hall"), 1, 1 }) << 1
            << QByteArray("{\"mode\":1,\"pwd\":\"12345678\",\"security\":3,\"ssid\":\"Hall\"}");
        QTest::newRow("commissioning tool names the unit")
            << int(TvEvents::CHANGE_WIFI_SETTINGS) << QVariant(QVariantList { QStringLiteral("abcdefgh"), 2 }) << 2
            << QByteArray("{\"mode\":1,\"pwd\":\"abcdefgh\",\"security\":3,\"ssid\":\"KLV5200+2\"}");
    }

    void wifiSettings()
    {
        QFETCH(int, event);
        QFETCH(QVariant, value);
        QFETCH(int, canId);
        QFETCH(QByteArray, file);
        mRig->unit.setFile(canId, QStringLiteral("wificfg.jsn"), QByteArray());
        QSignalSpy status(mPlugin, &Configurator::updateControlUnitStatus);
        QSignalSpy saved(mPlugin, &Configurator::wifiSettingsSaved);
        mPlugin->uiEventHappened(event, value);
        QVERIFY(saved.wait(chainTimeoutMs));
        QCOMPARE(mRig->unit.file(canId, QStringLiteral("wificfg.jsn")), file);
        if (event == TvEvents::USER_PRESSED_SAVE_WIFI_SETTINGS) {
            QCOMPARE(statuses(status).value(0), MetaModule::SAVING);
        }
        waitForReload();
    }

    // The PC's time goes to every unit of the count; the unit's answer reaches the views as a list.
    void systemTime()
    {
        Clock::setSource([]() { return QDateTime(QDate(2026, 3, 14), QTime(15, 9, 26)); });
        QSignalSpy messages(mPlugin, &Configurator::newStatusMessage);
        QSignalSpy status(mPlugin, &Configurator::updateControlUnitStatus);
        QSignalSpy synchronized(mPlugin, &Configurator::updateControlUnitStatus);
        mPlugin->uiEventHappened(TvEvents::USER_PRESSED_SYNCH_SYSTEM_TIME, QVariantList { 2, true });
        QTRY_VERIFY_WITH_TIMEOUT(statuses(status).contains(MetaModule::TIME_SYNCHRONIZED), chainTimeoutMs);
        QCOMPARE(statuses(status).value(0), MetaModule::SAVING);
        QVERIFY(texts(messages).contains(QStringLiteral("#SynchronizeSystemTime")));
        QVERIFY(texts(messages).contains(QStringLiteral("#SystemTimeSynchronized")));
        // second, minute, hour, day, month, year - 2000, weekday 6 (Saturday) with the summer-time bit
        const QByteArray expected("\x1A\x09\x0F\x0E\x03\x1A\x86", 7);
        QCOMPARE(mRig->unit.unit(1).clock, expected);
        QCOMPARE(mRig->unit.unit(2).clock, expected);
        waitForReload();

        QSignalSpy time(mPlugin, &Configurator::updateSystemTime);
        mPlugin->uiEventHappened(TvEvents::USER_PRESSED_GET_SYSTEM_TIME, 2);
        QVERIFY(time.wait(chainTimeoutMs));
        const QVariantList list = time.at(0).at(0).toList();
        QCOMPARE(int(time.at(0).at(1).value<char>()), 2);
        QCOMPARE(list.mid(0, 6), (QVariantList { 14, 3, 26, 15, 9, 26 }));
        QCOMPARE(list.value(7).toBool(), true);
    }

    // The view variant's button beside a unit sends that unit's CAN id alone: that unit's clock is set, and no other.
    void systemTimeOfOneUnit_data()
    {
        QTest::addColumn<int>("canId");
        QTest::newRow("unit 1") << 1;
        QTest::newRow("unit 2") << 2;
    }

    void systemTimeOfOneUnit()
    {
        QFETCH(int, canId);
        Clock::setSource([]() { return QDateTime(QDate(2026, 3, 14), QTime(15, 9, 26)); });
        const QByteArray old("\x01\x02\x03\x04\x05\x14\x01", 7);
        for (int id : { 1, 2 }) {
            SimUnit unit = mRig->unit.unit(id);
            unit.clock = old;
            mRig->unit.setUnit(unit);
        }
        QSignalSpy status(mPlugin, &Configurator::updateControlUnitStatus);
        mPlugin->uiEventHappened(TvEvents::USER_PRESSED_SYNCH_SYSTEM_TIME, canId);
        QTRY_VERIFY_WITH_TIMEOUT(statuses(status).contains(MetaModule::TIME_SYNCHRONIZED), chainTimeoutMs);
        // second, minute, hour, day, month, year - 2000, weekday 6 (Saturday), no summer time
        const QByteArray expected("\x1A\x09\x0F\x0E\x03\x1A\x06", 7);
        QCOMPARE(mRig->unit.unit(canId).clock, expected);
        QCOMPARE(mRig->unit.unit(3 - canId).clock, old);
        waitForReload();
    }

    void maintenance()
    {
        QSignalSpy messages(mPlugin, &Configurator::newStatusMessage);
        QSignalSpy status(mPlugin, &Configurator::updateControlUnitStatus);
        mPlugin->uiEventHappened(
            TvEvents::USER_PRESSED_SAVE_MAINTENANCE, QVariantList { 0, true, QDate(2027, 5, 20).startOfDay() });
        QTRY_VERIFY_WITH_TIMEOUT(texts(messages).contains(QStringLiteral("#MaintenanceSaved")), chainTimeoutMs);
        QCOMPARE(statuses(status).value(0), MetaModule::SAVING);
        QVERIFY(statuses(status).contains(MetaModule::SAVED));
        // The connected unit (count 0) keeps the date: day 20, month 5, year 27.
        QCOMPARE(mRig->unit.unit(1).maintenanceWord, (27u << 26) | (5u << 22) | (20u << 17));
        waitForReload();
    }

    void eventLog()
    {
        // One record of 1 March 2025, 14:05:09: "power supply good".
        const QByteArray record = be32(1690493257) + QByteArray("\x00\x15\x00", 3);
        mRig->unit.setFile(2, QStringLiteral("log.bin"), record);
        mRig->unit.setFile(2, QStringLiteral("log.txt"), "old text log");
        QSignalSpy log(mPlugin, &Configurator::sendLog);
        mPlugin->uiEventHappened(TvEvents::USER_PRESSED_READ_LOG, 2);
        QVERIFY(log.wait(chainTimeoutMs));
        const QString text = log.at(0).at(0).toString();
        QVERIFY2(text.startsWith(QStringLiteral("01.03.2025 14:05:09 \r\n")), qPrintable(text));
        QCOMPARE(log.at(0).at(1).toInt(), 2);

        // Exported twice under a name typed without its extension: one text file of that name with ".txt", holding
        // the text once (the second export replaces the first, as the dialog asked before it).
        QFile::remove(mDir.filePath(QStringLiteral("log1")));
        QFile::remove(mDir.filePath(QStringLiteral("log1.txt")));
        const QString url = QUrl::fromLocalFile(mDir.filePath(QStringLiteral("log1"))).toString();
        QSignalSpy splash(mPlugin, &Configurator::disableSplash);
        QSignalSpy messages(mPlugin, &Configurator::newStatusMessage);
        mPlugin->uiEventHappened(TvEvents::USER_PRESSED_EXPORT_LOG, QVariantList { text, url });
        mPlugin->uiEventHappened(TvEvents::USER_PRESSED_EXPORT_LOG, QVariantList { text, url });
        QVERIFY(!QFile::exists(mDir.filePath(QStringLiteral("log1"))));
        QFile exported(mDir.filePath(QStringLiteral("log1.txt")));
        QVERIFY(exported.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(exported.readAll()), text + "\n");
        QCOMPARE(splash.size(), 2);
        QCOMPARE(texts(messages), (QStringList { "#ExportLogFile", "#ExportLogFile" }));

        // A file that cannot be opened is reported, and the splash is released all the same.
        messages.clear();
        const QString nowhere = QUrl::fromLocalFile(mDir.filePath(QStringLiteral("missing/folder/log.txt"))).toString();
        mPlugin->uiEventHappened(TvEvents::USER_PRESSED_EXPORT_LOG, QVariantList { text, nowhere });
        QCOMPARE(texts(messages), (QStringList { "#ExportLogFile", "#ExportLogFileFailed" }));
        QCOMPARE(splash.size(), 3);

        QSignalSpy deleted(mPlugin, &Configurator::fileDeleted);
        messages.clear();
        mPlugin->uiEventHappened(TvEvents::USER_PRESSED_DELETE_LOG, 2);
        QVERIFY(deleted.wait(chainTimeoutMs));
        QTRY_VERIFY(!mRig->unit.hasFile(2, QStringLiteral("log.txt")));
        QVERIFY(!mRig->unit.hasFile(2, QStringLiteral("log.bin")));
        QVERIFY(texts(messages).contains(QStringLiteral("#LogDeleted")));
    }

    // A unit secured by a password that was not entered takes none of the settings; each request still ends, with
    // the end its view waits for, so that no view turns its wheel for good.
    void refusedWhileLocked_data()
    {
        QTest::addColumn<int>("event");
        QTest::addColumn<QVariant>("value");
        // The statuses the request ends with, and whether a message box tells why.
        QTest::addColumn<QList<MetaModule::Status>>("ends");
        QTest::addColumn<bool>("message");
        const QList<MetaModule::Status> failed { MetaModule::SAVING_FAILED };
        QTest::newRow("set password") << int(TvEvents::SET_PASSWORD) << QVariant(QVariantList { "1a2b", 2 }) << failed
                                      << false;
        QTest::newRow("delete password") << int(TvEvents::DELETE_PASSWORD) << QVariant(2) << failed << false;
        QTest::newRow("wifi") << int(TvEvents::USER_PRESSED_SAVE_WIFI_SETTINGS)
                              << QVariant(QVariantList { "12345678", "Hall", 1, 1 }) << failed << false;
        // The commissioning tool's saving page waits for the settings saved or for a message.
        QTest::newRow("commissioning wifi")
            << int(TvEvents::CHANGE_WIFI_SETTINGS) << QVariant(QVariantList { "12345678", 1 })
            << QList<MetaModule::Status>() << true;
        QTest::newRow("system time") << int(TvEvents::USER_PRESSED_SYNCH_SYSTEM_TIME) << QVariant(QVariantList { 2 })
                                     << failed << false;
        QTest::newRow("maintenance") << int(TvEvents::USER_PRESSED_SAVE_MAINTENANCE)
                                     << QVariant(QVariantList { 0, false, 0 }) << failed << false;
        // The log box waits for the log, a deleted file or its splash released.
        QTest::newRow("delete log") << int(TvEvents::USER_PRESSED_DELETE_LOG) << QVariant(1)
                                    << QList<MetaModule::Status>() << false;
        QTest::newRow("format") << int(TvEvents::USER_PRESSED_FORMAT) << QVariant() << failed << false;
        QTest::newRow("commissioning tool's save")
            << int(TvEvents::USER_PRESSED_VKS_SAVE) << QVariant(2) << failed << false;
        // Nothing was emptied and nothing read: the views keep what they show.
        QTest::newRow("load from unit") << int(TvEvents::USER_PRESSED_LOAD_CONFIG_FROM_DEVICE) << QVariant()
                                        << QList<MetaModule::Status> { MetaModule::LOADED } << false;
        QTest::newRow("firmware of a whole unit")
            << int(TvEvents::USER_PRESSED_ALL_FIRMWARE_UPDATE) << QVariant(QVariantList { 1 }) << failed << true;
        QTest::newRow("firmware of a module") << int(TvEvents::USER_PRESSED_FIRMWARE_UPDATE)
                                              << QVariant(QVariantList { int(Type::CM), 1, 66 }) << failed << true;
        QTest::newRow("control-module firmware")
            << int(TvEvents::USER_PRESSED_FORCE_CM_FIRMWARE_UPDATE) << QVariant(0) << failed << true;
        QTest::newRow("factory reset") << int(TvEvents::USER_PRESSED_FACTORY_RESET) << QVariant(QString()) << failed
                                       << false;
        QTest::newRow("CAN addresses") << int(TvEvents::USER_PRESSED_SAVE_CAN_ADDRESSES)
                                       << QVariant(QVariantList { 1, 2 }) << failed << false;
        QTest::newRow("save to unit") << int(TvEvents::USER_PRESSED_SAVE) << QVariant(false) << failed << false;
        QTest::newRow("restore of a unit")
            << int(TvEvents::USER_PRESSED_RESTORE_BACKUP) << QVariant(1) << failed << false;
        QTest::newRow("restore of all units")
            << int(TvEvents::USER_PRESSED_RESTORE_BACKUP_ALL) << QVariant(1) << failed << false;
        // Reads go on: the log and the start page's clock change nothing on the unit.
        QTest::newRow("read log (goes on)")
            << int(TvEvents::USER_PRESSED_READ_LOG) << QVariant(1) << QList<MetaModule::Status>() << false;
        QTest::newRow("clock read (goes on)")
            << int(TvEvents::USER_PRESSED_GET_SYSTEM_TIME) << QVariant(1) << QList<MetaModule::Status>() << false;
    }

    void refusedWhileLocked()
    {
        QFETCH(int, event);
        QFETCH(QVariant, value);
        QFETCH(QList<MetaModule::Status>, ends);
        QFETCH(bool, message);
        mPlugin->onPasswordReady(1, QString::fromLatin1(digestOf("1a2b")), false);
        mPlugin->checkPassword(QStringLiteral("9999"));
        mRig->unit.clearRecords();
        const int modules = ModuleManager::instance()->getAllModules().size();
        QVERIFY(modules > 0);
        QSignalSpy messages(mPlugin, &Configurator::newStatusMessage);
        QSignalSpy boxes(mPlugin, &Configurator::messageSend);
        QSignalSpy status(mPlugin, &Configurator::updateControlUnitStatus);
        QSignalSpy released(mPlugin, &Configurator::disableSplash);
        QSignalSpy logs(mPlugin, &Configurator::sendLog);
        QSignalSpy clocks(mPlugin, &Configurator::updateSystemTime);
        const bool goesOn = event == TvEvents::USER_PRESSED_READ_LOG || event == TvEvents::USER_PRESSED_GET_SYSTEM_TIME;
        mPlugin->uiEventHappened(event, value);
        QCOMPARE(statuses(status), ends);
        QCOMPARE(texts(messages).contains(QStringLiteral("#UnitLockedByPassword")), !goesOn);
        QCOMPARE(!boxes.isEmpty(), message);
        QCOMPARE(ModuleManager::instance()->getAllModules().size(), modules);
        if (goesOn) {
            // The read reaches the unit and ends with its answer.
            QTRY_VERIFY_WITH_TIMEOUT(!logs.isEmpty() || !clocks.isEmpty(), chainTimeoutMs);
            QVERIFY(requestsStartingWith(mRig->unit, "\x07") < mRig->unit.receivedRequests().size());
            QTRY_VERIFY_WITH_TIMEOUT(!mPlugin->getDevice()->isBusy(), chainTimeoutMs);
            mPlugin->onFileDeleted(QStringLiteral("passwd.txt"), true);
            return;
        }
        QCOMPARE(texts(messages).value(0), QStringLiteral("#UnitLockedByPassword"));
        QCOMPARE(!released.isEmpty(), event == TvEvents::USER_PRESSED_DELETE_LOG);
        QVERIFY(!mPlugin->getDevice()->isBusy());
        QTest::qWait(200);
        for (const QByteArray& request : mRig->unit.receivedRequests()) {
            QVERIFY2(request.startsWith("\x07"), request.toHex().constData());
        }
        mPlugin->onFileDeleted(QStringLiteral("passwd.txt"), true);
    }

    // The module views' tests of the installation change no stored configuration: like a wink, they reach the unit of
    // a locked installation.
    void moduleTestsGoOnWhileLocked_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<QByteArray>("head");
        QTest::newRow("wink") << -1 << QByteArray("\xF1\x0A", 2);
        QTest::newRow("relay reset") << int(StandardModuleModel::RESET_RELAIS) << QByteArray("\x2C\xFE", 2);
        QTest::newRow("drive-line teach")
            << int(StandardModuleModel::TEACH_DRIVE_LINE) << DeviceProtocol::parameterWriteRequest(1, 2, 489, 0);
    }

    void moduleTestsGoOnWhileLocked()
    {
        QFETCH(int, action);
        QFETCH(QByteArray, head);
        mPlugin->onPasswordReady(1, QString::fromLatin1(digestOf("1a2b")), false);
        mPlugin->checkPassword(QStringLiteral("9999"));
        mRig->unit.clearRecords();
        QSignalSpy messages(mPlugin, &Configurator::newStatusMessage);
        if (action < 0) {
            mPlugin->wink(1, 2);
        } else {
            mPlugin->triggerAction(1, 2, action);
        }
        QTRY_VERIFY_WITH_TIMEOUT(requestsStartingWith(mRig->unit, head) == 1, chainTimeoutMs);
        QVERIFY(!texts(messages).contains(QStringLiteral("#UnitLockedByPassword")));
        QTRY_VERIFY_WITH_TIMEOUT(!mPlugin->getDevice()->isBusy(), chainTimeoutMs);
        mPlugin->onFileDeleted(QStringLiteral("passwd.txt"), true);
    }

    // Neither the password, its digest nor the Wi-Fi key appears in the log, a status text or a saved file.
    void secretsStayOnTheUnits()
    {
        SimLogCapture logs;
        QSignalSpy messages(mPlugin, &Configurator::newStatusMessage);
        QSignalSpy other(mPlugin, &Configurator::messageSend);
        const QString password = QStringLiteral("5ec2e7a1");
        const QString wifiKey = QStringLiteral("TopSecretWifi9");
        QSignalSpy written(mPlugin, &Configurator::passwordWritten);
        mPlugin->uiEventHappened(TvEvents::SET_PASSWORD, QVariantList { password, 2 });
        QVERIFY(written.wait(chainTimeoutMs));
        mPlugin->checkPassword(password);
        QSignalSpy saved(mPlugin, &Configurator::wifiSettingsSaved);
        mPlugin->uiEventHappened(
            TvEvents::USER_PRESSED_SAVE_WIFI_SETTINGS, QVariantList { wifiKey, QStringLiteral("Hall"), 1, 1 });
        QVERIFY(saved.wait(chainTimeoutMs));
        waitForReload();
        mPlugin->checkPassword(password);

        const QString file = mDir.filePath(QStringLiteral("secrets.Q7"));
        QSignalSpy status(mPlugin, &Configurator::updateControlUnitStatus);
        mPlugin->uiEventHappened(TvEvents::USER_PRESSED_SAVE_CONFIGURATION_TO_FILE,
            QVariantList { QUrl::fromLocalFile(file).toString(), false });
        QTRY_VERIFY_WITH_TIMEOUT(statuses(status).contains(MetaModule::SAVING_TO_FILE_SUCCESS), chainTimeoutMs);

        // A report of the same state, read back as text.
        const QString report = mDir.filePath(QStringLiteral("secrets.pdf"));
        status.clear();
        mPlugin->uiEventHappened(
            TvEvents::USER_PRESSED_CREATE_PDF_REPORT, QVariantList { QUrl::fromLocalFile(report).toString(), true });
        QTRY_VERIFY_WITH_TIMEOUT(statuses(status).contains(MetaModule::REPORT_FINISHED), chainTimeoutMs);
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), { report, QStringLiteral("-") });
        QVERIFY(pdftotext.waitForFinished(60000));
        const QString reportText = QString::fromUtf8(pdftotext.readAllStandardOutput());
        QVERIFY(!reportText.isEmpty());

        const QByteArray digest = digestOf(password.toLatin1());
        QStringList seen = logs.messages() + texts(messages) + texts(other) + QStringList { reportText };
        for (const QString& secret : { password, wifiKey, QString::fromLatin1(digest) }) {
            for (const QString& line : seen) {
                QVERIFY2(!line.contains(secret, Qt::CaseInsensitive), qPrintable(line));
            }
        }
        // The test's own folder, the automatic save's folder and the generic data folder of the reports.
        QStringList filesWritten;
        for (const QString& folder : { mDir.path(), FileManager::temporaryFilesFolder(),
                 QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) }) {
            QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
            while (files.hasNext()) {
                filesWritten << files.next();
            }
        }
        int checked = 0;
        for (const QString& path : filesWritten) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray content = f.readAll();
            for (const QByteArray& secret : { password.toUtf8(), wifiKey.toUtf8(), digest, digest.toUpper(),
                     QByteArray::fromHex(digest), password.toUtf8().toBase64(), wifiKey.toUtf8().toBase64() }) {
                QVERIFY2(!content.contains(secret), qPrintable(f.fileName()));
            }
            for (const QString& secret : { password, wifiKey }) {
                // Saved maps hold texts as UTF-16.
                const QByteArray utf16(reinterpret_cast<const char*>(secret.utf16()), secret.size() * 2);
                QByteArray bigEndian;
                for (QChar c : secret) {
                    bigEndian.append('\0').append(char(c.unicode()));
                }
                QVERIFY2(!content.contains(utf16) && !content.contains(bigEndian), qPrintable(f.fileName()));
            }
            ++checked;
        }
        QVERIFY(checked >= 1);
        QVERIFY(QFile::exists(file));
        for (int canId : { 1, 2 }) {
            removeFile(canId, QStringLiteral("passwd.txt"));
        }
        mPlugin->onFileDeleted(QStringLiteral("passwd.txt"), true);
    }

private:
    void removeFile(int canId, const QString& name)
    {
        SimUnit unit = mRig->unit.unit(canId);
        unit.files.remove(name);
        mRig->unit.setUnit(unit);
    }

    // A unit that restarted after a change is read again; the next case starts once that is done. The link the
    // restart dropped is replaced only after some tries on a loaded machine, and the read starts with the new one:
    // until the device has its link again, an idle device is not yet a reloaded one.
    void waitForReload()
    {
        QTest::qWait(300);
        QTRY_VERIFY_WITH_TIMEOUT(
            mPlugin->getDevice()->hasConnection() && !mPlugin->getDevice()->isBusy(), chainTimeoutMs);
    }

    std::unique_ptr<Rig> mRig;
    Configurator* mPlugin = nullptr;
    QTemporaryDir mDir;
};

QTEST_MAIN(tst_ConfiguratorSettings)
#include "tst_ConfiguratorSettings.moc"
