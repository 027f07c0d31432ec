#pragma once

// What the tests of the plug-in controller share: a simulated installation behind both transports (TCP on
// 127.0.0.1 and the USB HID front end as the process's hidapi), the timings scaled down, and the teardown that
// leaves no link, thread or registry behind for the next test.

#include "SimControlUnit.h"
#include "SimHidApi.h"
#include "SimLink.h"
#include "SimTcpServer.h"
#include "UnitDocumentFill.h"
#include "base/AppConstants.h"
#include "link/IHidApi.h"
#include "link/JsonInterpreter.h"
#include "link/LinkTimings.h"
#include "link/TcpConnectionWorker.h"
#include "link/UsbHidConnectionWorker.h"
#include "managers/ConfigurationCheckService.h"
#include "managers/DataPointManager.h"
#include "managers/EventGroupController.h"
#include "managers/EventGroupManager.h"
#include "managers/FirmwareManager.h"
#include "managers/ModuleManager.h"
#include "model/eventgroups/Configuration.h"
#include "model/modules/BatteryPacks.h"
#include "plugin/Configurator.h"
#include "plugin/ControllerConnection.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>
#include <algorithm>
#include <memory>

namespace ConfiguratorTestRig {

using Type = StandardModuleModel::ModuleType;

// How long finding and reading a unit may take at the most under the sanitizers.
const int chainTimeoutMs = 30000;

// How long a chain over a whole installation may take: reading, saving and restoring take their time for each unit
// (a save over TCP some seconds a unit under the sanitizers), so the wait grows with the units.
inline int installationTimeoutMs(int units)
{
    return chainTimeoutMs * std::max(1, units);
}

// The simulated units answer from the test's own thread, which also lays out and draws the views under the
// sanitizers: on a loaded machine a view can keep it busy for seconds. A view test against a found unit lets the
// link's probe wait as long as a whole chain may take, so a view that is slow to load does not look like a lost unit.
// Requests keep their short waits: the flows expect no answer to some of them (a unit restarting, for one). A file
// read waits as long for its answer to begin: a document given up on too early is read as a missing one.
inline void useViewTimings()
{
    LinkTimings timings = SimLink::fastTimings();
    timings.probeReadTimeoutMs = chainTimeoutMs;
    timings.fileAnswerWaitMs = chainTimeoutMs;
    LinkTimings::setCurrent(timings);
}

// Live link workers (each one is a thread of its own).
inline int liveLinkWorkers()
{
    return TcpConnectionWorker::instances() + UsbHidConnectionWorker::instances();
}

// The statuses an updateControlUnitStatus spy recorded, in order.
inline QList<MetaModule::Status> statuses(const QSignalSpy& spy)
{
    QList<MetaModule::Status> result;
    for (const QList<QVariant>& s : spy) {
        result << s.at(1).value<MetaModule::Status>();
    }
    return result;
}

// Waits for the end of a load: the status LOADED for one unit or for all.
inline bool waitForLoaded(const QSignalSpy& status, int timeoutMs = chainTimeoutMs)
{
    return QTest::qWaitFor([&status]() { return statuses(status).contains(MetaModule::LOADED); }, timeoutMs);
}

// The texts a spy recorded in the given argument (a newStatusMessage spy's first), in order.
inline QStringList texts(const QSignalSpy& spy, int argument = 0)
{
    QStringList result;
    for (const QList<QVariant>& s : spy) {
        result << s.at(argument).toString();
    }
    return result;
}

// One unit's modules and groups in a form that compares across registries.
inline QStringList describeUnit(ModuleManager* modules, EventGroupManager* groups, char canId)
{
    QStringList result;
    for (const auto& model : modules->getModules(canId)) {
        result << QStringLiteral("module %1 type %2").arg(int(model->getModuleId())).arg(int(model->getType()));
    }
    QStringList groupLines;
    for (const auto& group : groups->getEventGroupsOfCanId(canId)) {
        groupLines << QStringLiteral("group %1 %2 sensors %3 actuators %4")
                          .arg(int(group->getType()))
                          .arg(group->getName())
                          .arg(group->getSensors().size())
                          .arg(group->getActuators().size());
    }
    groupLines.sort();
    return result + groupLines;
}

// One simulated unit as the registries hold it: its configuration document, its control-module parameters and its
// modules, each reporting firmware 2.3.5.
inline SimUnit simulatedUnit(
    int canId, char count, ModuleManager& modules, EventGroupManager& groups, DataPointManager& dataPoints)
{
    const char id = static_cast<char>(canId);
    SimUnit simUnit;
    simUnit.canId = canId;
    Configuration document(
        modules.getModules(id), groups.getEventGroupsOfCanId(id), dataPoints.getDataPointsOfCanId(id));
    document.setCanIdsCount(count);
    simUnit.files.insert(QStringLiteral("meta.txt"), document.documentText());
    simUnit.files.insert(
        QStringLiteral("sc.jsn"), ModuleManager::buildCmParamsJson(modules.getModules(id), id, count, id));
    for (const auto& model : modules.getModules(id)) {
        if (model->getType() == Type::MM) {
            continue;
        }
        SimModule simModule;
        simModule.moduleId = static_cast<quint8>(model->getModuleId());
        simModule.type = model->getType();
        simModule.firmwareVersion = 0x23;
        simModule.firmwarePatch = 5;
        simModule.firmwareDate = 0x2F7E;
        simUnit.modules.insert(simModule.moduleId, simModule);
    }
    return simUnit;
}

// The simulated installation, the process-wide settings pointing at it, and the plug-in controller under test.
struct Rig
{
    Rig()
        : hid(QSharedPointer<SimHidApi>::create(&unit))
        , server(&unit)
    {
        AppConstants::controllerAddress = QStringLiteral("127.0.0.1");
        LinkTimings::setCurrent(SimLink::fastTimings());
        IHidApi::setDefaultApi(hid);
        hid->setPresent(false);
        server.listen();
        ControllerConnection::setTcpPort(server.port());
    }

