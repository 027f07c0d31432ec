// The start page's controls of the backup and firmware flows, loaded offscreen as the main window loads them: with
// no plug-in, with the plug-in controller (its own signals drive the firmware row), and what a click sends.
#include "ConfiguratorTestRig.h"

#include "QmlViewRig.h"
#include "app/Pelto.h"
#include "base/TvEvents.h"

#include <QQmlContext>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QStandardPaths>

using namespace ConfiguratorTestRig;

namespace {

using E = TvEvents::UiEvents;

// The trailing slash matters, because each test appends a bare file name such as
// BackupButtons.qml.
const QString controls = QStringLiteral("qrc:/Assets/Controls/");

// Stands for the plug-in where only the commands a control sends matter.
class CommandRecorder : public QObject
{
    Q_OBJECT

public:
    // QML calls this by name through the meta-object, so the name and the two parameters must stay
    // as the controls use them. It only stores the call and starts nothing.
    Q_INVOKABLE void uiEventHappened(int tvEvent, QVariant value) { commands.append({ tvEvent, value }); }

    // Kept in order of arrival; backupButtons() checks the entries by index.
    QList<QPair<int, QVariant>> commands;
};

// The text the catalogues give a key (the rig installs the program's translator).
QString catalogueText(const char* context, const char* key)
{
    // translate() returns the key itself when the catalogue has no entry, so the result is not
    // empty for an untranslated key.
    return QCoreApplication::translate(context, key);
}

// A status text of the plug-in controller: its keys translated, the rest as it is.
QString translated(const QString& keys)
{
    // Splitting and joining on the same single space keeps the spacing: a double space gives an
    // empty word, which is no key and comes back unchanged.
    QStringList words = keys.split(QLatin1Char(' '));
    for (QString& word : words) {
        if (word.startsWith(QLatin1Char('#'))) {
            // Only words starting with # are looked up, each as a whole key, so a number or name
            // between keys passes through.
            word = QCoreApplication::translate("Configurator", word.toUtf8().constData());
        }
    }
    return words.join(QLatin1Char(' '));
}

QString textOf(QQuickItem* item)
{
    // A missing item gives an empty string, so a comparison with a real text fails with a readable
    // message instead of crashing on a null pointer.
    return item ? item->property("text").toString() : QString();
}

} // namespace

// Qt Test pairs each slot with the one of the same name ending in _data and runs it once per row,
// in the order declared here. The tests share no members: each builds its own rig, so rows do not
// depend on one another.
class tst_FlowControls : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test. Test mode points the standard paths at separate test
    // folders, so nothing run here reads or writes the user's real settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void loadWithoutPlugin_data();
    void loadWithoutPlugin();
    void firmwareRowVersions_data();
    void firmwareRowVersions();
    void firmwareRowOffersAnUpdateOnlyWithAnImage_data();
    void firmwareRowOffersAnUpdateOnlyWithAnImage();
    void firmwareRowUpdate_data();
    void firmwareRowUpdate();
    void backupButtons();
    void startButtons_data();
    void startButtons();
};

void tst_FlowControls::loadWithoutPlugin_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QVariantMap>("properties");

    // The button column names the child to click; an empty name means that the control itself is
    // the button.
    QTest::newRow("backup buttons") << "BackupButtons.qml"
                                    << "createBackupButton" << QVariantMap();
    // The row hides its update button while no version is available, so one is set here to give
    // the click a target.
    QTest::newRow("firmware row") << "TvFirmwareUpdateRow.qml"
                                  << "updateButton" << QVariantMap { { "availableVersion", "1.5.1" } };
    QTest::newRow("load configuration") << "LoadConfigurationButton.qml"
                                        << "" << QVariantMap();
    QTest::newRow("virtual device") << "VirtualDeviceButton.qml"
                                    << "" << QVariantMap();
}

void tst_FlowControls::loadWithoutPlugin()
{
    QFETCH(QString, file);
    QFETCH(QString, button);
    QFETCH(QVariantMap, properties);

    // The start page runs before any plug-in exists: the controls load and take clicks without one.
    QmlViewRig rig;
    QQuickItem* item = rig.load(controls + file, properties);
    QVERIFY2(item, qPrintable(rig.warnings().join('\n')));
    // A control without an implicit size would take no room in a layout, even though it loaded
    // without an error.
    QVERIFY(item->implicitWidth() > 0 && item->implicitHeight() > 0);
    QVERIFY(button.isEmpty() ? rig.click(item) : rig.click(button));
    QVERIFY(rig.screenshotIfAsked(QFileInfo(file).baseName()));
    // Checked last, so that warnings raised by the click count as well as those from loading.
    QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
}

