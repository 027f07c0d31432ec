// The five group list models the main view holds: the rows they make from the plug-in's parameter lists, the
// default names, and parameter lists shorter than a type reads.
#include "QmlViewRig.h"

#include <QJSValue>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QtTest>

namespace {

// Every model with a matrix and a window stand-in, as the main view holds them.
const char* const holder = R"(
import QtQuick 2.12
import "qrc:/Assets/Plugins/KLV5200plus/EventGroups"
Item {
    id: root
    property alias shev: shev
    property alias vent: vent
    property alias weather: weather
    property alias notification: notification
    property alias knx: knx
    property alias matrix: matrix
    Item { id: matrix }
    SHEVEventGroupModel { id: shev }
    VentEventGroupModel { id: vent }
    WeatherEventGroupModel { id: weather }
    NotificationEventGroupModel { id: notification }
    KnxEventGroupModel { id: knx }
    function add(model, id, canIds, name, prio, parameter, containsIDM) {
        model.addNew(id, canIds, name, prio, parameter, root, matrix, containsIDM)
    }
    function row(model, index) {
        var r = model.get(index)
        var result = {}
        for (var role in r) {
            result[role] = r[role]
        }
        var units = []
        for (var i = 0; i < r.controlUnitsInUse.count; ++i) {
            units.push(r.controlUnitsInUse.get(i).canId)
        }
        result.units = units
        return result
    }
}
)";

} // namespace

// Each test case runs a full round trip: it loads a fresh holder scene, appends rows through the
// scene's QML functions, reads them back as maps and compares roles. The model is named by a byte
// array such as "shev", which doubles as the property name on the scene's root, so one test body
// serves all five models.
class tst_EventGroupListModels : public QObject
{
    Q_OBJECT

private:
    // One directory serves the whole run and is removed with the test object; each load writes the
    // same Holder.qml into it again.
    QTemporaryDir dir;

    // Puts the QML text into a real file, because the rig is given a URL to load. Returns null
    // when the file can't be opened, so callers check the result before they use it.
    QQuickItem* loadHolder(QmlViewRig& rig)
    {
        QFile file(dir.filePath("Holder.qml"));
        // WriteOnly truncates, so a file left by an earlier case is replaced, not appended to.
        if (!file.open(QIODevice::WriteOnly)) {
            return nullptr;
        }
        file.write(holder);
        // Writes are buffered: without closing first, the QML engine could read an incomplete
        // file.
        file.close();
        return rig.load(QUrl::fromLocalFile(file.fileName()).toString());
    }

    // Copies a row out through the scene's own row function, which turns the nested list of units
    // into a plain array under "units". If the call fails, the result stays invalid and becomes an
    // empty map, so the caller's comparisons fail.
    static QVariantMap row(QQuickItem* root, const char* model, int index)
    {
        QVariant result;
        // QML functions take and return untyped values, so the arguments and the result must be
        // passed as QVariant; a plain int wouldn't match the signature.
        QMetaObject::invokeMethod(root, "row", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, root->property(model)),
            Q_ARG(QVariant, index));
        return result.toMap();
    }

    // Appends one row with the fixed priority 4, which rowsFromParameters checks. The scene adds
    // its root and matrix as the row's window and matrix.
    static void add(QQuickItem* root, const char* model, int id, const QVariantList& canIds, const QString& name,
        const QVariantList& parameter, bool containsIDM = false)
    {
        QMetaObject::invokeMethod(root, "add", Q_ARG(QVariant, root->property(model)), Q_ARG(QVariant, id),
            Q_ARG(QVariant, canIds), Q_ARG(QVariant, name), Q_ARG(QVariant, 4), Q_ARG(QVariant, parameter),
            Q_ARG(QVariant, containsIDM));
    }