    ~Rig() { tearDown(); }

    void tearDown()
    {
        configurator.reset();
        ControllerConnection::releaseShared();
        QTRY_VERIFY_WITH_TIMEOUT(liveLinkWorkers() == 0, 10000);
        // The process keeps the simulated USB front end as its hidapi; it must not reach a unit that is gone.
        hid->setPresent(false);
        for (auto clear :
            { +[] { DataPointManager::setInstance(nullptr); }, +[] { EventGroupManager::setInstance(nullptr); },
                +[] { ModuleManager::setInstance(nullptr); }, +[] { FirmwareManager::setInstance(nullptr); },
                +[] { ConfigurationCheckService::setInstance(nullptr); },
                +[] { BatteryPacks::setInstance(nullptr); } }) {
            clear();
        }
    }

    // A unit 1 and a unit 2 of one installation: control units, power and control modules, a sensor module and two
    // drive modules on unit 1, one drive module on unit 2; a SHEV group on each unit and a vent group on unit 1. The
    // files and modules go to the simulated units; the expected registry contents of each unit are kept. With
    // unitCount 3 a unit 3 like unit 2, without groups, joins them.
    void simulateInstallation(int unitCount = 2)
    {
        units = unitCount;
        BatteryPacks packs(nullptr);
        ModuleManager modules(nullptr);
        EventGroupManager groups(nullptr);
        DataPointManager dataPoints(nullptr);
        const char count = static_cast<char>(unitCount);
        modules.createModules(1, count, { Type::MM, Type::PM, Type::CM, Type::SM, Type::DM, Type::DM });
        for (char canId = 2; canId <= count; ++canId) {
            modules.createModules(canId, count, { Type::MM, Type::PM, Type::CM, Type::DM });
        }
        const auto module = [&modules](int canId, int moduleId) {
            return modules.getModule(static_cast<char>(canId), static_cast<char>(moduleId));
        };
        module(1, 66)->setConfigItem(StandardModuleModel::NAME, QStringLiteral("Stair North"), false);
        auto north = groups.createEventGroup(EventGroupModel::SHEV)->getModel();
        north->setName(QStringLiteral("SHEV north"));
        north->addSensor(module(1, 0)->getSensor(EventGroupModel::SHEV, SensorActuator::BREAKING_GLASS_UNIT_OPEN));
        north->addActuator(module(1, 2)->getActuator(EventGroupModel::SHEV, SensorActuator::DRIVE_LINE));
        north->addActuator(module(1, 3)->getActuator(EventGroupModel::SHEV, SensorActuator::DRIVE_LINE));
        auto hall = groups.createEventGroup(EventGroupModel::SHEV)->getModel();
        hall->setName(QStringLiteral("SHEV hall"));
        hall->addSensor(module(2, 0)->getSensor(EventGroupModel::SHEV, SensorActuator::BREAKING_GLASS_UNIT_OPEN));
        hall->addActuator(module(2, 1)->getActuator(EventGroupModel::SHEV, SensorActuator::DRIVE_LINE));
        auto vent = groups.createEventGroup(EventGroupModel::VENT)->getModel();
        vent->setName(QStringLiteral("Vent office"));
        vent->addSensor(
            module(1, 0)
                ->getSensorsFromType(EventGroupModel::VENT, SensorActuator::CSM_VENT_SWITCH_EXTERNAL_BUTTON_OPEN)
                .value(0));
        vent->addActuator(module(1, 2)->getActuator(EventGroupModel::VENT, SensorActuator::DRIVE_LINE));

        for (int canId = 1; canId <= unitCount; ++canId) {
            const char id = static_cast<char>(canId);
            unit.setUnit(simulatedUnit(canId, static_cast<char>(count), modules, groups, dataPoints));
            expected.insert(canId, describeUnit(&modules, &groups, id));
        }
        unit.setInstallation(1, unitCount);
        unit.setRestartAwayMs(100);
        DataPointManager::setInstance(nullptr);
        EventGroupManager::setInstance(nullptr);
        ModuleManager::setInstance(nullptr);
        BatteryPacks::setInstance(nullptr);
    }

