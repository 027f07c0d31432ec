#include "plugin/PropertySpy.h"

#include "managers/EventGroupManager.h"
#include "managers/ModuleController.h"
#include "managers/ModuleManager.h"
#include "plugin/ModelQmlTypes.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QtTest>

namespace {

// A view as the module and group views are built: it spies its controller, keeps every packet that reaches its
// "mUpdateData" and hands its edits over by assigning "mValueChanged".
const char* const viewSource = R"(
import QtQuick 2.15
import PropertySpy 1.0
import TvController 1.0

Item {
    id: view
    property var mUpdateData
    property var mValueChanged
    property var packets: []
    property PropertySpy propertySpy: PropertySpy {}
    onMUpdateDataChanged: {
        var received = packets;
        received.push(mUpdateData);
        packets = received;
    }
    function spyOn(uiId, kind) { propertySpy.spy(view, uiId, kind); }
    function stopSpyOn(uiId, kind) {
        if (propertySpy) {
            propertySpy.stopSpy(view, uiId, kind);
        }
    }
    function edit(item, value) { mValueChanged = [item, value]; }
}
)";

QList<int> itemsOf(const QObject* view)
{
    QList<int> items;
    for (const QVariant& packet : view->property("packets").toList()) {
        items.append(packet.toList().value(0).toInt());
    }
    return items;
}

} // namespace

class TestPropertySpy : public QObject
{
    Q_OBJECT

private:
    QScopedPointer<ModuleManager> modules;
    QScopedPointer<EventGroupManager> groups;
    QScopedPointer<QQmlEngine> engine;
    QList<QQmlError> warnings;

    QObject* createView()
    {
        QQmlComponent component(engine.data());
        component.setData(viewSource, QUrl(QStringLiteral("qrc:/SpiedView.qml")));
        QObject* view = component.create();
        if (view == nullptr) {
            qWarning() << component.errors();
        }
        return view;
    }

    void spyOn(QObject* view, int uiId, TvController::Ui kind)
    {
        QMetaObject::invokeMethod(view, "spyOn", Q_ARG(QVariant, uiId), Q_ARG(QVariant, int(kind)));
    }
    void stopSpyOn(QObject* view, int uiId, TvController::Ui kind)
    {
        QMetaObject::invokeMethod(view, "stopSpyOn", Q_ARG(QVariant, uiId), Q_ARG(QVariant, int(kind)));
    }
    void edit(QObject* view, int item, const QVariant& value)
    {
        QMetaObject::invokeMethod(view, "edit", Q_ARG(QVariant, item), Q_ARG(QVariant, value));
    }
    QSharedPointer<ModuleController> controller(int moduleId) const
    {
        return modules->getModuleController(0, static_cast<char>(moduleId));
    }

    // The first values a module view gets: name, firmware version and date, available version and date, and for
    // the control unit its log filter; an item the module does not hold is left out.
    static QList<int> firstItems(const QSharedPointer<StandardModuleModel>& module)
    {
        QList<int> items;
        QList<int> asked { 0, 1, 2, 3, 4 };
        if (module->getType() == StandardModuleModel::MM) {
            asked.append(9);
        }
        for (int item : asked) {
            const auto configItem = static_cast<StandardModuleModel::ConfigItems>(item);
            if (module->getCommonValues().contains(configItem) || module->getSpecificValues().contains(configItem)) {
                items.append(item);
            }
        }
        return items;
    }

private slots:
    void initTestCase() { ModelQmlTypes::registerQmlTypes(); }

    void init()
    {
        modules.reset(new ModuleManager(nullptr));
        modules->createModules(0, 0,
            { StandardModuleModel::MM, StandardModuleModel::PM, StandardModuleModel::DM, StandardModuleModel::SM });
        groups.reset(new EventGroupManager(nullptr));
        engine.reset(new QQmlEngine);
        engine->setOutputWarningsToStandardError(false);
        warnings.clear();
        connect(engine.data(), &QQmlEngine::warnings, this, [this](const QList<QQmlError>& list) { warnings += list; });
    }

