// The KLV5200 frame views against the real plug-in controller: every view loads without a QML warning, in the
// offline variant and with a unit found on the simulated installation; the control-unit boxes, their numbering and the
// virtual-unit panel's limits; the start page with a found unit; the commands of the navigation bar and the control
// panel.
#include "ConfiguratorTestRig.h"
#include "QmlViewRig.h"
#include "app/PluginFactory.h"

#include <QJSValue>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <cmath>

using namespace ConfiguratorTestRig;

namespace {

const QString folder = QStringLiteral("qrc:/Assets/Plugins/KLV5200plus/");

// "KEY value" texts of UI events, lists flattened, for readable comparisons.
QString eventText(int key, const QVariant& value)
{
    const QMetaEnum keys = QMetaEnum::fromType<TvEvents::UiEvents>();
    QVariant plain = value;
    if (plain.userType() == qMetaTypeId<QJSValue>()) {
        plain = plain.value<QJSValue>().toVariant();
    }
    QString text;
    if (plain.userType() == QMetaType::QVariantList) {
        QStringList parts;
        for (const QVariant& element : plain.toList()) {
            parts << (element.userType() == QMetaType::QVariantList ? QStringLiteral("[...]") : element.toString());
        }
        text = "[" + parts.join(',') + "]";
    } else if (plain.canConvert<QObject*>() && plain.value<QObject*>()) {
        text = QStringLiteral("<object>");
    } else {
        text = plain.toString();
    }
    return QStringLiteral("%1 %2").arg(QLatin1String(keys.valueToKey(key)), text).trimmed();
}

} // namespace

// Stands in for the plug-in where a test looks only at the commands a view sends.
class RecordingPlugin : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isFirmwareUpToDate MEMBER firmwareUpToDate)

public:
    Q_INVOKABLE void uiEventHappened(int key, QVariant value) { events << eventText(key, value); }

    QStringList events;
    bool firmwareUpToDate = true;

signals:
    void groupsLoaded();
    void deviceRemoved();
    void updateControlUnitStatus(int canId, int status);
};

class tst_FrameViews : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Rig> sim;
    QTemporaryDir dir;

    // The plug-in controller in the offline variant, as the virtual-device button starts it.
    Configurator* virtualPlugin()
    {
        sim = std::make_unique<Rig>();
        sim->configurator = std::make_unique<Configurator>(ProductRegistry::KLV5200_PLUS, false);
        sim->configurator->initializeVirtualDevice();
        return sim->configurator.get();
    }

    // The plug-in controller with the simulated installation found over TCP.
    Configurator* foundPlugin()
    {
        sim = std::make_unique<Rig>();
        sim->simulateInstallation();
        return sim->findUnit() ? sim->configurator.get() : nullptr;
    }

    // The plug-in controller with the installation of the frame fixture found over TCP; a unit told to restart stays
    // away for restartAwayMs when that is given.
    Configurator* frameInstallationPlugin(int restartAwayMs = -1)
    {
        sim = std::make_unique<Rig>();
        QString error;
        if (!sim->unit.loadFixtureFile(PELTO_TEST_DATA_DIR "/sim/frame-installation.json", &error)) {
            qWarning() << error;
            return nullptr;
        }
        if (restartAwayMs >= 0) {
            sim->unit.setRestartAwayMs(restartAwayMs);
        }
        return sim->findUnit() ? sim->configurator.get() : nullptr;
    }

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

    static QVariant call(QObject* object, const char* method, const QVariantList& args = {})
    {
        QVariant result;
        QGenericArgument a[3];
        for (int i = 0; i < args.size() && i < 3; ++i) {
            a[i] = Q_ARG(QVariant, args.at(i));
        }
        QMetaObject::invokeMethod(object, method, Q_RETURN_ARG(QVariant, result), a[0], a[1], a[2]);
        return result;
    }

    static QObject* entryAt(QObject* model, int index)
    {
        QObject* entry = nullptr;
        QMetaObject::invokeMethod(model, "get", Q_RETURN_ARG(QObject*, entry), Q_ARG(int, index));
        return entry;
    }

    static QJSValue rowAt(QObject* listModel, int index)
    {
        QJSValue row;
        QMetaObject::invokeMethod(listModel, "get", Q_RETURN_ARG(QJSValue, row), Q_ARG(int, index));
        return row;
    }

    static QList<QPair<int, int>> boxNumbers(QObject* model)
    {
        QList<QPair<int, int>> numbers;
        const int count = model->property("count").toInt();
        for (int i = 1; i < count; ++i) {
            QObject* box = entryAt(model, i);
            if (!box) {
                return {};
            }
            numbers << qMakePair(box->property("controlUnitCanId").toInt(), box->property("canIdsCount").toInt());
        }
        return numbers;
    }

