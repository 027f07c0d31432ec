// The flows the start page starts against the simulated installation, driven as the user drives them: the factory
// reset can be asked for, a format ends with a page the user can work with again, and a backup made before a format
// goes back onto the units.
#include "FrameViewRig.h"
#include "WholeTexts.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include "base/FileManager.h"
#include "managers/ModuleManager.h"
#include "model/eventgroups/Configuration.h"
#include "plugin/SavedConfigurationFile.h"

using namespace ConfiguratorTestRig;

class tst_StartPageFlows : public QObject
{
    Q_OBJECT

private:
    FrameViewRig frameRig;

    // The start page of the full configurator once the simulated unit is found and its buttons are shown.
    QQuickItem* startPageWithTheUnit()
    {
        ConfiguratorTestRig::Rig& sim = frameRig.simulatedInstallation();
        // Clocks that read as a date: one that does not is set at once, which restarts the unit under the flow.
        for (int canId = 1; canId <= sim.units; ++canId) {
            SimUnit unit = sim.unit.unit(canId);
            unit.clock = QByteArray("\x1E\x14\x0A\x0E\x03\x1A\x06", 7);
            sim.unit.setUnit(unit);
        }
        QQuickItem* page = frameRig.startPage();
        if (!page || !QTest::qWaitFor([page] { return page->property("isEnabled").toBool(); }, chainTimeoutMs)) {
            return nullptr;
        }
        // The unit is identified to the end (its password is read) before a flow can start.
        Configurator* plugin = frameRig.sim->configurator.get();
        if (!QTest::qWaitFor(
                [plugin] { return plugin->getDevice() && !plugin->getDevice()->isBusy(); }, chainTimeoutMs)) {
            return nullptr;
        }
        return page;
    }

    // What the controller refused of the views' requests: a page asks on its own for nothing it would be refused.
    static QStringList& refusals()
    {
        static QStringList refused;
        return refused;
    }

    static QtMessageHandler& previousHandler()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }

    static void recordRefusals(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtWarningMsg && message.contains(QLatin1String(" refused: "))) {
            refusals() << message;
        }
        previousHandler()(type, context, message);
    }

    static QObject* warningOf(QQuickItem* page) { return page->property("warningDialog").value<QObject*>(); }

    // Accepts the start page's warning dialog with its OK button.
    static bool acceptWarning(QmlViewRig& rig, QQuickItem* page)
    {
        QObject* dialog = warningOf(page);
        if (!dialog
            || !QTest::qWaitFor(
                [dialog] { return dialog->property("opened").toBool(); }, QmlViewRig::animationWaitMs)) {
            return false;
        }
        QQuickItem* ok = nullptr;
        for (QQuickItem* button : rig.findAll("popUpOkButton")) {
            if (button->isVisible()) {
                ok = button;
            }
        }
        return rig.click(ok);
    }

