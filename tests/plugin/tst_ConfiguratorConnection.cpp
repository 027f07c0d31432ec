// The plug-in controller's link to the control unit: which link replaces a lost one, the search that ends on TCP
// when no USB device is there, the unit read into the registries, a second plug-in on the surviving link, the
// bound on links while nothing answers, and failures of the device that must reach the views.
#include "ConfiguratorTestRig.h"

#include "base/FileManager.h"
#include "base/TvEvents.h"
#include "link/Device.h"
#include "link/TcpConnection.h"
#include "link/UsbHidConnection.h"
#include "managers/DataPointManager.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QPointer>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace ConfiguratorTestRig;
using Kind = ControllerConnection::Kind;

Q_DECLARE_METATYPE(ControllerConnection::Kind)

namespace {

// The password file a unit holds for this password.
QByteArray passwordFile(const QByteArray& password)
{
    return QCryptographicHash::hash(QByteArray::fromHex(password), QCryptographicHash::Keccak_512).toHex();
}

// Empties the automatic save's place, file or folder.
void clearAutomaticSave(const QString& automatic)
{
    QDir(automatic).removeRecursively();
    QFile::remove(automatic);
}

// Empties the automatic save's place now and again at the end of the scope, whatever the test's end: a folder left in
// the file's place would refuse every later loss its save.
auto automaticSaveCleared(const QString& automatic)
{
    clearAutomaticSave(automatic);
    return qScopeGuard([automatic] { clearAutomaticSave(automatic); });
}

// A group of unit 1 as the user makes one: of the SHEV kind, with the unit's break-glass input.
QSharedPointer<EventGroupModel> groupOnUnit1(const QString& name)
{
    const auto input = ModuleManager::instance()->getModule(1, 0)->getSensor(
        EventGroupModel::SHEV, SensorActuator::BREAKING_GLASS_UNIT_OPEN);
    const auto group = EventGroupModel::getNewModel(EventGroupModel::SHEV, name);
    group->setSensors({ input });
    return group;
}

} // namespace

