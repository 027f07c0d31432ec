// A group changes only as the user asked, also at the bounds of the units' documents and programs: a matrix click
// whose adds are all refused takes nothing out and tells the user why; an output that would bring a group without
// inputs into a full unit's document, and taking out the input that keeps a group out of one, are refused as an
// input is.
#include "ConfiguratorTestRig.h"

#include "link/TimerNumberCheck.h"
#include "managers/ModuleController.h"
#include "model/eventgroups/AutomationRule.h"
#include "model/eventgroups/Shev.h"
#include "model/eventgroups/Vent.h"
#include "plugin/MatrixModelFactory.h"
#include "plugin/ViewListModelFactory.h"

using namespace ConfiguratorTestRig;
using E = TvEvents::UiEvents;
using G = EventGroupModel;

namespace {

const int maxGroups = 4096;

int moduleIdOf(char canId, Type type)
{
    for (const auto& model : ModuleManager::instance()->getModules(canId)) {
        if (model->getType() == type) {
            return int(model->getModuleId());
        }
    }
    return -1;
}

QSharedPointer<StandardModuleModel> moduleOf(char canId, Type type)
{
    return ModuleManager::instance()->getModule(canId, static_cast<char>(moduleIdOf(canId, type)));
}

SharedSensorActuator sensorOf(char canId, G::Type kind, SensorActuator::Type type)
{
    return ModuleManager::instance()->getModule(canId, 0)->getSensorsFromType(kind, type).value(0);
}

SharedSensorActuator driveLineOf(char canId, G::Type kind)
{
    return moduleOf(canId, Type::DM)->getActuator(kind, SensorActuator::DRIVE_LINE);
}

// Every group of the registry as it would be stored, in the registry's order.
QVariantList storedGroups()
{
    QVariantList groups;
    for (const auto& group : EventGroupManager::instance()->getEventGroups()) {
        groups.append(group->serialize());
    }
    return groups;
}

// Fills the unit's document with groups that have an input of that unit, as a file read whole leaves it.
void fillDocumentOf(char unit)
{
    QList<QSharedPointer<G>> read;
    for (int i = 0; i < maxGroups; ++i) {
        const auto filler = G::getNewModel(G::SHEV, QString::number(i));
        filler->addSensor(sensorOf(unit, G::SHEV, SensorActuator::BREAKING_GLASS_UNIT_OPEN));
        read.append(filler);
    }
    EventGroupManager::instance()->addEventGroups(read);
    QCOMPARE(EventGroupManager::instance()->getEventGroupsOfCanId(unit).size(), maxGroups);
}

void fillDocumentOfUnit2()
{
    fillDocumentOf(2);
}

// How many groups the unit's saved document holds.
int documentCount(char unit)
{
    const EventGroupManager& groups = *EventGroupManager::instance();
    int count = 0;
    for (const auto& group : groups.getEventGroups()) {
        count += groups.documentUnitsOf(*group).contains(unit) ? 1 : 0;
    }
    return count;
}

// The cell of the module's row whose types hold the type, or -1.
int cellOf(const QAbstractItemModel& cells, SensorActuator::Type type)
{
    const int typesRole = cells.roleNames().key("types", -1);
    for (int row = 0; row < cells.rowCount(); ++row) {
        if (cells.data(cells.index(row, 0), typesRole).value<QVector<int>>().contains(int(type))) {
            return row;
        }
    }
    return -1;
}

// The matrix's cells of a module's row for a group, as the view gets them.
QAbstractItemModel* cellsOf(Configurator& plugin, char unit, int moduleId, int uiId, G::Type kind, bool sensors)
{
    auto* factory = qobject_cast<MatrixModelFactory*>(plugin.property("matrixModels").value<QObject*>());
    if (factory == nullptr) {
        return nullptr;
    }
    return qobject_cast<QAbstractItemModel*>(
        sensors ? factory->getSensors(unit, moduleId, uiId, kind) : factory->getActuators(unit, moduleId, uiId, kind));
}

// Unit 2's bus-detector data point on its control module, for SHEV groups; its SHEV input.
SharedSensorActuator busDataPointOfUnit2(int* uiId)
{
    const auto controller
        = DataPointManager::instance()->addContainer(2, 0, DataPointContainerModel::BUS_DETECTOR, "HSE");
    controller->getModel()->setIsShev(true);
    *uiId = controller->getUiId();
    for (const auto& member : ModuleManager::instance()->getModule(2, 0)->getSensors()) {
        if (member->eventGroupType() == G::SHEV && member->type() == SensorActuator::BUS_DATA_POINT
            && member->uiId() == QString::number(*uiId)) {
            return member;
        }
    }
    return SharedSensorActuator();
}

} // namespace

