// The view variant's views against the real plug-in controller: the module tiles of a unit, their LEDs and tool
// tips, the general-information pages and the waits of the firmware update, each view loaded offscreen with no
// QML warning.
#include "ViewPluginRig.h"

#include "app/Translator.h"

#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>

using Type = StandardModuleModel::ModuleType;

namespace {

// Both prefixes end in a slash, because the tests append a bare file name such as
// "SuperModule.qml" to them.
const QString folder = QStringLiteral("qrc:/Assets/Plugins/ViewLicence/");
const QString pages = folder + QStringLiteral("GeneralInfos/");

// The lookup happens at the moment of the call, in the language then installed, and gives back the
// key itself when there is no translation. A test therefore calls it after its rig is built; a
// text fetched earlier would not match what the view shows.
QString translated(const char* context, const char* key)
{
    return QCoreApplication::translate(context, key);
}

// Calls a function of a QML object by its name. Functions written in QML take and return QVariant,
// so each argument is wrapped as one whatever its real type. At most six arguments are passed on.
// The slots left over stay default-built QGenericArguments, which invokeMethod takes as the end of
// the list.
QVariant call(QObject* object, const char* method, QVariantList args = {})
{
    QVariant result;
    QGenericArgument a[6];
    // Q_ARG stores the address of the value and makes no copy, so the values must stay in a list
    // that lives until invokeMethod has returned.
    QList<QVariant> keep = args;
    for (int i = 0; i < keep.size() && i < 6; ++i) {
        a[i] = Q_ARG(QVariant, keep[i]);
    }
    const bool ok
        = QMetaObject::invokeMethod(object, method, Q_RETURN_ARG(QVariant, result), a[0], a[1], a[2], a[3], a[4], a[5]);
    // A wrong name or number of arguments gives a warning in the log and an invalid QVariant as
    // the result. The test is not stopped here; it notices through its own later checks.
    if (!ok) {
        qWarning() << "no method" << method;
    }
    return result;
}

// Reads one value row of a general-information page, found by the key with "input_" in front. A
// row that does not exist gives "<missing>", so a failed comparison tells an absent row from an
// empty or "-" one.
QString labelValue(QmlViewRig& rig, const QString& key, QQuickItem* root)
{
    QQuickItem* label = rig.find(QStringLiteral("input_") + key, root);
    return label ? label->property("value").toString() : QStringLiteral("<missing>");
}

} // namespace

