// The passwords of the units as the plug-in judges them on every path by which an installation reaches it: one found
// while a read configuration is open is judged by its own passwords and asked for its password in the open view, a
// unit back on its link with the password entered before stays open, a password the program has just written counts
// as entered, an installation found again and read is identified again without a read nobody asked for, and every
// installation pelto-sim serves can be read, saved and read back through the plug-in.
#include "FrameViewRig.h"
#include "SimLogCapture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QQuickWindow>

using namespace ConfiguratorTestRig;

namespace {

// The password file a unit holds for this password.
QByteArray passwordFile(const QByteArray& password)
{
    return QCryptographicHash::hash(QByteArray::fromHex(password), QCryptographicHash::Keccak_512).toHex();
}

// Every unit the registries hold, with its modules and groups.
QStringList describeRegistries()
{
    QStringList lines;
    QList<char> canIds = ModuleManager::instance()->getModuleTypesPerCanId().keys();
    std::sort(canIds.begin(), canIds.end());
    for (char canId : canIds) {
        lines << QStringLiteral("unit %1").arg(int(canId))
              << describeUnit(ModuleManager::instance(), EventGroupManager::instance(), canId);
    }
    return lines;
}

// Waits for the reading of the units that follows a status spy's LOADING to end with LOADED.
bool waitForReloaded(const QSignalSpy& status, int timeoutMs)
{
    return QTest::qWaitFor(
        [&status]() {
            const QList<MetaModule::Status> seen = statuses(status);
            const int loading = seen.lastIndexOf(MetaModule::LOADING);
            return loading >= 0 && seen.indexOf(MetaModule::LOADED, loading) > loading;
        },
        timeoutMs);
}

} // namespace

class tst_ConfiguratorPasswords : public QObject
{
    Q_OBJECT

private:
    FrameViewRig frameRig;

    // The simulated installation, secured by the password 1a2b, found over USB HID and idle.
    static bool findSecuredInstallation(Rig& rig)
    {
        rig.simulateInstallation();
        rig.unit.setFile(1, QStringLiteral("passwd.txt"), passwordFile("1a2b"));
        rig.hid->setPresent(true);
        return rig.findUnit()
            && QTest::qWaitFor([&rig] { return !rig.configurator->getDevice()->isBusy(); }, chainTimeoutMs);
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        qRegisterMetaType<MetaModule::Status>();
    }

    void cleanup() { frameRig.reset(); }

    // Units 1 and 2 of one installation, unit 1 secured with 1a2b, entered and read into the registries; then, while
    // that configuration is open, the link is lost and the unit found again. Another installation (a lone unit 0)
    // or the same unit with a password changed meanwhile is not read until its own password is entered, and no
    // password entered before opens it; it is read with its own CAN ids only. The same unit with the same password,
    // or another installation without one, is read again at once. Identified once more afterwards, none is read
    // unasked and the user's own read goes ahead. Each ends with a save that reaches the unit.
    void installationFoundWhileLoaded_data()
    {
        QTest::addColumn<bool>("anotherInstallation");
        QTest::addColumn<QByteArray>("passwordAfter");
        QTest::addColumn<bool>("asked");
        QTest::newRow("another installation with its own password") << true << QByteArray("c0de") << true;
        QTest::newRow("another installation without a password") << true << QByteArray() << false;
        QTest::newRow("the same unit after a link loss") << false << QByteArray("1a2b") << false;
        QTest::newRow("the same unit with another password") << false << QByteArray("c0de") << true;
    }