void tst_FlowControls::firmwareRowVersions_data()
{
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("available");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("color"); // empty: the title colour
    QTest::addColumn<bool>("opensBox");

    // Versions compare part by part as numbers: 10 is above 9, so this is an upgrade, shown green.
    // Compared as text, "1.10.0" would sort before "1.9.0" and the row would turn red.
    QTest::newRow("1.10.0 after 1.9.0") << "1.9.0"
                                        << "1.10.0"
                                        << "1.9.0 ---> 1.10.0"
                                        << "green" << true;
    QTest::newRow("older image") << "1.10.0"
                                 << "1.9.0"
                                 << "1.10.0 ---> 1.9.0"
                                 << "red" << true;
    // The first differing part decides, so 2 against 1 wins although the new version has fewer
    // parts.
    QTest::newRow("2.0 after 1.99.9") << "1.99.9"
                                      << "2.0"
                                      << "1.99.9 ---> 2.0"
                                      << "green" << true;
    QTest::newRow("equal") << "2.1.0"
                           << "2.1.0"
                           << "2.1.0"
                           << "" << false;
    // A missing part counts as zero: 1.9 equals 1.9.0. The label then shows the installed spelling
    // alone, with no arrow and no box.
    QTest::newRow("equal as numbers") << "1.9"
                                      << "1.9.0"
                                      << "1.9"
                                      << "" << false;
}

void tst_FlowControls::firmwareRowVersions()
{
    QFETCH(QString, installed);
    QFETCH(QString, available);
    QFETCH(QString, text);
    QFETCH(QString, color);
    QFETCH(bool, opensBox);

    // The plug-in controller's own signal carries the versions of the row's module, and only of that one.
    Rig units;
    units.configurator = std::make_unique<Configurator>(ProductRegistry::KLV5200_PLUS, false);
    Configurator* plugin = units.configurator.get();
    // Declared after units, so it is destroyed first and the view never outlives the controller it
    // was given.
    QmlViewRig rig(plugin);
    QQuickItem* row = rig.load(controls + "TvFirmwareUpdateRow.qml",
        { { "affiliatedCanId", 2 }, { "affiliatedModuleId", 3 }, { "affiliatedModuleType", int(Type::IMK) } });
    QVERIFY2(row, qPrintable(rig.warnings().join('\n')));
    // openBox is declared in QML and has no C++ member to point to, hence the SIGNAL() string. The
    // spy must exist before the versions are emitted, because the row may answer at once.
    QSignalSpy openBox(row, SIGNAL(openBox(bool)));
    QCOMPARE(textOf(rig.find("moduleTypeLabel")), QStringLiteral("IMK"));

    // This has the row's unit 2 but another module; the next has module 3 but in unit 1. A signal
    // belongs to the row only when both numbers match.
    emit plugin->updateFWVersion(2, 4, StandardModuleModel::FIRMWARE_VERSION, QStringLiteral("9.9.9"));
    emit plugin->updateFWVersion(1, 3, StandardModuleModel::FIRMWARE_VERSION, QStringLiteral("9.9.9"));
    emit plugin->updateFWVersion(2, 3, StandardModuleModel::FIRMWARE_VERSION, installed);
    emit plugin->updateFWVersion(2, 3, StandardModuleModel::AVAILABLE_FIRMWARE_VERSION, available);
    QCOMPARE(row->property("installedVersion").toString(), installed);
    QCOMPARE(row->property("availableVersion").toString(), available);
    QQuickItem* label = rig.find("versionLabel");
    QCOMPARE(textOf(label), text);
    const QColor shown = label->property("color").value<QColor>();
    // The title colour is read from the same context object that QML uses, so a changed theme does
    // not break the test.
    const QString title
        = rig.context()->contextProperty("globalColors").value<QObject*>()->property("TITLE_COLOR").toString();
    QCOMPARE(shown, QColor(color.isEmpty() ? title : color));
    // Only whether the box was requested is compared, not how often.
    QCOMPARE(!openBox.isEmpty(), opensBox);
    // The row's tag is part of the name, so the rows do not overwrite each other's pictures.
    QVERIFY(rig.screenshotIfAsked(QStringLiteral("TvFirmwareUpdateRow-") + QTest::currentDataTag()));
    QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
}

