/*
 * Checks how membership of a drive line in KNX groups sets the operation mode of its drive module.
 * The tests build a unit of modules and an empty group manager anew, then add and remove the line
 * by one of three routes: on the group model, through the manager's delete calls, or as a property
 * change sent to a group's controller. After the steps they read the mode back from the shared
 * module object, which is the state that ties groups, managers and controllers together. Calls
 * qualified with EventGroupModel:: put a line into a group, or take it out, without the KNX
 * group's own mode switching, which sets up states that a plain edit would not leave.
 */
#include "managers/EventGroupManager.h"
#include "managers/KnxGroupController.h"
#include "managers/ModuleController.h"
#include "managers/ModuleManager.h"
#include "model/eventgroups/KnxGroup.h"
#include "model/eventgroups/Vent.h"
#include "model/modules/StandardModuleModel.h"

#include <QtTest>

namespace {

// Reads the mode as a plain number, so it can be compared with enum values cast to int and with
// the numbers in the data tables.
int modeOf(const QSharedPointer<StandardModuleModel>& module)
{
    return module->getConfigItem(StandardModuleModel::DM_OPERATION_MODE).toInt();
}

// The ways by which a KNX group lets go of a drive line without the line being taken out of it by hand.
enum class Release
{
    DeleteById,
    DeleteByIdAndType,
    DeleteAllKnxGroups,
    DeleteUnitOfTheSensor,
    ViewClearsTheCell
};

} // namespace

// addColumn and QFETCH carry the enum through Qt's meta-type system. The macro has to stand at
// global scope, which is why the unnamed namespace is closed before it.
Q_DECLARE_METATYPE(Release)

namespace {

} // namespace

// A drive module belongs to KNX while any KNX group drives any of its outputs.
class TestKnxGroup : public QObject
{
    Q_OBJECT

private:
    // Both managers are created without a parent, so these scoped pointers are their only owners.
    QScopedPointer<ModuleManager> modules;
    QScopedPointer<EventGroupManager> groups;
    // Shared with the module manager: a mode set through a group or controller shows up here
    // without a new lookup.
    QSharedPointer<StandardModuleModel> dm;
    QSharedPointer<StandardModuleModel> relays;

private slots:
    // Qt Test runs this before each test function and again before each data row, so a mode or
    // group left by one row cannot reach the next.
    void init()
    {
        modules.reset(new ModuleManager(nullptr));
        groups.reset(new EventGroupManager(nullptr));
        dm = StandardModuleModel::createModule(StandardModuleModel::DM, QString(), 1, 1, 0);
        relays = StandardModuleModel::createModule(StandardModuleModel::RM6, QString(), 2, 1, 0);
        modules->addModules(1,
            { StandardModuleModel::createModule(StandardModuleModel::MM, QString(), 66, 1, 0),
                StandardModuleModel::createModule(StandardModuleModel::CM, QString(), 0, 1, 0), dm, relays });
        // The controller tests address the drive module as unit 1, module 1, so its id must still
        // be 1 after the manager has taken the list.
        QCOMPARE(int(dm->getModuleId()), 1);
    }

    void cleanup()
    {
        // Groups go before the modules whose outputs they refer to, the reverse of their creation.
        // dm and relays keep their module objects alive until the next init replaces them.
        groups.reset();
        modules.reset();
    }

