// The device's results and hardware events as the plug-in controller turns them into unit states, status texts and
// signals for the views, on a controller that found and read the simulated installation (two units) over TCP.
#include "ConfiguratorTestRig.h"

#include <QAbstractProxyModel>

#include "link/Device.h"
#include "managers/LiveDataPoller.h"
#include "report/MetaDataModel.h"

#include <QVersionNumber>

using namespace ConfiguratorTestRig;
using Items = QHash<StandardModuleModel::ConfigItems, QVariant>;

Q_DECLARE_METATYPE(TvEvents::HardwareEvents)

namespace {

// Turns the recorded updateControlUnitStatus signals into readable lines of unit number and status
// key, in the order sent. The arguments 2 and FW_UPDATE_FINISHED become "2 FW_UPDATE_FINISHED", so
// a failed comparison shows names instead of enum numbers.
QStringList unitStates(const QSignalSpy& spy)
{
    QStringList result;
    const QMetaEnum keys = QMetaEnum::fromType<MetaModule::Status>();
    for (const QList<QVariant>& s : spy) {
        result
            << QStringLiteral("%1 %2").arg(s.at(0).toInt()).arg(keys.valueToKey(s.at(1).value<MetaModule::Status>()));
    }
    return result;
}

} // namespace

// One controller, loaded once, serves all tests, and Qt Test runs them in the order declared. Most
// call the controller's handlers directly with made-up results and compare the signals that come
// out. State carries over: a test that changes the loading flag, the groups or the registries
// affects those after it, so the destructive ones stand at the end.
class tst_ConfiguratorResults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // Registers the enum by name, so that a signal spy can store it as an argument.
        qRegisterMetaType<MetaModule::Status>();
        mRig = std::make_unique<Rig>();
        mRig->simulateInstallation();
        QVERIFY(mRig->findUnit());
        QVERIFY(mRig->load());
        mPlugin = mRig->configurator.get();
        // Fixes the kind of link the tests run on: one without firmware update.
        QVERIFY(!mPlugin->getDevice()->isFirmwareUpdateSupported());
    }

    void cleanupTestCase() { mRig.reset(); }

    // Against the control-module image the program carries; over TCP the start page first hears "up to date".
    void firmwareComparison_data()
    {
        // The installed version is a keyword, resolved in the test against whatever image the
        // program carries, and the day offset is added to that image's date. The rows therefore
        // stay valid when a new image is built in.
        QTest::addColumn<QString>("installed");
        QTest::addColumn<int>("dayOffset");
        QTest::addColumn<bool>("validDate");
        QTest::addColumn<QString>("result");
        // The version decides first and the date only breaks a tie: a higher version 400 days
        // older is up to date, a lower one 400 days newer is outdated. With equal versions one day
        // earlier is enough to be outdated.
        QTest::newRow("same version, same day") << "same" << 0 << true << "up to date";
        QTest::newRow("same version, later") << "same" << 3 << true << "up to date";
        QTest::newRow("same version, earlier") << "same" << -1 << true << "outdated";
        QTest::newRow("higher version, earlier") << "higher" << -400 << true << "up to date";
        QTest::newRow("lower version, later") << "lower" << 400 << true << "outdated";
        QTest::newRow("no version") << "none" << 0 << true << "no check";
        QTest::newRow("no date") << "same" << 0 << false << "no check";
    }

    void firmwareComparison()
    {
        QFETCH(QString, installed);
        QFETCH(int, dayOffset);
        QFETCH(bool, validDate);
        QFETCH(QString, result);
        FirmwareManager* firmware = FirmwareManager::instance();
        QVERIFY(firmware);
        const QVersionNumber available = QVersionNumber::fromString(firmware->getFirmwareVersion(Type::CM));
        QDate availableDate = QDate::fromString(firmware->getFirmwareDate(Type::CM), QStringLiteral("d.M.yyyy"));
        QVERIFY(availableDate.isValid());
        // Without this the "lower" row would mean nothing, because its version 0 must be truly
        // below the available one.
        QVERIFY(available.segmentCount() > 0 && available > QVersionNumber(0));
        QString version = available.toString();
        if (installed == QLatin1String("higher")) {
            // Raising the major number alone is enough: an available 2.4.1 gives 3, which compares
            // higher.
            version = QVersionNumber(available.majorVersion() + 1).toString();
        } else if (installed == QLatin1String("lower")) {
            version = QStringLiteral("0");
        } else if (installed == QLatin1String("none")) {
            // Text without a leading number parses to a null version, which stands for a unit
            // whose version cannot be read.
            version = QStringLiteral("not a version");
        }
        Items infos;
        infos.insert(StandardModuleModel::FIRMWARE_VERSION, version);
        // An invalid QDate stands for a unit that sent no usable date; the version is still given,
        // so the date alone must stop the check.
        infos.insert(StandardModuleModel::FIRMWARE_DATE, validDate ? availableDate.addDays(dayOffset) : QDate());
        // The unit's own address and the last address of the installation, expected back as the
        // first two arguments of foundControlUnit.
        infos.insert(StandardModuleModel::MM_CAN_ADDRESS, 1);
        infos.insert(StandardModuleModel::MM_CAN_LAST_ADDRESS, 2);

        QSignalSpy checks(mPlugin, &Configurator::firmwareCheck);
        QSignalSpy found(mPlugin, &Configurator::foundControlUnit);
        mPlugin->onModuleInfosReady(infos);
        QStringList got;
        for (const auto& c : checks) {
            got << (c.at(0).toBool() ? "up to date" : "outdated");
            // Every check names the version the program carries, not the installed one, whatever
            // its outcome.
            QCOMPARE(c.at(2).toString(), available.toString());
        }
        if (result == QLatin1String("no check")) {
            QCOMPARE(got, QStringList());
        } else {
            // Two signals come for one result: the early "up to date" and then the real
            // comparison. The getter must agree with the second one.
            QCOMPARE(got, (QStringList { "up to date", result }));
            QCOMPARE(mPlugin->getIsFirmwareUpToDate(), result == QLatin1String("up to date"));
        }
        // The unit is announced and monitoring runs in every row, also when version or date is
        // missing: a skipped check must not hold up the connection.
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().at(0).toInt(), 1);
        QCOMPARE(found.first().at(1).toInt(), 2);
        QVERIFY(mPlugin->getDevice()->isMonitoring());
    }

    // Both rows send the same date and differ only in the enabled flag, so the flag alone decides
    // whether the views get it.
    void maintenanceDateOfAFoundUnit_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("enabled") << true << QDate(2027, 3, 1);
        QTest::newRow("disabled") << false << QDate();
    }

    void maintenanceDateOfAFoundUnit()
    {
        QFETCH(bool, enabled);
        Items infos;
        infos.insert(StandardModuleModel::CM_MAINTENANCE_ENABLED, enabled);
        infos.insert(StandardModuleModel::CM_MAINTENANCE_DATE_TIME, QDate(2027, 3, 1));
        QSignalSpy found(mPlugin, &Configurator::foundControlUnit);
        mPlugin->onModuleInfosReady(infos);
        QCOMPARE(found.size(), 1);
        // A disabled maintenance reaches the views as an invalid date, although the unit still has
        // one stored.
        QTEST(found.first().at(2).toDate(), "expected");
    }

    // Each row lists everything the event may cause in three signals: unit states, popup messages
    // and status texts. An empty list is an expectation too, namely that nothing is sent there.
    void hardwareEvents_data()
    {
        QTest::addColumn<int>("event");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QStringList>("states");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("status");
        // The event carries no value, and the state goes out under 31 rather than under one of the
        // two units, 1 and 2.
        QTest::newRow("saved") << int(TvEvents::CONFIGURATION_SAVED) << QVariant() << QStringList { "31 SAVED" }
                               << QStringList() << QStringList();
        // The second entry of the list is the unit whose state changes: 1, 2, 1 gives the state
        // for unit 2.
        QTest::newRow("one module flashed")
            << int(TvEvents::FIRMWARE_UPDATE_FINISHED) << QVariant(QVariantList { 1, 2, 1 })
            << QStringList { "2 FW_UPDATE_FINISHED" } << QStringList() << QStringList { "#FirmwareUpdateFinished" };
        QTest::newRow("unit missing") << int(TvEvents::CONTROLUNIT_MISSING) << QVariant(QVariantList { 3, 3 })
                                      << QStringList() << QStringList()
                                      << QStringList { "#ControlUnitMissing #CanId 3" };
        QTest::newRow("transport error") << int(TvEvents::HID_ERROR_OCCURED) << QVariant(QStringLiteral("hid gone"))
                                         << QStringList() << QStringList { "hid gone" } << QStringList();
        QTest::newRow("three IMKs") << int(TvEvents::TRIPLE_IMK) << QVariant() << QStringList()
                                    << QStringList { "#3 IMKs were recognized! A maximum of 2 IMKs are supported per "
                                                     "control unit. The perfect functionality of the control unit and "
                                                     "the software cannot be guaranteed with 3 IMKs." }
                                    << QStringList();
        // This row and the next are events that must pass without any of the three signals.
        QTest::newRow("found connection")
            << int(TvEvents::FOUND_CONNECTION) << QVariant() << QStringList() << QStringList() << QStringList();
        QTest::newRow("unit found") << int(TvEvents::CONTROL_UNIT_FOUND) << QVariant() << QStringList() << QStringList()
                                    << QStringList();
        // A number cast to the enum without a named event behind it must be ignored quietly.
        QTest::newRow("beyond the known events") << 12 << QVariant() << QStringList() << QStringList() << QStringList();
    }

    void hardwareEvents()
    {
        QFETCH(int, event);
        QFETCH(QVariant, value);
        QSignalSpy states(mPlugin, &Configurator::updateControlUnitStatus);
        QSignalSpy messages(mPlugin, &Configurator::messageSend);
        QSignalSpy status(mPlugin, &Configurator::newStatusMessage);
        // The table holds plain integers, so the cast can also produce the value that has no name.
        mPlugin->onHardwareEventHappened(TvEvents::HardwareEvents(event), value);
        QTEST(unitStates(states), "states");
        QTEST(texts(messages), "messages");
        QTEST(texts(status), "status");
    }

    // The flashed module's installed version goes to the views (empty for a module the registry does not hold).
    void flashedModuleVersion()
    {
        QSignalSpy versions(mPlugin, &Configurator::updateFWVersion);
        // The signal must come even though the lookup finds no module: the third argument names
        // the item and the fourth carries the empty version.
        mPlugin->onHardwareEventHappened(TvEvents::FIRMWARE_UPDATE_FINISHED, QVariantList { 1, 9, 9 });
        QCOMPARE(versions.size(), 1);
        QCOMPARE(versions.first().at(3).toString(), QString());
        QCOMPARE(
            versions.first().at(2).value<StandardModuleModel::ConfigItems>(), StandardModuleModel::FIRMWARE_VERSION);
    }

    // A unit the installation misses is shown as missing, with the placeholder entry.
    void missingUnitIsShownAsMissing()
    {
        // The missing unit goes through the same two signals that build up a unit in the views,
        // first its frame with both addresses from the event, then one entry to fill it.
        QSignalSpy init(mPlugin, &Configurator::initializeControlUnit);
        QSignalSpy fill(mPlugin, &Configurator::fillControlUnit);
        mPlugin->onHardwareEventHappened(TvEvents::CONTROLUNIT_MISSING, QVariantList { 3, 3 });
        QCOMPARE(init.size(), 1);
        QCOMPARE(init.first().at(0).toInt(), 3);
        QCOMPARE(init.first().at(1).toInt(), 3);
        QCOMPARE(fill.size(), 1);
        QCOMPARE(fill.first().at(2).toString(), QStringLiteral("Lucky"));
        // Besides the placeholder text the sixth argument must be true for this entry.
        QVERIFY(fill.first().at(5).toBool());
    }

    void passwords()
    {
        QSignalSpy secured(mPlugin, &Configurator::isPasswordSecured);
        // Three calls, but only two signals: a text marks unit 1 as secured, an empty one marks
        // unit 2 as not secured, and the last call, with the flag set to true, sends none.
        mPlugin->onPasswordReady(1, QStringLiteral("ab12"), false);
        mPlugin->onPasswordReady(2, QString(), false);
        mPlugin->onPasswordReady(1, QStringLiteral("ab12"), true);
        QCOMPARE(secured.size(), 2);
        QCOMPARE(secured.at(0), (QList<QVariant> { 1, true }));
        QCOMPARE(secured.at(1), (QList<QVariant> { 2, false }));
        QCOMPARE(mPlugin->getPasswordSecured().value(1), true);

        // A deletion the units did not confirm leaves them secured, and says so; a confirmed one empties both stores.
        QSignalSpy states(mPlugin, &Configurator::updateControlUnitStatus);
        QSignalSpy status(mPlugin, &Configurator::newStatusMessage);
        QSignalSpy deleted(mPlugin, &Configurator::fileDeleted);
        // fileDeleted is sent even for a failed deletion; only the status text, the unit state and
        // the remembered flags tell the two outcomes apart.
        mPlugin->onFileDeleted(QStringLiteral("passwd.txt"), false);
        QCOMPARE(deleted.size(), 1);
        QCOMPARE(texts(status), QStringList { "#PasswordNotDeleted" });
        QCOMPARE(unitStates(states), QStringList { "31 SAVING_FAILED" });
        QCOMPARE(mPlugin->getPasswordSecured().value(1), true);
        // The spies are emptied so that the second deletion is compared on its own.
        status.clear();
        states.clear();
        mPlugin->onFileDeleted(QStringLiteral("passwd.txt"), true);
        QCOMPARE(texts(status), QStringList { "#PasswordDeleted" });
        QCOMPARE(unitStates(states), QStringList { "31 PASSWORD_SAVED" });
        QVERIFY(mPlugin->getPasswordSecured().isEmpty());
        // The map only says which units are secured. That the old password is no longer accepted
        // shows that the stored password itself is gone too.
        QSignalSpy checked(mPlugin, &Configurator::passwordChecked);
        mPlugin->checkPassword(QStringLiteral("ab12"));
        QCOMPARE(checked.first().first().toBool(), false);
    }

    void logDeletion_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("status");
        // Both log names are known, and failure has its own text. Any other file still gives
        // fileDeleted but no status text, so the row with the configuration file expects an empty
        // list.
        QTest::newRow("log.bin deleted") << "log.bin" << true << QStringList { "#LogDeleted" };
        QTest::newRow("log.txt failed") << "log.txt" << false << QStringList { "#LogDeletedFailed" };
        QTest::newRow("another file") << "wificfg.jsn" << true << QStringList();
    }

    void logDeletion()
    {
        QFETCH(QString, file);
        QFETCH(bool, ok);
        QSignalSpy status(mPlugin, &Configurator::newStatusMessage);
        QSignalSpy deleted(mPlugin, &Configurator::fileDeleted);
        mPlugin->onFileDeleted(file, ok);
        QCOMPARE(deleted.size(), 1);
        QTEST(texts(status), "status");
    }

    void reportMetaData()
    {
        MetaDataModel* model = mPlugin->getMetaDataModel();
        // Set beforehand because the data below has no "obj" key: a missing key must empty its
        // field, or the text of an earlier unit would stay in the form.
        model->setObject(QStringLiteral("old object"));
        mPlugin->onReportMetaDataReady(
            R"({"proN":"Tower","const":"Builder","cust":"Owner","date":"01.02.2027","repres":"Jane"})");
        QCOMPARE(model->project(), QStringLiteral("Tower"));
        QCOMPARE(model->constructor(), QStringLiteral("Builder"));
        QCOMPARE(model->customer(), QStringLiteral("Owner"));
        QCOMPARE(model->object(), QString());
        QCOMPARE(model->serviceDate(), QStringLiteral("01.02.2027"));
        QCOMPARE(model->serviceRepresentative(), QStringLiteral("Jane"));
        // Empty data is different from data with missing keys: it changes nothing, so the project
        // read before stays.
        mPlugin->onReportMetaDataReady(QByteArray());
        QCOMPARE(model->project(), QStringLiteral("Tower"));
    }

    // Before a configuration was loaded the loss only tells the views; once per loss.
    void unitLostBeforeLoading()
    {
        // The rig has already loaded a configuration, so the flag is set back to put the
        // controller in the state before loading.
        mPlugin->setInitialLoading(true);
        QSignalSpy removed(mPlugin, &Configurator::deviceRemoved);
        QSignalSpy notify(mPlugin, &Configurator::notifyUserDeviceRemoved);
        mPlugin->onHardwareEventHappened(TvEvents::DEVICE_REMOVED, QVariant());
        // The second event repeats the same loss and must add no signal.
        mPlugin->onHardwareEventHappened(TvEvents::DEVICE_REMOVED, QVariant());
        QCOMPARE(removed.size(), 1);
        QCOMPARE(notify.size(), 0);
    }

    // Loaded, the view variant asks for the first unit's time and leaves the others pending; a later loss tells
    // the user and stops the live data.
    void loadedThenLost()
    {
        // The view variant is switched on only for this part, since it decides what happens after
        // loading.
        mPlugin->setViewPluginStarted(true);
        QSignalSpy states(mPlugin, &Configurator::updateControlUnitStatus);
        // The value is the unit that was loaded. The event also ends the initial loading, which
        // the previous test had switched on again.
        mPlugin->onHardwareEventHappened(TvEvents::CONFIGURATION_LOADED, 1);
        QCOMPARE(unitStates(states), QStringList { "1 LOADED" });
        QVERIFY(!mPlugin->isInitialLoading());
        // With units 1 and 2 installed, unit 1 is being asked and only 2 is left in the list.
        QCOMPARE(mPlugin->getDevice()->pendingCanIds(), QList<char> { 2 });
        // The request that was started must end before the variant is switched off and the loss is
        // simulated, or its answer would fall into the next part.
        QTRY_VERIFY_WITH_TIMEOUT(!mPlugin->getDevice()->isBusy(), chainTimeoutMs);
        mPlugin->setViewPluginStarted(false);

        // The poller is started so that finding it stopped at the end means something.
        ModuleManager::instance()->startLiveData();
        QSignalSpy removed(mPlugin, &Configurator::deviceRemoved);
        QSignalSpy notify(mPlugin, &Configurator::notifyUserDeviceRemoved);
        QSignalSpy closeBox(mPlugin, &Configurator::closeLiveDataBox);
        mPlugin->onHardwareEventHappened(TvEvents::DEVICE_REMOVED, QVariant());
        // The previous test already reported a loss. With a configuration loaded in between, this
        // one is reported again, now with the user notice and the closed live data box.
        QCOMPARE(removed.size(), 1);
        QCOMPARE(notify.size(), 1);
        QCOMPARE(closeBox.size(), 1);
        QVERIFY(!ModuleManager::instance()->liveDataPoller()->isRunning());
    }

    // Runs last: the changed module composition drops every group (not in the commissioning tool).
    void changedCompositionDropsTheGroups()
    {
        // At least one group must exist, otherwise the empty list at the end would prove nothing.
        EventGroupManager::instance()->createEventGroup(EventGroupModel::SHEV);
        QSignalSpy messages(mPlugin, &Configurator::messageSend);
        mPlugin->onHardwareEventHappened(TvEvents::CONTROLUNIT_CONSTRUCTION_DIFFERENT, QVariant());
        QCOMPARE(
            texts(messages), QStringList { "#The module configuration was changed. All eventgroups are deleted." });
        QVERIFY(EventGroupManager::instance()->getEventGroups().isEmpty());
    }

    // Runs last: a reset keeps the three registries (emptied) and replaces the firmware store and the check
    // service; the replaced ones are gone, so a unit that keeps coming back piles nothing up.
    void resetKeepsTheRegistries()
    {
        ModuleManager* modules = ModuleManager::instance();
        EventGroupManager* groups = EventGroupManager::instance();
        DataPointManager* dataPoints = DataPointManager::instance();
        // QPointers show whether the replaced objects are really destroyed; the three registries
        // are held as plain pointers because they must stay the same objects.
        QPointer<FirmwareManager> firmware = FirmwareManager::instance();
        QPointer<ConfigurationCheckService> checks = ConfigurationCheckService::instance();
        QVERIFY(!modules->getAllModules().isEmpty());
        // Two resets in a row, so that the objects created by the first must be cleaned up by the
        // second as well.
        mPlugin->resetManagerInstances();
        mPlugin->resetManagerInstances();
        QCOMPARE(ModuleManager::instance(), modules);
        QCOMPARE(EventGroupManager::instance(), groups);
        QCOMPARE(DataPointManager::instance(), dataPoints);
        QVERIFY(modules->getAllModules().isEmpty());
        // There must be a new instance at once, before the old one's deferred deletion is
        // delivered, so callers find no gap.
        QVERIFY(FirmwareManager::instance() && FirmwareManager::instance() != firmware.data());
        QVERIFY(ConfigurationCheckService::instance() && ConfigurationCheckService::instance() != checks.data());
        // Objects released with deleteLater live until their event is delivered. Sending those
        // events here makes the following checks independent of the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!firmware);
        QVERIFY(!checks);
        // After two resets a leftover would make the count two or three.
        QCOMPARE(mPlugin->findChildren<FirmwareManager*>().size(), 1);
        QCOMPARE(mPlugin->findChildren<ConfigurationCheckService*>().size(), 1);
        // One proxy of the vent groups for every read, owned by the plug-in and showing the registry it kept.
        auto* first = qobject_cast<QAbstractProxyModel*>(mPlugin->property("ventgroups").value<QObject*>());
        QVERIFY(first);
        QCOMPARE(mPlugin->property("ventgroups").value<QObject*>(), first);
        QCOMPARE(first->parent(), mPlugin);
        QCOMPARE(first->sourceModel(), groups);
        // Because the proxy and its source both survive a reset, views bound to it need no new
        // binding.
        mPlugin->resetManagerInstances();
        QCOMPARE(mPlugin->property("ventgroups").value<QObject*>(), first);
        QCOMPARE(first->sourceModel(), groups);
    }

    // Whatever object of the plug-in announces status texts, each text reaches the plug-in's own signal, which the
    // application shows in the status box and writes to the status log.
    void everyStatusTextReachesTheStatusBox()
    {
        // The reset comes first because it replaces some of the senders: their connections to the
        // plug-in must be made again for the new objects.
        mPlugin->resetManagerInstances();
        QSignalSpy shown(mPlugin, &Configurator::newStatusMessage);
        QStringList senders;
        // The search covers the plug-in's whole object tree, so a sender added later as a child is
        // tested without changing this test.
        for (QObject* child : mPlugin->findChildren<QObject*>()) {
            if (child->metaObject()->indexOfSignal("newStatusMessage(QString)") < 0) {
                continue;
            }
            const QString name = QString::fromLatin1(child->metaObject()->className());
            const QString text = QStringLiteral("#probe of ") + name;
            shown.clear();
            // Calling the signal through the meta-object emits it without knowing the class. The
            // direct call means the emission has happened when it returns, so the spy can be read
            // at once.
            QVERIFY(QMetaObject::invokeMethod(child, "newStatusMessage", Qt::DirectConnection, Q_ARG(QString, text)));
            // Exactly one text is expected: none means a missing connection, two mean a double one
            // that would show every message twice.
            QVERIFY2(texts(shown) == QStringList { text }, qPrintable(name));
            senders << name;
        }
        // Guards the loop itself, which would pass without testing anything if it found no sender;
        // these three registries must be among them.
        for (const char* registry : { "ModuleManager", "EventGroupManager", "DataPointManager" }) {
            QVERIFY2(senders.contains(QString::fromLatin1(registry)), registry);
        }
    }

private:
    std::unique_ptr<Rig> mRig;
    // Points to the rig's configurator, which the rig owns, so it must not be deleted here or used
    // after the rig is reset.
    Configurator* mPlugin = nullptr;
};

QTEST_GUILESS_MAIN(tst_ConfiguratorResults)
#include "tst_ConfiguratorResults.moc"
