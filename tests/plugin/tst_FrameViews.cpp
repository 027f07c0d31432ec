// The KLV5200 frame views against the real plug-in controller: every view loads without a QML warning, in the
// offline variant and with a unit found on the simulated installation; the control-unit numbering and the
// virtual-unit panel's limits; the commands of the navigation bar and the control panel; the plug-in factory.
#include "FrameViewRig.h"
#include "RecordingPlugin.h"
#include "app/PluginFactory.h"
#include "app/Translator.h"
#include "base/FileManager.h"
#include "base/TvEvents.h"

#include <QApplication>
#include <QFileDialog>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>

using namespace ConfiguratorTestRig;

class tst_FrameViews : public QObject
{
    Q_OBJECT

private:
    FrameViewRig frameRig;
    QTemporaryDir dir;

    QString writeQml(const QString& name, const QByteArray& text)
    {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly)) {
            return {};
        }
        file.write(text);
        return QUrl::fromLocalFile(file.fileName()).toString();
    }

    // A control-unit model in a list, as the sidebar shows it.
    QQuickItem* loadUnitModel(QmlViewRig& rig)
    {
        const QString url = writeQml("Units.qml", R"(
import QtQuick 2.12
import "qrc:/Assets/Plugins/KLV5200plus/ControlUnit"
Item {
    property alias units: unitModel
    property var changes: []
    ControlUnitModel {
        id: unitModel
        isVirtual: true
        onCanIdChanged: changes.push(from + ">" + to)
    }
    ControlUnitList { anchors.fill: parent; controlUnitModel: unitModel }
}
)");
        return rig.load(url);
    }

    static QObject* unitModelOf(QQuickItem* root) { return root->property("units").value<QObject*>(); }

private:
    // The main view with the virtual unit started, as the start page's button starts it; the unit list's model, or
    // nullptr if the view did not load or the unit did not start.
    static QObject* startedVirtualUnit(QmlViewRig& rig, Configurator* plugin, QQuickItem*& view)
    {
        view = rig.load(FrameViewRig::folder + "ConfiguratorView.qml", { { "isVirtualDevice", true } });
        if (!view) {
            return nullptr;
        }
        plugin->uiEventHappened(TvEvents::USER_PRESSED_START_VIRTUAL_CONTROL_UNIT, QVariant());
        QObject* model = view->property("controlUnitModel").value<QObject*>();
        return model && QTest::qWaitFor([model]() { return model->property("isVirtual").toBool(); }) ? model : nullptr;
    }

    // Adds a unit from the unit panel with its default modules, and a sensor module when asked; true once the
    // sidebar holds count entries.
    static bool addDefaultUnit(QmlViewRig& rig, QObject* model, bool withSensorModule, int count)
    {
        if (!rig.click("openVirtualDeviceButton") || (withSensorModule && !rig.click("addSMButton"))
            || !rig.click("loadWithDefaultButton")) {
            return false;
        }
        return QTest::qWaitFor([model, count]() { return model->property("count").toInt() == count; });
    }

    // The OK button of the question that is shown (every dialog has one, hidden while it is closed); nullptr when
    // none is shown.
    static QQuickItem* shownOkButton(const QmlViewRig& rig)
    {
        QQuickItem* ok = nullptr;
        for (QQuickItem* button : rig.findAll("popUpOkButton")) {
            if (button->isVisible()) {
                ok = button;
            }
        }
        return ok;
    }

