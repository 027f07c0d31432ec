/*
 * Checks the registry of event groups: numbering them by priority within their kind, telling
 * whether two groups are the same one, registering a whole read, adding and removing members, and
 * reporting relay usage. Before each test the fixture builds a fresh registry with two vent, two
 * SHEV and one weather group, and tests reach them by the ui ids it stores. Groups and members are
 * shared pointers, so a group can still be inspected after the registry dropped it. A local
 * registry takes over the role of shared instance on construction, so tests call the registry they
 * mean directly.
 */
#include "base/HandedOverCall.h"
#include "managers/EventGroupManager.h"
#include "managers/KnxGroupController.h"
#include "managers/NotificationGroupController.h"
#include "managers/ShevGroupController.h"
#include "managers/VentGroupController.h"
#include "managers/WeatherGroupController.h"
#include "model/eventgroups/KnxGroup.h"
#include "model/eventgroups/Shev.h"
#include "model/eventgroups/Vent.h"
#include "model/modules/DataPointActuator.h"
#include "model/modules/DataPointSensor.h"
#include "model/modules/DriveLineActuator.h"
#include "model/modules/SimpleRelayActuator.h"
#include "model/modules/SmokeDetectorSensor.h"
#include "model/modules/StandardModuleModel.h"
#include "plugin/AutomationListModel.h"
#include "plugin/ViewListModelFactory.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

Q_DECLARE_METATYPE(QList<int>)

// A group of a read as a registration table names it: its kind, its stored priority, and a name of its own.
struct ReadGroup
{
    EventGroupModel::Type type;
    // Set on the model before it is registered. The name is not part of the row: it comes from the
    // group's place in the list, such as "read 3".
    int priority;
};
Q_DECLARE_METATYPE(QList<ReadGroup>)

namespace {

// The line picks between the two detectors of a module: 1 counts as SMOKE_DETECTOR_ONE and 2 as
// SMOKE_DETECTOR_TWO, which the group counting test relies on.
SharedSensorActuator smoke(char canId, char moduleId, int line = 1)
{
    return SharedSensorActuator(new SmokeDetectorSensor(canId, moduleId, StandardModuleModel::CM, line));
}

SharedSensorActuator driveLine(char canId, char moduleId, int groupType)
{
    return SharedSensorActuator(new DriveLineActuator(canId, moduleId, StandardModuleModel::DM, groupType));
}

// The function is a plain number, cast to the enum, so that a test can build two relays on one
// output that differ in nothing else.
SharedSensorActuator relay(char canId, char moduleId, int output, int groupType, int function = 1)
{
    return SharedSensorActuator(new SimpleRelayActuator(canId, moduleId, StandardModuleModel::RM6, output, groupType,
        static_cast<SimpleRelayActuator::RelayActuatorFunction>(function)));
}

// The order is the registry's and is not sorted here, so one comparison checks both numbering and
// sequence.
QList<int> priorities(const EventGroupManager& manager, EventGroupModel::Type type)
{
    QList<int> result;
    for (const auto& controller : manager.getEventGroupControllersOfType(type)) {
        result.append(controller->getModel()->getPriority());
    }
    return result;
}

// Members named by letters: each letter a member of its own, equal wherever the same letter stands.
QVector<SharedSensorActuator> members(const QString& letters, bool actuators)
{
    QVector<SharedSensorActuator> result;
    for (QChar letter : letters) {
        // Letter a becomes module 0 and b module 1. The letters of "aab" thus give modules 0, 0
        // and 1, with a new object for each letter, so equality has to come from the content.
        const char moduleId = static_cast<char>(letter.unicode() - 'a');
        result.append(actuators ? driveLine(1, moduleId, EventGroupModel::SHEV) : smoke(1, moduleId));
    }
    return result;
}

// The registry in its global order: each group's kind, name and priority, and the controllers that pass their
// signals on to it.
QStringList registryState(EventGroupManager& manager)
{
    QStringList state;
    // Counts signals that come through the registry. A controller that was never connected adds
    // none and one connected twice adds two, so with five groups each wired once the last entry is
    // "passed on 5".
    QSignalSpy passedOn(&manager, &EventGroupManager::controlUnitUsage);
    for (const auto& controller : manager.getEventGroupControllers()) {
        const auto model = controller->getModel();
        state.append(QStringLiteral("%1 %2 %3").arg(model->getType()).arg(model->getName()).arg(model->getPriority()));
        emit controller->controlUnitUsage(1, false, controller->getUiId());
    }
    state.append(QStringLiteral("passed on %1").arg(passedOn.count()));
    return state;
}

} // namespace

class TestEventGroupManager : public QObject
{
    Q_OBJECT

private:
    QScopedPointer<EventGroupManager> manager;
    // Ui ids in order of creation: vent.at(0) is V0 and vent.at(1) is V1, and shev is filled the
    // same way.
    QList<int> vent;
    QList<int> shev;
    int weather = 0;

private slots:
    // The registries hand out the views' list models through the bridge's factory.
    void initTestCase() { ViewListModelFactory::install(); }

