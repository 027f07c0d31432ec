// The commissioning tool's guided flows end to end: its real views and the real plug-in controller against the
// simulated single unit, reached over USB HID as the tool reaches a unit. A new unit (CAN id 0 of 0) is configured,
// saved and documented, and the documents the technician takes land where they were put; a unit that already has a
// CAN id of its own ends the flow with the tool's note instead of a wheel that never stops.
#include "GeneratedInstallation.h"
#include "PdfText.h"
#include "SimFixtureReader.h"
#include "ViewPluginRig.h"
#include "app/Pelto.h"
#include "base/AppConstants.h"
#include "base/FileManager.h"
#include "managers/ModuleController.h"
#include "managers/ModuleManager.h"
#include "model/eventgroups/Configuration.h"
#include "model/modules/StandardModuleModel.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>

using E = TvEvents::UiEvents;
using namespace ConfiguratorTestRig;

namespace {

const QString views = QStringLiteral("qrc:/Assets/Plugins/VKS_Tool/");
const QString password = QStringLiteral("Commission-8");
// How long a whole guided flow may take against the simulated unit under the sanitizers.
const int flowTimeoutMs = 120000;

QVariant call(QObject* object, const char* method, QVariantList args = {})
{
    QVariant result;
    QGenericArgument a[3];
    for (int i = 0; i < args.size() && i < 3; ++i) {
        a[i] = Q_ARG(QVariant, args[i]);
    }
    QMetaObject::invokeMethod(object, method, Q_RETURN_ARG(QVariant, result), a[0], a[1], a[2]);
    return result;
}

// Writes a "*.Q7" file as the program saves one: each unit's document under "config" + its CAN id, and the last CAN
// address of the installation (0 for a lone unit); false when it cannot be written.
bool writeSavedFile(const QString& path, const QMap<int, QVariantMap>& documents, int count)
{
    QFile saved(path);
    if (!saved.open(QIODevice::WriteOnly)) {
        return false;
    }
    QVariantMap file { { QStringLiteral("userName"), QString() },
        { QStringLiteral("windowsversion"), QStringLiteral("1.6.1") },
        { QStringLiteral("indicatorCanIdsCount"), count } };
    for (auto it = documents.cbegin(); it != documents.cend(); ++it) {
        file.insert(QStringLiteral("config%1").arg(it.key()), it.value());
    }
    QDataStream stream(&saved);
    stream << file;
    return stream.status() == QDataStream::Ok;
}
bool writeSavedFile(const QString& path, const QVariantMap& document)
{
    return writeSavedFile(path, { { 0, document } }, 0);
}

// A document with the control unit's name and the first group's name set, so that whose it is shows in it.
QVariantMap named(QVariantMap document, const QString& unitName, const QString& groupName)
{
    QVariantList modules = document.value(QStringLiteral("moduleModels")).toList();
    for (QVariant& module : modules) {
        QVariantMap entry = module.toMap();
        if (entry.value(QStringLiteral("type")).toInt() == int(Type::MM)) {
            QVariantMap names = entry.value(QStringLiteral("comVal")).toMap();
            names.insert(QStringLiteral("0"), unitName);
            entry.insert(QStringLiteral("comVal"), names);
            module = entry;
        }
    }
    document.insert(QStringLiteral("moduleModels"), modules);
    QVariantList groups = document.value(QStringLiteral("eventGroupModels")).toList();
    QVariantMap group = groups.value(0).toMap();
    group.insert(QStringLiteral("name"), groupName);
    groups[0] = group;
    document.insert(QStringLiteral("eventGroupModels"), groups);
    return document;
}

// The tool's views on the real controller, the simulated unit of the fixture plugged in over USB. In the main
// window, the views are hosted as the program hosts them, with the main window's questions and messages.
struct FlowRig
{
    enum Host
    {
        OwnWindow,
        MainWindow,
    };

    explicit FlowRig(const QString& fixture, Host host = OwnWindow)
    {
        QString error;
        if (!base.unit.loadFixtureFile(QStringLiteral(PELTO_TEST_DATA_DIR "/sim/") + fixture, &error)) {
            qWarning() << error;
            return;
        }
        base.unit.setRestartAwayMs(100);
        useViewTimings();
        base.hid->setPresent(true);
        auto recording
            = std::make_unique<ViewPluginRig::RecordingConfigurator>(ProductRegistry::KLV5200_PLUS_VKS, true);
        plugin = recording.get();
        // Every command is recorded and then handled by the controller itself.
        plugin->responder = [this](int event, QVariant value) { plugin->Configurator::uiEventHappened(event, value); };
        base.configurator = std::move(recording);
        if (host == MainWindow) {
            hostInMainWindow();
        } else {
            plugin->initializeVksTool();
            rig = std::make_unique<QmlViewRig>(plugin);
            central = rig->load(views + "CentralView.qml");
        }
        if (central) {
            central->setProperty("savingDelayMs", 20);
            central->setProperty("reportDelayMs", 20);
        }
    }

    ~FlowRig()
    {
        rig.reset();
        plugin = nullptr;
    }

    // The main window at its default size, to which the tool's signals are relayed as the application relays them:
    // it takes the tool's view when the plug-in asks for it, and shows its messages and status lines.
    void hostInMainWindow()
    {
        rig = std::make_unique<QmlViewRig>(plugin, ViewPluginRig::defaultWindow);
        mainWindow = rig->loadWindow(QStringLiteral("qrc:/PresentationLayer/Main.qml"));
        if (!mainWindow || !rig->click(rig->find("popUpOkButton", rig->find("announcement")))) {
            qWarning() << "the main window does not open" << rig->warnings();
            return;
        }
        Pelto* pelto = rig->pelto();
        QObject::connect(plugin, &Configurator::injectUiElement, pelto, &Pelto::injectUiElement, Qt::QueuedConnection);
        QObject::connect(plugin, &Configurator::messageSend, pelto, &Pelto::messageSend, Qt::QueuedConnection);
        QObject::connect(plugin, &Configurator::newStatusMessage, pelto, &Pelto::newStatusMessage);
        plugin->initializeVksTool();
        if (!QTest::qWaitFor(
                [this] { return mainWindow->property("selectedPlugin").value<QQuickItem*>() != nullptr; })) {
            qWarning() << "the commissioning tool's view never came";
        }
        central = mainWindow->property("selectedPlugin").value<QQuickItem*>();
    }

    // What a pop-up of the main window shows (its buttons and text), once it was made.
    QQuickItem* popupContent(const char* name) const
    {
        QObject* popup = mainWindow ? mainWindow->contentItem()->findChild<QObject*>(QLatin1String(name)) : nullptr;
        return popup ? popup->property("contentItem").value<QQuickItem*>() : nullptr;
    }
    bool popupOpen(const char* name) const
    {
        QObject* popup = mainWindow ? mainWindow->contentItem()->findChild<QObject*>(QLatin1String(name)) : nullptr;
        return popup && popup->property("opened").toBool();
    }

