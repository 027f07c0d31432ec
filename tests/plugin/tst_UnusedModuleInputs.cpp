// A stroke set unused, by the module's form, by a setting for modules of a type or by module defaults, takes its input
// out of every group and out of its module, as deleting the stroke does: the matrix no longer offers it, and what is
// saved to the units reads back as the views showed it. Where taking it out would bring a group into a unit's document
// that keeps no group more, the edit or the defaults are refused whole and change nothing. Module defaults that set a
// contact's blocking mode or a drive module's operation mode back read back as the views showed them too.
#include "ConfiguratorTestRig.h"
#include "GeneratedInstallation.h"

#include "link/Device.h"
#include "managers/ModuleController.h"
#include "plugin/MatrixModelFactory.h"

using namespace ConfiguratorTestRig;
using E = TvEvents::UiEvents;
using G = EventGroupModel;
using M = StandardModuleModel;

namespace {

const QString refusalOfUnit2 = QStringLiteral("#UnitConfigurationTooManyGroups 2 4097 4096");

// The unit's modules of that type, in module order.
QVector<QSharedPointer<StandardModuleModel>> modulesOf(char canId, Type type)
{
    QVector<QSharedPointer<StandardModuleModel>> found;
    for (const auto& model : ModuleManager::instance()->getModules(canId)) {
        if (model->getType() == type) {
            found.append(model);
        }
    }
    return found;
}

QSharedPointer<StandardModuleModel> moduleOf(char canId, Type type)
{
    return modulesOf(canId, type).value(0);
}

SensorActuator::Type strokeType(int stroke)
{
    return static_cast<SensorActuator::Type>(SensorActuator::STROKE_INPUT_ONE - 1 + stroke);
}

M::ConfigItems strokeItem(int stroke)
{
    return static_cast<M::ConfigItems>(M::IDM_STROKE_ONE - 1 + stroke);
}

SharedSensorActuator strokeInputOf(char canId, int stroke)
{
    return moduleOf(canId, Type::IDM)->getSensor(G::NOTIFICATION, strokeType(stroke));
}

// The unit's relay outputs for notification groups, in output order.
QVector<SharedSensorActuator> relaysOf(char canId)
{
    return moduleOf(canId, Type::RM6)
        ->getActuatorsFromTypes(G::NOTIFICATION,
            { SensorActuator::RELAY_ONE, SensorActuator::RELAY_TWO, SensorActuator::RELAY_THREE,
                SensorActuator::RELAY_FOUR, SensorActuator::RELAY_FIVE, SensorActuator::RELAY_SIX });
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

QVariantList storedModules()
{
    QVariantList modules;
    for (char canId : { char(1), char(2) }) {
        for (const auto& model : ModuleManager::instance()->getModules(canId)) {
            modules.append(model->serialize());
        }
    }
    return modules;
}

// Whether any group holds an input of that type of the unit's intelligent drive module.
bool anyGroupHolds(char canId, SensorActuator::Type type)
{
    for (const auto& group : EventGroupManager::instance()->getEventGroups()) {
        for (const auto& sensor : group->getSensors()) {
            if (sensor->type() == type && sensor->canId() == canId) {
                return true;
            }
        }
    }
    return false;
}

QSharedPointer<G> groupNamed(const QString& name)
{
    for (const auto& group : EventGroupManager::instance()->getEventGroups()) {
        if (group->getName() == name) {
            return group;
        }
    }
    return {};
}

// Whether the matrix offers a cell of that input type in the module's row for the group.
bool matrixOffers(Configurator& plugin, char canId, char moduleId, int uiId, SensorActuator::Type type)
{
    auto* factory = qobject_cast<MatrixModelFactory*>(plugin.property("matrixModels").value<QObject*>());
    if (factory == nullptr) {
        return true;
    }
    QScopedPointer<QAbstractItemModel> cells(
        qobject_cast<QAbstractItemModel*>(factory->getSensors(canId, moduleId, uiId, G::NOTIFICATION)));
    const int typesRole = cells->roleNames().key("types", -1);
    for (int row = 0; row < cells->rowCount(); ++row) {
        if (cells->data(cells->index(row, 0), typesRole).value<QVector<int>>().contains(int(type))) {
            return true;
        }
    }
    return false;
}

// A notification group with these inputs and outputs, named.
QSharedPointer<EventGroupController> notificationGroup(
    const QString& name, const QVector<SharedSensorActuator>& inputs, const QVector<SharedSensorActuator>& outputs)
{
    const auto controller = EventGroupManager::instance()->createEventGroup(G::NOTIFICATION);
    const auto model = controller->getModel();
    model->setName(name);
    for (const auto& input : inputs) {
        if (!model->addSensor(input)) {
            qWarning() << "input not added to" << name;
        }
    }
    for (const auto& output : outputs) {
        if (!model->addActuator(output)) {
            qWarning() << "output not added to" << name;
        }
    }
    return controller;
}

} // namespace

class tst_UnusedModuleInputs : public QObject
{
    Q_OBJECT

