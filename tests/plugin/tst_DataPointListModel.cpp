/*
 * Runs the KNX and the bus data point list models against real module, event group and data point
 * registries and checks what each edit leaves in all of them. A test first creates containers in
 * the data point registry, enrols their sensors and actuators in groups if it needs memberships,
 * and then requests a list model for one CAN id and module. It edits through the model and reads
 * the effect back from the container, the groups or the registry. The registries are rebuilt for
 * every test row, so ids, names and addresses start afresh.
 */
#include "managers/DataPointManager.h"
#include "managers/EventGroupManager.h"
#include "managers/ModuleManager.h"
#include "model/modules/StandardModuleModel.h"
#include "plugin/BusBguDataPointListModel.h"
#include "plugin/KNXDataPointListModel.h"
#include "plugin/ViewListModelFactory.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

namespace {

constexpr char canId = 1;
constexpr char cmId = 0;
// These two ids must match the positions in the list given to addModules in init: cm comes first
// and is 0, imk second and is 1.
constexpr char imkId = 1; // the module registry numbers the modules in list order

// Adding a kind here also needs its own case in addPoint. Otherwise it lands in the default branch
// there and overwrites the notification flag.
const QVector<EventGroupModel::Type> flagKinds
    = { EventGroupModel::SHEV, EventGroupModel::VENT, EventGroupModel::WEATHER, EventGroupModel::NOTIFICATION };

bool isDataPoint(const SharedSensorActuator& element, int uiId)
{
    // The type is tested as well as the id, so an element of some other type that carries the same
    // id text is not counted. Elements hold the id as text, hence the conversion of the number.
    const SensorActuator::Type type = element->type();
    return (type == SensorActuator::BUS_DATA_POINT || type == SensorActuator::KNX_DATA_POINT_SENSOR
               || type == SensorActuator::KNX_DATA_POINT_ACTUATOR)
        && element->uiId() == QString::number(uiId);
}

// Sensors and actuators of the data point held by the groups of one kind.
int membersIn(EventGroupManager& groups, EventGroupModel::Type kind, int uiId)
{
    // Sensors and actuators are added together over all groups of the kind, so a KNX point that is
    // both in one group gives 2, and a point that was taken out gives 0.
    int count = 0;
    for (const auto& controller : groups.getEventGroupControllersOfType(kind)) {
        for (const auto& element : controller->getModel()->getSensors() + controller->getModel()->getActuators()) {
            count += isDataPoint(element, uiId) ? 1 : 0;
        }
    }
    return count;
}

int rowOf(const QAbstractItemModel& model, int uiId, int uiIdRole)
{
    // Searches by id because the tests should not depend on the order of the rows. The result is
    // -1 when no row matches, so a caller has to be sure that the point is listed.
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.data(model.index(row, 0), uiIdRole).toInt() == uiId) {
            return row;
        }
    }
    return -1;
}

} // namespace

class TestDataPointListModel : public QObject
{
    Q_OBJECT

private:
    // The tests own the three registries here; cleanup releases them in the reverse of the order
    // in which init creates them.
    QScopedPointer<ModuleManager> modules;
    QScopedPointer<EventGroupManager> groups;
    QScopedPointer<DataPointManager> points;
    // Shared with the module registry. They are kept here so that enrol can read the sensors and
    // actuators that the modules made for a data point.
    QSharedPointer<StandardModuleModel> cm;
    QSharedPointer<StandardModuleModel> imk;

    // A KNX data point with one input and one output address, or a bus data point, ticked for the given kinds.
    QSharedPointer<DataPointContainerModel> addPoint(bool knx, const QVector<EventGroupModel::Type>& kinds)
    {
        // The last argument becomes the name of the point, and the tests later recognise untouched
        // or newly added points by "KNX" and "HSE".
        const auto controller = knx ? points->addContainer(canId, imkId, DataPointContainerModel::BUS_KNX, "KNX")
                                    : points->addContainer(canId, cmId, DataPointContainerModel::BUS_DETECTOR, "HSE");
        const auto container = controller->getModel();
        // With an input and an output address the KNX point becomes a sensor and an actuator,
        // which is where the count of 2 per group in clearingAGroupFlag comes from. A bus point
        // gets no address here, as it already holds one after its creation.
        if (knx) {
            container->addAddress(1);
            container->addOutputAddress(1);
        }
        // Every flag is written, also with false, so the result does not depend on the defaults of
        // a new container. With only SHEV in kinds, isShev becomes true and the other three false.
        for (EventGroupModel::Type kind : flagKinds) {
            const bool on = kinds.contains(kind);
            switch (kind) {
            case EventGroupModel::SHEV:
                container->setIsShev(on);
                break;
            case EventGroupModel::VENT:
                container->setIsVent(on);
                break;
            case EventGroupModel::WEATHER:
                container->setIsWeather(on);
                break;
            default:
                container->setIsNotification(on);
                break;
            }
        }
        return container;
    }

