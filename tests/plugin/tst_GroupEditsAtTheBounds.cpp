// A group changes only as the user asked, also at the bounds of the units' documents and programs: a matrix click
// whose adds are all refused takes nothing out and tells the user why; an output that would bring a group without
// inputs into a full unit's document, and taking out the input that keeps a group out of one, are refused as an
// input is.
#include "ConfiguratorTestRig.h"

#include "link/TimerNumberCheck.h"
#include "model/eventgroups/AutomationRule.h"
#include "model/eventgroups/Shev.h"
#include "model/eventgroups/Vent.h"
#include "plugin/MatrixModelFactory.h"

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

// Fills unit 2's document with groups that have an input of unit 2, as a file read whole leaves it.
void fillDocumentOfUnit2()
{
    QList<QSharedPointer<G>> read;
    for (int i = 0; i < maxGroups; ++i) {
        const auto filler = G::getNewModel(G::SHEV, QString::number(i));
        filler->addSensor(sensorOf(2, G::SHEV, SensorActuator::BREAKING_GLASS_UNIT_OPEN));
        read.append(filler);
    }
    EventGroupManager::instance()->addEventGroups(read);
    QCOMPARE(EventGroupManager::instance()->getEventGroupsOfCanId(2).size(), maxGroups);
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
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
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