void tst_FlowControls::firmwareRowOffersAnUpdateOnlyWithAnImage_data()
{
    QTest::addColumn<QString>("available");
    QTest::addColumn<bool>("offered");
    // The program carries no image for the drive-line module: its module reports no available version.
    QTest::newRow("no image") << "" << false;
    // 0.0.0 is treated like an empty version: nothing to install.
    QTest::newRow("no version") << "0.0.0" << false;
    QTest::newRow("older image") << "1.5.1" << true;
    // The same version can still be installed again, so the button stays, though the label shows
    // no arrow.
    QTest::newRow("same version") << "2.3.5" << true;
}

// The update button is offered only for a module the program carries an image for.
void tst_FlowControls::firmwareRowOffersAnUpdateOnlyWithAnImage()
{
    QFETCH(QString, available);
    QFETCH(bool, offered);
    Rig units;
    units.configurator = std::make_unique<Configurator>(ProductRegistry::KLV5200_PLUS, false);
    Configurator* plugin = units.configurator.get();
    QmlViewRig rig(plugin);
    QQuickItem* row = rig.load(controls + "TvFirmwareUpdateRow.qml",
        { { "affiliatedCanId", 1 }, { "affiliatedModuleId", 8 }, { "affiliatedModuleType", int(Type::KXM) } });
    QVERIFY2(row, qPrintable(rig.warnings().join('\n')));
    emit plugin->updateFWVersion(1, 8, StandardModuleModel::FIRMWARE_VERSION, QStringLiteral("2.3.5"));
    emit plugin->updateFWVersion(1, 8, StandardModuleModel::AVAILABLE_FIRMWARE_VERSION, available);
    QCOMPARE(rig.find("updateButton", row)->isVisible(), offered);
    // With 2.3.5 installed, 1.5.1 gives "2.3.5 ---> 1.5.1"; the other three rows give plain
    // "2.3.5".
    QCOMPARE(textOf(rig.find("versionLabel", row)),
        offered && available != QLatin1String("2.3.5") ? "2.3.5 ---> " + available : QStringLiteral("2.3.5"));
    QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
}

void tst_FlowControls::firmwareRowUpdate_data()
{
    QTest::addColumn<bool>("forced");
    QTest::addColumn<int>("event");

    QTest::newRow("module") << false << int(E::USER_PRESSED_FIRMWARE_UPDATE);
    // The forced update always means the connected unit's control module.
    QTest::newRow("forced control module") << true << int(E::USER_PRESSED_FORCE_CM_FIRMWARE_UPDATE);
}

void tst_FlowControls::firmwareRowUpdate()
{
    QFETCH(bool, forced);
    QFETCH(int, event);

    Rig units;
    units.configurator = std::make_unique<Configurator>(ProductRegistry::KLV5200_PLUS, false);
    Configurator* plugin = units.configurator.get();
    QmlViewRig rig(plugin);
    // The available version is set as a property, so the button is visible without any version
    // signal from the controller.
    QQuickItem* row = rig.load(controls + "TvFirmwareUpdateRow.qml",
        { { "affiliatedCanId", 2 }, { "affiliatedModuleId", 3 }, { "affiliatedModuleType", int(Type::IDM) },
            { "isForcedFirmware", forced }, { "availableVersion", "1.6.0" } });
    QVERIFY(row);
    // All spies are attached before the click, since the refusal arrives within it and the counts
    // are read straight afterwards without waiting.
    QSignalSpy splash(row, SIGNAL(showSplash()));
    QSignalSpy closeLiveData(plugin, &Configurator::closeLiveDataBox);
    QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
    QSignalSpy texts(plugin, &Configurator::newStatusMessage);
    QSignalSpy boxes(plugin, &Configurator::messageSend);

    // No unit is linked: the plug-in refuses the row's request, and says which one it refused.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("ui event %1 refused: no unit").arg(event)));
    // The warning had to be announced before this click. Qt Test fails the test if the announced
    // text never comes, so the event number in it proves which command was sent.
    QVERIFY(rig.click("updateButton"));
    QCOMPARE(splash.size(), 1);
    QCOMPARE(closeLiveData.size(), 1);
    QStringList posted;
    // Other status lines may be posted too, so all are collected and the expected one is searched
    // for.
    for (const QList<QVariant>& t : texts) {
        posted << t.at(0).toString();
    }
    QVERIFY2(posted.contains(translated("#NoUnitConnected")), qPrintable(posted.join('\n')));
    // The update ends at once as failed, with a box that tells why, and the row leaves its working state.
    QCOMPARE(status.size(), 1);
    // The failure carries 31 rather than the row's own address 2, yet the row is not left working.
    QCOMPARE(status.first().at(0).toInt(), 31);
    QCOMPARE(status.first().at(1).toInt(), int(MetaModule::SAVING_FAILED));
    QCOMPARE(boxes.size(), 1);
    QVERIFY(!row->property("isWorking").toBool());

    // A finished update of another unit leaves the row working; its own ends it.
    QVERIFY(QMetaObject::invokeMethod(row, "startWorking"));
    // While working, the row shows its image in place of the button, so a second update cannot be
    // clicked.
    QVERIFY(rig.find("workingImage")->isVisible());
    QVERIFY(!rig.find("updateButton")->isVisible());
    emit plugin->updateControlUnitStatus(1, MetaModule::FW_UPDATE_FINISHED);
    QVERIFY(row->property("isWorking").toBool());
    emit plugin->updateControlUnitStatus(2, MetaModule::FW_UPDATE_FINISHED);
    QVERIFY(!row->property("isWorking").toBool());
    QVERIFY(rig.find("updateButton")->isVisible());
    QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
}