    void cleanup()
    {
        engine.reset();
        groups.reset();
        modules.reset();
        EventGroupManager::setInstance(nullptr);
        ModuleManager::setInstance(nullptr);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.value(0).toString()));
    }

    void modulePacketsArriveWithoutAsking_data()
    {
        QTest::addColumn<int>("moduleId");
        QTest::newRow("control unit") << 66;
        QTest::newRow("drive module") << 0;
    }

    void modulePacketsArriveWithoutAsking()
    {
        QFETCH(int, moduleId);
        QScopedPointer<QObject> view(createView());
        QVERIFY(view);
        const auto module = controller(moduleId)->getModel();
        const QList<int> expected = firstItems(module);
        QVERIFY(expected.contains(0));
        QCOMPARE(expected.contains(9), moduleId == 66);
        spyOn(view.data(), controller(moduleId)->getUiId(), TvController::ModuleModelType);
        QTRY_COMPARE(itemsOf(view.data()), expected);
        const QVariantList name = view->property("packets").toList().first().toList();
        QCOMPARE(name, (QVariantList { 0, module->getConfigItem(StandardModuleModel::NAME), 0, moduleId }));

        // Later pushes of the controller reach the view in the order they were made.
        controller(moduleId)->pushConfigItem(StandardModuleModel::FIRMWARE_VERSION);
        controller(moduleId)->pushConfigItem(StandardModuleModel::NAME);
        QTRY_COMPARE(itemsOf(view.data()), (expected + QList<int> { 1, 0 }));
        // Spying again connects nothing twice; the first values come again, once.
        spyOn(view.data(), controller(moduleId)->getUiId(), TvController::ModuleModelType);
        QTRY_COMPARE(itemsOf(view.data()), (expected + QList<int> { 1, 0 } + expected));
        controller(moduleId)->pushConfigItem(StandardModuleModel::NAME);
        QTRY_COMPARE(itemsOf(view.data()).size(), 2 * expected.size() + 3);
        QTest::qWait(20);
        QCOMPARE(itemsOf(view.data()).size(), 2 * expected.size() + 3);
    }

    // An edit assigned to "mValueChanged" is stored in the module through its controller; after stopSpy neither
    // packets nor edits pass.
    void editsReachTheModule()
    {
        QScopedPointer<QObject> view(createView());
        const auto drive = controller(0);
        spyOn(view.data(), drive->getUiId(), TvController::ModuleModelType);
        QTRY_VERIFY(!itemsOf(view.data()).isEmpty());
        edit(view.data(), StandardModuleModel::NAME, QStringLiteral("Flur Nord"));
        QCOMPARE(drive->getModel()->getName(), QStringLiteral("Flur Nord"));

        stopSpyOn(view.data(), drive->getUiId(), TvController::ModuleModelType);
        // Requests are served in call order: once the sensor module's first values are in, the drive module has
        // been let go.
        const auto sensor = controller(1);
        const int before = itemsOf(view.data()).size();
        spyOn(view.data(), sensor->getUiId(), TvController::ModuleModelType);
        QTRY_COMPARE(itemsOf(view.data()).size(), before + firstItems(sensor->getModel()).size());
        drive->pushConfigItem(StandardModuleModel::NAME);
        edit(view.data(), StandardModuleModel::NAME, QStringLiteral("Flur Süd"));
        sensor->pushConfigItem(StandardModuleModel::FIRMWARE_DATE);
        QTRY_COMPARE(itemsOf(view.data()).last(), int(StandardModuleModel::FIRMWARE_DATE));
        QCOMPARE(itemsOf(view.data()).size(), before + firstItems(sensor->getModel()).size() + 1);
        QCOMPARE(drive->getModel()->getName(), QStringLiteral("Flur Nord"));
        QCOMPARE(sensor->getModel()->getName(), QStringLiteral("Flur Süd"));
    }

    // An unknown id or kind leaves the view unconnected.
    void nothingToSpy()
    {
        QScopedPointer<QObject> view(createView());
        int unused = 1;
        while (TvController::isUiIdInUse(unused)) {
            ++unused;
        }
        spyOn(view.data(), unused, TvController::ModuleModelType);
        spyOn(view.data(), controller(0)->getUiId(), static_cast<TvController::Ui>(5));
        edit(view.data(), StandardModuleModel::NAME, QStringLiteral("x"));
        // Requests are served in call order: once the sensor module's values are in, the two above are done.
        spyOn(view.data(), controller(1)->getUiId(), TvController::ModuleModelType);
        QTRY_COMPARE(itemsOf(view.data()), firstItems(controller(1)->getModel()));
        QVERIFY(controller(0)->getModel()->getName() != QStringLiteral("x"));
        QVERIFY(controller(1)->getModel()->getName() != QStringLiteral("x"));
    }

    // Once the module's controller is gone the spy removes itself and the view's reference becomes null.
    void deletedControllerNullsTheSpy()
    {
        QScopedPointer<QObject> view(createView());
        spyOn(view.data(), controller(1)->getUiId(), TvController::ModuleModelType);
        QTRY_VERIFY(!itemsOf(view.data()).isEmpty());
        QVERIFY(view->property("propertySpy").value<QObject*>());
        QCOMPARE(modules->removeModule(0, 1), 3);
        QTRY_VERIFY(!view->property("propertySpy").value<QObject*>());
        // The view skips its stop call now.
        stopSpyOn(view.data(), 1, TvController::ModuleModelType);
    }

    // A group view is sent all its group's values once its spy is connected, without asking: the view cannot tell
    // when that is, and what it asked for before would be lost. Deleting its group removes its spy.
    void groupView()
    {
        auto group = groups->createEventGroup(EventGroupModel::VENT);
        QScopedPointer<QObject> view(createView());
        spyOn(view.data(), group->getUiId(), TvController::EventGroupModelType);
        QTRY_VERIFY(!itemsOf(view.data()).isEmpty());
        QCOMPARE(itemsOf(view.data()).first(), int(EventGroupModel::PRIORITY));
        edit(view.data(), EventGroupModel::TITLE, QStringLiteral("Lüften Ost"));
        QCOMPARE(group->getModel()->getName(), QStringLiteral("Lüften Ost"));

        const int uiId = group->getUiId();
        group.reset();
        groups->deleteEventGroup(uiId, EventGroupModel::VENT);
        QTRY_VERIFY(!view->property("propertySpy").value<QObject*>());
    }

    // Every spy call ends in "spied" once it is carried out, also when no group has the id (deleted while the
    // look-up ran): a row that covered the window while it waits is uncovered either way. A group's values come once
    // per call, and a view moved on to another group ends with that group's values.
    void spiedEndsEveryLookUp()
    {
        auto first = groups->createEventGroup(EventGroupModel::VENT);
        auto second = groups->createEventGroup(EventGroupModel::VENT);
        first->getModel()->setName(QStringLiteral("Nord"));
        second->getModel()->setName(QStringLiteral("Süd"));
        QScopedPointer<QObject> view(createView());
        QObject* propertySpy = view->property("propertySpy").value<QObject*>();
        QVERIFY(propertySpy);
        QSignalSpy spied(propertySpy, SIGNAL(spied()));

        spyOn(view.data(), first->getUiId(), TvController::EventGroupModelType);
        QTRY_COMPARE(spied.size(), 1);
        QCOMPARE(itemsOf(view.data()).count(int(EventGroupModel::PRIORITY)), 1);
        QVERIFY(itemsOf(view.data()).contains(int(EventGroupModel::TITLE)));

        // Moved on before the look-ups end: the last values shown are the second group's.
        view->setProperty("packets", QVariantList());
        stopSpyOn(view.data(), first->getUiId(), TvController::EventGroupModelType);
        spyOn(view.data(), second->getUiId(), TvController::EventGroupModelType);
        QTRY_COMPARE(spied.size(), 2);
        QCOMPARE(itemsOf(view.data()).count(int(EventGroupModel::PRIORITY)), 1);
        QString lastTitle;
        for (const QVariant& packet : view->property("packets").toList()) {
            if (packet.toList().value(0).toInt() == int(EventGroupModel::TITLE)) {
                lastTitle = packet.toList().value(1).toString();
            }
        }
        QCOMPARE(lastTitle, QStringLiteral("Süd"));
        // An edit reaches the second group alone.
        edit(view.data(), EventGroupModel::TITLE, QStringLiteral("West"));
        QCOMPARE(second->getModel()->getName(), QStringLiteral("West"));
        QCOMPARE(first->getModel()->getName(), QStringLiteral("Nord"));

        view->setProperty("packets", QVariantList());
        stopSpyOn(view.data(), second->getUiId(), TvController::EventGroupModelType);
        spyOn(view.data(), second->getUiId() + 1000, TvController::EventGroupModelType);
        QTRY_COMPARE(spied.size(), 3);
        QVERIFY(itemsOf(view.data()).isEmpty());
        QTest::qWait(20);
        QCOMPARE(spied.size(), 3);
    }
};

QTEST_MAIN(TestPropertySpy)
#include "tst_PropertySpy.moc"