    std::unique_ptr<Rig> rig;

    // The offline variant with virtual units 1 and 2, each a control module 0, an intelligent drive module 1 and a
    // relay module 2, no groups; strokes 1 to 3 of each intelligent drive module at 40, 50 and 60 %.
    Configurator* twoUnits()
    {
        Configurator* plugin = freshVirtualPlugin(rig);
        for (int unit = 1; unit <= 2; ++unit) {
            plugin->createVirtualControlUnit({ Type::MM, Type::PM, Type::CM, Type::IDM, Type::RM6 }, false);
        }
        for (int unit = 1; unit <= 2; ++unit) {
            for (int stroke = 1; stroke <= 3; ++stroke) {
                moduleOf(char(unit), Type::IDM)->setConfigItem(strokeItem(stroke), 30 + 10 * stroke, true);
            }
        }
        return plugin;
    }

    // An item of unit 1's intelligent drive module set to a value one way: the form's edit reaches the module's
    // controller; the others are the plug-in's commands, the defaults setting every item back. The controller's
    // pushes to the view go to shown.
    static void setItem(Configurator& plugin, const QString& way, M::ConfigItems item, int value, QSignalSpy*& shown)
    {
        const auto idm = moduleOf(1, Type::IDM);
        const char moduleId = idm->getModuleId();
        if (way == "form") {
            const auto controller = ModuleManager::instance()->getModuleController(1, moduleId);
            shown = new QSignalSpy(controller.data(), &TvController::changeProperty);
            controller->onPropertyChanged(QVariantList { int(item), value });
        } else if (way == "setting for a module type") {
            plugin.uiEventHappened(E::USER_PRESSED_SET_MODULE_VALUE,
                QVariantList { 1, QVariantList { int(Type::IDM) }, false, int(item), value });
        } else if (way == "defaults of unit 1's modules") {
            plugin.uiEventHappened(E::USER_PRESSED_LOAD_MODULES_DEFAULTS, 1);
        } else if (way == "defaults of every unit's modules") {
            plugin.uiEventHappened(E::USER_PRESSED_LOAD_MODULES_DEFAULTS, -1);
        } else if (way == "defaults of the module") {
            plugin.uiEventHappened(
                E::USER_PRESSED_LOAD_MODULE_DEFAULTS, QVariantList { int(moduleId), int(Type::IDM) });
        } else {
            QFAIL(qPrintable("no such way: " + way));
        }
    }

    static void setUnused(Configurator& plugin, const QString& way, int stroke, QSignalSpy*& shown)
    {
        setItem(plugin, way, strokeItem(stroke), -1, shown);
    }

    static void addWays()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("stroke");
        for (const char* way : { "form", "setting for a module type", "defaults of unit 1's modules",
                 "defaults of every unit's modules", "defaults of the module" }) {
            for (int stroke = 1; stroke <= 3; ++stroke) {
                QTest::addRow("%s, stroke %d", way, stroke) << QString(way) << stroke;
            }
        }
    }

    // Starts a write and waits until it ends: the units restart with what they were given, and the program reads
    // the whole installation back from them.
    static bool savedAndReadBack(Rig& rig)
    {
        QSignalSpy status(rig.configurator.get(), &Configurator::updateControlUnitStatus);
        QSignalSpy messages(rig.configurator.get(), &Configurator::newStatusMessage);
        rig.configurator->uiEventHappened(E::USER_PRESSED_SAVE, QVariant());
        if (!writeEndsLoaded(status, messages)) {
            return false;
        }
        Device* device = rig.configurator->getDevice();
        return QTest::qWaitFor(
            [device] {
                return device->hasConnection() && !device->isBusy() && ModuleManager::instance() != nullptr
                    && ModuleManager::instance()->getAllModules().size() == 2;
            },
            chainTimeoutMs);
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        qRegisterMetaType<MetaModule::Status>();
    }
    void cleanup() { rig.reset(); }