class tst_ConfiguratorConnection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        qRegisterMetaType<MetaModule::Status>();
    }

    void replacementOfALostLink_data()
    {
        QTest::addColumn<Kind>("current");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("isVks");
        QTest::addColumn<bool>("replace");
        QTest::addColumn<Kind>("next");
        QTest::addColumn<bool>("pause");
        QTest::addColumn<int>("countAfter");

        QTest::newRow("tcp at the limit") << Kind::Tcp << 5 << false << true << Kind::UsbHid << false << 0;
        QTest::newRow("tcp past the limit, tool") << Kind::Tcp << 7 << true << true << Kind::UsbHid << false << 0;
        QTest::newRow("tcp first loss") << Kind::Tcp << 0 << false << true << Kind::Tcp << false << 1;
        QTest::newRow("tcp fifth loss") << Kind::Tcp << 4 << false << true << Kind::Tcp << false << 5;
        QTest::newRow("tcp below the limit, tool") << Kind::Tcp << 2 << true << false << Kind::Tcp << false << 2;
        QTest::newRow("hid at the limit") << Kind::UsbHid << 5 << false << true << Kind::Tcp << false << 0;
        QTest::newRow("hid at the limit, tool") << Kind::UsbHid << 5 << true << true << Kind::UsbHid << true << 0;
        QTest::newRow("hid first loss") << Kind::UsbHid << 0 << false << true << Kind::UsbHid << false << 1;
        QTest::newRow("hid below the limit, tool") << Kind::UsbHid << 3 << true << true << Kind::UsbHid << false << 4;
    }

    void replacementOfALostLink()
    {
        QFETCH(Kind, current);
        QFETCH(int, count);
        QFETCH(bool, isVks);
        const ControllerConnection::Replacement r = ControllerConnection::replacementFor(current, count, 5, isVks);
        QTEST(r.replace, "replace");
        if (r.replace) {
            QTEST(r.kind, "next");
        }
        QTEST(r.commissioningPause, "pause");
        QTEST(r.reconnectCountAfter, "countAfter");
    }

    // With no USB device and nothing on TCP the links follow the table: six USB HID objects (the first and five
    // replacements), six TCP objects, then USB HID again with the count back at 0.
    void lostLinksAlternateBetweenTheKinds()
    {
        Rig rig;
        rig.server.goAway();
        rig.configurator = std::make_unique<Configurator>(ProductRegistry::KLV5200_PLUS, false);

        QStringList seen;
        ITvConnection* last = nullptr;
        // A loaded machine can lose a link, delete it and open the next one within one turn of the loop, and an
        // allocator without quarantine (ThreadSanitizer's) hands the new link the old one's address: the link seen
        // last is still the shared one only while it exists.
        QPointer<ITvConnection> lastAlive;
        QElapsedTimer clock;
        clock.start();
        while (seen.size() < 13 && clock.elapsed() < 60000) {
            ITvConnection* now = ControllerConnection::shared();
            if (now && (now != last || !lastAlive)) {
                seen << QStringLiteral("%1 %2")
                            .arg(ControllerConnection::kindOf(now) == Kind::Tcp ? "tcp" : "hid")
                            .arg(rig.configurator->getReconnectCount());
            }
            last = now;
            lastAlive = now;
            QTest::qWait(1);
        }
        QCOMPARE(seen,
            (QStringList { "hid 0", "hid 1", "hid 2", "hid 3", "hid 4", "hid 5", "tcp 0", "tcp 1", "tcp 2", "tcp 3",
                "tcp 4", "tcp 5", "hid 0" }));
        QVERIFY(!rig.configurator->getDevice());
        QVERIFY(qobject_cast<UsbHidConnection*>(ControllerConnection::shared()) || !ControllerConnection::shared());
    }

    // A minute of simulated time with no unit anywhere: one link at a time (plus the one being shut down), and the
    // tries are spaced by the pause.
    void linksStayBoundedWhileNothingAnswers()
    {
        Rig rig;
        rig.server.goAway();
        const double factor = 0.01;
        LinkTimings timings = LinkTimings().scaled(factor);
        LinkTimings::setCurrent(timings);
        rig.configurator = std::make_unique<Configurator>(ProductRegistry::KLV5200_PLUS, false);

        const int simulatedMinuteMs = static_cast<int>(60000 * factor);
        int most = 0;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < simulatedMinuteMs) {
            most = qMax(most, liveLinkWorkers());
            QTest::qWait(1);
        }
        QVERIFY2(most <= 2, qPrintable(QString::number(most)));
        // Each USB try follows a pause of at least reconnectPauseMs, so a minute holds at most this many.
        const int elapsed = static_cast<int>(clock.elapsed());
        QVERIFY2(rig.hid->openCalls() <= elapsed / timings.reconnectPauseMs + 1,
            qPrintable(QStringLiteral("%1 opens in %2 ms").arg(rig.hid->openCalls()).arg(elapsed)));
        QVERIFY(rig.hid->openCalls() >= 1);
        rig.tearDown();
        QCOMPARE(liveLinkWorkers(), 0);
    }

    // No USB device: the first TCP link reaches the simulated unit, which is found, and its configuration is read
    // into the registries: the same modules and groups as in the unit's files.
    void unitFoundOverTcpAndLoaded()
    {
        Rig rig;
        rig.simulateInstallation();
        QVERIFY(rig.findUnit());
        QVERIFY(qobject_cast<TcpConnection*>(ControllerConnection::shared()));
        QCOMPARE(rig.configurator->getReconnectCount(), 0);
        QVERIFY(rig.configurator->getIsConnectionTCP());
        QVERIFY(rig.configurator->isInitialLoading());

        QSignalSpy groups(rig.configurator.get(), &Configurator::addNewEventGroup);
        QVERIFY(rig.load());
        QVERIFY(!rig.configurator->isInitialLoading());
        QCOMPARE(rig.loaded(), rig.expected);
        // The views get every group once the configuration is in.
        QTRY_COMPARE(groups.size(), 3);
    }

    // A unit that drops off USB and comes back (as it does at every restart) is found again on a fresh USB link each
    // time: only losses in a row, with no unit found in between, send the search to the other kind of link.
    void unitThatKeepsComingBackStaysOnUsb()
    {
        Rig rig;
        rig.simulateInstallation();
        rig.hid->setPresent(true);
        QVERIFY(rig.findUnit());
        QVERIFY(qobject_cast<UsbHidConnection*>(ControllerConnection::shared()));
        for (int loss = 1; loss <= 7; ++loss) {
            ITvConnection* before = ControllerConnection::shared();
            QSignalSpy found(rig.configurator.get(), &Configurator::foundControlUnit);
            rig.hid->unplugFor(10);
            QVERIFY2(found.wait(chainTimeoutMs), qPrintable(QString::number(loss)));
            QVERIFY(ControllerConnection::shared() != before);
            QVERIFY2(qobject_cast<UsbHidConnection*>(ControllerConnection::shared()),
                qPrintable(QStringLiteral("loss %1 led to another kind of link").arg(loss)));
            QCOMPARE(rig.configurator->getReconnectCount(), 0);
        }
    }

    // The password entered for one unit opens that unit only: a unit found on the link afterwards, here one with a
    // password of its own, is locked until its own password is entered.
    void acceptedPasswordOpensOnlyTheUnitItWasEnteredFor()
    {
        Rig rig;
        rig.simulateInstallation();
        rig.unit.setFile(1, QStringLiteral("passwd.txt"), passwordFile("1a2b"));
        rig.hid->setPresent(true);
        QVERIFY(rig.findUnit());
        QSignalSpy checked(rig.configurator.get(), &Configurator::passwordChecked);
        rig.configurator->uiEventHappened(TvEvents::CHECK_PASSWORD, QStringLiteral("1a2b"));
        QCOMPARE(checked.size(), 1);
        QVERIFY(checked.first().at(0).toBool());

        // Another unit takes the place on the link.
        rig.unit.setFile(1, QStringLiteral("passwd.txt"), passwordFile("c0de"));
        QSignalSpy found(rig.configurator.get(), &Configurator::foundControlUnit);
        QSignalSpy securedAgain(rig.configurator.get(), &Configurator::isPasswordSecured);
        rig.hid->unplugFor(10);
        QVERIFY(found.wait(chainTimeoutMs));
        // The connected unit's file is read first (as CAN id 0), then unit 2's, which holds none.
        QVERIFY(!securedAgain.isEmpty() && securedAgain.first().at(1).toBool());
        QTRY_VERIFY_WITH_TIMEOUT(!rig.configurator->getDevice()->isBusy(), chainTimeoutMs);

        QSignalSpy status(rig.configurator.get(), &Configurator::updateControlUnitStatus);
        QSignalSpy messages(rig.configurator.get(), &Configurator::newStatusMessage);
        rig.configurator->uiEventHappened(TvEvents::USER_PRESSED_SAVE, QVariant());
        QCOMPARE(statuses(status), QList<MetaModule::Status> { MetaModule::SAVING_FAILED });
        QVERIFY(texts(messages).contains(QStringLiteral("#UnitLockedByPassword")));

        // With that unit's own password the same save goes to the unit.
        rig.configurator->uiEventHappened(TvEvents::CHECK_PASSWORD, QStringLiteral("c0de"));
        QVERIFY(checked.last().at(0).toBool());
        status.clear();
        rig.configurator->uiEventHappened(TvEvents::USER_PRESSED_SAVE, QVariant());
        QVERIFY(statuses(status).contains(MetaModule::SAVING));
        QTRY_VERIFY_WITH_TIMEOUT(!rig.configurator->getDevice()->isBusy(), 3 * chainTimeoutMs);
    }

    // What the program knows of passwords belongs to the installation it came from. Units 1 and 2 secured with
    // 1a2b, then another installation (a lone unit 0) on the link: it is judged by its own stored password only.
    // Without one it takes a save; with its own c0de, c0de opens it and 1a2b does not, in every run.
    void passwordsBelongToTheirInstallation_data()
    {
        QTest::addColumn<QByteArray>("ownPassword");
        QTest::newRow("without a password") << QByteArray();
        QTest::newRow("with its own password") << QByteArray("c0de");
    }

    void passwordsBelongToTheirInstallation()
    {
        QFETCH(QByteArray, ownPassword);
        Rig rig;
        rig.simulateInstallation();
        rig.hid->setPresent(true);
        QVERIFY(rig.findUnit());
        Configurator& configurator = *rig.configurator;
        QTRY_VERIFY_WITH_TIMEOUT(!configurator.getDevice()->isBusy(), chainTimeoutMs);
        QSignalSpy written(&configurator, &Configurator::passwordWritten);
        configurator.uiEventHappened(TvEvents::SET_PASSWORD, QVariantList { QStringLiteral("1a2b"), 2 });
        QTRY_VERIFY_WITH_TIMEOUT(!written.isEmpty(), chainTimeoutMs);
        QVERIFY(written.first().at(0).toBool());
        QCOMPARE(rig.unit.file(1, QStringLiteral("passwd.txt")), passwordFile("1a2b"));
        QVERIFY(configurator.getPasswordSecured().value(1));
        QVERIFY(configurator.getPasswordSecured().value(2));

        rig.simulateUnits({ { 0, { Type::MM, Type::PM, Type::CM, Type::DM } } });
        if (!ownPassword.isEmpty()) {
            rig.unit.setFile(0, QStringLiteral("passwd.txt"), passwordFile(ownPassword));
        }
        QSignalSpy found(&configurator, &Configurator::foundControlUnit);
        rig.hid->unplugFor(10);
        QVERIFY(found.wait(chainTimeoutMs));
        QCOMPARE(found.first().at(0).toInt(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!configurator.getDevice()->isBusy(), chainTimeoutMs);
        QCOMPARE(configurator.getPasswordSecured().value(0), !ownPassword.isEmpty());
        QVERIFY(!configurator.getPasswordSecured().value(1));
        QVERIFY(!configurator.getPasswordSecured().value(2));

        QSignalSpy checked(&configurator, &Configurator::passwordChecked);
        configurator.uiEventHappened(TvEvents::CHECK_PASSWORD, QStringLiteral("1a2b"));
        QCOMPARE(checked.size(), 1);
        QVERIFY2(!checked.last().at(0).toBool(), "the password of the installation before opens this one");
        if (!ownPassword.isEmpty()) {
            configurator.uiEventHappened(TvEvents::CHECK_PASSWORD, QString::fromLatin1(ownPassword));
            QVERIFY2(checked.last().at(0).toBool(), "the installation's own password is refused");
        }

        QVERIFY(rig.load());
        QSignalSpy status(&configurator, &Configurator::updateControlUnitStatus);
        QSignalSpy messages(&configurator, &Configurator::newStatusMessage);
        configurator.uiEventHappened(TvEvents::USER_PRESSED_SAVE, QVariant());
        QVERIFY(!texts(messages).contains(QStringLiteral("#UnitLockedByPassword")));
        QCOMPARE(statuses(status).value(0), MetaModule::SAVING);
        QVERIFY(!rig.unit.hasFile(0, QStringLiteral("main.c")));
        QTRY_VERIFY_WITH_TIMEOUT(texts(messages).contains(QStringLiteral("#EndWritingRAWData")), 3 * chainTimeoutMs);
        QVERIFY(rig.unit.hasFile(0, QStringLiteral("main.c")));
        QVERIFY(!statuses(status).contains(MetaModule::SAVING_FAILED));
        QTRY_VERIFY_WITH_TIMEOUT(!configurator.getDevice()->isBusy(), 3 * chainTimeoutMs);
    }

    // An installation without a password, read, loses its link and is found again over the same kind of link: it is
    // read again at once. Identified once more afterwards (a search, or a unit back between firmware modules), it is
    // announced and nothing is read that nobody asked for; the user's own read then goes ahead.
    void installationFoundAgainIsIdentifiedAgainWithoutARead_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("usb") << Kind::UsbHid;
        QTest::newRow("tcp") << Kind::Tcp;
    }

    void installationFoundAgainIsIdentifiedAgainWithoutARead()
    {
        QFETCH(Kind, kind);
        Rig rig;
        rig.simulateInstallation();
        rig.hid->setPresent(kind == Kind::UsbHid);
        QVERIFY(rig.findUnit());
        Configurator& configurator = *rig.configurator;
        QVERIFY(!configurator.isLockedByPassword());
        QVERIFY(rig.load());
        QTRY_VERIFY_WITH_TIMEOUT(!configurator.getDevice()->isBusy(), chainTimeoutMs);

        rig.unit.clearRecords();
        QSignalSpy status(&configurator, &Configurator::updateControlUnitStatus);
        if (kind == Kind::UsbHid) {
            rig.hid->unplugFor(10);
        } else {
            rig.server.dropClients();
        }
        QTRY_VERIFY_WITH_TIMEOUT(statuses(status).contains(MetaModule::LOADED), 2 * chainTimeoutMs);
        const QSet<int> read = unitsRead(rig.unit.receivedRequests());
        QVERIFY(read.contains(1) && read.contains(2));
        QCOMPARE(rig.loaded(), rig.expected);

        const QString again = identifiedAgainThenRead(rig);
        QVERIFY2(again.isEmpty(), qPrintable(again));
        QCOMPARE(rig.loaded(), rig.expected);
    }

    // The start page's clock read joins the identification of an installation found again after its link was lost.
    // The read that follows that identification waits until the joined clock read has ended, then runs: nothing is
    // refused, and the views' loading look ends only with the read's own end.
    void clockReadJoiningTheIdentificationDelaysTheRead_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("usb") << Kind::UsbHid;
        QTest::newRow("tcp") << Kind::Tcp;
    }

    void clockReadJoiningTheIdentificationDelaysTheRead()
    {
        QFETCH(Kind, kind);
        Rig rig;
        rig.simulateInstallation();
        rig.hid->setPresent(kind == Kind::UsbHid);
        QVERIFY(rig.findUnit());
        Configurator& configurator = *rig.configurator;
        QVERIFY(rig.load());
        QTRY_VERIFY_WITH_TIMEOUT(!configurator.getDevice()->isBusy(), chainTimeoutMs);
        rig.unit.clearRecords();

        QSignalSpy status(&configurator, &Configurator::updateControlUnitStatus);
        QSignalSpy messages(&configurator, &Configurator::newStatusMessage);
        QSignalSpy clocks(&configurator, &Configurator::updateSystemTime);
        // The clock of unit 2 is asked for while the identification of the installation found again reads the
        // connected unit's clock, so that the identification's last answer comes before the joined read's.
        bool loading = false;
        bool asked = false;
        QObject receiver;
        connect(&configurator, &Configurator::updateControlUnitStatus, &receiver,
            [&](int, MetaModule::Status s) { loading = loading || s == MetaModule::LOADING; });
        connect(&configurator, &Configurator::updateSystemTime, &receiver, [&](const QVariantList&, char canId) {
            if (asked || !loading || canId == 2) {
                return;
            }
            asked = true;
            QVERIFY(configurator.getDevice()->isIdentifying());
            configurator.uiEventHappened(TvEvents::USER_PRESSED_GET_SYSTEM_TIME, 2);
        });
        if (kind == Kind::UsbHid) {
            rig.hid->unplugFor(10);
        } else {
            rig.server.dropClients();
        }
        QTRY_VERIFY_WITH_TIMEOUT(asked, 2 * chainTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(
            statuses(status).contains(MetaModule::LOADED) || statuses(status).contains(MetaModule::SAVING_FAILED),
            2 * chainTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!configurator.getDevice()->isBusy(), chainTimeoutMs);
        QVERIFY2(!texts(messages).contains(QCoreApplication::translate("Device", "#DeviceBusy")),
            qPrintable(texts(messages).join('|')));
        // Unit 2's clock was read, and the read of the installation ended after it.
        bool unitTwoClock = false;
        for (const QList<QVariant>& clock : clocks) {
            unitTwoClock = unitTwoClock || clock.at(1).value<char>() == 2;
        }
        QVERIFY(unitTwoClock);
        QCOMPARE(statuses(status).first(), MetaModule::LOADING);
        QCOMPARE(statuses(status).last(), MetaModule::LOADED);
        QCOMPARE(statuses(status).count(MetaModule::LOADED), 1);
        QVERIFY(!statuses(status).contains(MetaModule::SAVING_FAILED));
        QCOMPARE(rig.loaded(), rig.expected);
    }

    // Reading the units again, as the control panel's load button does, shows what the units hold: a data point and
    // a group added in the views but never written are gone, and the next save would not write them.
    void readingAgainDropsWhatTheUnitsDoNotHold()
    {
        Rig rig;
        rig.simulateInstallation();
        QVERIFY(rig.findUnit());
        QVERIFY(rig.load());
        QTRY_VERIFY_WITH_TIMEOUT(!rig.configurator->getDevice()->isBusy(), chainTimeoutMs);
        DataPointManager::instance()->addContainer(1, 0, DataPointContainerModel::BUS_KNX, QStringLiteral("Lobby"));
        QCOMPARE(DataPointManager::instance()->getDataPointsOfCanId(1).size(), 1);

        QSignalSpy status(rig.configurator.get(), &Configurator::updateControlUnitStatus);
        rig.configurator->uiEventHappened(TvEvents::USER_PRESSED_LOAD_CONFIG_FROM_DEVICE, QVariant());
        QTRY_VERIFY_WITH_TIMEOUT(statuses(status).contains(MetaModule::LOADED), chainTimeoutMs);
        QTest::qWait(500);
        QVERIFY(DataPointManager::instance()->getDataPointsOfCanId(1).isEmpty());
        QCOMPARE(rig.loaded(), rig.expected);
    }

    // A plug-in started after the first one was left takes the live link over: its device is built inside the
    // constructor, on the same link, and the unit is identified again.
    void secondPluginTakesOverTheLiveLink()
    {
        Rig rig;
        rig.simulateInstallation();
        QVERIFY(rig.findUnit());
        ITvConnection* link = ControllerConnection::shared();
        rig.configurator->deinitialize();
        rig.configurator.reset();
        QCOMPARE(ControllerConnection::shared(), link);

        rig.configurator = std::make_unique<Configurator>(ProductRegistry::KLV5200_PLUS_VIEW, false);
        QVERIFY(rig.configurator->getDevice());
        QVERIFY(rig.configurator->getDevice()->hasConnection());
        QCOMPARE(ControllerConnection::shared(), link);
        QSignalSpy found(rig.configurator.get(), &Configurator::foundControlUnit);
        QVERIFY(found.wait(chainTimeoutMs));
        QCOMPARE(found.first().at(0).toInt(), 1);
        QCOMPARE(found.first().at(1).toInt(), 2);
        QVERIFY(rig.load());
        QCOMPARE(rig.loaded(), rig.expected);
    }

    // The unit takes the module parameters but answers no file upload: the write ends with SAVING_FAILED, never SAVED,
    // and the registries keep what was loaded.
    void refusedWriteEndsSavingWithTheFailure()
    {
        Rig rig;
        rig.simulateInstallation();
        QVERIFY(rig.findUnit());
        QVERIFY(rig.load());
        const QMap<int, QStringList> before = rig.loaded();

        SimFault refuse;
        refuse.kind = SimFault::NoAnswer;
        // Every file upload to unit 1; the module parameters before them are taken.
        refuse.match = Device::writeFileRequest(Device::namedFileCommand, QString(), QByteArray(), 1).left(3);
        refuse.times = -1;
        rig.unit.addFault(refuse);
        QSignalSpy status(rig.configurator.get(), &Configurator::updateControlUnitStatus);
        QSignalSpy messages(rig.configurator.get(), &Configurator::messageSend);
        Configurator& configurator = *rig.configurator;
        configurator.getDevice()->saveConfiguration(
            configurator.getCurrentConfigurations(31), configurator.getCanIdsCount());
        QTRY_VERIFY_WITH_TIMEOUT(statuses(status).contains(MetaModule::SAVING_FAILED), 3 * chainTimeoutMs);
        QVERIFY(!statuses(status).contains(MetaModule::SAVED));
        QCOMPARE(status.last().at(0).toInt(), 31);
        QCOMPARE(messages.size(), 1);
        // The write stopped at the connected unit: unit 2 got no program.
        QVERIFY(!rig.unit.hasFile(2, QStringLiteral("main.c")));
        QCOMPARE(rig.loaded(), before);
    }

    // The unit goes away while its configuration is read: the views leave the loading state with the failure, and
    // nothing says the configuration was loaded.
    void unitLostDuringTheRead()
    {
        Rig rig;
        rig.simulateInstallation();
        QVERIFY(rig.findUnit());
        SimFault away;
        away.kind = SimFault::DisconnectMidTransfer;
        away.match = Device::readFileRequest(Device::namedFileCommand, QStringLiteral("meta.txt"), 2);
        away.delayMs = 60000;
        rig.unit.addFault(away);

        QSignalSpy status(rig.configurator.get(), &Configurator::updateControlUnitStatus);
        QSignalSpy messages(rig.configurator.get(), &Configurator::messageSend);
        rig.configurator->initialize(false);
        QTRY_VERIFY_WITH_TIMEOUT(statuses(status).contains(MetaModule::SAVING_FAILED), chainTimeoutMs);
        QTest::qWait(200);
        QVERIFY(!statuses(status).contains(MetaModule::LOADED));
        QVERIFY(rig.configurator->isInitialLoading());
        QVERIFY(!messages.isEmpty());
    }

    // The unit goes away for good in the middle of a write, between two requests (it answered one upload, then is
    // gone): the next request finds no unit, the write fails, and the unit is then reported lost like any unit
    // that goes away, so the views show it disconnected. The probe, stopped for the write, cannot tell.
    void unitLostDuringTheSave_data()
    {
        QTest::addColumn<QByteArray>("answered");
        QTest::newRow("after the module parameters") << QByteArray("\x2C\x05\x01", 3);
        QTest::newRow("after the first file upload")
            << Device::writeFileRequest(Device::namedFileCommand, QString(), QByteArray(), 1).left(3);
    }

    void unitLostDuringTheSave()
    {
        QFETCH(QByteArray, answered);
        Rig rig;
        rig.simulateInstallation();
        QVERIFY(rig.findUnit());
        QVERIFY(rig.load());
        Configurator& configurator = *rig.configurator;
        rig.unit.clearRecords();
        bool gone = false;
        connect(&rig.server, &SimTcpServer::received, this, [&]() {
            for (const QByteArray& request : rig.unit.receivedRequests()) {
                if (!gone && request.startsWith(answered)) {
                    gone = true;
                    rig.server.goAway();
                }
            }
        });

        QSignalSpy status(&configurator, &Configurator::updateControlUnitStatus);
        QSignalSpy removed(&configurator, &Configurator::deviceRemoved);
        QSignalSpy notified(&configurator, &Configurator::notifyUserDeviceRemoved);
        configurator.uiEventHappened(TvEvents::USER_PRESSED_SAVE, QVariant());
        QCOMPARE(statuses(status).value(0), MetaModule::SAVING);
        QTRY_VERIFY_WITH_TIMEOUT(statuses(status).contains(MetaModule::SAVING_FAILED), 3 * chainTimeoutMs);
        QVERIFY(gone);
        QTRY_VERIFY_WITH_TIMEOUT(!removed.isEmpty(), 3 * chainTimeoutMs);
        QCOMPARE(notified.size(), 1);
        QVERIFY(!statuses(status).contains(MetaModule::SAVED));
        QVERIFY(!configurator.getDevice() || !configurator.getDevice()->isBusy());
        disconnect(&rig.server, &SimTcpServer::received, this, nullptr);
    }

    // The unit is lost after a read, or in the middle of a backup's read, which emptied the views. Only a kept
    // configuration is offered for a file: after the cut backup the user is told there is nothing to keep.
    void unitLostOffersTheSaveOnlyWhenKept_data()
    {
        QTest::addColumn<bool>("duringBackup");
        QTest::newRow("after a read") << false;
        QTest::newRow("during a backup's read") << true;
    }

    void unitLostOffersTheSaveOnlyWhenKept()
    {
        QFETCH(bool, duringBackup);
        Rig rig;
        rig.simulateInstallation();
        QVERIFY(rig.findUnit());
        QVERIFY(rig.load());
        Configurator& configurator = *rig.configurator;
        const QString automatic = Configurator::temporaryFilePath(QStringLiteral("Report.Q7"));
        QFile::remove(automatic);
        QSignalSpy removed(&configurator, &Configurator::deviceRemoved);
        QSignalSpy notified(&configurator, &Configurator::notifyUserDeviceRemoved);
        QSignalSpy messages(&configurator, &Configurator::messageSend);
        QTemporaryDir dir;
        if (duringBackup) {
            rig.unit.clearRecords();
            bool gone = false;
            connect(&rig.server, &SimTcpServer::received, this, [&]() {
                if (!gone
                    && rig.unit.receivedRequests().contains(
                        Device::readFileRequest(Device::namedFileCommand, QStringLiteral("meta.txt"), 1))) {
                    gone = true;
                    rig.server.goAway();
                }
            });
            configurator.uiEventHappened(TvEvents::USER_PRESSED_SAVE_CONFIGURATION_TO_FILE,
                QVariantList { QUrl::fromLocalFile(dir.filePath("backup.Q7")).toString(), true });
            QTRY_VERIFY_WITH_TIMEOUT(gone, chainTimeoutMs);
            disconnect(&rig.server, &SimTcpServer::received, this, nullptr);
        } else {
            rig.server.goAway();
        }
        QTRY_VERIFY_WITH_TIMEOUT(!removed.isEmpty(), 3 * chainTimeoutMs);
        QCOMPARE(notified.size(), duringBackup ? 0 : 1);
        QCOMPARE(QFile::exists(automatic), !duringBackup);
        QCOMPARE(texts(messages).contains("#DeviceRemovedNothingKept"), duringBackup);
        QVERIFY(!QFile::exists(dir.filePath("backup.Q7")));
        QFile::remove(automatic);
    }

    // The unit is lost after a read while the automatic save is refused: unit 1's document holds a group more than a
    // unit keeps, or the file's place takes no file. That is no read that left nothing: the user reads why, the views
    // are not closed, and the registries keep the configuration, which the user can mend and save to a file.
    void unitLostWithTheAutomaticSaveRefusedKeepsTheViews_data()
    {
        QTest::addColumn<bool>("fullDocument");
        QTest::newRow("a document beyond what a unit keeps") << true;
        QTest::newRow("a file that cannot be written") << false;
    }

    void unitLostWithTheAutomaticSaveRefusedKeepsTheViews()
    {
        QFETCH(bool, fullDocument);
        Rig rig;
        rig.simulateInstallation();
        QVERIFY(rig.findUnit());
        QVERIFY(rig.load());
        Configurator& configurator = *rig.configurator;
        const QString automatic = Configurator::temporaryFilePath(QStringLiteral("Report.Q7"));
        const auto cleared = automaticSaveCleared(automatic);
        EventGroupManager& groups = *EventGroupManager::instance();
        QList<QSharedPointer<EventGroupModel>> beyond;
        if (fullDocument) {
            // As no edit of the program leaves it, but a document read whole may come close: 4097 groups.
            for (int i = groups.getEventGroupsOfCanId(1).size(); i <= 4096; ++i) {
                beyond.append(groupOnUnit1(QString::number(i)));
            }
            groups.addEventGroups(beyond);
        } else {
            // A folder where the file would be: nothing can be written there.
            QVERIFY(QDir().mkpath(automatic));
        }
        const int held = groups.getEventGroups().size();
        QSignalSpy removed(&configurator, &Configurator::deviceRemoved);
        QSignalSpy notified(&configurator, &Configurator::notifyUserDeviceRemoved);
        QSignalSpy messages(&configurator, &Configurator::messageSend);
        rig.server.goAway();
        QTRY_VERIFY_WITH_TIMEOUT(texts(messages).join('|').contains("#DeviceRemoved"), 3 * chainTimeoutMs);
        const QString shown = texts(messages).join('|');
        QVERIFY2(shown.contains("#DeviceRemovedNotSaved #SaveToFile"), qPrintable(shown));
        QVERIFY(!shown.contains("#DeviceRemovedNothingKept"));
        QCOMPARE(removed.size(), 0);
        QCOMPARE(notified.size(), 0);
        QCOMPARE(groups.getEventGroups().size(), held);
        QCOMPARE(QFileInfo(automatic).isFile(), false);

        // Mended, the configuration is saved to a file of the user's.
        if (fullDocument) {
            groups.deleteEventGroup(beyond.last()->getUiId());
            QCOMPARE(groups.getEventGroups().size(), held - 1);
        } else {
            clearAutomaticSave(automatic);
        }
        QTemporaryDir dir;
        QSignalSpy status(&configurator, &Configurator::updateControlUnitStatus);
        QVERIFY(configurator.saveConfigurationToFile(
            QUrl::fromLocalFile(dir.filePath("mended.Q7")).toString(), false, true));
        QVERIFY(statuses(status).contains(MetaModule::SAVING_TO_FILE_SUCCESS));
        QVERIFY(QFileInfo(dir.filePath("mended.Q7")).isFile());
    }

    // The unit comes back while the views keep a configuration whose automatic save was refused: no file holds that
    // configuration, so the found unit is not read over it. Once the user saved it to a file of their own, or the
    // automatic save kept it at a later loss, the unit is read as any unit found again is.
    void unitFoundAgainIsNotReadOverTheEditsNoFileHolds_data()
    {
        QTest::addColumn<bool>("savedByTheUser");
        QTest::newRow("saved to the user's file") << true;
        QTest::newRow("kept by the automatic save at the next loss") << false;
    }

    void unitFoundAgainIsNotReadOverTheEditsNoFileHolds()
    {
        QFETCH(bool, savedByTheUser);
        Rig rig;
        rig.simulateInstallation();
        QVERIFY(rig.findUnit());
        QVERIFY(rig.load());
        Configurator& configurator = *rig.configurator;
        const QString automatic = Configurator::temporaryFilePath(QStringLiteral("Report.Q7"));
        const auto cleared = automaticSaveCleared(automatic);
        // The user's edit: a group of its own; the automatic save finds a folder in its file's place.
        EventGroupManager::instance()->addEventGroups({ groupOnUnit1(QStringLiteral("kept after the loss")) });
        const int held = EventGroupManager::instance()->getEventGroups().size();
        QVERIFY(QDir().mkpath(automatic));
        const quint16 port = rig.server.port();
        QSignalSpy messages(&configurator, &Configurator::messageSend);
        QSignalSpy statusTexts(&configurator, &Configurator::newStatusMessage);
        rig.server.goAway();
        QTRY_VERIFY_WITH_TIMEOUT(texts(messages).join('|').contains("#DeviceRemovedNotSaved"), 3 * chainTimeoutMs);

        QSignalSpy status(&configurator, &Configurator::updateControlUnitStatus);
        QVERIFY(rig.server.listen(port));
        QTRY_VERIFY_WITH_TIMEOUT(texts(statusTexts).contains("#ControlUnitFound"), 6 * chainTimeoutMs);
        QCoreApplication::processEvents();
        QCOMPARE(EventGroupManager::instance()->getEventGroups().size(), held);
        QVERIFY(!statuses(status).contains(MetaModule::LOADING));
        QVERIFY(texts(messages).contains("#ControlUnitFoundReadAfterSave"));

        clearAutomaticSave(automatic);
        if (!savedByTheUser) {
            QSignalSpy removed(&configurator, &Configurator::deviceRemoved);
            rig.server.goAway();
            QTRY_VERIFY_WITH_TIMEOUT(removed.size() == 1, 3 * chainTimeoutMs);
            const QVariantMap saved = FileManager::readSavedMap(QUrl::fromLocalFile(automatic).toString());
            QVERIFY(QJsonDocument::fromVariant(saved).toJson().contains("kept after the loss"));
            QVERIFY(rig.server.listen(port));
            QTRY_VERIFY_WITH_TIMEOUT(statuses(status).contains(MetaModule::LOADED), 6 * chainTimeoutMs);
            QCOMPARE(rig.loaded(), rig.expected);
            return;
        }
        QTemporaryDir dir;
        const QString chosen = dir.filePath("edited.Q7");
        configurator.uiEventHappened(TvEvents::USER_PRESSED_SAVE_CONFIGURATION_TO_FILE,
            QVariantList { QUrl::fromLocalFile(chosen).toString(), false });
        QVERIFY(statuses(status).contains(MetaModule::SAVING_TO_FILE_SUCCESS));
        const QVariantMap saved = FileManager::readSavedMap(QUrl::fromLocalFile(chosen).toString());
        QVERIFY(QJsonDocument::fromVariant(saved).toJson().contains("kept after the loss"));
        QTRY_VERIFY_WITH_TIMEOUT(statuses(status).contains(MetaModule::LOADED), 3 * chainTimeoutMs);
        QCOMPARE(rig.loaded(), rig.expected);
    }

    // The commissioning tool's search while its unit is busy with the restart that ends a save is kept, not refused
    // as a request on a busy unit, and answered: by the identification once the unit is read again, or once the unit
    // is free when that read fails while the unit stays linked.
    void searchDuringTheRestartAfterASaveIsAnswered_data()
    {
        QTest::addColumn<bool>("readFails");
        QTest::newRow("the unit read again") << false;
        QTest::newRow("the read after the restart fails") << true;
    }

    void searchDuringTheRestartAfterASaveIsAnswered()
    {
        QFETCH(bool, readFails);
        Rig rig;
        rig.simulateUnits({ { 0, { Type::MM, Type::PM, Type::CM, Type::DM } } });
        rig.configurator = std::make_unique<Configurator>(ProductRegistry::KLV5200_PLUS_VKS, false);
        Configurator* plugin = rig.configurator.get();
        QSignalSpy found(plugin, &Configurator::foundControlUnit);
        plugin->uiEventHappened(TvEvents::START_SEARCHING, QVariant());
        QTRY_VERIFY_WITH_TIMEOUT(!found.isEmpty(), chainTimeoutMs);
        QVERIFY(rig.load());
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);

        QSignalSpy messages(plugin, &Configurator::newStatusMessage);
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        const QString restarting = QCoreApplication::translate("Device", "#RestartConnectedDevice");
        bool searched = false;
        bool linkedAndBusy = false;
        const QMetaObject::Connection search
            = connect(plugin, &Configurator::newStatusMessage, this, [&](const QString& message) {
                  if (searched || message != restarting) {
                      return;
                  }
                  searched = true;
                  linkedAndBusy = plugin->getDevice()->hasConnection() && plugin->getDevice()->isBusy();
                  if (readFails) {
                      // The unit leaves its parameters unanswered after the restart: the read fails.
                      SimFault broken;
                      broken.kind = SimFault::NoAnswer;
                      broken.match = QByteArray("\x29\x00\x00", 3);
                      broken.times = -1;
                      rig.unit.addFault(broken);
                  }
                  found.clear();
                  plugin->uiEventHappened(TvEvents::START_SEARCHING, QVariant());
              });
        plugin->uiEventHappened(TvEvents::USER_PRESSED_VKS_SAVE, 0);
        QTRY_VERIFY_WITH_TIMEOUT(searched, chainTimeoutMs);
        disconnect(search);
        QVERIFY(linkedAndBusy);
        if (readFails) {
            QTRY_VERIFY2_WITH_TIMEOUT(statuses(status).contains(MetaModule::SAVING_FAILED),
                qPrintable(texts(messages).join('|')), 2 * chainTimeoutMs);
            QVERIFY(plugin->getDevice()->hasConnection());
        }
        QTRY_VERIFY2_WITH_TIMEOUT(!found.isEmpty(), qPrintable(texts(messages).join('|')), 2 * chainTimeoutMs);
        QVERIFY2(!texts(messages).contains(QCoreApplication::translate("Configurator", "#DeviceBusy")),
            qPrintable(texts(messages).join('|')));
        QCOMPARE(statuses(status).contains(MetaModule::SAVING_FAILED), readFails);
    }

    // In the offline variant the link's state changes nothing: no device, no replacement.
    void offlineVariantIgnoresTheLink()
    {
        Rig rig;
        rig.server.goAway();
        rig.hid->setPresent(false);
        LinkTimings slow = SimLink::fastTimings();
        slow.reconnectPauseMs = 60000;
        LinkTimings::setCurrent(slow);
        rig.configurator = std::make_unique<Configurator>(ProductRegistry::KLV5200_PLUS, false);
        rig.configurator->initializeVirtualDevice();
        ITvConnection* link = ControllerConnection::shared();
        QTest::qWait(100);
        QCOMPARE(ControllerConnection::shared(), link);
        QCOMPARE(rig.configurator->getReconnectCount(), 0);
        QVERIFY(!rig.configurator->getDevice());
    }
};

QTEST_GUILESS_MAIN(tst_ConfiguratorConnection)
#include "tst_ConfiguratorConnection.moc"