    void installationFoundWhileLoaded()
    {
        QFETCH(bool, anotherInstallation);
        QFETCH(QByteArray, passwordAfter);
        QFETCH(bool, asked);
        Rig rig;
        QVERIFY(findSecuredInstallation(rig));
        Configurator& configurator = *rig.configurator;
        QVERIFY(configurator.isLockedByPassword());
        QSignalSpy checked(&configurator, &Configurator::passwordChecked);
        configurator.uiEventHappened(TvEvents::CHECK_PASSWORD, QStringLiteral("1a2b"));
        QVERIFY(checked.last().at(0).toBool());
        QVERIFY(rig.load());
        QTRY_VERIFY_WITH_TIMEOUT(!configurator.getDevice()->isBusy(), chainTimeoutMs);

        int ownCanId = 1;
        if (anotherInstallation) {
            rig.simulateUnits({ { 0, { Type::MM, Type::PM, Type::CM, Type::DM } } });
            ownCanId = 0;
        }
        if (passwordAfter.isEmpty()) {
            QVERIFY(!rig.unit.hasFile(ownCanId, QStringLiteral("passwd.txt")));
        } else {
            rig.unit.setFile(ownCanId, QStringLiteral("passwd.txt"), passwordFile(passwordAfter));
        }
        rig.unit.clearRecords();
        QSignalSpy status(&configurator, &Configurator::updateControlUnitStatus);
        QSignalSpy secured(&configurator, &Configurator::isPasswordSecured);
        rig.hid->unplugFor(10);
        QTRY_VERIFY_WITH_TIMEOUT(!secured.isEmpty(), chainTimeoutMs);
        QCOMPARE(secured.last().at(1).toBool(), !passwordAfter.isEmpty());

        if (asked) {
            // Identified, and then nothing more until its password is entered.
            QTRY_VERIFY_WITH_TIMEOUT(!configurator.getDevice()->isBusy(), chainTimeoutMs);
            QTest::qWait(300);
            QVERIFY(configurator.isLockedByPassword());
            QVERIFY2(unitsRead(rig.unit.receivedRequests()).isEmpty(), "a secured installation was read");
            QVERIFY(!statuses(status).contains(MetaModule::LOADED));
            QSignalSpy messages(&configurator, &Configurator::newStatusMessage);
            configurator.uiEventHappened(TvEvents::USER_PRESSED_SAVE, QVariantList { false });
            QVERIFY(texts(messages).contains(QStringLiteral("#UnitLockedByPassword")));
            QVERIFY(!rig.unit.hasFile(ownCanId, QStringLiteral("main.c")));
            configurator.uiEventHappened(TvEvents::CHECK_PASSWORD, QStringLiteral("1a2b"));
            QVERIFY2(!checked.last().at(0).toBool(), "the password entered before opens the unit");
            QVERIFY(configurator.isLockedByPassword());
            configurator.uiEventHappened(TvEvents::CHECK_PASSWORD, QString::fromLatin1(passwordAfter));
            QVERIFY2(checked.last().at(0).toBool(), "the unit's own password is refused");
        }
        QVERIFY(waitForReloaded(status, 2 * chainTimeoutMs));
        QVERIFY(!configurator.isLockedByPassword());
        if (anotherInstallation) {
            QCOMPARE(describeUnit(ModuleManager::instance(), EventGroupManager::instance(), 0), rig.expected.value(0));
            QCOMPARE(unitsRead(rig.unit.receivedRequests()), QSet<int> { 0 });
            QVERIFY(ModuleManager::instance()->getModules(1).isEmpty());
        } else {
            QCOMPARE(rig.loaded(), rig.expected);
        }
        // The installation found again is an installation like any other: identified once more (a search), it is
        // not read unasked, and the user's own read goes ahead.
        const QString again = identifiedAgainThenRead(rig);
        QVERIFY2(again.isEmpty(), qPrintable(again));
        QVERIFY(!configurator.isLockedByPassword());

        QTRY_VERIFY_WITH_TIMEOUT(!configurator.getDevice()->isBusy(), chainTimeoutMs);
        rig.unit.setFile(ownCanId, QStringLiteral("main.c"), QByteArray("old"));
        status.clear();
        QSignalSpy messages(&configurator, &Configurator::newStatusMessage);
        configurator.uiEventHappened(TvEvents::USER_PRESSED_SAVE, QVariantList { false });
        QTRY_VERIFY_WITH_TIMEOUT(texts(messages).contains(QStringLiteral("#EndWritingRAWData")), 3 * chainTimeoutMs);
        QVERIFY(!texts(messages).contains(QStringLiteral("#UnitLockedByPassword")));
        QVERIFY(rig.unit.file(ownCanId, QStringLiteral("main.c")) != "old");
        QVERIFY(!statuses(status).contains(MetaModule::SAVING_FAILED));
        QTRY_VERIFY_WITH_TIMEOUT(!configurator.getDevice()->isBusy(), 3 * chainTimeoutMs);
    }

    // Units 1 (the connected one) and 2 hold passwords of their own, or one of them none: each unit's password
    // counts from the identification on, before anything is read or written. While a unit holds a password not
    // entered, a write is refused; each password opens the unit that holds it, and with every one entered the
    // installation is read and written. Back on the link after a short loss, every unit is still open.
    void everyUnitsPasswordCounts_data()
    {
        QTest::addColumn<QByteArray>("unit1");
        QTest::addColumn<QByteArray>("unit2");
        QTest::newRow("a password on each unit") << QByteArray("1a") << QByteArray("2b");
        QTest::newRow("a password on the unit not connected only") << QByteArray() << QByteArray("2b");
        QTest::newRow("a password on the connected unit only") << QByteArray("1a") << QByteArray();
    }

    void everyUnitsPasswordCounts()
    {
        QFETCH(QByteArray, unit1);
        QFETCH(QByteArray, unit2);
        const QMap<int, QByteArray> stored { { 1, unit1 }, { 2, unit2 } };
        Rig rig;
        rig.simulateInstallation();
        for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
            if (!it.value().isEmpty()) {
                rig.unit.setFile(it.key(), QStringLiteral("passwd.txt"), passwordFile(it.value()));
            }
        }
        rig.hid->setPresent(true);
        QVERIFY(rig.findUnit());
        Configurator& configurator = *rig.configurator;
        QTRY_VERIFY_WITH_TIMEOUT(!configurator.getDevice()->isBusy(), chainTimeoutMs);
        const QHash<char, bool> secured { { 1, !unit1.isEmpty() }, { 2, !unit2.isEmpty() } };
        QCOMPARE(configurator.getPasswordSecured(), secured);
        QVERIFY2(configurator.isLockedByPassword(), "a unit's password does not count");