    // Stroke n of unit 1 is the only input of one notification group and sits beside the drive-line failure in
    // another. Set unused, it leaves both groups, which keep everything else, and the module; the matrix no longer
    // offers it.
    void strokeSetUnusedLeavesTheGroupsAndTheModule_data() { addWays(); }

    void strokeSetUnusedLeavesTheGroupsAndTheModule()
    {
        QFETCH(QString, way);
        QFETCH(int, stroke);
        Configurator* plugin = twoUnits();
        const auto idm = moduleOf(1, Type::IDM);
        const SharedSensorActuator input = strokeInputOf(1, stroke);
        QVERIFY(input);
        const SharedSensorActuator failure = idm->getSensor(G::NOTIFICATION, SensorActuator::DRIVE_LINE_FAILURE);
        const auto alone = notificationGroup("Stroke alone", { input }, { relaysOf(1).value(0) });
        const auto beside = notificationGroup("Stroke beside", { failure, input }, { relaysOf(1).value(1) });
        QVERIFY(matrixOffers(*plugin, 1, idm->getModuleId(), alone->getUiId(), strokeType(stroke)));

        QSignalSpy messages(plugin, &Configurator::newStatusMessage);
        QSignalSpy* shown = nullptr;
        setUnused(*plugin, way, stroke, shown);
        delete shown;

        QCOMPARE(idm->getConfigItem(strokeItem(stroke)), QVariant(-1));
        QVERIFY(!anyGroupHolds(1, strokeType(stroke)));
        QVERIFY(!idm->containsSensorOfType(strokeType(stroke)));
        // Each group keeps all else it held; the one without an input stays, with its output.
        QVERIFY(alone->getModel()->getSensors().isEmpty());
        QCOMPARE(alone->getModel()->getActuators(), QVector<SharedSensorActuator> { relaysOf(1).value(0) });
        QCOMPARE(beside->getModel()->getSensors(), QVector<SharedSensorActuator> { failure });
        QCOMPARE(beside->getModel()->getActuators(), QVector<SharedSensorActuator> { relaysOf(1).value(1) });
        QVERIFY(!matrixOffers(*plugin, 1, idm->getModuleId(), alone->getUiId(), strokeType(stroke)));
        QVERIFY(!matrixOffers(*plugin, 1, idm->getModuleId(), beside->getUiId(), strokeType(stroke)));
        QVERIFY2(messages.isEmpty(), qPrintable(texts(messages).join('|')));
        // Ticked again, the stroke makes its input anew, for the matrix to offer.
        ModuleManager::instance()
            ->getModuleController(1, idm->getModuleId())
            ->onPropertyChanged(QVariantList { int(strokeItem(stroke)), 70 });
        QVERIFY(idm->containsSensorOfType(strokeType(stroke)));
        QVERIFY(matrixOffers(*plugin, 1, idm->getModuleId(), alone->getUiId(), strokeType(stroke)));
    }

    // Stroke n of unit 1 is the only input of a notification group whose output is a relay of unit 2, whose document
    // holds as many groups as a unit's document keeps. Taking the input out would bring the group there: the edit,
    // the setting and the defaults are refused whole, nothing changes, the user reads why, and the form is shown the
    // stroke kept.
    void strokeSetUnusedAtTheBoundChangesNothing_data() { addWays(); }

    void strokeSetUnusedAtTheBoundChangesNothing()
    {
        QFETCH(QString, way);
        QFETCH(int, stroke);
        Configurator* plugin = twoUnits();
        const auto idm = moduleOf(1, Type::IDM);
        const QVariant kept = idm->getConfigItem(strokeItem(stroke));
        // Settings the defaults would set back on unit 1's modules.
        idm->setConfigItem(M::IDM_LOWER, 2.0, true);
        moduleOf(1, Type::CM)->setConfigItem(M::CM_BMZ_SIGNAL_LINE_1, true, true);
        notificationGroup("Stroke alone", { strokeInputOf(1, stroke) }, { relaysOf(2).value(0) });
        fillDocumentOf(2, moduleOf(2, Type::CM)->getSensor(G::SHEV, SensorActuator::BREAKING_GLASS_UNIT_OPEN));
        const QVariantList groupsBefore = storedGroups();
        const QVariantList modulesBefore = storedModules();
        const QVector<SharedSensorActuator> inputsBefore = idm->getSensors();

        QSignalSpy messages(plugin, &Configurator::newStatusMessage);
        QSignalSpy* shown = nullptr;
        setUnused(*plugin, way, stroke, shown);
        const std::unique_ptr<QSignalSpy> pushes(shown);

        QVERIFY(storedGroups() == groupsBefore);
        QVERIFY(storedModules() == modulesBefore);
        QCOMPARE(idm->getSensors(), inputsBefore);
        QVERIFY2(texts(messages).contains(refusalOfUnit2), qPrintable(texts(messages).join('|')));
        if (pushes) {
            QVERIFY(!pushes->isEmpty());
            const QVariantList packet = pushes->last().at(1).toList();
            QCOMPARE(packet.value(0).toInt(), int(strokeItem(stroke)));
            QCOMPARE(packet.value(1), kept);
        }
    }