void tst_FlowControls::backupButtons()
{
    CommandRecorder recorder;
    // The recorder is declared first, so it outlives the view that calls it.
    QmlViewRig rig(&recorder);
    QQuickItem* buttons = rig.load(controls + "BackupButtons.qml");
    QVERIFY(buttons);
    QSignalSpy dialogs(buttons, SIGNAL(openDialog(bool, bool)));
    QVERIFY(rig.click("createBackupButton"));
    QVERIFY(rig.click("restoreBackupButton"));
    QCOMPARE(dialogs.size(), 2);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(dialogs.at(0), (QList<QVariant> { true, true }));
    QCOMPARE(dialogs.at(1), (QList<QVariant> { false, false }));
    // The height without restore options, taken now as the base for the comparison further down.
    const qreal plainHeight = buttons->implicitHeight();

    // A file of one unit: its button and the one for all units.
    QVERIFY(QMetaObject::invokeMethod(buttons, "createRestoreOptions", Q_ARG(QVariant, QVariant(QVariantList { 0 }))));
    // Button names end in the unit's address, so 0 is an ordinary address here and gets a button.
    QCOMPARE(textOf(rig.find("restoreButton0")), catalogueText("BackupButtons", "#RestoreBackupCanId") + " 0");
    QCOMPARE(textOf(rig.find("restoreAllButton")), catalogueText("BackupButtons", "#RestoreBackupCanIdAll"));
    // A lone unit at its local address 3 of an installation up to address 5: that unit alone, whatever the count.
    QVERIFY(QMetaObject::invokeMethod(buttons, "createRestoreOptions", Q_ARG(QVariant, QVariant(QVariantList { 3 }))));
    // The old buttons may go only once the event loop runs, so this polls instead of checking
    // once.
    QTRY_VERIFY(!rig.find("restoreButton0"));
    QCOMPARE(rig.findAll("restoreButton3").size(), 1);
    // The list alone decides which buttons exist; no neighbouring address is filled in.
    for (int canId : { 1, 2, 4, 5 }) {
        QVERIFY(!rig.find(QStringLiteral("restoreButton%1").arg(canId)));
    }
    // A file of three units replaces them: units 1 to 3 and all.
    const QVariant three(QVariantList { 1, 2, 3 });
    QVERIFY(QMetaObject::invokeMethod(buttons, "createRestoreOptions", Q_ARG(QVariant, three)));
    QCOMPARE(rig.findAll("restoreAllButton").size(), 1);
    // Address 3 was also in the previous list, so a button left over from it would make this count
    // two.
    QCOMPARE(rig.findAll("restoreButton3").size(), 1);
    for (int canId : { 1, 2, 3 }) {
        QCOMPARE(textOf(rig.find(QStringLiteral("restoreButton%1").arg(canId))),
            catalogueText("BackupButtons", "#RestoreBackupCanId") + QStringLiteral(" %1").arg(canId));
    }
    const QQuickItem* first = rig.find("createBackupButton");
    const auto* margin = qobject_cast<QQmlPropertyMap*>(rig.context()->contextProperty("margin").value<QObject*>());
    QVERIFY(margin);
    // Four buttons are added, three units and one for all, and each brings its own height plus one
    // margin. Polled, because the layout may settle later.
    QTRY_COMPARE(buttons->implicitHeight(), plainHeight + 4 * (first->height() + margin->value("five").toReal()));
    QVERIFY(rig.screenshotIfAsked("BackupButtons-restore"));

    QVERIFY(rig.click("restoreButton2"));
    QVERIFY(rig.click("restoreAllButton"));
    // Exactly two: the earlier create and restore clicks only raised openDialog and sent no
    // command.
    QCOMPARE(recorder.commands.size(), 2);
    QCOMPARE(recorder.commands.at(0).first, int(E::USER_PRESSED_RESTORE_BACKUP));
    QCOMPARE(recorder.commands.at(0).second.toInt(), 2);
    QCOMPARE(recorder.commands.at(1).first, int(E::USER_PRESSED_RESTORE_BACKUP_ALL));
    QCOMPARE(recorder.commands.at(1).second, QVariant(QString()));

    QVERIFY(QMetaObject::invokeMethod(buttons, "enableButtons", Q_ARG(QVariant, false)));
    // click() reports false when the button does not take the click, which is what disabling must
    // cause.
    QVERIFY(!rig.click("createBackupButton"));
    QVERIFY(!rig.click("restoreBackupButton"));
    QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
}