    QQuickItem* page(const char* name) const { return central->property(name).value<QQuickItem*>(); }
    QQuickItem* find(const QString& objectName, const char* pageName) const
    {
        return rig->find(objectName, page(pageName));
    }
    bool click(const QString& objectName, const char* pageName)
    {
        QQuickItem* item = find(objectName, pageName);
        const QRectF window(QPointF(0, 0), rig->window()->size());
        const bool inside = QTest::qWaitFor(
            [&] { return item && window.contains(item->mapToScene(QPointF(item->width() / 2, item->height() / 2))); });
        return inside && rig->click(item);
    }
    QQuickItem* current() const
    {
        QObject* swipe = central->property("swipe").value<QObject*>();
        return swipe->property("currentItem").value<QQuickItem*>();
    }
    QString text(const QString& objectName, const char* pageName) const
    {
        QQuickItem* item = find(objectName, pageName);
        return item ? item->property("text").toString() : QString();
    }
    void shoot(const QString& name)
    {
        QTest::qWait(300);
        rig->screenshotIfAsked(name);
    }

    Rig base;
    ViewPluginRig::RecordingConfigurator* plugin = nullptr;
    std::unique_ptr<QmlViewRig> rig;
    QQuickWindow* mainWindow = nullptr;
    QQuickItem* central = nullptr;
};

} // namespace

class tst_CommissioningToolFlows : public QObject
{
    Q_OBJECT

    // Through the landing and general pages to the connection of one unit.
    void startOneUnit(FlowRig& t)
    {
        QVERIFY(t.click("configureStandardButton", "landingPage"));
        t.find("canCountBox", "generalInfoPage")->setProperty("value", 1);
        QVERIFY(t.click("generalNextButton", "generalInfoPage"));
        QCOMPARE(t.current(), t.page("configurationPage"));
    }

    // The password entered twice on the configuration page (and, where given, the count of power-module extensions)
    // and the unit saved: the saving page ends with the prompt for the next unit, or with the document button after
    // the last unit.
    void saveWithThePassword(FlowRig& t, bool lastUnit, int extensions = -1)
    {
        t.find("passwordField", "configurationPage")->setProperty("text", password);
        t.find("passwordRepeatField", "configurationPage")->setProperty("text", password);
        if (extensions >= 0) {
            QQuickItem* extensionsBox = t.find("pmeCountBox", "configurationPage");
            extensionsBox->setProperty("value", extensions);
            QVERIFY(QMetaObject::invokeMethod(extensionsBox, "valueModified", Q_ARG(int, extensions)));
        }
        QVERIFY(t.click("configurationNextButton", "configurationPage"));
        QCOMPARE(t.current(), t.page("savingPage"));
        const char* end = lastUnit ? "documentButton" : "nextUnitPrompt";
        QTRY_VERIFY_WITH_TIMEOUT(t.find(end, "savingPage")->isVisible(), flowTimeoutMs);
        QVERIFY(t.page("savingPage")->property("isFinished").toBool());
    }