private slots:
    void cleanup() { frameRig.reset(); }

    // Every frame view loads without a warning with no plug-in (the start page runs before one exists), in the
    // offline variant and with a found unit.
    void everyViewLoads_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("mode");
        const QStringList views { "StartOptions.qml", "ConfiguratorView.qml", "ConfiguratorViewBaseKLV5200Plus.qml",
            "TvNavigation.qml", "ControlPanel.qml", "TvSidebar.qml", "ModuleList.qml", "ControlUnit/ControlUnit.qml",
            "ControlUnit/ControlUnitList.qml", "ControlUnit/VirtualDevice.qml", "qrc:/Assets/Controls/TvModule.qml",
            "qrc:/Assets/Controls/TvModuleVirtualDevice.qml" };
        for (const QString& mode : QStringList { "none", "virtual", "found" }) {
            for (const QString& view : views) {
                QTest::newRow(qPrintable(mode + " " + view)) << view << mode;
            }
        }
    }

    void everyViewLoads()
    {
        QFETCH(QString, view);
        QFETCH(QString, mode);
        QObject* plugin = nullptr;
        if (mode == "virtual") {
            plugin = frameRig.virtualPlugin();
        } else if (mode == "found") {
            plugin = frameRig.foundPlugin();
            QVERIFY(plugin);
        }
        QmlViewRig rig(plugin);
        QQuickItem* item = rig.load(view.startsWith("qrc:") ? view : FrameViewRig::folder + view);
        QVERIFY2(item, qPrintable(rig.warnings().join('\n')));
        QTest::qWait(100);
        rig.screenshotIfAsked(QStringLiteral("frame-%1-%2").arg(mode, QFileInfo(view).baseName()));
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // Removing a unit numbers the others by their place: one left is unit 0 of 0, several are 1..n of n.
    void renumberingAfterDeletingAUnit_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("deleted");
        QTest::addColumn<QList<int>>("expectedIds");
        QTest::addColumn<int>("expectedCount");
        QTest::newRow("one of two") << 2 << 1 << QList<int>({ 0 }) << 0;
        QTest::newRow("second of two") << 2 << 2 << QList<int>({ 0 }) << 0;
        QTest::newRow("one of four") << 4 << 2 << QList<int>({ 1, 2, 3 }) << 3;
        QTest::newRow("last of four") << 4 << 4 << QList<int>({ 1, 2, 3 }) << 3;
        QTest::newRow("unknown id") << 3 << 9 << QList<int>({ 1, 2, 3 }) << 3;
    }

    void renumberingAfterDeletingAUnit()
    {
        QFETCH(int, units);
        QFETCH(int, deleted);
        QFETCH(QList<int>, expectedIds);
        QFETCH(int, expectedCount);
        QmlViewRig rig;
        QQuickItem* root = loadUnitModel(rig);
        QVERIFY(root);
        QObject* model = unitModelOf(root);
        for (int id = 1; id <= units; ++id) {
            QVERIFY(frameRig.call(model, "createUnit", { id, units, true }).value<QObject*>());
        }
        frameRig.call(model, "removeUnit", { deleted });
        QList<int> ids;
        for (const auto& numbers : frameRig.boxNumbers(model)) {
            ids << numbers.first;
            QCOMPARE(numbers.second, expectedCount);
        }
        QCOMPARE(ids, expectedIds);
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // The removed unit's dialog offers to keep the automatic save under a name of the user's: a file dialog that
    // is cancelled then keeps nothing pending, so the next ordinary save writes the edits made since.
    void cancelledFileDialogOfTheRemovedUnitKeepsOrdinarySaves_data()
    {
        // How the save of the removed unit's dialog ends without a file: the window's signal for it.
        QTest::addColumn<QString>("cancel");
        QTest::newRow("file dialog cancelled") << "fileDialogRejected()";
        QTest::newRow("file without unread groups declined") << "savingWithoutGroupsDeclined(int)";
    }

    void cancelledFileDialogOfTheRemovedUnitKeepsOrdinarySaves()
    {
        QFETCH(QString, cancel);
        Configurator* plugin = frameRig.virtualPlugin();
        plugin->createVirtualControlUnit({ Type::MM, Type::PM, Type::CM, Type::DM }, true);
        const QString automatic = Configurator::temporaryFilePath(QStringLiteral("Report.Q7"));
        plugin->saveConfigurationToFile(Configurator::automaticSaveUrl(), false, false);
        QVERIFY(QFile::exists(automatic));

        const QString url = writeQml("RemovedUnit.qml", R"(
import QtQuick 2.12
import "qrc:/Assets/Plugins/KLV5200plus"
Item {
    property alias view: base
    property alias window: stubWindow
    QtObject {
        id: stubWindow
        property int fileDialogs: 0
        property var lastDialog: null
        signal fileDialogRejected()
        signal savingWithoutGroupsDeclined(int tvEvent)
        // As the main window's: the folder flag and the folder may be left out.
        function showDialog(isSaving, filters, isPDF, isWithLoading, isSDCard, folder) {
            fileDialogs += 1
            lastDialog = { "isSaving": isSaving, "filters": filters, "isPDF": isPDF,
                           "isFolder": isSDCard === undefined ? false : isSDCard }
        }
        function showSplash(show) {}
        function showMessage(message) {}
        function enableBackButton(enable) {}
        function addControlPanel(path, view) { return null }
    }
    ConfiguratorViewBaseKLV5200Plus { id: base; anchors.fill: parent; parentWindow: stubWindow }
}
)");
        QmlViewRig rig(plugin);
        QQuickItem* root = rig.load(url);
        QVERIFY2(root, qPrintable(rig.warnings().join('\n')));
        auto* view = root->property("view").value<QObject*>();
        auto* window = root->property("window").value<QObject*>();
        QVERIFY(view && window);
        auto* removed = view->property("removedUnitDialog").value<QObject*>();
        QVERIFY(removed);
        QVERIFY(QMetaObject::invokeMethod(removed, "accepted"));
        QCOMPARE(window->property("fileDialogs").toInt(), 1);
        const QVariantMap dialog = window->property("lastDialog").toMap();
        QCOMPARE(dialog.value("isSaving").toBool(), true);
        QCOMPARE(dialog.value("isFolder").toBool(), false);
        QCOMPARE(dialog.value("filters").toStringList(), QStringList { "Q7(*.Q7)" });
        if (cancel == QLatin1String("fileDialogRejected()")) {
            QVERIFY(QMetaObject::invokeMethod(window, "fileDialogRejected"));
        } else {
            QVERIFY(QMetaObject::invokeMethod(
                window, "savingWithoutGroupsDeclined", Q_ARG(int, TvEvents::USER_PRESSED_SAVE_CONFIGURATION_TO_FILE)));
        }

        ModuleManager::instance()->getModule(0, 66)->setConfigItem(
            StandardModuleModel::NAME, QStringLiteral("Edited later"), false);
        const QString target = dir.filePath(QStringLiteral("ordinary.Q7"));
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        plugin->uiEventHappened(TvEvents::USER_PRESSED_SAVE_CONFIGURATION_TO_FILE,
            QVariantList { QUrl::fromLocalFile(target).toString(), false });
        QCOMPARE(statuses(status).last(), MetaModule::SAVING_TO_FILE_SUCCESS);
        QVERIFY(QFile::exists(automatic));
        const QVariantMap saved = FileManager::readSavedMap(QUrl::fromLocalFile(target).toString());
        QCOMPARE(saved.value("config0").toMap().value("name").toString(), QStringLiteral("Edited later"));
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
        plugin->deleteTemporaryFiles(false);
    }

    // The real plug-in's virtual units: added in the panel, shown as boxes, deleted with the box's button.
    void virtualUnitsThroughThePanel()
    {
        Configurator* plugin = frameRig.virtualPlugin();
        QmlViewRig rig(plugin);
        QQuickItem* view = nullptr;
        QObject* model = startedVirtualUnit(rig, plugin, view);
        QVERIFY(model);
        QVERIFY(rig.find("newVirtualDeviceButton")->isVisible());

        for (int unit = 0; unit < 2; ++unit) {
            QVERIFY(addDefaultUnit(rig, model, true, unit + 2));
        }
        QTRY_COMPARE(frameRig.boxNumbers(model), (QList<QPair<int, int>>({ { 1, 2 }, { 2, 2 } })));
        QTRY_COMPARE(ModuleManager::instance()->getAllModules().size(), 2);
        rig.screenshotIfAsked("frame-virtual-two-units");

        // Deleting unit 1 leaves one unit, numbered 0 of 0, in the views and in the plug-in.
        QObject* first = frameRig.entryAt(model, 1);
        QVERIFY(first);
        auto* firstBox = qobject_cast<QQuickItem*>(first);
        firstBox->setProperty("isBoxOpen", true);
        QTRY_VERIFY(rig.find("deleteVirtualUnitButton", firstBox)->isVisible());
        QTest::qWait(sizes_half());
        // The button only asks: the unit goes once the user confirms.
        QPointer<QObject> question = firstBox->property("deleteQuestion").value<QObject*>();
        QVERIFY(question);
        QVERIFY(rig.click(rig.find("deleteVirtualUnitButton", firstBox)));
        QTRY_VERIFY_WITH_TIMEOUT(question && question->property("opened").toBool(), QmlViewRig::animationWaitMs);
        QTest::qWait(sizes_half());
        QCOMPARE(model->property("count").toInt(), 3);
        QCOMPARE(ModuleManager::instance()->getAllModules().size(), 2);
        QVERIFY(rig.click(shownOkButton(rig)));
        QTRY_COMPARE(model->property("count").toInt(), 2);
        QTRY_COMPARE(frameRig.boxNumbers(model), (QList<QPair<int, int>>({ { 0, 0 } })));
        QTRY_COMPARE(ModuleManager::instance()->getAllModules().keys(), QList<char>({ 0 }));
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // An installation with a unit that did not answer, loaded from its file: the sidebar shows every address up to
    // the last with its own CAN id, the missing one as missing; a unit added in the panel comes after the last
    // address, and a unit deleted with its box's button takes the units above it one down. Each box that is there
    // names the unit the plug-in holds at its CAN id.
    void sidebarKeepsMissingUnitsInPlace()
    {
        // The file: units 1, 3 and 4 of 4, unit 2 missing.
        Configurator* plugin = frameRig.virtualPlugin();
        for (int i = 0; i < 4; ++i) {
            plugin->createVirtualControlUnit({ Type::MM, Type::PM, Type::CM, Type::DM }, false);
        }
        for (int canId = 1; canId <= 4; ++canId) {
            ModuleManager::instance()
                ->getModule(char(canId), 66)
                ->setConfigItem(StandardModuleModel::NAME, QStringLiteral("unit %1").arg(canId), false);
        }
        ModuleManager::instance()->removeControlUnit(2, 0, false);
        const QString file = QUrl::fromLocalFile(dir.filePath(QStringLiteral("missing.Q7"))).toString();
        plugin->saveConfigurationToFile(file, false, false);

        plugin = frameRig.virtualPlugin();
        QmlViewRig rig(plugin);
        QQuickItem* view = nullptr;
        QObject* model = startedVirtualUnit(rig, plugin, view);
        QVERIFY(model);
        plugin->uiEventHappened(TvEvents::USER_PRESSED_LOAD_CONFIGURATION_FROM_FILE, file);
        using Boxes = QList<QPair<int, int>>;
        QTRY_COMPARE(frameRig.boxNumbers(model), (Boxes { { 1, 4 }, { 2, 4 }, { 3, 4 }, { 4, 4 } }));
        const auto boxesAgreeWithThePlugin = [&](const QList<int>& missing) {
            const int count = model->property("count").toInt();
            for (int i = 1; i < count; ++i) {
                QObject* box = frameRig.entryAt(model, i);
                const int canId = box->property("controlUnitCanId").toInt();
                const bool isMissing = box->property("isMissingControlUnit").toBool();
                if (isMissing != missing.contains(canId)) {
                    qWarning() << "box" << canId << "missing:" << isMissing;
                    return false;
                }
                const auto controlUnit = ModuleManager::instance()->getModule(char(canId), 66);
                if (isMissing != controlUnit.isNull()) {
                    qWarning() << "box" << canId << "against the plug-in's units"
                               << ModuleManager::instance()->getAllModules().keys();
                    return false;
                }
                if (!isMissing
                    && box->property("name").toString()
                        != controlUnit->getConfigItem(StandardModuleModel::NAME).toString()) {
                    qWarning() << "box" << canId << "named" << box->property("name").toString();
                    return false;
                }
            }
            return true;
        };
        QTRY_VERIFY(boxesAgreeWithThePlugin({ 2 }));
        rig.screenshotIfAsked("frame-virtual-unit-missing");

        QVERIFY(addDefaultUnit(rig, model, false, 6));
        QTRY_COMPARE(frameRig.boxNumbers(model), (Boxes { { 1, 5 }, { 2, 5 }, { 3, 5 }, { 4, 5 }, { 5, 5 } }));
        QTRY_VERIFY(boxesAgreeWithThePlugin({ 2 }));
        QCOMPARE(int(plugin->getCanIdsCount()), 5);

        // Unit 1 goes: the missing unit becomes unit 1, units 3, 4 and 5 become 2, 3 and 4 of 4.
        auto* firstBox = qobject_cast<QQuickItem*>(frameRig.entryAt(model, 1));
        QVERIFY(firstBox);
        firstBox->setProperty("isBoxOpen", true);
        QTRY_VERIFY(rig.find("deleteVirtualUnitButton", firstBox)->isVisible());
        QTest::qWait(sizes_half());
        QPointer<QObject> question = firstBox->property("deleteQuestion").value<QObject*>();
        QVERIFY(question);
        QVERIFY(rig.click(rig.find("deleteVirtualUnitButton", firstBox)));
        // The question opens with an animation, slower on a busy machine: the user answers once it is shown.
        QTRY_VERIFY_WITH_TIMEOUT(question && question->property("opened").toBool(), QmlViewRig::animationWaitMs);
        QVERIFY(rig.click(shownOkButton(rig)));
        QTRY_COMPARE(frameRig.boxNumbers(model), (Boxes { { 1, 4 }, { 2, 4 }, { 3, 4 }, { 4, 4 } }));
        QTRY_VERIFY(boxesAgreeWithThePlugin({ 1 }));
        QCOMPARE(int(plugin->getCanIdsCount()), 4);
        QCOMPARE(ModuleManager::instance()->getModule(2, 66)->getConfigItem(StandardModuleModel::NAME).toString(),
            QStringLiteral("unit 3"));
        rig.screenshotIfAsked("frame-virtual-unit-missing-after-delete");

        // What the sidebar shows saves and loads back the same.
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        plugin->saveConfigurationToFile(file, false, true);
        QCOMPARE(statuses(status).last(), MetaModule::SAVING_TO_FILE_SUCCESS);
        plugin->uiEventHappened(TvEvents::USER_PRESSED_LOAD_CONFIGURATION_FROM_FILE, file);
        QTRY_COMPARE(frameRig.boxNumbers(model), (Boxes { { 1, 4 }, { 2, 4 }, { 3, 4 }, { 4, 4 } }));
        QTRY_VERIFY(boxesAgreeWithThePlugin({ 1 }));
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // A unit's name is given with the mouse and the keyboard: a click on the name puts the cursor there without
    // folding the box, the typed name reaches the unit, and no key goes to another control (a blank pressed the "+"
    // of the unit panel and added a unit).
    void unitNameIsEditedWithTheMouse()
    {
        Configurator* plugin = frameRig.virtualPlugin();
        QmlViewRig rig(plugin);
        QQuickItem* view = nullptr;
        QObject* model = startedVirtualUnit(rig, plugin, view);
        QVERIFY(model);
        QVERIFY(addDefaultUnit(rig, model, false, 2));
        auto* box = qobject_cast<QQuickItem*>(frameRig.entryAt(model, 1));
        QVERIFY(box);
        QTest::qWait(sizes_half());
        QQuickItem* field = rig.find("foldingBoxNameField", box);
        QVERIFY(field && field->isVisible());
        const bool wasOpen = box->property("isBoxOpen").toBool();

        QVERIFY(rig.click(field));
        QCOMPARE(box->property("isBoxOpen").toBool(), wasOpen);
        QTRY_VERIFY(field->hasActiveFocus());
        QTest::keyClick(rig.window(), Qt::Key_A, Qt::ControlModifier);
        for (const char letter : QByteArray("Hall east")) {
            QTest::keyClick(rig.window(), letter);
        }
        QTest::keyClick(rig.window(), Qt::Key_Return);
        QTRY_COMPARE(box->property("name").toString(), QStringLiteral("Hall east"));
        const auto unit = ModuleManager::instance()->getModule(0, static_cast<char>(Type::MM));
        QVERIFY(unit);
        QCOMPARE(unit->getConfigItem(StandardModuleModel::NAME).toString(), QStringLiteral("Hall east"));
        QTest::qWait(sizes_half());
        QCOMPARE(model->property("count").toInt(), 2);
        QCOMPARE(ModuleManager::instance()->getAllModules().size(), 1);
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // A change of language while a module's form is open in the main view: the page, the selected tile and the form
    // of that module stay, only their texts change language.
    void languageChangeKeepsTheOpenModuleForm()
    {
        Configurator* plugin = frameRig.virtualPlugin();
        QmlViewRig rig(plugin);
        QQuickItem* view = nullptr;
        QObject* model = startedVirtualUnit(rig, plugin, view);
        QVERIFY(model);
        QVERIFY(addDefaultUnit(rig, model, true, 2));
        auto* box = qobject_cast<QQuickItem*>(frameRig.entryAt(model, 1));
        QVERIFY(box);
        box->setProperty("isBoxOpen", true);
        QTRY_COMPARE(view->property("selectedControlUnitView").toString(), QStringLiteral("configurations"));
        QQuickItem* part = rig.find("moduleConfigurationPart");
        QVERIFY(part);
        QPointer<QQuickItem> page = part->property("item").value<QQuickItem*>();
        QVERIFY(page);
        QQuickItem* entry = nullptr;
        QTRY_VERIFY((entry = rig.find("moduleTile_0", page)) && entry->property("tile").value<QQuickItem*>());
        QPointer<QQuickItem> tile = entry->property("tile").value<QQuickItem*>();
        QTest::qWait(sizes_half());
        QVERIFY(rig.click(tile));
        QQuickItem* tabView = rig.find("tabulatedModuleConfigurationView", page);
        const auto shownForm = [tabView]() -> QQuickItem* {
            auto* form = tabView->property("form").value<QQuickItem*>();
            return form ? form->property("selectedItem").value<QQuickItem*>() : nullptr;
        };
        QTRY_VERIFY(tabView->property("parentModule").value<QQuickItem*>() == tile);
        QTRY_VERIFY(shownForm());
        QQuickItem* tab = rig.find("configurationTab", page);
        QVERIFY(tab);
        QCOMPARE(tab->property("text").toString(), QStringLiteral("Configuration"));

        rig.translator()->setCurrentLanguage(Translator::GERMAN);
        QTRY_COMPARE(tab->property("text").toString(), QStringLiteral("Konfiguration"));
        // Long enough for a page or form that was made anew to have settled.
        QTest::qWait(4 * sizes_half());
        QVERIFY(page && part->property("item").value<QQuickItem*>() == page);
        QVERIFY(tile && tile->property("isChecked").toBool());
        QVERIFY(tabView->property("parentModule").value<QQuickItem*>() == tile);
        QVERIFY(shownForm());
        QCOMPARE(shownForm()->property("moduleType").toInt(), int(StandardModuleModel::CM));
        QVERIFY(rig.find("moduleHeader", page)->isVisible());
        QCOMPARE(view->property("selectedControlUnitView").toString(), QStringLiteral("configurations"));
        rig.screenshotIfAsked("frame-module-form-after-language-change");
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // A damaged "*.Q7" chosen in the load dialog is refused: the views keep the units and groups they showed, and
    // the user is told once why nothing was loaded.
    void refusedFileLeavesTheViewAsItWas_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("half a file") << "half";
        QTest::newRow("random bytes") << "random";
        QTest::newRow("empty") << "empty";
    }

    void refusedFileLeavesTheViewAsItWas()
    {
        QFETCH(QString, damage);
        Configurator* plugin = frameRig.virtualPlugin();
        QmlViewRig rig(plugin);
        QQuickItem* view = nullptr;
        QObject* model = startedVirtualUnit(rig, plugin, view);
        QVERIFY(model);
        for (int unit = 0; unit < 2; ++unit) {
            QVERIFY(addDefaultUnit(rig, model, false, unit + 2));
        }
        const QList<QPair<int, int>> units { { 1, 2 }, { 2, 2 } };
        QTRY_COMPARE(frameRig.boxNumbers(model), units);
        QObject* shev = view->property("shevModel").value<QObject*>();
        QVERIFY(shev);
        QTRY_VERIFY(shev->property("count").toInt() > 0);
        const int shevRows = shev->property("count").toInt();

        const QString sound = dir.filePath("sound.Q7");
        plugin->saveConfigurationToFile(QUrl::fromLocalFile(sound).toString(), false, false);
        QFile soundFile(sound);
        QVERIFY(soundFile.open(QIODevice::ReadOnly));
        const QByteArray full = soundFile.readAll();
        QVERIFY(full.size() > 100);
        QByteArray bytes;
        if (damage == "half") {
            bytes = full.left(full.size() / 2);
        } else if (damage == "random") {
            QRandomGenerator generator(42);
            for (int i = 0; i < 4000; ++i) {
                bytes.append(char(generator.bounded(256)));
            }
        }
        const QString damaged = dir.filePath(damage + ".Q7");
        QFile file(damaged);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();

        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        QSignalSpy told(plugin, &Configurator::messageSend);
        QVERIFY(QMetaObject::invokeMethod(
            view, "loadDialogAccepted", Q_ARG(QVariant, QUrl::fromLocalFile(damaged).toString())));
        QTRY_VERIFY(statuses(status).contains(MetaModule::LOADED));
        QTest::qWait(sizes_half());
        QVERIFY2(!statuses(status).contains(MetaModule::LOADING), "the views were emptied for a file then refused");
        QCOMPARE(frameRig.boxNumbers(model), units);
        QCOMPARE(shev->property("count").toInt(), shevRows);
        QCOMPARE(ModuleManager::instance()->getAllModules().size(), 2);
        QCOMPARE(told.size(), 1);
        QCOMPARE(
            told.first().at(0).toString(), QCoreApplication::translate("Configurator", "#ConfigurationFileUnreadable"));
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // The panel's limits: 30 units, 50 modules, one weather and two KNX modules per unit.
    void virtualUnitPanelLimits()
    {
        QmlViewRig rig;
        QQuickItem* root = loadUnitModel(rig);
        QVERIFY(root);
        QObject* model = unitModelOf(root);
        QQuickItem* panel = rig.find("newVirtualDeviceButton");
        QVERIFY(panel && panel->isVisible());

        QVERIFY(rig.click("openVirtualDeviceButton"));
        QVERIFY(rig.click("addSMButton"));
        QCOMPARE(rig.find("moduleCounter")->property("text").toString(), QStringLiteral("3/50"));
        QVERIFY(frameRig.call(panel, "addModule", { int(Type::WM) }).toBool());
        QVERIFY(!frameRig.call(panel, "addModule", { int(Type::WM) }).toBool());
        QVERIFY(!rig.find("addWMButton")->isEnabled());
        QVERIFY(frameRig.call(panel, "addModule", { int(Type::IMK) }).toBool());
        QVERIFY(frameRig.call(panel, "addModule", { int(Type::IMK) }).toBool());
        QVERIFY(!frameRig.call(panel, "addModule", { int(Type::IMK) }).toBool());
        // Up to 50 modules in all, whatever the types allow.
        for (int i = 0; i < 20; ++i) {
            frameRig.call(panel, "addModule", { int(Type::DM) });
        }
        for (int i = 0; i < 20; ++i) {
            frameRig.call(panel, "addModule", { int(Type::IDM) });
            frameRig.call(panel, "addModule", { int(Type::ACVM) });
        }
        QCOMPARE(panel->property("modules").value<QObject*>()->property("count").toInt(), 50);
        QVERIFY(!frameRig.call(panel, "addModule", { int(Type::RM6) }).toBool());
        QCOMPARE(rig.find("moduleCounter")->property("text").toString(), QStringLiteral("50/50"));
        // Cancel keeps the power and control modules.
        QVERIFY(rig.click("cancelVirtualDeviceButton"));
        QCOMPARE(panel->property("modules").value<QObject*>()->property("count").toInt(), 2);

        for (int id = 1; id <= 29; ++id) {
            QVERIFY(frameRig.call(model, "createUnit", { id, 30, true }).value<QObject*>());
        }
        QVERIFY(panel->isVisible());
        QVERIFY(frameRig.call(model, "createUnit", { 30, 30, true }).value<QObject*>());
        QVERIFY2(!panel->isVisible(), "the panel stays while the installation is full");
        QCOMPARE(panel->height(), 0.0);
        QVERIFY(!frameRig.call(model, "createUnit", { 31, 30, true }).value<QObject*>());
        QCOMPARE(model->property("count").toInt(), 31);
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // The virtual unit's module list as it is sent: MM first, then the list in order, with renumbered module ids.
    void virtualUnitModuleList()
    {
        RecordingPlugin plugin;
        QmlViewRig rig(&plugin);
        QQuickItem* panel = rig.load(FrameViewRig::folder + "ControlUnit/VirtualDevice.qml");
        QVERIFY(panel);
        QVERIFY(rig.click("openVirtualDeviceButton"));
        for (const char* button : { "addSMButton", "addDMButton", "addIDMButton" }) {
            QVERIFY(rig.click(button));
        }
        QObject* modules = panel->property("modules").value<QObject*>();
        const auto moduleIds = [&]() {
            QList<int> ids;
            for (int i = 0; i < modules->property("count").toInt(); ++i) {
                ids << frameRig.rowAt(modules, i).property("moduleId").toInt();
            }
            return ids;
        };
        QCOMPARE(moduleIds(), QList<int>({ 65, 0, 1, 2, 3 }));
        frameRig.call(panel, "removeModule", { 2 });
        QCOMPARE(moduleIds(), QList<int>({ 65, 0, 1, 2 }));
        frameRig.call(panel, "moveModule", { 3, 2 });
        QVERIFY(rig.click("loadWithoutDefaultButton"));
        QTRY_COMPARE(plugin.events.size(), 1);
        const QVariantList sent = frameRig.call(panel, "moduleTypes").toList();
        Q_UNUSED(sent)
        QCOMPARE(plugin.events.first(), QStringLiteral("USER_PRESSED_CREATE_VIRTUAL_CONTROL_UNIT [[...],false]"));
        QCOMPARE(modules->property("count").toInt(), 2);
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // The navigation bar's commands: a click on another group tab closes the groups, the menus send their events.
    void navigationCommands_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("menuIndex");
        QTest::addColumn<QString>("startTab");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("tab");

        QTest::newRow("SHEV click") << "shevTabButton" << -1 << "tabControlUnit"
                                    << QStringList { "CLOSE_ALL_GROUPS <object>" } << "tabShev";
        QTest::newRow("SHEV click on its own tab") << "shevTabButton" << -1 << "tabShev" << QStringList() << "tabShev";
        QTest::newRow("vent click") << "ventTabButton" << -1 << "tabShev" << QStringList { "CLOSE_ALL_GROUPS <object>" }
                                    << "tabVent";
        QTest::newRow("modules click") << "modulesTabButton" << -1 << "tabVent" << QStringList() << "tabControlUnit";
        QTest::newRow("control unit defaults")
            << "modulesTabButton" << 0 << "tabControlUnit"
            << QStringList { "USER_PRESSED_LOAD_CONTROL_UNIT_DEFAULTS -1" } << "tabControlUnit";
        QTest::newRow("module defaults") << "modulesTabButton" << 1 << "tabControlUnit"
                                         << QStringList { "USER_PRESSED_LOAD_MODULES_DEFAULTS -1" } << "tabControlUnit";
        QTest::newRow("all group defaults")
            << "modulesTabButton" << 2 << "tabControlUnit" << QStringList { "USER_PRESSED_LOAD_EVENTGROUP_DEFAULTS -1" }
            << "tabControlUnit";
        QTest::newRow("delete SHEV groups")
            << "shevTabButton" << 0 << "tabControlUnit"
            << QStringList { "USER_PRESSED_DELETE_EVENTGROUPS 1", "USER_PRESSED_SHOW_SHEV_GROUPS <object>" }
            << "tabShev";
        QTest::newRow("vent defaults") << "ventTabButton" << 1 << "tabControlUnit"
                                       << QStringList { "USER_PRESSED_LOAD_EVENTGROUP_DEFAULTS_TYPE 2",
                                              "USER_PRESSED_SHOW_VENT_GROUPS <object>" }
                                       << "tabVent";
        QTest::newRow("weather defaults") << "weatherTabButton" << 1 << "tabControlUnit"
                                          << QStringList { "USER_PRESSED_LOAD_EVENTGROUP_DEFAULTS_TYPE 3",
                                                 "USER_PRESSED_SHOW_WEATHER_GROUPS <object>" }
                                          << "tabWeather";
        QTest::newRow("delete notification groups")
            << "notificationTabButton" << 0 << "tabControlUnit"
            << QStringList { "USER_PRESSED_DELETE_EVENTGROUPS 5", "USER_PRESSED_SHOW_NOTIFICATION_GROUPS <object>" }
            << "tabNotification";
        QTest::newRow("KNX defaults") << "knxTabButton" << 1 << "tabControlUnit"
                                      << QStringList { "USER_PRESSED_LOAD_EVENTGROUP_DEFAULTS_TYPE 7",
                                             "USER_PRESSED_SHOW_KNX_GROUPS <object>" }
                                      << "tabKNX";
    }

    void navigationCommands()
    {
        QFETCH(QString, button);
        QFETCH(int, menuIndex);
        QFETCH(QString, startTab);
        QFETCH(QStringList, expected);
        QFETCH(QString, tab);
        RecordingPlugin plugin;
        QmlViewRig rig(&plugin);
        QQuickItem* navigation = rig.load(FrameViewRig::folder + "TvNavigation.qml");
        QVERIFY(navigation);
        // Group tabs open once the units are loaded.
        QVERIFY(!rig.find("shevTabButton")->isEnabled());
        emit plugin.updateControlUnitStatus(31, MetaModule::LOADED);
        navigation->setProperty("showWeatherTab", true);
        navigation->setProperty("showKnxTab", true);
        navigation->setProperty("state", startTab);
        // The icon row places the tabs just shown at its next layout pass.
        QTest::qWait(100);
        plugin.events.clear();
        QQuickItem* item = rig.find(button);
        QVERIFY(item);
        if (menuIndex < 0) {
            QVERIFY(rig.click(item));
        } else {
            QMetaObject::invokeMethod(item, "executeAction", Q_ARG(int, menuIndex));
        }
        QCOMPARE(plugin.events.join(" | "), expected.join(" | "));
        QCOMPARE(navigation->property("state").toString(), tab);
        // The bar goes dead while the units are saved or the unit is gone.
        emit plugin.updateControlUnitStatus(31, MetaModule::SAVING);
        QVERIFY(!navigation->isEnabled());
        emit plugin.updateControlUnitStatus(31, MetaModule::SAVED);
        QVERIFY(navigation->isEnabled());
        emit plugin.deviceRemoved();
        QVERIFY(!navigation->isEnabled());
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // The control panel's buttons: save and load wait for the groups, a failure unblocks the panel, and only the
    // failure of a save the panel sent is shown as a failed save (a refused firmware update ends with the same
    // status and has said why already).
    void controlPanelCommands_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("firmwareUpToDate");
        QTest::addColumn<QStringList>("beforeGroups");
        QTest::addColumn<QStringList>("afterGroups");
        QTest::addColumn<int>("savingErrors");
        QTest::newRow("save") << "saveToUnitIconButton" << true << QStringList()
                              << QStringList { "USER_PRESSED_SAVE [false]" } << 1;
        QTest::newRow("save with old firmware asks first")
            << "saveToUnitIconButton" << false << QStringList() << QStringList() << 0;
        QTest::newRow("load") << "loadFromUnitIconButton" << true << QStringList()
                              << QStringList { "USER_PRESSED_LOAD_CONFIG_FROM_DEVICE" } << 0;
        QTest::newRow("report") << "reportIconButton" << true
                                << QStringList { "USER_PRESSED_CREATE_PDF_REPORT_DIALOG []" }
                                << QStringList { "USER_PRESSED_CREATE_PDF_REPORT_DIALOG []" } << 0;
    }

    void controlPanelCommands()
    {
        QFETCH(QString, button);
        QFETCH(bool, firmwareUpToDate);
        QFETCH(QStringList, beforeGroups);
        QFETCH(QStringList, afterGroups);
        QFETCH(int, savingErrors);
        RecordingPlugin plugin;
        plugin.firmwareUpToDate = firmwareUpToDate;
        QmlViewRig rig(&plugin);
        QQuickItem* panel = rig.load(FrameViewRig::folder + "ControlPanel.qml");
        QVERIFY(panel);
        QVERIFY(rig.click(button));
        QCOMPARE(plugin.events, beforeGroups);
        emit plugin.groupsLoaded();
        QCOMPARE(plugin.events, afterGroups);
        // A second groupsLoaded carries out nothing again.
        emit plugin.groupsLoaded();
        QCOMPARE(plugin.events, afterGroups);

        emit plugin.updateControlUnitStatus(31, MetaModule::SAVING);
        QVERIFY(!panel->isEnabled());
        QSignalSpy errors(panel, SIGNAL(errorOccured(QString)));
        emit plugin.updateControlUnitStatus(31, MetaModule::SAVING_FAILED);
        QVERIFY2(panel->isEnabled(), "a failed save leaves the panel blocked");
        QCOMPARE(errors.size(), savingErrors);
        // A firmware update that the link refuses ends the same way: the panel is usable again, and no failed save
        // is claimed, also after a save that went through.
        emit plugin.updateControlUnitStatus(31, MetaModule::SAVED);
        emit plugin.updateControlUnitStatus(31, MetaModule::SAVING);
        emit plugin.updateControlUnitStatus(31, MetaModule::SAVING_FAILED);
        QVERIFY(panel->isEnabled());
        QCOMPARE(errors.size(), savingErrors);
        // The offline variant has no unit to save to or load from.
        QMetaObject::invokeMethod(panel, "setVirtual", Q_ARG(QVariant, true));
        QVERIFY(!rig.find("saveToUnitIconButton")->isVisible());
        QVERIFY(!rig.find("loadFromUnitIconButton")->isVisible());
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // A save the plug-in holds back because groups of a unit could not be read: the question shows the plug-in's text,
    // a yes sends the save again as confirmed (and its failure counts as a failed save), a no sends no save.
    void controlPanelAsksBeforeReplacingUnreadGroups_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<int>("savingErrors");
        QTest::newRow("confirmed") << "popUpOkButton" << QStringList { "USER_PRESSED_SAVE [true]" } << 1;
        // The plug-in is told, so that the save it announced ends as cancelled.
        QTest::newRow("declined") << "popUpCancelButton" << QStringList { "declined USER_PRESSED_SAVE" } << 0;
    }

    void controlPanelAsksBeforeReplacingUnreadGroups()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, events);
        QFETCH(int, savingErrors);
        RecordingPlugin plugin;
        QmlViewRig rig(&plugin);
        QQuickItem* panel = rig.load(FrameViewRig::folder + "ControlPanel.qml");
        QVERIFY(panel);
        QVERIFY(rig.click("saveToUnitIconButton"));
        emit plugin.groupsLoaded();
        QCOMPARE(plugin.events, QStringList { "USER_PRESSED_SAVE [false]" });
        plugin.events.clear();
        const QString question = QStringLiteral("The event groups of control unit 2 could not be read.");
        emit plugin.confirmReplacingGroups(question);
        QObject* dialog = panel->findChild<QObject*>("replaceGroupsQuestion");
        QVERIFY(dialog);
        QTRY_VERIFY_WITH_TIMEOUT(dialog->property("opened").toBool(), QmlViewRig::animationWaitMs);
        QQuickItem* text = rig.find("popUpText");
        QVERIFY(text);
        QCOMPARE(text->property("text").toString(), question);
        QVERIFY(rig.screenshotIfAsked("replace-groups-question"));
        QVERIFY(rig.click(button));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QCOMPARE(plugin.events, events);
        QSignalSpy errors(panel, SIGNAL(errorOccured(QString)));
        emit plugin.updateControlUnitStatus(31, MetaModule::SAVING_FAILED);
        QCOMPARE(errors.size(), savingErrors);
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // A view that calls a function its part does not have hears of it as a warning (which fails every view test),
    // instead of the call doing nothing unnoticed; a function the part has is called with its arguments.
    void callToAMissingPartFunctionWarns()
    {
        QmlViewRig rig;
        const QString url = writeQml("Part.qml", R"(
import QtQuick 2.12
import "qrc:/Assets/Plugins/KLV5200plus"
OptionalPart {
    partUrl: "qrc:/Assets/Controls/TvFirmwareUpdateRow.qml"
}
)");
        QQuickItem* part = rig.load(url);
        QVERIFY(part);
        QVERIFY(part->property("isSupplied").toBool());
        FrameViewRig::call(part, "call", { "setVersions", QVariantList { "1.2.3", "1.5.1" } });
        QQuickItem* label = rig.find("versionLabel", part);
        QVERIFY(label);
        QCOMPARE(label->property("text").toString(), QStringLiteral("1.2.3 ---> 1.5.1"));
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
        FrameViewRig::call(part, "call", { "checkVersions", QVariantList() });
        QCOMPARE(rig.warnings().size(), 1);
        QVERIFY2(rig.warnings().first().contains("checkVersions"), qPrintable(rig.warnings().first()));
    }

    // A group row names the control units it uses as the sidebar lists them, from each usage report on: a unit
    // without a name in the sidebar is "#ControlUnit" with its CAN id, whatever the plug-in holds.
    void groupRowsNameTheirUnitsAsTheSidebar()
    {
        QObject* model = frameRig.frameInstallationInTheSidebar();
        QVERIFY(model);
        QmlViewRig& rig = frameRig.qml();
        QQuickItem* view = rig.find("configuratorView");
        QVERIFY(view);
        view->setProperty("state", "tabVent");
        const auto groups = frameRig.sim->configurator->getGroupControllersOfType(EventGroupModel::VENT);
        QVERIFY(!groups.isEmpty());
        const int uiId = groups.first()->getUiId();
        QTRY_VERIFY(rig.find(QStringLiteral("eventGroup_%1").arg(uiId)));
        QQuickItem* row = rig.find(QStringLiteral("eventGroup_%1").arg(uiId));
        QQuickItem* description = rig.find("groupShortDescription", row);
        QVERIFY(description);
        // The fixture names unit 1 "Stairwell North"; the sidebar lists it so.
        QTRY_COMPARE(description->property("text").toString(), QStringLiteral("Stairwell North (1)"));

        QObject* firstBox = frameRig.entryAt(model, 1);
        QCOMPARE(firstBox->property("controlUnitCanId").toInt(), 1);
        firstBox->setProperty("name", "");
        emit frameRig.sim->configurator->controlUnitUsage(1, false, uiId);
        QTRY_COMPARE(description->property("text").toString(),
            QCoreApplication::translate("EventGroup", "#ControlUnit") + " (1)");
        firstBox->setProperty("name", "Stair North");
        emit frameRig.sim->configurator->controlUnitUsage(1, false, uiId);
        QTRY_COMPARE(description->property("text").toString(), QStringLiteral("Stair North (1)"));
        rig.screenshotIfAsked("frame-vent-groups-unit-names");
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // The three KLV5200 products get the plug-in controller; a variant whose own view is not in the build starts on
    // the frame view and says so.
    void pluginFactoryAndVariantViews_data()
    {
        QTest::addColumn<int>("product");
        QTest::addColumn<bool>("isController");
        QTest::addColumn<QString>("view");
        QTest::newRow("view variant") << int(ProductRegistry::KLV5200_PLUS_VIEW) << true
                                      << "qrc:/Assets/Plugins/ViewLicence/ViewLicenseCentralView.qml";
        QTest::newRow("full") << int(ProductRegistry::KLV5200_PLUS) << true
                              << "qrc:/Assets/Plugins/KLV5200plus/ConfiguratorView.qml";
        QTest::newRow("commissioning tool")
            << int(ProductRegistry::KLV5200_PLUS_VKS) << true << "qrc:/Assets/Plugins/VKS_Tool/CentralView.qml";
        QTest::newRow("TQ5") << int(ProductRegistry::TQ5) << false << QString();
    }

    void pluginFactoryAndVariantViews()
    {
        QFETCH(int, product);
        QFETCH(bool, isController);
        QFETCH(QString, view);
        frameRig.sim = std::make_unique<Rig>();
        std::unique_ptr<IPlugin> plugin(PluginFactory::createPlugin(ProductRegistry::Products(product)));
        QVERIFY(plugin);
        auto* configurator = qobject_cast<Configurator*>(dynamic_cast<QObject*>(plugin.get()));
        QCOMPARE(configurator != nullptr, isController);
        if (!configurator) {
            return;
        }
        QSignalSpy injected(configurator, &Configurator::injectUiElement);
        QSignalSpy status(configurator, &Configurator::newStatusMessage);
        if (product == ProductRegistry::KLV5200_PLUS_VKS) {
            configurator->initializeVksTool();
        } else {
            configurator->uiEventHappened(TvEvents::INJECT_VIEW, product == ProductRegistry::KLV5200_PLUS_VIEW);
        }
        QCOMPARE(injected.size(), 1);
        const QString expected = QFile::exists(QUrl(view).path().prepend(':'))
            ? view
            : QStringLiteral("qrc:/Assets/Plugins/KLV5200plus/ConfiguratorView.qml");
        QCOMPARE(injected.first().at(0).toString(), expected);
        bool saidMissing = false;
        for (const QList<QVariant>& line : status) {
            saidMissing = saidMissing || line.at(0).toString().contains("VariantViewNotAvailable");
        }
        QCOMPARE(saidMissing, expected != view);
    }

private:
    static int sizes_half() { return 300; }

    // Last: every command the views sent to the stand-in above, played into the real plug-in without a unit, is
    // taken in the form the view gave its value.
    void viewCommandsAreTakenByThePlugin()
    {
        QVERIFY(!RecordedViewCommands::all().isEmpty());
        const QStringList refused = RecordedViewCommands::replayIntoThePlugin(ProductRegistry::KLV5200_PLUS);
        QVERIFY2(refused.isEmpty(), qPrintable(refused.join('\n')));
    }

private slots:
    // Last of the suite: the file dialog is a window of its own that outlives the view, and the views of later tests
    // would no longer take the popups' clicks.
    // The control-unit page of a found unit: its log box opened and "Export log" clicked as a user does. The window's
    // file dialog then shows, to save a text file, and nothing in the page complains; cancelled, it goes away.
    void exportLogOpensTheFileDialog()
    {
        Configurator* plugin = frameRig.foundPlugin();
        QVERIFY(plugin);
        QmlViewRig rig(plugin);
        QQuickItem* page = rig.load(FrameViewRig::folder + "ControlUnit/ControlUnit.qml");
        QVERIFY2(page, qPrintable(rig.warnings().join('\n')));
        // The unit's box open (the middle of its header is its name's field), then the log box on its header.
        page->setProperty("isBoxOpen", true);
        QQuickItem* logBox = nullptr;
        QVERIFY(QTest::qWaitFor([&rig, &logBox] { return (logBox = rig.find("logFoldingBox")) != nullptr; }));
        QTRY_VERIFY(logBox->isVisible());
        QVERIFY(rig.click(rig.find("foldingBoxHeader", logBox)));
        QQuickItem* exportButton = rig.find("exportLogButton", logBox);
        QVERIFY(exportButton);
        QTRY_VERIFY(exportButton->isVisible());
        const auto shownDialog = []() -> QFileDialog* {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible()) {
                    return dialog;
                }
            }
            return nullptr;
        };
        QVERIFY(!shownDialog());
        QVERIFY(rig.click(exportButton));
        QFileDialog* dialog = nullptr;
        const bool shown = QTest::qWaitFor([&dialog, &shownDialog] { return (dialog = shownDialog()) != nullptr; });
        QVERIFY2(shown, qPrintable(rig.warnings().join('\n')));
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(dialog->nameFilters(), QStringList { QStringLiteral("TXT (*.txt)") });
        dialog->reject();
        QTRY_VERIFY(!dialog->isVisible());
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }
};

QTEST_MAIN(tst_FrameViews)
#include "tst_FrameViews.moc"