    // A stroke value below -1 is no value of a stroke: the module refuses it, and the stroke's input stays in its
    // group and in the module.
    void refusedStrokeValueChangesNothing_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("value");
        for (const char* way : { "form", "setting for a module type" }) {
            for (int value : { -2, -100 }) {
                QTest::addRow("%s, %d", way, value) << QString(way) << value;
            }
        }
    }

    void refusedStrokeValueChangesNothing()
    {
        QFETCH(QString, way);
        QFETCH(int, value);
        Configurator* plugin = twoUnits();
        const auto idm = moduleOf(1, Type::IDM);
        notificationGroup("Stroke alone", { strokeInputOf(1, 2) }, { relaysOf(1).value(0) });
        const QVariantList groupsBefore = storedGroups();
        const QVariantList modulesBefore = storedModules();
        const QVector<SharedSensorActuator> inputsBefore = idm->getSensors();

        QSignalSpy* shown = nullptr;
        setItem(*plugin, way, strokeItem(2), value, shown);
        delete shown;

        QVERIFY(storedGroups() == groupsBefore);
        QVERIFY(storedModules() == modulesBefore);
        QCOMPARE(idm->getSensors(), inputsBefore);
    }

    // Contact 1 of unit 1's intelligent drive module blocks groups: its blocking inputs are the only input of a
    // weather group, whose output is a drive line of unit 2, and sit beside the drive-line failure in a vent group.
    // Set back to blocking the module, by the form, a setting or defaults, the contact's blocking inputs leave both
    // groups and the module, as a read of the module so stored has none; at unit 2's bound nothing changes.
    void blockingSetBackLeavesTheGroupsAndTheModule_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("full");
        for (const char* way : { "form", "setting for a module type", "defaults of unit 1's modules",
                 "defaults of every unit's modules", "defaults of the module" }) {
            QTest::addRow("%s", way) << QString(way) << false;
            QTest::addRow("%s, unit 2 full", way) << QString(way) << true;
        }
    }

    void blockingSetBackLeavesTheGroupsAndTheModule()
    {
        QFETCH(QString, way);
        QFETCH(bool, full);
        Configurator* plugin = twoUnits();
        const auto idm = moduleOf(1, Type::IDM);
        idm->setConfigItem(M::DM_NOTIFICATION_CONTACT_1_BLOCKING_MODE, int(M::GROUP_BLOCKING), true);
        const SharedSensorActuator weatherInput = idm->getSensor(G::WEATHER, SensorActuator::BLOCK_SENSOR_ONE);
        const SharedSensorActuator ventInput = idm->getSensor(G::VENT, SensorActuator::BLOCK_SENSOR_ONE);
        QVERIFY(weatherInput && ventInput);
        const SharedSensorActuator driveLine
            = moduleOf(2, Type::IDM)->getActuator(G::WEATHER, SensorActuator::DRIVE_LINE);
        const auto weather = EventGroupManager::instance()->createEventGroup(G::WEATHER)->getModel();
        weather->setName("Blocked");
        QVERIFY(weather->addSensor(weatherInput));
        QVERIFY(weather->addActuator(driveLine));
        const SharedSensorActuator ventSwitch
            = idm->getSensor(G::VENT, SensorActuator::VENT_SWITCH_EXTERNAL_BUTTON_OPEN);
        const auto vent = EventGroupManager::instance()->createEventGroup(G::VENT)->getModel();
        vent->setName("Blocked beside");
        QVERIFY(vent->addSensor(ventSwitch));
        QVERIFY(vent->addSensor(ventInput));
        if (full) {
            fillDocumentOf(2, moduleOf(2, Type::CM)->getSensor(G::SHEV, SensorActuator::BREAKING_GLASS_UNIT_OPEN));
        }
        const QVariantList groupsBefore = storedGroups();
        const QVariantList modulesBefore = storedModules();
        const QVector<SharedSensorActuator> inputsBefore = idm->getSensors();

        QSignalSpy messages(plugin, &Configurator::newStatusMessage);
        QSignalSpy* shown = nullptr;
        setItem(*plugin, way, M::DM_NOTIFICATION_CONTACT_1_BLOCKING_MODE, int(M::MODULE_BLOCKING), shown);
        const std::unique_ptr<QSignalSpy> pushes(shown);

        if (full) {
            QVERIFY(storedGroups() == groupsBefore);
            QVERIFY(storedModules() == modulesBefore);
            QCOMPARE(idm->getSensors(), inputsBefore);
            QVERIFY2(texts(messages).contains(refusalOfUnit2), qPrintable(texts(messages).join('|')));
            if (pushes) {
                QVERIFY(!pushes->isEmpty());
                const QVariantList packet = pushes->last().at(1).toList();
                QCOMPARE(packet.value(0).toInt(), int(M::DM_NOTIFICATION_CONTACT_1_BLOCKING_MODE));
                QCOMPARE(packet.value(1).toInt(), int(M::GROUP_BLOCKING));
            }
            return;
        }
        QCOMPARE(idm->getConfigItem(M::DM_NOTIFICATION_CONTACT_1_BLOCKING_MODE).toInt(), int(M::MODULE_BLOCKING));
        QVERIFY(!anyGroupHolds(1, SensorActuator::BLOCK_SENSOR_ONE));
        QVERIFY(!idm->containsSensorOfType(SensorActuator::BLOCK_SENSOR_ONE));
        // Each group keeps all else it held; the weather group without an input stays, with its output.
        QVERIFY(weather->getSensors().isEmpty());
        QCOMPARE(weather->getActuators(), QVector<SharedSensorActuator> { driveLine });
        QCOMPARE(vent->getSensors(), QVector<SharedSensorActuator> { ventSwitch });
        QVERIFY2(messages.isEmpty(), qPrintable(texts(messages).join('|')));
    }

    // Control-unit defaults replace the unit's groups: those that held its strokes go first, so the modules' defaults
    // are never refused for them, even with the document the groups would come into at its bound (the new default
    // groups meet that bound as they always do); the strokes are unused and their inputs gone from the module.
    void controlUnitDefaultsLeaveNoStrokeInput_data()
    {
        QTest::addColumn<int>("canId");
        QTest::newRow("unit 1") << 1;
        QTest::newRow("every unit") << -1;
    }

    void controlUnitDefaultsLeaveNoStrokeInput()
    {
        QFETCH(int, canId);
        Configurator* plugin = twoUnits();
        const auto idm = moduleOf(1, Type::IDM);
        notificationGroup("Stroke alone", { strokeInputOf(1, 2) }, { relaysOf(2).value(0) });
        fillDocumentOf(2, moduleOf(2, Type::CM)->getSensor(G::SHEV, SensorActuator::BREAKING_GLASS_UNIT_OPEN));

        plugin->uiEventHappened(E::USER_PRESSED_LOAD_CONTROL_UNIT_DEFAULTS, canId);
        QVERIFY(!groupNamed("Stroke alone"));
        for (int stroke = 1; stroke <= 3; ++stroke) {
            QCOMPARE(idm->getConfigItem(strokeItem(stroke)), QVariant(-1));
            QVERIFY(!idm->containsSensorOfType(strokeType(stroke)));
            QVERIFY(!anyGroupHolds(1, strokeType(stroke)));
        }
    }

    // Read over TCP from the simulated units, strokes 1 to 3 of unit 1 each the only input of a group and beside the
    // drive-line failure in another; for the defaults also a contact of a drive module blocking groups, the only input
    // of a weather group, and a drive module in KNX mode in a KNX group. The strokes set unused by the form, or every
    // module's defaults loaded, then saved to the units: the read back holds what the views showed before it.
    void savedAndReadBackAsShown_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("form") << "form";
        QTest::newRow("module defaults") << "defaults";
    }

    void savedAndReadBackAsShown()
    {
        QFETCH(QString, way);
        rig = std::make_unique<Rig>();
        rig->units = 2;
        rig->simulateUnits({ { 1, { Type::MM, Type::PM, Type::CM, Type::IDM, Type::RM6, Type::DM, Type::DM } },
            { 2, { Type::MM, Type::PM, Type::CM, Type::DM } } });
        QVERIFY(rig->findUnit());
        QVERIFY(rig->load());
        Configurator& plugin = *rig->configurator;

        const auto idm = moduleOf(1, Type::IDM);
        const char idmId = idm->getModuleId();
        const auto controller = ModuleManager::instance()->getModuleController(1, idmId);
        const SharedSensorActuator failure = idm->getSensor(G::NOTIFICATION, SensorActuator::DRIVE_LINE_FAILURE);
        for (int stroke = 1; stroke <= 3; ++stroke) {
            controller->onPropertyChanged(QVariantList { int(strokeItem(stroke)), 30 + 10 * stroke });
            const SharedSensorActuator input = strokeInputOf(1, stroke);
            QVERIFY(input);
            notificationGroup(
                QStringLiteral("Stroke %1 alone").arg(stroke), { input }, { relaysOf(1).value(2 * stroke - 2) });
            notificationGroup(QStringLiteral("Stroke %1 beside").arg(stroke), { failure, input },
                { relaysOf(1).value(2 * stroke - 1) });
        }
        // Unit 1's first drive module: its first contact blocks groups; its second in KNX mode through a KNX group.
        const auto blocking = modulesOf(1, Type::DM).value(0);
        const auto knx = modulesOf(1, Type::DM).value(1);
        ModuleManager::instance()
            ->getModuleController(1, blocking->getModuleId())
            ->onPropertyChanged(
                QVariantList { int(M::DM_NOTIFICATION_CONTACT_1_BLOCKING_MODE), int(M::GROUP_BLOCKING) });
        const auto weather = EventGroupManager::instance()->createEventGroup(G::WEATHER)->getModel();
        weather->setName("Blocked");
        QVERIFY(weather->addSensor(blocking->getSensor(G::WEATHER, SensorActuator::BLOCK_SENSOR_ONE)));
        QVERIFY(weather->addActuator(moduleOf(2, Type::DM)->getActuator(G::WEATHER, SensorActuator::DRIVE_LINE)));
        const auto knxGroup = EventGroupManager::instance()->createEventGroup(G::KNX)->getModel();
        knxGroup->setName("KNX hall");
        QVERIFY(knxGroup->addActuator(knx->getActuator(G::KNX, SensorActuator::DRIVE_LINE)));
        QCOMPARE(knx->getConfigItem(M::DM_OPERATION_MODE).toInt(), int(M::KNX_MODE));

        QSignalSpy messages(&plugin, &Configurator::newStatusMessage);
        if (way == "form") {
            for (int stroke = 1; stroke <= 3; ++stroke) {
                controller->onPropertyChanged(QVariantList { int(strokeItem(stroke)), -1 });
            }
        } else {
            plugin.uiEventHappened(E::USER_PRESSED_LOAD_MODULES_DEFAULTS, -1);
            QCOMPARE(
                blocking->getConfigItem(M::DM_NOTIFICATION_CONTACT_1_BLOCKING_MODE).toInt(), int(M::MODULE_BLOCKING));
            QCOMPARE(knx->getConfigItem(M::DM_OPERATION_MODE).toInt(), int(M::STANDARD));
        }
        // What the views show is compared with the read first; how the edit left them, after.
        QStringList left;
        for (int stroke = 1; stroke <= 3; ++stroke) {
            if (idm->getConfigItem(strokeItem(stroke)) != QVariant(-1) || anyGroupHolds(1, strokeType(stroke))
                || idm->containsSensorOfType(strokeType(stroke))
                || !groupNamed(QStringLiteral("Stroke %1 alone").arg(stroke))) {
                left << QStringLiteral("stroke %1 not set unused as the views show it").arg(stroke);
            }
        }
        left << texts(messages).filter(refusalOfUnit2);
        const QStringList shown = GeneratedInstallation::canonical();

        QVERIFY(savedAndReadBack(*rig));
        const QStringList read = GeneratedInstallation::canonical();
        for (const QString& line : shown) {
            QVERIFY2(read.contains(line), qPrintable("not read back: " + line));
        }
        for (const QString& line : read) {
            QVERIFY2(shown.contains(line), qPrintable("read back, not shown: " + line));
        }
        QVERIFY2(left.isEmpty(), qPrintable(left.join('|')));
    }
};

QTEST_GUILESS_MAIN(tst_UnusedModuleInputs)
#include "tst_UnusedModuleInputs.moc"