    // The documentation page's results taken into the folder: the report and the configuration file under the
    // chosen name, nothing left behind in the tool's own folder.
    void takeResults(FlowRig& t, const QString& chosen)
    {
        QTRY_VERIFY_WITH_TIMEOUT(t.find("takeResultsButton", "documentationPage")->isVisible(), flowTimeoutMs);
        t.shoot("vks_flow_documented");
        t.central->setProperty("fileDialogMode", "saving");
        call(t.central, "fileDialogAccepted", { QUrl::fromLocalFile(chosen + ".pdf").toString() });
        QVERIFY2(pdfText(chosen + ".pdf").contains(QStringLiteral("Configuration Report")),
            qPrintable(pdfText(chosen + ".pdf")));
        const QVariantMap saved = FileManager::readSavedMap(QUrl::fromLocalFile(chosen + ".Q7").toString());
        QCOMPARE(saved.value(QStringLiteral("indicatorCanIdsCount")).toInt(), 0);
        QVERIFY(saved.contains(QStringLiteral("config0")));
        QVERIFY(!QFile::exists(Configurator::temporaryFilePath(QStringLiteral("Report.pdf"))));
        QVERIFY(!QFile::exists(Configurator::temporaryFilePath(QStringLiteral("Report.Q7"))));
        QVERIFY(t.click("documentationOverviewButton", "documentationPage"));
        QCOMPARE(t.current(), t.page("landingPage"));
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void cleanup()
    {
        QSettings(AppConstants::settingsOrganization, AppConstants::applicationName).clear();
        QFile::remove(Configurator::temporaryFilePath(QStringLiteral("Report.pdf")));
        QFile::remove(Configurator::temporaryFilePath(QStringLiteral("Report.Q7")));
    }

    // A new unit: connected, its steps run, its settings saved to it, then reported and saved to a file.
    void configureStandardUnit()
    {
        FlowRig t(QStringLiteral("single-unit.json"));
        QVERIFY(t.central);
        // The unit's modules as its parameters and its document list them: configuring does not change how it is
        // built.
        const QJsonValue modules
            = QJsonDocument::fromJson(t.base.unit.file(0, QStringLiteral("sc.jsn"))).object().value("modconf");
        QVERIFY(!modules.toArray().isEmpty());
        const auto documentedModules = [&t] {
            return QJsonDocument::fromJson(t.base.unit.file(0, QStringLiteral("meta.txt")))
                .object()
                .value(QStringLiteral("moduleModels"))
                .toArray()
                .size();
        };
        const int documented = documentedModules();
        startOneUnit(t);
        QQuickItem* configuration = t.page("configurationPage");
        QTRY_VERIFY_WITH_TIMEOUT(
            configuration->property("stepsDone").toBool() || configuration->property("hasFailed").toBool(),
            flowTimeoutMs);
        t.shoot("vks_flow_configured");
        QVERIFY2(!configuration->property("hasFailed").toBool(), qPrintable(t.plugin->transcript().join('\n')));
        for (const char* step : { "connectionStep", "firmwareStep", "factoryStep", "clockStep" }) {
            QVERIFY2(t.find(step, "configurationPage")->property("isFinished").toBool(), step);
        }
        saveWithThePassword(t, true);
        if (QTest::currentTestFailed()) {
            return;
        }
        // The unit holds the new Wi-Fi key and stays CAN id 0 of 0.
        QVERIFY(t.base.unit.file(0, QStringLiteral("wificfg.jsn")).contains(password.toUtf8()));
        const QJsonObject parameters = QJsonDocument::fromJson(t.base.unit.file(0, QStringLiteral("sc.jsn"))).object();
        QCOMPARE(parameters.value(QStringLiteral("canadr")).toInt(), 0);
        QCOMPARE(parameters.value(QStringLiteral("canmcnt")).toInt(), 0);
        QCOMPARE(parameters.value(QStringLiteral("modconf")), modules);
        QCOMPARE(documentedModules(), documented);

        QVERIFY(t.click("documentButton", "savingPage"));
        QTemporaryDir chosen;
        takeResults(t, chosen.filePath(QStringLiteral("FA-4711")));
        QVERIFY2(t.rig->warnings().isEmpty(), qPrintable(t.rig->warnings().join('\n')));
    }

    void severalUnits_data()
    {
        QTest::addColumn<int>("count");
        // Whether "Next" is pressed only once the unit plugged in is linked, or at once, before the link to it is up.
        QTest::addColumn<bool>("nextOnceLinked");
        QTest::newRow("two units, next at once") << 2 << false;
        QTest::newRow("two units, next once linked") << 2 << true;
        QTest::newRow("three units, next at once") << 3 << false;
    }

    // Several new units, one after the other on the same cable: each is found, runs its steps and is saved with its
    // CAN address; after each but the last the technician unplugs it, plugs in a fresh unit (CAN id 0 of 0) and
    // presses "Next". Nothing but the simulated unit and the user's clicks drives the flow.
    void severalUnits()
    {
        QFETCH(int, count);
        QFETCH(bool, nextOnceLinked);
        const QString fixture = QStringLiteral("single-unit.json");
        FlowRig t(fixture);
        QVERIFY(t.central);
        QSignalSpy messages(t.plugin, &Configurator::newStatusMessage);
        QSignalSpy removed(t.plugin, &Configurator::deviceRemoved);
        QVERIFY(t.click("configureStandardButton", "landingPage"));
        t.find("canCountBox", "generalInfoPage")->setProperty("value", count);
        QVERIFY(t.click("generalNextButton", "generalInfoPage"));
        QQuickItem* configuration = t.page("configurationPage");
        for (int unit = 1; unit <= count; ++unit) {
            QCOMPARE(t.current(), configuration);
            QTRY_VERIFY_WITH_TIMEOUT(
                configuration->property("stepsDone").toBool() || configuration->property("hasFailed").toBool(),
                flowTimeoutMs);
            QVERIFY2(!configuration->property("hasFailed").toBool(), qPrintable(t.plugin->transcript().join('\n')));
            QVERIFY(t.text("configurationTopic", "configurationPage")
                        .endsWith(QCoreApplication::translate("ConfigurationPage", "#Control unit %1 of %2")
                                      .arg(unit)
                                      .arg(count)));
            if (unit == 2) {
                t.shoot(QStringLiteral("vks_flow_unit_2_of_%1").arg(count));
            }
            // Each unit its own count of power-module extensions, as the technician sets it.
            const int extensions = unit % 3;
            saveWithThePassword(t, unit == count, extensions);
            if (QTest::currentTestFailed()) {
                return;
            }
            // The unit was given its CAN address of the installation, the Wi-Fi key and its settings, and was saved:
            // back from its restart it answers under that address (the simulated unit takes it as a real one does)
            // and holds all of them.
            QCOMPARE(t.base.unit.ownCanId(), unit);
            QCOMPARE(t.base.unit.lastCanAddress(), count);
            const QJsonObject parameters
                = QJsonDocument::fromJson(t.base.unit.file(unit, QStringLiteral("sc.jsn"))).object();
            QCOMPARE(parameters.value(QStringLiteral("canadr")).toInt(), unit);
            QCOMPARE(parameters.value(QStringLiteral("canmcnt")).toInt(), count);
            const QJsonObject document
                = QJsonDocument::fromJson(t.base.unit.file(unit, QStringLiteral("meta.txt"))).object();
            QCOMPARE(document.value(QStringLiteral("cId")).toInt(), unit);
            QVERIFY(t.base.unit.file(unit, QStringLiteral("wificfg.jsn")).contains(password.toUtf8()));
            const auto powerModule = ModuleManager::instance()->getModuleController(0, 65);
            QVERIFY(powerModule);
            QCOMPARE(powerModule->getModel()->getConfigItem(StandardModuleModel::PM_PME_COUNT).toInt(), extensions);
            const QStringList transcript = t.plugin->transcript();
            QVERIFY2(
                transcript.contains(QStringLiteral("USER_PRESSED_SAVE_CAN_ADDRESSES [%1,%2]").arg(unit).arg(count)),
                qPrintable(transcript.join('\n')));
            QVERIFY(transcript.contains(QStringLiteral("CHANGE_WIFI_SETTINGS [\"%1\",%2]").arg(password).arg(unit)));
            QCOMPARE(transcript.last(), QStringLiteral("USER_PRESSED_VKS_SAVE %1").arg(count));
            QCOMPARE(t.plugin->events().count(E::USER_PRESSED_VKS_SAVE), unit);
            QCOMPARE(t.plugin->events().count(E::START_SEARCHING), unit);
            if (unit == count) {
                break;
            }
            // The saved unit is unplugged and a fresh one plugged in.
            const int removals = removed.size();
            t.base.hid->setPresent(false);
            QTRY_VERIFY_WITH_TIMEOUT(removed.size() > removals, flowTimeoutMs);
            QString error;
            QVERIFY2(t.base.unit.loadFixtureFile(QStringLiteral(PELTO_TEST_DATA_DIR "/sim/") + fixture, &error),
                qPrintable(error));
            t.base.unit.setRestartAwayMs(100);
            messages.clear();
            t.base.hid->setPresent(true);
            if (nextOnceLinked) {
                const QString linked = QCoreApplication::translate("Configurator", "#ControlUnitFound");
                QTRY_VERIFY_WITH_TIMEOUT(
                    std::any_of(messages.cbegin(), messages.cend(),
                        [&linked](const QList<QVariant>& m) { return m.value(0).toString() == linked; }),
                    flowTimeoutMs);
            }
            QVERIFY(t.click("savingNextButton", "savingPage"));
        }
        QVERIFY(t.click("documentButton", "savingPage"));
        QCOMPARE(t.current(), t.page("documentationPage"));
        QVERIFY2(t.rig->warnings().isEmpty(), qPrintable(t.rig->warnings().join('\n')));
    }

    void savedAgainAfterBack_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("a single unit") << 1;
        QTest::newRow("two units") << 2;
        QTest::newRow("three units") << 3;
    }

