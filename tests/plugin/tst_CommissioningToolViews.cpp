// The commissioning tool's page sequence against the real plug-in controller, the unit's part played by a
// responder that answers each command with the statuses the controller's flows report: the commands the pages
// send for one and for three units (golden transcripts), the Wi-Fi password rules, and the way back from a step
// that failed. Every page loads offscreen with no QML warning.
#include "SimGoldenFile.h"
#include "ViewPluginRig.h"
#include "base/AppConstants.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTimer>

using Type = StandardModuleModel::ModuleType;
using E = TvEvents::UiEvents;

namespace {

const QString folder = QStringLiteral("qrc:/Assets/Plugins/VKS_Tool/");
const QString password = QStringLiteral("Commission-8");

QVariant call(QObject* object, const char* method, QVariantList args = {})
{
    QVariant result;
    QGenericArgument a[6];
    for (int i = 0; i < args.size() && i < 6; ++i) {
        a[i] = Q_ARG(QVariant, args[i]);
    }
    if (!QMetaObject::invokeMethod(
            object, method, Q_RETURN_ARG(QVariant, result), a[0], a[1], a[2], a[3], a[4], a[5])) {
        qWarning() << "no method" << method;
    }
    return result;
}

// Plays a unit that answers as the controller's flows do. Answers leave queued, as the device's do.
struct UnitPlayer
{
    Configurator* plugin = nullptr;
    bool flashFails = false;
    int foundUnits = 0;
    // Configuring from a file: the units the file holds (-1: no file), and whether the unit is found at once, before
    // the file is read, or only after it.
    int fileUnits = -1;
    bool foundBeforeFileRead = false;
    QVariantList unitModules { int(Type::MM), int(Type::PM), int(Type::CM), int(Type::DM) };
    QVariantList fileModules = unitModules;
    // The last read could not take some units' groups: the save to the units asks first, as the controller does, and
    // saves once the answer comes back with the yes appended.
    bool unreadGroups = false;
    // The controller refuses the import with this reason (empty: it imports the file).
    QString restoreRefusal;

    void status(MetaModule::Status s) { emit plugin->updateControlUnitStatus(31, s); }

    // The CAN ids of a file of fileUnits units as the program writes it: unit 0 alone, else units 1 .. fileUnits.
    QVariantList fileUnitIds() const
    {
        if (fileUnits < 2) {
            return { 0 };
        }
        QVariantList ids;
        for (int id = 1; id <= fileUnits; ++id) {
            ids.append(id);
        }
        return ids;
    }

    void later(std::function<void()> step) { QTimer::singleShot(0, plugin, std::move(step)); }

    void answer(int event, const QVariant& value)
    {
        switch (event) {
        case E::START_SEARCHING:
            if (foundBeforeFileRead) {
                ++foundUnits;
                emit plugin->foundControlUnit(0, 0, QDate(2027, 1, 1));
                break;
            }
            later([this] {
                ++foundUnits;
                emit plugin->foundControlUnit(0, 0, QDate(2027, 1, 1));
            });
            break;
        case E::USER_PRESSED_START_CONFIGURATION_FROM_DIALOG:
            // The controller reads the file at once and tells how many units it holds.
            if (fileUnits >= 0) {
                emit plugin->injectRestoreButtons(fileUnits, fileUnitIds());
            }
            break;
        case E::GET_MODULES_FROM_FILE:
            if (fileUnits >= 0) {
                emit plugin->receiveModulesFromFile(fileModules);
            }
            break;
        case E::USER_PRESSED_LOAD_CONFIG_FROM_DEVICE:
            later([this] {
                status(MetaModule::LOADING);
                if (fileUnits >= 0) {
                    emit plugin->initializeControlUnit(0, 0, unitModules, false);
                }
                status(MetaModule::LOADED);
            });
            break;
        case E::USER_PRESSED_RESTORE_BACKUP:
            if (!restoreRefusal.isEmpty()) {
                // A refused restore ends as the controller ends it: its reason, then the failure.
                later([this] {
                    status(MetaModule::SAVING);
                    emit plugin->newStatusMessage(restoreRefusal);
                    emit plugin->messageSend(restoreRefusal);
                    emit plugin->finishedRestoreBackup();
                    status(MetaModule::SAVING_FAILED);
                });
                break;
            }
            // The restore ends as the controller ends it in the commissioning tool: the unit restarts after the
            // import and is read again.
            later([this] {
                status(MetaModule::SAVING);
                status(MetaModule::SAVED);
                status(MetaModule::LOADING);
                status(MetaModule::LOADED);
            });
            break;
        case E::USER_PRESSED_ALL_FIRMWARE_UPDATE:
            later([this] {
                status(MetaModule::SAVING);
                if (flashFails) {
                    // What the controller shows when the device gives up a flash.
                    emit plugin->messageSend(QStringLiteral("#FirmwareFlashError"));
                    return;
                }
                emit plugin->updateControlUnitStatus(0, MetaModule::FW_UPDATE_FINISHED);
                status(MetaModule::ALL_FW_UPDATES_FINISHED);
                status(MetaModule::LOADED);
            });
            break;
        case E::USER_PRESSED_VKS_SAVE:
            if (unreadGroups && value.userType() != QMetaType::QVariantList) {
                emit plugin->confirmSavingWithoutGroups(
                    QStringLiteral("#ReplaceUnreadGroupsQuestion 0"), event, QVariantList { value, true });
                break;
            }
            Q_FALLTHROUGH();
        case E::USER_PRESSED_FACTORY_RESET:
        case E::USER_PRESSED_SAVE_CAN_ADDRESSES:
            later([this] {
                emit plugin->updateControlUnitStatus(0, MetaModule::SAVING);
                emit plugin->updateControlUnitStatus(0, MetaModule::SAVED);
                status(MetaModule::LOADING);
                status(MetaModule::LOADED);
            });
            break;
        case E::USER_PRESSED_SYNCH_SYSTEM_TIME:
            // The unit sets its clock and restarts; the controller reads it again.
            later([this] {
                emit plugin->updateControlUnitStatus(0, MetaModule::TIME_SYNCHRONIZED);
                emit plugin->updateControlUnitStatus(0, MetaModule::LOADING);
                emit plugin->updateControlUnitStatus(0, MetaModule::LOADED);
            });
            break;
        case E::GET_PM_SETTINGS:
            later([this] {
                emit plugin->specificDataLoaded(StandardModuleModel::PM_PME_COUNT, 1);
                emit plugin->specificDataLoaded(StandardModuleModel::PM_BATTERY_TYPE, QVariantList { "12" });
            });
            break;
        case E::CHANGE_WIFI_SETTINGS:
            later([this] {
                emit plugin->wifiSettingsSaved();
                status(MetaModule::LOADED);
            });
            break;
        case E::USER_PRESSED_VKS_CREATE_PDF_REPORT:
            later([this] {
                status(MetaModule::REPORT_STARTED);
                status(MetaModule::REPORT_FINISHED);
            });
            break;
        case E::USER_PRESSED_VKS_SAVE_KONFIG_TO_FILE:
            later([this] {
                status(MetaModule::SAVING);
                status(MetaModule::SAVING_TO_FILE_SUCCESS);
            });
            break;
        default:
            break;
        }
    }
};

struct ToolRig
{
    // With a window size, the view takes the room the main window of that size gives it.
    explicit ToolRig(QSize window = QSize())
        : rig(ProductRegistry::KLV5200_PLUS_VKS, true, window.isValid() ? window : QSize(1400, 900))
    {
        player.plugin = rig.plugin;
        rig.plugin->responder = [this](int event, QVariant value) { player.answer(event, value); };
        QVariantMap size;
        if (window.isValid()) {
            const QSizeF area = ViewPluginRig::pluginArea(*rig.views, window);
            size = { { "width", area.width() }, { "height", area.height() } };
        }
        central = rig.views->load(folder + "CentralView.qml", size);
        if (central) {
            central->setProperty("savingDelayMs", 20);
            central->setProperty("reportDelayMs", 20);
        }
    }

