// What a user builds with the program's own editing functions the program saves and reads again: every adder of
// groups, members, rules, delays and module settings stops where the refusal of a write would come (the groups of
// the unit's own document, the timer numbers of its program), and a save refuses by name what the reader of its
// file or document would.
#include "ConfiguratorTestRig.h"

#include "base/FileManager.h"
#include "base/JsonReader.h"
#include "base/SavedMapReader.h"
#include "link/TimerNumberCheck.h"
#include "managers/ModuleController.h"
#include "model/eventgroups/Shev.h"
#include "model/eventgroups/Vent.h"
#include "plugin/AutomationListModel.h"

#include <QTemporaryDir>

using namespace ConfiguratorTestRig;
using E = TvEvents::UiEvents;

namespace {

const int maxGroups = 4096;

SharedSensorActuator sensorOf(char canId, EventGroupModel::Type type, SensorActuator::Type sensorType)
{
    return ModuleManager::instance()->getModule(canId, 0)->getSensorsFromType(type, sensorType).value(0);
}

SharedSensorActuator breakGlassOf(char canId)
{
    return sensorOf(canId, EventGroupModel::SHEV, SensorActuator::BREAKING_GLASS_UNIT_OPEN);
}

SharedSensorActuator ventButtonOf(char canId)
{
    return sensorOf(canId, EventGroupModel::VENT, SensorActuator::CSM_VENT_SWITCH_EXTERNAL_BUTTON_STOP);
}

// A vent group of the registry with an input of the unit.
QSharedPointer<Vent> ventGroupOf(char canId)
{
    const auto model = EventGroupManager::instance()->createEventGroup(EventGroupModel::VENT)->getModel();
    model->addSensor(ventButtonOf(canId));
    return model.dynamicCast<Vent>();
}

// Saves the configuration to a file as "Save to file" does; the statuses it reported.
QList<MetaModule::Status> saveToFile(Configurator& plugin, const QString& path)
{
    QSignalSpy status(&plugin, &Configurator::updateControlUnitStatus);
    plugin.saveConfigurationToFile(QUrl::fromLocalFile(path).toString(), false, true);
    return statuses(status);
}

} // namespace