    // After the last unit was saved the technician goes back to its settings, changes one and saves again: it is the
    // same unit, shown and saved under the same CAN address of the installation as before, and it keeps that address
    // and the changed setting.
    void savedAgainAfterBack()
    {
        QFETCH(int, count);
        const QString fixture = QStringLiteral("single-unit.json");
        // A lone unit stays CAN id 0 of 0; the last unit of an installation is the last address.
        const int address = count == 1 ? 0 : count;
        FlowRig t(fixture);
        QVERIFY(t.central);
        // How the units are built, as their parameters list their modules: saving does not change it.
        const QJsonValue modules
            = QJsonDocument::fromJson(t.base.unit.file(0, QStringLiteral("sc.jsn"))).object().value("modconf");
        QSignalSpy removed(t.plugin, &Configurator::deviceRemoved);
        QVERIFY(t.click("configureStandardButton", "landingPage"));
        t.find("canCountBox", "generalInfoPage")->setProperty("value", count);
        QVERIFY(t.click("generalNextButton", "generalInfoPage"));
        QQuickItem* configuration = t.page("configurationPage");
        QQuickItem* saving = t.page("savingPage");
        const auto setExtensions = [&t](int extensions) {
            QQuickItem* box = t.find("pmeCountBox", "configurationPage");
            box->setProperty("value", extensions);
            return QMetaObject::invokeMethod(box, "valueModified", Q_ARG(int, extensions));
        };
        for (int unit = 1; unit <= count; ++unit) {
            QTRY_VERIFY_WITH_TIMEOUT(
                configuration->property("stepsDone").toBool() || configuration->property("hasFailed").toBool(),
                flowTimeoutMs);
            QVERIFY2(!configuration->property("hasFailed").toBool(), qPrintable(t.plugin->transcript().join('\n')));
            t.find("passwordField", "configurationPage")->setProperty("text", password);
            t.find("passwordRepeatField", "configurationPage")->setProperty("text", password);
            QVERIFY(setExtensions(1));
            QVERIFY(t.click("configurationNextButton", "configurationPage"));
            const char* end = unit < count ? "nextUnitPrompt" : "documentButton";
            QTRY_VERIFY_WITH_TIMEOUT(t.find(end, "savingPage")->isVisible(), flowTimeoutMs);
            if (unit == count) {
                break;
            }
            const int removals = removed.size();
            t.base.hid->setPresent(false);
            QTRY_VERIFY_WITH_TIMEOUT(removed.size() > removals, flowTimeoutMs);
            QString error;
            QVERIFY2(t.base.unit.loadFixtureFile(QStringLiteral(PELTO_TEST_DATA_DIR "/sim/") + fixture, &error),
                qPrintable(error));
            t.base.unit.setRestartAwayMs(100);
            t.base.hid->setPresent(true);
            QVERIFY(t.click("savingNextButton", "savingPage"));
        }
        QCOMPARE(t.base.unit.ownCanId(), address);

        QVERIFY(t.click("savingBackButton", "savingPage"));
        QCOMPARE(t.current(), configuration);
        const QString topic = t.text("configurationTopic", "configurationPage");
        QVERIFY2(
            topic.endsWith(
                QCoreApplication::translate("ConfigurationPage", "#Control unit %1 of %2").arg(address).arg(address)),
            qPrintable(topic));
        QTRY_VERIFY_WITH_TIMEOUT(configuration->property("stepsDone").toBool(), flowTimeoutMs);
        QVERIFY(setExtensions(2));
        QVERIFY(t.click("configurationNextButton", "configurationPage"));
        QCOMPARE(t.current(), saving);
        QTRY_VERIFY_WITH_TIMEOUT(
            t.find("documentButton", "savingPage")->isVisible() || saving->property("hasFailed").toBool(),
            flowTimeoutMs);
        QVERIFY2(saving->property("isFinished").toBool(), qPrintable(t.plugin->transcript().join('\n')));
        QCOMPARE(t.plugin->events().count(E::USER_PRESSED_VKS_SAVE), count + 1);
        const QStringList transcript = t.plugin->transcript();
        // Both saves gave the unit the same address.
        QVERIFY2(
            transcript.count(QStringLiteral("USER_PRESSED_SAVE_CAN_ADDRESSES [%1,%2]").arg(address).arg(address)) == 2,
            qPrintable(transcript.join('\n')));
        QCOMPARE(t.base.unit.ownCanId(), address);
        QCOMPARE(t.base.unit.lastCanAddress(), address);
        const QJsonObject parameters
            = QJsonDocument::fromJson(t.base.unit.file(address, QStringLiteral("sc.jsn"))).object();
        QCOMPARE(parameters.value(QStringLiteral("canadr")).toInt(), address);
        QCOMPARE(parameters.value(QStringLiteral("canmcnt")).toInt(), address);
        QCOMPARE(parameters.value(QStringLiteral("modconf")), modules);
        const QJsonObject document
            = QJsonDocument::fromJson(t.base.unit.file(address, QStringLiteral("meta.txt"))).object();
        QCOMPARE(document.value(QStringLiteral("cId")).toInt(), address);
        const auto powerModule = ModuleManager::instance()->getModuleController(0, 65);
        QVERIFY(powerModule);
        QCOMPARE(powerModule->getModel()->getConfigItem(StandardModuleModel::PM_PME_COUNT).toInt(), 2);
        QVERIFY2(t.rig->warnings().isEmpty(), qPrintable(t.rig->warnings().join('\n')));
    }