    // An installation of the given units (CAN id 0 alone, or 1 .. count) with these modules each and their default
    // event groups; the connected unit is the first. The expected registry contents of each unit are kept.
    void simulateUnits(const QMap<int, QVector<int>>& unitTypes)
    {
        BatteryPacks packs(nullptr);
        ModuleManager modules(nullptr);
        EventGroupManager groups(nullptr);
        DataPointManager dataPoints(nullptr);
        const int count = unitTypes.contains(0) ? 0 : unitTypes.size();
        for (auto it = unitTypes.cbegin(); it != unitTypes.cend(); ++it) {
            const char id = static_cast<char>(it.key());
            modules.createModules(id, static_cast<char>(count), it.value());
            QList<QSharedPointer<EventGroupModel>> defaults
                = Configuration::createDefaultEventGroups(modules.getModules(id));
            groups.addEventGroups(defaults);
            unit.setUnit(simulatedUnit(it.key(), static_cast<char>(count), modules, groups, dataPoints));
            expected.insert(it.key(), describeUnit(&modules, &groups, id));
        }
        unit.setInstallation(unitTypes.firstKey(), count);
        unit.setRestartAwayMs(100);
        DataPointManager::setInstance(nullptr);
        EventGroupManager::setInstance(nullptr);
        ModuleManager::setInstance(nullptr);
        BatteryPacks::setInstance(nullptr);
    }

    // Creates the controller and waits until it found the unit over the first TCP link (there is no USB device).
    bool findUnit(ProductRegistry::Products product = ProductRegistry::KLV5200_PLUS)
    {
        configurator = std::make_unique<Configurator>(product, false);
        QSignalSpy found(configurator.get(), &Configurator::foundControlUnit);
        return found.wait(chainTimeoutMs) || !found.isEmpty();
    }

    // Reads the whole installation as the start page's load button does; true once it is loaded.
    bool load(int timeoutMs = chainTimeoutMs)
    {
        QSignalSpy status(configurator.get(), &Configurator::updateControlUnitStatus);
        configurator->initialize(false);
        return waitForLoaded(status, timeoutMs);
    }

    QMap<int, QStringList> loaded() const
    {
        QMap<int, QStringList> result;
        for (int canId = 1; canId <= units; ++canId) {
            result.insert(canId, describeUnit(ModuleManager::instance(), EventGroupManager::instance(), char(canId)));
        }
        return result;
    }