        // Locked: nothing is written to any unit.
        QSignalSpy messages(&configurator, &Configurator::newStatusMessage);
        configurator.uiEventHappened(TvEvents::USER_PRESSED_SAVE, QVariantList { false });
        QVERIFY(texts(messages).contains(QStringLiteral("#UnitLockedByPassword")));
        QVERIFY(!rig.unit.hasFile(1, QStringLiteral("main.c")));
        QVERIFY(!rig.unit.hasFile(2, QStringLiteral("main.c")));

        QSignalSpy checked(&configurator, &Configurator::passwordChecked);
        configurator.uiEventHappened(TvEvents::CHECK_PASSWORD, QStringLiteral("ffff"));
        QVERIFY(!checked.last().at(0).toBool());
        QList<QByteArray> passwords { unit2, unit1 };
        passwords.removeAll(QByteArray());
        for (int i = 0; i < passwords.size(); ++i) {
            QVERIFY(configurator.isLockedByPassword());
            configurator.uiEventHappened(TvEvents::CHECK_PASSWORD, QString::fromLatin1(passwords.at(i)));
            QVERIFY2(checked.last().at(0).toBool(), passwords.at(i).constData());
        }
        QVERIFY(!configurator.isLockedByPassword());
        QVERIFY(rig.load());
        QTRY_VERIFY_WITH_TIMEOUT(!configurator.getDevice()->isBusy(), chainTimeoutMs);
        messages.clear();
        configurator.uiEventHappened(TvEvents::USER_PRESSED_SAVE, QVariantList { false });
        // Each unit's write ends with its own end message.
        QTRY_VERIFY_WITH_TIMEOUT(texts(messages).count(QStringLiteral("#EndWritingRAWData")) == 2, 3 * chainTimeoutMs);
        QVERIFY(!texts(messages).contains(QStringLiteral("#UnitLockedByPassword")));
        QVERIFY(rig.unit.hasFile(1, QStringLiteral("main.c")));
        QVERIFY(rig.unit.hasFile(2, QStringLiteral("main.c")));
        QTRY_VERIFY_WITH_TIMEOUT(!configurator.getDevice()->isBusy(), 3 * chainTimeoutMs);