    // Configuring a new unit with a file: the file's configuration (here the unit's own with a name and a group of
    // its own) is imported onto the unit, the unit's settings are saved, and the flow reaches its documentation; the
    // file's configuration should still be on the unit then.
    void configureFromFile()
    {
        FlowRig t(QStringLiteral("single-unit.json"));
        QVERIFY(t.central);
        QVariantMap document = Configuration::parseDocument(t.base.unit.file(0, QStringLiteral("meta.txt")));
        QVariantList modules = document.value(QStringLiteral("moduleModels")).toList();
        QVariantMap unitModule = modules.value(0).toMap();
        QCOMPARE(unitModule.value(QStringLiteral("type")).toInt(), int(Type::MM));
        QVariantMap names = unitModule.value(QStringLiteral("comVal")).toMap();
        names.insert(QStringLiteral("0"), QStringLiteral("Plant Room"));
        unitModule.insert(QStringLiteral("comVal"), names);
        modules[0] = unitModule;
        document.insert(QStringLiteral("moduleModels"), modules);
        QVariantList groups = document.value(QStringLiteral("eventGroupModels")).toList();
        QVariantMap group = groups.value(0).toMap();
        group.insert(QStringLiteral("name"), QStringLiteral("Smoke from file"));
        groups[0] = group;
        document.insert(QStringLiteral("eventGroupModels"), groups);
        QTemporaryDir dir;
        const QString savedFile = dir.filePath(QStringLiteral("site.Q7"));
        QVERIFY(writeSavedFile(savedFile, document));
        const QString file = QUrl::fromLocalFile(savedFile).toString();
        const auto unitHoldsTheFile = [&t] {
            const QByteArray stored = t.base.unit.file(0, QStringLiteral("meta.txt"));
            return stored.contains("Plant Room") && stored.contains("Smoke from file");
        };
        QVERIFY(!unitHoldsTheFile());
        QSignalSpy messages(t.plugin, &Configurator::newStatusMessage);
        const QString busy = QCoreApplication::translate("Configurator", "#DeviceBusy");
        const QString written = QCoreApplication::translate("Device", "#EndWritingRAWData");

        QVERIFY(t.click("configureWithFileButton", "landingPage"));
        t.find("canCountBox", "generalInfoPage")->setProperty("value", 1);
        // The file as the page's file dialog hands it over once the technician picked it.
        t.central->setProperty("fileDialogMode", "loading");
        call(t.central, "fileDialogAccepted", { file });
        QCOMPARE(t.current(), t.page("configurationPage"));
        QQuickItem* configuration = t.page("configurationPage");
        QTRY_VERIFY_WITH_TIMEOUT(
            configuration->property("stepsDone").toBool() || configuration->property("hasFailed").toBool(),
            flowTimeoutMs);
        t.shoot("vks_flow_file_imported");
        QVERIFY2(!configuration->property("hasFailed").toBool(), qPrintable(t.plugin->transcript().join('\n')));
        QCOMPARE(t.find("factoryStep", "configurationPage")->property("finishedText").toString(),
            QCoreApplication::translate("ConfigurationPage", "#Import configuration from file"));
        QVERIFY(!t.plugin->events().contains(E::USER_PRESSED_FACTORY_RESET));
        QVERIFY2(unitHoldsTheFile(), t.base.unit.file(0, QStringLiteral("meta.txt")).constData());
        // The flow asks the unit for nothing it is still busy with.
        QVERIFY2(!texts(messages).contains(busy), qPrintable(texts(messages).join('\n')));
        messages.clear();

        // What the plug-in holds of the unit each time a save of the saving step ends and each time the unit has
        // been read again.
        QStringList heldNames;
        const QMetaObject::Connection watch = connect(
            t.plugin, &Configurator::updateControlUnitStatus, this, [&heldNames, &t](int, MetaModule::Status status) {
                if (status == MetaModule::SAVED || status == MetaModule::LOADED) {
                    heldNames << t.plugin->getControlUnitName(0);
                }
            });
        t.find("passwordField", "configurationPage")->setProperty("text", password);
        t.find("passwordRepeatField", "configurationPage")->setProperty("text", password);
        QVERIFY(t.click("configurationNextButton", "configurationPage"));
        QVERIFY2(t.current() == t.page("savingPage"), qPrintable(t.plugin->transcript().join('\n')));
        QTRY_VERIFY_WITH_TIMEOUT(t.find("documentButton", "savingPage")->isVisible(), flowTimeoutMs);
        disconnect(watch);
        QVERIFY(t.page("savingPage")->property("isFinished").toBool());
        QVERIFY(t.base.unit.file(0, QStringLiteral("wificfg.jsn")).contains(password.toUtf8()));
        // The saving page's save of the CAN addresses keeps the configuration imported from the file, at the
        // single unit's address 0 of 0.
        QVERIFY2(unitHoldsTheFile(), t.base.unit.file(0, QStringLiteral("meta.txt")).constData());
        const QJsonObject parameters = QJsonDocument::fromJson(t.base.unit.file(0, QStringLiteral("sc.jsn"))).object();
        QCOMPARE(parameters.value(QStringLiteral("canadr")).toInt(), 0);
        QCOMPARE(parameters.value(QStringLiteral("canmcnt")).toInt(), 0);
        // The saving step writes the configuration once for the CAN addresses and once with the power module's values,
        // and is refused nothing.
        QVERIFY2(!texts(messages).contains(busy), qPrintable(texts(messages).join('\n')));
        QCOMPARE(texts(messages).count(written), 2);
        // The plug-in holds the file's configuration throughout, never the unit's defaults.
        QVERIFY(heldNames.size() >= 3);
        QVERIFY2(heldNames.count(QStringLiteral("Plant Room")) == heldNames.size(), qPrintable(heldNames.join('|')));
        QCOMPARE(t.plugin->getControlUnitName(0), QStringLiteral("Plant Room"));
        QStringList groupNames;
        for (const auto& shown : EventGroupManager::instance()->getEventGroups()) {
            groupNames << shown->getName();
        }
        QVERIFY2(groupNames.contains(QStringLiteral("Smoke from file")), qPrintable(groupNames.join('|')));

        QVERIFY(t.click("documentButton", "savingPage"));
        QTemporaryDir chosen;
        const QString site = chosen.filePath(QStringLiteral("site"));
        takeResults(t, site);
        QVERIFY2(unitHoldsTheFile(), t.base.unit.file(0, QStringLiteral("meta.txt")).constData());
        // What the technician takes away shows the file's configuration as well: the report and the saved file.
        const QString report = pdfText(site + ".pdf");
        QVERIFY2(report.contains(QStringLiteral("Plant Room")) && report.contains(QStringLiteral("Smoke from file")),
            qPrintable(report));
        const QVariantMap taken = FileManager::readSavedMap(QUrl::fromLocalFile(site + ".Q7").toString());
        const QByteArray takenDocument
            = QJsonDocument::fromVariant(taken.value(QStringLiteral("config0"))).toJson(QJsonDocument::Compact);
        QVERIFY2(takenDocument.contains("Plant Room") && takenDocument.contains("Smoke from file"),
            takenDocument.constData());
        QVERIFY2(!texts(messages).contains(busy), qPrintable(texts(messages).join('\n')));
        QVERIFY2(t.rig->warnings().isEmpty(), qPrintable(t.rig->warnings().join('\n')));
    }

    void everyUnitFromFile_data()
    {
        QTest::addColumn<int>("count");
        // The unit (1 .. count; 0: none) that is first found built unlike the file: the technician plugs in one built
        // as the file says and searches again.
        QTest::addColumn<int>("searchAgainAt");
        QTest::newRow("two units") << 2 << 0;
        QTest::newRow("three units") << 3 << 0;
        QTest::newRow("two units, unit 2 searched again") << 2 << 2;
    }