    // Puts the data point's sensors and actuators, as its module made them, into the first group of each kind.
    void enrol(const QSharedPointer<DataPointContainerModel>& container)
    {
        const auto module = container->getProtocol() == DataPointContainerModel::BUS_KNX ? imk : cm;
        for (EventGroupModel::Type kind : flagKinds) {
            QVector<SharedSensorActuator> sensors;
            QVector<SharedSensorActuator> actuators;
            for (const auto& element : module->getSensorsActuators()) {
                // A module keeps separate elements for each kind a point is used for, so the kind
                // is matched along with the id. For a kind the point is not ticked for, both lists
                // stay empty.
                if (element->eventGroupType() == kind && isDataPoint(element, container->getUiId())) {
                    (element->type() == SensorActuator::KNX_DATA_POINT_ACTUATOR ? actuators : sensors).append(element);
                }
            }
            // Taking the first controller requires that a group of this kind exists; init creates
            // one for each entry of flagKinds.
            const int group = groups->getEventGroupControllersOfType(kind).first()->getUiId();
            groups->addSensorsToEventGroup(group, sensors);
            groups->addActuatorsToEventGroup(group, actuators);
        }
    }

    DataPointListModel* listModel(bool knx)
    {
        // The caller takes ownership of the returned model, which is why the tests put it into a
        // scoped pointer. The cast gives null if the object is not a DataPointListModel.
        QObject* model = knx ? points->getKNXListModel(canId, imkId) : points->getBusBGUListModel(canId, cmId);
        return qobject_cast<DataPointListModel*>(model);
    }

private slots:
    // The registries hand out the views' list models through the bridge's factory.
    void initTestCase() { ViewListModelFactory::install(); }

    void init()
    {
        modules.reset(new ModuleManager(nullptr));
        cm = StandardModuleModel::createModule(StandardModuleModel::CM, QString(), cmId, canId, 0);
        imk = StandardModuleModel::createModule(StandardModuleModel::IMK, QString(), imkId, canId, 0);
        // The order of this list decides the module ids, so swapping the two would break cmId and
        // imkId.
        modules->addModules(canId, { cm, imk });
        groups.reset(new EventGroupManager(nullptr));
        for (EventGroupModel::Type kind : flagKinds) {
            groups->createEventGroup(kind);
        }
        points.reset(new DataPointManager(nullptr));
    }

    void cleanup()
    {
        points.reset();
        groups.reset();
        modules.reset();
    }