class tst_GroupEditsAtTheBounds : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Rig> rig;

    // The offline variant with virtual units 1 and 2 and no groups.
    Configurator* twoUnits()
    {
        Configurator* plugin = freshVirtualPlugin(rig);
        plugin->createVirtualControlUnit({ Type::MM, Type::PM, Type::CM, Type::SM, Type::DM }, false);
        plugin->createVirtualControlUnit({ Type::MM, Type::PM, Type::CM, Type::DM, Type::RM6 }, false);
        return plugin;
    }

    static int ruleNumbersOf(Configurator& plugin, char unit)
    {
        for (const auto& configuration : plugin.getCurrentConfigurations(31)) {
            if (configuration->getCanId() == unit) {
                return TimerNumberCheck::needs(configuration).ruleNumbers;
            }
        }
        return -1;
    }

    // A vent group with unit 1's stop switch and as many automation rules as unit 1's program has timer numbers.
    static void fillTimerNumbersOfUnit1(Configurator& plugin)
    {
        EventGroupManager& groups = *EventGroupManager::instance();
        const auto rules = groups.createEventGroup(G::VENT);
        QVERIFY(
            rules->getModel()->addSensor(sensorOf(1, G::VENT, SensorActuator::CSM_VENT_SWITCH_EXTERNAL_BUTTON_STOP)));
        while (groups.addAutomationRuleTo(rules->getUiId())) { }
        QCOMPARE(ruleNumbersOf(plugin, 1), TimerNumberCheck::maxNumbers);
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // The data-point lists and the rule list come from the views' factory.
        ViewListModelFactory::install();
    }
    void cleanup() { rig.reset(); }

    // Unit 1 at its timer numbers: the vent group "Vent hall" holds unit 2's stop switch, unit 1's drive line and
    // one rule, so every input of unit 1 is refused. Unit 2's document at its groups: the SHEV group "SHEV hall"
    // holds unit 1's break-glass unit and unit 2's drive line, so every input of unit 2 is refused. A row or column
    // click whose adds are all refused leaves every group as it was, and the user reads the refusal.
    void matrixClickAtABoundRemovesNothing_data()
    {
        QTest::addColumn<QString>("bound");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("refusal");
        // Whether every add of the click is refused; otherwise unit 1's other modules' break-glass units join.
        QTest::addColumn<bool>("allRefused");
        QTest::newRow("timer numbers, row of unit 1's drive module") << "timers"
                                                                     << "row"
                                                                     << "#TimerNumbersBeyondLimit 1 129 0 128" << true;
        QTest::newRow("timer numbers, stop-switch column") << "timers"
                                                           << "column"
                                                           << "#TimerNumbersBeyondLimit 1 129 0 128" << true;
        QTest::newRow("groups, row of unit 2's drive module") << "groups"
                                                              << "row"
                                                              << "#UnitConfigurationTooManyGroups 2 4097 4096" << true;
        QTest::newRow("groups, break-glass column") << "groups"
                                                    << "column"
                                                    << "#UnitConfigurationTooManyGroups 2 4097 4096" << false;
    }

    void matrixClickAtABoundRemovesNothing()
    {
        QFETCH(QString, bound);
        QFETCH(QString, edit);
        QFETCH(QString, refusal);
        QFETCH(bool, allRefused);
        Configurator* plugin = twoUnits();
        EventGroupManager& groups = *EventGroupManager::instance();
        const bool timers = bound == "timers";
        const G::Type kind = timers ? G::VENT : G::SHEV;
        const auto hall = groups.createEventGroup(kind);
        const auto model = hall->getModel();
        model->setName(timers ? "Vent hall" : "SHEV hall");
        const SensorActuator::Type inputType
            = timers ? SensorActuator::CSM_VENT_SWITCH_EXTERNAL_BUTTON_STOP : SensorActuator::BREAKING_GLASS_UNIT_OPEN;
        QVERIFY(model->addSensor(sensorOf(timers ? 2 : 1, kind, inputType)));
        QVERIFY(model->addActuator(driveLineOf(timers ? 1 : 2, kind)));
        if (timers) {
            QVERIFY(groups.addAutomationRuleTo(hall->getUiId()));
            fillTimerNumbersOfUnit1(*plugin);
        } else {
            fillDocumentOfUnit2();
        }
        const QVariantList before = storedGroups();
        const QVector<SharedSensorActuator> hallSensors = model->getSensors();
        const QVector<SharedSensorActuator> hallActuators = model->getActuators();

        QSignalSpy messages(plugin, &Configurator::newStatusMessage);
        QSignalSpy refreshed(plugin, &Configurator::refreshMatrix);
        if (edit == "row") {
            // The drive module's row: its drive line is in the group, its inputs for the group are not.
            const char unit = timers ? 1 : 2;
            const int moduleId = moduleIdOf(unit, Type::DM);
            plugin->uiEventHappened(E::USER_PRESSED_MATRIX_ROW, QVariantList { unit, moduleId, hall->getUiId() });
        } else {
            plugin->uiEventHappened(E::USER_PRESSED_MATRIX_COLUMN,
                QVariantList { QVariant(QVariantList { int(inputType) }), hall->getUiId(), 1 });
        }
        QCOMPARE(refreshed.size(), 1);
        // Nothing taken out; where every add was refused, nothing changed at all.
        for (const auto& sensor : hallSensors) {
            QVERIFY(model->containsSensor(sensor));
        }
        for (const auto& actuator : hallActuators) {
            QVERIFY(model->containsActuator(actuator));
        }
        if (allRefused) {
            QVERIFY(storedGroups() == before);
        } else {
            const QVariantList after = storedGroups();
            QCOMPARE(after.size(), before.size());
            for (int i = 0; i < before.size(); ++i) {
                QVERIFY(after.at(i) == before.at(i) || after.at(i).toMap().value("name") == model->getName());
            }
        }
        const QStringList shown = texts(messages);
        QVERIFY2(
            std::any_of(shown.cbegin(), shown.cend(), [&](const QString& text) { return text.startsWith(refusal); }),
            qPrintable(shown.join('|')));
    }

    // A group other than a vent group stands, while it has no inputs, in the documents of its outputs' units. An
    // output of unit 2 brings the group into unit 2's full document, and so does taking out the input of unit 1 of
    // a group with an output of unit 2: every way of these edits is refused as an input of unit 2 is, and leaves
    // every group as it was. With room in unit 2's document each is taken.
    void editsThatMoveAGroupKeepTheDocumentsBound_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("full");
        for (bool full : { true, false }) {
            const char* unit2 = full ? "full" : "with room";
            for (const char* edit :
                { "output", "output row", "relay row", "output column", "input out", "input cell out" }) {
                QTest::addRow("%s, SHEV group, unit 2 %s", edit, unit2) << QString(edit) << int(G::SHEV) << full;
            }
            for (const char* edit : { "output", "output row", "output column" }) {
                QTest::addRow("%s, KNX group, unit 2 %s", edit, unit2) << QString(edit) << int(G::KNX) << full;
            }
        }
    }

    void editsThatMoveAGroupKeepTheDocumentsBound()
    {
        QFETCH(QString, edit);
        QFETCH(int, kind);
        QFETCH(bool, full);
        Configurator* plugin = twoUnits();
        EventGroupManager& groups = *EventGroupManager::instance();
        const auto groupKind = G::Type(kind);
        const auto hall = groups.createEventGroup(groupKind);
        const auto model = hall->getModel();
        const bool takesInputOut = edit.startsWith("input");
        const SensorActuator::Type inputType = SensorActuator::BREAKING_GLASS_UNIT_OPEN;
        const SharedSensorActuator input = sensorOf(1, G::SHEV, inputType);
        QVERIFY(model->addActuator(driveLineOf(1, groupKind)));
        if (takesInputOut) {
            QVERIFY(model->addSensor(input));
            QVERIFY(model->addActuator(driveLineOf(2, groupKind)));
        }
        if (full) {
            fillDocumentOfUnit2();
        }
        const QVariantList before = storedGroups();
        const auto relays = moduleOf(2, Type::RM6)
                                ->getActuatorsFromTypes(groupKind,
                                    { SensorActuator::RELAY, SensorActuator::RELAY_ONE, SensorActuator::RELAY_TWO,
                                        SensorActuator::RELAY_THREE, SensorActuator::RELAY_FOUR,
                                        SensorActuator::RELAY_FIVE, SensorActuator::RELAY_SIX });

        QSignalSpy messages(plugin, &Configurator::newStatusMessage);
        if (edit == "output") {
            QCOMPARE(model->addActuator(driveLineOf(2, groupKind)), !full);
        } else if (edit == "output row") {
            QCOMPARE(groups.addActuatorsToEventGroup(hall->getUiId(), { driveLineOf(2, groupKind) }), full);
        } else if (edit == "relay row") {
            QVERIFY(!relays.isEmpty());
            QCOMPARE(groups.addRelaysToEventGroup(hall->getUiId(), relays), full);
        } else if (edit == "output column") {
            plugin->uiEventHappened(E::USER_PRESSED_MATRIX_COLUMN,
                QVariantList { QVariant(QVariantList { int(SensorActuator::DRIVE_LINE) }), hall->getUiId(), 0 });
        } else if (edit == "input out") {
            QCOMPARE(model->takeOutSensor(input), !full);
        } else {
            auto* factory = qobject_cast<MatrixModelFactory*>(plugin->property("matrixModels").value<QObject*>());
            QVERIFY(factory);
            QScopedPointer<QAbstractItemModel> cells(qobject_cast<QAbstractItemModel*>(
                factory->getSensors(1, int(input->moduleId()), hall->getUiId(), groupKind)));
            QVERIFY(cells);
            const int typesRole = cells->roleNames().key("types", -1);
            int cell = -1;
            for (int row = 0; row < cells->rowCount(); ++row) {
                if (cells->data(cells->index(row, 0), typesRole).value<QVector<int>>().contains(int(inputType))) {
                    cell = row;
                }
            }
            QVERIFY(cell >= 0);
            cells->setData(cells->index(cell, 0), false, cells->roleNames().key("checked", -1));
        }

        const QStringList shown = texts(messages);
        if (full) {
            QVERIFY(storedGroups() == before);
            const QString refusal = QStringLiteral("#UnitConfigurationTooManyGroups 2 4097 4096");
            // The matrix cell takes out the cell's other inputs after it, which the group does not hold.
            if (edit != "input cell out") {
                QCOMPARE(model->lastRefusal(), refusal);
            }
            if (edit.contains("column")) {
                QVERIFY2(shown.contains(refusal), qPrintable(shown.join('|')));
            }
        } else {
            QVERIFY(storedGroups() != before);
            QVERIFY(model->getSensors().isEmpty());
            QVERIFY(model->getActuators().size() > 1);
            QVERIFY(model->lastRefusal().isEmpty());
        }
        for (char canId : { 1, 2 }) {
            QVERIFY(groups.getEventGroupsOfCanId(canId).size() <= maxGroups);
        }
    }

    // A group other than a vent group stands, while it has no inputs, with its outputs' units, and without any
    // member with the lowest unit. Here the group stands only in unit 2's document; each edit takes out the last
    // member that keeps it there, so that it comes into unit 1's document. With unit 1's document full every way
    // is refused as an add is: every group stays as it was, the data point and the module's setting stay, and the
    // user reads why. With room each is taken.
    void removalsThatMoveAGroupKeepTheDocumentsBound_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("full");
        for (bool full : { true, false }) {
            const char* unit1 = full ? "full" : "with room";
            QTest::addRow("output cell out, SHEV group, unit 1 %s", unit1) << "output cell" << int(G::SHEV) << full;
            QTest::addRow("output cell out, KNX group, unit 1 %s", unit1) << "output cell" << int(G::KNX) << full;
            QTest::addRow("row clicked twice, SHEV group, unit 1 %s", unit1) << "row twice" << int(G::SHEV) << full;
            QTest::addRow("drive-line column, SHEV group, unit 1 %s", unit1) << "column" << int(G::SHEV) << full;
            QTest::addRow("data point deleted, unit 1 %s", unit1) << "data point deleted" << int(G::SHEV) << full;
            QTest::addRow("all data points deleted, unit 1 %s", unit1) << "all data points" << int(G::SHEV) << full;
            QTest::addRow("data point out of SHEV, unit 1 %s", unit1) << "data point flag" << int(G::SHEV) << full;
            QTest::addRow("drive module's mode, weather group, unit 1 %s", unit1) << "mode" << int(G::WEATHER) << full;
            QTest::addRow("blocking input, weather group, unit 1 %s", unit1) << "blocking" << int(G::WEATHER) << full;
            QTest::addRow("blocking input deleted, weather group, unit 1 %s", unit1)
                << "blocking deleted" << int(G::WEATHER) << full;
        }
    }

    void removalsThatMoveAGroupKeepTheDocumentsBound()
    {
        QFETCH(QString, edit);
        QFETCH(int, kind);
        QFETCH(bool, full);
        // Unit 1 without a drive module: the drive-line column is unit 2's alone.
        Configurator* plugin = freshVirtualPlugin(rig);
        plugin->createVirtualControlUnit({ Type::MM, Type::PM, Type::CM, Type::SM }, false);
        plugin->createVirtualControlUnit({ Type::MM, Type::PM, Type::CM, Type::DM, Type::RM6 }, false);
        EventGroupManager& groups = *EventGroupManager::instance();
        const auto groupKind = G::Type(kind);
        const auto hall = groups.createEventGroup(groupKind);
        const auto model = hall->getModel();
        const int dmId = moduleIdOf(2, Type::DM);
        const auto driveModule = ModuleManager::instance()->getModuleController(2, static_cast<char>(dmId));
        int dataPoint = 0;
        if (edit.startsWith("data point") || edit == "all data points") {
            QVERIFY(model->addSensor(busDataPointOfUnit2(&dataPoint)));
        } else if (edit.startsWith("blocking")) {
            // The notification contact blocks groups: the module offers its blocking input to them.
            moduleOf(2, Type::DM)
                ->setConfigItem(StandardModuleModel::DM_NOTIFICATION_CONTACT_1_BLOCKING_MODE,
                    int(StandardModuleModel::GROUP_BLOCKING), true);
            const auto block = moduleOf(2, Type::DM)->getSensorsFromType(G::WEATHER, SensorActuator::BLOCK_SENSOR_ONE);
            QVERIFY(!block.isEmpty());
            QVERIFY(model->addSensor(block.first()));
        } else if (edit == "column") {
            // Every drive line the column holds, all of unit 2.
            QVERIFY(moduleOf(1, Type::CM)->getActuatorsFromType(groupKind, SensorActuator::DRIVE_LINE).isEmpty());
            for (const auto& line :
                moduleOf(2, Type::DM)->getActuatorsFromType(groupKind, SensorActuator::DRIVE_LINE)) {
                QVERIFY(model->addActuator(line));
            }
        } else {
            QVERIFY(model->addActuator(driveLineOf(2, groupKind)));
        }
        QCOMPARE(groups.documentUnitsOf(*model), QList<char> { 2 });
        if (full) {
            fillDocumentOf(1);
        }
        if (edit == "row twice") {
            // The first click takes in the row's inputs, of unit 2: it stays where it stood. The second empties it.
            plugin->uiEventHappened(E::USER_PRESSED_MATRIX_ROW, QVariantList { 2, dmId, hall->getUiId() });
            QVERIFY(!model->getSensors().isEmpty());
        }
        const QVariantList before = storedGroups();
        const QVariant modeBefore = moduleOf(2, Type::DM)->getConfigItem(StandardModuleModel::DM_OPERATION_MODE);
        const QVariant blockingBefore
            = moduleOf(2, Type::DM)->getConfigItem(StandardModuleModel::DM_NOTIFICATION_CONTACT_1_BLOCKING_MODE);

        QSignalSpy messages(plugin, &Configurator::newStatusMessage);
        QScopedPointer<QAbstractItemModel> points(
            qobject_cast<QAbstractItemModel*>(DataPointManager::instance()->getBusBGUListModel(2, 0)));
        if (edit == "output cell") {
            QScopedPointer<QAbstractItemModel> cells(cellsOf(*plugin, 2, dmId, hall->getUiId(), groupKind, false));
            QVERIFY(cells);
            const int cell = cellOf(*cells, SensorActuator::DRIVE_LINE);
            QVERIFY(cell >= 0);
            QVERIFY(cells->setData(cells->index(cell, 0), false, cells->roleNames().key("checked", -1)));
        } else if (edit == "row twice") {
            plugin->uiEventHappened(E::USER_PRESSED_MATRIX_ROW, QVariantList { 2, dmId, hall->getUiId() });
        } else if (edit == "column") {
            plugin->uiEventHappened(E::USER_PRESSED_MATRIX_COLUMN,
                QVariantList { QVariant(QVariantList { int(SensorActuator::DRIVE_LINE) }), hall->getUiId(), 0 });
        } else if (edit == "data point deleted") {
            QVERIFY(points);
            QCOMPARE(points->rowCount(), 1);
            QMetaObject::invokeMethod(points.data(), "deleteDataPoint", Q_ARG(int, 0));
        } else if (edit == "all data points") {
            QVERIFY(points);
            QMetaObject::invokeMethod(points.data(), "deleteAllDataPoints");
        } else if (edit == "data point flag") {
            QVERIFY(points);
            QSignalSpy shown(points.data(), &QAbstractItemModel::dataChanged);
            const int shevRole = points->roleNames().key("add_to_shev", -1);
            QVERIFY(points->setData(points->index(0, 0), false, shevRole));
            // A refused clear announces the row again: the view shows the flag kept.
            QCOMPARE(shown.size(), full ? 1 : 0);
            QCOMPARE(points->data(points->index(0, 0), shevRole).toBool(), full);
        } else if (edit == "mode") {
            driveModule->onPropertyChanged(
                QVariantList { StandardModuleModel::DM_OPERATION_MODE, int(StandardModuleModel::MAGNETIC_CLAMP) });
        } else if (edit == "blocking deleted") {
            plugin->uiEventHappened(E::USER_PRESSED_DELETE_BLOCKING_SENSOR,
                QVariantList { 2, dmId, int(StandardModuleModel::DM_NOTIFICATION_CONTACT_1_BLOCKING_MODE) });
        } else {
            driveModule->onPropertyChanged(QVariantList { StandardModuleModel::DM_NOTIFICATION_CONTACT_1_BLOCKING_MODE,
                int(StandardModuleModel::MODULE_BLOCKING) });
        }

        const QStringList shown = texts(messages);
        const QString refusal = QStringLiteral("#UnitConfigurationTooManyGroups 1 4097 4096");
        if (full) {
            QVERIFY(storedGroups() == before);
            QVERIFY2(shown.contains(refusal), qPrintable(shown.join('|')));
            if (edit == "data point deleted" || edit == "all data points") {
                QCOMPARE(points->rowCount(), 1);
                QVERIFY(DataPointManager::instance()->getDataPoint(uint(dataPoint)));
            }
            QCOMPARE(moduleOf(2, Type::DM)->getConfigItem(StandardModuleModel::DM_OPERATION_MODE), modeBefore);
            QCOMPARE(moduleOf(2, Type::DM)->getConfigItem(StandardModuleModel::DM_NOTIFICATION_CONTACT_1_BLOCKING_MODE),
                blockingBefore);
        } else {
            QVERIFY(model->getSensorsActuators().isEmpty());
            QVERIFY2(!shown.contains(refusal), qPrintable(shown.join('|')));
            if (edit == "data point deleted" || edit == "all data points") {
                QCOMPARE(points->rowCount(), 0);
                QVERIFY(!DataPointManager::instance()->getDataPoint(uint(dataPoint)));
            }
        }
        if (groupKind == G::KNX) {
            // The drive module stays with KNX while the group keeps its drive line, and goes back when it does not.
            const int mode = moduleOf(2, Type::DM)->getConfigItem(StandardModuleModel::DM_OPERATION_MODE).toInt();
            QCOMPARE(mode == int(StandardModuleModel::KNX_MODE), full);
        }
        for (char canId : { 1, 2 }) {
            QVERIFY(documentCount(canId) <= maxGroups);
        }
    }

    // A drive line put into a KNX group hands its module to KNX, which takes the module's drive lines out of its
    // weather groups. The weather group here holds only unit 2's drive line: without it, it comes into unit 1's
    // document. With that one full the switch is refused, and so is the add, whichever way the line is put in: the
    // KNX group, the weather group and the module's mode stay as they were, the cell shows the line not ticked, the
    // units may still be written, and the user reads why once. With room both are taken.
    void knxAddRefusedAtTheBoundChangesNothing_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<bool>("full");
        for (bool full : { true, false }) {
            const char* unit1 = full ? "full" : "with room";
            QTest::addRow("drive-line cell ticked, unit 1 %s", unit1) << "cell" << full;
            QTest::addRow("drive module's row clicked, unit 1 %s", unit1) << "row" << full;
            QTest::addRow("drive-line column clicked, unit 1 %s", unit1) << "column" << full;
            // The group's own view adds the line to the list and tells the group's controller of the ticked cell.
            QTest::addRow("group controller told of the ticked cell, unit 1 %s", unit1) << "controller" << full;
        }
    }

    void knxAddRefusedAtTheBoundChangesNothing()
    {
        QFETCH(QString, edit);
        QFETCH(bool, full);
        Configurator* plugin = freshVirtualPlugin(rig);
        plugin->createVirtualControlUnit({ Type::MM, Type::PM, Type::CM, Type::SM }, false);
        plugin->createVirtualControlUnit({ Type::MM, Type::PM, Type::CM, Type::DM, Type::RM6 }, false);
        EventGroupManager& groups = *EventGroupManager::instance();
        const int dmId = moduleIdOf(2, Type::DM);
        const auto weather = groups.createEventGroup(G::WEATHER)->getModel();
        weather->setName("Weather roof");
        QVERIFY(weather->addActuator(driveLineOf(2, G::WEATHER)));
        // The KNX group drives a relay of unit 2 already: it stands in unit 2's document alone.
        const auto knx = groups.createEventGroup(G::KNX);
        knx->getModel()->setName("KNX hall");
        QVERIFY(knx->getModel()->addActuator(
            moduleOf(2, Type::RM6)->getActuatorsFromTypes(G::KNX, { SensorActuator::RELAY_ONE }).value(0)));
        QCOMPARE(groups.documentUnitsOf(*weather), QList<char> { 2 });
        QCOMPARE(groups.documentUnitsOf(*knx->getModel()), QList<char> { 2 });
        if (full) {
            fillDocumentOf(1);
            QCOMPARE(documentCount(1), maxGroups);
        }
        const QVariantList before = storedGroups();

        QSignalSpy messages(plugin, &Configurator::newStatusMessage);
        QScopedPointer<QAbstractItemModel> cells(cellsOf(*plugin, 2, dmId, knx->getUiId(), G::KNX, false));
        QVERIFY(cells);
        const int cell = cellOf(*cells, SensorActuator::DRIVE_LINE);
        QVERIFY(cell >= 0);
        const int checkedRole = cells->roleNames().key("checked", -1);
        QVERIFY(!cells->data(cells->index(cell, 0), checkedRole).toBool());
        if (edit == "cell") {
            QVERIFY(cells->setData(cells->index(cell, 0), true, checkedRole));
        } else if (edit == "controller") {
            QVERIFY(knx->getModel()->EventGroupModel::addActuator(driveLineOf(2, G::KNX)));
            knx->onPropertyChanged(QVariantList { G::SENSOR_ACTUATOR,
                QVariantList {
                    2, dmId, QStringLiteral("%1;%2;1").arg(SensorActuator::DRIVE_LINE).arg(G::KNX), true } });
        } else if (edit == "column") {
            plugin->uiEventHappened(E::USER_PRESSED_MATRIX_COLUMN,
                QVariantList { QVariant(QVariantList { int(SensorActuator::DRIVE_LINE) }), knx->getUiId(), 0 });
        } else {
            plugin->uiEventHappened(E::USER_PRESSED_MATRIX_ROW, QVariantList { 2, dmId, knx->getUiId() });
        }

        const QString refusal = QStringLiteral("#UnitConfigurationTooManyGroups 1 4097 4096");
        const int mode = moduleOf(2, Type::DM)->getConfigItem(StandardModuleModel::DM_OPERATION_MODE).toInt();
        // What the view reads back after the click.
        const bool ticked = cells->data(cells->index(cell, 0), checkedRole).toBool();
        if (full) {
            QVERIFY(storedGroups() == before);
            QVERIFY(!knx->getModel()->containsActuator(driveLineOf(2, G::KNX)));
            QVERIFY(!ticked);
            QCOMPARE(mode, int(StandardModuleModel::STANDARD));
            QVERIFY(weather->containsActuator(driveLineOf(2, G::WEATHER)));
            QCOMPARE(texts(messages).count(refusal), 1);
        } else {
            QVERIFY(knx->getModel()->containsActuator(driveLineOf(2, G::KNX)));
            QVERIFY(ticked);
            QCOMPARE(mode, int(StandardModuleModel::KNX_MODE));
            QVERIFY(weather->getActuators().isEmpty());
            QVERIFY2(!texts(messages).contains(refusal), qPrintable(texts(messages).join('|')));
        }
        QCOMPARE(Configuration::writeRefusal(plugin->getCurrentConfigurations(31)), QString());
        for (char canId : { 1, 2 }) {
            QVERIFY(documentCount(canId) <= maxGroups);
        }
    }

    // A group holding all of a module's row, inputs and outputs, stands in that unit's document. Clicking the row
    // takes them all out, which brings the group into the lowest unit's document: with that one full the click is
    // refused whole, the row's inputs and outputs stay (the outputs also where already its inputs are refused), and
    // the user reads why.
    void rowClickAtTheBoundTakesNothingOut_data()
    {
        QTest::addColumn<int>("kind");
        // The drive module's inputs: its drive-line failure for SHEV groups, its blocking input for weather groups.
        // With an output of unit 1 as well, already taking the inputs out brings the group into unit 1's document.
        QTest::addColumn<bool>("outputOfUnit1");
        QTest::newRow("SHEV group, drive module") << int(G::SHEV) << false;
        QTest::newRow("SHEV group, drive module, an output of unit 1") << int(G::SHEV) << true;
        QTest::newRow("weather group, drive module with a blocking input") << int(G::WEATHER) << false;
        QTest::newRow("weather group, drive module with a blocking input, an output of unit 1")
            << int(G::WEATHER) << true;
    }

    void rowClickAtTheBoundTakesNothingOut()
    {
        QFETCH(int, kind);
        QFETCH(bool, outputOfUnit1);
        Configurator* plugin = twoUnits();
        EventGroupManager& groups = *EventGroupManager::instance();
        const auto groupKind = G::Type(kind);
        const auto hall = groups.createEventGroup(groupKind);
        const auto model = hall->getModel();
        const int moduleId = moduleIdOf(2, Type::DM);
        moduleOf(2, Type::DM)
            ->setConfigItem(StandardModuleModel::DM_NOTIFICATION_CONTACT_1_BLOCKING_MODE,
                int(StandardModuleModel::GROUP_BLOCKING), true);
        // The first click fills the row (the group is empty, in the lowest unit's document, which has room yet).
        plugin->uiEventHappened(E::USER_PRESSED_MATRIX_ROW, QVariantList { 2, moduleId, hall->getUiId() });
        QVERIFY(!model->getSensors().isEmpty());
        QVERIFY(!model->getActuators().isEmpty());
        if (outputOfUnit1) {
            QVERIFY(model->addActuator(driveLineOf(1, groupKind)));
        }
        QCOMPARE(groups.documentUnitsOf(*model), QList<char> { 2 });
        fillDocumentOf(1);
        const QVariantList before = storedGroups();

        QSignalSpy messages(plugin, &Configurator::newStatusMessage);
        plugin->uiEventHappened(E::USER_PRESSED_MATRIX_ROW, QVariantList { 2, moduleId, hall->getUiId() });
        QVERIFY(storedGroups() == before);
        const QStringList shown = texts(messages);
        QVERIFY2(shown.contains("#UnitConfigurationTooManyGroups 1 4097 4096"), qPrintable(shown.join('|')));
        QVERIFY(documentCount(1) <= maxGroups);
    }

    // A single matrix cell and the rule list's add button refused at a bound tell the user why, as a row click does:
    // the cell's write still reports success to the view, and the group stays as it was.
    void cellsAndTheRuleButtonTellTheirRefusal_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("input cell ticked, unit 1 at its timer numbers") << "input in"
                                                                        << "#TimerNumbersBeyondLimit 1 129 0 128";
        QTest::newRow("rule added, unit 1 at its timer numbers") << "rule"
                                                                 << "#TimerNumbersBeyondLimit 1 129 0 128";
        QTest::newRow("output cell ticked, unit 2 full") << "output in"
                                                         << "#UnitConfigurationTooManyGroups 2 4097 4096";
        QTest::newRow("input cell cleared, unit 2 full") << "input out"
                                                         << "#UnitConfigurationTooManyGroups 2 4097 4096";
    }

    void cellsAndTheRuleButtonTellTheirRefusal()
    {
        QFETCH(QString, edit);
        QFETCH(QString, refusal);
        Configurator* plugin = twoUnits();
        EventGroupManager& groups = *EventGroupManager::instance();
        const bool timers = edit == "input in" || edit == "rule";
        const G::Type kind = timers ? G::VENT : G::SHEV;
        const auto hall = groups.createEventGroup(kind);
        const auto model = hall->getModel();
        const SensorActuator::Type inputType
            = timers ? SensorActuator::CSM_VENT_SWITCH_EXTERNAL_BUTTON_STOP : SensorActuator::BREAKING_GLASS_UNIT_OPEN;
        if (timers) {
            // The vent group's rule takes a number on unit 1 with any input of unit 1: the cell's input of unit 1
            // is refused; with unit 1's input the group's next rule is.
            QVERIFY(model->addSensor(sensorOf(edit == "rule" ? 1 : 2, kind, inputType)));
            QVERIFY(groups.addAutomationRuleTo(hall->getUiId()));
            fillTimerNumbersOfUnit1(*plugin);
        } else {
            QVERIFY(model->addActuator(driveLineOf(1, kind)));
            if (edit == "input out") {
                QVERIFY(model->addSensor(sensorOf(1, kind, inputType)));
                QVERIFY(model->addActuator(driveLineOf(2, kind)));
            }
            fillDocumentOfUnit2();
        }
        const QVariantList before = storedGroups();

        QSignalSpy messages(plugin, &Configurator::newStatusMessage);
        if (edit == "rule") {
            QScopedPointer<QAbstractItemModel> rules(
                qobject_cast<QAbstractItemModel*>(groups.getAutomationRules(hall->getUiId())));
            QVERIFY(rules);
            const int count = rules->rowCount();
            QMetaObject::invokeMethod(rules.data(), "addNewRule");
            QCOMPARE(rules->rowCount(), count);
        } else {
            const bool input = edit.startsWith("input");
            const char unit = edit == "output in" ? 2 : 1;
            const int moduleId = input ? 0 : moduleIdOf(unit, Type::DM);
            QScopedPointer<QAbstractItemModel> cells(cellsOf(*plugin, unit, moduleId, hall->getUiId(), kind, input));
            QVERIFY(cells);
            const int cell = cellOf(*cells, input ? inputType : SensorActuator::DRIVE_LINE);
            QVERIFY(cell >= 0);
            QVERIFY(cells->setData(cells->index(cell, 0), edit.endsWith("in"), cells->roleNames().key("checked", -1)));
        }
        QVERIFY(storedGroups() == before);
        const QStringList shown = texts(messages);
        QVERIFY2(shown.contains(refusal), qPrintable(shown.join('|')));
    }

    // Switching off that a SHEV group may raise the alarm takes out its smoke detectors. Where they were its only
    // inputs, the group goes to its outputs' units' documents: with unit 2's full, the switch is refused, the view is
    // shown the setting kept, the user reads why, and every group stays as it was. With room, it is taken.
    void alarmSwitchedOffKeepsTheDocumentsBound_data()
    {
        QTest::addColumn<bool>("full");
        QTest::newRow("unit 2 full") << true;
        QTest::newRow("unit 2 with room") << false;
    }

    void alarmSwitchedOffKeepsTheDocumentsBound()
    {
        QFETCH(bool, full);
        Configurator* plugin = twoUnits();
        EventGroupManager& groups = *EventGroupManager::instance();
        const auto hall = groups.createEventGroup(G::SHEV);
        const auto model = hall->getModel();
        const SharedSensorActuator detector = sensorOf(1, G::SHEV, SensorActuator::SMOKE_DETECTOR_ONE);
        QVERIFY(detector);
        QVERIFY(model->addSensor(detector));
        QVERIFY(model->addActuator(driveLineOf(1, G::SHEV)));
        QVERIFY(model->addActuator(driveLineOf(2, G::SHEV)));
        if (full) {
            fillDocumentOfUnit2();
        }
        const QVariantList before = storedGroups();

        QSignalSpy messages(plugin, &Configurator::newStatusMessage);
        QSignalSpy shown(hall.data(), &TvController::changeProperty);
        hall->onPropertyChanged(QVariantList { G::SHEV_CAN_ACTIVATE_SHEV, false });

        auto* shev = static_cast<Shev*>(model.data());
        if (full) {
            QVERIFY(storedGroups() == before);
            QVERIFY(shev->canActivateShev());
            const QString refusal = QStringLiteral("#UnitConfigurationTooManyGroups 2 4097 4096");
            QVERIFY2(texts(messages).contains(refusal), qPrintable(texts(messages).join('|')));
            const bool keptShown = std::any_of(shown.cbegin(), shown.cend(), [](const QList<QVariant>& change) {
                const QVariantList packet = change.value(1).toList();
                return packet.value(0).toInt() == G::SHEV_CAN_ACTIVATE_SHEV && packet.value(1).toBool();
            });
            QVERIFY(keptShown);
        } else {
            QVERIFY(!shev->canActivateShev());
            QVERIFY(model->getSensors().isEmpty());
            QCOMPARE(model->getActuators().size(), 2);
            QVERIFY(messages.isEmpty());
        }
        for (char canId : { 1, 2 }) {
            QVERIFY(groups.getEventGroupsOfCanId(canId).size() <= maxGroups);
        }
    }
};

QTEST_GUILESS_MAIN(tst_GroupEditsAtTheBounds)
#include "tst_GroupEditsAtTheBounds.moc"