    // Follows one drive line through two KNX groups: the first add takes the module over from the
    // vent group, the first removal changes nothing because k2 still holds the line, and the
    // second hands the module back.
    void scenario()
    {
        const auto knxLine = dm->getActuator(EventGroupModel::KNX, SensorActuator::DRIVE_LINE);
        const auto ventLine = dm->getActuator(EventGroupModel::VENT, SensorActuator::DRIVE_LINE);
        QVERIFY(!knxLine.isNull());
        QVERIFY(!ventLine.isNull());
        auto vent = groups->createEventGroup(EventGroupModel::VENT);
        vent->getModel()->addActuator(ventLine);
        auto first = groups->createEventGroup(EventGroupModel::KNX);
        auto second = groups->createEventGroup(EventGroupModel::KNX);
        second->getModel()->setName(QStringLiteral("second"));
        auto* k1 = qobject_cast<KnxGroup*>(first->getModel().data());
        auto* k2 = qobject_cast<KnxGroup*>(second->getModel().data());

        k1->addActuator(knxLine);
        QCOMPARE(modeOf(dm), int(StandardModuleModel::KNX_MODE));
        // The module's drive line has left the vent group.
        QVERIFY(vent->getModel()->getActuators().isEmpty());
        // Adding a line that is already held must not store it twice; otherwise one removal would
        // leave k1 holding it and the module would never return to STANDARD.
        k1->addActuator(knxLine);
        QCOMPARE(k1->getActuators().size(), 1);
        k2->addActuator(knxLine);

        // Must be set up before the removals. It swallows one matching message and fails the test
        // if none arrives, so the critical message is an expected part of letting go.
        QTest::ignoreMessage(QtCriticalMsg, "actuator not found in module");
        k1->removeActuator(knxLine);
        QCOMPARE(modeOf(dm), int(StandardModuleModel::KNX_MODE));
        k2->removeActuator(knxLine);
        QCOMPARE(modeOf(dm), int(StandardModuleModel::STANDARD));
    }

    // Refused elements switch nothing.
    void refusedActuatorsSwitchNothing()
    {
        KnxGroup group { QString() };
        QTest::ignoreMessage(QtCriticalMsg, "actuator given was null");
        group.addActuator(SharedSensorActuator());
        QTest::ignoreMessage(QtCriticalMsg, "trying to add an actuator with wrong eventGroupType");
        // The same physical output, but as the actuator made for vent groups: the group has to
        // refuse it by its group type.
        group.addActuator(dm->getActuator(EventGroupModel::VENT, SensorActuator::DRIVE_LINE));
        QCOMPARE(modeOf(dm), int(StandardModuleModel::STANDARD));
        group.removeActuator(SharedSensorActuator());
        const auto relay = relays->getActuatorsFromTypes(
            EventGroupModel::KNX, { SensorActuator::RELAY_ONE, SensorActuator::RELAY_TWO });
        // If the module offers no KNX relay actuators, this last part is skipped.
        if (!relay.isEmpty()) {
            group.addActuator(relay.first());
            QCOMPARE(modeOf(relays), 0);
        }
    }

    void magneticClampIsLeftAlone()
    {
        const auto knxLine = dm->getActuator(EventGroupModel::KNX, SensorActuator::DRIVE_LINE);
        KnxGroup group { QString() };
        // The qualified call bypasses the override, so the group holds the line while the module's
        // mode stays untouched.
        group.EventGroupModel::addActuator(knxLine);
        dm->setConfigItem(StandardModuleModel::DM_OPERATION_MODE, int(StandardModuleModel::MAGNETIC_CLAMP), false);
        // The group was the line's only holder here, yet the removal may reset only a module that
        // is in KNX mode.
        group.removeActuator(knxLine);
        QCOMPARE(modeOf(dm), int(StandardModuleModel::MAGNETIC_CLAMP));
    }

    // Every edit reaches the group's own coupling, also through a pointer to the base; reading a document does not.
    void editsSwitchReadingDoesNot()
    {
        const auto knxLine = dm->getActuator(EventGroupModel::KNX, SensorActuator::DRIVE_LINE);
        // Held by a base pointer on purpose: the mode switches below only if addActuator and
        // removeActuator dispatch to the KNX override.
        QSharedPointer<EventGroupModel> group(new KnxGroup(QStringLiteral("bus")));
        group->addActuator(knxLine);
        QCOMPARE(modeOf(dm), int(StandardModuleModel::KNX_MODE));
        // Taken while the line is still held, so the document contains it. The removal that
        // follows puts the module back to STANDARD, so a switch caused by reading would be seen.
        const QVariantMap document = group->serialize();
        group->removeActuator(knxLine);
        QCOMPARE(modeOf(dm), int(StandardModuleModel::STANDARD));

        KnxGroup read { QString() };
        read.deserialize(document);
        // Proves that the line was really read; with an empty group the mode check below would
        // pass for nothing.
        QCOMPARE(read.getActuators().size(), 1);
        QCOMPARE(modeOf(dm), int(StandardModuleModel::STANDARD));
    }