    void init()
    {
        manager.reset(new EventGroupManager(nullptr));
        vent.clear();
        shev.clear();
        // Distinct names, so no two new groups count as the same group.
        for (int i = 0; i < 2; ++i) {
            // Vent and SHEV groups are created in turn, so an order by kind cannot come from the
            // order of creation.
            auto c = manager->createEventGroup(EventGroupModel::VENT);
            c->getModel()->setName(QStringLiteral("V%1").arg(i));
            vent.append(c->getUiId());
            auto s = manager->createEventGroup(EventGroupModel::SHEV);
            s->getModel()->setName(QStringLiteral("S%1").arg(i));
            shev.append(s->getUiId());
        }
        weather = manager->createEventGroup(EventGroupModel::WEATHER)->getUiId();
    }

    void cleanup() { manager.reset(); }

    void emptyRegistry()
    {
        // A second registry beside the fixture's. Its constructor takes over the shared instance,
        // as the last check of this test shows.
        EventGroupManager empty(nullptr);
        QCOMPARE(empty.rowCount(), 0);
        QVERIFY(empty.getEventGroupController(5).isNull());
        QSignalSpy messages(&empty, &EventGroupManager::newStatusMessage);
        empty.deleteEventGroup(5);
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.first().first().toString(), QStringLiteral("#deletion failed! #no event group found"));
        QVERIFY(empty.createEventGroup(EventGroupModel::NONE).isNull());
        QCOMPARE(empty.rowCount(), 0);
        empty.deleteAllEventGroupsOfType(EventGroupModel::NONE);
        QCOMPARE(messages.last().first().toString(), QStringLiteral("#deletion failed!"));
        QCOMPARE(EventGroupManager::instance(), &empty);
    }

    void prioritiesByBand()
    {
        // Within a kind the earliest group has the highest number: V0 is 2 and V1 is 1, weather is
        // 4, S0 is 7 and S1 is 6. A new notification group gets 0, below them all.
        QCOMPARE(priorities(*manager, EventGroupModel::VENT), (QList<int> { 2, 1 }));
        QCOMPARE(priorities(*manager, EventGroupModel::WEATHER), (QList<int> { 4 }));
        QCOMPARE(priorities(*manager, EventGroupModel::SHEV), (QList<int> { 7, 6 }));
        auto notification = manager->createEventGroup(EventGroupModel::NOTIFICATION);
        QCOMPARE(notification->getModel()->getPriority(), 0);
        // Rows: KNX, NOTIFICATION, VENT, WEATHER, SHEV.
        QCOMPARE(manager->rowCount(), 6);
        QCOMPARE(manager->data(manager->index(0), 258).toInt(), int(EventGroupModel::NOTIFICATION));
        QCOMPARE(manager->data(manager->index(5), 258).toInt(), int(EventGroupModel::SHEV));
        QCOMPARE(manager->data(manager->index(1), 257).toString(), QStringLiteral("V0"));
        // Role 0, Qt::DisplayRole, is not served. Six groups fill rows 0 to 5, so index(6) is
        // invalid and gives an invalid value.
        QVERIFY(!manager->data(manager->index(1), 0).isValid());
        QVERIFY(!manager->data(manager->index(6), 257).isValid());
        QCOMPARE(manager->roleNames().value(257), QByteArray("type"));
    }

    void move_data()
    {
        // This column and the entries of order are creation indexes of three vent groups, and a
        // negative delta moves towards higher priority. The third by -2 goes from place 2 to place
        // 0, giving 2, 0, 1. The second by +2 would reach place 3, outside 0 to 2, so it is
        // refused with a message.
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("delta");
        QTest::addColumn<bool>("logged");
        QTest::addColumn<QList<int>>("order");
        QTest::newRow("first by -1") << 0 << -1 << true << QList<int> { 0, 1, 2 };
        QTest::newRow("by 0") << 1 << 0 << false << QList<int> { 0, 1, 2 };
        QTest::newRow("second by +1") << 1 << 1 << false << QList<int> { 0, 2, 1 };
        QTest::newRow("third by -2") << 2 << -2 << false << QList<int> { 2, 0, 1 };
        QTest::newRow("second by +2") << 1 << 2 << true << QList<int> { 0, 1, 2 };
    }

    void move()
    {
        QFETCH(int, which);
        QFETCH(int, delta);
        QFETCH(bool, logged);
        QFETCH(QList<int>, order);
        // The third vent group makes a move by two places possible; the fixture has only two.
        vent.append(manager->createEventGroup(EventGroupModel::VENT)->getUiId());
        manager->getEventGroupController(vent.last())->getModel()->setName(QStringLiteral("V2"));
        if (logged) {
            QTest::ignoreMessage(QtCriticalMsg, "index out of limits");
        }
        // Any priority set by hand is replaced by the numbering, even when nothing moves.
        manager->getEventGroupController(vent.first())->getModel()->setPriority(40);
        manager->moveEventGroup(vent.at(which), delta, EventGroupModel::VENT);
        QList<int> actual;
        for (const auto& c : manager->getEventGroupControllersOfType(EventGroupModel::VENT)) {
            actual.append(vent.indexOf(c->getUiId()));
        }
        QCOMPARE(actual, order);
        // The numbering follows the new order, so it is 3, 2, 1 whichever group stands where, also
        // after a refused move.
        QCOMPARE(priorities(*manager, EventGroupModel::VENT), (QList<int> { 3, 2, 1 }));
    }

    void registrationIsOnce()
    {
        auto controller = manager->getEventGroupController(vent.first());
        // The 9 is a marker: a new numbering would turn it back into 1.
        manager->getEventGroupController(vent.last())->getModel()->setPriority(9);
        manager->addEventGroup(EventGroupModel::VENT, controller);
        QCOMPARE(manager->getEventGroupControllersOfType(EventGroupModel::VENT).size(), 2);
        // Not renumbered the second time.
        QCOMPARE(manager->getEventGroupController(vent.last())->getModel()->getPriority(), 9);
    }

    void sortByPriorityIsStable()
    {
        QList<QSharedPointer<EventGroupModel>> groups;
        for (int p : { 1, 3, 3, 2 }) {
            // The name is the index before appending, so priorities 1, 3, 3, 2 belong to groups 0
            // to 3. Sorted downwards, groups 1 and 2 share priority 3 and keep their order, then
            // come 3 and 0.
            auto g = EventGroupModel::getNewModel(EventGroupModel::SHEV, QString::number(groups.size()));
            g->setPriority(p);
            groups.append(g);
        }
        EventGroupManager::sortByPriority(groups);
        QStringList names;
        for (const auto& g : groups) {
            names.append(g->getName());
        }
        QCOMPARE(names, (QStringList { "1", "2", "3", "0" }));
    }

    // Two groups alike in name, kind, priority and counts but with other members are two groups; copies apart only in
    // the priority the registry numbers are one.
    void listDuplicateTestComparesMembers()
    {
        auto a = EventGroupModel::getNewModel(EventGroupModel::KNX, QString());
        auto b = EventGroupModel::getNewModel(EventGroupModel::KNX, QString());
        auto c = EventGroupModel::getNewModel(EventGroupModel::KNX, QString());
        // Groups a and c hold equal but separate drive lines on module 0, b one on module 1, so b
        // differs from a in the member alone.
        a->addActuator(driveLine(1, 0, EventGroupModel::KNX));
        b->addActuator(driveLine(1, 1, EventGroupModel::KNX));
        c->addActuator(driveLine(1, 0, EventGroupModel::KNX));
        const QList<QSharedPointer<EventGroupModel>> list { a };
        QVERIFY(!EventGroupManager::isEventGroupInList(b, list));
        QVERIFY(EventGroupManager::isEventGroupInList(c, list));
        QVERIFY(!EventGroupManager::isEventGroupInList(c, {}));
        c->setPriority(a->getPriority() + 7);
        QVERIFY(EventGroupManager::isEventGroupInList(c, list));
        // The description, unlike the priority, is part of what makes a group the same.
        c->setDescription(QStringLiteral("set by the user"));
        QVERIFY(!EventGroupManager::isEventGroupInList(c, list));
    }

    // Two groups are one only when they hold the same members, each as often: a group holding a member twice is not
    // the one holding it and another, whichever is asked. Every test of the same group asks so: the list duplicate
    // test, the registration test and the registration itself.
    void sameGroupHoldsEachMemberAsOften_data()
    {
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("other");
        QTest::addColumn<bool>("same");
        QTest::newRow("a twice against a and b") << "aa"
                                                 << "ab" << false;
        QTest::newRow("a and b against b and a") << "ab"
                                                 << "ba" << true;
        // Same size and same set of letters, so only counting each member finds the difference: a
        // stands twice on one side and once on the other.
        QTest::newRow("a twice and b against a and b twice") << "aab"
                                                             << "abb" << false;
        QTest::newRow("a, b and a against a twice and b") << "aba"
                                                          << "aab" << true;
        QTest::newRow("a against a twice") << "a"
                                           << "aa" << false;
    }

    void sameGroupHoldsEachMemberAsOften()
    {
        QFETCH(QString, own);
        QFETCH(QString, other);
        QFETCH(bool, same);
        for (bool actuators : { false, true }) {
            const auto group = [actuators](const QString& letters) {
                // Name and kind are fixed, so a difference found between the groups comes from
                // their members.
                auto shev = EventGroupModel::getNewModel(EventGroupModel::SHEV, QStringLiteral("S"));
                if (actuators) {
                    shev->setActuators(members(letters, true));
                } else {
                    shev->setSensors(members(letters, false));
                }
                return shev;
            };
            const auto x = group(own);
            const auto y = group(other);
            // Asked both ways round, since a test that only looks for each own member in the other
            // group would find "aa" inside "ab".
            QCOMPARE(x->isSameGroup(*y), same);
            QCOMPARE(y->isSameGroup(*x), same);
            QCOMPARE(EventGroupManager::isEventGroupInList(x, { y }), same);
            QCOMPARE(EventGroupManager::isEventGroupInList(y, { x }), same);

            for (const auto& [first, second] : { std::make_pair(x, y), std::make_pair(y, x) }) {
                EventGroupManager registry(nullptr);
                registry.addEventGroup(EventGroupModel::SHEV, EventGroupManager::controllerFor(first));
                // The second with the first's ui id, as the copies of one group would have.
                const auto added = EventGroupManager::controllerFor(second);
                first->setUiId(second->getUiId());
                QCOMPARE(registry.isEventGroupRegistered(added), same);
                registry.addEventGroup(EventGroupModel::SHEV, added);
                // A group taken for the same is turned away and leaves one row; otherwise both are
                // kept.
                QCOMPARE(registry.rowCount(), same ? 1 : 2);
            }
        }
    }

    // The groups of a read registered together end as adding them one by one leaves them: the same groups in the same
    // order, the same priorities and every registered controller passing its signals on, also where the
    // registration test turns a group away (a model listed twice, or registered already) and where no group passes
    // and nothing is numbered again.
    void readGroupsRegisterAsOneByOne_data()
    {
        QTest::addColumn<QList<ReadGroup>>("before");
        QTest::addColumn<QList<ReadGroup>>("read");
        // Each entry picks a model for the list: 0 and up is a place in read, -1, -2 and -3 are
        // the first, second and third group of before, and -100 is a null pointer.
        QTest::addColumn<QList<int>>("listed");
        QTest::addColumn<bool>("sorted");
        using T = EventGroupModel;
        const QList<ReadGroup> none;
        const QList<ReadGroup> mixed { { T::SHEV, 7 }, { T::VENT, 2 }, { T::WEATHER, 4 }, { T::SHEV, 6 },
            { T::VENT, 1 }, { T::NOTIFICATION, 3 }, { T::KNX, 9 }, { T::VENT, 12 } };
        QTest::newRow("every kind, sorted by priority")
            << none << mixed << QList<int> { 0, 1, 2, 3, 4, 5, 6, 7 } << true;
        QTest::newRow("every kind, as listed") << none << mixed << QList<int> { 0, 1, 2, 3, 4, 5, 6, 7 } << false;
        // Twelve entries name eight models; 0, 1, 5 and 6 come twice and must register once.
        QTest::newRow("a model listed twice")
            << none << mixed << QList<int> { 0, 1, 0, 2, 3, 1, 4, 5, 5, 6, 6, 7 } << true;
        QTest::newRow("models registered before") << QList<ReadGroup> { { T::VENT, 0 }, { T::SHEV, 0 }, { T::KNX, 0 } }
                                                  << mixed << QList<int> { -1, 0, 1, -2, 2, 3, -3, 4, 5, 6, 7 } << true;
        QTest::newRow("groups registered before, none of the read")
            << QList<ReadGroup> { { T::VENT, 0 }, { T::WEATHER, 0 }, { T::SHEV, 0 } } << mixed
            << QList<int> { 0, 1, 2, 3, 4, 5, 6, 7 } << true;
        // Nothing new is listed, so the priority 40 set by hand on the first group shows whether
        // the registry was numbered again without need.
        QTest::newRow("only models registered before")
            << QList<ReadGroup> { { T::VENT, 0 }, { T::SHEV, 0 } } << none << QList<int> { -2, -1, -1 } << false;
        QTest::newRow("no group") << QList<ReadGroup> { { T::VENT, 0 } } << none << QList<int>() << false;
        // The list holds a NONE group, a null pointer, a vent group and a group with kind value 4.
        // It is not sorted, so the null entry is not passed to sortByPriority.
        QTest::newRow("groups of no kind and none at all")
            << none << QList<ReadGroup> { { T::NONE, 5 }, { T::VENT, 1 }, { static_cast<T::Type>(4), 2 } }
            << QList<int> { 0, -100, 1, 2 } << false;
    }

    void readGroupsRegisterAsOneByOne()
    {
        QFETCH(QList<ReadGroup>, before);
        QFETCH(QList<ReadGroup>, read);
        QFETCH(QList<int>, listed);
        QFETCH(bool, sorted);

        // The same registry and read made twice: registered once with addEventGroups and once group by group.
        const auto registryAndRead = [&](EventGroupManager& registry) {
            // Each call makes its own groups and models, so the two registries share none of them
            // and one registration cannot affect the other.
            QList<QSharedPointer<EventGroupModel>> registered;
            for (const ReadGroup& group : before) {
                auto controller = registry.createEventGroup(group.type);
                controller->getModel()->setName(QStringLiteral("before %1").arg(registered.size()));
                registered.append(controller->getModel());
            }
            // A priority set by hand stays unless the read numbers the groups again.
            if (!registered.isEmpty()) {
                registered.first()->setPriority(40);
            }
            // The second carries an id other than its controller's, as a model given another id since does.
            if (registered.size() >= 2) {
                registered.at(1)->setUiId(registered.at(1)->getUiId() + 1);
            }
            QList<QSharedPointer<EventGroupModel>> models;
            for (const ReadGroup& group : read) {
                models.append(EventGroupModel::getNewModel(group.type, QString()));
                models.last()->setName(QStringLiteral("read %1").arg(models.size() - 1));
                models.last()->setPriority(group.priority);
            }
            QList<QSharedPointer<EventGroupModel>> list;
            for (int i : listed) {
                // The term -1 - i turns -1 into 0 and -2 into 1, the places in registered.
                list.append(i == -100 ? QSharedPointer<EventGroupModel>()
                        : i < 0       ? registered.at(-1 - i)
                                      : models.at(i));
            }
            if (sorted) {
                EventGroupManager::sortByPriority(list);
            }
            return list;
        };
        EventGroupManager together(nullptr);
        // The argument is evaluated first, so the groups of before are in the registry by the time
        // the read is added.
        together.addEventGroups(registryAndRead(together));
        EventGroupManager oneByOne(nullptr);
        for (const auto& model : registryAndRead(oneByOne)) {
            const auto controller
                = model.isNull() ? QSharedPointer<EventGroupController>() : EventGroupManager::controllerFor(model);
            if (!controller.isNull()) {
                oneByOne.addEventGroup(model->getType(), controller);
            }
        }
        const QStringList expected = registryState(oneByOne);
        QCOMPARE(registryState(together), expected);
    }

    void deletion()
    {
        QSignalSpy messages(manager.data(), &EventGroupManager::newStatusMessage);
        // The id is a vent group's but the kind asked for is SHEV, so nothing is deleted and no
        // message is sent; without a kind the same id is deleted.
        manager->deleteEventGroup(vent.first(), EventGroupModel::SHEV);
        QCOMPARE(messages.count(), 0);
        QCOMPARE(manager->rowCount(), 5);
        manager->deleteEventGroup(vent.first());
        QCOMPARE(manager->rowCount(), 4);
        // Deleting does not renumber.
        QCOMPARE(priorities(*manager, EventGroupModel::VENT), (QList<int> { 1 }));
        manager->deleteAllEventGroupsOfType(EventGroupModel::SHEV);
        QCOMPARE(manager->rowCount(), 2);
        manager->clear();
        QCOMPARE(manager->rowCount(), 0);
    }

    // Started on the pool, the deletion is carried out in the registry's thread.
    void poolDeletionIsHandedBack()
    {
        const int id = vent.first();
        EventGroupManager* target = manager.data();
        ThreadHandOff::waitFor(
            ThreadHandOff::run([target, id] { target->deleteEventGroup(id, EventGroupModel::VENT); }));
        // Events are processed while waiting, so the deletion handed to this thread can run.
        QTRY_VERIFY(manager->getEventGroupController(id).isNull());
        QCOMPARE(manager->rowCount(), 4);
    }

    void listModelPassesTheTester()
    {
        // The tester listens to the model from its construction on, so it has to exist before the
        // group is added. It reports broken row signals as failures of this test.
        QAbstractItemModelTester tester(manager.data(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        manager->createEventGroup(EventGroupModel::KNX);
        QCOMPARE(manager->rowCount(), 6);
    }

    void groupsOfCanId()
    {
        auto s = manager->getEventGroupController(shev.first())->getModel();
        s->addSensor(smoke(1, 0));
        const auto groups = manager->getEventGroupsOfCanId(1);
        // Three groups come back although only S0 was given a member of unit 1. The deletion below
        // is narrower and takes S0 alone, from 5 groups to 4.
        QCOMPARE(groups.size(), 3);
        QCOMPARE(groups.last(), s);
        manager->deleteEventGroupsOfControlUnit(1);
        QVERIFY(manager->getEventGroupController(shev.first()).isNull());
        QCOMPARE(manager->rowCount(), 4);
    }

    void automationRules()
    {
        // Of the groups asked here only the vent group takes a rule; a SHEV group and an unknown
        // id give false.
        QVERIFY(manager->addAutomationRuleTo(vent.first()));
        QVERIFY(!manager->addAutomationRuleTo(shev.first()));
        QVERIFY(!manager->addAutomationRuleTo(12345));
        QScopedPointer<QObject> rules(manager->getAutomationRules(vent.first()));
        auto* list = qobject_cast<AutomationListModel*>(rules.data());
        QVERIFY(list != nullptr);
        QCOMPARE(list->rowCount(), 1);
        // A SHEV group still gets a list, an empty one, so the caller has a model and not a null
        // pointer.
        QScopedPointer<QObject> none(manager->getAutomationRules(shev.first()));
        QCOMPARE(qobject_cast<AutomationListModel*>(none.data())->rowCount(), 0);
    }

    // The rule list shares its group: deleting the group leaves the list usable.
    void automationListOutlivesItsGroup()
    {
        manager->addAutomationRuleTo(vent.first());
        QScopedPointer<QObject> rules(manager->getAutomationRules(vent.first()));
        manager->clear();
        auto* list = qobject_cast<AutomationListModel*>(rules.data());
        QCOMPARE(list->rowCount(), 1);
        // Adding a rule writes to the group, which by now only shared pointers outside the
        // registry keep alive.
        list->addNewRule();
        QCOMPARE(list->rowCount(), 2);
    }

    // A matrix row toggles: the adders say "nothing added" once everything is in.
    void matrixRowAdders()
    {
        auto notification = manager->createEventGroup(EventGroupModel::NOTIFICATION);
        const int id = notification->getUiId();
        const auto r1 = relay(1, 2, 3, EventGroupModel::NOTIFICATION);
        const auto other = relay(1, 2, 3, EventGroupModel::NOTIFICATION, 2);
        const auto onModule3 = relay(1, 3, 3, EventGroupModel::NOTIFICATION);
        // The adders return true when nothing was added, which is why the first call is expected
        // to give false.
        QVERIFY(!manager->addRelaysToEventGroup(id, { r1 }));
        // Same type, unit, module and output: present, although another function and another object.
        QVERIFY(manager->addRelaysToEventGroup(id, { other }));
        QVERIFY(!manager->addRelaysToEventGroup(id, { onModule3 }));
        // The two are r1 and the relay on module 3; the relay with another function was not added.
        QCOMPARE(notification->getModel()->getActuators().size(), 2);

        const auto line = driveLine(1, 4, EventGroupModel::NOTIFICATION);
        QVERIFY(!manager->addActuatorsToEventGroup(id, { line, driveLine(1, 4, EventGroupModel::VENT) }));
        QVERIFY(manager->addActuatorsToEventGroup(id, { line }));
        QVERIFY(manager->addSensorsToEventGroup(12345, { smoke(1, 0) }));
        QVERIFY(manager->addActuatorsToEventGroup(12345, { line }));
        QVERIFY(manager->addRelaysToEventGroup(12345, { r1 }));
    }

    // Taking a unit out of the groups deletes the groups it left without sensors or without actuators, and only
    // those: a group of another unit that is not complete yet, or a group just created, stays the user's.
    void controlUnitRemoval_data()
    {
        QTest::addColumn<QList<int>>("sensorUnits");
        QTest::addColumn<QList<int>>("actuatorUnits");
        // A group is deleted when the removal took its last sensor or its last actuator. Being
        // empty on one side is not enough: sensors of units 1 and 2 without any actuator leave one
        // sensor and keep the group.
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<int>("sensorsLeft");
        QTest::addColumn<int>("actuatorsLeft");
        QTest::newRow("its only sensor was the unit's") << QList<int> { 2 } << QList<int> { 1 } << true << 0 << 1;
        QTest::newRow("its only actuator was the unit's") << QList<int> { 1 } << QList<int> { 2 } << true << 1 << 0;
        QTest::newRow("members of another unit remain")
            << QList<int> { 1, 2 } << QList<int> { 2, 1 } << false << 1 << 1;
        QTest::newRow("another unit's group without actuators yet")
            << QList<int> { 1 } << QList<int>() << false << 1 << 0;
        QTest::newRow("another unit's group without sensors yet")
            << QList<int>() << QList<int> { 1 } << false << 0 << 1;
        QTest::newRow("a group just created") << QList<int>() << QList<int>() << false << 0 << 0;
        // It never had actuators, but taking its one sensor empties the sensor side, and that
        // alone is reason to delete it.
        QTest::newRow("incomplete before, held a member of the unit")
            << QList<int> { 2 } << QList<int>() << true << 0 << 0;
        // A kind of member the group never had cannot be taken from it: only a kind the deletion emptied counts.
        QTest::newRow("no inputs yet, outputs of both units") << QList<int>() << QList<int> { 2, 1 } << false << 0 << 1;
        QTest::newRow("no outputs yet, inputs of both units") << QList<int> { 1, 2 } << QList<int>() << false << 1 << 0;
        QTest::newRow("no inputs yet, its only output was the unit's")
            << QList<int>() << QList<int> { 2 } << true << 0 << 0;
    }

    void controlUnitRemoval()
    {
        QFETCH(QList<int>, sensorUnits);
        QFETCH(QList<int>, actuatorUnits);
        QFETCH(bool, deleted);
        QFETCH(int, sensorsLeft);
        QFETCH(int, actuatorsLeft);
        // The fixture's groups, created and never filled, hold nothing of unit 2 and stay.
        auto group = manager->createEventGroup(EventGroupModel::SHEV);
        for (int canId : sensorUnits) {
            group->getModel()->addSensor(smoke(static_cast<char>(canId), 0));
        }
        for (int canId : actuatorUnits) {
            group->getModel()->addActuator(driveLine(static_cast<char>(canId), 1, EventGroupModel::SHEV));
        }
        // Taken after the new group was made, so it is 6: the fixture's five and this one.
        const int before = manager->getEventGroups().size();

        const QList<int> removed = manager->removeControlUnitFromGroups(2);
        QCOMPARE(removed, deleted ? QList<int> { group->getUiId() } : QList<int>());
        QCOMPARE(manager->getEventGroups().size(), before - (deleted ? 1 : 0));
        // The shared controller keeps the model readable after the registry deleted the group, so
        // the remaining members can be counted in both cases.
        QCOMPARE(group->getModel()->getSensors().size(), sensorsLeft);
        QCOMPARE(group->getModel()->getActuators().size(), actuatorsLeft);
    }

    void dataPointRemovalByKind()
    {
        auto v = manager->getEventGroupController(vent.first())->getModel();
        auto s = manager->getEventGroupController(shev.first())->getModel();
        // The four members added here share id 7 but differ in sensor or actuator type. The CAN
        // point is another kind of point with the same number, so it must stay when data point 7
        // is removed.
        v->addSensor(SharedSensorActuator(new DataPointSensor(
            1, 3, StandardModuleModel::IMK, EventGroupModel::VENT, SensorActuator::KNX_DATA_POINT_SENSOR, 7)));
        v->addSensor(SharedSensorActuator(new DataPointSensor(
            1, 3, StandardModuleModel::IMK, EventGroupModel::VENT, SensorActuator::CAN_DATA_POINT, 7)));
        v->addActuator(SharedSensorActuator(new DataPointActuator(
            1, 3, StandardModuleModel::IMK, EventGroupModel::VENT, SensorActuator::KNX_DATA_POINT_ACTUATOR, 7)));
        s->addSensor(SharedSensorActuator(new DataPointSensor(
            1, 66, StandardModuleModel::CM, EventGroupModel::SHEV, SensorActuator::BUS_DATA_POINT, 7)));
        manager->removeDataPointFromGroupsOfType(7, EventGroupModel::VENT);
        QCOMPARE(v->getSensors().size(), 1);
        QCOMPARE(v->getSensors().first()->type(), SensorActuator::CAN_DATA_POINT);
        QVERIFY(v->getActuators().isEmpty());
        QCOMPARE(s->getSensors().size(), 1);
        EventGroupManager* target = manager.data();
        // This time no kind limits the removal, so the SHEV group loses its bus point too.
        ThreadHandOff::waitFor(ThreadHandOff::run([target] { target->removeDataPointFromAllGroups(7); }));
        QTRY_VERIFY(s->getSensors().isEmpty());
    }

    void groupCounts()
    {
        auto s0 = manager->getEventGroupController(shev.at(0))->getModel();
        auto s1 = manager->getEventGroupController(shev.at(1))->getModel();
        s0->addSensor(smoke(1, 0, 1));
        s0->addSensor(smoke(1, 0, 2));
        s1->addSensor(smoke(1, 0, 2));
        QCOMPARE(manager->countGroupsUsing(1, 0, {}, EventGroupModel::SHEV), 0);
        // Groups are counted, not members: s0 holds both detectors and still counts once, so s0
        // and s1 give 2. With no types asked for, as above, the count is 0.
        QCOMPARE(manager->countGroupsUsing(1, 0,
                     { SensorActuator::SMOKE_DETECTOR_ONE, SensorActuator::SMOKE_DETECTOR_TWO }, EventGroupModel::SHEV),
            2);
        QCOMPARE(manager->countGroupsUsing(1, 0, { SensorActuator::SMOKE_DETECTOR_ONE }, EventGroupModel::SHEV), 1);
        // The sensor asked for is a new object, so it is found by its content.
        QVERIFY(manager->isSensorUsedInGroupType(EventGroupModel::SHEV, smoke(1, 0, 2)));
        QVERIFY(!manager->isSensorUsedInGroupType(EventGroupModel::VENT, smoke(1, 0, 2)));
        QVERIFY(!manager->isSensorUsedInGroupType(EventGroupModel::SHEV, SharedSensorActuator()));

        auto knx = manager->createEventGroup(EventGroupModel::KNX);
        const auto line = driveLine(1, 4, EventGroupModel::KNX);
        // The qualified name calls the base class version, whatever the KNX group makes of adding
        // an actuator.
        knx->getModel()->EventGroupModel::addActuator(line);
        // The last argument is a group to leave out: with the group's own id the line is not
        // found, with 0 none is left out and it is.
        QVERIFY(!manager->groupContainsActuator(line, EventGroupModel::KNX, knx->getUiId()));
        QVERIFY(manager->groupContainsActuator(line, EventGroupModel::KNX, 0));
    }

    // A relay output is counted once for every group that drives it, whatever the groups are called: two groups of
    // one name, or two new groups without names, use it twice all the same.
    void usageReport_data()
    {
        // Picks the member asked about and what the groups hold: 0 is a relay the groups hold, 1 a
        // drive line while they hold that relay, 2 a relay while they hold one on another module.
        QTest::addColumn<int>("given");
        QTest::addColumn<QStringList>("groupNames");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QVariantList>("names");
        QTest::addColumn<int>("outputId");
        QTest::addColumn<QString>("typeText");
        QTest::newRow("relay in three groups, two named alike")
            << 0 << QStringList { "A", "B", "A" } << 3 << "RelaisUsage" << QVariantList { "A", "B", "A" } << 2
            << "86/2";
        QTest::newRow("relay in two groups of other names")
            << 0 << QStringList { "Hall", "Stairs" } << 2 << "RelaisUsage" << QVariantList { "Hall", "Stairs" } << 2
            << "86/2";
        QTest::newRow("relay in two groups of one name") << 0 << QStringList { "Hall", "Hall" } << 2 << "RelaisUsage"
                                                         << QVariantList { "Hall", "Hall" } << 2 << "86/2";
        // A group without a name is named as the group lists show it: the kind's name and its place in the list.
        QTest::newRow("relay in two new groups without names")
            << 0 << QStringList { "", "" } << 2 << "RelaisUsage"
            << QVariantList { "Notificationgroup 1", "Notificationgroup 2" } << 2 << "86/2";
        // The number is the group's place among the notification groups, not a count of the
        // unnamed ones, so the second group is number 2 although the first has a name.
        QTest::newRow("relay in a named and a new group")
            << 0 << QStringList { "Hall", "" } << 2 << "RelaisUsage" << QVariantList { "Hall", "Notificationgroup 2" }
            << 2 << "86/2";
        QTest::newRow("relay in three groups, the first and last without names")
            << 0 << QStringList { "", "Hall", "" } << 3 << "RelaisUsage"
            << QVariantList { "Notificationgroup 1", "Hall", "Notificationgroup 3" } << 2 << "86/2";
        QTest::newRow("relay in one group")
            << 0 << QStringList { "Hall" } << 1 << "RelaisUsage" << QVariantList { "Hall" } << 2 << "86/2";
        // Groups are not counted for a drive line: it gives SensorUsage with count 0, no names and
        // an empty type text.
        QTest::newRow("drive line") << 1 << QStringList { "A", "B", "A" } << 0 << "SensorUsage" << QVariantList {} << 0
                                    << "";
        // The output is reported as 0 when no group uses the relay, while the type text is still
        // filled in.
        QTest::newRow("relay in no group")
            << 2 << QStringList { "A", "B", "A" } << 0 << "RelaisUsage" << QVariantList {} << 0 << "86/2";
        // With no actuator in the fixture's groups even a relay is reported as SensorUsage.
        QTest::newRow("relay, no actuator anywhere")
            << 2 << QStringList() << 0 << "SensorUsage" << QVariantList {} << 0 << "";
    }

    void usageReport()
    {
        QFETCH(int, given);
        QFETCH(QStringList, groupNames);
        QFETCH(int, count);
        QFETCH(QString, info);
        QFETCH(QVariantList, names);
        QFETCH(int, outputId);
        QFETCH(QString, typeText);
        // The names given to unnamed groups are translated texts, so the English file is loaded to
        // get "Notificationgroup".
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/Assets/Translations/en.qm")));
        QVERIFY(QCoreApplication::installTranslator(&english));
        const auto used = relay(1, 2, 2, EventGroupModel::NOTIFICATION);
        for (const QString& name : groupNames) {
            auto group = manager->createEventGroup(EventGroupModel::NOTIFICATION);
            group->getModel()->setName(name);
            group->getModel()->addActuator(given == 2 ? relay(1, 3, 2, EventGroupModel::NOTIFICATION) : used);
        }
        const SharedSensorActuator member = given == 0 ? used
            : given == 1                               ? driveLine(1, 2, EventGroupModel::VENT)
                                                       : relay(1, 2, 2, EventGroupModel::NOTIFICATION);
        QSignalSpy reports(manager.data(), &EventGroupManager::sensorActuatorUsageToCheckService);
        manager->onCheckSensorActuatorUsage(member);
        // Taken out before the comparisons, since a failing QCOMPARE leaves the function at once.
        QCoreApplication::removeTranslator(&english);
        QCOMPARE(reports.count(), 1);
        const QList<QVariant> r = reports.first();
        QCOMPARE(r.at(0).toInt(), count);
        // Unit 1 and module 2 are those of the member asked about, also when no group holds it.
        QCOMPARE(r.at(1).toInt(), 1);
        QCOMPARE(r.at(2).toInt(), 2);
        QCOMPARE(r.at(4).toString(), info);
        QCOMPARE(r.at(5).toList(), names);
        QCOMPARE(r.at(6).toInt(), outputId);
        QCOMPARE(r.at(7).toString(), typeText);
        // A null member is ignored: the count of reports stays at 1.
        manager->onCheckSensorActuatorUsage(SharedSensorActuator());
        QCOMPARE(reports.count(), 1);
    }

    // The global check, started on the pool, reports in the registry's thread.
    void globalCheckFromThePool()
    {
        for (const char* name : { "A", "B" }) {
            auto group = manager->createEventGroup(EventGroupModel::NOTIFICATION);
            group->getModel()->setName(QString::fromLatin1(name));
            group->getModel()->addActuator(relay(1, 2, 2, EventGroupModel::NOTIFICATION));
        }
        QSignalSpy reports(manager.data(), &EventGroupManager::sensorActuatorUsageToCheckService);
        QThread* reportThread = nullptr;
        // A direct connection runs the lambda in the thread that emits, so reportThread shows
        // where the check ran. The default connection would run it in this object's thread and
        // hide the difference.
        connect(
            manager.data(), &EventGroupManager::sensorActuatorUsageToCheckService, this,
            [&reportThread] { reportThread = QThread::currentThread(); }, Qt::DirectConnection);
        EventGroupManager* target = manager.data();
        ThreadHandOff::waitFor(ThreadHandOff::run([target] { target->onCheckSensorActuatorUsage(); }));
        // The two groups each hold a relay object of their own for the same output, so two reports
        // come, and the count of 2 in the first shows that both groups were seen.
        QTRY_COMPARE(reports.count(), 2);
        QCOMPARE(reportThread, QThread::currentThread());
        QCOMPARE(reports.first().at(0).toInt(), 2);
    }
};

QTEST_GUILESS_MAIN(TestEventGroupManager)
#include "tst_EventGroupManager.moc"