    // Configuring an installation from its file: each new unit plugged in after "Next" gets the file's part for its
    // CAN id, as the first one does, with the module comparison, the firmware step and the save; the file's unit count
    // is not asked about again. A unit built unlike the file shows the module page, and "Search again" with the right
    // unit plugged in goes on with the same import.
    void everyUnitFromFile()
    {
        QFETCH(int, count);
        QFETCH(int, searchAgainAt);
        const QString fixturePath = QStringLiteral(PELTO_TEST_DATA_DIR "/sim/single-unit.json");
        QJsonObject fixture;
        QString error;
        QVERIFY2(SimFixtureReader::readFile(fixturePath, &fixture, &error), qPrintable(error));
        FlowRig t(QStringLiteral("single-unit.json"));
        QVERIFY(t.central);
        const auto unitName = [](int unit) { return QStringLiteral("Plant Room %1").arg(unit); };
        const auto groupName = [](int unit) { return QStringLiteral("Smoke of unit %1").arg(unit); };
        const QByteArray unitDocument = t.base.unit.file(0, QStringLiteral("meta.txt"));
        QMap<int, QVariantMap> documents;
        for (int unit = 1; unit <= count; ++unit) {
            documents.insert(unit,
                named(Configuration::parseDocument(GeneratedInstallation::documentAtAddress(unitDocument, unit)),
                    unitName(unit), groupName(unit)));
        }
        QTemporaryDir dir;
        const QString savedFile = dir.filePath(QStringLiteral("installation.Q7"));
        QVERIFY(writeSavedFile(savedFile, documents, count));
        const QString file = QUrl::fromLocalFile(savedFile).toString();
        // The file's part the unit plugged in holds: the unit whose names its document carries, 0 for none.
        const auto heldPart = [&t, &unitName, &groupName, count] {
            const QByteArray stored = t.base.unit.file(0, QStringLiteral("meta.txt"));
            for (int unit = 1; unit <= count; ++unit) {
                if (stored.contains(unitName(unit).toUtf8()) && stored.contains(groupName(unit).toUtf8())) {
                    return unit;
                }
            }
            return 0;
        };
        QVERIFY(heldPart() == 0);
        QSignalSpy removed(t.plugin, &Configurator::deviceRemoved);
        // The saved unit is unplugged and a new one plugged in: a fresh unit, or one with a drive module more than
        // the file's units have.
        const auto plugInNextUnit = [&](bool builtUnlikeTheFile) {
            const int removals = removed.size();
            t.base.hid->setPresent(false);
            if (!QTest::qWaitFor([&] { return removed.size() > removals; }, flowTimeoutMs)) {
                return false;
            }
            QJsonObject next = fixture;
            if (builtUnlikeTheFile) {
                QJsonArray units = next.value(QStringLiteral("units")).toArray();
                QJsonObject unit = units.at(0).toObject();
                QJsonArray modules = unit.value(QStringLiteral("modules")).toArray();
                QJsonObject drive = modules.at(2).toObject();
                drive.insert(QStringLiteral("id"), 4);
                modules.append(drive);
                unit.insert(QStringLiteral("modules"), modules);
                QJsonObject files = unit.value(QStringLiteral("files")).toObject();
                QJsonObject parameters = files.value(QStringLiteral("sc.jsn")).toObject();
                QJsonArray rows = parameters.value(QStringLiteral("modconf")).toArray();
                rows.append(rows.at(2));
                parameters.insert(QStringLiteral("modconf"), rows);
                files.insert(QStringLiteral("sc.jsn"), parameters);
                unit.insert(QStringLiteral("files"), files);
                units[0] = unit;
                next.insert(QStringLiteral("units"), units);
            }
            QString why;
            if (!t.base.unit.loadFixture(next, &why)) {
                qWarning() << why;
                return false;
            }
            t.base.unit.setRestartAwayMs(100);
            t.base.hid->setPresent(true);
            return true;
        };
        auto* option = t.central->property("optionPopup").value<QObject*>();
        QSignalSpy questions(option, SIGNAL(opened()));

        QVERIFY(t.click("configureWithFileButton", "landingPage"));
        t.find("canCountBox", "generalInfoPage")->setProperty("value", count);
        t.central->setProperty("fileDialogMode", "loading");
        call(t.central, "fileDialogAccepted", { file });
        QQuickItem* configuration = t.page("configurationPage");
        for (int unit = 1; unit <= count; ++unit) {
            QCOMPARE(t.current(), configuration);
            if (unit == searchAgainAt) {
                QTRY_VERIFY_WITH_TIMEOUT(
                    t.current() == t.page("modulePage") || configuration->property("hasFailed").toBool(),
                    flowTimeoutMs);
                QVERIFY2(t.current() == t.page("modulePage"), qPrintable(t.plugin->transcript().join('\n')));
                t.shoot(QStringLiteral("vks_file_unit_%1_module_page").arg(unit));
                QVERIFY(!t.plugin->transcript().contains(QStringLiteral("USER_PRESSED_RESTORE_BACKUP [%1]").arg(unit)));
                QVERIFY(plugInNextUnit(false));
                QVERIFY(t.click("searchAgainButton", "modulePage"));
                QCOMPARE(t.current(), configuration);
            }
            QTRY_VERIFY2_WITH_TIMEOUT(
                configuration->property("stepsDone").toBool() || configuration->property("hasFailed").toBool(),
                qPrintable(QStringLiteral("unit %1").arg(unit)), flowTimeoutMs);
            QVERIFY2(!configuration->property("hasFailed").toBool(), qPrintable(t.plugin->transcript().join('\n')));
            QVERIFY(t.text("configurationTopic", "configurationPage")
                        .endsWith(QCoreApplication::translate("ConfigurationPage", "#Control unit %1 of %2")
                                      .arg(unit)
                                      .arg(count)));
            for (const char* step : { "connectionStep", "firmwareStep", "factoryStep", "clockStep" }) {
                QVERIFY2(t.find(step, "configurationPage")->property("isFinished").toBool(), step);
            }
            QCOMPARE(t.find("factoryStep", "configurationPage")->property("finishedText").toString(),
                QCoreApplication::translate("ConfigurationPage", "#Import configuration from file"));
            const QStringList transcript = t.plugin->transcript();
            QVERIFY2(transcript.contains(QStringLiteral("GET_MODULES_FROM_FILE %1").arg(unit)),
                qPrintable(transcript.join('\n')));
            QVERIFY2(transcript.contains(QStringLiteral("USER_PRESSED_RESTORE_BACKUP [%1]").arg(unit)),
                qPrintable(transcript.join('\n')));
            QCOMPARE(t.plugin->events().count(E::USER_PRESSED_RESTORE_BACKUP), unit);
            QCOMPARE(t.plugin->events().count(E::USER_PRESSED_ALL_FIRMWARE_UPDATE), unit);
            QCOMPARE(heldPart(), unit);
            if (unit == 2) {
                t.shoot(QStringLiteral("vks_file_unit_2_of_%1").arg(count));
            }
            saveWithThePassword(t, unit == count);
            if (QTest::currentTestFailed()) {
                return;
            }
            // The save of the unit's settings keeps its part of the file on it.
            QCOMPARE(heldPart(), unit);
            if (unit == count) {
                break;
            }
            QVERIFY(plugInNextUnit(unit + 1 == searchAgainAt));
            QVERIFY(t.click("savingNextButton", "savingPage"));
        }
        QVERIFY(t.click("documentButton", "savingPage"));
        QCOMPARE(t.current(), t.page("documentationPage"));
        QVERIFY(!t.plugin->events().contains(E::USER_PRESSED_FACTORY_RESET));
        // The unit count of the file was as chosen: no question about it, for no unit.
        QCOMPARE(questions.size(), 0);
        QVERIFY2(t.rig->warnings().isEmpty(), qPrintable(t.rig->warnings().join('\n')));
    }