    // Deleting the last KNX group that holds an output returns the module to standard operation.
    void deletingKnxGroups()
    {
        const auto knxLine = dm->getActuator(EventGroupModel::KNX, SensorActuator::DRIVE_LINE);
        auto first = groups->createEventGroup(EventGroupModel::KNX);
        auto second = groups->createEventGroup(EventGroupModel::KNX);
        second->getModel()->setName(QStringLiteral("second"));
        qobject_cast<KnxGroup*>(first->getModel().data())->addActuator(knxLine);
        qobject_cast<KnxGroup*>(second->getModel().data())->addActuator(knxLine);
        // The second group still holds the line, so deleting the first must not release the
        // module.
        groups->deleteEventGroup(first->getUiId());
        QCOMPARE(modeOf(dm), int(StandardModuleModel::KNX_MODE));
        groups->deleteEventGroup(second->getUiId());
        QCOMPARE(modeOf(dm), int(StandardModuleModel::STANDARD));
    }

    // A read does not switch modes, so a KNX group read with the unit may hold a drive line of a module in
    // magnetic-clamp or gas-pressure mode. Letting go of the group hands back only a module in KNX operation.
    void releasingTheGroupChangesOnlyAModuleInKnxMode_data()
    {
        QTest::addColumn<Release>("release");
        QTest::addColumn<int>("mode");
        const QList<QPair<const char*, Release>> ways { { "delete by id", Release::DeleteById },
            { "delete by id and type", Release::DeleteByIdAndType },
            { "delete all KNX groups", Release::DeleteAllKnxGroups },
            { "delete the virtual unit of its sensor", Release::DeleteUnitOfTheSensor },
            { "the view clears the cell", Release::ViewClearsTheCell } };
        for (const auto& way : ways) {
            // Five ways times four modes give 20 rows. The modes other than KNX_MODE must come out
            // as they went in.
            for (int mode : { int(StandardModuleModel::STANDARD), int(StandardModuleModel::MAGNETIC_CLAMP),
                     int(StandardModuleModel::GAS_PRESSURE), int(StandardModuleModel::KNX_MODE) }) {
                QTest::newRow(qPrintable(QStringLiteral("%1, mode %2").arg(way.first).arg(mode))) << way.second << mode;
            }
        }
    }