    SimControlUnit unit;
    QSharedPointer<SimHidApi> hid;
    SimTcpServer server;
    std::unique_ptr<Configurator> configurator;
    QMap<int, QStringList> expected;
    int units = 2;
};

// A fresh plug-in in its offline variant with empty registries, in place of the rig's previous one. The old rig is
// torn down first: its teardown empties the process's registries and must not run after the new rig has set up.
inline Configurator* freshVirtualPlugin(std::unique_ptr<Rig>& rig)
{
    rig.reset();
    rig = std::make_unique<Rig>();
    rig->configurator = std::make_unique<Configurator>(ProductRegistry::KLV5200_PLUS, false);
    rig->configurator->initializeVirtualDevice();
    return rig->configurator.get();
}

// The CAN ids whose control-module parameters were asked for in these requests: what a configuration read asks each
// unit first, and identifying an installation never does.
inline QSet<int> unitsRead(const QList<QByteArray>& requests)
{
    QSet<int> canIds;
    for (const QByteArray& request : requests) {
        if (request.size() >= 3 && quint8(request.at(0)) == 0x29 && request.at(1) == 0) {
            canIds.insert(request.at(2));
        }
    }
    return canIds;
}

// The CAN ids of the unit's file writes of name, in order.
inline QList<int> writesOf(const SimControlUnit& unit, const QByteArray& name)
{
    QList<int> canIds;
    for (const QByteArray& request : unit.receivedRequests()) {
        if (request.startsWith("\x29\x3F") && request.contains(name)) {
            canIds << int(request.at(2));
        }
    }
    return canIds;
}

// How many reads of live data the unit was asked for.
inline int liveDataRequests(const SimControlUnit& unit)
{
    int count = 0;
    for (const QByteArray& request : unit.receivedRequests()) {
        count += request.startsWith("\x29\x1E") ? 1 : 0;
    }
    return count;
}

// Identifies the linked, idle installation once more, as a search does, and then reads it as the user's load button
// does. Empty when the installation was announced without any read starting, and the user's read then ended with
// the installation loaded; otherwise what went wrong.
inline QString identifiedAgainThenRead(Rig& rig)
{
    Configurator& configurator = *rig.configurator;
    if (!QTest::qWaitFor([&configurator] { return !configurator.getDevice()->isBusy(); }, chainTimeoutMs)) {
        return QStringLiteral("the unit stays busy");
    }
    rig.unit.clearRecords();
    QSignalSpy found(&configurator, &Configurator::foundControlUnit);
    configurator.uiEventHappened(TvEvents::START_SEARCHING, QVariant());
    // A read would start in place of the announcement.
    const auto readStarted = [&rig] { return !unitsRead(rig.unit.receivedRequests()).isEmpty(); };
    const bool ended
        = QTest::qWaitFor([&found, &readStarted] { return !found.isEmpty() || readStarted(); }, chainTimeoutMs);
    if (readStarted()) {
        return QStringLiteral("identifying the installation started a read nobody asked for");
    }
    if (!ended) {
        return QStringLiteral("the installation identified again was not announced");
    }
    QSignalSpy status(&configurator, &Configurator::updateControlUnitStatus);
    QSignalSpy messages(&configurator, &Configurator::newStatusMessage);
    const bool loaded = rig.load();
    // A refused read ends with the message alone, and the read that holds the unit would end loaded all the same.
    if (!texts(messages).contains(QStringLiteral("#InitializeConfigurator"))
        || statuses(status).contains(MetaModule::SAVING_FAILED) || !loaded) {
        return QStringLiteral("the user's read did not end loaded: ") + texts(messages).join('|');
    }
    return QString();
}

// Waits for a write to the units to end, with the units read back (LOADED); false, with the write's end and its
// messages in the log, when it failed or did not end.
inline bool writeEndsLoaded(const QSignalSpy& status, const QSignalSpy& messages)
{
    const bool ended = QTest::qWaitFor(
        [&status] {
            return statuses(status).contains(MetaModule::LOADED)
                || statuses(status).contains(MetaModule::SAVING_FAILED);
        },
        3 * chainTimeoutMs);
    if (!ended || statuses(status).contains(MetaModule::SAVING_FAILED)) {
        qWarning() << "the write ended" << statuses(status) << texts(messages);
        return false;
    }
    return true;
}

// The unit's parameters with a module row of a type the program has no model of: its read is refused.
inline void addUnknownModuleRow(SimControlUnit& unit, int canId)
{
    QJsonObject parameters = QJsonDocument::fromJson(unit.file(canId, "sc.jsn")).object();
    QJsonArray rows = parameters.value("modconf").toArray();
    rows.insert(1, QJsonArray { 9, 0, 0, 0, 0, 0 });
    parameters.insert("modconf", rows);
    unit.setFile(canId, "sc.jsn", QJsonDocument(parameters).toJson(QJsonDocument::Compact));
}

} // namespace ConfiguratorTestRig