    // Each role reads and writes its own field of the container and nothing else.
    void roles_data()
    {
        // "written" goes into setData and "read" is what data returns afterwards. "key" and
        // "stored" name the one entry of the serialized container that may change; an empty key
        // means that the container must stay exactly as it was.
        QTest::addColumn<bool>("knx");
        QTest::addColumn<int>("initialMode");
        QTest::addColumn<int>("role");
        QTest::addColumn<QByteArray>("roleName");
        QTest::addColumn<QVariant>("written");
        QTest::addColumn<QVariant>("read");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        // Held as an int because the column is declared as int and the test framework insists on
        // the exact type when a row is filled.
        const int bgu = DataPointContainerModel::BUS_BGU;
        QTest::newRow("knx name") << true << 0 << 257 << QByteArray("name") << QVariant(QStringLiteral("Süd"))
                                  << QVariant(QStringLiteral("Süd")) << "name" << QVariant(QStringLiteral("Süd"));
        // A number written to the name is kept as text: 42 goes in, "42" comes out and is stored.
        QTest::newRow("knx name as text") << true << 0 << 257 << QByteArray("name") << QVariant(42)
                                          << QVariant(QStringLiteral("42")) << "name" << QVariant("42");
        QTest::newRow("knx shev") << true << 0 << 258 << QByteArray("add_to_shev") << QVariant(true) << QVariant(true)
                                  << "isShev" << QVariant(true);
        QTest::newRow("knx weather") << true << 0 << 259 << QByteArray("add_to_weather") << QVariant(true)
                                     << QVariant(true) << "isWeather" << QVariant(true);
        QTest::newRow("knx vent") << true << 0 << 260 << QByteArray("add_to_vent") << QVariant(true) << QVariant(true)
                                  << "isVent" << QVariant(true);
        QTest::newRow("knx notification") << true << 0 << 261 << QByteArray("add_to_notification") << QVariant(true)
                                          << QVariant(true) << "isNotifi" << QVariant(true);
        QTest::newRow("knx vent switch mode")
            << true << 0 << 262 << QByteArray("vent_switch_mode") << QVariant(int(DataPointContainerModel::CONTINIOUS))
            << QVariant(12) << "vMode" << QVariant(12);
        QTest::newRow("knx description") << true << 0 << 263 << QByteArray("point_description")
                                         << QVariant(QStringLiteral("Nord")) << QVariant(QStringLiteral("Nord"))
                                         << "desc" << QVariant(QStringLiteral("Nord"));
        // The write is still accepted, but nothing is stored. The invalid "read" value tells
        // roles() to expect the id of the container instead of 999.
        QTest::newRow("knx ui id is read only")
            << true << 0 << 264 << QByteArray("ui_id") << QVariant(999) << QVariant() << QString() << QVariant();
        QTest::newRow("knx other role") << true << 0 << 265 << QByteArray() << QVariant(1) << QVariant() << QString()
                                        << QVariant();

        // The bus model numbers its roles differently from 258 on: 258 is the mode here but the
        // SHEV flag for KNX, and 262 is the id here but the vent switch mode for KNX.
        QTest::newRow("bus name") << false << bgu << 257 << QByteArray("name") << QVariant(QStringLiteral("Flur"))
                                  << QVariant(QStringLiteral("Flur")) << "name" << QVariant(QStringLiteral("Flur"));
        // The mode is a boolean to the view but a number in the container: false is stored as 2
        // and true as 1. Both rows start from the opposite mode, so a write that did nothing would
        // be noticed.
        QTest::newRow("bus mode false") << false << bgu << 258 << QByteArray("mode") << QVariant(false)
                                        << QVariant(false) << "mode" << QVariant(2);
        QTest::newRow("bus mode true") << false << int(DataPointContainerModel::SMOKEDETECTOR) << 258
                                       << QByteArray("mode") << QVariant(true) << QVariant(true) << "mode"
                                       << QVariant(1);
        QTest::newRow("bus mode none reads false")
            << false << int(DataPointContainerModel::NONE) << 262 << QByteArray("ui_id") << QVariant(5) << QVariant()
            << QString() << QVariant();
        // Bus points start with SHEV ticked in roles(), so writing false is a real change.
        QTest::newRow("bus shev cleared") << false << bgu << 259 << QByteArray("add_to_shev") << QVariant(false)
                                          << QVariant(false) << "isShev" << QVariant(false);
        QTest::newRow("bus vent") << false << bgu << 260 << QByteArray("add_to_vent") << QVariant(true)
                                  << QVariant(true) << "isVent" << QVariant(true);
        QTest::newRow("bus description") << false << bgu << 261 << QByteArray("description")
                                         << QVariant(QStringLiteral("EG")) << QVariant(QStringLiteral("EG")) << "desc"
                                         << QVariant(QStringLiteral("EG"));
        QTest::newRow("bus other role") << false << bgu << 263 << QByteArray() << QVariant(1) << QVariant() << QString()
                                        << QVariant();
    }