private slots:
    void cleanup() { sim.reset(); }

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
        for (const QString& mode : { "none", "virtual", "found" }) {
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
            plugin = virtualPlugin();
        } else if (mode == "found") {
            plugin = foundPlugin();
            QVERIFY(plugin);
        }
        QmlViewRig rig(plugin);
        QQuickItem* item = rig.load(view.startsWith("qrc:") ? view : folder + view);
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
            QVERIFY(call(model, "createUnit", { id, units, true }).value<QObject*>());
        }
        call(model, "removeUnit", { deleted });
        QList<int> ids;
        for (const auto& numbers : boxNumbers(model)) {
            ids << numbers.first;
            QCOMPARE(numbers.second, expectedCount);
        }
        QCOMPARE(ids, expectedIds);
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // The real plug-in's virtual units: added in the panel, shown as boxes, deleted with the box's button.
    void virtualUnitsThroughThePanel()
    {
        Configurator* plugin = virtualPlugin();
        QmlViewRig rig(plugin);
        QQuickItem* view = rig.load(folder + "ConfiguratorView.qml", { { "isVirtualDevice", true } });
        QVERIFY(view);
        plugin->uiEventHappened(TvEvents::USER_PRESSED_START_VIRTUAL_CONTROL_UNIT, QVariant());
        QObject* model = view->property("controlUnitModel").value<QObject*>();
        QTRY_VERIFY(model->property("isVirtual").toBool());
        QVERIFY(rig.find("newVirtualDeviceButton")->isVisible());

        for (int unit = 0; unit < 2; ++unit) {
            QVERIFY(rig.click("openVirtualDeviceButton"));
            QVERIFY(rig.click("addSMButton"));
            QVERIFY(rig.click("loadWithDefaultButton"));
            QTRY_COMPARE(model->property("count").toInt(), unit + 2);
        }
        QTRY_COMPARE(boxNumbers(model), (QList<QPair<int, int>>({ { 1, 2 }, { 2, 2 } })));
        QTRY_COMPARE(ModuleManager::instance()->getAllModules().size(), 2);
        rig.screenshotIfAsked("frame-virtual-two-units");

        // Deleting unit 1 leaves one unit, numbered 0 of 0, in the views and in the plug-in.
        QObject* first = entryAt(model, 1);
        QVERIFY(first);
        auto* firstBox = qobject_cast<QQuickItem*>(first);
        firstBox->setProperty("isBoxOpen", true);
        QTRY_VERIFY(rig.find("deleteVirtualUnitButton", firstBox)->isVisible());
        QTest::qWait(sizes_half());
        QVERIFY(rig.click(rig.find("deleteVirtualUnitButton", firstBox)));
        QTRY_COMPARE(model->property("count").toInt(), 2);
        QTRY_COMPARE(boxNumbers(model), (QList<QPair<int, int>>({ { 0, 0 } })));
        QTRY_COMPARE(ModuleManager::instance()->getAllModules().keys(), QList<char>({ 0 }));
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
        QVERIFY(call(panel, "addModule", { int(Type::WM) }).toBool());
        QVERIFY(!call(panel, "addModule", { int(Type::WM) }).toBool());
        QVERIFY(!rig.find("addWMButton")->isEnabled());
        QVERIFY(call(panel, "addModule", { int(Type::IMK) }).toBool());
        QVERIFY(call(panel, "addModule", { int(Type::IMK) }).toBool());
        QVERIFY(!call(panel, "addModule", { int(Type::IMK) }).toBool());
        // Up to 50 modules in all, whatever the types allow.
        for (int i = 0; i < 20; ++i) {
            call(panel, "addModule", { int(Type::DM) });
        }
        for (int i = 0; i < 20; ++i) {
            call(panel, "addModule", { int(Type::IDM) });
            call(panel, "addModule", { int(Type::ACVM) });
        }
        QCOMPARE(panel->property("modules").value<QObject*>()->property("count").toInt(), 50);
        QVERIFY(!call(panel, "addModule", { int(Type::RM6) }).toBool());
        QCOMPARE(rig.find("moduleCounter")->property("text").toString(), QStringLiteral("50/50"));
        // Cancel keeps the power and control modules.
        QVERIFY(rig.click("cancelVirtualDeviceButton"));
        QCOMPARE(panel->property("modules").value<QObject*>()->property("count").toInt(), 2);

        for (int id = 1; id <= 29; ++id) {
            QVERIFY(call(model, "createUnit", { id, 30, true }).value<QObject*>());
        }
        QVERIFY(panel->isVisible());
        QVERIFY(call(model, "createUnit", { 30, 30, true }).value<QObject*>());
        QVERIFY2(!panel->isVisible(), "the panel stays while the installation is full");
        QCOMPARE(panel->height(), 0.0);
        QVERIFY(!call(model, "createUnit", { 31, 30, true }).value<QObject*>());
        QCOMPARE(model->property("count").toInt(), 31);
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // The virtual unit's module list as it is sent: MM first, then the list in order, with renumbered module ids.
    void virtualUnitModuleList()
    {
        RecordingPlugin plugin;
        QmlViewRig rig(&plugin);
        QQuickItem* panel = rig.load(folder + "ControlUnit/VirtualDevice.qml");
        QVERIFY(panel);
        QVERIFY(rig.click("openVirtualDeviceButton"));
        for (const char* button : { "addSMButton", "addDMButton", "addIDMButton" }) {
            QVERIFY(rig.click(button));
        }
        QObject* modules = panel->property("modules").value<QObject*>();
        const auto moduleIds = [&]() {
            QList<int> ids;
            for (int i = 0; i < modules->property("count").toInt(); ++i) {
                ids << rowAt(modules, i).property("moduleId").toInt();
            }
            return ids;
        };
        QCOMPARE(moduleIds(), QList<int>({ 65, 0, 1, 2, 3 }));
        call(panel, "removeModule", { 2 });
        QCOMPARE(moduleIds(), QList<int>({ 65, 0, 1, 2 }));
        call(panel, "moveModule", { 3, 2 });
        QVERIFY(rig.click("loadWithoutDefaultButton"));
        QTRY_COMPARE(plugin.events.size(), 1);
        const QVariantList sent = call(panel, "moduleTypes").toList();
        Q_UNUSED(sent)
        QCOMPARE(plugin.events.first(), QStringLiteral("USER_PRESSED_CREATE_VIRTUAL_CONTROL_UNIT [[...],false]"));
        QCOMPARE(modules->property("count").toInt(), 2);
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // The start page with the simulated unit: found, opened, the start buttons enabled and the cancel allowed.
    void startPageWithAFoundUnit()
    {
        sim = std::make_unique<Rig>();
        sim->simulateInstallation();
        sim->configurator = std::make_unique<Configurator>(ProductRegistry::KLV5200_PLUS, false);
        QmlViewRig rig(sim->configurator.get());
        QQuickItem* page = rig.load(folder + "StartOptions.qml", { { "pluginName", "KLV5200_PLUS" } });
        QVERIFY(page);
        QSignalSpy cancel(page, SIGNAL(enableCancel(bool)));
        QMetaObject::invokeMethod(page, "setLoadingState");
        QVERIFY(!page->property("isEnabled").toBool());
        QVERIFY(!rig.find("startControlUnitBox")->property("isBoxOpen").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(page->property("isEnabled").toBool(), chainTimeoutMs);
        QVERIFY(rig.find("startControlUnitBox")->property("isBoxOpen").toBool());
        QVERIFY(page->property("isConnectionTCP").toBool());
        QVERIFY(!cancel.isEmpty() && cancel.last().at(0).toBool());
        QQuickItem* start = rig.find("loadConfigurationButton");
        if (!start) {
            start = rig.find("loadConfigurationPart");
        }
        QVERIFY(start && start->isEnabled());
        QTest::qWait(600);
        rig.screenshotIfAsked("frame-start-page-found");
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // The date-and-time box of the start page shows the found unit's clock once the user opens it, as the unit
    // keeps it, not an empty line or the computer's time.
    void startPageShowsTheUnitsClock()
    {
        sim = std::make_unique<Rig>();
        sim->simulateInstallation();
        SimUnit connected = sim->unit.unit(1);
        // second, minute, hour, day, month, year - 2000, weekday: 7 May 2024, 13:05:09
        connected.clock = QByteArray("\x09\x05\x0d\x07\x05\x18\x02", 7);
        sim->unit.setUnit(connected);
        sim->configurator = std::make_unique<Configurator>(ProductRegistry::KLV5200_PLUS, false);
        QmlViewRig rig(sim->configurator.get());
        QQuickItem* page = rig.load(folder + "StartOptions.qml", { { "pluginName", "KLV5200_PLUS" } });
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(page->property("isEnabled").toBool(), chainTimeoutMs);
        QQuickItem* box = rig.find("systemTimeFoldingBox");
        QVERIFY(box);
        box->setProperty("isBoxOpen", true);
        QQuickItem* label = rig.find("systemTimeLabel", box);
        QTRY_VERIFY_WITH_TIMEOUT(label->property("text").toString().startsWith("07.05.2024   13:0"), chainTimeoutMs);
        QTest::qWait(300);
        rig.screenshotIfAsked("frame-start-page-unit-clock");
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // The installation that pelto-sim serves for trying the program by hand: both units reach the sidebar with their
    // names, and an opened unit lists its modules.
    void simulatedInstallationInTheSidebar()
    {
        QVERIFY(frameInstallationPlugin(100));
        QmlViewRig rig(sim->configurator.get());
        QQuickItem* view = rig.load(folder + "ConfiguratorView.qml");
        QVERIFY(view);
        QVERIFY(sim->load());
        QObject* model = view->property("controlUnitModel").value<QObject*>();
        QTRY_COMPARE(boxNumbers(model), (QList<QPair<int, int>>({ { 1, 2 }, { 2, 2 } })));
        QTRY_COMPARE(entryAt(model, 1)->property("name").toString(), QStringLiteral("Stairwell North"));
        QCOMPARE(entryAt(model, 2)->property("name").toString(), QStringLiteral("Office Wing"));
        QVERIFY(entryAt(model, 1)->property("containsIMK").toBool());

        entryAt(model, 1)->setProperty("isBoxOpen", true);
        QObject* modules = entryAt(model, 1)->property("moduleModel").value<QObject*>();
        QTRY_VERIFY(modules->property("count").toInt() >= 9);
        QSet<int> types;
        for (int i = 0; i < modules->property("count").toInt(); ++i) {
            types << rowAt(modules, i).property("moduleType").toInt();
        }
        for (int type : { Type::CM, Type::IDM, Type::IMK, Type::KXM, Type::WM }) {
            QVERIFY2(types.contains(type), qPrintable(QString::number(type)));
        }
        QTest::qWait(300);
        rig.screenshotIfAsked("frame-found-installation");
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // The log box of an opened unit in the sidebar: its three filter choices lie side by side inside the box, each
    // text whole inside its choice, so the user can read and click every one of them.
    void logFilterFitsTheUnitBox()
    {
        QVERIFY(frameInstallationPlugin(100));
        QmlViewRig rig(sim->configurator.get(), QSize(1366, 768));
        QQuickItem* view = rig.load(folder + "ConfiguratorView.qml");
        QVERIFY(view);
        QVERIFY(sim->load());
        QObject* model = view->property("controlUnitModel").value<QObject*>();
        QTRY_COMPARE(boxNumbers(model), (QList<QPair<int, int>>({ { 1, 2 }, { 2, 2 } })));
        entryAt(model, 1)->setProperty("isBoxOpen", true);
        QTRY_VERIFY(rig.find("logFoldingBox"));
        QQuickItem* box = rig.find("logFoldingBox");
        QVERIFY(QMetaObject::invokeMethod(box, "open"));
        QTest::qWait(400);
        const QRectF inside = box->mapRectToScene(QRectF(0, 0, box->width(), box->height()));
        QQuickItem* filter = rig.find("logFilter", box);
        QVERIFY(filter);
        for (int i = 0; i < 3; ++i) {
            QQuickItem* option = rig.find(QStringLiteral("option%1").arg(i), filter);
            QVERIFY(option);
            const QRectF place = option->mapRectToScene(QRectF(0, 0, option->width(), option->height()));
            QVERIFY2(place.left() >= inside.left() && place.right() <= inside.right(),
                qPrintable(QStringLiteral("choice %1 at %2..%3, box %4..%5")
                               .arg(i)
                               .arg(place.left())
                               .arg(place.right())
                               .arg(inside.left())
                               .arg(inside.right())));
        }
        for (int i = 0; i < 3; ++i) {
            QQuickItem* text = rig.find("optionText", rig.find(QStringLiteral("option%1").arg(i), filter));
            QVERIFY(text);
            QVERIFY(text->property("contentWidth").toReal() <= text->width());
            QVERIFY(!text->property("truncated").toBool());
        }
        rig.screenshotIfAsked("frame-sidebar-log-box");
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // In the main window's size the header of a unit box gives each of its parts a place of its own: the name field,
    // the CAN ids and the feature icons lie inside the header and none covers another.
    void unitBoxHeaderGivesEachPartItsRoom()
    {
        QVERIFY(frameInstallationPlugin());
        QmlViewRig rig(sim->configurator.get(), QSize(1366, 800));
        QQuickItem* view = rig.load(folder + "ConfiguratorView.qml");
        QVERIFY(view);
        QVERIFY(sim->load());
        QObject* model = view->property("controlUnitModel").value<QObject*>();
        QTRY_COMPARE(boxNumbers(model), (QList<QPair<int, int>>({ { 1, 2 }, { 2, 2 } })));
        QTRY_COMPARE(entryAt(model, 1)->property("name").toString(), QStringLiteral("Stairwell North"));
        QTest::qWait(300);
        QVERIFY(rig.screenshotIfAsked("frame-unit-box-headers"));

        const auto sceneRect
            = [](QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
        // A text may run past its own item: what counts is where its letters are.
        const auto paintedRect = [](QQuickItem* text) {
            return text->mapRectToScene(
                QRectF(0, 0, text->property("contentWidth").toReal(), text->property("contentHeight").toReal()));
        };
        for (int index : { 1, 2 }) {
            auto* box = qobject_cast<QQuickItem*>(entryAt(model, index));
            QVERIFY(box);
            const QRectF header
                = sceneRect(box).adjusted(0, 0, 0, -(box->height() - box->property("shownHeaderHeight").toReal()));
            QQuickItem* field = rig.find("foldingBoxNameField", box);
            QQuickItem* description = rig.find("foldingBoxDescription", box);
            QVERIFY(field && field->isVisible());
            QVERIFY(description && description->isVisible());
            QList<QPair<QString, QRectF>> parts { { "name", sceneRect(field) },
                { "CAN ids", paintedRect(description) } };
            const QList<QQuickItem*> icons = rig.find("foldingBoxDescriptionImages", box)->childItems();
            for (QQuickItem* icon : icons) {
                if (icon->isVisible() && icon->width() > 0) {
                    parts.append({ QStringLiteral("icon %1").arg(parts.size() - 1), sceneRect(icon) });
                }
            }
            // Both units have the SHEV, vent and notification icons at least.
            QVERIFY(parts.size() >= 5);
            for (int i = 0; i < parts.size(); ++i) {
                QVERIFY2(header.contains(parts[i].second), qPrintable(parts[i].first));
                for (int j = i + 1; j < parts.size(); ++j) {
                    QVERIFY2(!parts[i].second.intersects(parts[j].second),
                        qPrintable(parts[i].first + " covers " + parts[j].first));
                }
            }
        }
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // A unit's name field takes the header's width from the box icon to the fold arrow, and a long name wraps inside
    // it: every letter stays in the field and the header grows to hold it.
    void unitNameFieldHoldsLongNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("short") << "Hall";
        QTest::newRow("words of the longest name") << "Stairwell North Extension";
        QTest::newRow("widest letters") << QString(25, QLatin1Char('W'));
        QTest::newRow("one long word") << "Treppenhausnordflügel2OG3";
    }

    void unitNameFieldHoldsLongNames()
    {
        QFETCH(QString, name);
        QVERIFY(frameInstallationPlugin());
        QmlViewRig rig(sim->configurator.get(), QSize(1366, 800));
        QQuickItem* view = rig.load(folder + "ConfiguratorView.qml");
        QVERIFY(view);
        QVERIFY(sim->load());
        QObject* model = view->property("controlUnitModel").value<QObject*>();
        QTRY_COMPARE(boxNumbers(model), (QList<QPair<int, int>>({ { 1, 2 }, { 2, 2 } })));
        auto* box = qobject_cast<QQuickItem*>(entryAt(model, 1));
        QVERIFY(box);
        QTRY_COMPARE(box->property("name").toString(), QStringLiteral("Stairwell North"));
        box->setProperty("name", name);
        QQuickItem* field = rig.find("foldingBoxNameField", box);
        QVERIFY(field && field->isVisible());
        QCOMPARE(field->property("text").toString(), name);
        QTest::qWait(400);
        QVERIFY(rig.screenshotIfAsked(QStringLiteral("frame-unit-name-%1").arg(name.size())));

        const auto sceneRect
            = [](QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
        const QRectF fieldRect = sceneRect(field);
        auto* foldArrow = box->property("headerImage").value<QQuickItem*>();
        QVERIFY(foldArrow);
        // Up to the fold arrow, less the gap the header keeps before it.
        const qreal gap = rig.context()->contextProperty("margin").value<QObject*>()->property("four").toReal();
        QVERIFY2(fieldRect.right() >= sceneRect(foldArrow).left() - gap,
            qPrintable(QStringLiteral("field ends at %1, the arrow starts at %2")
                           .arg(fieldRect.right())
                           .arg(sceneRect(foldArrow).left())));
        const qreal innerWidth
            = field->width() - field->property("leftPadding").toReal() - field->property("rightPadding").toReal();
        const qreal innerHeight
            = field->height() - field->property("topPadding").toReal() - field->property("bottomPadding").toReal();
        QVERIFY2(field->property("contentWidth").toReal() <= innerWidth + 0.5,
            qPrintable(QStringLiteral("%1 wide in %2").arg(field->property("contentWidth").toReal()).arg(innerWidth)));
        QVERIFY2(field->property("contentHeight").toReal() <= innerHeight + 0.5,
            qPrintable(
                QStringLiteral("%1 high in %2").arg(field->property("contentHeight").toReal()).arg(innerHeight)));
        const QRectF header
            = sceneRect(box).adjusted(0, 0, 0, -(box->height() - box->property("shownHeaderHeight").toReal()));
        QVERIFY(header.contains(fieldRect));
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // The boxes inside an opened unit box show their whole frame: the right-hand line of each lies inside the unit
    // box and is drawn, at the height of the nested box's header, on the last pixel column of the nested box.
    void nestedBoxesShowTheirRightFrameLine_data()
    {
        QTest::addColumn<QSize>("windowSize");
        QTest::newRow("laptop") << QSize(1366, 800);
        QTest::newRow("desktop") << QSize(1920, 1080);
    }

    void nestedBoxesShowTheirRightFrameLine()
    {
        QFETCH(QSize, windowSize);
        QVERIFY(frameInstallationPlugin());
        QmlViewRig rig(sim->configurator.get(), windowSize);
        QQuickItem* view = rig.load(folder + "ConfiguratorView.qml");
        QVERIFY(view);
        QVERIFY(sim->load());
        QObject* model = view->property("controlUnitModel").value<QObject*>();
        QTRY_COMPARE(boxNumbers(model), (QList<QPair<int, int>>({ { 1, 2 }, { 2, 2 } })));
        auto* unitBox = qobject_cast<QQuickItem*>(entryAt(model, 1));
        QVERIFY(unitBox);
        unitBox->setProperty("isBoxOpen", true);
        QTRY_VERIFY(rig.find("firmwareUpdatesBox", unitBox) && rig.find("firmwareUpdatesBox", unitBox)->isVisible());
        QTest::qWait(600);

        // Every folding box below the unit box: the message, firmware and log boxes.
        QList<QQuickItem*> nested;
        QList<QQuickItem*> pending = unitBox->childItems();
        while (!pending.isEmpty()) {
            QQuickItem* item = pending.takeFirst();
            pending.append(item->childItems());
            if (item->isVisible() && item->width() > 0 && item->property("shownHeaderHeight").isValid()) {
                nested.append(item);
            }
        }
        QVERIFY2(nested.size() >= 3, qPrintable(QString::number(nested.size())));
        const QImage shot = rig.grab();
        QVERIFY(rig.screenshotIfAsked(QStringLiteral("frame-unit-box-nested-%1").arg(windowSize.width())));
        const QRectF outer = unitBox->mapRectToScene(QRectF(0, 0, unitBox->width(), unitBox->height()));
        for (QQuickItem* box : nested) {
            const QRectF frame = box->mapRectToScene(QRectF(0, 0, box->width(), box->height()));
            const QString where = QStringLiteral("%1 from %2 to %3 in a unit box to %4")
                                      .arg(box->objectName())
                                      .arg(frame.left())
                                      .arg(frame.right())
                                      .arg(outer.right());
            // Whole pixels, so the line has a pixel column of its own, and inside the unit box that clips it.
            QCOMPARE(box->width(), std::floor(box->width()));
            QCOMPARE(box->x(), std::floor(box->x()));
            QVERIFY2(frame.right() <= outer.right() - 1, qPrintable(where));
            const QColor background = box->property("color").value<QColor>();
            const QColor line = box->property("border").value<QObject*>()->property("color").value<QColor>();
            const int y = qRound(frame.top() + box->property("shownHeaderHeight").toReal() / 2);
            const QColor pixel = shot.pixelColor(qCeil(frame.right()) - 1, y);
            const auto distance = [](const QColor& a, const QColor& b) {
                return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
            };
            QVERIFY2(distance(pixel, line) < distance(pixel, background),
                qPrintable(where
                    + QStringLiteral(": pixel %1, line %2, box %3").arg(pixel.name(), line.name(), background.name())));
        }
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // Without a unit the page waits in its loading look, but the virtual control unit needs none and stays open;
    // while a unit is being saved or read it is closed like every other start.
    void startPageWithoutAUnitOffersTheVirtualUnit()
    {
        RecordingPlugin plugin;
        QmlViewRig rig(&plugin);
        QQuickItem* page = rig.load(folder + "StartOptions.qml", { { "pluginName", "KLV5200_PLUS" } });
        QVERIFY(page);
        QMetaObject::invokeMethod(page, "setLoadingState");
        QQuickItem* virtualDevice = rig.find("virtualDevicePart");
        QVERIFY(virtualDevice->isEnabled());
        QVERIFY(!page->property("isEnabled").toBool());
        emit plugin.updateControlUnitStatus(31, MetaModule::LOADING);
        QVERIFY(!virtualDevice->isEnabled());
        emit plugin.updateControlUnitStatus(31, MetaModule::SAVING_FAILED);
        QVERIFY(virtualDevice->isEnabled());
        QVERIFY(page->property("isEnabled").toBool());
        emit plugin.updateControlUnitStatus(31, MetaModule::SAVING);
        emit plugin.deviceRemoved();
        QVERIFY(virtualDevice->isEnabled());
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
        QQuickItem* navigation = rig.load(folder + "TvNavigation.qml");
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
        QQuickItem* panel = rig.load(folder + "ControlPanel.qml");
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
        sim = std::make_unique<Rig>();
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
};

QTEST_MAIN(tst_FrameViews)
#include "tst_FrameViews.moc"