// Each test builds its own rig, loads one view into it, plays the controller by emitting its
// signals or setting tile properties, and reads the result from named QML items. The slots with
// the suffix _data supply the rows of the test of the same name. Qt Test runs the slots in the
// order they are declared, and the last one replays the commands that the tests before it caused
// the views to send. It must therefore stay last, and new tests that click something belong above
// it.
class tst_ViewVariantViews : public QObject
{
    Q_OBJECT

private slots:
    void everyViewLoads_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QVariantMap>("properties");
        QTest::newRow("central view") << folder + "ViewLicenseCentralView.qml" << QVariantMap();
        QTest::newRow("control panel") << folder + "ControlPanel.qml" << QVariantMap();
        QTest::newRow("unit overview") << folder + "ControlUnitOverview.qml" << QVariantMap();
        QTest::newRow("unit") << folder + "LiveModuleView.qml" << QVariantMap({ { "canId", 1 } });
        QTest::newRow("tile") << folder + "SuperModule.qml" << QVariantMap({ { "moduleType", int(Type::DM) } });
        // Pairs each page with a module type it is opened for. The type is needed because one page
        // can serve several: the sensor page is loaded here for a control module, and in other
        // tests for a sensor module.
        const QList<QPair<QString, int>> pageTypes { { "GeneralInfo", int(Type::CM) },
            { "DriveModuleGeneralInfo", int(Type::DM) }, { "SensorModuleGeneralInfo", int(Type::CM) },
            { "IntelligentDriveModuleGeneralInfo", int(Type::IDM) }, { "RelayModuleGeneralInfo", int(Type::RM6) },
            { "KnxModuleGeneralInfo", int(Type::IMK) }, { "WeatherModuleGeneralInfo", int(Type::WM) },
            { "PowerModuleGeneralInfo", int(Type::PM) }, { "KantrixModuleGeneralInfo", int(Type::KXM) } };
        for (const auto& page : pageTypes) {
            // The plus signs bind tighter than the stream operator, so the whole URL is put
            // together before it goes into the row as one value.
            QTest::newRow(qPrintable(page.first)) << pages + page.first
                    + ".qml" << QVariantMap({ { "affiliatedModuleType", page.second }, { "width", 1200 } });
        }
    }

    // With the controller and, as the start page has it, without one.
    void everyViewLoads()
    {
        QFETCH(QString, url);
        QFETCH(QVariantMap, properties);
        ViewPluginRig::Rig rig(ProductRegistry::KLV5200_PLUS_VIEW);
        QVERIFY2(rig.views->load(url, properties), qPrintable(rig.views->warnings().join('\n')));
        // A view can load and still report trouble, for example a binding that reads a property of
        // something undefined. Such a binding leaves only a warning, which is why the list is
        // checked apart from the result of load.
        QVERIFY2(rig.views->warnings().isEmpty(), qPrintable(rig.views->warnings().join('\n')));
        // The row's tag becomes part of the picture's name, so the rows do not overwrite each
        // other's screenshots.
        rig.views->screenshotIfAsked(QStringLiteral("view_") + QTest::currentDataTag());

        // The same view with the same properties, but with no controller behind it. A binding that
        // reads the controller without checking for it first would show up here as a warning.
        QmlViewRig withoutPlugin;
        QVERIFY2(withoutPlugin.load(url, properties), qPrintable(withoutPlugin.warnings().join('\n')));
        QVERIFY2(withoutPlugin.warnings().isEmpty(), qPrintable(withoutPlugin.warnings().join('\n')));
    }

    // The overview of two units with live LEDs and an open general-information page, as the user sees it.
    void overviewWithTwoUnits()
    {
        ViewPluginRig::Rig rig(ProductRegistry::KLV5200_PLUS_VIEW);
        QQuickItem* view = rig.views->load(folder + "ViewLicenseCentralView.qml");
        QVERIFY(view);
        Configurator* plugin = rig.plugin;
        // The test emits the controller's own signals, so the view is fed in the way it would be
        // at run time but with no unit behind it. The name and the number end up together in the
        // title: "Stair North" and 1 give "Stair North 1".
        emit plugin->fillControlUnit(1, 1, QStringLiteral("Stair North"), {}, false, false, false, false, false);
        emit plugin->fillControlUnit(2, 2, QString(), {}, false, false, false, false, false);
        QTRY_COMPARE(rig.views->findAll("unitName").size(), 2);
        // The second unit was announced with an empty name, so its title falls back to the
        // translated word for a control unit, followed by its number 2.
        QCOMPARE(rig.views->findAll("unitName").at(0)->property("text").toString(), QStringLiteral("Stair North 1"));
        QCOMPARE(rig.views->findAll("unitName").at(1)->property("text").toString(),
            translated("ControlUnitOverview", "#ControlUnit") + " 2");
        // A unit announced again keeps its one row.
        emit plugin->fillControlUnit(1, 1, QStringLiteral("Stair South"), {}, false, false, false, false, false);
        // Two rows exist already, so a check without a pause could pass before a wrong third row
        // had time to appear.
        QTest::qWait(50);
        QCOMPARE(rig.views->findAll("unitName").size(), 2);
        QTRY_COMPARE(
            rig.views->findAll("unitName").at(0)->property("text").toString(), QStringLiteral("Stair South 1"));
        // The lists run in parallel: the entry at one position gives the type in the first list
        // and the module id in the last. The number between them is the unit the modules belong
        // to.
        emit plugin->createModulesInViewLicenseView(
            { Type::MM, Type::CM, Type::DM, Type::DM, Type::PM }, { 0, 0, 0, 0, 0 }, 1, { 66, 0, 1, 2, 65 });
        emit plugin->createModulesInViewLicenseView({ Type::MM, Type::CM, Type::IDM, Type::RM6, Type::WM, Type::IMK },
            { 0, 0, 0, 0, 0, 0 }, 2, { 66, 0, 1, 2, 3, 4 });
        // Five and six modules were announced, and the MM entry of each unit gets no tile: 4 + 5 =
        // 9.
        QTRY_COMPARE(rig.views->findAll("tileLabel").size(), 9);
        // Taken after the count has settled. The list holds plain pointers to the items of that
        // moment, which are used again below for opening the page.
        const auto tiles = rig.views->findAll("tileArea");
        for (QQuickItem* area : tiles) {
            QQuickItem* tile = area->parentItem();
            // A live packet is a flat list of key and value pairs, closed by the unit and then the
            // module it is meant for. Each tile gets its own two numbers here, because it would
            // ignore a packet addressed to another.
            tile->setProperty("mUpdateData",
                QVariantList {
                    "op", "on", "fail", "bslow", "alarm", "on", tile->property("canId"), tile->property("moduleId") });
            // The "op" LED is steadily on, so its state can be read at any moment. The "fail" LED
            // was set to flash, and whether it is lit depends on when one looks.
            QVERIFY(rig.views->find("led_op", tile)->property("isLit").toBool());
        }
        // The list holds day, month, two-digit year, hour, minute and second, and the last
        // argument is the unit. The label adds the century and pads to two digits: 15, 12, 26, 9,
        // 5, 3 becomes "15.12.2026 09:05:03".
        emit plugin->updateSystemTime({ 15, 12, 26, 9, 5, 3 }, 1);
        QCOMPARE(
            rig.views->findAll("clockLabel").at(0)->property("text").toString(), QStringLiteral("15.12.2026 09:05:03"));
        rig.views->screenshotIfAsked(QStringLiteral("view_overview"));

        // The arguments are unit, module id, module type, title and the tile the page belongs to.
        // The tile is wrapped as a plain QObject pointer so that QML receives it as an object.
        call(view, "openGeneralInfo",
            { 1, 0, int(Type::DM), "DM", QVariant::fromValue<QObject*>(tiles.at(1)->parentItem()) });
        QObject* popup = view->property("infoPopup").value<QObject*>();
        // "opened" becomes true when the opening animation has ended, hence the longer wait.
        QTRY_VERIFY_WITH_TIMEOUT(popup->property("opened").toBool(), QmlViewRig::animationWaitMs);
        QObject* page = view->property("loadedPage").value<QObject*>();
        QVERIFY(page);
        // The arguments are key, value, module id, module type and unit. The last three must match
        // those the page was opened with, or the page drops the value.
        call(page, "updateContent", { "voltage", "24.1 V", 0, int(Type::DM), 1 });
        call(page, "updateContent", { "state", "open", 0, int(Type::DM), 1 });
        QTest::qWait(400);
        rig.views->screenshotIfAsked(QStringLiteral("view_generalinfo_drive"));
        QVERIFY2(rig.views->warnings().isEmpty(), qPrintable(rig.views->warnings().join('\n')));
    }

    // The view variant on the simulated installation: the tiles of each unit come from the registry, the units'
    // live data light their LEDs through the property channel, and the general-information page of unit 1's
    // control module shows its own values only, though unit 2's control module has the same module id.
    void liveDataFromTheSimulatedUnits()
    {
        ConfiguratorTestRig::Rig rig;
        ConfiguratorTestRig::useViewTimings();
        rig.simulateInstallation();
        // Both control modules have module id 0, so the unit number alone keeps their data apart.
        // Their values differ on purpose, 24.1V against 11.0V, and each has one LED the other
        // lacks, "fail" in unit 1 and "alarm" in unit 2, so that a mix-up becomes visible.
        for (int canId : { 1, 2 }) {
            // This is a copy of the simulated module. The changed live data take effect through
            // setModule at the end of the loop body.
            SimModule cm = rig.unit.module(canId, 0);
            cm.liveData = canId == 1
                ? R"({"inputs":{"voltage":"24.1V","smoke1":"3.2V"},"leds":{"fail":"F3","op":"on"}})"
                : R"({"inputs":{"voltage":"11.0V","smoke1":"9.9V"},"leds":{"alarm":"on","op":"on"}})";
            rig.unit.setModule(canId, cm);
        }
        QVERIFY(rig.findUnit(ProductRegistry::KLV5200_PLUS_VIEW));
        QVERIFY(rig.load());
        Configurator* plugin = rig.configurator.get();
        // Declared after the rig that owns the controller, so it is destroyed first and the views
        // never outlive the controller they are bound to.
        QmlViewRig views(plugin);
        QQuickItem* view = views.load(folder + "ViewLicenseCentralView.qml");
        QVERIFY(view);
        // Called once the view exists, because the rows are built from the announcements the view
        // receives.
        plugin->pushControlUnits(false);
        QTRY_COMPARE(views.findAll("unitName").size(), 2);
        // Unit 1: power, control, sensor and two drive modules; unit 2: power, control and one drive module.
        QTRY_COMPARE(views.findAll("tileArea").size(), 8);
        // Comparing all labels as one list also fixes the order: the five tiles of unit 1 come
        // first, then the three of unit 2. If it fails, the message shows the first entry that
        // differs.
        QStringList labels;
        for (QQuickItem* area : views.findAll("tileArea")) {
            labels << area->parentItem()->property("label").toString();
        }
        QCOMPARE(labels, QStringList({ "PM", "CM+", "SM", "DM", "DM", "PM", "CM+", "DM" }));
        // The rows may rebuild their tiles when the controller announces a unit again: tiles are looked up anew.
        const auto tileOf = [&views](int canId) -> QQuickItem* {
            // Unit and type together pick the tile, since the module id is 0 in both units and
            // would not tell them apart.
            for (QQuickItem* area : views.findAll("tileArea")) {
                QQuickItem* tile = area->parentItem();
                if (tile->property("canId").toInt() == canId && tile->property("moduleType").toInt() == int(Type::CM)) {
                    return tile;
                }
            }
            // No tile may be found while a row is being rebuilt. The led helper below turns that
            // into false, so a retrying check simply looks again.
            return nullptr;
        };
        // Finds the tile and the LED afresh on each call, so it can stand inside a retrying check
        // although the items may be replaced meanwhile.
        const auto led = [&views, &tileOf](int canId, const char* name, const char* property) {
            QQuickItem* tile = tileOf(canId);
            QQuickItem* item = tile ? views.find(QString::fromLatin1("led_") + name, tile) : nullptr;
            return item && item->property(property).toBool();
        };
        // Makes sure of what this test rests on: both control modules really have the same module
        // id, so nothing but the unit can separate their data.
        QCOMPARE(tileOf(1)->property("moduleId").toInt(), 0);
        QCOMPARE(tileOf(2)->property("moduleId").toInt(), 0);

        plugin->setViewPluginStarted(true);
        plugin->restartLiveData(QVariantList { 31, 67 });
        // The LED values now travel the whole way from the simulated unit through requests and
        // answers, which is why these two waits use the long time limit of the chain.
        QTRY_VERIFY_WITH_TIMEOUT(led(2, "alarm", "isLit"), ConfiguratorTestRig::chainTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(led(1, "fail", "isFlashing"), ConfiguratorTestRig::chainTimeoutMs);
        // "op" stands in the same live data of unit 1 as "fail", which has just been seen, so no
        // further wait is needed.
        QVERIFY(led(1, "op", "isLit"));
        // This means something because unit 2's alarm has already arrived: had the data been
        // handed to the wrong tile, the alarm of unit 1 would be lit by now.
        QVERIFY(!led(1, "alarm", "isLit"));
        QTest::qWait(300);
        views.screenshotIfAsked(QStringLiteral("view_simulated_overview"));
        // The tile is looked up again for the call, as an older pointer might belong to a tile
        // that has been replaced.
        call(view, "openGeneralInfo", { 1, 0, int(Type::CM), "CM+", QVariant::fromValue<QObject*>(tileOf(1)) });
        QObject* page = view->property("loadedPage").value<QObject*>();
        QVERIFY(page);
        QTRY_COMPARE(labelValue(views, "voltage", qobject_cast<QQuickItem*>(page)), QStringLiteral("24.1V"));
        // Another round of both units: unit 2's values never reach the page.
        const int requests = rig.unit.receivedRequests().size();
        // Waits until more than eight further requests have reached the simulated units. Without
        // new answers after the page was opened, the two checks below would only confirm the
        // values that were there before.
        QTRY_VERIFY_WITH_TIMEOUT(
            rig.unit.receivedRequests().size() > requests + 8, ConfiguratorTestRig::chainTimeoutMs);
        // Compared once, without retrying. A retry could hide a moment in which 11.0V from unit 2
        // stood on the page and was then overwritten by unit 1.
        QCOMPARE(labelValue(views, "voltage", qobject_cast<QQuickItem*>(page)), QStringLiteral("24.1V"));
        QCOMPARE(labelValue(views, "smoke1", qobject_cast<QQuickItem*>(page)), QStringLiteral("3.2V"));
        QTest::qWait(300);
        views.screenshotIfAsked(QStringLiteral("view_simulated_generalinfo"));
        // Ends the polling while the views and the simulated units still exist. The manager may be
        // absent, so the pointer is tested first.
        if (ModuleManager* modules = ModuleManager::instance()) {
            modules->stopLiveData();
        }
        QVERIFY2(views.warnings().isEmpty(), qPrintable(views.warnings().join('\n')));
    }

    // A unit of control unit, control module, drive and power module: the control unit itself gets no tile.
    void tilesOfAUnit()
    {
        ViewPluginRig::Rig rig(ProductRegistry::KLV5200_PLUS_VIEW);
        // The view of one unit is loaded alone and told its unit through canId. It hears the
        // announcements for all units and has to pick out its own.
        QQuickItem* unit = rig.views->load(folder + "LiveModuleView.qml", { { "canId", 1 } });
        QVERIFY(unit);
        emit rig.plugin->createModulesInViewLicenseView(
            { Type::MM, Type::CM, Type::DM, Type::PM }, { 0, 0, 0, 0 }, 1, { 66, 0, 1, 65 });
        // Another unit's modules leave this one alone.
        emit rig.plugin->createModulesInViewLicenseView({ Type::MM, Type::WM }, { 0, 0 }, 2, { 66, 0 });
        QTRY_COMPARE(rig.views->findAll("tileArea").size(), 3);
        // Label, ids and LEDs of a tile are put into one line of text, so a single comparison
        // covers them all and a failure shows the tile in full.
        QStringList found;
        for (QQuickItem* area : rig.views->findAll("tileArea")) {
            QQuickItem* tile = area->parentItem();
            QStringList leds;
            // The list holds more keys than any of these three tiles has. A key without an LED
            // finds nothing and is left out, so the text names just the LEDs that exist, in the
            // order of this list.
            for (const char* key : { "op", "stat", "fail", "alarm", "open", "closed", "prog", "wind", "rain" }) {
                QQuickItem* led = rig.views->find(QStringLiteral("led_") + key, tile);
                if (led) {
                    leds << key;
                }
            }
            found << QStringLiteral("%1 id %2 unit %3: %4")
                         .arg(tile->property("label").toString())
                         .arg(tile->property("moduleId").toInt())
                         .arg(tile->property("canId").toInt())
                         .arg(leds.join(','));
        }
        // Four modules were announced for this unit and three remain: the MM entry with id 66 has
        // no tile. The list of unit 2 has changed nothing, since no WM tile appears.
        QCOMPARE(found,
            QStringList({ "CM+ id 0 unit 1: op,fail,alarm", "DM id 1 unit 1: op,fail,alarm,open,closed",
                "PM id 65 unit 1: op,stat,fail" }));
        QVERIFY2(rig.views->warnings().isEmpty(), qPrintable(rig.views->warnings().join('\n')));
    }

    // Each tile shows the picture of its module family: the wide module for power and extended drive modules, the
    // control module for control and sensor modules, the default module for the others.
    void tilePictureByType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("picture");
        const QString modules = QStringLiteral("qrc:/Images/images/modules/");
        QTest::newRow("PM") << int(Type::PM) << modules + "wide.png";
        QTest::newRow("DMX") << int(Type::DMX) << modules + "wide.png";
        QTest::newRow("CM") << int(Type::CM) << modules + "control_module.png";
        QTest::newRow("SM") << int(Type::SM) << modules + "control_module.png";
        // One row for each type that is expected to show the default picture. A type that gets a
        // picture of its own must be taken out of this list.
        for (const auto& other : QList<QPair<const char*, Type>> { { "DM", Type::DM }, { "ACDM", Type::ACDM },
                 { "ACVM", Type::ACVM }, { "IDM", Type::IDM }, { "IMK", Type::IMK }, { "RM6", Type::RM6 },
                 { "WM", Type::WM }, { "KXM", Type::KXM } }) {
            QTest::newRow(other.first) << int(other.second) << modules + "default.png";
        }
    }

    void tilePictureByType()
    {
        QFETCH(int, type);
        QFETCH(QString, picture);
        ViewPluginRig::Rig rig(ProductRegistry::KLV5200_PLUS_VIEW);
        QQuickItem* tile = rig.views->load(
            folder + "SuperModule.qml", { { "moduleType", type }, { "moduleId", 1 }, { "canId", 1 } });
        QVERIFY(tile);
        QQuickItem* image = rig.views->find("tilePicture", tile);
        QVERIFY(image);
        // Compares the full resource address, so the right file name in the wrong folder would
        // fail too.
        QCOMPARE(image->property("source").toUrl().toString(), picture);
        // Drawn, not a missing file: the picture loaded with a size of its own.
        QTRY_COMPARE(image->property("status").toInt(), 1);
        // The status 1 awaited above is Image.Ready, which comes after the file was read and
        // decoded. The size is a second proof, as a picture that was not found has none.
        QVERIFY(image->property("sourceSize").toSize().height() > 0);
        QVERIFY(image->isVisible());
        QVERIFY2(rig.views->warnings().isEmpty(), qPrintable(rig.views->warnings().join('\n')));
    }

    // The tile takes only packets that end with its own unit and module.
    void tileKeepsToItsModule()
    {
        ViewPluginRig::Rig rig(ProductRegistry::KLV5200_PLUS_VIEW);
        QQuickItem* tile = rig.views->load(
            folder + "SuperModule.qml", { { "moduleType", int(Type::DM) }, { "moduleId", 0 }, { "canId", 1 } });
        QVERIFY(tile);
        // The signal is declared in QML, so there is no C++ member to point to and the text form
        // has to be used. The list of types must match the declaration exactly, or the spy would
        // record nothing.
        QSignalSpy infos(tile, SIGNAL(updateInfos(QVariant, QVariant, int, int, int)));
        // A packet can also begin with a number, which names a configuration item, followed by its
        // value, the unit and the module. Item 0 sets the label of the tile.
        tile->setProperty("mUpdateData", QVariantList { 0, "Stair", 1, 0 });
        QCOMPARE(tile->property("label").toString(), QStringLiteral("Stair"));
        // Each of these two packets is wrong in one number only, first the unit and then the
        // module, so both parts of the address are tested separately.
        tile->setProperty("mUpdateData", QVariantList { 0, "Other unit", 2, 0 });
        tile->setProperty("mUpdateData", QVariantList { 0, "Other module", 1, 1 });
        QCOMPARE(tile->property("label").toString(), QStringLiteral("Stair"));
        // An empty name removes the given one, and the tile shows the label of its type again.
        tile->setProperty("mUpdateData", QVariantList { 0, "", 1, 0 });
        QCOMPARE(tile->property("label").toString(), QStringLiteral("DM"));
        // Four label packets were sent and none was passed on, not even the two the tile accepted.
        QCOMPARE(infos.size(), 0);

        QQuickItem* fail = rig.views->find("led_fail", tile);
        QQuickItem* op = rig.views->find("led_op", tile);
        // The same packet is sent twice and differs only in the unit. The first must leave the
        // LEDs dark, so that the second is known to be what lights them.
        tile->setProperty("mUpdateData", QVariantList { "fail", "on", "op", "on", 2, 0 });
        QVERIFY(!fail->property("isLit").toBool());
        tile->setProperty("mUpdateData", QVariantList { "fail", "on", "op", "on", 1, 0 });
        QVERIFY(fail->property("isLit").toBool());
        QVERIFY(op->property("isLit").toBool());
        // Every value of the packet goes on towards the general-information page, with the unit.
        QCOMPARE(infos.size(), 2);
        // One signal goes out for each pair, in the order of the packet: "fail" is at index 0 and
        // "op" at index 1. Of the five arguments, the last is the unit.
        QCOMPARE(infos.at(1).at(0).toString(), QStringLiteral("op"));
        QCOMPARE(infos.at(1).at(4).toInt(), 1);
        // A configuration item goes on too.
        tile->setProperty("mUpdateData", QVariantList { 1, "1.6.0", 1, 0 });
        // Two LED values and one configuration item make three. Item 1 is passed on, unlike item
        // 0, which the tile keeps for itself.
        QCOMPARE(infos.size(), 3);
        QCOMPARE(infos.at(2).at(0).toInt(), 1);
    }

    // "F3" flashes three times, pauses and starts again; "on" ends it. The LED's own change times are sampled.
    void failureCodeFlashSeries()
    {
        ViewPluginRig::Rig rig(ProductRegistry::KLV5200_PLUS_VIEW);
        QQuickItem* tile = rig.views->load(
            folder + "SuperModule.qml", { { "moduleType", int(Type::CM) }, { "moduleId", -1 }, { "canId", 0 } });
        QVERIFY(tile);
        QQuickItem* fail = rig.views->find("led_fail", tile);
        // Each entry holds the time in milliseconds since the start and whether the LED was lit
        // from then on.
        QList<QPair<qint64, bool>> changes;
        QElapsedTimer clock;
        clock.start();
        tile->setProperty("mUpdateData", QVariantList { "fail", "F3", 0, -1 });
        QVERIFY(fail->property("isFlashing").toBool());
        // The LED was switched by the packet above, before the recording is connected, so its
        // first state is entered by hand. Without this entry the first flash would have no
        // beginning and would not be counted.
        changes.append({ 0, fail->property("isLit").toBool() });
        // Taken as the LED changes, not by looking now and then: a look that comes late on a busy machine would
        // shorten the phase after it.
        const QMetaObject::Connection recording
            = connect(fail, &QQuickItem::stateChanged, fail, [&](const QString& state) {
                  changes.append({ clock.elapsed(), state == QLatin1String("on") });
              });
        // Two series and the start of the third.
        QTest::qWait(2 * (3 * 1040 + 3100) + 300);
        disconnect(recording);
        // Flashes between the long pauses.
        QList<int> series;
        QList<qint64> pauses;
        int flashes = 0;
        // Starts at 1, since each entry is compared with the one before it. The gap before a
        // change to lit is the time the LED was dark, and the gap before a change to dark is the
        // time it was lit.
        for (int i = 1; i < changes.size(); ++i) {
            const qint64 gap = changes.at(i).first - changes.at(i - 1).first;
            if (changes.at(i).second) {
                // A dark time over two seconds is the pause between two series; shorter ones lie
                // between flashes of the same series. A series is therefore written down when the
                // next one begins, which is why the recording has to reach into the third.
                if (gap > 2000) {
                    series << flashes;
                    pauses << gap;
                    flashes = 0;
                }
            } else {
                ++flashes;
                // A flash is counted when it ends, and its lit time must lie within a broad range,
                // which leaves room for timers that fire late on a busy machine.
                QVERIFY2(gap >= 400 && gap < 2000, qPrintable(QString::number(gap)));
            }
        }
        QCOMPARE(series.size(), 2);
        QCOMPARE(series, QList<int>({ 3, 3 }));
        // A stricter limit than the 2000 ms that merely told pauses from short gaps.
        for (qint64 pause : pauses) {
            QVERIFY2(pause >= 3000, qPrintable(QString::number(pause)));
        }
        tile->setProperty("mUpdateData", QVariantList { "fail", "on", 0, -1 });
        QVERIFY(!fail->property("isFlashing").toBool());
        QVERIFY(fail->property("isLit").toBool());
        // Longer than the lit part of a flash. A flash timer still running after "on" would have
        // switched the LED off by now.
        QTest::qWait(700);
        QVERIFY(fail->property("isLit").toBool());
    }

    // The rows give the figures each value is turned into; the test reads them from the LED's
    // properties and does not wait for real flashes, so that even the long pauses cost no time.
    void flashTimings_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("onMs");
        QTest::addColumn<int>("offMs");
        // Flashes per series, time lit, time dark after the series.
        QTest::newRow("bslow") << "bslow" << 1 << 500 << 500;
        QTest::newRow("bfast") << "bfast" << 1 << 50 << 50;
        QTest::newRow("F0") << "F0" << 1 << 60 << 2000;
        QTest::newRow("F1") << "F1" << 1 << 500 << 2200;
        // The digit in a code is not always the number of flashes: F2 gives five, F5 one and F6
        // two, while F4 does give four.
        QTest::newRow("F2") << "F2" << 5 << 520 << 3100;
        QTest::newRow("F4") << "F4" << 4 << 520 << 3100;
        QTest::newRow("F5") << "F5" << 1 << 520 << 3100;
        QTest::newRow("F6") << "F6" << 2 << 520 << 3100;
    }

    void flashTimings()
    {
        QFETCH(QString, value);
        QFETCH(int, count);
        QFETCH(int, onMs);
        QFETCH(int, offMs);
        ViewPluginRig::Rig rig(ProductRegistry::KLV5200_PLUS_VIEW);
        QQuickItem* tile = rig.views->load(
            folder + "SuperModule.qml", { { "moduleType", int(Type::SM) }, { "moduleId", 3 }, { "canId", 0 } });
        QVERIFY(tile);
        QQuickItem* fail = rig.views->find("led_fail", tile);
        tile->setProperty("mUpdateData", QVariantList { "fail", value, 0, 3 });
        QVERIFY(fail->property("isFlashing").toBool());
        QCOMPARE(fail->property("flashCount").toInt(), count);
        QCOMPARE(fail->property("flashOnMs").toInt(), onMs);
        QCOMPARE(fail->property("flashOffMs").toInt(), offMs);
        // The failure codes are the failure LED's only; other LEDs keep their state.
        QQuickItem* alarm = rig.views->find("led_alarm", tile);
        // The alarm LED is set to a known state first. A code beginning with F must then leave it
        // steadily on, whereas "bslow" and "bfast" are meant for any LED and make it flash.
        tile->setProperty("mUpdateData", QVariantList { "alarm", "on", 0, 3 });
        tile->setProperty("mUpdateData", QVariantList { "alarm", value, 0, 3 });
        QCOMPARE(alarm->property("isFlashing").toBool(), !value.startsWith('F'));
        // With an F code the LED is still lit. With the other two it flashes, and may be in its
        // dark phase just now, so either property is accepted.
        QVERIFY(alarm->property("isLit").toBool() || alarm->property("isFlashing").toBool());
        tile->setProperty("mUpdateData", QVariantList { "fail", "off", 0, 3 });
        QVERIFY(!fail->property("isFlashing").toBool());
        QVERIFY(!fail->property("isLit").toBool());
    }

    // The power module's tool tip: power supply, battery and failure, each with its hint, apart by empty lines.
    void powerModuleToolTip()
    {
        ViewPluginRig::Rig rig(ProductRegistry::KLV5200_PLUS_VIEW);
        QQuickItem* tile = rig.views->load(
            folder + "SuperModule.qml", { { "moduleType", int(Type::PM) }, { "moduleId", 65 }, { "canId", 0 } });
        QVERIFY(tile);
        // Before the first packet there is nothing to describe, so the tool tip is empty.
        QCOMPARE(tile->property("toolTipText").toString(), QString());
        // The packet gives failure, battery and power supply in the reverse of the order expected
        // in the text, which shows that the tile and not the packet decides the order.
        tile->setProperty("mUpdateData", QVariantList { "fail", "on", "op", "off", "stat", "bslow", 0, 65 });
        // "stat" describes the power supply, "op" the battery and "fail" the failure. A hint
        // follows its description on the next line, and an empty line parts the sections. For a
        // slowly flashing power supply no hint is expected, so the empty line comes at once.
        const QString expected = translated("SuperModule", "#bslowPowerSupplyDescription") + "\n\n"
            + translated("SuperModule", "#BatteryOffDescription") + "\n"
            + translated("SuperModule", "#HINT_BATTERY_OFF") + "\n\n"
            + translated("SuperModule", "#FailureOnDescription") + "\n"
            + translated("SuperModule", "#HINT_PM_FAILURE_ON");
        QCOMPARE(tile->property("toolTipText").toString(), expected);
        // A state without a description leaves the last one standing.
        tile->setProperty("mUpdateData", QVariantList { "fail", "off", 0, 65 });
        QCOMPARE(tile->property("toolTipText").toString(), expected);
        // Only the first section has changed, and this time it has a hint. The check ends with the
        // empty line after it.
        tile->setProperty("mUpdateData", QVariantList { "stat", "bfast", 0, 65 });
        QVERIFY(tile->property("toolTipText")
                    .toString()
                    .startsWith(translated("SuperModule", "#bfastPowerSupplyDescription") + "\n"
                        + translated("SuperModule", "#HINT_BFAST_POWER_SUPPLY") + "\n\n"));
    }

    // A click on any module's tile opens its pop-up with the boxes of its type: the live inputs of every type that
    // reports some, the ventilation switches of the modules that have them, and the firmware of the modules the
    // program updates (the Kantrix module, which reports no inputs, shows only its firmware).
    void everyTileOpensItsPage_data()
    {
        // The second column lists the visible boxes, separated by spaces, in the order inputs,
        // vent, firmware. The test joins what it finds in that same order, so a row written in
        // another order would fail.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("boxes");
        QTest::newRow("PM") << int(Type::PM) << "inputs";
        QTest::newRow("CM") << int(Type::CM) << "inputs vent firmware";
        QTest::newRow("SM") << int(Type::SM) << "inputs vent";
        QTest::newRow("DM") << int(Type::DM) << "inputs vent";
        QTest::newRow("DMX") << int(Type::DMX) << "inputs vent";
        QTest::newRow("ACDM") << int(Type::ACDM) << "inputs vent";
        QTest::newRow("ACVM") << int(Type::ACVM) << "inputs vent";
        QTest::newRow("IDM") << int(Type::IDM) << "inputs vent firmware";
        QTest::newRow("IMK") << int(Type::IMK) << "inputs firmware";
        QTest::newRow("RM6") << int(Type::RM6) << "inputs";
        QTest::newRow("WM") << int(Type::WM) << "inputs";
        QTest::newRow("KXM") << int(Type::KXM) << "firmware";
    }

    void everyTileOpensItsPage()
    {
        QFETCH(int, type);
        QFETCH(QString, boxes);
        ViewPluginRig::Rig rig(ProductRegistry::KLV5200_PLUS_VIEW);
        QQuickItem* view = rig.views->load(folder + "ViewLicenseCentralView.qml");
        QVERIFY(view);
        emit rig.plugin->fillControlUnit(1, 1, QStringLiteral("Stair North"), {}, false, false, false, false, false);
        QTRY_COMPARE(rig.views->findAll("unitName").size(), 1);
        // The power module gets id 65, as in the other tests of this class, and every other type
        // gets id 0.
        emit rig.plugin->createModulesInViewLicenseView(
            { Type::MM, type }, { 0, 0 }, 1, { 66, type == Type::PM ? 65 : 0 });
        QQuickItem* area = nullptr;
        // The assignment stands inside the retrying check on purpose: the tile is searched for
        // until it exists, and the pointer found last is kept for the click.
        QTRY_VERIFY((area = rig.views->find("tileArea")));
        // A real click, not a call of openGeneralInfo, so that the values the tile itself hands
        // over are tested as well.
        QVERIFY(rig.views->click(area));
        QObject* popup = view->property("infoPopup").value<QObject*>();
        QTRY_VERIFY_WITH_TIMEOUT(popup->property("opened").toBool(), QmlViewRig::animationWaitMs);
        auto* page = view->property("loadedPage").value<QQuickItem*>();
        QVERIFY(page);
        QCOMPARE(page->property("affiliatedModuleType").toInt(), type);
        QStringList shown;
        for (const auto& box : QList<QPair<const char*, const char*>> {
                 { "inputs", "inputsBox" }, { "vent", "ventSwitchBox" }, { "firmware", "firmwareBox" } }) {
            QQuickItem* item = rig.views->find(QString::fromLatin1(box.second), page);
            // Each page contains all three boxes and hides those that do not fit its type. A box
            // that is not found at all is thus an error and not the same as a hidden one.
            QVERIFY(item);
            // isVisible also takes the parents into account, so it gives a true answer only
            // because the pop-up was awaited above.
            if (item->isVisible()) {
                shown << QString::fromLatin1(box.first);
            }
        }
        QCOMPARE(shown.join(' '), boxes);
        QVERIFY2(rig.views->warnings().isEmpty(), qPrintable(rig.views->warnings().join('\n')));
    }

    // The pages keep to their own module, type and unit, whether the data come from the tile or the controller.
    void pagesIgnoreOtherModules_data()
    {
        // Each row names a page, the type it is opened for and one input key that the page shows.
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("key");
        QTest::newRow("drive") << "DriveModuleGeneralInfo" << int(Type::DM) << "voltage";
        QTest::newRow("sensor") << "SensorModuleGeneralInfo" << int(Type::SM) << "smoke1";
        QTest::newRow("intelligent drive") << "IntelligentDriveModuleGeneralInfo" << int(Type::IDM) << "pos";
        QTest::newRow("relay") << "RelayModuleGeneralInfo" << int(Type::RM6) << "cycles6";
        QTest::newRow("knx") << "KnxModuleGeneralInfo" << int(Type::IMK) << "ain6";
        QTest::newRow("weather") << "WeatherModuleGeneralInfo" << int(Type::WM) << "windspeed";
    }

    void pagesIgnoreOtherModules()
    {
        QFETCH(QString, page);
        QFETCH(int, type);
        QFETCH(QString, key);
        ViewPluginRig::Rig rig(ProductRegistry::KLV5200_PLUS_VIEW);
        // The page is loaded by itself and told directly which module it belongs to: id 2 of unit
        // 1. All values sent below are measured against this.
        QQuickItem* item = rig.views->load(pages + page + ".qml",
            { { "affiliatedModuleType", type }, { "affiliatedModuleId", 2 }, { "controlUnitCanId", 1 },
                { "width", 1200 } });
        QVERIFY(item);
        // A row shows "-" as long as no value has come, so any value wrongly accepted below would
        // replace it.
        QCOMPARE(labelValue(*rig.views, key, item), QStringLiteral("-"));
        // Has to differ from the type under test: WM for all pages except the weather page, which
        // is itself WM and therefore gets DM.
        const auto other = static_cast<Type>(type == int(Type::WM) ? Type::DM : Type::WM);
        // Each of these three calls is wrong in a single point, first the unit, then the module
        // id, then the type. A page that forgot one of the three comparisons would show the text
        // naming it.
        call(item, "updateContent", { key, "other unit", 2, type, 2 });
        call(item, "updateContent", { key, "other module", 3, type, 1 });
        call(item, "updateContent", { key, "other type", 2, int(other), 1 });
        // The other way in: the controller's signal, which the page receives directly. Module id
        // and type fit, and the unit does not.
        emit rig.plugin->updateGeneralInfo(key, QStringLiteral("replayed for unit 2"), 2, Type(type), 2);
        QCOMPARE(labelValue(*rig.views, key, item), QStringLiteral("-"));
        // The counterpart with all three matching. It proves that the values above were refused
        // for their address and not because the page takes none.
        call(item, "updateContent", { key, "12.5", 2, type, 1 });
        QCOMPARE(labelValue(*rig.views, key, item), QStringLiteral("12.5"));
        // The controller's replay of the stored values reaches the page of its own unit.
        emit rig.plugin->updateGeneralInfo(key, QStringLiteral("13"), 2, Type(type), 1);
        QCOMPARE(labelValue(*rig.views, key, item), QStringLiteral("13"));
        QVERIFY2(rig.views->warnings().isEmpty(), qPrintable(rig.views->warnings().join('\n')));
    }

    // The firmware dates of a page: the day the unit sent, in every time zone, and the date of the image the
    // program carries (a text "d.M.yyyy"), both in the one date form of the UI language.
    void firmwareDatesInTheLanguagesForm_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("installed");
        QTest::addColumn<QString>("available");
        // The second date, 2 June, would come out as "06/02/2022" if day and month were swapped.
        // The first could not be swapped, as there is no 30th month.
        QTest::newRow("English") << int(Translator::ENGLISH) << "30/11/2023"
                                 << "02/06/2022";
        QTest::newRow("German") << int(Translator::GERMAN) << "30.11.2023"
                                << "02.06.2022";
        // The Chinese form puts the year first and has no leading zeros, hence "2022/6/2" where
        // the other languages write "02/06".
        QTest::newRow("Chinese") << int(Translator::CHINESE) << "2023/11/30"
                                 << "2022/6/2";
        QTest::newRow("French") << int(Translator::FRENCH) << "30/11/2023"
                                << "02/06/2022";
    }

    void firmwareDatesInTheLanguagesForm()
    {
        QFETCH(int, language);
        QFETCH(QString, installed);
        QFETCH(QString, available);
        ViewPluginRig::Rig rig(ProductRegistry::KLV5200_PLUS_VIEW);
        // Set before the page is loaded, so that its texts and date form are worked out in this
        // language from the start. The expected texts below are looked up in it too.
        rig.views->translator()->setCurrentLanguage(Translator::Type(language));
        QQuickItem* item = rig.views->load(pages + "SensorModuleGeneralInfo.qml",
            { { "affiliatedModuleType", int(Type::CM) }, { "affiliatedModuleId", 0 }, { "controlUnitCanId", 1 },
                { "width", 1200 } });
        QVERIFY(item);
        call(item, "updateContent",
            { int(StandardModuleModel::FIRMWARE_VERSION), QStringLiteral("2.3.5"), 0, int(Type::CM), 1 });
        // The unit's date goes in as a QDate, which becomes a JavaScript Date in QML. That is a
        // point in time and not a day, so writing it out in the wrong time zone could show the day
        // before or after.
        call(item, "updateContent",
            { int(StandardModuleModel::FIRMWARE_DATE), QDate(2023, 11, 30), 0, int(Type::CM), 1 });
        call(item, "updateContent",
            { int(StandardModuleModel::AVAILABE_FIRMWARE_DATE), QStringLiteral("2.6.2022"), 0, int(Type::CM), 1 });
        const QString installedText = rig.views->find("installedFirmware", item)->property("text").toString();
        const QString availableText = rig.views->find("availableFirmware", item)->property("text").toString();
        // The text has the version on its first line and the date at its end. The words in front
        // of the date are not compared, only the colon before it.
        QVERIFY2(installedText.startsWith(translated("GeneralInfo", "#installedFwVersion:") + ": 2.3.5\n"),
            qPrintable(installedText));
        QVERIFY2(installedText.endsWith(": " + installed), qPrintable(installedText));
        QVERIFY2(availableText.endsWith(": " + available), qPrintable(availableText));
        rig.views->screenshotIfAsked(QStringLiteral("view_generalinfo_dates_") + QTest::currentDataTag());
        QVERIFY2(rig.views->warnings().isEmpty(), qPrintable(rig.views->warnings().join('\n')));
    }

    // Each row sends one key and value to the page and names the rows that must change. "labels"
    // and "texts" run in parallel, and a text beginning with "#" is a translation key, while any
    // other is compared as it stands.
    void powerModuleStatusTable_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("texts");
        // A single "status" value fills all four of these rows.
        const QStringList statusLabels { "battery", "charge", "powerSupply", "shortCircuit" };
        // Keys are translated once the view's translator is in place.
        auto status = [&](const char* text, const char* shortCircuit) {
            // Battery, charge and power supply share one text, and the short-circuit row has its
            // own yes or no. For example, status("#Ok", "#No") gives Ok, Ok, Ok, No.
            return QStringList { text, text, text, shortCircuit };
        };
        QTest::newRow("ok") << "status"
                            << "ok" << statusLabels << status("#Ok", "#No");
        // The unit's answer may be written in capitals as well, with the same result as "ok".
        QTest::newRow("OK") << "status"
                            << "OK" << statusLabels << status("#Ok", "#No");
        QTest::newRow("short circuit") << "status"
                                       << "shortC" << statusLabels << status("#ShortCircuit", "#Yes");
        QTest::newRow("deep discharge") << "status"
                                        << "deepDisc" << statusLabels << status("#DeepDisc", "#No");
        QTest::newRow("missing") << "status"
                                 << "missing" << statusLabels << status("#Missing", "#No");
        QTest::newRow("load manager") << "status"
                                      << "loadManDefect" << statusLabels << status("#LoadManDefect", "#No");
        // A general error is shown at the power supply, while battery and short circuit fall back
        // to "-". The labels have their own order here, which the texts follow.
        QTest::newRow("error") << "status"
                               << "error" << QStringList { "powerSupply", "battery", "shortCircuit" }
                               << QStringList { "#Error", "-", "-" };
        // A status the page does not know must not leave an old text standing: all four rows show
        // "-".
        QTest::newRow("unknown status") << "status"
                                        << "strange" << statusLabels << QStringList { "-", "-", "-", "-" };
        // The key sent and the row filled have different names: "voltage" goes to the battery's
        // row, "voltageOut" to that of the power supply, and "current" to "powerBattery".
        QTest::newRow("battery voltage") << "voltage"
                                         << "26.1V" << QStringList { "voltageBattery" } << QStringList { "26.1V" };
        QTest::newRow("supply voltage") << "voltageOut"
                                        << "24V" << QStringList { "voltagePowerSupply" } << QStringList { "24V" };
        QTest::newRow("current") << "current"
                                 << "1.2A" << QStringList { "powerBattery" } << QStringList { "1.2A" };
        // The ending "deg" is replaced by a space and the degree sign with C, and the number stays
        // as sent.
        QTest::newRow("temperature") << "temperature"
                                     << "23.5deg" << QStringList { "temperature" }
                                     << QStringList { QStringLiteral("23.5 °C") };
        // For the temperature, "missing" has a text of its own, different from the one for a
        // battery status of "missing".
        QTest::newRow("no sensor") << "temperature"
                                   << "missing" << QStringList { "temperature" } << QStringList { "#MissingOrDefect" };
        QTest::newRow("fuses ok") << "fuses"
                                  << "ok" << QStringList { "fuses" } << QStringList { "#Ok" };
        // For a fuse fault the translation key is the value with "#" in front, so the spelling has
        // to agree to the letter, space and plus sign included.
        QTest::newRow("fuse 1") << "fuses"
                                << "F1 missing" << QStringList { "fuses" } << QStringList { "#F1 missing" };
        QTest::newRow("fuse 2") << "fuses"
                                << "F2 missing" << QStringList { "fuses" } << QStringList { "#F2 missing" };
        QTest::newRow("both fuses") << "fuses"
                                    << "F1+F2 missing" << QStringList { "fuses" } << QStringList { "#F1+F2 missing" };
    }

    void powerModuleStatusTable()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, texts);
        ViewPluginRig::Rig rig(ProductRegistry::KLV5200_PLUS_VIEW);
        QQuickItem* item = rig.views->load(pages + "PowerModuleGeneralInfo.qml",
            { { "affiliatedModuleType", int(Type::PM) }, { "affiliatedModuleId", 65 }, { "controlUnitCanId", 0 },
                { "width", 1200 } });
        QVERIFY(item);
        call(item, "updateContent", { key, value, 65, int(Type::PM), 0 });
        for (int i = 0; i < labels.size(); ++i) {
            const QString text = texts.at(i);
            // Translated here and not in the data rows, because the translator comes with the rig
            // built above and the rows are made before it.
            const QString expected
                = text.startsWith('#') ? translated("PowerModuleGeneralInfo", text.toUtf8().constData()) : text;
            QCOMPARE(labelValue(*rig.views, labels.at(i), item), expected);
        }
        rig.views->screenshotIfAsked(QStringLiteral("view_power_") + QTest::currentDataTag());
    }

    // The ventilation switches show the unit's setting and write the user's choice through the tile.
    void ventSwitchRows()
    {
        ViewPluginRig::Rig rig(ProductRegistry::KLV5200_PLUS_VIEW);
        QQuickItem* tile = rig.views->load(
            folder + "SuperModule.qml", { { "moduleType", int(Type::SM) }, { "moduleId", 1 }, { "canId", 0 } });
        QVERIFY(tile);
        // The page is a second root beside the tile, so it is created by hand in the same engine
        // and context. It receives the tile as parentModule, through which it writes the user's
        // choice.
        QQmlComponent component(rig.views->engine(), QUrl(pages + "SensorModuleGeneralInfo.qml"));
        // The test owns the page. As it is declared after the rig, it is destroyed before the
        // engine it was made with.
        QScopedPointer<QObject> page(component.createWithInitialProperties(
            { { "affiliatedModuleType", int(Type::SM) }, { "affiliatedModuleId", 1 }, { "controlUnitCanId", 0 },
                { "parentModule", QVariant::fromValue<QObject*>(tile) }, { "width", 1200 } },
            rig.views->context()));
        QVERIFY2(page, qPrintable(component.errorString()));
        // An item without a place in the window is neither drawn nor reached by a click. This sets
        // the visual parent only and does not pass on ownership.
        qobject_cast<QQuickItem*>(page.data())->setParentItem(rig.views->window()->contentItem());
        // The stored value joins two settings in one number. The page splits it:
        // SELF_SUSTAIN_WITH_STOP becomes the mode SELF_SUSTAIN with the stop toggle on.
        call(page.data(), "updateContent",
            { int(StandardModuleModel::VENT_MODE_OPEN_BUTTON), int(StandardModuleModel::SELF_SUSTAIN_WITH_STOP), 1,
                int(Type::SM), 0 });
        QCOMPARE(page->property("openMode").toInt(), int(StandardModuleModel::SELF_SUSTAIN));
        QVERIFY(page->property("openStop").toBool());
        QVERIFY(page->property("openStopShown").toBool());
        // With DEADMAN there is no choice of a stop, so the toggle of the close row is hidden.
        call(page.data(), "updateContent",
            { int(StandardModuleModel::VENT_MODE_CLOSE_BUTTON), int(StandardModuleModel::DEADMAN), 1, int(Type::SM),
                0 });
        QCOMPARE(page->property("closeMode").toInt(), int(StandardModuleModel::DEADMAN));
        QVERIFY(!page->property("closeStopShown").toBool());

        // The user switches the stop toggle of the open row off: SELF_SUSTAIN goes to the module.
        QQuickItem* openRow = rig.views->find("ventSwitchOpen", qobject_cast<QQuickItem*>(page.data()));
        // Searched within the open row, since the name alone could also find the toggle of the
        // close row.
        QQuickItem* toggle = rig.views->find("ventStopToggle", openRow);
        QVERIFY(toggle && toggle->property("checked").toBool());
        QVERIFY(rig.views->click(toggle));
        // The page joins mode and toggle into one value again and leaves it at the tile together
        // with the item it belongs to.
        QCOMPARE(tile->property("mValueChanged").toList(),
            QVariantList({ int(StandardModuleModel::VENT_MODE_OPEN_BUTTON), int(StandardModuleModel::SELF_SUSTAIN) }));
        // The second click turns the toggle back on, and the value with stop is written again.
        QVERIFY(rig.views->click(toggle));
        QCOMPARE(tile->property("mValueChanged").toList(),
            QVariantList(
                { int(StandardModuleModel::VENT_MODE_OPEN_BUTTON), int(StandardModuleModel::SELF_SUSTAIN_WITH_STOP) }));
        QVERIFY2(rig.views->warnings().isEmpty(), qPrintable(rig.views->warnings().join('\n')));
    }

    void firmwareUpdateOnlyWithAnImage_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("available");
        QTest::addColumn<bool>("offered");
        // The program carries no image for the drive-line module.
        QTest::newRow("KXM without an image") << int(Type::KXM) << "" << false;
        // A version of "0.0.0" means the same as an empty one: there is nothing to install.
        QTest::newRow("KXM without a version") << int(Type::KXM) << "0.0.0" << false;
        QTest::newRow("CM with an image") << int(Type::CM) << "1.6.0" << true;
    }

    // A module's page offers a firmware update, and names the version it would get, only where there is an image.
    void firmwareUpdateOnlyWithAnImage()
    {
        QFETCH(int, type);
        QFETCH(QString, available);
        QFETCH(bool, offered);
        ViewPluginRig::Rig rig(ProductRegistry::KLV5200_PLUS_VIEW);
        QQuickItem* view = rig.views->load(folder + "ViewLicenseCentralView.qml");
        QVERIFY(view);
        // Unit 0, module id 8, and no tile. The null is wrapped as an object pointer, so QML
        // receives null and not an undefined value.
        call(view, "openGeneralInfo", { 0, 8, type, "KXM", QVariant::fromValue<QObject*>(nullptr) });
        QObject* page = view->property("loadedPage").value<QObject*>();
        QVERIFY(page);
        call(page, "updateContent", { int(StandardModuleModel::FIRMWARE_VERSION), "2.3.5", 8, type, 0 });
        call(page, "updateContent", { int(StandardModuleModel::AVAILABLE_FIRMWARE_VERSION), available, 8, type, 0 });
        // The checks below use isVisible, which is false as long as the pop-up around the page is
        // closed.
        QTest::qWait(400);
        rig.views->screenshotIfAsked(QStringLiteral("view_generalinfo_") + QTest::currentDataTag());
        auto* pageItem = qobject_cast<QQuickItem*>(page);
        // The installed version is shown in each row, whether or not there is an image. The
        // available version and the button appear together or not at all.
        QVERIFY(rig.views->find("installedFirmware", pageItem)->isVisible());
        QCOMPARE(rig.views->find("availableFirmware", pageItem)->isVisible(), offered);
        QCOMPARE(rig.views->find("firmwareUpdateButton", pageItem)->isVisible(), offered);
        QVERIFY2(rig.views->warnings().isEmpty(), qPrintable(rig.views->warnings().join('\n')));
    }

    // A firmware update started from a page: the pop-up cannot be closed while it runs, and every end of the
    // update, a failure included, gives it back.
    void firmwareWaitHasAnExit_data()
    {
        // "end" selects the signal that the test sends, and "failed" tells whether the page must
        // then report a failed update.
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("failed");
        QTest::newRow("finished") << "finished" << false;
        QTest::newRow("flash error") << "error" << true;
        QTest::newRow("unit lost") << "removed" << true;
        QTest::newRow("no answer") << "timeout" << true;
        // An update that is not supported over the connection is no failure of the page; a message
        // pop-up tells the user instead.
        QTest::newRow("tcp") << "unsupported" << false;
    }

    void firmwareWaitHasAnExit()
    {
        QFETCH(QString, end);
        QFETCH(bool, failed);
        ViewPluginRig::Rig rig(ProductRegistry::KLV5200_PLUS_VIEW);
        QQuickItem* view = rig.views->load(folder + "ViewLicenseCentralView.qml");
        QVERIFY(view);
        call(view, "openGeneralInfo", { 0, -1, int(Type::CM), "CM+", QVariant::fromValue<QObject*>(nullptr) });
        QObject* page = view->property("loadedPage").value<QObject*>();
        QVERIFY(page);
        QObject* popup = view->property("infoPopup").value<QObject*>();
        // Shortened before the click, because the wait begins with the click.
        if (end == "timeout") {
            page->setProperty("firmwareTimeoutMs", 200);
        }
        // Both versions are needed before the button can be clicked: it is offered only when an
        // available version is known.
        call(page, "updateContent", { int(StandardModuleModel::FIRMWARE_VERSION), "1.5.0", -1, int(Type::CM), 0 });
        call(page, "updateContent",
            { int(StandardModuleModel::AVAILABLE_FIRMWARE_VERSION), "1.6.0", -1, int(Type::CM), 0 });
        QTest::qWait(400);
        rig.views->screenshotIfAsked(QStringLiteral("view_generalinfo_cm"));
        QQuickItem* button = rig.views->find("firmwareUpdateButton", qobject_cast<QQuickItem*>(page));
        QVERIFY(rig.views->click(button));
        QCOMPARE(rig.plugin->calls.last().first, int(TvEvents::USER_PRESSED_FIRMWARE_UPDATE));
        QCOMPARE(rig.plugin->calls.last().second.toList(), QVariantList({ int(Type::CM), 0, -1 }));
        QVERIFY(page->property("isWorking").toBool());
        QVERIFY(!popup->property("closeEnabled").toBool());

        // For "timeout" there is no branch: nothing is sent, and the page has to give up by itself
        // after its 200 ms, well within the time the check below keeps trying.
        if (end == "finished") {
            emit rig.plugin->updateControlUnitStatus(0, MetaModule::FW_UPDATE_FINISHED);
        } else if (end == "error") {
            emit rig.plugin->messageSend(QStringLiteral("#FirmwareFlashError"));
        } else if (end == "removed") {
            emit rig.plugin->deviceRemoved();
        } else if (end == "unsupported") {
            emit rig.plugin->firmwareUpdateNotSupported();
            QTRY_VERIFY_WITH_TIMEOUT(view->property("messagePopup").value<QObject*>()->property("opened").toBool(),
                QmlViewRig::animationWaitMs);
        }
        QTRY_VERIFY(!page->property("isWorking").toBool());
        QCOMPARE(page->property("updateFailed").toBool(), failed);
        QVERIFY(popup->property("closeEnabled").toBool());
        // The user is not left stuck in either case: the button is there for another try, or the
        // pop-up has closed.
        QVERIFY(button->isVisible() || !popup->property("opened").toBool());
        QVERIFY2(rig.views->warnings().isEmpty(), qPrintable(rig.views->warnings().join('\n')));
    }

    // The clock label: the unit's time when it is a real one, the computer's otherwise.
    void unitClock()
    {
        ViewPluginRig::Rig rig(ProductRegistry::KLV5200_PLUS_VIEW);
        QQuickItem* unit = rig.views->load(folder + "LiveModuleView.qml", { { "canId", 3 } });
        QVERIFY(unit);
        QQuickItem* clock = rig.views->find("clockLabel", unit);
        emit rig.plugin->updateSystemTime({ 1, 2, 27, 7, 8, 9 }, 3);
        QCOMPARE(clock->property("text").toString(), QStringLiteral("01.02.2027 07:08:09"));
        // A time sent for unit 4 must not change the clock of unit 3.
        emit rig.plugin->updateSystemTime({ 5, 5, 27, 5, 5, 5 }, 4);
        QCOMPARE(clock->property("text").toString(), QStringLiteral("01.02.2027 07:08:09"));
        // Three dates that do not exist: day 0, the 31st of February and month 13. Their year is
        // 27 in each case, so a clock that took one would show 2027.
        for (const QVariantList& invalid : { QVariantList { 0, 2, 27, 7, 8, 9 }, QVariantList { 31, 2, 27, 7, 8, 9 },
                 QVariantList { 1, 13, 27, 7, 8, 9 } }) {
            emit rig.plugin->updateSystemTime(invalid, 3);
            // The computer's time: this year, not the unit's.
            const QString shown = clock->property("text").toString();
            // In "dd.MM.yyyy hh:mm:ss" the year takes the four characters from position 6.
            // Comparing it alone avoids trouble with seconds that pass during the test.
            QVERIFY2(shown.mid(6, 4) == QString::number(QDate::currentDate().year()), qPrintable(shown));
        }
        QVERIFY(rig.views->click("synchronizeButton"));
        // The button sends the number of its own unit, 3, so that the right unit has its clock
        // set.
        QCOMPARE(rig.plugin->calls.last().first, int(TvEvents::USER_PRESSED_SYNCH_SYSTEM_TIME));
        QCOMPARE(rig.plugin->calls.last().second.toInt(), 3);
    }

    // Last: every command the views sent to the stand-in above, played into the real plug-in without a unit, is
    // taken in the form the view gave its value.
    void viewCommandsAreTakenByThePlugin()
    {
        // With no recorded commands the replay would refuse nothing and the test would pass
        // without having tested anything. This also fails when the test is run on its own.
        QVERIFY(!RecordedViewCommands::all().isEmpty());
        const QStringList refused = RecordedViewCommands::replayIntoThePlugin(ProductRegistry::KLV5200_PLUS_VIEW);
        QVERIFY2(refused.isEmpty(), qPrintable(refused.join('\n')));
    }
};

// Creates the application object that the Quick views need and runs the slots. The moc file is
// included below because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_ViewVariantViews)
#include "tst_ViewVariantViews.moc"