    // Documenting a unit from the landing page: it is found and read, reported and saved.
    void documentUnit()
    {
        FlowRig t(QStringLiteral("single-unit.json"));
        QVERIFY(t.central);
        QVERIFY(t.click("documentButton", "landingPage"));
        QCOMPARE(t.current(), t.page("documentationPage"));
        QTemporaryDir chosen;
        takeResults(t, chosen.filePath(QStringLiteral("site")));
        QVERIFY2(t.rig->warnings().isEmpty(), qPrintable(t.rig->warnings().join('\n')));
    }

    // Documenting a unit that was configured as the last of an installation, plugged in alone as the tool's units
    // are: the tool asks only that unit, not the installation's other units, which are not on the bus.
    void documentUnitOfInstallation()
    {
        FlowRig t(QStringLiteral("single-unit-can2.json"));
        QVERIFY(t.central);
        QVERIFY(t.click("documentButton", "landingPage"));
        QCOMPARE(t.current(), t.page("documentationPage"));
        QQuickItem* page = t.page("documentationPage");
        QTRY_VERIFY_WITH_TIMEOUT(
            page->property("resultsShown").toBool() || page->property("hasFailed").toBool(), flowTimeoutMs);
        QVERIFY(page->property("resultsShown").toBool());
        for (const QByteArray& request : t.base.unit.receivedRequests()) {
            QVERIFY2(!request.startsWith(QByteArray("\x29\x1F\x01", 3)), request.toHex().constData());
        }
        QVERIFY2(t.rig->warnings().isEmpty(), qPrintable(t.rig->warnings().join('\n')));
    }

    void documentationAsksBeforeLeavingOutUnreadGroups_data()
    {
        QTest::addColumn<bool>("saveAnyway");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }

    // Documenting a unit whose stored document cannot be read: its groups are not in the program, so the Q7 file the
    // technician takes would go without them. The file step asks first and waits for the answer however long it
    // takes. A no writes nothing and ends the step as failed with the ways back open; a yes writes the file, which the
    // technician takes as usual, and the status says which unit's groups it lacks.
    void documentationAsksBeforeLeavingOutUnreadGroups()
    {
        QFETCH(bool, saveAnyway);
        FlowRig t(QStringLiteral("single-unit.json"), FlowRig::MainWindow);
        QVERIFY(t.central);
        t.base.unit.setFile(0, QStringLiteral("meta.txt"), QByteArray("{ \"cId\": 0, damaged"));
        const QString temporary = Configurator::temporaryFilePath(QStringLiteral("Report.Q7"));
        QSignalSpy questions(t.plugin, &Configurator::confirmSavingWithoutGroups);
        QSignalSpy status(t.plugin, &Configurator::updateControlUnitStatus);
        QSignalSpy messages(t.plugin, &Configurator::newStatusMessage);
        QVERIFY(t.click("documentButton", "landingPage"));
        QCOMPARE(t.current(), t.page("documentationPage"));
        // The main window says that the unit's groups were not read; the technician reads it and closes it.
        QTRY_VERIFY_WITH_TIMEOUT(t.popupOpen("messageDialog"), flowTimeoutMs);
        QVERIFY(t.rig->click(t.rig->find("popUpOkButton", t.popupContent("messageDialog"))));
        // The file step asks; a step that ends without a question went on without the technician's word.
        QQuickItem* page = t.page("documentationPage");
        QTRY_VERIFY_WITH_TIMEOUT(
            !questions.isEmpty() || page->property("resultsShown").toBool() || page->property("hasFailed").toBool(),
            flowTimeoutMs);
        QCOMPARE(questions.size(), 1);
        const QString question
            = QCoreApplication::translate("Configurator", "#SaveFileWithoutUnreadGroupsQuestion %1").arg(0);
        QCOMPARE(questions.first().at(0).toString(), question);
        const QString savedWithout
            = QCoreApplication::translate("Configurator", "#SavedWithoutGroupsOfUnits %1").arg(0);
        QTRY_VERIFY_WITH_TIMEOUT(t.popupOpen("warningDialog"), QmlViewRig::animationWaitMs);
        QCOMPARE(t.rig->find("popUpText", t.popupContent("warningDialog"))->property("text").toString(), question);
        QVERIFY(t.find("reportStep", "documentationPage")->property("isFinished").toBool());
        QQuickItem* fileStep = t.find("fileStep", "documentationPage");
        // The page waits for the answer and does not give the step up meanwhile, even after its time for a step.
        t.central->setProperty("stepTimeoutMs", 200);
        QTest::qWait(1000);
        QVERIFY(fileStep->property("isSpinning").toBool());
        QVERIFY(!page->property("hasFailed").toBool());
        QVERIFY(!QFile::exists(temporary));
        QVERIFY(!statuses(status).contains(MetaModule::SAVING_TO_FILE_SUCCESS));
        t.shoot("vks_unread_groups_question");

        if (!saveAnyway) {
            QVERIFY(t.rig->click(t.rig->find("popUpCancelButton", t.popupContent("warningDialog"))));
            QTRY_VERIFY(fileStep->property("isFailed").toBool());
            QCOMPARE(fileStep->property("text").toString(),
                QCoreApplication::translate("DocumentationPage", "#Saving to file failed"));
            QVERIFY(!fileStep->property("isSpinning").toBool());
            // The status box ends with the save cancelled, not with a save that never comes.
            const QString cancelled = QCoreApplication::translate("Configurator", "#SavingCancelled");
            QTRY_COMPARE(texts(messages).value(texts(messages).size() - 1), cancelled);
            auto* lines = t.rig->find("statusBox")->property("lines").value<QObject*>();
            QVERIFY(lines);
            QJSValue last;
            QTRY_VERIFY(QMetaObject::invokeMethod(lines, "get", Q_RETURN_ARG(QJSValue, last),
                            Q_ARG(int, lines->property("count").toInt() - 1))
                && last.property("line").toString().endsWith(" " + cancelled));
            QVERIFY(!t.find("takeResultsButton", "documentationPage")->isVisible());
            QVERIFY(t.rig->find("backButton")->isEnabled());
            t.shoot("vks_unread_groups_declined");
            QTest::qWait(500);
            QVERIFY(!QFile::exists(temporary));
            QCOMPARE(questions.size(), 1);
            QVERIFY(!statuses(status).contains(MetaModule::SAVING_TO_FILE_SUCCESS));
            QVERIFY(!texts(messages).contains(savedWithout));
            QVERIFY(t.click("documentationOverviewButton", "documentationPage"));
            QCOMPARE(t.current(), t.page("landingPage"));
            QVERIFY2(t.rig->warnings().isEmpty(), qPrintable(t.rig->warnings().join('\n')));
            return;
        }
        QVERIFY(t.rig->click(t.rig->find("popUpOkButton", t.popupContent("warningDialog"))));
        QTRY_VERIFY_WITH_TIMEOUT(t.find("takeResultsButton", "documentationPage")->isVisible(), flowTimeoutMs);
        QCOMPARE(fileStep->property("text").toString(),
            QCoreApplication::translate("DocumentationPage", "#Created Q7 file"));
        QCOMPARE(questions.size(), 1);
        QCOMPARE(texts(messages).count(savedWithout), 1);
        t.shoot("vks_unread_groups_saved_anyway");
        QTemporaryDir chosen;
        takeResults(t, chosen.filePath(QStringLiteral("site")));
        QVERIFY2(t.rig->warnings().isEmpty(), qPrintable(t.rig->warnings().join('\n')));
    }