    void roles()
    {
        QFETCH(bool, knx);
        QFETCH(int, initialMode);
        QFETCH(int, role);
        QFETCH(QByteArray, roleName);
        QFETCH(QVariant, written);
        QFETCH(QVariant, read);
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        const QVector<EventGroupModel::Type> kinds
            = knx ? QVector<EventGroupModel::Type> {} : QVector<EventGroupModel::Type> { EventGroupModel::SHEV };
        // An extra point fills row 0, so the edited one is in row 1. A model that ignored the row
        // of the index would then change the wrong point and fail.
        addPoint(knx, kinds);
        const auto container = addPoint(knx, kinds);
        container->setMode(initialMode);
        QScopedPointer<QAbstractItemModel> model(listModel(knx));
        // Checks the model's consistency while the test runs and reports breaches as test
        // failures. It is declared after the model and is therefore destroyed before it.
        QAbstractItemModelTester tester(model.data(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->roleNames().value(role), roleName);
        const int uiIdRole = knx ? 264 : 262;
        const QModelIndex index = model->index(1, 0);
        QCOMPARE(model->data(index, uiIdRole).toInt(), container->getUiId());
        if (!knx) {
            QCOMPARE(model->data(index, 258).toBool(), initialMode == DataPointContainerModel::BUS_BGU);
        }

        QSignalSpy changes(model.data(), &QAbstractItemModel::dataChanged);
        // The snapshot is taken before the write and only the expected entry is replaced, so
        // comparing the whole map also catches a role that touches a second field.
        QVariantMap expected = container->serialize();
        if (!key.isEmpty()) {
            expected.insert(key, stored);
        }
        QVERIFY(model->setData(index, written, role));
        QCOMPARE(container->serialize(), expected);
        // An invalid "read" has two meanings. For the id role the id of the container is expected;
        // for an unknown role, such as 265 for KNX, the model must really return an invalid value.
        QCOMPARE(model->data(index, role), read.isValid() || role != uiIdRole ? read : QVariant(container->getUiId()));
        // A successful write through setData emits no dataChanged; adding that signal to the
        // models would make this check fail.
        QCOMPARE(changes.count(), 0);
        // The first row is another data point and keeps its values.
        QCOMPARE(model->data(model->index(0, 0), 257).toString(), QString(knx ? "KNX" : "HSE"));
        // With two rows, row 2 is one past the end, so the write is refused and the read gives
        // nothing.
        QVERIFY(!model->setData(model->index(2, 0), written, role));
        QVERIFY(!model->data(model->index(2, 0), role).isValid());
    }

    // Clearing a group flag takes the data point out of the groups of that kind only; setting it again adds it to
    // no group by itself.
    void clearingAGroupFlag_data()
    {
        QTest::addColumn<bool>("knx");
        QTest::addColumn<int>("role");
        QTest::addColumn<int>("kind");
        QTest::newRow("knx shev") << true << 258 << int(EventGroupModel::SHEV);
        QTest::newRow("knx weather") << true << 259 << int(EventGroupModel::WEATHER);
        QTest::newRow("knx vent") << true << 260 << int(EventGroupModel::VENT);
        QTest::newRow("knx notification") << true << 261 << int(EventGroupModel::NOTIFICATION);
        QTest::newRow("bus shev") << false << 259 << int(EventGroupModel::SHEV);
        QTest::newRow("bus vent") << false << 260 << int(EventGroupModel::VENT);
    }

    void clearingAGroupFlag()
    {
        QFETCH(bool, knx);
        QFETCH(int, role);
        QFETCH(int, kind);
        // The bus model offers group flags for SHEV and vent only, so a bus point is enrolled in
        // just those two kinds.
        const QVector<EventGroupModel::Type> kinds
            = knx ? flagKinds : QVector<EventGroupModel::Type> { EventGroupModel::SHEV, EventGroupModel::VENT };
        const auto edited = addPoint(knx, kinds);
        const auto other = addPoint(knx, kinds);
        enrol(edited);
        enrol(other);
        const int perGroup = knx ? 2 : 1; // a KNX point with outputs is a sensor and an actuator
        // Confirms that the enrolment worked; without it, a count of 0 after the clearing would
        // prove nothing.
        for (EventGroupModel::Type k : kinds) {
            QCOMPARE(membersIn(*groups, k, edited->getUiId()), perGroup);
        }
        QScopedPointer<QAbstractItemModel> model(listModel(knx));
        const QModelIndex index = model->index(rowOf(*model, edited->getUiId(), knx ? 264 : 262), 0);

        QVERIFY(model->setData(index, false, role));
        QVERIFY(!edited->isInEventGroup(EventGroupModel::Type(kind)));
        for (EventGroupModel::Type k : kinds) {
            // For the row "knx shev" the edited point drops from 2 to 0 in the SHEV groups and
            // stays at 2 for the other three kinds, while the second point keeps 2 everywhere.
            QCOMPARE(membersIn(*groups, k, edited->getUiId()), k == kind ? 0 : perGroup);
            QCOMPARE(membersIn(*groups, k, other->getUiId()), perGroup);
        }

        QVERIFY(model->setData(index, true, role));
        QVERIFY(edited->isInEventGroup(EventGroupModel::Type(kind)));
        QCOMPARE(membersIn(*groups, EventGroupModel::Type(kind), edited->getUiId()), 0);
    }

    void addAndDelete_data()
    {
        QTest::addColumn<bool>("knx");
        QTest::newRow("knx") << true;
        QTest::newRow("bus") << false;
    }

    void addAndDelete()
    {
        QFETCH(bool, knx);
        const int uiIdRole = knx ? 264 : 262;
        const auto first = addPoint(knx, { EventGroupModel::SHEV, EventGroupModel::VENT });
        enrol(first);
        // Data points of the other protocol and of another module are not the model's.
        const auto foreign = addPoint(!knx, { EventGroupModel::SHEV });
        // Module 9 is not among the registered modules; the point differs from the KNX model's own
        // points by its module id alone.
        const auto otherModule = points->addContainer(canId, 9, DataPointContainerModel::BUS_KNX, "X")->getModel();
        QScopedPointer<DataPointListModel> model(listModel(knx));
        QAbstractItemModelTester tester(model.data(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model->rowCount(), 1);

        // The new point has to appear at the end of the list and also as the last entry of the
        // registry, with the protocol, CAN id and module of the model.
        model->addNewDataPoint();
        QCOMPARE(model->rowCount(), 2);
        const QModelIndex added = model->index(1, 0);
        QCOMPARE(model->data(added, 257).toString(), QString(knx ? "KNX" : "HSE"));
        const int addedId = model->data(added, uiIdRole).toInt();
        const auto registered = points->getDataPoint(static_cast<uint>(addedId));
        QVERIFY(!registered.isNull());
        QCOMPARE(points->getContainerControllers().last()->getModel(), registered);
        QCOMPARE(registered->getProtocol(),
            int(knx ? DataPointContainerModel::BUS_KNX : DataPointContainerModel::BUS_DETECTOR));
        QCOMPARE(int(registered->getCanId()), int(canId));
        QCOMPARE(int(registered->getModuleId()), int(knx ? imkId : cmId));
        if (!knx) {
            // The first bus data point holds address 1.
            QCOMPARE(registered->getAddresses(), QVector<uint> { 2 });
        }

        // Deleting takes the data point out of the registry and out of every group.
        model->deleteDataPoint(0);
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(model->data(model->index(0, 0), uiIdRole).toInt(), addedId);
        QVERIFY(points->getDataPoint(static_cast<uint>(first->getUiId())).isNull());
        for (EventGroupModel::Type k : flagKinds) {
            QCOMPARE(membersIn(*groups, k, first->getUiId()), 0);
        }
        // Must be announced before the call that logs it, and the test fails if the message does
        // not come. One row is left at this point, so row 1 is out of range.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("deleteDataPoint: row out of range"));
        // Watches the signal sent before a removal, which shows that the model does not even begin
        // one.
        QSignalSpy removals(model.data(), &QAbstractItemModel::rowsAboutToBeRemoved);
        model->deleteDataPoint(1);
        QCOMPARE(removals.count(), 0);

        model->deleteAllDataPoints();
        QCOMPARE(model->rowCount(), 0);
        QVERIFY(points->getDataPoint(static_cast<uint>(addedId)).isNull());
        // The comparison includes the order: the two points that do not belong to the model remain
        // in the sequence in which they were created.
        QCOMPARE(points->getDataPoints(), (QVector<QSharedPointer<DataPointContainerModel>> { foreign, otherModule }));

        // An empty list is reset and nothing else changes.
        QSignalSpy resets(model.data(), &QAbstractItemModel::modelReset);
        model->deleteAllDataPoints();
        QCOMPARE(resets.count(), 1);
        QCOMPARE(points->getDataPoints().size(), 2);
    }

    // Without the registry (the plug-in not initialised) nothing is added or deleted; deleting all only empties the
    // list.
    void withoutRegistry()
    {
        addPoint(true, {});
        addPoint(true, {});
        // The model is requested while the registry is still set, so it starts with both points in
        // its list.
        QScopedPointer<QObject> object(points->getKNXListModel(canId, imkId));
        auto* model = qobject_cast<KNXDataPointListModel*>(object.data());
        QVERIFY(model != nullptr);
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // This clears only the global access to the registry. The manager itself still belongs to
        // the test, which goes on to read its points directly at the end.
        DataPointManager::setInstance(nullptr);
        QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
        model->addNewDataPoint();
        QCOMPARE(inserted.count(), 0);
        // The row is valid, so it is the absent registry that stops the deletion and leaves both
        // rows in place.
        model->deleteDataPoint(0);
        QCOMPARE(model->rowCount(), 2);
        model->deleteAllDataPoints();
        QCOMPARE(model->rowCount(), 0);
        // The list is empty now, yet both points are still registered.
        QCOMPARE(points->getDataPoints().size(), 2);
    }
};

// Runs without a GUI application, as the list models are tested here without any window.
QTEST_GUILESS_MAIN(TestDataPointListModel)
#include "tst_DataPointListModel.moc"