class tst_WhatIsBuiltIsSaved : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Rig> rig;

    // The delay timers of the unit's program.
    static int delayTimersOf(Configurator& plugin, char unit)
    {
        for (const auto& configuration : plugin.getCurrentConfigurations(31)) {
            if (configuration->getCanId() == unit) {
                return TimerNumberCheck::needs(configuration).delayTimerNumbers;
            }
        }
        return -1;
    }

    // Adds delayed SHEV groups with unit 1's break-glass unit, one delay timer each, through the groups' views until
    // unit 1's program needs all the delay timers its runtime carries; unit 1's delay timers afterwards.
    static int fillDelayTimers(Configurator& plugin)
    {
        EventGroupManager& groups = *EventGroupManager::instance();
        for (int i = delayTimersOf(plugin, 1); i < TimerNumberCheck::maxNumbers; ++i) {
            const auto delayed = groups.createEventGroup(EventGroupModel::SHEV);
            delayed->getModel()->addSensor(breakGlassOf(1));
            delayed->onPropertyChanged(QVariantList { EventGroupModel::OPEN_DELAY, 5 });
        }
        return delayTimersOf(plugin, 1);
    }

    // The offline variant with virtual units 1 and 2 and no groups.
    Configurator* twoUnits()
    {
        Configurator* plugin = freshVirtualPlugin(rig);
        plugin->createVirtualControlUnit({ Type::MM, Type::PM, Type::CM, Type::SM, Type::DM }, false);
        plugin->createVirtualControlUnit({ Type::MM, Type::PM, Type::CM, Type::DM }, false);
        return plugin;
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup() { rig.reset(); }

    // One unit's document at the most groups a stored unit keeps, as a file read whole leaves it; unit 2 holds the
    // group "SHEV hall". Each adder adds only what every unit's document keeps: the unit's own count decides, not
    // the groups of all units. Afterwards "Save to file" succeeds.
    void groupsStopAtTheUnitsOwnDocument_data()
    {
        QTest::addColumn<int>("fullUnit");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("added");

        for (int full : { 1, 2 }) {
            const QByteArray unit = " (unit " + QByteArray::number(full) + " full)";
            QTest::newRow("unit 1's input to unit 2's group" + unit) << full << "input" << (full == 2);
            QTest::newRow("a new vent group" + unit) << full << "vent" << false;
            // A group without inputs goes into the lowest unit's document of a saved file.
            QTest::newRow("a new group without inputs" + unit) << full << "empty" << (full == 2);
            QTest::newRow("a virtual unit with default groups" + unit) << full << "virtual" << false;
        }
    }

    void groupsStopAtTheUnitsOwnDocument()
    {
        QFETCH(int, fullUnit);
        QFETCH(QString, action);
        QFETCH(bool, added);
        Configurator* plugin = twoUnits();
        EventGroupManager& groups = *EventGroupManager::instance();
        const QSharedPointer<EventGroupModel> hall = EventGroupModel::getNewModel(EventGroupModel::SHEV, "SHEV hall");
        hall->addSensor(breakGlassOf(2));
        QList<QSharedPointer<EventGroupModel>> read { hall };
        for (int i = fullUnit == 2 ? 1 : 0; i < maxGroups; ++i) {
            const auto filler = EventGroupModel::getNewModel(EventGroupModel::SHEV, QString::number(i));
            filler->addSensor(breakGlassOf(static_cast<char>(fullUnit)));
            read.append(filler);
        }
        groups.addEventGroups(read);
        QCOMPARE(groups.getEventGroupsOfCanId(static_cast<char>(fullUnit)).size(), maxGroups);
        const int before = groups.getEventGroups().size();

        bool wasAdded = false;
        if (action == "input") {
            wasAdded = hall->addSensor(breakGlassOf(1));
            QCOMPARE(hall->containsAnySensorWithCanId(1), wasAdded);
        } else if (action == "vent" || action == "empty") {
            wasAdded
                = !groups.createEventGroup(action == "vent" ? EventGroupModel::VENT : EventGroupModel::SHEV).isNull();
            QCOMPARE(groups.getEventGroups().size(), before + (wasAdded ? 1 : 0));
        } else {
            plugin->createVirtualControlUnit({ Type::MM, Type::PM, Type::CM, Type::SM, Type::DM, Type::DM }, true);
            const int defaults
                = Configuration::createDefaultEventGroups(ModuleManager::instance()->getModules(3)).size();
            QVERIFY(defaults > 0);
            wasAdded = groups.getEventGroups().size() == before + defaults;
        }
        QCOMPARE(wasAdded, added);

        for (char canId : ModuleManager::instance()->getAllModules().keys()) {
            QVERIFY2(groups.getEventGroupsOfCanId(canId).size() <= maxGroups, qPrintable(QString::number(canId)));
        }
        QTemporaryDir dir;
        QSignalSpy messages(plugin, &Configurator::newStatusMessage);
        const QList<MetaModule::Status> saved = saveToFile(*plugin, dir.filePath("built.Q7"));
        QVERIFY2(saved.contains(MetaModule::SAVING_TO_FILE_SUCCESS), qPrintable(texts(messages).join('|')));
        QVERIFY(!FileManager::readSavedMap(QUrl::fromLocalFile(dir.filePath("built.Q7")).toString()).isEmpty());
    }

    // A unit's program takes 128 timer numbers for the automation rules of the vent groups with an input of the
    // unit. Both rule adders stop there, a second vent group of the unit takes none, another unit's group takes its
    // own; an input of the full unit does not join a group with rules. Every unit's write then fits.
    void rulesStopAtTheUnitsTimerNumbers_data()
    {
        QTest::addColumn<bool>("throughListModel");
        QTest::newRow("the rule list of the view") << true;
        QTest::newRow("the registry") << false;
    }

    void rulesStopAtTheUnitsTimerNumbers()
    {
        QFETCH(bool, throughListModel);
        Configurator* plugin = twoUnits();
        EventGroupManager& groups = *EventGroupManager::instance();
        const auto add = [&groups, throughListModel](const QSharedPointer<Vent>& vent) {
            if (throughListModel) {
                AutomationListModel(vent).addNewRule();
                return;
            }
            for (const auto& controller : groups.getEventGroupControllersOfType(EventGroupModel::VENT)) {
                if (controller->getModel() == vent) {
                    groups.addAutomationRuleTo(controller->getUiId());
                }
            }
        };
        const QSharedPointer<Vent> first = ventGroupOf(1);
        for (int i = 0; i < TimerNumberCheck::maxNumbers + 2; ++i) {
            add(first);
        }
        QCOMPARE(first->getRuleCount(), TimerNumberCheck::maxNumbers);
        const QSharedPointer<Vent> second = ventGroupOf(1);
        add(second);
        QCOMPARE(second->getRuleCount(), 0);
        const QSharedPointer<Vent> ofUnit2 = ventGroupOf(2);
        for (int i = 0; i < 3; ++i) {
            add(ofUnit2);
        }
        QCOMPARE(ofUnit2->getRuleCount(), 3);
        QVERIFY(!ofUnit2->addSensor(ventButtonOf(1)));
        QVERIFY(!ofUnit2->containsAnySensorWithCanId(1));

        QCOMPARE(TimerNumberCheck::refusal(plugin->getCurrentConfigurations(31)), QString());
    }

    // Each SHEV group with an input of the unit's break-glass unit and an opening delay takes a delay timer of the
    // unit's program. The delay set in the group's view stops at the 128 the runtime carries (the view is shown
    // the delay the group kept); an input of the full unit does not join another delayed group.
    void delaysStopAtTheUnitsTimerNumbers()
    {
        Configurator* plugin = twoUnits();
        EventGroupManager& groups = *EventGroupManager::instance();
        const auto delayedGroup = [&groups](char canId, int delay) {
            const auto controller = groups.createEventGroup(EventGroupModel::SHEV);
            controller->getModel()->addSensor(breakGlassOf(canId));
            controller->onPropertyChanged(QVariantList { EventGroupModel::OPEN_DELAY, delay });
            return controller;
        };
        for (int i = 1; i <= TimerNumberCheck::maxNumbers; ++i) {
            QCOMPARE(delayedGroup(1, i)->getModel()->getOpenDelay(), i);
        }
        const auto beyond = delayedGroup(1, 5);
        QCOMPARE(beyond->getModel()->getOpenDelay(), 0);
        const auto ofUnit2 = delayedGroup(2, 5);
        QCOMPARE(ofUnit2->getModel()->getOpenDelay(), 5);
        QVERIFY(!ofUnit2->getModel()->addSensor(breakGlassOf(1)));
        QCOMPARE(TimerNumberCheck::refusal(plugin->getCurrentConfigurations(31)), QString());
    }

    // A module's setting can have its unit's program hear an input in a delayed group it heard nothing of before:
    // a break-glass unit's fault that is to raise the alarm starts the delay of a group that may neither raise nor
    // reset it, where the unit's opening and reset inputs start nothing. With unit 1's program at the 128 delay
    // timers its runtime carries, such a setting stays as it was, in the module's view (which is shown the value
    // kept) and set for every unit at once, while unit 2 takes it. Settings that start no delay timer are taken at
    // the limit, the ten-second reset delay among them: the unit's runtime times it. Every unit's write then fits.
    void moduleSettingsStopAtTheUnitsTimerNumbers_data()
    {
        QTest::addColumn<bool>("everyUnit");
        QTest::addColumn<int>("canId");
        QTest::addColumn<int>("item");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("keptOnUnit1");

        using M = StandardModuleModel;
        const int openSurveillance = M::CM_BREAK_GLASS_UNIT_EMG_OPEN_SURVEILLANCE;
        const int resetSurveillance = M::CM_BREAK_GLASS_UNIT_EMG_CLOSE_SURVEILLANCE;
        const QVariant raises = int(M::SHOW_FAILURE_AND_TRIGGER_SHEV);
        QTest::newRow("open surveillance raising the alarm") << false << 1 << openSurveillance << raises << true;
        QTest::newRow("reset surveillance raising the alarm") << false << 1 << resetSurveillance << raises << true;
        QTest::newRow("reset surveillance evaluating the smoke detectors")
            << false << 1 << resetSurveillance << QVariant(int(M::SHOW_FAILURE_AND_EVALUATE_SMOKE_DETECTORS)) << true;
        QTest::newRow("open surveillance off") << false << 1 << openSurveillance << QVariant(int(M::OFF)) << false;
        QTest::newRow("ten-second reset delay")
            << false << 1 << int(M::CM_ALARM_RESET_DURATION) << QVariant(int(M::SHEV_10_SEC_OVERRIDE)) << false;
        QTest::newRow("reset held") << false << 1 << int(M::CM_EMG_CLOSE_DEADMAN) << QVariant(true) << false;
        QTest::newRow("open surveillance raising the alarm on unit 2")
            << false << 2 << openSurveillance << raises << false;
        QTest::newRow("open surveillance raising the alarm, every unit")
            << true << 1 << openSurveillance << raises << true;
        QTest::newRow("ten-second reset delay, every unit")
            << true << 1 << int(M::CM_ALARM_RESET_DURATION) << QVariant(int(M::SHEV_10_SEC_OVERRIDE)) << false;
    }

    void moduleSettingsStopAtTheUnitsTimerNumbers()
    {
        QFETCH(bool, everyUnit);
        QFETCH(int, canId);
        QFETCH(int, item);
        QFETCH(QVariant, value);
        QFETCH(bool, keptOnUnit1);
        Configurator* plugin = twoUnits();
        EventGroupManager& groups = *EventGroupManager::instance();
        const auto quiet = groups.createEventGroup(EventGroupModel::SHEV);
        quiet->onPropertyChanged(QVariantList { EventGroupModel::SHEV_CAN_ACTIVATE_SHEV, false });
        quiet->onPropertyChanged(QVariantList { EventGroupModel::SHEV_CAN_RESET_SHEV, false });
        for (char unit : { char(1), char(2) }) {
            QVERIFY(quiet->getModel()->addSensor(breakGlassOf(unit)));
            QVERIFY(quiet->getModel()->addSensor(
                sensorOf(unit, EventGroupModel::SHEV, SensorActuator::BREAKING_GLASS_UNIT_RESET)));
        }
        quiet->onPropertyChanged(QVariantList { EventGroupModel::OPEN_DELAY, 5 });
        QCOMPARE(quiet->getModel()->getOpenDelay(), 5);
        QCOMPARE(fillDelayTimers(*plugin), TimerNumberCheck::maxNumbers);
        const auto unitNeeds = [plugin](char unit) { return delayTimersOf(*plugin, unit); };
        QCOMPARE(unitNeeds(2), 0);

        const auto setting = static_cast<StandardModuleModel::ConfigItems>(item);
        const auto controlModule = [](char unit) { return ModuleManager::instance()->getModule(unit, 0); };
        const QVariant before = controlModule(1)->getConfigItem(setting);
        QVERIFY(before != value);
        if (everyUnit) {
            plugin->uiEventHappened(E::USER_PRESSED_SET_MODULE_VALUE,
                QVariantList { canId, QVariantList { int(Type::CM) }, true, item, value });
            QCOMPARE(controlModule(2)->getConfigItem(setting), value);
        } else {
            const auto controller = ModuleManager::instance()->getModuleController(static_cast<char>(canId), 0);
            QSignalSpy shown(controller.data(), &TvController::changeProperty);
            controller->onPropertyChanged(QVariantList { item, value });
            const bool kept = canId == 1 && keptOnUnit1;
            QCOMPARE(controlModule(static_cast<char>(canId))->getConfigItem(setting), kept ? before : value);
            if (kept) {
                QVERIFY(!shown.isEmpty());
                const QVariantList packet = shown.last().at(1).toList();
                QCOMPARE(packet.value(0).toInt(), item);
                QCOMPARE(packet.value(1), before);
            }
        }
        if (everyUnit || canId == 1) {
            QCOMPARE(controlModule(1)->getConfigItem(setting), keptOnUnit1 ? before : value);
        }
        QCOMPARE(TimerNumberCheck::refusal(plugin->getCurrentConfigurations(31)), QString());
        QCOMPARE(unitNeeds(1), TimerNumberCheck::maxNumbers);

        if (keptOnUnit1) {
            // Set past the editing functions, as a file read may hold it, the setting takes unit 1 one delay timer
            // past its runtime. An edit of a unit already past it is not what refuses its write: it is taken.
            controlModule(1)->setConfigItem(setting, value, true);
            QCOMPARE(unitNeeds(1), TimerNumberCheck::maxNumbers + 1);
            ModuleManager::instance()->getModuleController(1, 0)->onPropertyChanged(
                QVariantList { StandardModuleModel::CM_EMG_CLOSE_DEADMAN, true });
            QCOMPARE(controlModule(1)->getConfigItem(StandardModuleModel::CM_EMG_CLOSE_DEADMAN), QVariant(true));
        }
    }

    // A setting for every unit is counted unit by unit, and each count builds the program of the unit it asks about
    // only: counting every unit for each of them grew with the square of the units (30 units took 30 counts of the
    // whole installation for one setting). An edit of a group without members asks about no unit.
    void aSettingForEveryUnitCountsEachUnitAlone()
    {
        Configurator* plugin = twoUnits();
        plugin->createVirtualControlUnit({ Type::MM, Type::PM, Type::CM, Type::DM }, false);
        QVector<QVector<char>> asked;
        ConfigurationCheckService::instance()->setTimerNumberCounter([&asked](const QVector<char>& units) {
            asked.append(units);
            return QVector<ConfigurationCheckService::TimerNumbers>();
        });
        plugin->uiEventHappened(E::USER_PRESSED_SET_MODULE_VALUE,
            QVariantList { 1, QVariantList { int(Type::CM) }, true,
                int(StandardModuleModel::CM_BREAK_GLASS_UNIT_EMG_OPEN_SURVEILLANCE),
                int(StandardModuleModel::SHOW_FAILURE_AND_TRIGGER_SHEV) });
        QCOMPARE(asked, (QVector<QVector<char>> { { 1 }, { 2 }, { 3 } }));

        // A delay of a group without members takes no unit's numbers and counts no unit.
        asked.clear();
        const auto empty = EventGroupManager::instance()->createEventGroup(EventGroupModel::SHEV);
        empty->onPropertyChanged(QVariantList { EventGroupModel::OPEN_DELAY, 5 });
        QCOMPARE(empty->getModel()->getOpenDelay(), 5);
        QCOMPARE(asked, QVector<QVector<char>>());
    }

    // The group's own edits that have a unit's program start a delay timer more: a SHEV group allowed to raise or
    // reset the alarm starts its delay on the inputs it ignored before, a vent group allowed to open on its opening
    // buttons, a notification group on every input once it has a delay; a second input of a unit already in a
    // delayed group starts the delay its first input did not. With unit 1's program at the 128 delay timers its
    // runtime carries, each such edit is refused (the group's view is shown the value kept); edits that start no
    // delay timer of unit 1 are taken. Every unit's write then fits.
    void groupEditsStopAtTheUnitsTimerNumbers_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<bool>("refused");

        QTest::newRow("a SHEV group allowed to raise the alarm") << "activate" << true;
        QTest::newRow("a SHEV group allowed to reset the alarm") << "reset" << true;
        QTest::newRow("a vent group allowed to open") << "open" << true;
        QTest::newRow("a vent group without closing delay allowed to close") << "close" << false;
        QTest::newRow("a notification group's delay") << "delay" << true;
        QTest::newRow("a notification group's delay, an input of unit 2") << "delay of unit 2" << false;
        QTest::newRow("an input of unit 1 to a delayed notification group") << "input" << true;
        QTest::newRow("an opening button of unit 1 to a vent group with its closing button") << "button" << true;
    }

    void groupEditsStopAtTheUnitsTimerNumbers()
    {
        QFETCH(QString, edit);
        QFETCH(bool, refused);
        Configurator* plugin = twoUnits();
        EventGroupManager& groups = *EventGroupManager::instance();
        using G = EventGroupModel;
        const auto set = [](const QSharedPointer<EventGroupController>& controller, int item, const QVariant& value) {
            controller->onPropertyChanged(QVariantList { item, value });
        };
        const auto add = [](const QSharedPointer<EventGroupController>& controller, char unit, G::Type groupType,
                             SensorActuator::Type type) {
            return controller->getModel()->addSensor(sensorOf(unit, groupType, type));
        };
        // Each group as the edit finds it, while unit 1's program has numbers left.
        QSharedPointer<EventGroupController> group;
        int item = 0;
        QVariant value = true;
        QVariant kept = false;
        const char inputUnit = edit == "delay of unit 2" ? 2 : 1;
        if (edit == "activate" || edit == "reset") {
            // The views never leave both off: the other one is on, heard on unit 2; unit 1 holds the input the edit
            // lets the group hear.
            group = groups.createEventGroup(G::SHEV);
            item = edit == "activate" ? G::SHEV_CAN_ACTIVATE_SHEV : G::SHEV_CAN_RESET_SHEV;
            set(group, item, false);
            const auto heard = edit == "activate" ? SensorActuator::BREAKING_GLASS_UNIT_OPEN
                                                  : SensorActuator::BREAKING_GLASS_UNIT_RESET;
            const auto other = edit == "activate" ? SensorActuator::BREAKING_GLASS_UNIT_RESET
                                                  : SensorActuator::BREAKING_GLASS_UNIT_OPEN;
            QVERIFY(add(group, 1, G::SHEV, heard));
            QVERIFY(add(group, 2, G::SHEV, other));
            set(group, G::OPEN_DELAY, 5);
        } else if (edit == "open" || edit == "close") {
            group = groups.createEventGroup(G::VENT);
            item = edit == "open" ? G::VENT_CAN_OPEN_WINDOW : G::VENT_CAN_CLOSE_WINDOW;
            set(group, item, false);
            QVERIFY(add(group, 1, G::VENT, SensorActuator::CSM_VENT_SWITCH_EXTERNAL_BUTTON_OPEN));
            QVERIFY(add(group, 1, G::VENT, SensorActuator::CSM_VENT_SWITCH_EXTERNAL_BUTTON_CLOSE));
            set(group, G::OPEN_DELAY, 5);
        } else if (edit.startsWith("delay") || edit == "input") {
            group = groups.createEventGroup(G::NOTIFICATION);
            const char unit = edit == "input" ? 2 : inputUnit;
            QVERIFY(add(group, unit, G::NOTIFICATION, SensorActuator::BREAKING_GLASS_UNIT_OPEN_FAILURE));
            item = G::NOTIFICATION_DELAY;
            value = 5;
            kept = 0;
            if (edit == "input") {
                set(group, item, value);
            }
        } else {
            group = groups.createEventGroup(G::VENT);
            QVERIFY(add(group, 1, G::VENT, SensorActuator::CSM_VENT_SWITCH_EXTERNAL_BUTTON_CLOSE));
            set(group, G::OPEN_DELAY, 5);
        }
        QCOMPARE(fillDelayTimers(*plugin), TimerNumberCheck::maxNumbers);

        if (edit == "input") {
            QCOMPARE(add(group, 1, G::NOTIFICATION, SensorActuator::BREAKING_GLASS_UNIT_OPEN_FAILURE), !refused);
            QCOMPARE(group->getModel()->containsAnySensorWithCanId(1), !refused);
        } else if (edit == "button") {
            QCOMPARE(add(group, 1, G::VENT, SensorActuator::CSM_VENT_SWITCH_EXTERNAL_BUTTON_OPEN), !refused);
        } else {
            QSignalSpy shown(group.data(), &TvController::changeProperty);
            set(group, item, value);
            shown.clear();
            group->updateUi();
            const auto shownValue = std::find_if(shown.cbegin(), shown.cend(),
                [item](const QList<QVariant>& packet) { return packet.at(1).toList().value(0).toInt() == item; });
            QVERIFY(shownValue != shown.cend());
            QCOMPARE(shownValue->at(1).toList().value(1), refused ? kept : value);
        }
        QCOMPARE(TimerNumberCheck::refusal(plugin->getCurrentConfigurations(31)), QString());
        QCOMPARE(delayTimersOf(*plugin, 1), TimerNumberCheck::maxNumbers);
    }

    void pairedOptionsAreNeverBothOff_data()
    {
        QTest::addColumn<int>("groupType");
        QTest::newRow("SHEV: raise off, then reset on") << int(EventGroupModel::SHEV);
        QTest::newRow("vent: open off, then close on") << int(EventGroupModel::VENT);
    }

    // The views switch a group's two options as a pair: switching one off switches the other on, so a group can
    // always do something. The second edit may take the unit past its timer numbers; it is taken all the same (a
    // group that can do nothing would be worse), and the write then refuses the unit by name.
    void pairedOptionsAreNeverBothOff()
    {
        QFETCH(int, groupType);
        Configurator* plugin = twoUnits();
        using G = EventGroupModel;
        const bool shev = groupType == G::SHEV;
        const auto group = EventGroupManager::instance()->createEventGroup(G::Type(groupType));
        const auto set = [&group](int item, const QVariant& value) {
            group->onPropertyChanged(QVariantList { item, value });
        };
        const int first = shev ? G::SHEV_CAN_ACTIVATE_SHEV : G::VENT_CAN_OPEN_WINDOW;
        const int second = shev ? G::SHEV_CAN_RESET_SHEV : G::VENT_CAN_CLOSE_WINDOW;
        set(second, false);
        // The input the first option hears on unit 2; the one the second option will hear on unit 1.
        QVERIFY(group->getModel()->addSensor(sensorOf(2, G::Type(groupType),
            shev ? SensorActuator::BREAKING_GLASS_UNIT_OPEN : SensorActuator::CSM_VENT_SWITCH_EXTERNAL_BUTTON_OPEN)));
        QVERIFY(group->getModel()->addSensor(sensorOf(1, G::Type(groupType),
            shev ? SensorActuator::BREAKING_GLASS_UNIT_RESET : SensorActuator::CSM_VENT_SWITCH_EXTERNAL_BUTTON_CLOSE)));
        set(G::OPEN_DELAY, 5);
        if (!shev) {
            set(G::CLOSE_DELAY, 5);
        }
        QCOMPARE(fillDelayTimers(*plugin), TimerNumberCheck::maxNumbers);

        set(first, false);
        set(second, true);
        const auto model = group->getModel();
        const bool firstOn = shev ? qSharedPointerCast<Shev>(model)->canActivateShev()
                                  : qSharedPointerCast<Vent>(model)->canOpenWindow();
        const bool secondOn = shev ? qSharedPointerCast<Shev>(model)->canResetShev()
                                   : qSharedPointerCast<Vent>(model)->canCloseWindow();
        QVERIFY2(firstOn || secondOn, "the group was left unable to do anything");
        QVERIFY(!firstOn);
        QVERIFY(secondOn);
        QVERIFY(TimerNumberCheck::refusal(plugin->getCurrentConfigurations(31))
                    .startsWith(QStringLiteral("#TimerNumbersBeyondLimit 1 ")));
    }

    // "Save to file" runs the reader's check on the bytes it is about to write: a file larger than the reader takes
    // is refused by name and not written. The map writer refuses a map of more values than the reader takes too.
    void saveRefusesWhatTheReaderRefuses()
    {
        Configurator* plugin = freshVirtualPlugin(rig);
        plugin->createVirtualControlUnit({ Type::MM, Type::PM, Type::CM, Type::DM }, false);
        const auto group = EventGroupManager::instance()->createEventGroup(EventGroupModel::SHEV)->getModel();
        // Stored as UTF-16: two bytes a character.
        group->setName(QString(static_cast<int>(SavedMapReader::maxFileBytes / 2) + 1, QLatin1Char('x')));
        QTemporaryDir dir;
        QSignalSpy messages(plugin, &Configurator::newStatusMessage);
        const QList<MetaModule::Status> saved = saveToFile(*plugin, dir.filePath("large.Q7"));
        QVERIFY(!saved.contains(MetaModule::SAVING_TO_FILE_SUCCESS));
        QVERIFY(saved.contains(MetaModule::SAVING_TO_FILE_FAIL));
        QVERIFY2(
            texts(messages).contains(QStringLiteral("#SaveToFileTooLarge")), qPrintable(texts(messages).join('|')));
        QVERIFY(!QFile::exists(dir.filePath("large.Q7")));
        group->setName(QStringLiteral("hall"));

        const auto emptyValues = [](qint64 count) {
            QVariantList values;
            values.reserve(static_cast<int>(count));
            for (qint64 i = 0; i < count; ++i) {
                values.append(QVariant());
            }
            return values;
        };
        // Each string of a string list counts as a value; empty strings cost the test no memory of their own.
        QStringList emptyStrings;
        emptyStrings.reserve(static_cast<int>(SavedMapReader::maxValues));
        for (qint64 i = 0; i < SavedMapReader::maxValues; ++i) {
            emptyStrings.append(QString());
        }
        const QVariantMap manyValues { { QStringLiteral("values"), emptyStrings } };
        FileManager files;
        QVERIFY(!files.writeMap(manyValues, QUrl::fromLocalFile(dir.filePath("values.Q7")).toString()));
        QVERIFY(!QFile::exists(dir.filePath("values.Q7")));
        QVERIFY(files.writeMap(QVariantMap { { QStringLiteral("values"), emptyValues(10) } },
            QUrl::fromLocalFile(dir.filePath("small.Q7")).toString()));
        QVERIFY(!FileManager::readSavedMap(QUrl::fromLocalFile(dir.filePath("small.Q7")).toString()).isEmpty());
    }

    // A unit's document is read only up to the reader's bound: a larger one is refused by name before an SD-card
    // set is written, naming the unit and the size.
    void documentLargerThanTheReaderTakesIsNotWritten()
    {
        Configurator* plugin = freshVirtualPlugin(rig);
        plugin->createVirtualControlUnit({ Type::MM, Type::PM, Type::CM, Type::DM }, false);
        const auto group = EventGroupManager::instance()->createEventGroup(EventGroupModel::SHEV)->getModel();
        group->addSensor(breakGlassOf(0));
        group->setName(QString(static_cast<int>(JsonReader::maxDocumentBytes), QLatin1Char('x')));
        QTemporaryDir dir;
        QSignalSpy messages(plugin, &Configurator::newStatusMessage);
        plugin->uiEventHappened(
            E::USER_PRESSED_CREATE_BACKUP_FOR_SD_CARD, QVariantList { QUrl::fromLocalFile(dir.path()).toString() });
        const QStringList seen = texts(messages);
        const auto refusal = std::find_if(seen.cbegin(), seen.cend(),
            [](const QString& text) { return text.startsWith(QStringLiteral("#UnitConfigurationTooLarge 0 ")); });
        QVERIFY2(refusal != seen.cend(), qPrintable(seen.join('|')));
        QVERIFY(refusal->endsWith(QLatin1Char(' ') + QString::number(JsonReader::maxDocumentBytes)));
        QVERIFY(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_WhatIsBuiltIsSaved)
#include "tst_WhatIsBuiltIsSaved.moc"