    QQuickItem* page(const char* name) const { return central->property(name).value<QQuickItem*>(); }
    QQuickItem* find(const QString& objectName, const char* pageName) const
    {
        return rig.views->find(objectName, page(pageName));
    }
    bool click(const QString& objectName, const char* pageName)
    {
        QQuickItem* item = find(objectName, pageName);
        // The swipe view moves its pages in; a click lands once the item is inside the window.
        const QRectF window(QPointF(0, 0), rig.views->window()->size());
        const bool inside = QTest::qWaitFor(
            [&] { return item && window.contains(item->mapToScene(QPointF(item->width() / 2, item->height() / 2))); });
        return inside && rig.views->click(item);
    }
    QQuickItem* current() const
    {
        QObject* swipe = central->property("swipe").value<QObject*>();
        return swipe->property("currentItem").value<QQuickItem*>();
    }
    void enterPasswords(const QString& first, const QString& second)
    {
        find("passwordField", "configurationPage")->setProperty("text", first);
        find("passwordRepeatField", "configurationPage")->setProperty("text", second);
    }
    void shoot(const QString& name)
    {
        QTest::qWait(400);
        rig.views->screenshotIfAsked(name);
    }

    ViewPluginRig::Rig rig;
    UnitPlayer player;
    QQuickItem* central = nullptr;
};

// Whether the whole item is to be seen: inside the window and inside every box above it that clips, so a user reaches
// it without scrolling.
bool inSight(QQuickItem* item)
{
    // Half a pixel spare: a field that ends where its scrolling page ends may come out a rounding error below it.
    const QRectF rect
        = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).adjusted(0.5, 0.5, -0.5, -0.5);
    if (!QRectF(QPointF(0, 0), item->window()->size()).contains(rect)) {
        return false;
    }
    for (QQuickItem* above = item->parentItem(); above; above = above->parentItem()) {
        if (above->clip() && !above->mapRectToScene(QRectF(0, 0, above->width(), above->height())).contains(rect)) {
            return false;
        }
    }
    return true;
}

void compareGolden(const QString& name, const QStringList& transcript)
{
    const QByteArray actual = transcript.join('\n').toUtf8() + '\n';
    const QByteArray golden = SimGoldenFile::read(QStringLiteral(PELTO_TEST_DATA_DIR "/plugin/") + name, actual);
    QVERIFY2(golden == actual, qPrintable(SimGoldenFile::firstDifference(golden, actual)));
}

} // namespace

class tst_CommissioningToolViews : public QObject
{
    Q_OBJECT

    // Through the landing and general pages to the first unit's settings.
    void startUnits(ToolRig& t, int count)
    {
        QVERIFY(t.click("configureStandardButton", "landingPage"));
        QCOMPARE(t.current(), t.page("generalInfoPage"));
        t.find("faNumberField", "generalInfoPage")->setProperty("text", "FA-4711");
        t.find("canCountBox", "generalInfoPage")->setProperty("value", count);
        t.shoot("vks_general");
        QVERIFY(t.click("generalNextButton", "generalInfoPage"));
        QCOMPARE(t.current(), t.page("configurationPage"));
    }

    void configureAndSaveUnit(ToolRig& t, int unit, int count)
    {
        QTRY_VERIFY(t.page("configurationPage")->property("stepsDone").toBool());
        QCOMPARE(t.find("configurationTopic", "configurationPage")->property("text").toString(),
            QStringLiteral("FA-4711: ")
                + QCoreApplication::translate("ConfigurationPage", "#Control unit %1 of %2")
                      .arg(count == 1 ? 0 : unit)
                      .arg(count == 1 ? 0 : count));
        t.shoot(QStringLiteral("vks_configuration_%1").arg(unit));
        t.enterPasswords(password, password);
        QVERIFY(t.click("configurationNextButton", "configurationPage"));
        QCOMPARE(t.current(), t.page("savingPage"));
        QTRY_VERIFY(t.page("savingPage")->property("isFinished").toBool());
    }

private slots:
    void everyPageLoads_data()
    {
        QTest::addColumn<QString>("file");
        for (const char* file : { "CentralView", "LandingPage", "GeneralInfoPage", "ConfigurationPage", "ModulePage",
                 "SavingPage", "DocumentationPage", "SpinningLabel" }) {
            QTest::newRow(file) << QString::fromLatin1(file);
        }
    }

