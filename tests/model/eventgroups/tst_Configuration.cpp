/*
 * Exercises Configuration from both sides: documents built from live modules, groups and data
 * points, and documents read back from maps or JSON text. Building is more than packaging, because
 * it aligns the sensors of the groups it is given. Reading either accepts a whole unit or refuses
 * it with a status key. Loading takes no registry as an argument, yet it fills the ModuleManager a
 * test has put on its stack, so the managers are created before the first load. Event groups come
 * in a second phase through deserializeEventGroups, after the modules of all the units involved
 * have been loaded.
 */
#include "link/JsonInterpreter.h"
#include "managers/DataPointManager.h"
#include "managers/EventGroupManager.h"
#include "managers/ModuleController.h"
#include "managers/ModuleManager.h"
#include "model/eventgroups/Configuration.h"
#include "model/eventgroups/KnxGroup.h"
#include "model/eventgroups/Notification.h"
#include "model/eventgroups/Shev.h"
#include "model/eventgroups/StoredConfigurationForm.h"
#include "model/eventgroups/Vent.h"
#include "model/modules/AnalogInputSensor.h"
#include "model/modules/SensorActuatorCommon.h"
#include "model/modules/StandardModuleModel.h"
#include "model/modules/TvActuator.h"
#include "model/modules/TvSensor.h"
#include "model/modules/VentSwitchSensor.h"
#include "plugin/SavedConfigurationFile.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>
#include <algorithm>

using Module = QSharedPointer<StandardModuleModel>;
using Group = QSharedPointer<EventGroupModel>;
// QTest::addColumn and QFETCH carry values in QVariant-like storage and need a metatype for them;
// the columns before, after and actuatorModules hold QVector<int>.
Q_DECLARE_METATYPE(QVector<int>)