    void releasingTheGroupChangesOnlyAModuleInKnxMode()
    {
        QFETCH(Release, release);
        QFETCH(int, mode);
        // Unit 2 holds the group's sensor, unit 1 the drive line, as a group read from a document holds them.
        const auto knx = StandardModuleModel::createModule(StandardModuleModel::IMK, QString(), 0, 2, 0);
        modules->addModules(
            2, { StandardModuleModel::createModule(StandardModuleModel::MM, QString(), 66, 2, 0), knx });
        SharedSensorActuator sensor;
        for (const SharedSensorActuator& candidate : knx->getSensors()) {
            if (candidate->eventGroupType() == EventGroupModel::KNX) {
                sensor = candidate;
                break;
            }
        }
        QVERIFY(!sensor.isNull());
        const auto knxLine = dm->getActuator(EventGroupModel::KNX, SensorActuator::DRIVE_LINE);
        auto controller = groups->createEventGroup(EventGroupModel::KNX);
        QVERIFY(controller->getModel()->addSensor(sensor));
        // Stores the line as a read would, without switching, so the row's mode can be set freely
        // afterwards.
        QVERIFY(controller->getModel()->EventGroupModel::addActuator(knxLine));
        dm->setConfigItem(StandardModuleModel::DM_OPERATION_MODE, mode, false);
        // Makes sure the starting mode was accepted; without this, an unchanged mode at the end
        // would prove little.
        QCOMPARE(modeOf(dm), mode);

        switch (release) {
        case Release::DeleteById:
            groups->deleteEventGroup(controller->getUiId());
            break;
        case Release::DeleteByIdAndType:
            groups->deleteEventGroup(controller->getUiId(), EventGroupModel::KNX);
            break;
        case Release::DeleteAllKnxGroups:
            groups->deleteAllEventGroupsOfType(EventGroupModel::KNX);
            break;
        case Release::DeleteUnitOfTheSensor:
            // What deleting a virtual unit does with the groups: the group loses its only sensor and goes.
            QVERIFY(groups->removeControlUnitFromGroups(2).contains(controller->getUiId()));
            break;
        case Release::ViewClearsTheCell:
            // The line leaves the group, and the group's view tells its controller of the cleared cell.
            controller->getModel()->EventGroupModel::removeActuator(knxLine);
            controller->onPropertyChanged(
                QVariantList { EventGroupModel::SENSOR_ACTUATOR, QVariantList { 1, 1, "24;7;1", false } });
            break;
        }
        // The four deleting ways must also remove the group from the manager. Clearing a cell only
        // takes out the line, so nothing is asked of the group there.
        if (release != Release::ViewClearsTheCell) {
            QVERIFY(groups->getEventGroupController(controller->getUiId()).isNull());
        }
        // For example, GAS_PRESSURE is expected to stay GAS_PRESSURE, while KNX_MODE becomes
        // STANDARD.
        const int expected = mode == StandardModuleModel::KNX_MODE ? int(StandardModuleModel::STANDARD) : mode;
        QCOMPARE(modeOf(dm), expected);
    }

    void controllerSelection_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("otherGroupHolds");
        QTest::addColumn<int>("afterSelect");
        QTest::addColumn<int>("afterClear");
        // The numbers are raw modes: 99 is the module in KNX operation, 0 in standard operation.
        QTest::newRow("drive line") << "24;7;1" << false << 99 << 0;
        // The clear leaves 99 because the other group still holds the same line.
        QTest::newRow("held by another group") << "24;7;1" << true << 99 << 99;
        // A relay text sent for the drive module must not switch it, neither on select nor on
        // clear.
        QTest::newRow("relay text") << "26;7;1" << false << 0 << 0;
    }

    void controllerSelection()
    {
        QFETCH(QString, text);
        QFETCH(bool, otherGroupHolds);
        QFETCH(int, afterSelect);
        QFETCH(int, afterClear);
        auto controller = groups->createEventGroup(EventGroupModel::KNX);
        if (otherGroupHolds) {
            auto other = groups->createEventGroup(EventGroupModel::KNX);
            other->getModel()->setName(QStringLiteral("other"));
            // Added through the base, so the module is still in standard mode and the 99 after the
            // select comes from the controller alone.
            other->getModel()->EventGroupModel::addActuator(
                dm->getActuator(EventGroupModel::KNX, SensorActuator::DRIVE_LINE));
        }
        // The list holds unit, module, actuator text and whether the cell is now selected; the
        // second call differs only in that last flag.
        controller->onPropertyChanged(
            QVariantList { EventGroupModel::SENSOR_ACTUATOR, QVariantList { 1, 1, text, true } });
        QCOMPARE(modeOf(dm), afterSelect);
        controller->onPropertyChanged(
            QVariantList { EventGroupModel::SENSOR_ACTUATOR, QVariantList { 1, 1, text, false } });
        QCOMPARE(modeOf(dm), afterClear);
    }
};

// Runs under QCoreApplication, so no display is needed. The moc include below is required because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestKnxGroup)
#include "tst_KnxGroup.moc"