        // A short loss of the link: every unit comes back with the digest entered for it and stays open.
        QSignalSpy status(&configurator, &Configurator::updateControlUnitStatus);
        QSignalSpy reported(&configurator, &Configurator::isPasswordSecured);
        rig.hid->unplugFor(10);
        QTRY_VERIFY_WITH_TIMEOUT(reported.size() >= 2, chainTimeoutMs);
        QVERIFY(waitForReloaded(status, 2 * chainTimeoutMs));
        QCOMPARE(configurator.getPasswordSecured(), secured);
        QVERIFY2(!configurator.isLockedByPassword(), "a unit back after a short loss asks again");
    }

    // While a read configuration is open, the installation is found again with a password of its own on each unit
    // (two or three units, the connected one among them). Each password opens the units that hold it; a wrong one
    // opens nothing. Until the last is entered the installation stays locked, nothing is read (neither the
    // configuration nor the report's cover texts, which the main view asks for at every LOADED) and the views are
    // not told the read ended; after the last, the installation is read once and then the cover texts once.
    void pendingReadRunsAfterTheLastPassword_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<QStringList>("entered");
        QTest::newRow("two units, the connected one first") << 2 << QStringList { "1234", "5678" };
        QTest::newRow("two units, the connected one last") << 2 << QStringList { "5678", "1234" };
        QTest::newRow("two units, a wrong password between") << 2 << QStringList { "1234", "ffff", "5678" };
        QTest::newRow("three units in order") << 3 << QStringList { "1234", "5678", "9abc" };
        QTest::newRow("three units, the connected one last") << 3 << QStringList { "9abc", "5678", "1234" };
        QTest::newRow("three units, a wrong password between") << 3 << QStringList { "5678", "1234", "0000", "9abc" };
    }

    void pendingReadRunsAfterTheLastPassword()
    {
        QFETCH(int, units);
        QFETCH(QStringList, entered);
        const QStringList stored { "1234", "5678", "9abc" };
        Rig rig;
        rig.simulateInstallation(units);
        rig.hid->setPresent(true);
        QVERIFY(rig.findUnit());
        Configurator& configurator = *rig.configurator;
        QVERIFY(rig.load());
        QTRY_VERIFY_WITH_TIMEOUT(!configurator.getDevice()->isBusy(), chainTimeoutMs);
        for (int canId = 1; canId <= units; ++canId) {
            rig.unit.setFile(canId, QStringLiteral("passwd.txt"), passwordFile(stored.at(canId - 1).toLatin1()));
        }
        // The main view asks for the cover texts whenever a read ends.
        connect(&configurator, &Configurator::updateControlUnitStatus, &configurator,
            [&configurator](int, MetaModule::Status status) {
                if (status == MetaModule::LOADED) {
                    configurator.getReportMetaData();
                }
            });
        const auto coverReads = [&rig] {
            int reads = 0;
            for (const QByteArray& request : rig.unit.receivedRequests()) {
                reads += request.startsWith(QByteArray("\x29\x1F", 2)) && request.contains("repMeta.txt") ? 1 : 0;
            }
            return reads;
        };
        rig.unit.clearRecords();
        QSignalSpy status(&configurator, &Configurator::updateControlUnitStatus);
        QSignalSpy lock(&configurator, &Configurator::passwordLockChanged);
        QSignalSpy checked(&configurator, &Configurator::passwordChecked);
        QSignalSpy messages(&configurator, &Configurator::newStatusMessage);
        rig.hid->unplugFor(10);
        QTRY_VERIFY_WITH_TIMEOUT(!lock.isEmpty() && lock.last().at(0).toBool(), chainTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!configurator.getDevice()->isBusy(), chainTimeoutMs);

        for (int i = 0; i + 1 < entered.size(); ++i) {
            configurator.uiEventHappened(TvEvents::CHECK_PASSWORD, entered.at(i));
            QCOMPARE(checked.last().at(0).toBool(), stored.mid(0, units).contains(entered.at(i)));
            // The password boxes keep asking.
            QVERIFY(lock.last().at(0).toBool());
            QVERIFY(configurator.isLockedByPassword());
            QTest::qWait(300);
            QVERIFY2(unitsRead(rig.unit.receivedRequests()).isEmpty(), qPrintable(entered.at(i)));
            QCOMPARE(coverReads(), 0);
            QVERIFY2(!statuses(status).contains(MetaModule::LOADED), qPrintable(texts(messages).join('|')));
            QVERIFY(!texts(messages).contains(QStringLiteral("#UnitLockedByPassword")));
        }
        configurator.uiEventHappened(TvEvents::CHECK_PASSWORD, entered.last());
        QVERIFY(checked.last().at(0).toBool());
        QVERIFY(!lock.last().at(0).toBool());
        QVERIFY(!configurator.isLockedByPassword());
        QVERIFY2(waitForReloaded(status, 2 * chainTimeoutMs), qPrintable(texts(messages).join('|')));
        QTRY_VERIFY_WITH_TIMEOUT(!configurator.getDevice()->isBusy(), chainTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(coverReads(), 1, chainTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!configurator.getDevice()->isBusy(), chainTimeoutMs);
        QTest::qWait(300);
        QCOMPARE(statuses(status).count(MetaModule::LOADED), 1);
        QCOMPARE(coverReads(), 1);
        QCOMPARE(rig.loaded(), rig.expected);
    }

    // While the open configuration waits for the password of the installation found again (a lone unit 0 secured
    // with c0de, found after units 1 and 2 secured with 1a2b were read), the link is idle. A unit lost then is
    // reported as any loss while a configuration is open, and no password entered afterwards starts a read. Another
    // installation put on the link then is asked for its own password: the password of the one that went is
    // refused, its own is accepted, and only then is it read, with its own CAN ids.
    void installationLostOrSwappedWhileAskingForPassword_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QByteArray>("passwordAfter");
        QTest::newRow("the unit is lost") << QStringLiteral("lost") << QByteArray();
        QTest::newRow("another lone unit with another password") << QStringLiteral("lone") << QByteArray("beef");
        QTest::newRow("the installation read before is back") << QStringLiteral("back") << QByteArray("1a2b");
    }

    void installationLostOrSwappedWhileAskingForPassword()
    {
        QFETCH(QString, change);
        QFETCH(QByteArray, passwordAfter);
        Rig rig;
        QVERIFY(findSecuredInstallation(rig));
        Configurator& configurator = *rig.configurator;
        QSignalSpy checked(&configurator, &Configurator::passwordChecked);
        configurator.uiEventHappened(TvEvents::CHECK_PASSWORD, QStringLiteral("1a2b"));
        QVERIFY(rig.load());
        QTRY_VERIFY_WITH_TIMEOUT(!configurator.getDevice()->isBusy(), chainTimeoutMs);

        rig.simulateUnits({ { 0, { Type::MM, Type::PM, Type::CM, Type::DM } } });
        rig.unit.setFile(0, QStringLiteral("passwd.txt"), passwordFile("c0de"));
        QSignalSpy secured(&configurator, &Configurator::isPasswordSecured);
        rig.hid->unplugFor(10);
        QTRY_VERIFY_WITH_TIMEOUT(!secured.isEmpty(), chainTimeoutMs);
        QVERIFY(secured.last().at(1).toBool());
        QTRY_VERIFY_WITH_TIMEOUT(!configurator.getDevice()->isBusy(), chainTimeoutMs);
        QVERIFY(configurator.isLockedByPassword());

        secured.clear();
        QSignalSpy status(&configurator, &Configurator::updateControlUnitStatus);
        QSignalSpy removed(&configurator, &Configurator::deviceRemoved);
        QSignalSpy messages(&configurator, &Configurator::newStatusMessage);
        rig.unit.clearRecords();
        if (change == QLatin1String("lost")) {
            rig.hid->setPresent(false);
            rig.server.goAway();
            QTRY_VERIFY_WITH_TIMEOUT(!removed.isEmpty(), chainTimeoutMs);
            QVERIFY(texts(messages).contains(QStringLiteral("#DeviceRemoved")));
            configurator.uiEventHappened(TvEvents::CHECK_PASSWORD, QStringLiteral("c0de"));
            QTest::qWait(300);
            QVERIFY2(!statuses(status).contains(MetaModule::LOADING), "a password started a read of no unit");
            QVERIFY(!configurator.getDevice()->isBusy());
            return;
        }

        int ownCanId = 0;
        QSet<int> canIds { 0 };
        if (change == QLatin1String("lone")) {
            rig.simulateUnits({ { 0, { Type::MM, Type::PM, Type::CM, Type::DM, Type::DM } } });
        } else {
            rig.simulateInstallation();
            ownCanId = 1;
            canIds = { 1, 2 };
        }
        rig.unit.setFile(ownCanId, QStringLiteral("passwd.txt"), passwordFile(passwordAfter));
        rig.unit.clearRecords();
        rig.hid->unplugFor(10);
        QTRY_VERIFY_WITH_TIMEOUT(!secured.isEmpty(), chainTimeoutMs);
        QVERIFY(secured.last().at(1).toBool());
        QTRY_VERIFY_WITH_TIMEOUT(!configurator.getDevice()->isBusy(), chainTimeoutMs);
        QVERIFY(texts(messages).contains(QStringLiteral("#DeviceRemoved")));
        QVERIFY(configurator.isLockedByPassword());
        QVERIFY2(unitsRead(rig.unit.receivedRequests()).isEmpty(), "a secured installation was read");

        configurator.uiEventHappened(TvEvents::CHECK_PASSWORD, QStringLiteral("c0de"));
        QVERIFY2(!checked.last().at(0).toBool(), "the password of the installation that went opens this one");
        QTest::qWait(300);
        QVERIFY(unitsRead(rig.unit.receivedRequests()).isEmpty());
        QVERIFY(configurator.isLockedByPassword());
        configurator.uiEventHappened(TvEvents::CHECK_PASSWORD, QString::fromLatin1(passwordAfter));
        QVERIFY2(checked.last().at(0).toBool(), "the unit's own password is refused");
        QVERIFY(waitForReloaded(status, 2 * chainTimeoutMs));
        QVERIFY(!configurator.isLockedByPassword());
        for (int canId : { 0, 1, 2 }) {
            if (canIds.contains(canId)) {
                QCOMPARE(describeUnit(ModuleManager::instance(), EventGroupManager::instance(), char(canId)),
                    rig.expected.value(canId));
            } else {
                QVERIFY(ModuleManager::instance()->getModules(char(canId)).isEmpty());
            }
        }
        QTRY_VERIFY_WITH_TIMEOUT(!configurator.getDevice()->isBusy(), chainTimeoutMs);
    }

    // Units 1 and 2 secured with 1a2b, entered; the password is then changed to c0de on both, or deleted on both.
    // The connected unit is one unit of the installation, however the identification and the write name it: the
    // old password no longer opens anything after a change, the new one does, and after a delete nothing is locked
    // and no password matches.
    void changedPasswordReplacesTheOldOne_data()
    {
        QTest::addColumn<bool>("deleted");
        QTest::newRow("changed") << false;
        QTest::newRow("deleted") << true;
    }

    void changedPasswordReplacesTheOldOne()
    {
        QFETCH(bool, deleted);
        Rig rig;
        rig.simulateInstallation();
        rig.unit.setFile(1, QStringLiteral("passwd.txt"), passwordFile("1a2b"));
        rig.unit.setFile(2, QStringLiteral("passwd.txt"), passwordFile("1a2b"));
        rig.hid->setPresent(true);
        QVERIFY(rig.findUnit());
        Configurator& configurator = *rig.configurator;
        QTRY_VERIFY_WITH_TIMEOUT(!configurator.getDevice()->isBusy(), chainTimeoutMs);
        QVERIFY(configurator.isLockedByPassword());
        QSignalSpy checked(&configurator, &Configurator::passwordChecked);
        configurator.uiEventHappened(TvEvents::CHECK_PASSWORD, QStringLiteral("1a2b"));
        QVERIFY(checked.last().at(0).toBool());
        QVERIFY(!configurator.isLockedByPassword());

        if (deleted) {
            QSignalSpy removed(&configurator, &Configurator::fileDeleted);
            configurator.uiEventHappened(TvEvents::DELETE_PASSWORD, 2);
            QTRY_VERIFY_WITH_TIMEOUT(!removed.isEmpty(), chainTimeoutMs);
            QVERIFY(removed.last().at(1).toBool());
            QVERIFY(!rig.unit.hasFile(1, QStringLiteral("passwd.txt")));
            QVERIFY(!rig.unit.hasFile(2, QStringLiteral("passwd.txt")));
        } else {
            QSignalSpy written(&configurator, &Configurator::passwordWritten);
            configurator.uiEventHappened(TvEvents::SET_PASSWORD, QVariantList { QStringLiteral("c0de"), 2 });
            QTRY_VERIFY_WITH_TIMEOUT(!written.isEmpty(), chainTimeoutMs);
            QVERIFY(written.last().at(0).toBool());
            QCOMPARE(rig.unit.file(1, QStringLiteral("passwd.txt")), passwordFile("c0de"));
            QCOMPARE(rig.unit.file(2, QStringLiteral("passwd.txt")), passwordFile("c0de"));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!configurator.getDevice()->isBusy(), chainTimeoutMs);
        QVERIFY(!configurator.isLockedByPassword());
        configurator.uiEventHappened(TvEvents::CHECK_PASSWORD, QStringLiteral("1a2b"));
        QVERIFY2(!checked.last().at(0).toBool(), "the old password still matches");
        configurator.uiEventHappened(TvEvents::CHECK_PASSWORD, QStringLiteral("c0de"));
        QCOMPARE(checked.last().at(0).toBool(), !deleted);
        QVERIFY(!configurator.isLockedByPassword());
    }

    // A password set on the start page counts as entered for the units it was written to: "Create configuration"
    // and "Save to unit" then reach the units, and after the restart that ends the save they are read again without
    // being asked for it.
    void passwordWrittenCountsAsEntered_data()
    {
        QTest::addColumn<bool>("loneUnit");
        QTest::newRow("units 1 and 2") << false;
        QTest::newRow("a lone unit 0") << true;
    }

    void passwordWrittenCountsAsEntered()
    {
        QFETCH(bool, loneUnit);
        Rig rig;
        if (loneUnit) {
            rig.simulateUnits({ { 0, { Type::MM, Type::PM, Type::CM, Type::DM } } });
        } else {
            rig.simulateInstallation();
        }
        QVERIFY(rig.findUnit());
        Configurator& configurator = *rig.configurator;
        QTRY_VERIFY_WITH_TIMEOUT(!configurator.getDevice()->isBusy(), chainTimeoutMs);
        QVERIFY(!configurator.isLockedByPassword());

        QSignalSpy written(&configurator, &Configurator::passwordWritten);
        configurator.uiEventHappened(
            TvEvents::SET_PASSWORD, QVariantList { QStringLiteral("c0ffee42"), loneUnit ? 0 : 2 });
        QTRY_VERIFY_WITH_TIMEOUT(!written.isEmpty(), chainTimeoutMs);
        QVERIFY(written.first().at(0).toBool());
        const int ownCanId = loneUnit ? 0 : 1;
        QCOMPARE(rig.unit.file(ownCanId, QStringLiteral("passwd.txt")), passwordFile("c0ffee42"));
        QVERIFY(!configurator.isLockedByPassword());

        QVERIFY(rig.load());
        QTRY_VERIFY_WITH_TIMEOUT(!configurator.getDevice()->isBusy(), chainTimeoutMs);
        QSignalSpy status(&configurator, &Configurator::updateControlUnitStatus);
        QSignalSpy messages(&configurator, &Configurator::newStatusMessage);
        configurator.uiEventHappened(TvEvents::USER_PRESSED_SAVE, QVariantList { false });
        QVERIFY(!texts(messages).contains(QStringLiteral("#UnitLockedByPassword")));
        QCOMPARE(statuses(status).value(0), MetaModule::SAVING);
        // The unit restarts at the end of the save, comes back with the password written, and is read again.
        QVERIFY(waitForReloaded(status, 3 * chainTimeoutMs));
        QVERIFY(texts(messages).contains(QStringLiteral("#EndWritingRAWData")));
        QVERIFY(rig.unit.hasFile(ownCanId, QStringLiteral("main.c")));
        QVERIFY(!statuses(status).contains(MetaModule::SAVING_FAILED));
        QVERIFY(!configurator.isLockedByPassword());
        QTRY_VERIFY_WITH_TIMEOUT(!configurator.getDevice()->isBusy(), chainTimeoutMs);
    }

    // A password write that reaches unit 1 and not unit 2 (which does not answer it) leaves the installation with
    // two passwords: unit 1 holds the new one, unit 2 the one written before. The failure says which units hold the
    // new one; each password is accepted, a wrong one takes nothing back, and once both are entered, in either order,
    // the installation is open. No password or digest reaches the log, the status texts or the messages.
    void passwordWrittenToSomeUnits_data()
    {
        QTest::addColumn<QStringList>("entered");
        QTest::newRow("the new password first") << QStringList { "1a1a1a1a", "2b2b2b2b" };
        QTest::newRow("the former password first") << QStringList { "2b2b2b2b", "1a1a1a1a" };
    }

    void passwordWrittenToSomeUnits()
    {
        QFETCH(QStringList, entered);
        SimLogCapture logs;
        Rig rig;
        rig.simulateInstallation();
        QVERIFY(rig.findUnit());
        Configurator& configurator = *rig.configurator;
        QTRY_VERIFY_WITH_TIMEOUT(!configurator.getDevice()->isBusy(), chainTimeoutMs);
        QSignalSpy messages(&configurator, &Configurator::newStatusMessage);
        QSignalSpy boxes(&configurator, &Configurator::messageSend);
        QSignalSpy written(&configurator, &Configurator::passwordWritten);
        configurator.uiEventHappened(TvEvents::SET_PASSWORD, QVariantList { QStringLiteral("2b2b2b2b"), 2 });
        QTRY_VERIFY_WITH_TIMEOUT(!written.isEmpty(), chainTimeoutMs);
        QVERIFY(written.last().at(0).toBool());
        QTRY_VERIFY_WITH_TIMEOUT(!configurator.getDevice()->isBusy(), chainTimeoutMs);

        // Unit 2 leaves the first packet of every write to it unanswered: the link gives the write up, and the unit
        // forgets the part it had.
        SimFault silent;
        silent.kind = SimFault::LatePacketAnswer;
        silent.afterPackets = 1;
        silent.delayMs = 3000;
        silent.match = QByteArray("\x29\x3F\x02", 3);
        silent.times = -1;
        rig.unit.addFault(silent);
        written.clear();
        configurator.uiEventHappened(TvEvents::SET_PASSWORD, QVariantList { QStringLiteral("1a1a1a1a"), 2 });
        QTRY_VERIFY_WITH_TIMEOUT(!written.isEmpty(), chainTimeoutMs);
        QVERIFY(!written.last().at(0).toBool());
        QTRY_VERIFY_WITH_TIMEOUT(!configurator.getDevice()->isBusy(), chainTimeoutMs);
        rig.unit.clearFaults();
        QCOMPARE(rig.unit.file(1, QStringLiteral("passwd.txt")), passwordFile("1a1a1a1a"));
        QCOMPARE(rig.unit.file(2, QStringLiteral("passwd.txt")), passwordFile("2b2b2b2b"));
        QVERIFY2(configurator.isLockedByPassword(), "a password written to one unit only opens the installation");

        QSignalSpy checked(&configurator, &Configurator::passwordChecked);
        configurator.uiEventHappened(TvEvents::CHECK_PASSWORD, entered.at(0));
        QCOMPARE(checked.size(), 1);
        QVERIFY2(checked.last().at(0).toBool(), "the password of one unit is refused");
        configurator.uiEventHappened(TvEvents::CHECK_PASSWORD, QStringLiteral("ffff"));
        QVERIFY(!checked.last().at(0).toBool());
        configurator.uiEventHappened(TvEvents::CHECK_PASSWORD, entered.at(1));
        QVERIFY2(checked.last().at(0).toBool(), "the password of the other unit is refused");
        QVERIFY2(!configurator.isLockedByPassword(), "both passwords entered, and the installation is still locked");
        configurator.uiEventHappened(TvEvents::CHECK_PASSWORD, QStringLiteral("ffff"));
        QVERIFY(!checked.last().at(0).toBool());
        QVERIFY2(!configurator.isLockedByPassword(), "a wrong password locked the installation again");

        // The failure names unit 1 as the one holding the new password, in the status box and in a message.
        const QString failure
            = QCoreApplication::translate("Device", "#SavePasswordOnlyOnUnits %1").arg(QStringLiteral("1"));
        QVERIFY2(texts(messages).contains(failure), qPrintable(texts(messages).join('|')));
        QVERIFY2(texts(boxes).contains(failure), qPrintable(texts(boxes).join('|')));
        const QStringList seen = logs.messages() + texts(messages) + texts(boxes);
        for (const QByteArray& secret :
            { QByteArray("1a1a1a1a"), QByteArray("2b2b2b2b"), passwordFile("1a1a1a1a"), passwordFile("2b2b2b2b") }) {
            for (const QString& line : seen) {
                QVERIFY2(!line.contains(QString::fromLatin1(secret), Qt::CaseInsensitive), qPrintable(line));
            }
        }
    }

    // The installation of the main view gets another password while its link is lost, on the connected unit, on
    // unit 2 (read last) or on both: back on the link, the main view asks for it over the configuration once the
    // identification ended, whichever unit was read last, refuses a wrong one with a message, and with the right one
    // the installation is read into the sidebar again.
    void openViewAsksForThePassword_data()
    {
        QTest::addColumn<QList<int>>("secured");
        QTest::newRow("the connected unit") << QList<int> { 1 };
        QTest::newRow("unit 2") << QList<int> { 2 };
        QTest::newRow("both units") << QList<int> { 1, 2 };
    }

    void openViewAsksForThePassword()
    {
        QFETCH(QList<int>, secured);
        QObject* model = frameRig.frameInstallationInTheSidebar();
        QVERIFY(model);
        QmlViewRig& rig = frameRig.qml();
        Configurator* plugin = frameRig.sim->configurator.get();
        QQuickItem* overlay = rig.find("installationPasswordOverlay");
        QVERIFY(overlay);
        QVERIFY(!overlay->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);

        for (int canId : secured) {
            frameRig.sim->unit.setFile(canId, QStringLiteral("passwd.txt"), passwordFile("c0de"));
        }
        QSignalSpy reads(plugin, &Configurator::isPasswordSecured);
        frameRig.sim->server.dropClients();
        // The identification ends once both units' files were read: the box shows then, and stays.
        QTRY_VERIFY_WITH_TIMEOUT(reads.size() >= 2, chainTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        QTest::qWait(200);
        QVERIFY(plugin->isLockedByPassword());
        QVERIFY2(overlay->isVisible(), "the password box follows the last unit read");
        QVERIFY(rig.screenshotIfAsked(QStringLiteral("installation-password")));
        // The loss of the link was told in a dialog of its own; the user closes it and finds the password asked for.
        if (auto* removed = rig.window()->findChild<QObject*>(QStringLiteral("removedUnitDialog"))) {
            QMetaObject::invokeMethod(removed, "close");
            QTRY_VERIFY_WITH_TIMEOUT(!removed->property("opened").toBool(), QmlViewRig::animationWaitMs);
        }

        QQuickItem* field = rig.find("overlayPasswordField", overlay);
        QQuickItem* ok = rig.find("overlayOkButton", overlay);
        QVERIFY(field && ok);
        field->setProperty("text", "1a2b");
        QVERIFY(QMetaObject::invokeMethod(ok, "clicked"));
        QTRY_VERIFY(rig.find("overlayPasswordMessage", overlay)->isVisible());
        QVERIFY(overlay->isVisible());

        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        field->setProperty("text", "c0de");
        QVERIFY(QMetaObject::invokeMethod(ok, "clicked"));
        QTRY_VERIFY(!overlay->isVisible());
        QVERIFY(waitForReloaded(status, 2 * chainTimeoutMs));
        const QList<QPair<int, int>> expected { { 1, 2 }, { 2, 2 } };
        QTRY_COMPARE(FrameViewRig::boxNumbers(model), expected);
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // Every installation pelto-sim serves is found, opened with the password the development notes give for it,
    // read, saved to unchanged and, once back from the restart that ends the save, read as it was.
    void everyFixtureReadSavedAndReadBack_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("password");
        // The unit of the installation that is not there to answer the read (0: none).
        QTest::addColumn<int>("missingUnit");
        const QDir folder(PELTO_TEST_DATA_DIR "/sim");
        const QStringList fixtures = folder.entryList({ "*.json" }, QDir::Files, QDir::Name);
        QVERIFY(fixtures.size() >= 4);
        const QMap<QString, QString> passwords { { QStringLiteral("installation.json"), QStringLiteral("1234") } };
        // A unit that was CAN id 2 of 2, alone on the link: unit 1 of its installation does not answer.
        const QMap<QString, int> missing { { QStringLiteral("single-unit-can2.json"), 1 } };
        for (const QString& fixture : fixtures) {
            QTest::newRow(qPrintable(fixture))
                << folder.filePath(fixture) << passwords.value(fixture) << missing.value(fixture);
        }
    }

    void everyFixtureReadSavedAndReadBack()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, password);
        QFETCH(int, missingUnit);
        Rig rig;
        QString error;
        QVERIFY2(rig.unit.loadFixtureFile(fixture, &error), qPrintable(error));
        rig.unit.setRestartAwayMs(100);
        QVERIFY(rig.findUnit());
        Configurator& configurator = *rig.configurator;
        QTRY_VERIFY_WITH_TIMEOUT(!configurator.getDevice()->isBusy(), chainTimeoutMs);
        QCOMPARE(configurator.isLockedByPassword(), !password.isEmpty());
        if (!password.isEmpty()) {
            QSignalSpy checked(&configurator, &Configurator::passwordChecked);
            configurator.uiEventHappened(TvEvents::CHECK_PASSWORD, password);
            QVERIFY2(checked.last().at(0).toBool(), "the fixture's password is refused");
            QVERIFY(!configurator.isLockedByPassword());
        }

        QVERIFY(rig.load());
        const QStringList read = describeRegistries();
        QVERIFY(!read.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!configurator.getDevice()->isBusy(), chainTimeoutMs);
        QSignalSpy status(&configurator, &Configurator::updateControlUnitStatus);
        QSignalSpy messages(&configurator, &Configurator::newStatusMessage);
        QSignalSpy question(&configurator, &Configurator::confirmReplacingGroups);
        configurator.uiEventHappened(TvEvents::USER_PRESSED_SAVE, QVariantList { false });
        QVERIFY(question.isEmpty());
        if (missingUnit > 0) {
            // A save of the installation while one of its units did not answer the read is refused before anything
            // is written; the units are as they were read.
            QCOMPARE(statuses(status), QList<MetaModule::Status> { MetaModule::SAVING_FAILED });
            QVERIFY2(texts(messages).contains(QStringLiteral("#SaveRefusedUnitMissing %1").arg(missingUnit)),
                qPrintable(texts(messages).join('\n')));
            QVERIFY(!texts(messages).contains(QStringLiteral("#EndWritingRAWData")));
            QVERIFY(!configurator.getDevice()->isBusy());
            QCOMPARE(describeRegistries(), read);
            return;
        }
        // The save ends with the restart of the units, after which they are read again.
        QVERIFY2(waitForReloaded(status, 4 * chainTimeoutMs), qPrintable(texts(messages).join('\n')));
        QVERIFY2(!statuses(status).contains(MetaModule::SAVING_FAILED), qPrintable(texts(messages).join('\n')));
        QCOMPARE(texts(messages).count(QStringLiteral("#EndWritingRAWData")),
            read.filter(QRegularExpression(QStringLiteral("^unit "))).size());
        QVERIFY(!configurator.isLockedByPassword());
        QCOMPARE(describeRegistries(), read);
        QTRY_VERIFY_WITH_TIMEOUT(!configurator.getDevice()->isBusy(), chainTimeoutMs);
    }
};

QTEST_MAIN(tst_ConfiguratorPasswords)
#include "tst_ConfiguratorPasswords.moc"