namespace {

// Modules made here are unnamed and carry 0 as the last argument, which for a control unit is the
// count that the document reports as getCanIdsCount(). Tests that need a name or another count
// call createModule directly.
Module make(StandardModuleModel::ModuleType type, int id, char canId = 1)
{
    return StandardModuleModel::createModule(type, QString(), static_cast<char>(id), canId, 0);
}

// Sorts the types and keeps duplicates, so a comparison ignores the order of the members but still
// notices one that was added twice. Only this side is sorted: an expected vector must list its
// types in ascending enum value, or an otherwise correct result fails.
QVector<int> typesOf(const QVector<SharedSensorActuator>& members)
{
    QVector<int> types;
    for (const auto& m : members) {
        types.append(m->type());
    }
    std::sort(types.begin(), types.end());
    return types;
}

// Gives each module id once, in ascending order, however many elements of that module the group
// holds. Ids go through signedByte, so the result doesn't depend on whether char is signed on the
// platform. Expected vectors have to be ascending as well, such as { 0, 2, 4, 7, 64 }.
QVector<int> moduleIdsOf(const QVector<SharedSensorActuator>& members)
{
    QVector<int> ids;
    for (const auto& m : members) {
        const int id = SensorActuatorCommon::signedByte(m->moduleId());
        if (!ids.contains(id)) {
            ids.append(id);
        }
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The module's elements that the group holds, every one of them the module's own object.
bool allMembersAreModuleObjects(const Group& group, ModuleManager& modules)
{
    // A group without members passes. The module is looked up by CAN id and module id together,
    // since units 1 and 2 both have a module 0.
    for (const auto& member : group->getSensorsActuators()) {
        const Module module = modules.getModule(member->canId(), member->moduleId());
        if (module.isNull()) {
            qWarning() << "no module for member" << member->uiId();
            return false;
        }
        bool found = false;
        // Comparing two QSharedPointers compares addresses, so a copy with the same identifier and
        // type doesn't count. This is what tells a member that was linked to its module from one
        // that was merely rebuilt with equal values.
        for (const auto& own : module->getSensorsActuators()) {
            found = found || own == member;
        }
        if (!found) {
            qWarning() << "member is not the module's object" << member->uiId() << member->type();
            return false;
        }
    }
    return true;
}

// Where two documents part, with some context, so a failing comparison shows the member that changed.
QString firstDifference(const QByteArray& a, const QByteArray& b)
{
    // i ends at the first differing byte, or at the length of the shorter document when that is a
    // prefix of the other. The excerpt is 240 bytes starting 120 before that point: a difference
    // at 500 shows bytes 380 to 619, one at 50 starts at 0.
    int i = 0;
    while (i < a.size() && i < b.size() && a.at(i) == b.at(i)) {
        ++i;
    }
    const int from = qMax(0, i - 120);
    // The two excerpts go into one arg() call, which replaces both markers in a single pass. With
    // separate calls, a text like "%3" inside the first document would be taken for the next
    // marker.
    return QStringLiteral("at %1:\n  was  %2\n  now  %3")
        .arg(i)
        .arg(QString::fromUtf8(a.mid(from, 240)), QString::fromUtf8(b.mid(from, 240)));
}

// Sets every item that the alignment rows vary to 0, so that the one item a row sets afterwards is
// the only cause of a change in the group. It must therefore run before that setConfigItem, or it
// would wipe the value under test.
void neutralSurveillance(const Module& cm)
{
    for (auto item : { StandardModuleModel::CM_SMOKE_DETECTOR_LINE_1_SURVEILLANCE,
             StandardModuleModel::CM_SMOKE_DETECTOR_LINE_2_SURVEILLANCE,
             StandardModuleModel::CM_BREAK_GLASS_UNIT_EMG_OPEN_SURVEILLANCE,
             StandardModuleModel::CM_BREAK_GLASS_UNIT_EMG_CLOSE_SURVEILLANCE,
             StandardModuleModel::CM_ALARM_RESET_DURATION }) {
        cm->setConfigItem(item, 0, false);
    }
}

// An intelligent drive module that carries an analog input, as one configured for it does.
class AnalogDriveModule : public StandardModuleModel
{
public:
    // Fills the inherited fields directly instead of going through createModule. The use of the
    // analog input starts as false, so the test has to switch it on explicitly, and the sensor for
    // it exists in either state: the setting decides about group membership, not about the
    // element.
    AnalogDriveModule()
        : StandardModuleModel(QString(), 1, 1)
    {
        type = IDM;
        specificValues.insert(IDM_USE_ANALOG_INPUT, false);
        sensors.append(
            SharedSensorActuator(new VentSwitchSensor(1, 1, IDM, VentSwitchSensor::OPEN, VentSwitchSensor::EXTERNAL)));
        sensors.append(SharedSensorActuator(new AnalogInputSensor(1, 1, IDM, SensorActuator::ANALOG_INPUT_ONE)));
    }
};

} // namespace

// Qt Test runs each private slot as a test of its own, once per row where a slot of the same name
// with _data supplies rows. The class has no fields, and each test builds its own models and
// registries, so no test depends on what another left behind.
class TestConfiguration : public QObject
{
    Q_OBJECT

private slots:
    // What building a document does to a SHEV group that holds some of the control module's sensors.
    void alignment_data()
    {
        // Items and sensor types travel as int and are cast back to their enums in alignment().
        // The types in "before" are added in the order given; those in "after" must be in
        // ascending enum value, because the group's own types are sorted before the comparison.
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("value");
        QTest::addColumn<QVector<int>>("before");
        QTest::addColumn<QVector<int>>("after");
        using S = SensorActuator::Type;
        const int line1 = StandardModuleModel::CM_SMOKE_DETECTOR_LINE_1_SURVEILLANCE;
        const int line2 = StandardModuleModel::CM_SMOKE_DETECTOR_LINE_2_SURVEILLANCE;
        const int open = StandardModuleModel::CM_BREAK_GLASS_UNIT_EMG_OPEN_SURVEILLANCE;
        const int close = StandardModuleModel::CM_BREAK_GLASS_UNIT_EMG_CLOSE_SURVEILLANCE;
        const int reset = StandardModuleModel::CM_ALARM_RESET_DURATION;
        // For a smoke detector line, the fault sensor follows the detector: it goes at 0 and comes
        // at 1 or 2, as long as the detector itself is a member.
        QTest::newRow("line 1 off drops the fault")
            << line1 << 0 << QVector<int> { S::SMOKE_DETECTOR_FAULT_ONE, S::SMOKE_DETECTOR_ONE }
            << QVector<int> { S::SMOKE_DETECTOR_ONE };
        QTest::newRow("line 1 show failure adds it")
            << line1 << 1 << QVector<int> { S::SMOKE_DETECTOR_ONE }
            << QVector<int> { S::SMOKE_DETECTOR_FAULT_ONE, S::SMOKE_DETECTOR_ONE };
        QTest::newRow("line 2 trigger adds it") << line2 << 2 << QVector<int> { S::SMOKE_DETECTOR_TWO }
                                                << QVector<int> { S::SMOKE_DETECTOR_FAULT_TWO, S::SMOKE_DETECTOR_TWO };
        // A fault sensor whose detector isn't in the group is left as it is, both at 0 and at 1.
        // Alignment changes the companion of a detector, not a sensor somebody placed alone.
        QTest::newRow("fault without detector stays (off)")
            << line1 << 0 << QVector<int> { S::SMOKE_DETECTOR_FAULT_ONE }
            << QVector<int> { S::SMOKE_DETECTOR_FAULT_ONE };
        QTest::newRow("fault without detector stays (on)") << line1 << 1 << QVector<int> { S::SMOKE_DETECTOR_FAULT_ONE }
                                                           << QVector<int> { S::SMOKE_DETECTOR_FAULT_ONE };
        QTest::newRow("open surveillance adds the failure")
            << open << 1 << QVector<int> { S::BREAKING_GLASS_UNIT_OPEN }
            << QVector<int> { S::BREAKING_GLASS_UNIT_OPEN, S::BREAKING_GLASS_UNIT_OPEN_FAILURE };
        // The two break-glass items read the value 6 differently: for the open item it counts as
        // inactive and removes the failure sensor, for the close item, in the next row, it counts
        // as active and adds one. A shared test for "not 0" would break one of these rows.
        QTest::newRow("open instance: 6 is not active")
            << open << 6 << QVector<int> { S::BREAKING_GLASS_UNIT_OPEN, S::BREAKING_GLASS_UNIT_OPEN_FAILURE }
            << QVector<int> { S::BREAKING_GLASS_UNIT_OPEN };
        QTest::newRow("close instance: 6 is active")
            << close << 6 << QVector<int> { S::BREAKING_GLASS_UNIT_RESET }
            << QVector<int> { S::BREAKING_GLASS_UNIT_RESET, S::BREAKING_GLASS_UNIT_RESET_FAILURE };
        // Unlike the smoke detector fault, a failure sensor without its main sensor is removed
        // while surveillance is active, here at 2. At 0 it stays, as the next row shows, so the
        // off state doesn't clean up a lone failure sensor.
        QTest::newRow("failure without main goes when active")
            << open << 2 << QVector<int> { S::BREAKING_GLASS_UNIT_OPEN_FAILURE } << QVector<int> {};
        QTest::newRow("failure without main stays when off")
            << open << 0 << QVector<int> { S::BREAKING_GLASS_UNIT_OPEN_FAILURE }
            << QVector<int> { S::BREAKING_GLASS_UNIT_OPEN_FAILURE };
        // At 3 the sensor with the 10 second delay goes, whether or not the reset sensor is in the
        // group; the next row has it alone and ends with an empty group.
        QTest::newRow("reset immediately drops the 10 s sensor")
            << reset << 3
            << QVector<int> { S::BREAKING_GLASS_UNIT_RESET, S::BREAKING_GLASS_UNIT_RESET_10_SECONDS_DELAY }
            << QVector<int> { S::BREAKING_GLASS_UNIT_RESET };
        QTest::newRow("reset immediately, also alone")
            << reset << 3 << QVector<int> { S::BREAKING_GLASS_UNIT_RESET_10_SECONDS_DELAY } << QVector<int> {};
        // At 4 the delayed sensor is added, but only beside a reset sensor. The row after this one
        // has a smoke detector instead and must stay unchanged, and at 1 even a group with the
        // reset sensor keeps its members.
        QTest::newRow("10 s override adds it")
            << reset << 4 << QVector<int> { S::BREAKING_GLASS_UNIT_RESET }
            << QVector<int> { S::BREAKING_GLASS_UNIT_RESET, S::BREAKING_GLASS_UNIT_RESET_10_SECONDS_DELAY };
        QTest::newRow("10 s override needs the reset sensor")
            << reset << 4 << QVector<int> { S::SMOKE_DETECTOR_ONE } << QVector<int> { S::SMOKE_DETECTOR_ONE };
        QTest::newRow("other reset values change nothing")
            << reset << 1 << QVector<int> { S::BREAKING_GLASS_UNIT_RESET }
            << QVector<int> { S::BREAKING_GLASS_UNIT_RESET };
    }

    void alignment()
    {
        QFETCH(int, item);
        QFETCH(int, value);
        QFETCH(QVector<int>, before);
        QFETCH(QVector<int>, after);
        // Each row is run with a CM and with an SM as the source of the sensors, both under module
        // id 0, so the same rules have to hold for both types.
        for (auto type : { StandardModuleModel::CM, StandardModuleModel::SM }) {
            const Module cm = make(type, 0);
            neutralSurveillance(cm);
            cm->setConfigItem(static_cast<StandardModuleModel::ConfigItems>(item), value, false);
            Group shev(new Shev(QString()));
            // The result of addSensor is checked so that a type the module doesn't offer, or the
            // group doesn't take, fails here. Otherwise the group would start smaller than the row
            // says, and a row that expects a removal could pass without one.
            for (int t : before) {
                QVERIFY(shev->addSensor(cm->getSensor(EventGroupModel::SHEV, static_cast<SensorActuator::Type>(t))));
            }
            // A vent group without members stands ahead of the SHEV group, so the expected result
            // is reached only if building the document goes on past the first group.
            Group vent(new Vent(QString()));
            // The constructor does the work under test; the document isn't used afterwards. It
            // changes the shared group object itself, which is why the next line looks at shev and
            // not at the document.
            const Configuration document({ make(StandardModuleModel::MM, 66), cm }, { vent, shev }, {});
            QCOMPARE(typesOf(shev->getSensors()), after);
        }
    }

    void analogInputFollowsTheIntelligentDriveModule()
    {
        const Module idm(new AnalogDriveModule());
        idm->setConfigItem(StandardModuleModel::IDM_USE_ANALOG_INPUT, true, false);
        // getSensor may find nothing for a type, so both results are checked before they go into
        // groups.
        const auto button = idm->getSensor(EventGroupModel::VENT, SensorActuator::VENT_SWITCH_EXTERNAL_BUTTON_OPEN);
        const auto analog = idm->getSensor(EventGroupModel::VENT, SensorActuator::ANALOG_INPUT_ONE);
        QVERIFY(!button.isNull());
        QVERIFY(!analog.isNull());
        Group withButton(new Vent(QStringLiteral("b")));
        withButton->addSensor(button);
        Group analogOnly(new Vent(QStringLiteral("a")));
        analogOnly->addSensor(analog);
        // The temporary document is gone at the end of the statement, but its effect stays, since
        // it holds the same group objects as the test. The analog input has now joined the group
        // that holds the module's button.
        Configuration({ idm }, { withButton, analogOnly }, {});
        QVERIFY(withButton->containsSensor(analog));
        // A second build with unchanged settings must not add the sensor again: the size stays 2,
        // the button and one analog input. Groups are aligned each time a document is built, so a
        // repeated addition would pile up.
        Configuration({ idm }, { withButton, analogOnly }, {});
        QCOMPARE(withButton->getSensors().size(), 2);
        // Switching the setting off takes the analog input out of the group with the button, but
        // leaves it in the group where it is the only member. This is the same rule as for the
        // lone smoke detector fault.
        idm->setConfigItem(StandardModuleModel::IDM_USE_ANALOG_INPUT, false, false);
        Configuration({ idm }, { withButton, analogOnly }, {});
        QVERIFY(!withButton->containsSensor(analog));
        QVERIFY(analogOnly->containsSensor(analog));
    }

    void identityAndEmptyDocument()
    {
        Configuration empty;
        // The whole text is compared, so it fixes more than the values: keys in alphabetical
        // order, no white space, empty lists written as [] and not left out. The round trip test
        // relies on output this stable when it compares bytes.
        QCOMPARE(JsonInterpreter::fromVariantMap(empty.serialize()),
            QByteArray("{\"cCnt\":0,\"cId\":0,\"dataPointModels\":[],\"eventGroupModels\":[],\"moduleModels\":[],"
                       "\"name\":\"\"}"));
        // Two control units with different identities show which one the document takes its own
        // from. It is the first: name "Halle", CAN id 200 and count 3, not the 5 and 1 of the
        // second.
        const Module first = StandardModuleModel::createModule(StandardModuleModel::MM, QString(), 66, char(200), 3);
        first->setConfigItem(StandardModuleModel::NAME, QStringLiteral("Halle"), false);
        const Module second = StandardModuleModel::createModule(StandardModuleModel::MM, QString(), 66, 5, 1);
        const Configuration document({ first, second }, {}, {});
        QCOMPARE(document.getName(), QStringLiteral("Halle"));
        // Going through unsigned char makes the comparison with 200 hold where char is signed; a
        // direct conversion to int would give -56 there.
        QCOMPARE(int(static_cast<unsigned char>(document.getCanId())), 200);
        QCOMPARE(int(document.getCanIdsCount()), 3);
        // serialize() isn't a const method, hence the cast on a document that is const for the
        // other checks.
        const QVariantMap map = const_cast<Configuration&>(document).serialize();
        // The CAN id is written as a signed byte: 200 - 256 = -56.
        QCOMPARE(map.value("cId").toInt(), -56);
        QCOMPARE(map.keys().size(), 6);
        QVERIFY(document.isLoaded());
    }

    void dataPointLookups()
    {
        QSharedPointer<DataPointContainerModel> knx(
            new DataPointContainerModel(1, 3, DataPointContainerModel::BUS_KNX, QStringLiteral("K"), 7));
        QSharedPointer<DataPointContainerModel> can(
            new DataPointContainerModel(1, 3, DataPointContainerModel::BUS_CAN, QStringLiteral("C"), 7));
        QSharedPointer<DataPointContainerModel> bus(
            new DataPointContainerModel(1, 0, DataPointContainerModel::BUS_DETECTOR, QStringLiteral("B"), 8));
        // The CAN and the KNX point share the id 7, and the CAN point comes first in the list. A
        // lookup that went by id alone would return the wrong one, so the bus type has to be part
        // of the match.
        const Configuration document({}, {}, { can, knx, bus });
        QCOMPARE(document.getKnxDataPoint("7"), knx);
        // The key is compared as text, not parsed as a number: "07" and " 7" would both parse to
        // 7, yet they find nothing. Callers have to pass the plain decimal form.
        QVERIFY(document.getKnxDataPoint("07").isNull());
        QVERIFY(document.getKnxDataPoint(" 7").isNull());
        QVERIFY(document.getBusDetectorDataPoint("7").isNull());
        QCOMPARE(document.getBusDetectorDataPoint("8"), bus);
        QCOMPARE(document.getKnxDataPoints().size(), 1);
        QCOMPARE(document.getBusDetectorDataPoints().size(), 1);
    }

    // The worked example: control module, sensor module 3, drive modules 0, 1, 2, 4, 5 and a weather module.
    void defaultGroups_data()
    {
        // "position" is the index in the returned list and "priority" what
        // createDefaultEventGroups assigns, which is 10 - position throughout. "registryPriority"
        // is the value after the same groups have been added to an EventGroupManager. In the type
        // column 1 is SHEV, 2 is vent and 3 is weather.
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("priority");
        QTest::addColumn<int>("registryPriority");
        QTest::addColumn<int>("sensorModule");
        QTest::addColumn<QVector<int>>("actuatorModules");
        const QVector<int> all { 0, 1, 2, 4, 5 };
        // Sensor module 3 divides the drive modules: 0, 1 and 2 come before it and go to the
        // control module's SHEV group, 4 and 5 come after it and go to its own. No drive module is
        // in both.
        QTest::newRow("control-module SHEV") << 0 << 1 << 10 << 12 << 9 << QVector<int> { 0, 1, 2 };
        QTest::newRow("sensor-module SHEV") << 1 << 1 << 9 << 11 << 3 << QVector<int> { 4, 5 };
        QTest::newRow("weather") << 2 << 3 << 8 << 9 << 7 << all;
        // For venting the split isn't exclusive. The control module's group drives all five
        // modules, while the sensor module's group again has only 4 and 5, so these two are in
        // both groups.
        QTest::newRow("control-module vent") << 3 << 2 << 7 << 7 << 9 << all;
        QTest::newRow("sensor-module vent") << 4 << 2 << 6 << 6 << 3 << QVector<int> { 4, 5 };
        // Each drive module also gets a vent group in which it is both sensor and actuator. For i
        // = 0 that is position 5, priority 5, module 0; for i = 4 it is position 9, priority 1,
        // module 5.
        for (int i = 0; i < 5; ++i) {
            QTest::newRow(qPrintable(QStringLiteral("drive module %1 vent").arg(all.at(i))))
                << 5 + i << 2 << 5 - i << 5 - i << all.at(i) << QVector<int> { all.at(i) };
        }
    }

    void defaultGroups()
    {
        QFETCH(int, position);
        QFETCH(int, type);
        QFETCH(int, priority);
        QFETCH(int, registryPriority);
        QFETCH(int, sensorModule);
        QFETCH(QVector<int>, actuatorModules);
        QVector<Module> modules { make(StandardModuleModel::CM, 9) };
        for (int id : { 0, 1, 2 }) {
            modules.append(make(StandardModuleModel::DM, id));
        }
        modules.append(make(StandardModuleModel::SM, 3));
        modules.append(make(StandardModuleModel::DM, 4));
        modules.append(make(StandardModuleModel::DM, 5));
        modules.append(make(StandardModuleModel::WM, 7));
        const QList<Group> groups = Configuration::createDefaultEventGroups(modules);
        // Two SHEV groups, one weather group, two vent groups for the control and the sensor
        // module, and one for each of the five drive modules make 10.
        QCOMPARE(groups.size(), 10);
        const Group group = groups.at(position);
        QCOMPARE(int(group->getType()), type);
        QCOMPARE(group->getPriority(), priority);
        QCOMPARE(group->getName(), QString());
        QCOMPARE(moduleIdsOf(group->getSensors()), QVector<int> { sensorModule });
        QCOMPARE(moduleIdsOf(group->getActuators()), actuatorModules);
        // An element belongs to one kind of group, so a module offers separate objects for SHEV
        // and vent. A member taken from the wrong set would have the right module id and still be
        // wrong.
        for (const auto& member : group->getSensorsActuators()) {
            QCOMPARE(member->eventGroupType(), type);
        }
        // The default SHEV groups leave out the failure, fault and delay sensors. Those depend on
        // the control module's settings and are what building a document adds or removes, as the
        // alignment test shows.
        if (type == EventGroupModel::SHEV) {
            QVERIFY(!group->containsAnySensorOfTypes(
                { SensorActuator::BREAKING_GLASS_UNIT_OPEN_FAILURE, SensorActuator::BREAKING_GLASS_UNIT_RESET_FAILURE,
                    SensorActuator::BREAKING_GLASS_UNIT_RESET_10_SECONDS_DELAY,
                    SensorActuator::SMOKE_DETECTOR_FAULT_ONE, SensorActuator::SMOKE_DETECTOR_FAULT_TWO }));
        }
        // Adding groups to a registry renumbers the shared objects, so this has to come after the
        // check of the original priority. The sensor module's SHEV group, for instance, goes from
        // 9 to 11, while the vent groups from 7 down keep their numbers.
        EventGroupManager registry(nullptr);
        registry.addEventGroups(groups);
        QCOMPARE(group->getPriority(), registryPriority);
    }

    void defaultGroupEdges()
    {
        // Without a control module there are no default groups at all, even though a sensor
        // module, a drive module and a weather module are present.
        QVERIFY(Configuration::createDefaultEventGroups(
            { make(StandardModuleModel::SM, 1), make(StandardModuleModel::DM, 0), make(StandardModuleModel::WM, 2) })
                    .isEmpty());
        // A control module alone still gets its SHEV and its vent group, though there is nothing
        // to drive. With two groups the numbering starts at 2, so the priority depends on how many
        // groups are made.
        const QList<Group> alone = Configuration::createDefaultEventGroups({ make(StandardModuleModel::CM, 0) });
        QCOMPARE(alone.size(), 2);
        QCOMPARE(alone.at(0)->getType(), EventGroupModel::SHEV);
        QCOMPARE(alone.at(0)->getPriority(), 2);
        QCOMPARE(alone.at(1)->getType(), EventGroupModel::VENT);

        // Sections of two sensor modules; an ACVM and a drive module in KNX operation.
        const Module acvm = make(StandardModuleModel::ACVM, 0);
        const Module knx = make(StandardModuleModel::DM, 1);
        // The KNX operating mode keeps this drive module out of the vent groups, and it gets no
        // group of its own, but it remains an actuator for SHEV. The ACVM is the reverse: module 0
        // is missing from the SHEV actuators and present for venting.
        knx->setConfigItem(StandardModuleModel::DM_OPERATION_MODE, int(StandardModuleModel::KNX_MODE), false);
        const QList<Group> groups = Configuration::createDefaultEventGroups({ make(StandardModuleModel::CM, 20), acvm,
            knx, make(StandardModuleModel::DM, 2), make(StandardModuleModel::SM, 3), make(StandardModuleModel::DM, 4),
            make(StandardModuleModel::SM, 6), make(StandardModuleModel::DM, 7), make(StandardModuleModel::DM, 64),
            make(StandardModuleModel::CM, 30) });
        // SHEV: control module (last one, id 30), SM 3, SM 6; vent: CM, SM 3, SM 6, ACVM, DM 2, 4, 7, 64.
        QCOMPARE(groups.size(), 11);
        // Of the control modules 20 and 30 the last one supplies the sensors. Its section is still
        // the one ahead of sensor module 3, although it stands at the end of the list.
        QCOMPARE(moduleIdsOf(groups.at(0)->getSensors()), QVector<int> { 30 });
        QCOMPARE(moduleIdsOf(groups.at(0)->getActuators()), (QVector<int> { 1, 2 }));
        // Sensor module 3 has the drive modules up to the next sensor module, here only 4. The
        // last sensor module, 6, takes all that follow it, 7 and 64.
        QCOMPARE(moduleIdsOf(groups.at(1)->getActuators()), QVector<int> { 4 });
        QCOMPARE(moduleIdsOf(groups.at(2)->getActuators()), (QVector<int> { 7, 64 }));
        QCOMPARE(moduleIdsOf(groups.at(3)->getActuators()), (QVector<int> { 0, 2, 4, 7, 64 }));
        // Index 6 is the first group after three SHEV and three vent groups, the ACVM's own, so
        // its sensors come from module 0.
        QCOMPARE(moduleIdsOf(groups.at(6)->getSensors()), QVector<int> { 0 });
    }

    void unreadableAndInvalidDocuments()
    {
        ModuleManager modules(nullptr);
        DataPointManager dataPoints(nullptr);
        // A status message from a registry is taken as the sign that something was registered. The
        // spies count over the whole test, so the expected counts below are totals and not figures
        // for one document.
        QSignalSpy moduleMessages(&modules, &ModuleManager::newStatusMessage);
        QSignalSpy dataPointMessages(&dataPoints, &DataPointManager::newStatusMessage);

        QString status;
        // ignoreMessage has to be called before the code that logs. It also works as a check,
        // since Qt Test fails a test whose expected message never comes.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("configuration document does not parse"));
        const QVariantMap broken = Configuration::parseDocument("{\"cId\":1,", &status);
        QCOMPARE(status, QStringLiteral("#MetaDataUnreadable"));
        Configuration unread;
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("refused: #UnitConfigurationInvalid 0"));
        // A text that didn't parse isn't caught by parseDocument alone: its result is handed on to
        // loading, which must refuse it too. The number after the status key is the document's
        // "cId"; it is 0 for this broken text and 1 for the next document, which has one.
        unread.loadFromMap(broken);
        QVERIFY(!unread.isLoaded());
        QCOMPARE(unread.getStatusKey(), QStringLiteral("#UnitConfigurationInvalid 0"));
        QCOMPARE(moduleMessages.count(), 0);
        QCOMPARE(dataPointMessages.count(), 0);

        Configuration wrongShape;
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("refused: #UnitConfigurationInvalid 1"));
        wrongShape.loadFromMap(QVariantMap { { "cId", 1 }, { "moduleModels", "x" } });
        QVERIFY(!wrongShape.isLoaded());
        QList<Group> groups;
        // The second phase can be called on a map that was never loaded. A value that is no list
        // then leaves the result empty.
        Configuration::deserializeEventGroups(QVariantMap { { "eventGroupModels", "x" } }, groups);
        QVERIFY(groups.isEmpty());

        // A CAN id is no unit's unless it is one of 0 .. 30 as stored: -56 is not read as 200, nor 300 as 44.
        Configuration minimal;
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("refused: #UnitConfigurationCanIdInvalid 0 -56"));
        minimal.loadFromMap(Configuration::parseDocument("{\"cId\":-56}"));
        QVERIFY(!minimal.isLoaded());
        Configuration wide;
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("refused: #UnitConfigurationCanIdInvalid 0 300"));
        wide.loadFromMap(QVariantMap { { "cId", 300 } });
        QVERIFY(!wide.isLoaded());
        QCOMPARE(moduleMessages.count(), 0);
        Configuration small;
        // 30 is the highest CAN id accepted. The document has no lists at all, so a missing list
        // is fine where one of the wrong shape is not. The one message from each registry shows
        // that the refused documents before it sent none.
        small.loadFromMap(Configuration::parseDocument("{\"cId\":30}"));
        QVERIFY(small.isLoaded());
        QCOMPARE(int(small.getCanId()), 30);
        QCOMPARE(moduleMessages.count(), 1);
        QCOMPARE(dataPointMessages.count(), 1);
    }

    // Every list of the stored form, as its description names them, at the top level and inside the entries: a value
    // of another shape under its key (a text, a map, a number) is no list the reader could read. It is refused, not
    // read as an empty list, which the next write would send without the entries: the whole configuration when the
    // list is one of the unit's, else naming the entry that holds it. From the map, from the parsed JSON, and in the
    // groups' second phase.
    void everyStoredListMustBeAList_data()
    {
        // "keys" is the path to the value that gets replaced: one key for a list of the unit, two
        // for a list inside the first entry of such a list. An empty "refusal" means that the
        // document must load.
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("refusal");

        const QVector<QPair<QVariant, const char*>> shapes { { QVariant(QStringLiteral("x")), "a text" },
            { QVariant(QVariantMap { { "a", 1 } }), "a map" }, { QVariant(5), "a number" },
            { QVariant(QVariantList()), "an empty list" } };
        // The rows come from StoredConfigurationForm::lists(), so a list added to that description
        // is tested without a change here. Only the empty list is sound among the four shapes; the
        // text, the map and the number must be refused.
        for (const StoredConfigurationForm::List& list : StoredConfigurationForm::lists()) {
            for (const auto& shape : shapes) {
                const bool sound = shape.first.userType() == QMetaType::QVariantList;
                QTest::newRow(qPrintable(list.key + " as " + shape.second))
                    << QStringList { list.key } << shape.first
                    << (sound ? QString() : QStringLiteral("#UnitConfigurationInvalid 1"));
            }
            // The lists inside the first entry of a sound unit's list.
            for (const StoredConfigurationForm::List& inner : list.lists) {
                QString refusal;
                if (list.key == QLatin1String("eventGroupModels")) {
                    refusal = "#UnitConfigurationGroupListInvalid 1 1 " + inner.key;
                } else if (list.key == QLatin1String("dataPointModels")) {
                    refusal = "#UnitConfigurationDataPointListInvalid 1 1 " + inner.key;
                } else {
                    // A list described inside any other kind of entry has no known refusal text.
                    // The data function fails then, instead of leaving the new list untested.
                    QFAIL(qPrintable("no refusal known for the lists inside " + list.key));
                }
                for (const auto& shape : shapes) {
                    const bool sound = shape.first.userType() == QMetaType::QVariantList;
                    QTest::newRow(qPrintable(list.key + "/" + inner.key + " as " + shape.second))
                        << QStringList { list.key, inner.key } << shape.first << (sound ? QString() : refusal);
                }
            }
        }
    }

    void everyStoredListMustBeAList()
    {
        QFETCH(QStringList, keys);
        QFETCH(QVariant, value);
        QFETCH(QString, refusal);

        // A sound unit 1 with one entry in each list: its control unit, a vent group and a bus data point.
        QVariantMap unit { { "cId", 1 }, { "cCnt", 0 }, { "name", "Nord" },
            { "moduleModels", QVariantList { make(StandardModuleModel::MM, 66, 1)->serialize() } },
            { "eventGroupModels", QVariantList { Vent(QStringLiteral("Lüftung")).serialize() } },
            { "dataPointModels",
                QVariantList {
                    DataPointContainerModel(1, 0, DataPointContainerModel::BUS_DETECTOR, "Bus", 7).serialize() } } };
        // A list that the description names but this unit lacks would have no entry to modify, and
        // first() on an empty list below is not allowed. The check turns that into a readable
        // failure.
        QVERIFY2(unit.contains(keys.first()), qPrintable("no sound entry for " + keys.first()));
        if (keys.size() == 1) {
            unit.insert(keys.first(), value);
        } else {
            // toList() and toMap() return copies, so the changed entry has to be put back into the
            // list and the list back into the unit.
            QVariantList entries = unit.value(keys.first()).toList();
            QVariantMap entry = entries.first().toMap();
            entry.insert(keys.last(), value);
            entries.first() = entry;
            unit.insert(keys.first(), entries);
        }

        ModuleManager modules(nullptr);
        DataPointManager dataPoints(nullptr);
        QSignalSpy moduleMessages(&modules, &ModuleManager::newStatusMessage);
        // One ignoreMessage call covers one message, so this runs again ahead of each load. The
        // status text is escaped to be matched literally. For a sound document nothing is
        // announced.
        const auto expectRefusal = [&refusal]() {
            if (!refusal.isEmpty()) {
                QTest::ignoreMessage(
                    QtCriticalMsg, QRegularExpression("refused: " + QRegularExpression::escape(refusal)));
            }
        };
        expectRefusal();
        Configuration fromMap;
        fromMap.loadFromMap(unit);
        QCOMPARE(fromMap.isLoaded(), refusal.isEmpty());
        QCOMPARE(fromMap.getStatusKey(), refusal);

        expectRefusal();
        Configuration fromJson;
        // The second load sees the unit as it comes out of real JSON text, where the values have
        // the types the parser gives them and not those serialize() put in the map.
        const QByteArray text = QJsonDocument(QJsonObject::fromVariantMap(unit)).toJson(QJsonDocument::Compact);
        QCOMPARE(fromJson.loadFromObject(Configuration::parseDocumentObject(text)), refusal.isEmpty());
        QCOMPARE(fromJson.getStatusKey(), refusal);
        // Nothing of a refused unit is registered.
        QCOMPARE(moduleMessages.count(), refusal.isEmpty() ? 2 : 0);

        // This phase gets the map itself and must reach the same verdict alone. Any bad list in
        // the unit yields no groups, also one under "moduleModels", though the group entries are
        // sound. A good unit yields as many as it lists: 1, or 0 in the row where the group list
        // itself is empty.
        QList<Group> groups;
        Configuration::deserializeEventGroups(unit, groups);
        QCOMPARE(groups.size(), refusal.isEmpty() ? unit.value("eventGroupModels").toList().size() : 0);
    }

    // The control unit's CAN address (item 10) is the unit's identity on the bus and is written back to it: a stored
    // address outside 0..30, or one other than the document's own "cId", makes the document no configuration of
    // that unit. It is refused as a whole, before anything is registered, from the map, from the parsed JSON, and
    // as a unit of a saved file.
    void controlUnitCanAddressIsChecked_data()
    {
        // "address" replaces the control unit's own CAN address, and an invalid QVariant stands
        // for removing it.
        QTest::addColumn<int>("documentCanId");
        QTest::addColumn<QVariant>("address");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("200") << 3 << QVariant(200) << false;
        QTest::newRow("31") << 3 << QVariant(31) << false;
        QTest::newRow("-1") << 3 << QVariant(-1) << false;
        QTest::newRow("not a number") << 3 << QVariant("drei") << false;
        // 4 is within range, so only the comparison with the document's own id 3 can refuse it.
        // The next row is the opposite case: 200 agrees with the "cId", and the range alone
        // refuses it. An absent address is accepted.
        QTest::newRow("another unit's") << 3 << QVariant(4) << false;
        QTest::newRow("200 under cId 200") << 200 << QVariant(200) << false;
        QTest::newRow("the document's own") << 3 << QVariant(3) << true;
        QTest::newRow("0 alone") << 0 << QVariant(0) << true;
        QTest::newRow("30") << 30 << QVariant(30) << true;
        QTest::newRow("absent") << 3 << QVariant() << true;
    }

    void controlUnitCanAddressIsChecked()
    {
        QFETCH(int, documentCanId);
        QFETCH(QVariant, address);
        QFETCH(bool, loaded);

        QVariantMap map;
        {
            const char canId = static_cast<char>(documentCanId);
            Configuration written(
                { StandardModuleModel::createModule(StandardModuleModel::MM, {}, 66, canId, 3),
                    make(StandardModuleModel::CM, 0, canId), make(StandardModuleModel::DM, 1, canId) },
                {}, {});
            map = written.serialize();
        }
        // serialize() wrote the id as a signed byte, -56 for 200. Putting the plain number back
        // lets the document and the address agree in the row with 200, so that it is refused for
        // its range and not for a mismatch.
        map.insert("cId", documentCanId);
        QVariantList modules = map.value("moduleModels").toList();
        QVariantMap unit = modules.at(0).toMap();
        // The edit below relies on the control unit being the first entry; on another module the
        // address item would prove nothing.
        QCOMPARE(unit.value("type").toInt(), int(StandardModuleModel::MM));
        // Item values are stored under the decimal text of the item number. As with the lists
        // above, each level is a copy and has to be written back up to the map.
        QVariantHash items = unit.value("specVal").toHash();
        if (address.isValid()) {
            items.insert(QString::number(StandardModuleModel::MM_CAN_ADDRESS), address);
        } else {
            items.remove(QString::number(StandardModuleModel::MM_CAN_ADDRESS));
        }
        unit.insert("specVal", items);
        modules[0] = unit;
        map.insert("moduleModels", modules);

        for (bool fromJson : { false, true }) {
            // A fresh registry and spy for each pass keep the expected count at 1 and make sure
            // that the JSON pass can't find modules that the map pass registered.
            ModuleManager registry(nullptr);
            QSignalSpy registered(&registry, &ModuleManager::newStatusMessage);
            Configuration document;
            if (!loaded) {
                QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("refused: #UnitConfiguration"));
            }
            if (fromJson) {
                QCOMPARE(document.loadFromObject(QJsonObject::fromVariantMap(map)), loaded);
            } else {
                document.loadFromMap(map);
            }
            QCOMPARE(document.isLoaded(), loaded);
            QCOMPARE(registered.count(), loaded ? 1 : 0);
            if (loaded) {
                const Module unitModel = registry.getModule(static_cast<char>(documentCanId), 66);
                QVERIFY(unitModel);
                QCOMPARE(int(static_cast<unsigned char>(unitModel->getCanId())), documentCanId);
            } else {
                // Which refusal is expected shows the order of the checks: with a "cId" up to 30
                // the address is at fault, while for 200 the document's own id is refused before
                // the address matters.
                QVERIFY2(document.getStatusKey().startsWith(documentCanId <= 30
                                 ? QStringLiteral("#UnitConfigurationCanAddressInvalid %1 1 ").arg(documentCanId)
                                 : QStringLiteral("#UnitConfigurationCanIdInvalid")),
                    qPrintable(document.getStatusKey()));
                QVERIFY(registry.getAllModules().isEmpty());
            }
        }
        // isConfigurationMap judges the map without loading it and has to agree with the loader in
        // every row.
        QCOMPARE(Configuration::isConfigurationMap(map), loaded);

        // As the unit of a saved file, under the key of its own "cId": the file is refused, as with any other
        // damaged unit.
        const QVariantMap file { { "userName", QString() }, { "windowsversion", QStringLiteral("1") },
            { "indicatorCanIdsCount", documentCanId <= 30 ? documentCanId : 0 },
            { SavedConfigurationFile::unitKey(documentCanId), map } };
        // check() returns an empty result for a file it accepts.
        QCOMPARE(SavedConfigurationFile::check(file).isEmpty(), loaded);
    }

    void readingIsBoundedAndRenumbersNoOtherUnit()
    {
        // Units 2 and 3 are registered beforehand as bystanders. The document for unit 1 has a
        // count of 3 and at first names address 2, so any renumbering would show in their sizes or
        // ids.
        ModuleManager modules(nullptr);
        modules.addModules(2, { make(StandardModuleModel::MM, 66, 2), make(StandardModuleModel::CM, 0, 2) });
        modules.addModules(3, { make(StandardModuleModel::MM, 66, 3), make(StandardModuleModel::CM, 0, 3) });
        QVariantList entries;
        QVariantMap unit = StandardModuleModel::createModule(StandardModuleModel::MM, QString(), 66, 1, 3)->serialize();
        QVariantHash items = unit.value("specVal").toHash();
        items.insert(QString::number(StandardModuleModel::MM_CAN_ADDRESS), 2);
        unit.insert("specVal", items);
        entries.append(unit);
        // The power module, then the numbered modules 0 to 64 that a unit holds, and more beyond them.
        entries.append(make(StandardModuleModel::PM, 65)->serialize());
        // With the control unit and the PM already in the list, this makes maxModules + 11
        // entries, 11 more than a unit may have.
        for (int i = 0; i < Configuration::maxModules + 9; ++i) {
            entries.append(make(StandardModuleModel::DM, i)->serialize());
        }
        // A control unit that names another unit's CAN address refuses the document: unit 2 is never touched.
        Configuration document;
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("refused: #UnitConfigurationCanAddressInvalid 1 1 2"));
        // The list is cut to the permitted length so that the wrong address is the only reason
        // left for the refusal.
        document.loadFromMap(
            QVariantMap { { "cId", 1 }, { "cCnt", 3 }, { "moduleModels", entries.mid(0, Configuration::maxModules) } });
        QVERIFY(!document.isLoaded());
        QVERIFY(document.getModuleModels().isEmpty());
        QCOMPARE(modules.getModules(2).size(), 2);
        QCOMPARE(modules.getModules(3).size(), 2);
        QCOMPARE(int(modules.getModules(2).first()->getCanId()), 2);

        // With its own address, a list longer than a unit holds is refused, not cut: a cut unit would be written
        // back without the rest.
        items.insert(QString::number(StandardModuleModel::MM_CAN_ADDRESS), 1);
        // The list holds a copy of unit, so the corrected version has to replace entry 0.
        unit.insert("specVal", items);
        entries[0] = unit;
        Configuration tooLong;
        QTest::ignoreMessage(QtCriticalMsg,
            QRegularExpression(QStringLiteral("refused: #UnitConfigurationTooManyModules 1 %1 %2")
                                   .arg(entries.size())
                                   .arg(Configuration::maxModules)));
        tooLong.loadFromMap(QVariantMap { { "cId", 1 }, { "cCnt", 3 }, { "moduleModels", entries } });
        QVERIFY(!tooLong.isLoaded());
        QVERIFY(modules.getModules(1).isEmpty());

        // As many as a unit holds are read, and move no other unit.
        Configuration full;
        // The first maxModules entries, the control unit among them, are exactly the limit.
        // Loading now succeeds and adds unit 1 under its own address, with units 2 and 3 as they
        // were.
        full.loadFromMap(
            QVariantMap { { "cId", 1 }, { "cCnt", 3 }, { "moduleModels", entries.mid(0, Configuration::maxModules) } });
        QCOMPARE(full.getModuleModels().size(), Configuration::maxModules);
        QCOMPARE(modules.getModules(2).size(), 2);
        QCOMPARE(modules.getModules(3).size(), 2);
        QCOMPARE(int(modules.getModules(2).first()->getCanId()), 2);
        QCOMPARE(int(modules.getModules(1).first()->getCanId()), 1);
    }

    // Two units written, read back in two phases into fresh registries and written again: the same bytes, and
    // every member is its module's own object.
    void twoUnitRoundTrip()
    {
        // "first" is written from the objects built here, "second" from the objects read back out
        // of "first", each with one text per unit.
        QByteArray first[2];
        QByteArray second[2];
        const char units[2] = { 1, 2 };
        {
            // The block ends the life of the original registries before fresh ones are created, so
            // only the bytes in "first" pass from one half to the other.
            ModuleManager modules(nullptr);
            EventGroupManager groups(nullptr);
            DataPointManager dataPoints(nullptr);
            const Module cm1 = make(StandardModuleModel::CM, 0, 1);
            const Module sm1 = make(StandardModuleModel::SM, 1, 1);
            const Module dm1 = make(StandardModuleModel::DM, 2, 1);
            const Module dm2 = make(StandardModuleModel::DM, 3, 1);
            const Module imk = make(StandardModuleModel::IMK, 4, 1);
            const Module idm = make(StandardModuleModel::IDM, 5, 1);
            const Module kxm = make(StandardModuleModel::KXM, 6, 1);
            const Module wm = make(StandardModuleModel::WM, 7, 1);
            modules.addModules(1,
                { StandardModuleModel::createModule(StandardModuleModel::MM, "Nord", 66, 1, 2), cm1, sm1, dm1, dm2, imk,
                    idm, kxm, wm });
            const Module cm2 = make(StandardModuleModel::CM, 0, 2);
            const Module dm3 = make(StandardModuleModel::DM, 1, 2);
            modules.addModules(
                2, { StandardModuleModel::createModule(StandardModuleModel::MM, "Sued", 66, 2, 2), cm2, dm3 });

            // The ids 300 and -9 don't fit an unsigned byte, so an id that was narrowed or lost
            // its sign on the way would change the output.
            QSharedPointer<DataPointContainerModel> knxPoint(
                new DataPointContainerModel(1, 4, DataPointContainerModel::BUS_KNX, QStringLiteral("KNX"), 300));
            knxPoint->addAddress(3);
            knxPoint->addOutputAddress(4);
            knxPoint->setIsVent(true);
            QSharedPointer<DataPointContainerModel> busPoint(
                new DataPointContainerModel(1, 0, DataPointContainerModel::BUS_DETECTOR, QStringLiteral("HSE"), -9));
            busPoint->addAddress(2);
            dataPoints.addDataPoints({ knxPoint, busPoint });

            // A SHEV group over both units, with the bus detector.
            auto shev = groups.createEventGroup(EventGroupModel::SHEV)->getModel();
            shev->setName(QStringLiteral("RWA"));
            // The group takes elements from units 1 and 2, so it concerns both documents. Reading
            // it back needs the modules of both units.
            shev->addSensor(cm1->getSensor(EventGroupModel::SHEV, SensorActuator::SMOKE_DETECTOR_ONE));
            shev->addSensor(cm2->getSensor(EventGroupModel::SHEV, SensorActuator::BREAKING_GLASS_UNIT_OPEN));
            shev->addSensor(cm1->getSensorsFromType(EventGroupModel::SHEV, SensorActuator::BUS_DATA_POINT).first());
            shev->addActuator(dm1->getActuator(EventGroupModel::SHEV, SensorActuator::DRIVE_LINE));
            shev->addActuator(dm3->getActuator(EventGroupModel::SHEV, SensorActuator::DRIVE_LINE));
            // A vent group with two rules and the KNX data point.
            auto ventGroup = groups.createEventGroup(EventGroupModel::VENT)->getModel();
            // The rules belong to Vent and not to the base class. The cast holds because the group
            // was created as VENT, and the raw pointer is valid while ventGroup keeps the object.
            auto* vent = dynamic_cast<Vent*>(ventGroup.data());
            vent->setName(QStringLiteral("Lueftung"));
            vent->addSensor(sm1->getSensor(EventGroupModel::VENT, SensorActuator::VENT_SWITCH_EXTERNAL_BUTTON_OPEN));
            vent->addSensor(
                imk->getSensorsFromType(EventGroupModel::VENT, SensorActuator::KNX_DATA_POINT_SENSOR).first());
            vent->addActuator(dm2->getActuator(EventGroupModel::VENT, SensorActuator::DRIVE_LINE));
            vent->addActuator(
                imk->getActuatorsFromType(EventGroupModel::VENT, SensorActuator::KNX_DATA_POINT_ACTUATOR).first());
            // The rules differ in command and hour, 1 at 7 and 2 at 19, so swapped or mixed values
            // would show in the bytes.
            for (int hour : { 7, 19 }) {
                AutomationRule rule;
                rule.setCommand(hour == 7 ? 1 : 2);
                rule.setHour(hour);
                vent->addRule(rule);
            }
            // Two unnamed KNX groups alike in everything but their members.
            for (const Module& dm : { dm1, dm2 }) {
                auto knx = groups.createEventGroup(EventGroupModel::KNX)->getModel();
                knx->addSensor(cm1->getSensor(EventGroupModel::KNX, SensorActuator::KNX_GROUP_ONE).isNull()
                        ? imk->getSensorsActuators().first()
                        : cm1->getSensor(EventGroupModel::KNX, SensorActuator::KNX_GROUP_ONE));
                // Naming the base class calls its addActuator directly and bypasses virtual
                // dispatch, so an override in the group's own class isn't consulted.
                knx->EventGroupModel::addActuator(dm->getActuator(EventGroupModel::KNX, SensorActuator::DRIVE_LINE));
            }
            // Elements that share an identifier: the intelligent drive module's outputs, the Kantrix element
            // actuators, the maintenance sensor of the notification kind.
            auto notification = groups.createEventGroup(EventGroupModel::NOTIFICATION)->getModel();
            QVERIFY(
                notification->addSensor(cm1->getSensor(EventGroupModel::NOTIFICATION, SensorActuator::MAINTENANCE)));
            const auto outputs
                = idm->getActuatorsFromTypes(EventGroupModel::NOTIFICATION, { SensorActuator::DRIVE_MODULE });
            QVERIFY(outputs.size() >= 3);
            // Takes the second and third output and skips the first. As they share an identifier,
            // a reader that settled for the first match would link the wrong object, and the bytes
            // would differ. The last Kantrix element below serves the same purpose, with at least
            // two needed so that it isn't also the first.
            for (const auto& output : outputs.mid(1, 2)) {
                notification->addActuator(output);
            }
            const auto elements = kxm->getActuatorsFromType(EventGroupModel::WEATHER, SensorActuator::KANTRIX_ELEMENT);
            auto weather = groups.createEventGroup(EventGroupModel::WEATHER)->getModel();
            QVERIFY(weather->addSensor(wm->getSensor(EventGroupModel::WEATHER, SensorActuator::RAIN)));
            QVERIFY(elements.size() >= 2);
            QVERIFY(weather->addActuator(elements.last()));

            // Building a document aligns the live groups, also those of other units: build all, then write.
            QList<QSharedPointer<Configuration>> documents;
            for (char unit : units) {
                documents.append(QSharedPointer<Configuration>(new Configuration(modules.getModules(unit),
                    groups.getEventGroupsOfCanId(unit), dataPoints.getDataPointsOfCanId(unit))));
            }
            for (int u = 0; u < 2; ++u) {
                first[u] = JsonInterpreter::fromVariantMap(documents.at(u)->serialize());
            }
            // If the rules were left out on writing, both texts would lack them and still be
            // equal. This check closes that gap.
            QVERIFY(first[0].contains("\"rules\":[{"));
        }

        ModuleManager modules(nullptr);
        EventGroupManager groups(nullptr);
        DataPointManager dataPoints(nullptr);
        QList<QVariantMap> maps;
        // Both units are loaded before any group is read, because the SHEV group has members in
        // each. The document object itself ends with each pass; the modules and data points stay
        // in the registries.
        for (int u = 0; u < 2; ++u) {
            maps.append(JsonInterpreter::toVariantMap(first[u]));
            Configuration document;
            document.loadFromMap(maps.last());
            QVERIFY(document.isLoaded());
        }
        QList<Group> read;
        // Both maps add to the same list, so the second call can see the groups that the first one
        // read, such as the SHEV group spanning the two units.
        for (const QVariantMap& map : maps) {
            Configuration::deserializeEventGroups(map, read);
        }
        // The list is in reading order, unit by unit, and adding groups to the registry assigns
        // priorities anew. Sorting by the stored priorities first keeps the original ranking.
        EventGroupManager::sortByPriority(read);
        groups.addEventGroups(read);
        // The two unnamed KNX groups must remain two: equal names and settings are no reason to
        // merge them, as their actuators come from different modules.
        QCOMPARE(groups.getEventGroupControllersOfType(EventGroupModel::KNX).size(), 2);
        QCOMPARE(groups.getEventGroupControllersOfType(EventGroupModel::VENT).size(), 1);
        for (const Group& group : groups.getEventGroups()) {
            QVERIFY2(allMembersAreModuleObjects(group, modules), qPrintable(group->getName()));
        }
        QList<QSharedPointer<Configuration>> documents;
        for (char unit : units) {
            documents.append(QSharedPointer<Configuration>(new Configuration(
                modules.getModules(unit), groups.getEventGroupsOfCanId(unit), dataPoints.getDataPointsOfCanId(unit))));
        }
        for (int u = 0; u < 2; ++u) {
            second[u] = JsonInterpreter::fromVariantMap(documents.at(u)->serialize());
            // Equal bytes cover names, priorities, members and their order at once. The message
            // shows the place where the texts part, since two whole documents would be unreadable
            // in a failure report.
            QVERIFY2(second[u] == first[u], qPrintable(firstDifference(first[u], second[u])));
        }
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestConfiguration)
#include "tst_Configuration.moc"