private slots:
    // Each type reads its own places of the parameter list into its roles.
    void rowsFromParameters_data()
    {
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariantList>("parameter");
        QTest::addColumn<bool>("containsIDM");
        // Holds just the roles worth checking for a type; a role left out here isn't compared.
        QTest::addColumn<QVariantMap>("expected");

        // Places count from 0: the 12 at place 5 must become openDelay and the 30 at place 6
        // closeDelay. The 9 at place 0 must show up in none of the listed roles.
        QTest::newRow("SHEV") << QByteArray("shev") << 1 << QVariantList { 9, true, false, true, true, 12, 30 } << false
                              << QVariantMap { { "activateShev", true }, { "resetShev", false },
                                     { "invertedDirection", true }, { "closeWindows", true }, { "openDelay", 12 },
                                     { "closeDelay", 30 }, { "canOpen", true }, { "canClose", false }, { "delay", 0 },
                                     { "lineColor", "#D6036E" } };
        // The delays sit two places earlier than in a SHEV list: 5 at place 3 and 7 at place 4.
        // This is the one row that passes containsIDM as true, so it shows that the flag reaches
        // its role.
        QTest::newRow("vent") << QByteArray("vent") << 2 << QVariantList { 9, false, true, 5, 7, true } << true
                              << QVariantMap { { "activateShev", false }, { "resetShev", false },
                                     { "invertedDirection", true }, { "closeWindows", false }, { "openDelay", 5 },
                                     { "closeDelay", 7 }, { "canOpen", false }, { "canClose", true }, { "delay", 0 },
                                     { "containsIDM", true }, { "lineColor", "#009D94" } };
        // The single value sets invertedDirection; the other listed roles must exist with their
        // defaults even though the list says nothing about them.
        QTest::newRow("weather") << QByteArray("weather") << 3 << QVariantList { true } << false
                                 << QVariantMap { { "invertedDirection", true }, { "openDelay", 0 },
                                        { "closeDelay", 0 }, { "canOpen", false }, { "canClose", false },
                                        { "containsIDM", false }, { "closeSpeed", 0.0 }, { "closeStroke", 0.0 },
                                        { "lineColor", "#0769B3" } };
        // The delay is read from place 1, so 45 is expected and not the 9 before it.
        QTest::newRow("notification") << QByteArray("notification") << 5 << QVariantList { 9, 45 } << false
                                      << QVariantMap { { "delay", 45 }, { "invertedDirection", false },
                                             { "canOpen", false }, { "lineColor", "#C7D42D" } };
        QTest::newRow("KNX") << QByteArray("knx") << 7 << QVariantList {} << false
                             << QVariantMap { { "lineColor", "#0769B3" }, { "borderColor", "#0769B3" } };
        // A list shorter than the type reads gives false and 0, not undefined roles.
        QTest::newRow("SHEV short list") << QByteArray("shev") << 1 << QVariantList { 9, true } << false
                                         << QVariantMap { { "activateShev", true }, { "resetShev", false },
                                                { "invertedDirection", false }, { "openDelay", 0 },
                                                { "closeDelay", 0 } };
        QTest::newRow("vent empty list") << QByteArray("vent") << 2 << QVariantList {} << false
                                         << QVariantMap { { "canOpen", false }, { "canClose", false },
                                                { "openDelay", 0 }, { "invertedDirection", false } };
    }

    void rowsFromParameters()
    {
        QFETCH(QByteArray, model);
        QFETCH(int, type);
        QFETCH(QVariantList, parameter);
        QFETCH(bool, containsIDM);
        QFETCH(QVariantMap, expected);

        QmlViewRig rig;
        QQuickItem* root = loadHolder(rig);
        QVERIFY(root);
        add(root, model.constData(), 4711, { 1, 3 }, QStringLiteral("Stair"), parameter, containsIDM);
        const QVariantMap got = row(root, model.constData(), 0);
        QCOMPARE(got.value("id").toInt(), 4711);
        QCOMPARE(got.value("type").toInt(), type);
        QCOMPARE(got.value("eventGroupName").toString(), QStringLiteral("Stair"));
        QCOMPARE(got.value("priority").toInt(), 4);
        QCOMPARE(got.value("isOpen").toBool(), false);
        QCOMPARE(got.value("description").toString(), QString());
        QCOMPARE(got.value("units").toList(), QVariantList({ 1, 3 }));
        // Objects are compared by pointer: the row must refer to the very items of this scene, not
        // to equal ones.
        QCOMPARE(got.value("matrix").value<QObject*>(), root->property("matrix").value<QObject*>());
        QCOMPARE(got.value("parentWindow").value<QObject*>(), root);
        QCOMPARE(got.value("parentModel").value<QObject*>(), root->property(model.constData()).value<QObject*>());
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            // A missing key would read as an empty string below; this check names the absent role
            // instead.
            QVERIFY2(got.contains(it.key()), qPrintable(it.key()));
            // Comparing as upper-case text evens out number types and the case of colours: 0 and
            // 0.0 both give "0", and "#d6036e" matches "#D6036E". An undefined role gives "",
            // which differs from "FALSE" and "0".
            QCOMPARE(got.value(it.key()).toString().toUpper(), it.value().toString().toUpper());
        }
        // Fails the case on a QML warning even if every compared value was right.
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // An empty name becomes the type's translated name and the row's number in its list.
    void defaultNames_data()
    {
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<QString>("name");
        QTest::newRow("SHEV") << QByteArray("shev") << QStringLiteral("Shevgroup");
        QTest::newRow("vent") << QByteArray("vent") << QStringLiteral("Ventgroup");
        QTest::newRow("weather") << QByteArray("weather") << QStringLiteral("Weathergroup");
        QTest::newRow("notification") << QByteArray("notification") << QStringLiteral("Notificationgroup");
        QTest::newRow("KNX") << QByteArray("knx") << QStringLiteral("Knxgroup");
    }

    // Adds an unnamed, a named and another unnamed row to one list. The number is the row's
    // position, not a count of unnamed rows: the last SHEV row must be "Shevgroup 3", not
    // "Shevgroup 2".
    void defaultNames()
    {
        QFETCH(QByteArray, model);
        QFETCH(QString, name);
        QmlViewRig rig;
        QQuickItem* root = loadHolder(rig);
        QVERIFY(root);
        add(root, model.constData(), 1, { 0 }, QString(), {});
        add(root, model.constData(), 2, { 0 }, QStringLiteral("Own"), {});
        // The empty unit list also checks that a row without units still has a list, with no
        // entries.
        add(root, model.constData(), 3, {}, QString(), {});
        QCOMPARE(row(root, model.constData(), 0).value("eventGroupName").toString(), name + " 1");
        QCOMPARE(row(root, model.constData(), 1).value("eventGroupName").toString(), QStringLiteral("Own"));
        QCOMPARE(row(root, model.constData(), 2).value("eventGroupName").toString(), name + " 3");
        QCOMPARE(row(root, model.constData(), 2).value("units").toList(), QVariantList());
        QObject* list = root->property(model.constData()).value<QObject*>();
        QCOMPARE(list->property("count").toInt(), 3);
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }
};

// Supplies main with the application object that Qt Quick items need.
QTEST_MAIN(tst_EventGroupListModels)
#include "tst_EventGroupListModels.moc"