    // Configuring with a file that the check of a stored unit configuration refuses: the file is not imported, the
    // page's running step fails at once instead of waiting for the file's units, the main window shows the check's
    // text, and the way back is open.
    void refusedFileEndsTheStepAtOnce_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("group type 99") << "eventGroupModels" << 0 << "type" << QVariant(99);
        QTest::newRow("a module entry of another unit") << "moduleModels" << 1 << "cId" << QVariant(1);
    }

    void refusedFileEndsTheStepAtOnce()
    {
        QFETCH(QString, list);
        QFETCH(int, index);
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        FlowRig t(QStringLiteral("single-unit.json"), FlowRig::MainWindow);
        QVERIFY(t.central);
        QVariantMap document = Configuration::parseDocument(t.base.unit.file(0, QStringLiteral("meta.txt")));
        QVariantList entries = document.value(list).toList();
        QVERIFY(entries.size() > index);
        QVariantMap entry = entries.at(index).toMap();
        entry.insert(field, value);
        entries[index] = entry;
        document.insert(list, entries);
        QTemporaryDir dir;
        const QString savedFile = dir.filePath(QStringLiteral("site.Q7"));
        QVERIFY(writeSavedFile(savedFile, document));
        const QByteArray unitDocument = t.base.unit.file(0, QStringLiteral("meta.txt"));
        QSignalSpy messages(t.plugin, &Configurator::messageSend);
        QSignalSpy statusTexts(t.plugin, &Configurator::newStatusMessage);

        QVERIFY(t.click("configureWithFileButton", "landingPage"));
        t.find("canCountBox", "generalInfoPage")->setProperty("value", 1);
        t.central->setProperty("fileDialogMode", "loading");
        call(t.central, "fileDialogAccepted", { QUrl::fromLocalFile(savedFile).toString() });
        QCOMPARE(t.current(), t.page("configurationPage"));
        QQuickItem* configuration = t.page("configurationPage");
        // At once: well within the time a step is given, and before the unit could be configured.
        QTRY_VERIFY_WITH_TIMEOUT(configuration->property("hasFailed").toBool(), 5000);
        QCOMPARE(messages.size(), 1);
        const QString why = messages.first().at(0).toString();
        // The check's text, as the status box shows it too.
        QVERIFY(!why.isEmpty());
        QVERIFY2(texts(statusTexts).contains(why), qPrintable(texts(statusTexts).join('\n')));
        QTRY_VERIFY_WITH_TIMEOUT(t.popupOpen("messageDialog"), QmlViewRig::animationWaitMs);
        QCOMPARE(t.rig->find("popUpText", t.popupContent("messageDialog"))->property("text").toString(), why);
        t.shoot("vks_refused_file");
        QVERIFY(t.rig->click(t.rig->find("popUpOkButton", t.popupContent("messageDialog"))));
        QVERIFY(!t.plugin->events().contains(E::USER_PRESSED_RESTORE_BACKUP));
        QVERIFY(!t.plugin->events().contains(E::USER_PRESSED_FACTORY_RESET));
        QVERIFY(t.rig->find("backButton")->isEnabled());
        QVERIFY(t.click("configurationBackButton", "configurationPage"));
        QTRY_VERIFY(t.current() != configuration);
        QCOMPARE(t.base.unit.file(0, QStringLiteral("meta.txt")), unitDocument);
        QVERIFY2(t.rig->warnings().isEmpty(), qPrintable(t.rig->warnings().join('\n')));
    }

    // A unit that was configured as unit 2 before is not the new unit the tool configures: the connection step ends
    // with the tool's note and the way back is open.
    void unitWithOwnCanIdIsNotConfigured()
    {
        FlowRig t(QStringLiteral("single-unit-can2.json"));
        QVERIFY(t.central);
        startOneUnit(t);
        QQuickItem* connection = t.find("connectionStep", "configurationPage");
        QTRY_VERIFY_WITH_TIMEOUT(connection->property("isFailed").toBool(), flowTimeoutMs);
        QCOMPARE(connection->property("finishedText").toString(),
            QCoreApplication::translate("ConfigurationPage", "#Only control units with CAN-ID 0 of 0 can be found."));
        QVERIFY(t.find("configurationBackButton", "configurationPage")->isVisible());
        QVERIFY(!t.plugin->events().contains(E::USER_PRESSED_FACTORY_RESET));
        t.shoot("vks_flow_wrong_can_id");
        QVERIFY2(t.rig->warnings().isEmpty(), qPrintable(t.rig->warnings().join('\n')));
    }

    // Last: every command the views sent to the stand-in above, played into the real plug-in without a unit, is
    // taken in the form the view gave its value.
    void viewCommandsAreTakenByThePlugin()
    {
        QVERIFY(!RecordedViewCommands::all().isEmpty());
        const QStringList refused = RecordedViewCommands::replayIntoThePlugin(ProductRegistry::KLV5200_PLUS_VKS, true);
        QVERIFY2(refused.isEmpty(), qPrintable(refused.join('\n')));
    }
};

QTEST_MAIN(tst_CommissioningToolFlows)
#include "tst_CommissioningToolFlows.moc"