    void everyPageLoads()
    {
        QFETCH(QString, file);
        ViewPluginRig::Rig rig(ProductRegistry::KLV5200_PLUS_VKS, true);
        QVERIFY2(rig.views->load(folder + file + ".qml"), qPrintable(rig.views->warnings().join('\n')));
        QVERIFY2(rig.views->warnings().isEmpty(), qPrintable(rig.views->warnings().join('\n')));
        QmlViewRig withoutPlugin;
        QVERIFY2(withoutPlugin.load(folder + file + ".qml"), qPrintable(withoutPlugin.warnings().join('\n')));
        QVERIFY2(withoutPlugin.warnings().isEmpty(), qPrintable(withoutPlugin.warnings().join('\n')));
    }

    // One unit is CAN id 0 of 0; its saving page goes straight on to the documentation.
    void oneUnit()
    {
        ToolRig t;
        QVERIFY(t.central);
        t.shoot("vks_landing");
        startUnits(t, 1);
        configureAndSaveUnit(t, 1, 1);
        QTRY_VERIFY(t.find("documentButton", "savingPage")->isVisible());
        QVERIFY(!t.find("nextUnitPrompt", "savingPage")->isVisible());
        t.shoot("vks_saved");
        QVERIFY(t.click("documentButton", "savingPage"));
        QCOMPARE(t.current(), t.page("documentationPage"));
        QTRY_VERIFY(t.find("takeResultsButton", "documentationPage")->isVisible());
        t.shoot("vks_documentation");
        // The technician keeps the results, then leaves for the overview.
        t.central->setProperty("fileDialogMode", "saving");
        call(t.central, "fileDialogAccepted", { QStringLiteral("file:///tmp/pelto-results/FA-4711.pdf") });
        QVERIFY(t.click("documentationOverviewButton", "documentationPage"));
        QCOMPARE(t.current(), t.page("landingPage"));
        compareGolden(QStringLiteral("vks_one_unit.txt"), t.rig.plugin->transcript());
        QVERIFY2(t.rig.views->warnings().isEmpty(), qPrintable(t.rig.views->warnings().join('\n')));
    }

    // Three units: after each saved unit the technician plugs in the next one.
    void threeUnits()
    {
        ToolRig t;
        QVERIFY(t.central);
        startUnits(t, 3);
        for (int unit = 1; unit <= 3; ++unit) {
            configureAndSaveUnit(t, unit, 3);
            if (unit < 3) {
                QTRY_VERIFY(t.find("nextUnitPrompt", "savingPage")->isVisible());
                t.shoot(QStringLiteral("vks_next_unit_%1").arg(unit));
                QVERIFY(t.click("savingNextButton", "savingPage"));
                QCOMPARE(t.current(), t.page("configurationPage"));
                // "Next" searches for the unit plugged in; the unit's answer to that search finds it.
                QCOMPARE(t.rig.plugin->events().count(E::START_SEARCHING), unit + 1);
            }
        }
        QTRY_VERIFY(t.find("documentButton", "savingPage")->isVisible());
        QVERIFY(t.click("documentButton", "savingPage"));
        QTRY_VERIFY(t.find("takeResultsButton", "documentationPage")->isVisible());
        QVERIFY(t.click("documentationOverviewButton", "documentationPage"));
        compareGolden(QStringLiteral("vks_three_units.txt"), t.rig.plugin->transcript());
        QVERIFY2(t.rig.views->warnings().isEmpty(), qPrintable(t.rig.views->warnings().join('\n')));
    }

    // Documenting a unit straight from the landing page: it is found and read first, then reported and saved.
    void documentFromTheLandingPage()
    {
        ToolRig t;
        QVERIFY(t.central);
        QVERIFY(t.click("documentButton", "landingPage"));
        QCOMPARE(t.current(), t.page("documentationPage"));
        QVERIFY(!t.find("documentationTopic", "documentationPage")->isVisible());
        QTRY_VERIFY(t.find("takeResultsButton", "documentationPage")->isVisible());
        QCOMPARE(t.rig.plugin->events(),
            QList<int>({ E::START_SEARCHING, E::USER_PRESSED_LOAD_CONFIG_FROM_DEVICE,
                E::USER_PRESSED_VKS_CREATE_PDF_REPORT, E::USER_PRESSED_VKS_SAVE_KONFIG_TO_FILE }));
        // Without a file chosen the technician is back where the documentation started.
        t.central->setProperty("fileDialogMode", "saving");
        call(t.central, "fileDialogRejected");
        QCOMPARE(t.current(), t.page("landingPage"));
        QVERIFY(!t.page("documentationPage")->property("isAdded").toBool());
        QVERIFY2(t.rig.views->warnings().isEmpty(), qPrintable(t.rig.views->warnings().join('\n')));
    }