private slots:
    void initTestCase() { previousHandler() = qInstallMessageHandler(recordRefusals); }
    void init() { refusals().clear(); }
    void cleanup() { frameRig.reset(); }

    // A unit secured by a password keeps the page closed behind the password's overlay. The overlay covers the
    // unit's box, which it locks, and nothing else: everything it shows lies on it, and "Virtual device" above the
    // box and "Create on SD card" below it stay in view; the virtual device, which needs no unit, still starts.
    void passwordOverlayCoversOnlyTheUnitsBox()
    {
        ConfiguratorTestRig::Rig& sim = frameRig.simulatedInstallation();
        sim.unit.setFile(1, QStringLiteral("passwd.txt"),
            QCryptographicHash::hash(QByteArray::fromHex("1a2b"), QCryptographicHash::Keccak_512).toHex());
        QQuickItem* page = frameRig.startPage();
        QVERIFY(page);
        QmlViewRig& rig = frameRig.qml();
        QQuickItem* overlay = rig.find("passwordOverlayPart");
        QVERIFY(overlay);
        QTRY_VERIFY_WITH_TIMEOUT(overlay->isVisible(), chainTimeoutMs);
        Configurator* plugin = frameRig.sim->configurator.get();
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        // The box folds shut behind the overlay.
        QTest::qWait(500);
        rig.grab();
        QVERIFY(rig.screenshotIfAsked(QStringLiteral("start-page-password")));
        const auto sceneRect
            = [](QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
        const QRectF covered = sceneRect(overlay);
        QStringList faults;
        QQuickItem* box = rig.find("startControlUnitBox");
        QVERIFY(box);
        if (!WholeTexts::within(sceneRect(box), covered)) {
            faults << QStringLiteral("the unit's box is not covered");
        }
        for (const char* name : { "overlayPasswordField", "overlayOkButton" }) {
            QQuickItem* part = rig.find(QString::fromLatin1(name), overlay);
            QVERIFY2(part && part->isVisible(), name);
            if (!WholeTexts::within(sceneRect(part), covered)) {
                faults << QStringLiteral("%1 stands off the overlay").arg(QLatin1String(name));
            }
        }
        for (QQuickItem* shown : overlay->findChildren<QQuickItem*>()) {
            if (shown->inherits("QQuickImage") && WholeTexts::isShown(shown)
                && !WholeTexts::within(sceneRect(shown), covered)) {
                faults << QStringLiteral("the lock stands off the overlay");
            }
        }
        for (const char* name : { "virtualDeviceButton", "createOnSDCardButton" }) {
            QQuickItem* button = rig.find(QString::fromLatin1(name));
            QVERIFY2(button && button->isVisible(), name);
            if (sceneRect(button).intersects(covered)) {
                faults << QStringLiteral("%1 lies under the overlay").arg(QLatin1String(name));
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        QSignalSpy virtualStarted(page, SIGNAL(setVirtual()));
        QVERIFY(rig.click(rig.find("virtualDeviceButton")));
        QCOMPARE(virtualStarted.count(), 1);
        // The unit's clock reads invalid and a locked unit takes no setting: the page asks for nothing it would be
        // refused, so neither the view nor the controller has anything to warn of.
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
        QVERIFY2(refusals().isEmpty(), qPrintable(refusals().join('\n')));
    }

    // The start page's overlay follows the installation's lock, not the last unit read: with the connected unit
    // secured and unit 2, read last, without a password (or the other way round), the page ends the identification
    // locked behind the overlay, and a wrong password leaves it so. When unit 2's answer is cut short, the
    // identification fails with unit 2 not read: the overlay shows, and no password opens a unit not read.
    void startPageLockedWhicheverUnitIsReadLast_data()
    {
        QTest::addColumn<int>("secured");
        QTest::addColumn<bool>("cutShort");
        QTest::newRow("the connected unit") << 1 << false;
        QTest::newRow("unit 2, read last") << 2 << false;
        QTest::newRow("unit 2, its answer cut short") << 2 << true;
    }

    void startPageLockedWhicheverUnitIsReadLast()
    {
        QFETCH(int, secured);
        QFETCH(bool, cutShort);
        ConfiguratorTestRig::Rig& sim = frameRig.simulatedInstallation();
        sim.unit.setFile(secured, QStringLiteral("passwd.txt"),
            QCryptographicHash::hash(QByteArray::fromHex("1a2b"), QCryptographicHash::Keccak_512).toHex());
        if (cutShort) {
            SimFault fault;
            fault.kind = SimFault::SplitAnswer;
            fault.match = Device::readFileRequest(Device::namedFileCommand, QStringLiteral("passwd.txt"), 2);
            fault.keptBytes = 4;
            fault.delayMs = 2 * chainTimeoutMs;
            sim.unit.addFault(fault);
        }
        QQuickItem* page = frameRig.startPage();
        QVERIFY(page);
        QmlViewRig& rig = frameRig.qml();
        Configurator* plugin = frameRig.sim->configurator.get();
        QSignalSpy found(plugin, &Configurator::foundControlUnit);
        QSignalSpy messages(plugin, &Configurator::messageSend);
        QSignalSpy reads(plugin, &Configurator::isPasswordSecured);
        QTRY_VERIFY_WITH_TIMEOUT(!found.isEmpty() || !messages.isEmpty(), chainTimeoutMs);
        QCOMPARE(found.isEmpty(), cutShort);
        QCOMPARE(reads.size(), cutShort ? 1 : 2);
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        QTest::qWait(200);
        QQuickItem* overlay = rig.find("passwordOverlayPart");
        QVERIFY(overlay);
        QVERIFY(plugin->isLockedByPassword());
        QVERIFY2(overlay->isVisible(), "the overlay follows the last unit read");
        QVERIFY(cutShort || page->property("isPasswordLocked").toBool());
        plugin->uiEventHappened(TvEvents::CHECK_PASSWORD, QStringLiteral("ffff"));
        QVERIFY(overlay->isVisible());
        plugin->uiEventHappened(TvEvents::CHECK_PASSWORD, QStringLiteral("1a2b"));
        if (cutShort) {
            QTest::qWait(200);
            QVERIFY2(overlay->isVisible(), "a password opens a unit not read");
            QVERIFY(plugin->isLockedByPassword());
            return;
        }
        QTRY_VERIFY(!overlay->isVisible());
        QVERIFY(!page->property("isPasswordLocked").toBool());
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // The password may be read after the unit is found (a unit's own read, a unit back on its link): the page closes
    // behind the overlay as when it was read first, and what works on the unit is shut until the password is given;
    // a read that finds no password any more opens it again.
    void passwordReadAfterTheUnitLocksThePage()
    {
        QQuickItem* page = startPageWithTheUnit();
        QVERIFY(page);
        QmlViewRig& rig = frameRig.qml();
        QQuickItem* overlay = rig.find("passwordOverlayPart");
        QQuickItem* box = rig.find("startControlUnitBox");
        QQuickItem* sdCard = rig.find("createOnSDCardButton");
        QVERIFY(overlay && box && sdCard);
        QTRY_VERIFY(sdCard->isEnabled());
        QVERIFY(!overlay->isVisible());
        Configurator* plugin = frameRig.sim->configurator.get();
        const QString digest = QString::fromLatin1(
            QCryptographicHash::hash(QByteArray::fromHex("1a2b"), QCryptographicHash::Keccak_512).toHex());
        emit plugin->getDevice()->passwordReady(1, digest, false);
        QTRY_VERIFY(overlay->isVisible());
        QStringList open;
        if (!page->property("isPasswordLocked").toBool()) {
            open << QStringLiteral("the page is not locked");
        }
        if (box->property("isBoxOpen").toBool()) {
            open << QStringLiteral("the unit's box stays open");
        }
        for (const char* name : { "createOnSDCardButton", "loadConfigurationPart", "backupButtonsPart", "formatButton",
                 "factorySettingsPart" }) {
            QQuickItem* item = rig.find(QString::fromLatin1(name));
            if (item && item->isEnabled()) {
                open << QStringLiteral("%1 stays enabled").arg(QLatin1String(name));
            }
        }
        QVERIFY2(open.isEmpty(), qPrintable(open.join('\n')));
        QSignalSpy dialogs(page, SIGNAL(openDialog(int, bool, bool, QVariant, bool, QVariant)));
        rig.click(sdCard);
        QCOMPARE(dialogs.count(), 0);
        QQuickItem* virtualDevice = rig.find("virtualDeviceButton");
        QVERIFY(virtualDevice && virtualDevice->isEnabled());

        emit plugin->getDevice()->passwordReady(1, QString(), false);
        QTRY_VERIFY(!overlay->isVisible());
        QTRY_VERIFY(sdCard->isEnabled());
        QVERIFY(!page->property("isPasswordLocked").toBool());
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // A unit whose clock reads as no date gets the PC's time on its own, without a click. The clock is read while
    // the unit is still being identified, and the unit takes one request at a time: the set waits until the unit
    // is free, then goes once. Nothing is refused, the user is told of no busy unit, and the unit, which restarts
    // for the new time and is read again, is not set a second time.
    void invalidClockIsSetOnceTheUnitIsFree()
    {
        ConfiguratorTestRig::Rig& sim = frameRig.simulatedInstallation();
        for (int canId = 1; canId <= sim.units; ++canId) {
            SimUnit unit = sim.unit.unit(canId);
            unit.clock = QByteArray(7, '\0');
            sim.unit.setUnit(unit);
        }
        // The page as FrameViewRig::startPage() makes it, with the status texts heard from the start.
        sim.configurator = std::make_unique<Configurator>(ProductRegistry::KLV5200_PLUS, false);
        Configurator* plugin = sim.configurator.get();
        QSignalSpy messages(plugin, &Configurator::newStatusMessage);
        frameRig.view = std::make_unique<QmlViewRig>(plugin);
        QQuickItem* page
            = frameRig.view->load(FrameViewRig::folder + "StartOptions.qml", { { "pluginName", "KLV5200_PLUS" } });
        QVERIFY(page);
        const auto clockSets = [&sim]() {
            QList<int> canIds;
            for (const QByteArray& request : sim.unit.receivedRequests()) {
                if (request.startsWith(QByteArray("\xF1\x02", 2)) && request.size() > 2) {
                    canIds << static_cast<unsigned char>(request.at(2));
                }
            }
            return canIds;
        };
        QTRY_VERIFY_WITH_TIMEOUT(!clockSets().isEmpty(), chainTimeoutMs);
        // The set restarts the unit, which is found and read again: its clock then reads as a date.
        QTRY_VERIFY_WITH_TIMEOUT(page->property("isEnabled").toBool() && plugin->getDevice()
                && !plugin->getDevice()->isBusy() && sim.unit.unit(1).restarts > 0,
            chainTimeoutMs);
        QTest::qWait(3000);
        QTRY_VERIFY_WITH_TIMEOUT(plugin->getDevice() && !plugin->getDevice()->isBusy(), chainTimeoutMs);
        const QList<int> sets = clockSets();
        QCOMPARE(QSet<int>(sets.begin(), sets.end()).size(), sets.size());
        for (const int canId : sets) {
            const QByteArray clock = sim.unit.unit(canId).clock;
            QVERIFY2(clock.at(3) != 0 && clock.at(4) != 0, qPrintable(clock.toHex()));
        }
        QVERIFY2(refusals().isEmpty(), qPrintable(refusals().join('\n')));
        QVERIFY(!texts(messages).contains(QCoreApplication::translate("Configurator", "#DeviceBusy")));
        QVERIFY(!texts(messages).contains(QCoreApplication::translate("Device", "#DeviceBusy")));
        QVERIFY2(frameRig.qml().warnings().isEmpty(), qPrintable(frameRig.qml().warnings().join('\n')));
    }

    // The factory-settings button wakes with the other buttons once the unit is found, and asks before the reset.
    void factoryResetCanBeAskedFor()
    {
        QQuickItem* page = startPageWithTheUnit();
        QVERIFY(page);
        QmlViewRig& rig = frameRig.qml();
        QQuickItem* button = rig.find("factorySettingsButton");
        QVERIFY(button);
        QVERIFY(button->isVisible());
        QVERIFY(button->isEnabled());
        // The page is longer than the window: the button is pressed where it lies, not at a point of the window.
        QVERIFY(QMetaObject::invokeMethod(button, "clicked"));
        QObject* dialog = warningOf(page);
        QTRY_VERIFY_WITH_TIMEOUT(dialog->property("opened").toBool(), QmlViewRig::animationWaitMs);
        QVERIFY(dialog->property("isFactoryReset").toBool());
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // A change of the CAN addresses that the user does not confirm is not kept: the box shows the unit's values.
    void canAddressesCancelShowsTheUnitsValues()
    {
        QQuickItem* page = startPageWithTheUnit();
        QVERIFY(page);
        QmlViewRig& rig = frameRig.qml();
        QQuickItem* box = rig.find("canAddressesPart");
        QVERIFY(box);
        QObject* addresses = box->property("item").value<QObject*>();
        QVERIFY(addresses);
        QCOMPARE(addresses->property("controlUnitCanId").toInt(), 1);
        QCOMPARE(addresses->property("controlUnitCanIdsCount").toInt(), 2);
        QVERIFY(QMetaObject::invokeMethod(addresses, "initializeValues", Q_ARG(QVariant, 5), Q_ARG(QVariant, 7)));
        QVERIFY(QMetaObject::invokeMethod(page, "saveCanAddresses"));
        QObject* dialog = warningOf(page);
        QTRY_VERIFY_WITH_TIMEOUT(dialog->property("opened").toBool(), QmlViewRig::animationWaitMs);
        QQuickItem* cancel = nullptr;
        for (QQuickItem* button : rig.findAll("popUpCancelButton")) {
            if (button->isVisible()) {
                cancel = button;
            }
        }
        QVERIFY(rig.click(cancel));
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->property("opened").toBool(), QmlViewRig::animationWaitMs);
        QCOMPARE(addresses->property("controlUnitCanId").toInt(), 1);
        QCOMPARE(addresses->property("controlUnitCanIdsCount").toInt(), 2);
        QVERIFY(!dialog->property("isSave").toBool());
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // A backup read for a restore offers a button for each unit it holds: a lone unit 0 whose last address is 2
    // gets the button of unit 0, not those of units 1 and 2; the installation's file those of units 1 and 2.
    void restoreButtonsNameTheFilesUnits()
    {
        QQuickItem* page = startPageWithTheUnit();
        QVERIFY(page);
        QmlViewRig& rig = frameRig.qml();
        Configurator* plugin = frameRig.sim->configurator.get();
        QTemporaryDir dir;
        const auto savedFile = [&dir](const QString& name, int count, const QMap<int, QByteArray>& documents) {
            QVariantMap map { { QStringLiteral("userName"), QString() },
                { QStringLiteral("windowsversion"), QStringLiteral("1.6.1") },
                { QStringLiteral("indicatorCanIdsCount"), count } };
            for (auto it = documents.cbegin(); it != documents.cend(); ++it) {
                map.insert(QStringLiteral("config%1").arg(it.key()), Configuration::parseDocument(it.value()));
            }
            QFile file(dir.filePath(name));
            if (file.open(QIODevice::WriteOnly)) {
                QDataStream stream(&file);
                stream << map;
            }
            return QUrl::fromLocalFile(file.fileName()).toString();
        };
        QFile single(QStringLiteral(PELTO_TEST_DATA_DIR "/documents/single_unit0_meta.txt"));
        QVERIFY(single.open(QIODevice::ReadOnly));
        const QString lone = savedFile(QStringLiteral("lone.Q7"), 2, { { 0, single.readAll() } });
        const QString installation = savedFile(QStringLiteral("installation.Q7"), 2,
            { { 1, frameRig.sim->unit.file(1, "meta.txt") }, { 2, frameRig.sim->unit.file(2, "meta.txt") } });

        plugin->uiEventHappened(TvEvents::USER_PRESSED_START_CONFIGURATION_FROM_DIALOG, QVariantList { lone });
        QTRY_VERIFY(rig.find("restoreButton0"));
        QVERIFY(rig.find("restoreAllButton"));
        QVERIFY(!rig.find("restoreButton1"));
        QVERIFY(!rig.find("restoreButton2"));

        plugin->uiEventHappened(TvEvents::USER_PRESSED_START_CONFIGURATION_FROM_DIALOG, QVariantList { installation });
        QTRY_VERIFY(!rig.find("restoreButton0"));
        QVERIFY(rig.find("restoreButton1"));
        QVERIFY(rig.find("restoreButton2"));
        const QList<QQuickItem*> all = rig.findAll("restoreAllButton");
        QCOMPARE(QSet<QQuickItem*>(all.cbegin(), all.cend()).size(), 1);
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // The unit takes one request at a time. A password set or deleted, or a save to the unit, sent while another
    // request runs, is refused and ends there with one status that ends it, as failed: the start page and the
    // header's control panel are usable again at once, and the same request goes through once the unit is free.
    void refusedRequestEndsWithAUsablePage_data()
    {
        QTest::addColumn<QString>("request");
        QTest::newRow("set password") << "set password";
        QTest::newRow("delete password") << "delete password";
        QTest::newRow("save to unit") << "save to unit";
        QTest::newRow("create configuration") << "create configuration";
    }

    void refusedRequestEndsWithAUsablePage()
    {
        QFETCH(QString, request);
        QQuickItem* page = startPageWithTheUnit();
        QVERIFY(page);
        QmlViewRig& rig = frameRig.qml();
        Configurator* plugin = frameRig.sim->configurator.get();
        // The header's control panel beside the page, in the same engine.
        QQmlComponent component(rig.engine(), QUrl(FrameViewRig::folder + "ControlPanel.qml"));
        std::unique_ptr<QObject> created(component.create(rig.context()));
        auto* panel = qobject_cast<QQuickItem*>(created.get());
        QVERIFY2(panel, qPrintable(component.errorString()));
        panel->setParentItem(rig.window()->contentItem());
        QQuickItem* box = rig.find("passwordFoldingBox");
        QVERIFY(box);
        box->setProperty("isBoxOpen", true);
        QQuickItem* button = nullptr;
        if (request == "set password") {
            rig.find("passwordField", box)->setProperty("text", "c0ffee42");
            rig.find("passwordRepeatField", box)->setProperty("text", "c0ffee42");
            button = rig.find("passwordSaveButton", box);
        } else if (request == "delete password") {
            box->setProperty("isPasswordSecured", true);
            button = rig.find("passwordDeleteButton", box);
        }
        const bool create = request == "create configuration";
        if (create) {
            button = rig.find("loadConfigurationButton", page);
        }
        const auto send = [&]() {
            if (button) {
                QVERIFY(button->isVisible() && button->isEnabled());
                QVERIFY(QMetaObject::invokeMethod(button, "clicked"));
                if (create) {
                    // What the application does with the button's request once it holds the plug-in.
                    plugin->initialize(false);
                }
            } else {
                QVERIFY(QMetaObject::invokeMethod(panel, "save", Q_ARG(QVariant, false)));
            }
        };

        if (create) {
            // The start page reads the units again after a format, a saved maintenance date or a restart: the page
            // then holds a read installation, which a refused start must leave as it is.
            QSignalSpy loaded(plugin, &Configurator::updateControlUnitStatus);
            plugin->getDevice()->loadConfiguration();
            QTRY_VERIFY_WITH_TIMEOUT(statuses(loaded).contains(MetaModule::LOADED), chainTimeoutMs);
            QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        }
        const auto readModules = ModuleManager::instance()->getAllModules();
        QVERIFY(!create || !readModules.isEmpty());

        // Another request holds the unit: a read of its password file, which the unit answers late.
        SimFault late;
        late.kind = SimFault::LateAnswer;
        late.match = Device::readFileRequest(Device::namedFileCommand, QStringLiteral("passwd.txt"), 0);
        late.delayMs = 2000;
        frameRig.sim->unit.addFault(late);
        plugin->getDevice()->getPassword(0);
        QVERIFY(plugin->getDevice()->isBusy());

        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        QSignalSpy messages(plugin, &Configurator::newStatusMessage);
        QSignalSpy views(plugin, &Configurator::loadConfigurationView);
        ModuleManager* modules = ModuleManager::instance();
        send();
        QCOMPARE(statuses(status), QList<MetaModule::Status> { MetaModule::SAVING_FAILED });
        // The page stays where it is, with the installation it has: nothing was emptied for a read not begun.
        QCOMPARE(views.count(), 0);
        QCOMPARE(ModuleManager::instance(), modules);
        QCOMPARE(ModuleManager::instance()->getAllModules(), readModules);
        QVERIFY(texts(messages).contains(QCoreApplication::translate("Configurator", "#DeviceBusy")));
        QVERIFY(page->property("isEnabled").toBool());
        QVERIFY(rig.find("startControlUnitBox")->property("isBoxOpen").toBool());
        QVERIFY(panel->isEnabled());
        if (button) {
            QVERIFY(button->isEnabled());
        }
        QVERIFY(plugin->getDevice()->isBusy());

        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        if (button) {
            // Asked again once the unit is free, the request runs to its own end. The read that held the unit told
            // the page that the unit has no password: for the delete it gets one again.
            if (request == "delete password") {
                for (int canId : { 1, 2 }) {
                    frameRig.sim->unit.setFile(canId, QStringLiteral("passwd.txt"), QByteArray(128, 'a'));
                }
                box->setProperty("isPasswordSecured", true);
            }
            status.clear();
            send();
            if (create) {
                QCOMPARE(views.count(), 1);
                QTRY_VERIFY_WITH_TIMEOUT(statuses(status).contains(MetaModule::LOADED), chainTimeoutMs);
                QVERIFY(!statuses(status).contains(MetaModule::SAVING_FAILED));
                QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
                return;
            }
            QTRY_VERIFY_WITH_TIMEOUT(statuses(status).contains(MetaModule::PASSWORD_SAVED), chainTimeoutMs);
            QVERIFY(!statuses(status).contains(MetaModule::SAVING_FAILED));
            QTRY_VERIFY(page->property("isEnabled").toBool());
        }
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // A backup whose read could not read unit 2's groups waits for the user's answer before it writes anything: the
    // page shows its buttons again meanwhile, and a no leaves it usable without a file.
    void backupWaitingForAnAnswerLeavesAUsablePage()
    {
        QQuickItem* page = startPageWithTheUnit();
        QVERIFY(page);
        QmlViewRig& rig = frameRig.qml();
        frameRig.sim->unit.setFile(
            2, QStringLiteral("meta.txt"), frameRig.sim->unit.file(1, QStringLiteral("meta.txt")));
        QTemporaryDir dir;
        const QString backup = QUrl::fromLocalFile(dir.filePath(QStringLiteral("backup1.Q7"))).toString();
        Configurator* plugin = frameRig.sim->configurator.get();
        QSignalSpy questions(plugin, &Configurator::confirmSavingWithoutGroups);
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        QQuickItem* create = rig.find("createBackupButton");
        QVERIFY(create && create->isVisible() && create->isEnabled());
        QVERIFY(QMetaObject::invokeMethod(create, "clicked"));
        // The main window's answer to the save dialog of a backup.
        plugin->uiEventHappened(TvEvents::USER_PRESSED_SAVE_CONFIGURATION_TO_FILE, QVariantList { backup, true });
        QTRY_VERIFY(!page->property("isEnabled").toBool());
        QTRY_COMPARE_WITH_TIMEOUT(questions.size(), 1, chainTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(page->property("isEnabled").toBool(), chainTimeoutMs);
        QVERIFY(rig.find("createBackupButton")->isEnabled());
        QVERIFY(!statuses(status).contains(MetaModule::SAVING_TO_FILE_SUCCESS));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("backup1.Q7"))));
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    void formatEndsWithAUsablePage_data()
    {
        QTest::addColumn<bool>("backupFirst");
        QTest::newRow("nothing read before") << false;
        // The backup's read makes the program hold the unit's configuration, so the unit back after the format is
        // read again instead of only being greeted.
        QTest::newRow("after creating a backup") << true;
    }

    // After a format the unit restarts and is read again; the page then shows its buttons, enabled, instead of
    // turning its wheel until the user folds it.
    void formatEndsWithAUsablePage()
    {
        QFETCH(bool, backupFirst);
        QQuickItem* page = startPageWithTheUnit();
        QVERIFY(page);
        QmlViewRig& rig = frameRig.qml();
        if (backupFirst) {
            QTemporaryDir dir;
            const QString backup = QUrl::fromLocalFile(dir.filePath(QStringLiteral("backup1.Q7"))).toString();
            QSignalSpy dialog(page, SIGNAL(openDialog(int, bool, bool, QVariant, bool, QVariant)));
            QSignalSpy saved(frameRig.sim->configurator.get(), &Configurator::updateControlUnitStatus);
            QQuickItem* create = rig.find("createBackupButton");
            QVERIFY(create && create->isVisible() && create->isEnabled());
            QVERIFY(QMetaObject::invokeMethod(create, "clicked"));
            QCOMPARE(dialog.count(), 1);
            QVERIFY(dialog.first().at(1).toBool());
            // The main window's answer to the save dialog of a backup.
            frameRig.sim->configurator->uiEventHappened(
                TvEvents::USER_PRESSED_SAVE_CONFIGURATION_TO_FILE, QVariantList { backup, true });
            QTRY_VERIFY_WITH_TIMEOUT(statuses(saved).contains(MetaModule::SAVING_TO_FILE_SUCCESS), chainTimeoutMs);
            QVERIFY(statuses(saved).contains(MetaModule::LOADED));
            QVERIFY(QFile::exists(dir.filePath(QStringLiteral("backup1.Q7"))));
            QTRY_VERIFY(page->property("isEnabled").toBool());
            QVERIFY(!frameRig.sim->configurator->isInitialLoading());
        }
        const int formatsBefore = frameRig.sim->unit.formatCount();
        QSignalSpy status(frameRig.sim->configurator.get(), &Configurator::updateControlUnitStatus);
        QQuickItem* format = rig.find("formatButton");
        QVERIFY(format && format->isVisible() && format->isEnabled());
        QVERIFY(QMetaObject::invokeMethod(format, "clicked"));
        QVERIFY(acceptWarning(rig, page));
        QTRY_VERIFY(statuses(status).contains(MetaModule::FORMATTING));
        QVERIFY(!page->property("isEnabled").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(statuses(status).contains(MetaModule::FORMATED), chainTimeoutMs);
        QCOMPARE(frameRig.sim->unit.formatCount(), formatsBefore + 1);
        QTRY_VERIFY_WITH_TIMEOUT(page->property("isEnabled").toBool(), chainTimeoutMs);
        QVERIFY(rig.find("startControlUnitBox")->property("isBoxOpen").toBool());
        QVERIFY(rig.find("formatButton")->isEnabled());
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // The start page's firmware row shows the window's loading screen when its update is pressed. Every way that
    // request ends takes the loading screen away again: a link that cannot flash (TCP) and a unit that refuses the
    // update because another request holds it.
    void firmwareRowEndHidesTheLoadingScreen_data()
    {
        QTest::addColumn<bool>("busy");
        QTest::newRow("not supported over TCP") << false;
        QTest::newRow("refused while the unit is busy") << true;
    }

    void firmwareRowEndHidesTheLoadingScreen()
    {
        QFETCH(bool, busy);
        QQuickItem* page = startPageWithTheUnit();
        QVERIFY(page);
        QmlViewRig& rig = frameRig.qml();
        Configurator* plugin = frameRig.sim->configurator.get();
        QQuickItem* box = rig.find("startFirmwareBox");
        QVERIFY(box);
        box->setProperty("isBoxOpen", true);
        QQuickItem* button = rig.find("updateButton", box);
        QVERIFY(button);
        QObject* row = button->parentItem() ? button->parentItem()->parentItem() : nullptr;
        QVERIFY(row && row->property("isWorking").isValid());
        if (busy) {
            // Another request holds the unit: a read of its password file, which the unit answers late.
            SimFault late;
            late.kind = SimFault::LateAnswer;
            late.match = Device::readFileRequest(Device::namedFileCommand, QStringLiteral("passwd.txt"), 0);
            late.delayMs = 2000;
            frameRig.sim->unit.addFault(late);
            plugin->getDevice()->getPassword(0);
            QVERIFY(plugin->getDevice()->isBusy());
        }
        QSignalSpy splash(page, SIGNAL(showSplash(bool)));
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        QVERIFY(QMetaObject::invokeMethod(button, "clicked"));
        QVERIFY(!splash.isEmpty());
        QCOMPARE(splash.first().first().toBool(), true);
        const MetaModule::Status end = busy ? MetaModule::SAVING_FAILED : MetaModule::LOADED;
        QTRY_VERIFY_WITH_TIMEOUT(statuses(status).contains(end), chainTimeoutMs);
        QTRY_VERIFY(!row->property("isWorking").toBool());
        QTRY_COMPARE(splash.last().first().toBool(), false);
        QTRY_VERIFY(page->property("isEnabled").toBool());
        // Nothing shows it again afterwards.
        QTest::qWait(500);
        QCOMPARE(splash.last().first().toBool(), false);
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    void backupRestoredAfterFormat_data()
    {
        QTest::addColumn<QString>("restoreButton");
        QTest::newRow("restore all CAN-IDs") << "restoreAllButton";
        QTest::newRow("restore CAN-ID 1") << "restoreButton1";
    }

    // What the user does to start anew from a backup: the backup reads the units and saves what they store, the
    // format empties the connected unit, and the backup goes back onto the units. A format leaves the unit's
    // control-module parameters, so the restore checks the backup against them and writes it.
    void backupRestoredAfterFormat()
    {
        QFETCH(QString, restoreButton);
        QQuickItem* page = startPageWithTheUnit();
        QVERIFY(page);
        QmlViewRig& rig = frameRig.qml();
        Configurator* plugin = frameRig.sim->configurator.get();
        SimControlUnit& unit = frameRig.sim->unit;
        QSignalSpy dialog(page, SIGNAL(openDialog(int, bool, bool, QVariant, bool, QVariant)));
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);

        QTemporaryDir dir;
        const QString backup = QUrl::fromLocalFile(dir.filePath(QStringLiteral("before-format.Q7"))).toString();
        QQuickItem* create = rig.find("createBackupButton");
        QVERIFY(create && create->isVisible() && create->isEnabled());
        QVERIFY(QMetaObject::invokeMethod(create, "clicked"));
        QCOMPARE(dialog.count(), 1);
        QVERIFY(dialog.last().at(1).toBool());
        plugin->uiEventHappened(TvEvents::USER_PRESSED_SAVE_CONFIGURATION_TO_FILE, QVariantList { backup, true });
        QTRY_VERIFY_WITH_TIMEOUT(statuses(status).contains(MetaModule::SAVING_TO_FILE_SUCCESS), chainTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(page->property("isEnabled").toBool(), chainTimeoutMs);

        status.clear();
        QQuickItem* format = rig.find("formatButton");
        QVERIFY(format && format->isVisible() && format->isEnabled());
        QVERIFY(QMetaObject::invokeMethod(format, "clicked"));
        QVERIFY(acceptWarning(rig, page));
        QTRY_VERIFY_WITH_TIMEOUT(statuses(status).contains(MetaModule::FORMATED), chainTimeoutMs);
        QVERIFY(!unit.hasFile(1, QStringLiteral("meta.txt")));
        QTRY_VERIFY_WITH_TIMEOUT(page->property("isEnabled").toBool(), chainTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);

        QQuickItem* pick = rig.find("restoreBackupButton");
        QVERIFY(pick && pick->isVisible() && pick->isEnabled());
        dialog.clear();
        QVERIFY(QMetaObject::invokeMethod(pick, "clicked"));
        QCOMPARE(dialog.count(), 1);
        QVERIFY(!dialog.last().at(1).toBool());
        // The main window's answer to the open dialog.
        plugin->uiEventHappened(TvEvents::USER_PRESSED_START_CONFIGURATION_FROM_DIALOG, QVariantList { backup });
        QTRY_VERIFY(rig.find(restoreButton));
        QQuickItem* restore = rig.find(restoreButton);
        QTRY_VERIFY(restore->isVisible() && restore->isEnabled());

        status.clear();
        QSignalSpy messages(plugin, &Configurator::newStatusMessage);
        QSignalSpy notRead(plugin, &Configurator::cmParamsNotAvailable);
        QSignalSpy finished(plugin, &Configurator::finishedRestoreBackup);
        QVERIFY(QMetaObject::invokeMethod(restore, "clicked"));
        QVERIFY(finished.wait(chainTimeoutMs) || !finished.isEmpty());
        QVERIFY2(notRead.isEmpty(), qPrintable(texts(messages).join('\n')));
        const QString end = QCoreApplication::translate("Configurator", "#EndRestoreBackup");
        QVERIFY2(texts(messages).contains(end), qPrintable(texts(messages).mid(texts(messages).size() - 5).join('\n')));
        QVERIFY(!statuses(status).contains(MetaModule::SAVING_FAILED));
        // The connected unit holds the backed-up configuration and a program again.
        const QVariantMap written = Configuration::parseDocument(unit.file(1, "meta.txt"));
        QVERIFY(Configuration::isConfigurationMap(written));
        QCOMPARE(written.value("moduleModels"),
            SavedConfigurationFile::unitMap(FileManager::readSavedMap(backup), 1).value("moduleModels"));
        QVERIFY(unit.hasFile(1, QStringLiteral("main.c")));
        QVERIFY(unit.hasFile(1, QStringLiteral("tmr_ev.jsn")));
        QTRY_VERIFY_WITH_TIMEOUT(page->property("isEnabled").toBool(), chainTimeoutMs);
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }
};

QTEST_MAIN(tst_StartPageFlows)
#include "tst_StartPageFlows.moc"