void tst_FlowControls::startButtons_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("isViewLicense");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("status");

    QTest::newRow("create configuration") << "LoadConfigurationButton.qml" << false << "#CreateConfiguration"
                                          << "#StartPlugin";
    QTest::newRow("view configuration") << "LoadConfigurationButton.qml" << true << "#View Configuration"
                                        << "#StartPlugin";
    QTest::newRow("virtual device") << "VirtualDeviceButton.qml" << false << "#VirtualDevice"
                                    << "#StartVirtualDevice";
    // An empty status marks a button that must not take the click.
    QTest::newRow("no virtual device in the view variant") << "VirtualDeviceButton.qml" << true << "#VirtualDevice"
                                                           << "";
}

void tst_FlowControls::startButtons()
{
    QFETCH(QString, file);
    QFETCH(bool, isViewLicense);
    QFETCH(QString, text);
    QFETCH(QString, status);

    // The application controller starts the product's plug-in: real, or on virtual units.
    QmlViewRig rig;
    rig.pelto()->uiEventHappened(TvEvents::USER_PRESSED_SHOW_START_OPTION, QStringLiteral("KLV5200_PLUS"));
    QVariantMap properties { { "isViewLicense", isViewLicense } };
    if (file.startsWith("Load")) {
        properties.insert("pluginName", "KLV5200_PLUS");
    }
    QQuickItem* button = rig.load(controls + file, properties);
    QVERIFY(button);
    // QML texts are filed under the component's file name, so the base name, such as
    // VirtualDeviceButton, is the context.
    QCOMPARE(textOf(button), catalogueText(qPrintable(QFileInfo(file).baseName()), qPrintable(text)));
    // Attached after the start option event, so the first message recorded comes from the click.
    QSignalSpy started(rig.pelto(), &Pelto::newStatusMessage);
    // The two controls announce the start through different signals; this spy holds whichever
    // belongs to the loaded file.
    QSignalSpy enableAll(button, file.startsWith("Load") ? SIGNAL(enableAll(bool)) : SIGNAL(setVirtual()));
    QCOMPARE(rig.click(button), !status.isEmpty());
    if (!status.isEmpty()) {
        QCOMPARE(enableAll.size(), 1);
        if (file.startsWith("Load")) {
            // False asks for the other controls to be disabled while the plug-in starts.
            QCOMPARE(enableAll.first().at(0).toBool(), false);
        }
        // The plug-in that starts may add its own lines after the application's.
        QVERIFY(!started.isEmpty());
        QCOMPARE(started.first().at(0).toString(), catalogueText("Pelto", qPrintable(status)));
    }
    QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
}

QTEST_MAIN(tst_FlowControls)
#include "tst_FlowControls.moc"