    // The Wi-Fi password is entered twice, 8 to 20 characters.
    void passwordRules_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("note");
        // Keys; translated once the view's translator is in place.
        const QString tooShort = "#The password is too short. It must be at least 8 characters long.";
        const QString mismatch = "#The passwords do not match.";
        QTest::newRow("eight equal") << "abcd1234"
                                     << "abcd1234" << QString();
        QTest::newRow("twenty equal") << "abcdefghij0123456789"
                                      << "abcdefghij0123456789" << QString();
        QTest::newRow("seven equal") << "abcd123"
                                     << "abcd123" << tooShort;
        QTest::newRow("eight different") << "abcd1234"
                                         << "abcd1235" << mismatch;
        QTest::newRow("empty") << ""
                               << "" << tooShort;
        QTest::newRow("second short") << "abcd1234"
                                      << "abcd" << mismatch;
    }

    void passwordRules()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, note);
        ToolRig t;
        QVERIFY(t.central);
        startUnits(t, 1);
        QTRY_VERIFY(t.page("configurationPage")->property("stepsDone").toBool());
        t.enterPasswords(first, second);
        QVERIFY(t.click("configurationNextButton", "configurationPage"));
        QCOMPARE(t.page("configurationPage")->property("passwordNote").toString(),
            note.isEmpty() ? note : QCoreApplication::translate("ConfigurationPage", note.toUtf8().constData()));
        QCOMPARE(t.current() == t.page("savingPage"), note.isEmpty());
        if (!note.isEmpty()) {
            t.shoot(QStringLiteral("vks_password_") + QTest::currentDataTag());
            QVERIFY(!t.rig.plugin->events().contains(E::CHANGE_WIFI_SETTINGS));
        } else {
            QTRY_VERIFY(t.rig.plugin->events().contains(E::CHANGE_WIFI_SETTINGS));
            const auto calls = t.rig.plugin->calls;
            for (const auto& c : calls) {
                if (c.first == E::CHANGE_WIFI_SETTINGS) {
                    QCOMPARE(c.second.toList(), QVariantList({ first, 0 }));
                }
            }
        }
        // A field takes at most 20 characters.
        t.find("passwordField", "configurationPage")->setProperty("text", QString(25, 'x'));
        QCOMPARE(t.find("passwordField", "configurationPage")->property("text").toString().size(), 20);
    }

    // A flash error ends the firmware step as failed; the technician goes back and starts again.
    void flashErrorLeavesTheFlowUsable()
    {
        ToolRig t;
        QVERIFY(t.central);
        t.player.flashFails = true;
        startUnits(t, 1);
        QQuickItem* firmware = t.find("firmwareStep", "configurationPage");
        QTRY_VERIFY(firmware->property("isFailed").toBool());
        QQuickItem* configuration = t.page("configurationPage");
        QVERIFY(configuration->property("hasFailed").toBool());
        QVERIFY(!configuration->property("blocked").toBool());
        QVERIFY(t.find("stepFailedNote", "configurationPage")->isVisible());
        t.shoot("vks_flash_error");
        QVERIFY(t.click("configurationBackButton", "configurationPage"));
        QCOMPARE(t.rig.plugin->events().last(), int(E::DISCONNECT));
        QCOMPARE(t.current(), t.page("generalInfoPage"));

        t.player.flashFails = false;
        QVERIFY(t.click("generalNextButton", "generalInfoPage"));
        QCOMPARE(t.current(), configuration);
        QTRY_VERIFY(configuration->property("stepsDone").toBool());
        QVERIFY(!firmware->property("isFailed").toBool());
        QCOMPARE(t.rig.plugin->events().count(E::START_SEARCHING), 2);
        QVERIFY2(t.rig.views->warnings().isEmpty(), qPrintable(t.rig.views->warnings().join('\n')));
    }

    // The save to the unit would replace groups the last read could not take: the saving step waits for the
    // technician's answer in the main window however long it takes. A no ends the step as failed, writes nothing and
    // opens the way back; a yes saves the unit.
    void savingAsksBeforeReplacingUnreadGroups_data()
    {
        QTest::addColumn<bool>("saveAnyway");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }

    void savingAsksBeforeReplacingUnreadGroups()
    {
        QFETCH(bool, saveAnyway);
        ToolRig t;
        QVERIFY(t.central);
        // The main window's part: it relays a no to the views, and holds the way back.
        QQmlComponent component(t.rig.views->engine());
        component.setData("import QtQuick 2.12\n"
                          "QtObject {\n"
                          "    signal savingWithoutGroupsDeclined(int tvEvent)\n"
                          "    property bool backEnabled: false\n"
                          "    function enableBackButton(enable) { backEnabled = enable }\n"
                          "    function showSplash(show) {}\n"
                          "    function showStatusBox(show) {}\n"
                          "    function showMessage(message) {}\n"
                          "}\n",
            QUrl());
        std::unique_ptr<QObject> window(component.create(t.rig.views->context()));
        QVERIFY2(window, qPrintable(component.errorString()));
        t.central->setProperty("parentWindow", QVariant::fromValue(window.get()));
        t.player.unreadGroups = true;
        QSignalSpy questions(t.rig.plugin, &Configurator::confirmSavingWithoutGroups);
        startUnits(t, 1);
        QTRY_VERIFY(t.page("configurationPage")->property("stepsDone").toBool());
        t.enterPasswords(password, password);
        QVERIFY(t.click("configurationNextButton", "configurationPage"));
        QQuickItem* saving = t.page("savingPage");
        QCOMPARE(t.current(), saving);
        QTRY_VERIFY(!questions.isEmpty());
        QCOMPARE(questions.first().at(1).toInt(), int(E::USER_PRESSED_VKS_SAVE));
        QQuickItem* label = t.find("savingLabel", "savingPage");
        // The page waits for the answer, even past its time for a step.
        t.central->setProperty("stepTimeoutMs", 200);
        QTest::qWait(1000);
        QVERIFY(label->property("isSpinning").toBool());
        QVERIFY(!saving->property("hasFailed").toBool());
        window->setProperty("backEnabled", false);

        if (!saveAnyway) {
            QVERIFY(QMetaObject::invokeMethod(
                window.get(), "savingWithoutGroupsDeclined", Q_ARG(int, int(E::USER_PRESSED_VKS_SAVE))));
            QTRY_VERIFY(label->property("isFailed").toBool());
            QVERIFY(saving->property("hasFailed").toBool());
            QVERIFY(window->property("backEnabled").toBool());
            QCOMPARE(t.rig.plugin->events().count(E::USER_PRESSED_VKS_SAVE), 1);
            QTRY_VERIFY(t.find("savingBackButton", "savingPage")->isVisible());
        } else {
            t.rig.plugin->uiEventHappened(E::USER_PRESSED_VKS_SAVE, questions.first().at(2));
            QTRY_VERIFY(saving->property("isFinished").toBool());
            QVERIFY(!saving->property("hasFailed").toBool());
            QTRY_VERIFY(t.find("documentButton", "savingPage")->isVisible());
        }
        QCOMPARE(questions.size(), 1);
        QVERIFY2(t.rig.views->warnings().isEmpty(), qPrintable(t.rig.views->warnings().join('\n')));
    }

    // A unit that never answers: the step fails after the time-out and the way back is open.
    void silentUnitTimesOut()
    {
        ToolRig t;
        QVERIFY(t.central);
        t.rig.plugin->responder = nullptr;
        t.central->setProperty("stepTimeoutMs", 300);
        startUnits(t, 1);
        QQuickItem* connection = t.find("connectionStep", "configurationPage");
        QTRY_VERIFY(connection->property("isFailed").toBool());
        QVERIFY(t.find("configurationBackButton", "configurationPage")->isVisible());
    }

    // A unit built unlike the chosen file: the module page shows the file's modules and searches again; the unit then
    // found (here built as the file says) is configured from the same file.
    void constructionDiffersFromFile()
    {
        ToolRig t;
        QVERIFY(t.central);
        t.player.fileUnits = 0;
        t.player.fileModules = { int(Type::MM), int(Type::PM), int(Type::CM), int(Type::DM), int(Type::WM) };
        QVERIFY(t.click("configureWithFileButton", "landingPage"));
        t.find("canCountBox", "generalInfoPage")->setProperty("value", 1);
        // The file dialog's answer, as the technician picks a file.
        t.central->setProperty("fileDialogMode", "loading");
        call(t.central, "fileDialogAccepted", { QStringLiteral("file:///tmp/pelto-results/site.Q7") });
        QCOMPARE(t.current(), t.page("configurationPage"));
        QTRY_COMPARE(t.current(), t.page("modulePage"));
        QCOMPARE(t.rig.plugin->events().count(E::GET_MODULES_FROM_FILE), 1);
        QVERIFY(!t.rig.plugin->events().contains(E::USER_PRESSED_ALL_FIRMWARE_UPDATE));
        QCOMPARE(t.page("modulePage")->property("moduleTypes").toList(),
            QVariantList({ int(Type::PM), int(Type::CM), int(Type::DM), int(Type::WM) }));
        t.shoot("vks_module_page");
        const QList<QVariant> fileModules = t.player.fileModules;
        t.player.unitModules = fileModules;
        QVERIFY(t.click("searchAgainButton", "modulePage"));
        QCOMPARE(t.current(), t.page("configurationPage"));
        QVERIFY(t.rig.plugin->events().contains(E::DISCONNECT));
        QQuickItem* configuration = t.page("configurationPage");
        QTRY_VERIFY2(configuration->property("stepsDone").toBool() || configuration->property("hasFailed").toBool(),
            qPrintable(t.rig.plugin->transcript().join('\n')));
        QVERIFY2(!configuration->property("hasFailed").toBool(), qPrintable(t.rig.plugin->transcript().join('\n')));
        QCOMPARE(t.current(), configuration);
        const QStringList transcript = t.rig.plugin->transcript();
        QCOMPARE(transcript.count(QStringLiteral("USER_PRESSED_START_CONFIGURATION_FROM_DIALOG [\"%1\",0,true]")
                                      .arg(QStringLiteral("file:///tmp/pelto-results/site.Q7"))),
            2);
        QCOMPARE(t.rig.plugin->events().count(E::GET_MODULES_FROM_FILE), 2);
        QVERIFY2(
            transcript.contains(QStringLiteral("USER_PRESSED_RESTORE_BACKUP [0]")), qPrintable(transcript.join('\n')));
        QCOMPARE(t.rig.plugin->events().count(E::USER_PRESSED_RESTORE_BACKUP), 1);
        QVERIFY(!t.rig.plugin->events().contains(E::USER_PRESSED_FACTORY_RESET));
        QVERIFY2(t.rig.views->warnings().isEmpty(), qPrintable(t.rig.views->warnings().join('\n')));
    }

    // Each unit of an installation configured from its file, the next one plugged in after "Next": the file is read
    // again for the unit found, and its part for the unit's CAN id compared and imported. A file of fewer units than
    // chosen is asked about once, for the first unit, also when a unit built unlike the file is searched for again.
    void everyUnitFromFile_data()
    {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("fileUnits");
        // The unit (1 .. fileUnits; 0: none) first found built unlike the file: the technician plugs in one built as
        // the file says and searches again.
        QTest::addColumn<int>("searchAgainAt");
        QTest::newRow("as many units") << 3 << 3 << 0;
        QTest::newRow("fewer units") << 3 << 2 << 0;
        QTest::newRow("fewer units, unit 1 searched again") << 3 << 2 << 1;
        QTest::newRow("fewer units, unit 2 searched again") << 3 << 2 << 2;
    }

    void everyUnitFromFile()
    {
        QFETCH(int, chosen);
        QFETCH(int, fileUnits);
        QFETCH(int, searchAgainAt);
        ToolRig t;
        QVERIFY(t.central);
        t.player.fileUnits = fileUnits;
        const QVariantList builtAsTheFile = t.player.fileModules;
        const QVariantList builtUnlikeTheFile = builtAsTheFile + QVariantList { int(Type::DM) };
        t.player.unitModules = searchAgainAt == 1 ? builtUnlikeTheFile : builtAsTheFile;
        auto* option = t.central->property("optionPopup").value<QObject*>();
        QSignalSpy questions(option, SIGNAL(opened()));
        QVERIFY(t.click("configureWithFileButton", "landingPage"));
        t.find("canCountBox", "generalInfoPage")->setProperty("value", chosen);
        t.central->setProperty("fileDialogMode", "loading");
        const QString url = QStringLiteral("file:///tmp/pelto-results/site.Q7");
        call(t.central, "fileDialogAccepted", { url });
        if (fileUnits < chosen) {
            QTRY_VERIFY(option->property("opened").toBool());
            QVERIFY(t.rig.views->click(
                t.rig.views->find("popUpOkButton", option->property("contentItem").value<QQuickItem*>())));
            QTRY_VERIFY(!option->property("visible").toBool());
        }
        QQuickItem* configuration = t.page("configurationPage");
        // The units the file holds a part for.
        for (int unit = 1; unit <= fileUnits; ++unit) {
            if (unit == searchAgainAt) {
                // The module page may show before the loop comes here: the unit is read as soon as it is found.
                QTRY_VERIFY2(t.current() == t.page("modulePage") || configuration->property("hasFailed").toBool(),
                    qPrintable(t.rig.plugin->transcript().join('\n')));
                QCOMPARE(t.current(), t.page("modulePage"));
                t.player.unitModules = builtAsTheFile;
                QVERIFY(t.click("searchAgainButton", "modulePage"));
            }
            QCOMPARE(t.current(), configuration);
            // The file is read for every unit found, the one found again too.
            const int reads = unit + (searchAgainAt > 0 && unit >= searchAgainAt ? 1 : 0);
            QTRY_VERIFY2(configuration->property("stepsDone").toBool() || configuration->property("hasFailed").toBool(),
                qPrintable(t.rig.plugin->transcript().join('\n')));
            QVERIFY2(!configuration->property("hasFailed").toBool(), qPrintable(t.rig.plugin->transcript().join('\n')));
            const QStringList transcript = t.rig.plugin->transcript();
            QVERIFY2(
                transcript.contains(
                    QStringLiteral("USER_PRESSED_START_CONFIGURATION_FROM_DIALOG [\"%1\",%2,true]").arg(url).arg(unit)),
                qPrintable(transcript.join('\n')));
            QVERIFY(transcript.contains(QStringLiteral("GET_MODULES_FROM_FILE %1").arg(unit)));
            QVERIFY(transcript.contains(QStringLiteral("USER_PRESSED_RESTORE_BACKUP [%1]").arg(unit)));
            QCOMPARE(t.rig.plugin->events().count(E::USER_PRESSED_START_CONFIGURATION_FROM_DIALOG), reads);
            QCOMPARE(t.rig.plugin->events().count(E::USER_PRESSED_RESTORE_BACKUP), unit);
            QCOMPARE(t.rig.plugin->events().count(E::USER_PRESSED_ALL_FIRMWARE_UPDATE), unit);
            QCOMPARE(t.find("factoryStep", "configurationPage")->property("finishedText").toString(),
                QCoreApplication::translate("ConfigurationPage", "#Import configuration from file"));
            t.enterPasswords(password, password);
            QVERIFY(t.click("configurationNextButton", "configurationPage"));
            QCOMPARE(t.current(), t.page("savingPage"));
            QTRY_VERIFY(t.page("savingPage")->property("isFinished").toBool());
            if (unit < fileUnits) {
                QTRY_VERIFY(t.find("nextUnitPrompt", "savingPage")->isVisible());
                t.player.unitModules = unit + 1 == searchAgainAt ? builtUnlikeTheFile : builtAsTheFile;
                QVERIFY(t.click("savingNextButton", "savingPage"));
            }
        }
        QCOMPARE(questions.size(), fileUnits < chosen ? 1 : 0);
        QVERIFY(!t.rig.plugin->events().contains(E::USER_PRESSED_FACTORY_RESET));
        QVERIFY2(t.rig.views->warnings().isEmpty(), qPrintable(t.rig.views->warnings().join('\n')));
    }

    // A file with more units than chosen sends the technician back with a warning.
    void fileWithMoreUnits()
    {
        ToolRig t;
        QVERIFY(t.central);
        QVERIFY(t.click("configureWithFileButton", "landingPage"));
        t.find("canCountBox", "generalInfoPage")->setProperty("value", 2);
        t.central->setProperty("fileDialogMode", "loading");
        call(t.central, "fileDialogAccepted", { QStringLiteral("file:///tmp/pelto-results/site.Q7") });
        emit t.rig.plugin->injectRestoreButtons(3, QVariantList { 1, 2, 3 });
        QTRY_VERIFY_WITH_TIMEOUT(t.central->property("warningPopup").value<QObject*>()->property("opened").toBool(),
            QmlViewRig::animationWaitMs);
        QCOMPARE(t.current(), t.page("generalInfoPage"));
        t.shoot("vks_file_more_units");
    }

    // Configuring from a file: the unit may be found before the file is read or after it, and the file may hold as
    // many units as chosen or fewer (the technician then confirms). Either way the steps run to the settings, and
    // the file is imported into the unit instead of the factory settings.
    void configureFromFile_data()
    {
        QTest::addColumn<bool>("foundFirst");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("fileUnits");
        QTest::addColumn<int>("canId");
        QTest::newRow("one unit, found before the file is read") << true << 1 << 0 << 0;
        QTest::newRow("one unit, found after the file is read") << false << 1 << 0 << 0;
        QTest::newRow("as many units, found before") << true << 2 << 2 << 1;
        QTest::newRow("as many units, found after") << false << 2 << 2 << 1;
        QTest::newRow("fewer units, found before") << true << 3 << 2 << 1;
        QTest::newRow("fewer units, found after") << false << 3 << 2 << 1;
    }

    void configureFromFile()
    {
        QFETCH(bool, foundFirst);
        QFETCH(int, chosen);
        QFETCH(int, fileUnits);
        QFETCH(int, canId);
        ToolRig t;
        QVERIFY(t.central);
        t.player.fileUnits = fileUnits;
        t.player.foundBeforeFileRead = foundFirst;
        QVERIFY(t.click("configureWithFileButton", "landingPage"));
        t.find("canCountBox", "generalInfoPage")->setProperty("value", chosen);
        t.central->setProperty("fileDialogMode", "loading");
        const QString url = QStringLiteral("file:///tmp/pelto-results/site.Q7");
        call(t.central, "fileDialogAccepted", { url });
        QCOMPARE(t.current(), t.page("configurationPage"));
        auto* option = t.central->property("optionPopup").value<QObject*>();
        if (fileUnits < chosen && fileUnits > 0) {
            QTRY_VERIFY_WITH_TIMEOUT(option->property("opened").toBool(), QmlViewRig::animationWaitMs);
            t.shoot("vks_file_fewer_units");
            QMetaObject::invokeMethod(option, "accepted");
        }
        QQuickItem* configuration = t.page("configurationPage");
        QTRY_VERIFY2(configuration->property("stepsDone").toBool(), qPrintable(t.rig.plugin->transcript().join('\n')));
        QVERIFY(!configuration->property("hasFailed").toBool());
        const QStringList transcript = t.rig.plugin->transcript();
        QVERIFY2(transcript.contains(QStringLiteral("USER_PRESSED_RESTORE_BACKUP [%1]").arg(canId)),
            qPrintable(transcript.join('\n')));
        QVERIFY(!t.rig.plugin->events().contains(E::USER_PRESSED_FACTORY_RESET));
        // The file is imported once.
        QCOMPARE(t.rig.plugin->events().count(E::USER_PRESSED_RESTORE_BACKUP), 1);
        QVERIFY(transcript.contains(QStringLiteral("USER_PRESSED_START_CONFIGURATION_FROM_DIALOG [\"%1\",%2,true]")
                                        .arg(url)
                                        .arg(chosen == 1 ? 0 : 1)));
        QCOMPARE(t.find("factoryStep", "configurationPage")->property("finishedText").toString(),
            QCoreApplication::translate("ConfigurationPage", "#Import configuration from file"));
        QVERIFY2(t.rig.views->warnings().isEmpty(), qPrintable(t.rig.views->warnings().join('\n')));
    }

    // The controller refuses the import (here: the file holds no configuration for the unit): the import step is shown
    // failed with the controller's reason beneath it, nothing goes on to the clock, and the way back is open.
    void refusedImportShowsItsReason()
    {
        ToolRig t;
        QVERIFY(t.central);
        t.player.fileUnits = 0;
        t.player.restoreRefusal = QCoreApplication::translate("Configurator", "#RestoreBackupUnitNotInFile %1").arg(0);
        QVERIFY(t.click("configureWithFileButton", "landingPage"));
        t.find("canCountBox", "generalInfoPage")->setProperty("value", 1);
        t.central->setProperty("fileDialogMode", "loading");
        call(t.central, "fileDialogAccepted", { QStringLiteral("file:///tmp/pelto-results/site.Q7") });
        QCOMPARE(t.current(), t.page("configurationPage"));
        QQuickItem* configuration = t.page("configurationPage");
        QQuickItem* factory = t.find("factoryStep", "configurationPage");
        QTRY_VERIFY(configuration->property("hasFailed").toBool());
        QVERIFY(factory->property("isFailed").toBool());
        QVERIFY(!factory->property("isFinished").toBool());
        const QString shown = factory->property("text").toString();
        QVERIFY2(shown.startsWith(QCoreApplication::translate("ConfigurationPage", "#Import configuration from file")),
            qPrintable(shown));
        QVERIFY2(shown.contains(t.player.restoreRefusal), qPrintable(shown));
        QVERIFY(!configuration->property("stepsDone").toBool());
        QVERIFY(!t.rig.plugin->events().contains(E::USER_PRESSED_SYNCH_SYSTEM_TIME));
        QVERIFY(t.find("configurationBackButton", "configurationPage")->isVisible());
        t.shoot("vks_import_refused");
        QVERIFY2(t.rig.views->warnings().isEmpty(), qPrintable(t.rig.views->warnings().join('\n')));
    }

    // A file that is never answered (or a unit that never comes) ends the step after the time-out, whichever of the
    // two is missing.
    void configureFromFileTimesOut_data()
    {
        QTest::addColumn<bool>("fileAnswered");
        QTest::newRow("unit never found") << true;
        QTest::newRow("file never answered") << false;
    }

    void configureFromFileTimesOut()
    {
        QFETCH(bool, fileAnswered);
        ToolRig t;
        QVERIFY(t.central);
        t.player.fileUnits = fileAnswered ? 0 : -1;
        if (fileAnswered) {
            t.rig.plugin->responder = [&t](int event, QVariant value) {
                if (event != E::START_SEARCHING) {
                    t.player.answer(event, value);
                }
            };
        }
        t.central->setProperty("stepTimeoutMs", 300);
        QVERIFY(t.click("configureWithFileButton", "landingPage"));
        t.find("canCountBox", "generalInfoPage")->setProperty("value", 1);
        t.central->setProperty("fileDialogMode", "loading");
        call(t.central, "fileDialogAccepted", { QStringLiteral("file:///tmp/pelto-results/site.Q7") });
        QTRY_VERIFY(t.find("connectionStep", "configurationPage")->property("isFailed").toBool());
        QVERIFY(t.find("configurationBackButton", "configurationPage")->isVisible());
    }

    // The Wi-Fi password fields start with the order number, or without one with the installation's default
    // password, as long as the page takes it as a password (8 to 20 characters); they stay masked.
    void passwordsStartFilled_data()
    {
        QTest::addColumn<QString>("faNumber");
        QTest::addColumn<QString>("defaultPassword");
        QTest::addColumn<QString>("expected");
        QTest::newRow("order number") << "FA-47110815"
                                      << "Site-Default-7"
                                      << "FA-47110815";
        QTest::newRow("default password") << ""
                                          << "Site-Default-7"
                                          << "Site-Default-7";
        QTest::newRow("neither") << ""
                                 << ""
                                 << "";
        QTest::newRow("order number of 7 characters") << "FA12345"
                                                      << "Site-Default-7"
                                                      << "";
        QTest::newRow("order number of 8 characters") << "FA123456"
                                                      << "Site-Default-7"
                                                      << "FA123456";
        QTest::newRow("order number of 21 characters") << "FA-2027-000000004711X"
                                                       << "Site-Default-7"
                                                       << "";
        QTest::newRow("default password of 7 characters") << ""
                                                          << "Site-07"
                                                          << "";
    }

    void passwordsStartFilled()
    {
        QFETCH(QString, faNumber);
        QFETCH(QString, defaultPassword);
        QFETCH(QString, expected);
        QSettings settings(AppConstants::settingsOrganization, AppConstants::applicationName);
        if (defaultPassword.isEmpty()) {
            settings.remove(AppConstants::defaultWifiPasswordKey);
        } else {
            settings.setValue(AppConstants::defaultWifiPasswordKey, defaultPassword);
        }
        settings.sync();
        ToolRig t;
        QVERIFY(t.central);
        QVERIFY(t.click("configureStandardButton", "landingPage"));
        t.find("faNumberField", "generalInfoPage")->setProperty("text", faNumber);
        t.find("canCountBox", "generalInfoPage")->setProperty("value", 1);
        QVERIFY(t.click("generalNextButton", "generalInfoPage"));
        QTRY_VERIFY(t.page("configurationPage")->property("stepsDone").toBool());
        for (const char* field : { "passwordField", "passwordRepeatField" }) {
            QQuickItem* item = t.find(field, "configurationPage");
            QCOMPARE(item->property("text").toString(), expected);
            QCOMPARE(item->property("echoMode").toInt(), 2); // TextInput.Password
        }
        t.shoot(QStringLiteral("vks_password_preset_") + QTest::currentDataTag());
        if (!expected.isEmpty()) {
            QVERIFY(t.click("configurationNextButton", "configurationPage"));
            QTRY_VERIFY(t.rig.plugin->events().contains(E::CHANGE_WIFI_SETTINGS));
            for (const auto& c : t.rig.plugin->calls) {
                if (c.first == E::CHANGE_WIFI_SETTINGS) {
                    QCOMPARE(c.second.toList().value(0).toString(), expected);
                }
            }
        }
        settings.remove(AppConstants::defaultWifiPasswordKey);
        QVERIFY2(t.rig.views->warnings().isEmpty(), qPrintable(t.rig.views->warnings().join('\n')));
    }

    // In the room the main window gives the tool at its default size, Back and Next stay in sight below the unit's
    // settings, also once the page says why it refused the password, and that note comes into sight.
    void buttonsStayInSight()
    {
        ToolRig t(ViewPluginRig::defaultWindow);
        QVERIFY(t.central);
        startUnits(t, 1);
        QTRY_VERIFY(t.page("configurationPage")->property("stepsDone").toBool());
        QTest::qWait(400);
        QQuickItem* back = t.find("configurationBackButton", "configurationPage");
        QQuickItem* next = t.find("configurationNextButton", "configurationPage");
        QVERIFY(back && next);
        QVERIFY(back->isVisible() && next->isVisible());
        QVERIFY(inSight(back));
        QVERIFY(inSight(next));
        t.enterPasswords(QStringLiteral("short"), QStringLiteral("short"));
        QVERIFY(t.rig.views->click(next));
        QQuickItem* note = t.find("passwordNote", "configurationPage");
        QTRY_VERIFY(note->isVisible());
        QTest::qWait(100);
        t.shoot(QStringLiteral("vks_buttons_in_sight"));
        QVERIFY(inSight(back));
        QVERIFY(inSight(next));
        // The note on the refused password is in sight too.
        QTRY_VERIFY(inSight(note));
        QVERIFY2(t.rig.views->warnings().isEmpty(), qPrintable(t.rig.views->warnings().join('\n')));
    }

    // The unit's settings on a maximised window of a full-HD screen and of a 1366 x 768 laptop screen: each field is
    // in sight, or the page's scroll bar shows that there is more below (not only while it is scrolled).
    void settingsInSightOrScrollBarShown_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::newRow("1920 x 1080") << QSize(1920, 1010);
        QTest::newRow("1366 x 768") << QSize(1366, 700);
    }

    void settingsInSightOrScrollBarShown()
    {
        QFETCH(QSize, window);
        ToolRig t(window);
        QVERIFY(t.central);
        startUnits(t, 1);
        QTRY_VERIFY(t.page("configurationPage")->property("stepsDone").toBool());
        QTest::qWait(400);
        t.shoot(QStringLiteral("vks_settings_") + QString(QTest::currentDataTag()).replace(' ', '_'));
        QQuickItem* scroller = t.find("configurationScroller", "configurationPage");
        QVERIFY(scroller);
        QQuickItem* bar = nullptr;
        for (QQuickItem* child : scroller->childItems()) {
            if (child->inherits("QQuickScrollBar")) {
                bar = child;
            }
        }
        QVERIFY(bar);
        auto* handle = bar->property("contentItem").value<QQuickItem*>();
        QVERIFY(handle);
        const bool barShown = bar->isVisible() && handle->opacity() > 0;
        for (const char* field : { "pmeCountBox", "batteryBox", "passwordField", "passwordRepeatField" }) {
            QQuickItem* item = t.find(field, "configurationPage");
            QVERIFY2(item && item->isVisible(), field);
            QVERIFY2(inSight(item) || barShown,
                qPrintable(QStringLiteral("%1 hidden below the page without a scroll bar").arg(field)));
        }
        QVERIFY2(t.rig.views->warnings().isEmpty(), qPrintable(t.rig.views->warnings().join('\n')));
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

QTEST_MAIN(tst_CommissioningToolViews)
#include "tst_CommissioningToolViews.moc"
