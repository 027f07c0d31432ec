// Writing and reading whole configurations through the device and the program's own document layer, against the
// simulated installation over TCP and USB HID: the files that arrive, their order, the restarts, and the documents
// read back into the registries.
#include "DeviceTestSupport.h"
#include "LinkTestData.h"
#include "PicoCCompiler.h"
#include "SimControlUnit.h"
#include "SimLink.h"
#include "link/ConfigurationDeviceModels.h"
#include "link/Device.h"
#include "link/EventLogDecoder.h"
#include "link/JsonInterpreter.h"
#include "managers/DataPointContainerController.h"
#include "managers/DataPointManager.h"
#include "managers/EventGroupController.h"
#include "managers/EventGroupManager.h"
#include "managers/ModuleManager.h"
#include "model/eventgroups/AutomationRule.h"
#include "model/eventgroups/Configuration.h"
#include "model/eventgroups/Vent.h"
#include "model/modules/BatteryPacks.h"
#include "picoc/PicoCInterpreter.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>
#include <algorithm>
#include <memory>

namespace {

using Type = StandardModuleModel::ModuleType;
using Modules = QVector<QSharedPointer<StandardModuleModel>>;
using Groups = QList<QSharedPointer<EventGroupModel>>;

using namespace DeviceTestSupport;
using LinkTestData::bytes;
using LinkTestData::golden;

// The three registries the plug-in controller keeps, made for one test and cleared with it.
struct Registries
{
    Registries()
        : batteryPacks(new BatteryPacks(nullptr))
        , modules(new ModuleManager(nullptr))
        , groups(new EventGroupManager(nullptr))
        , dataPoints(new DataPointManager(nullptr))
    {
    }
    // Makes these the process-wide registries again (another set may have replaced them meanwhile).
    void install()
    {
        BatteryPacks::setInstance(batteryPacks.get());
        ModuleManager::setInstance(modules.get());
        EventGroupManager::setInstance(groups.get());
        DataPointManager::setInstance(dataPoints.get());
    }

    std::unique_ptr<BatteryPacks> batteryPacks;
    std::unique_ptr<ModuleManager> modules;
    std::unique_ptr<EventGroupManager> groups;
    std::unique_ptr<DataPointManager> dataPoints;
};

AutomationRule rule(int command, int hour, int minute, int days, int months)
{
    AutomationRule result;
    result.setCommand(command);
    result.setHour(hour);
    result.setMinute(minute);
    result.setDays(days);
    result.setMonths(months);
    return result;
}

// An installation of two units. Unit 1: control unit, power module, control module (id 0), sensor module (id 1)
// and two drive modules (ids 2, 3), a SHEV group over break-glass unit, smoke detector and both drive lines, a
// vent group whose two automation rules drive one drive line, and a smoke-detector bus data point. Unit 2: control
// unit, power module, control module (id 0), one drive module (id 1) and a SHEV group of its own.
void buildInstallation(Registries& registries)
{
    ModuleManager& modules = *registries.modules;
    modules.createModules(1, 2, { Type::MM, Type::PM, Type::CM, Type::SM, Type::DM, Type::DM });
    modules.createModules(2, 2, { Type::MM, Type::PM, Type::CM, Type::DM });
    const auto module = [&modules](int canId, int moduleId) {
        return modules.getModule(static_cast<char>(canId), static_cast<char>(moduleId));
    };
    module(1, 66)->setConfigItem(StandardModuleModel::NAME, QStringLiteral("Treppenhaus Nord"), false);
    module(2, 66)->setConfigItem(StandardModuleModel::NAME, QStringLiteral("Halle Süd"), false);
    module(1, 66)->setConfigItem(StandardModuleModel::MM_LOGFILTER, StandardModuleModel::INFO, false);
    module(1, 1)->setConfigItem(
        StandardModuleModel::CM_SMOKE_DETECTOR_LINE_2_SURVEILLANCE, StandardModuleModel::OFF, false);
    // Delays within their ranges (0 to 2.5 s and 0 to 2.0 s): a module refuses more.
    module(1, 2)->setConfigItem(StandardModuleModel::DM_ON_DELAY, 2.5, false);
    module(1, 2)->setConfigItem(StandardModuleModel::DM_VENT_RUNTIME, 60, false);
    module(1, 3)->setConfigItem(StandardModuleModel::DM_TURN_DELAY, 1.5, false);
    module(2, 65)->setConfigItem(StandardModuleModel::PM_AKKU_MONITORING, false, false);

    EventGroupManager& groups = *registries.groups;
    QSharedPointer<EventGroupModel> shev = groups.createEventGroup(EventGroupModel::SHEV)->getModel();
    shev->setName(QStringLiteral("RWA Treppenhaus"));
    shev->addSensor(module(1, 0)->getSensor(EventGroupModel::SHEV, SensorActuator::BREAKING_GLASS_UNIT_OPEN));
    shev->addSensor(module(1, 1)->getSensor(EventGroupModel::SHEV, SensorActuator::SMOKE_DETECTOR_ONE));
    shev->addActuator(module(1, 2)->getActuator(EventGroupModel::SHEV, SensorActuator::DRIVE_LINE));
    shev->addActuator(module(1, 3)->getActuator(EventGroupModel::SHEV, SensorActuator::DRIVE_LINE));

    QSharedPointer<EventGroupModel> ventModel = groups.createEventGroup(EventGroupModel::VENT)->getModel();
    auto* vent = dynamic_cast<Vent*>(ventModel.data());
    vent->setName(QStringLiteral("Lüftung Büro"));
    vent->addSensor(
        module(1, 0)
            ->getSensorsFromType(EventGroupModel::VENT, SensorActuator::CSM_VENT_SWITCH_EXTERNAL_BUTTON_OPEN)
            .value(0));
    vent->addActuator(module(1, 2)->getActuator(EventGroupModel::VENT, SensorActuator::DRIVE_LINE));
    // Every day of the year, weekdays at 7:30 open; January to March and June, weekends at 22:15 close.
    vent->addRule(rule(1, 7, 30, 0x1F, 0xFFF));
    vent->addRule(rule(2, 22, 15, 0x60, 0x27));

    QSharedPointer<EventGroupModel> hall = groups.createEventGroup(EventGroupModel::SHEV)->getModel();
    hall->setName(QStringLiteral("RWA Halle"));
    // The alarm opens after 10 s: the program of unit 2 takes a delay timer from the counter the rules draw from.
    hall->setOpenDelay(10);
    hall->addSensor(module(2, 0)->getSensor(EventGroupModel::SHEV, SensorActuator::BREAKING_GLASS_UNIT_OPEN));
    hall->addActuator(module(2, 1)->getActuator(EventGroupModel::SHEV, SensorActuator::DRIVE_LINE));

    auto detectors = registries.dataPoints->addContainer(
        1, 0, DataPointContainerModel::BUS_DETECTOR, QStringLiteral("Rauchmelder Bus"));
    detectors->getModel()->setMode(DataPointContainerModel::SMOKEDETECTOR);
    detectors->getModel()->clearAddresses();
    detectors->getModel()->addAddress(3);
    detectors->getModel()->addAddress(5);
}

// One unit's document as the plug-in controller builds it before an upload.
QSharedPointer<Configuration> document(Registries& registries, int canId)
{
    const char unit = static_cast<char>(canId);
    return QSharedPointer<Configuration>::create(registries.modules->getModules(unit),
        registries.groups->getEventGroupsOfCanId(unit), registries.dataPoints->getDataPointsOfCanId(unit));
}

// Each unit's parameter file ("sc.jsn") as the program writes it for the installation.
void storeParameters(SimControlUnit& sim, const Registries& registries)
{
    for (int canId : { 1, 2 }) {
        sim.setFile(canId, "sc.jsn",
            ModuleManager::buildCmParamsJson(registries.modules->getModules(static_cast<char>(canId)),
                static_cast<char>(canId), 2, static_cast<char>(canId)));
    }
}

// The simulated two-unit installation of the registries: their modules, parameters and each unit's own document.
void simulateStoredInstallation(SimControlUnit& sim, Registries& original)
{
    buildInstallation(original);
    simulateInstallation(sim, *original.modules, 2);
    storeParameters(sim, original);
    for (int canId : { 1, 2 }) {
        sim.setFile(canId, "meta.txt", ConfigurationDeviceModels().documentText(document(original, canId)));
    }
}

QString describe(const AutomationRule& r)
{
    return QStringLiteral("rule %1 %2:%3 d%4 m%5")
        .arg(r.getCommand())
        .arg(r.getHour())
        .arg(r.getMinute())
        .arg(r.getDays())
        .arg(r.getMonths());
}

QStringList members(const QVector<SharedSensorActuator>& elements)
{
    QStringList result;
    for (const SharedSensorActuator& element : elements) {
        result << element->uiId();
    }
    return result;
}

// What a group is, without the registry's own numbering.
QString describe(const QSharedPointer<EventGroupModel>& group)
{
    QStringList parts { QString::number(group->getType()), group->getName(), QString::number(group->getPriority()),
        members(group->getSensors()).join(','), members(group->getActuators()).join(',') };
    if (const auto* vent = dynamic_cast<const Vent*>(group.data())) {
        for (int i = 0; i < vent->getRuleCount(); ++i) {
            parts << describe(vent->getRule(i));
        }
    }
    return parts.join(" | ");
}

QStringList describeGroups(const Groups& groups)
{
    QStringList result;
    for (const auto& group : groups) {
        result << describe(group);
    }
    result.sort();
    return result;
}

// A module's map form without what a read adds from the unit's answers (hardware and firmware information).
QVariantMap storedForm(const QSharedPointer<StandardModuleModel>& module)
{
    QVariantMap map = module->serialize();
    QVariantHash common = map.value("comVal").toHash();
    for (StandardModuleModel::ConfigItems item : { StandardModuleModel::FIRMWARE_VERSION,
             StandardModuleModel::FIRMWARE_DATE, StandardModuleModel::AVAILABLE_FIRMWARE_VERSION,
             StandardModuleModel::AVAILABE_FIRMWARE_DATE, StandardModuleModel::HARDWARE_REVISION }) {
        common.remove(QString::number(item));
    }
    map.insert("comVal", common);
    return map;
}

using Rig = IdentifiedDeviceRig;

} // namespace

class tst_DeviceDocuments : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void writeInstallation_data();
    void writeInstallation();
    void readInstallation_data();
    void readInstallation();
    void readRefusesAFileThatIsNoDocument();
    void readFillsAUnitWhoseDocumentListsNoModules();
    void readRefusesADocumentWithAnotherCanAddress();
    void readRefusesADocumentOfAnotherOrNoUnit_data();
    void readRefusesADocumentOfAnotherOrNoUnit();
    void loneUnitReadsTheDocumentRestoredOntoIt_data();
    void loneUnitReadsTheDocumentRestoredOntoIt();
    void loneUnitRefusesABadGroupOfTheDocumentRestoredOntoIt();
    void readTheSimulatedInstallation();
    void everyFixtureReadSavedAndReadBack_data();
    void everyFixtureReadSavedAndReadBack();
    void canAddressChangeKeepsTheTimers();
    void busDetectorMasksOfAUnitWrittenAsCanIdZero_data();
    void busDetectorMasksOfAUnitWrittenAsCanIdZero();
    void eventLogPaddingOverUsb();
};

void tst_DeviceDocuments::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    qRegisterMetaType<SimLink::Kind>();
}

void tst_DeviceDocuments::init()
{
    // The timer numbers and LED arrays of earlier generations must not shift this test's files.
    PicoCInterpreter::resetRegistries();
    PicoCInterpreter::ledArrayCounter = 0;
}

void tst_DeviceDocuments::writeInstallation_data()
{
    addLinkKindRows();
}

void tst_DeviceDocuments::writeInstallation()
{
    QFETCH(SimLink::Kind, kind);
    Registries registries;
    buildInstallation(registries);
    Rig rig(kind);
    simulateInstallation(rig.link.unit(), *registries.modules, 2);
    QVERIFY(rig.open());
    QCOMPARE(rig.device->ownCanId(), 2);

    const QVector<QSharedPointer<Configuration>> documents { document(registries, 1), document(registries, 2) };
    rig.device->saveConfiguration(documents, 2);
    QTRY_VERIFY_WITH_TIMEOUT(rig.restarted, 3 * chainTimeoutMs);
    QVERIFY(!rig.device->isBusy());
    SimControlUnit& sim = rig.link.unit();
    // The parameter file and the timer file of each unit as the control unit expects them. Each unit's timer file
    // holds the rules of the vent groups with a sensor of that unit, numbered from 0: unit 1's two rules carry 0
    // and 1 although unit 2 went first and its program drew a delay timer; unit 2 has no timed group.
    for (int canId : { 1, 2 }) {
        QCOMPARE(sim.file(canId, "sc.jsn"), golden(QStringLiteral("sc_unit%1.jsn").arg(canId)));
        QCOMPARE(sim.file(canId, "tmr_ev.jsn"), golden(QStringLiteral("tmr_ev_unit%1.jsn").arg(canId)));
    }

    // The programs: what the generator makes of each document (the connected unit was generated first), and a
    // program the unit's interpreter can take.
    PicoCInterpreter::ledArrayCounter = 0;
    PicoCCompiler compiler;
    for (int canId : { 2, 1 }) {
        const QByteArray program = sim.file(canId, "main.c");
        QCOMPARE(program, PicoCInterpreter::createMainProgram(documents.at(canId - 1)));
        QVERIFY2(compiler.checkSyntax(program), qPrintable(compiler.errorText()));
    }
    // Unit 1's program answers the timer events its timer file names; unit 2's has none of the vent group's.
    QVERIFY(sim.file(1, "main.c")
                .contains("void ch_tmr(){char nr;while(get_tmr(&nr)){switch(nr){"
                          "case 0:eVG(lcid,0,1,16,ve_0);break;case 1:eVG(lcid,0,2,8,ve_0);break;}}}"));
    QVERIFY(sim.file(2, "main.c").contains("set_del(0,10)"));
    QVERIFY(!sim.file(2, "main.c").contains("ch_tmr"));

    // The documents read back into fresh registries give the same documents again, byte for byte.
    {
        Registries fresh;
        QList<QVariantMap> maps;
        QList<std::shared_ptr<Configuration>> read;
        for (int canId : { 1, 2 }) {
            maps << Configuration::parseDocument(sim.file(canId, "meta.txt"));
            read << std::make_shared<Configuration>();
            read.last()->loadFromMap(maps.last());
            QVERIFY(read.last()->isLoaded());
            QCOMPARE(int(read.last()->getCanId()), canId);
        }
        for (int i = 0; i < 2; ++i) {
            Groups groups;
            Configuration::deserializeEventGroups(maps.at(i), groups);
            Configuration again(read.at(i)->getModuleModels(), groups, read.at(i)->getDataPointModels());
            QCOMPARE(JsonInterpreter::fromVariantMap(again.serialize()), sim.file(i + 1, "meta.txt"));
            QCOMPARE(describeGroups(groups), describeGroups(documents.at(i)->getEventGroupModels()));
        }
    }
    registries.install();

    // The connected unit first, then unit 1; the other unit is restarted before the connected one.
    QList<QByteArray> expected;
    const auto parameterWrites = [&expected](int canId, const Modules& modules) {
        for (const auto& module : modules) {
            const auto numbers = JsonInterpreter::moduleParameterNumbers.value(module->getType());
            for (auto it = numbers.constBegin(); it != numbers.constEnd(); ++it) {
                const int value = module->getConfigItemInDeviceUnits(it.key()).toInt() & 0xFFFF;
                expected << bytes({ 0x2C, 0x05, canId, module->getModuleId(), it.value() >> 8, it.value() & 0xFF,
                    value >> 8, value & 0xFF });
            }
        }
    };
    QStringList expectedStatuses { "#StopLiveData", "#StopMonitoring" };
    for (int canId : { 2, 1 }) {
        const Modules modules = documents.at(canId - 1)->getModuleModels();
        parameterWrites(canId, modules);
        for (const char* name : { "sc.jsn", "meta.txt", "main.c", "tmr_ev.jsn" }) {
            const int command = QByteArray(name) == "main.c" ? 1 : 31;
            expected << Device::writeFileRequest(command, name, sim.file(canId, name), static_cast<char>(canId));
        }
        for (int i = 0; i < modules.size(); ++i) {
            expectedStatuses << QStringLiteral("#StartWritingPDUAddresses %1").arg(canId);
        }
        expectedStatuses << "#EndWritingPDUAddresses"
                         << "#StartWritingRAWData"
                         << "#SaveRawData"
                         << "#WriteCMParams"
                         << "#WriteMetaFile"
                         << "#WriteMainCFile"
                         << "#WriteTimerFile"
                         << "#EndWritingRAWData";
    }
    expected << bytes({ 0xF1, 0x23, 1 }) << bytes({ 0x23, 0x00 });
    QCOMPARE(rig.requests(), expected);
    expectedStatuses << "#RestartConnectedDevice"
                     << "#RestartDevice";
    QCOMPARE(rig.statuses, expectedStatuses);
    QCOMPARE(sim.unit(1).restarts, 1);
    QCOMPARE(sim.unit(2).restarts, 1);
    // 4 s of switch-on delay travel in hundredths of a second, 7 s of turn delay as well.
    QCOMPARE(sim.module(1, 2).parameters.value(1003), 250);
    QCOMPARE(sim.module(1, 3).parameters.value(1002), 150);
}

void tst_DeviceDocuments::readInstallation_data()
{
    addLinkKindRows();
}

void tst_DeviceDocuments::readInstallation()
{
    QFETCH(SimLink::Kind, kind);
    Rig rig(kind);
    QStringList writtenGroups;
    QMap<int, QList<QVariantMap>> writtenModules;
    {
        // The files of an installation as the document layer writes them.
        Registries original;
        ConfigurationDeviceModels layer;
        buildInstallation(original);
        simulateInstallation(rig.link.unit(), *original.modules, 2);
        for (int canId : { 1, 2 }) {
            const QSharedPointer<Configuration> unit = document(original, canId);
            rig.link.unit().setFile(canId, "sc.jsn",
                ModuleManager::buildCmParamsJson(
                    unit->getModuleModels(), static_cast<char>(canId), 2, static_cast<char>(canId)));
            rig.link.unit().setFile(canId, "meta.txt", layer.documentText(unit));
            for (const auto& module : unit->getModuleModels()) {
                writtenModules[canId] << storedForm(module);
            }
        }
        writtenGroups = describeGroups(original.groups->getEventGroups());
    }

    Registries registries;
    QVERIFY(rig.open());
    rig.device->loadConfiguration();
    QTRY_VERIFY_WITH_TIMEOUT(!rig.device->isBusy(), chainTimeoutMs);

    QCOMPARE(rig.events,
        (QList<int> { TvEvents::CONFIGURATION_PART_LOADED, TvEvents::CONFIGURATION_PART_LOADED,
            TvEvents::CONFIGURATION_LOADED }));
    QCOMPARE(rig.eventValues, (QVariantList { 1, 2, 2 }));
    QCOMPARE(rig.statuses.last(), QStringLiteral("#FinishLoadingConfiguration"));
    for (int canId : { 1, 2 }) {
        const Modules modules = registries.modules->getModules(static_cast<char>(canId));
        QCOMPARE(modules.size(), writtenModules.value(canId).size());
        for (int i = 0; i < modules.size(); ++i) {
            QCOMPARE(storedForm(modules.at(i)), writtenModules.value(canId).at(i));
        }
    }
    // Each module was asked for its information.
    QCOMPARE(registries.modules->getModule(1, 3)->getConfigItem(StandardModuleModel::FIRMWARE_VERSION).toString(),
        QStringLiteral("1.2.3"));
    // The vent group stands in both documents and is read once.
    QCOMPARE(registries.groups->getEventGroups().size(), 3);
    QCOMPARE(describeGroups(registries.groups->getEventGroups()), writtenGroups);
    QCOMPARE(registries.dataPoints->getDataPointsOfCanId(1).size(), 1);
    QCOMPARE(registries.dataPoints->getDataPointsOfCanId(1).first()->getAddresses(), (QVector<uint> { 3, 5 }));
}

void tst_DeviceDocuments::readRefusesAFileThatIsNoDocument()
{
    // A "meta.txt" that is JSON but no configuration: the unit gets its modules from its own parameters, as one
    // without a document does, instead of none at all.
    Rig rig(SimLink::Tcp);
    {
        Registries original;
        buildInstallation(original);
        simulateInstallation(rig.link.unit(), *original.modules, 2);
        storeParameters(rig.link.unit(), original);
        rig.link.unit().setFile(1, "meta.txt", "{\"rules\":[1,2,3]}");
        rig.link.unit().setFile(2, "meta.txt", ConfigurationDeviceModels().documentText(document(original, 2)));
    }
    Registries registries;
    QVERIFY(rig.open());
    rig.device->loadConfiguration();
    QTRY_VERIFY_WITH_TIMEOUT(!rig.device->isBusy(), chainTimeoutMs);

    QCOMPARE(rig.events.last(), int(TvEvents::CONFIGURATION_LOADED));
    QVERIFY(!rig.events.contains(TvEvents::CONTROLUNIT_MISSING));
    // A file that is there but no configuration is refused, not taken for a missing one.
    QVERIFY(!rig.statuses.contains("#NoMetaDataAvailable"));
    QVERIFY(rig.statuses.contains("#MetaDataRefused 1"));
    QCOMPARE(rig.device->refusedDocuments().value(1), QStringLiteral("#UnitConfigurationInvalid 1"));
    QStringList types;
    for (const auto& module : registries.modules->getModules(1)) {
        types << QStringLiteral("%1:%2").arg(int(module->getType())).arg(int(module->getModuleId()));
    }
    // Control unit, power module and the modules of "modconf", each asked for its information.
    QCOMPARE(types, (QStringList { "66:66", "3:65", "22:0", "2:1", "1:2", "1:3" }));
    QVERIFY(rig.requests().contains(bytes({ 0x2C, 0x07, 1, 3 })));
    QVERIFY(!rig.device->metaData().contains(1));
    // Unit 2's document is read as usual; the groups of unit 1's document are lost with it.
    QCOMPARE(registries.modules->getModules(2).size(), 4);
    QCOMPARE(describeGroups(registries.groups->getEventGroups()).size(), 2);
}

// The modules of a unit as type:module id, in the registry's order.
static QStringList unitComposition(const Registries& registries, char canId)
{
    QStringList types;
    for (const auto& module : registries.modules->getModules(canId)) {
        types << QStringLiteral("%1:%2").arg(int(module->getType())).arg(int(module->getModuleId()));
    }
    return types;
}

void tst_DeviceDocuments::readFillsAUnitWhoseDocumentListsNoModules()
{
    // A document that lists no modules while the unit's parameters list some would read as an empty unit, and the
    // next write would put that empty configuration on the unit. Its modules come from the parameters instead, as
    // for a unit without a document; the other unit is read from its document as usual.
    Rig rig(SimLink::Tcp);
    {
        Registries original;
        buildInstallation(original);
        simulateInstallation(rig.link.unit(), *original.modules, 2);
        storeParameters(rig.link.unit(), original);
        rig.link.unit().setFile(1, "meta.txt",
            "{\"cCnt\":2,\"cId\":1,\"dataPointModels\":[],\"eventGroupModels\":[],\"moduleModels\":[],\"name\":\"\"}");
        rig.link.unit().setFile(2, "meta.txt", ConfigurationDeviceModels().documentText(document(original, 2)));
    }
    Registries registries;
    QVERIFY(rig.open());
    rig.device->loadConfiguration();
    QTRY_VERIFY_WITH_TIMEOUT(!rig.device->isBusy(), chainTimeoutMs);

    QCOMPARE(rig.events.last(), int(TvEvents::CONFIGURATION_LOADED));
    QCOMPARE(unitComposition(registries, 1), (QStringList { "66:66", "3:65", "22:0", "2:1", "1:2", "1:3" }));
    QVERIFY(rig.requests().contains(bytes({ 0x2C, 0x07, 1, 3 })));
    QCOMPARE(unitComposition(registries, 2), (QStringList { "66:66", "3:65", "22:0", "1:1" }));
    QCOMPARE(describeGroups(registries.groups->getEventGroups()).size(), 2);
}

void tst_DeviceDocuments::readRefusesADocumentWithAnotherCanAddress()
{
    // A document whose control unit names CAN address 200 (or any other than its own "cId") is refused with a
    // status line, and the unit is read from its parameters as with any other damaged document.
    Rig rig(SimLink::Tcp);
    {
        Registries original;
        simulateStoredInstallation(rig.link.unit(), original);
        QByteArray damaged = rig.link.unit().file(1, "meta.txt");
        QVERIFY(damaged.contains("\"10\":1,"));
        damaged.replace("\"10\":1,", "\"10\":200,");
        rig.link.unit().setFile(1, "meta.txt", damaged);
    }
    Registries registries;
    QVERIFY(rig.open());
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("refused: #UnitConfigurationCanAddressInvalid 1 1 200"));
    rig.device->loadConfiguration();
    QTRY_VERIFY_WITH_TIMEOUT(!rig.device->isBusy(), chainTimeoutMs);

    QCOMPARE(rig.events.last(), int(TvEvents::CONFIGURATION_LOADED));
    QVERIFY(rig.statuses.contains("#MetaDataRefused 1"));
    QCOMPARE(rig.device->refusedDocuments().value(1), QStringLiteral("#UnitConfigurationCanAddressInvalid 1 1 200"));
    QCOMPARE(unitComposition(registries, 1), (QStringList { "66:66", "3:65", "22:0", "2:1", "1:2", "1:3" }));
    for (const auto& module : registries.modules->getModules(1)) {
        QCOMPARE(int(module->getCanId()), 1);
    }
    QVERIFY(!rig.device->metaData().contains(1));
}

// Group descriptions without their priorities, which the registry numbers anew for the groups it holds.
static QStringList withoutPriorities(QStringList groups)
{
    for (QString& group : groups) {
        QStringList parts = group.split(" | ");
        parts.removeAt(2);
        group = parts.join(" | ");
    }
    return groups;
}

void tst_DeviceDocuments::readRefusesADocumentOfAnotherOrNoUnit_data()
{
    QTest::addColumn<SimLink::Kind>("kind");
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    // Empty: the edited document is sound and read as unit 2's own.
    QTest::addColumn<QString>("reason");
    const auto tcp = [](const char* name) -> QTestData& { return QTest::newRow(name) << SimLink::Tcp; };
    // An empty "from" puts unit 1's whole document on unit 2.
    tcp("unit 1's document") << QByteArray() << QByteArray() << "#UnitConfigurationOfAnotherUnit 2 1";
    tcp("cId 5, no unit of the installation")
        << QByteArray("\"cId\":2,") << QByteArray("\"cId\":5,") << "#UnitConfigurationOfAnotherUnit 2 5";
    // Each of these has 2 as its low byte, or reads as 2 when converted loosely.
    for (const char* canId : { "258", "-254", "2.5", "\"2\"", "\"abc\"", "200", "true" }) {
        const QByteArray stored(canId);
        tcp(qPrintable("cId " + stored)) << QByteArray("\"cId\":2,") << QByteArray("\"cId\":" + stored + ",")
                                         << "#UnitConfigurationCanIdInvalid 2 "
                + QJsonDocument::fromJson("[" + stored + "]").array().at(0).toVariant().toString();
    }
    tcp("no cId") << QByteArray("\"cId\":2,") << QByteArray() << "#UnitConfigurationWithoutCanId 2";
    // The one check on either transport: module entries of another unit, a group type the program does not know,
    // and the document as written.
    for (const SimLink::Kind kind : { SimLink::Tcp, SimLink::Hid }) {
        const QString link = kind == SimLink::Tcp ? "tcp: " : "hid: ";
        QTest::newRow(qPrintable(link + "modules of unit 1"))
            << kind << QByteArray("\"cId\":2,\"comVal\"") << QByteArray("\"cId\":1,\"comVal\"")
            << "#UnitConfigurationModuleOfAnotherUnit 2 1 1";
        QTest::newRow(qPrintable(link + "group type 99"))
            << kind << QByteArray("],\"type\":1}") << QByteArray("],\"type\":99}")
            << "#UnitConfigurationGroupTypeUnknown 2 2 99";
        QTest::newRow(qPrintable(link + "as written"))
            << kind << QByteArray("\"cId\":2,") << QByteArray("\"cId\":2,") << QString();
        // Module ids unlike the registry's running numbers would hand the members to other modules, or drop them.
        QTest::newRow(qPrintable(link + "drive module 1 stored as 5"))
            << kind << QByteArray("\"id\":1,") << QByteArray("\"id\":5,")
            << "#UnitConfigurationModuleIdOutOfOrder 2 4 5 1";
        QTest::newRow(qPrintable(link + "drive module 1 stored as 300"))
            << kind << QByteArray("\"id\":1,") << QByteArray("\"id\":300,")
            << "#UnitConfigurationModuleIdInvalid 2 4 300";
    }
}

void tst_DeviceDocuments::readRefusesADocumentOfAnotherOrNoUnit()
{
    // Unit 2 holds a document that names another unit, or no unit at all: it is refused for unit 2 with the reason,
    // before anything of it is registered. Unit 2's modules come from its parameters; unit 1, its modules and its
    // groups stay exactly as its own document has them, and no unit of another CAN id appears.
    QFETCH(SimLink::Kind, kind);
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, reason);
    Rig rig(kind);
    QStringList unitOneGroups;
    QStringList unitOneModules;
    {
        Registries original;
        simulateStoredInstallation(rig.link.unit(), original);
        QByteArray other = rig.link.unit().file(from.isEmpty() ? 1 : 2, "meta.txt");
        if (!from.isEmpty()) {
            QVERIFY(other.contains(from));
            other.replace(from, to);
        }
        rig.link.unit().setFile(2, "meta.txt", other);
        unitOneGroups
            = withoutPriorities(describeGroups(document(original, reason.isEmpty() ? 2 : 1)->getEventGroupModels()));
        unitOneModules = unitComposition(original, 1);
    }
    Registries registries;
    QVERIFY(rig.open());
    rig.device->loadConfiguration();
    QTRY_VERIFY_WITH_TIMEOUT(!rig.device->isBusy(), chainTimeoutMs);

    QCOMPARE(rig.events.last(), int(TvEvents::CONFIGURATION_LOADED));
    QVERIFY(!rig.events.contains(TvEvents::CONTROLUNIT_CONSTRUCTION_DIFFERENT));
    if (reason.isEmpty()) {
        QVERIFY(rig.device->refusedDocuments().isEmpty());
        QVERIFY(rig.device->metaData().contains(2));
        for (const QString& group : unitOneGroups) {
            QVERIFY2(withoutPriorities(describeGroups(registries.groups->getEventGroups())).contains(group),
                qPrintable(group));
        }
        return;
    }
    QCOMPARE(rig.device->refusedDocuments().keys(), QList<char> { 2 });
    QCOMPARE(rig.device->refusedDocuments().value(2), reason);
    QVERIFY(rig.statuses.contains("#MetaDataRefused 2"));
    QVERIFY(rig.statuses.contains(reason));
    QList<char> units = registries.modules->getAllModules().keys();
    std::sort(units.begin(), units.end());
    QCOMPARE(units, (QList<char> { 1, 2 }));
    QCOMPARE(unitComposition(registries, 1), unitOneModules);
    QCOMPARE(unitComposition(registries, 2), (QStringList { "66:66", "3:65", "22:0", "1:1" }));
    QCOMPARE(withoutPriorities(describeGroups(registries.groups->getEventGroups())), unitOneGroups);
    QVERIFY(rig.device->metaData().contains(1));
    QVERIFY(!rig.device->metaData().contains(2));
}

// Puts unit 2 of the built installation on the simulated link as a lone unit, as a single unit's restore leaves it:
// its modules and parameters, its CAN id 0. Returns the document of unit 2 that the restore writes to it; written
// gets the description of its own group, "RWA Halle".
QByteArray putUnitTwoAlone(SimControlUnit& sim, QStringList& written)
{
    Registries original;
    buildInstallation(original);
    SimUnit unit;
    unit.canId = 2;
    for (const auto& model : original.modules->getModules(2)) {
        if (model->getType() != Type::MM) {
            SimModule m;
            m.moduleId = static_cast<quint8>(model->getModuleId());
            m.type = model->getType();
            unit.modules.insert(m.moduleId, m);
        }
    }
    sim.setUnit(unit);
    sim.setInstallation(2, 0);
    sim.setFile(2, "sc.jsn", ModuleManager::buildCmParamsJson(original.modules->getModules(2), 2, 0, 2));
    written = withoutPriorities(describeGroups(document(original, 2)->getEventGroupModels())).filter("RWA Halle");
    return ConfigurationDeviceModels().documentText(document(original, 2));
}

void tst_DeviceDocuments::loneUnitReadsTheDocumentRestoredOntoIt_data()
{
    QTest::addColumn<bool>("withoutCanId");
    QTest::newRow("restored document") << false;
    // An older document that does not name its unit is the lone unit's own, unit 0's, as the reader reads it; its
    // modules and members name their unit, as every entry is written.
    QTest::newRow("document without cId") << true;
}

void tst_DeviceDocuments::loneUnitReadsTheDocumentRestoredOntoIt()
{
    QFETCH(bool, withoutCanId);
    // A unit that stands alone holds the document of unit 2 of an installation, as a single unit's restore writes
    // it: the document is read, with its groups, although the unit is read as CAN id 0.
    Rig rig(SimLink::Tcp);
    QStringList written;
    QByteArray stored = putUnitTwoAlone(rig.link.unit(), written);
    if (withoutCanId) {
        QVERIFY(stored.contains("\"10\":2,"));
        stored.replace("\"cId\":2,", "\"cId\":0,").replace("\"10\":2,", "\"10\":0,");
        QJsonObject withoutOwn = QJsonDocument::fromJson(stored).object();
        QVERIFY(withoutOwn.contains("cId"));
        withoutOwn.remove("cId");
        stored = QJsonDocument(withoutOwn).toJson(QJsonDocument::Compact);
    }
    rig.link.unit().setFile(2, "meta.txt", stored);
    // Its own group; the vent group of the installation stands in it too, with members of unit 1 only.
    QCOMPARE(written.size(), 1);
    Registries registries;
    QVERIFY(rig.open());
    rig.device->loadConfiguration();
    QTRY_VERIFY_WITH_TIMEOUT(!rig.device->isBusy(), chainTimeoutMs);

    QCOMPARE(rig.events.last(), int(TvEvents::CONFIGURATION_LOADED));
    QVERIFY(rig.device->refusedDocuments().isEmpty());
    QVERIFY(rig.device->metaData().contains(0));
    QCOMPARE(withoutPriorities(describeGroups(registries.groups->getEventGroups())).filter("RWA Halle"), written);
}

void tst_DeviceDocuments::loneUnitRefusesABadGroupOfTheDocumentRestoredOntoIt()
{
    // The document of unit 2 restored onto a lone unit is read as CAN id 0, its text written anew for that id. A
    // group of a type the program does not know is refused with the unit and the group's number in every read, the
    // sound groups of the same document read before it notwithstanding; once mended, the document is read with its
    // groups, and a write of what was read is not refused.
    Rig rig(SimLink::Tcp);
    QStringList written;
    const QByteArray stored = putUnitTwoAlone(rig.link.unit(), written);
    // Its own group; the installation's vent group names modules of unit 1 only, which a lone unit lacks.
    QCOMPARE(written.size(), 1);
    QByteArray bad = stored;
    QVERIFY(bad.contains("],\"type\":1}"));
    bad.replace("],\"type\":1}", "],\"type\":99}");
    QVERIFY(rig.open());
    // Each read into emptied registries, as the plug-in reads.
    for (int read = 0; read < 3; ++read) {
        const bool mended = read == 2;
        Registries registries;
        registries.install();
        rig.link.unit().setFile(2, "meta.txt", mended ? stored : bad);
        rig.device->loadConfiguration();
        QTRY_VERIFY_WITH_TIMEOUT(!rig.device->isBusy(), chainTimeoutMs);
        QCOMPARE(rig.events.last(), int(TvEvents::CONFIGURATION_LOADED));
        if (!mended) {
            QCOMPARE(
                rig.device->refusedDocuments().value(0), QStringLiteral("#UnitConfigurationGroupTypeUnknown 0 2 99"));
            QVERIFY(!rig.device->metaData().contains(0));
            continue;
        }
        QVERIFY(rig.device->refusedDocuments().isEmpty());
        QVERIFY(rig.device->metaData().contains(0));
        QCOMPARE(withoutPriorities(describeGroups(registries.groups->getEventGroups())).filter("RWA Halle"), written);
        QCOMPARE(ConfigurationDeviceModels().writeRefusal({ document(registries, 0) }), QString());
    }
}

void tst_DeviceDocuments::readTheSimulatedInstallation()
{
    // The installation pelto-sim serves by default: units 1 to 3 are read from their documents, unit 4, whose
    // document lists no modules, from its parameters; none of them is left empty.
    Rig rig(SimLink::Tcp);
    QString error;
    QVERIFY2(rig.link.unit().loadFixtureFile(PELTO_TEST_DATA_DIR "/sim/installation.json", &error), qPrintable(error));
    rig.link.unit().setRestartAwayMs(100);
    Registries registries;
    QVERIFY(rig.open());
    rig.device->loadConfiguration();
    QTRY_VERIFY_WITH_TIMEOUT(!rig.device->isBusy(), 2 * chainTimeoutMs);

    QCOMPARE(rig.events.last(), int(TvEvents::CONFIGURATION_LOADED));
    QCOMPARE(rig.eventValues.last().toInt(), 4);
    QVERIFY(!rig.events.contains(TvEvents::CONTROLUNIT_CONSTRUCTION_DIFFERENT));
    for (char canId : { 1, 2, 3 }) {
        QCOMPARE(unitComposition(registries, canId), (QStringList { "66:66", "3:65", "22:0", "1:1", "7:2" }));
    }
    QCOMPARE(unitComposition(registries, 4), (QStringList { "66:66", "3:65", "22:0", "1:1", "1:2" }));
}

void tst_DeviceDocuments::everyFixtureReadSavedAndReadBack_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("quiet");
    // Unit 1's modules whose information request is answered lateMs late (once), or never when lateMs is -1; with
    // keptBytes, the first keptBytes of the answer come at once and the rest lateMs later.
    QTest::addColumn<QList<int>>("slowModules");
    QTest::addColumn<int>("lateMs");
    QTest::addColumn<int>("keptBytes");
    const QDir folder(PELTO_TEST_DATA_DIR "/sim");
    const QStringList fixtures = folder.entryList({ "*.json" }, QDir::Files, QDir::Name);
    QVERIFY(fixtures.size() >= 4);
    for (const QString& fixture : fixtures) {
        QTest::newRow(qPrintable(fixture)) << folder.filePath(fixture) << QString() << QList<int>() << 0 << 0;
    }
    const QString frame = folder.filePath("frame-installation.json");
    // A unit that leaves what it may unacknowledged still takes a save: only the bootloader parameter of the
    // module parameter writes goes unanswered.
    for (const QString quiet : { "acks", "empty-acks" }) {
        QTest::newRow(qPrintable("frame-installation.json, quiet " + quiet))
            << frame << quiet << QList<int>() << 0 << 0;
    }
    // The answer of unit 1's last module comes after the read time-out of the test link: it belongs to a send that
    // was given up and must reach no request, neither the one sent again nor the next unit's document read.
    QTest::newRow("frame-installation.json, module information 300 ms late")
        << frame << QString() << QList<int> { 7 } << 300 << 0;
    // Modules that never answer are read without their information, and the read still ends in time.
    QTest::newRow("frame-installation.json, three modules silent")
        << frame << QString() << QList<int> { 2, 3, 5 } << -1 << 0;
    // Answers in two pieces, the rest within the read time-out: each is read whole, and unit 2's document read after
    // unit 1's last module gets nothing of it.
    QTest::newRow("frame-installation.json, last module's information in pieces, rest 20 ms later")
        << frame << QString() << QList<int> { 7 } << 20 << 3;
    QTest::newRow("frame-installation.json, module information in pieces, rest 60 ms later")
        << frame << QString() << QList<int> { 2, 3, 5, 7 } << 60 << 3;
}

void tst_DeviceDocuments::everyFixtureReadSavedAndReadBack()
{
    // Each fixture pelto-sim serves can be read, saved to unchanged and read back as it was.
    QFETCH(QString, fixture);
    QFETCH(QString, quiet);
    QFETCH(QList<int>, slowModules);
    QFETCH(int, lateMs);
    QFETCH(int, keptBytes);
    Rig rig(SimLink::Tcp);
    QString error;
    QVERIFY2(rig.link.unit().loadFixtureFile(fixture, &error), qPrintable(error));
    rig.link.unit().setRestartAwayMs(100);
    if (!quiet.isEmpty()) {
        QVERIFY(rig.link.unit().setQuiet(quiet));
    }
    QVERIFY(rig.open());
    const auto addModuleFaults = [&rig, &slowModules, lateMs, keptBytes]() {
        for (int moduleId : slowModules) {
            QVERIFY(rig.link.unit().unit(1).modules.contains(moduleId));
            SimFault fault;
            fault.kind = keptBytes > 0 ? SimFault::SplitAnswer : lateMs < 0 ? SimFault::NoAnswer : SimFault::LateAnswer;
            fault.match = bytes({ 0x2C, 0x07, 1, moduleId });
            fault.times = lateMs < 0 ? -1 : 1;
            fault.delayMs = std::max(0, lateMs);
            fault.keptBytes = keptBytes;
            rig.link.unit().addFault(fault);
        }
    };
    // Every module holds the information its own unit gave, and one that never answered holds none (not that of a
    // failed request).
    const auto checkModuleInformation = [&rig, &slowModules, lateMs](Registries& registries) {
        for (char canId : registries.modules->getSortedModuleControllers().keys()) {
            for (const auto& module : registries.modules->getModules(canId)) {
                if (module->getType() == StandardModuleModel::MM) {
                    continue;
                }
                const QString revision = module->getConfigItem(StandardModuleModel::HARDWARE_REVISION).toString();
                const QString date = module->getConfigItem(StandardModuleModel::FIRMWARE_DATE).toString();
                const bool silent = lateMs < 0 && canId == 1 && slowModules.contains(module->getModuleId());
                const QString expected = QString::number(
                    rig.link.unit().unit(canId).modules.value(module->getModuleId()).hardwareRevision);
                // A failed request hands over zero bytes, which read as firmware dated on no day at all.
                if (silent ? date.isEmpty() : revision != expected) {
                    QFAIL(qPrintable(
                        QStringLiteral("module %1 of unit %2 holds the hardware revision \"%3\", firmware of \"%4\"")
                            .arg(int(module->getModuleId()))
                            .arg(int(canId))
                            .arg(revision, date)));
                }
            }
        }
    };

    // A read into the registries that stand at the time; count becomes the installation's last CAN address.
    const auto readInstallation = [&rig](int* count) {
        rig.events.clear();
        rig.eventValues.clear();
        rig.device->loadConfiguration();
        QTRY_VERIFY_WITH_TIMEOUT(!rig.device->isBusy(), 2 * chainTimeoutMs);
        QCOMPARE(rig.events.value(rig.events.size() - 1), int(TvEvents::CONFIGURATION_LOADED));
        *count = rig.eventValues.last().toInt();
    };
    // What a read gives: every unit's modules in their stored form, its data points, and the groups.
    const auto describeInstallation = [](Registries& registries) {
        QStringList lines;
        for (char canId : registries.modules->getSortedModuleControllers().keys()) {
            for (const auto& module : registries.modules->getModules(canId)) {
                lines << QString::number(canId) + ": "
                        + QJsonDocument(QJsonObject::fromVariantMap(storedForm(module))).toJson(QJsonDocument::Compact);
            }
            for (const auto& container : registries.dataPoints->getDataPointsOfCanId(canId)) {
                lines << QString::number(canId) + ": data point " + container->getName();
            }
        }
        return lines + describeGroups(registries.groups->getEventGroups());
    };

    QStringList read;
    int count = 0;
    // What the installation holds, read while every answer comes whole and in time.
    QStringList held;
    if (keptBytes > 0) {
        Registries registries;
        readInstallation(&count);
        if (QTest::currentTestFailed()) {
            return;
        }
        held = describeInstallation(registries);
        QVERIFY(!registries.groups->getEventGroups().isEmpty());
    }
    addModuleFaults();
    {
        Registries registries;
        readInstallation(&count);
        if (QTest::currentTestFailed()) {
            return;
        }
        read = describeInstallation(registries);
        if (keptBytes > 0) {
            QCOMPARE(read, held);
        }
        checkModuleInformation(registries);
        if (QTest::currentTestFailed()) {
            return;
        }
        QVector<QSharedPointer<Configuration>> documents;
        for (char canId : registries.modules->getSortedModuleControllers().keys()) {
            documents << document(registries, canId);
        }
        QVERIFY(!documents.isEmpty());
        rig.statuses.clear();
        rig.events.clear();
        rig.device->saveConfiguration(documents, static_cast<char>(count));
        // A save ends with the unit's restart, a failed one with its status text.
        QTRY_VERIFY_WITH_TIMEOUT(rig.restarted || !rig.statuses.filter("Failed").isEmpty(), 4 * chainTimeoutMs);
        QVERIFY2(rig.restarted && rig.statuses.filter("Failed").isEmpty(), qPrintable(rig.statuses.join('\n')));
        QCOMPARE(rig.statuses.count("#EndWritingRAWData"), documents.size());
        QTRY_VERIFY_WITH_TIMEOUT(!rig.device->isBusy(), chainTimeoutMs);
    }

    Registries again;
    int countAgain = 0;
    addModuleFaults();
    readInstallation(&countAgain);
    if (QTest::currentTestFailed()) {
        return;
    }
    QCOMPARE(countAgain, count);
    QCOMPARE(describeInstallation(again), read);
    checkModuleInformation(again);
}

void tst_DeviceDocuments::canAddressChangeKeepsTheTimers()
{
    // After a change of CAN addresses the unit's files go to the connected unit without parameter writes; its
    // automation rules must still reach the timer file, numbered as the program answers them.
    Registries registries;
    buildInstallation(registries);
    Rig rig(SimLink::Tcp);
    simulateInstallation(rig.link.unit(), *registries.modules, 2);
    QVERIFY(rig.open());
    rig.device->setIsChangingCanId(true);
    rig.device->saveConfiguration({ document(registries, 1) }, 2);
    QTRY_VERIFY_WITH_TIMEOUT(rig.restarted, 3 * chainTimeoutMs);

    const SimControlUnit& sim = rig.link.unit();
    QCOMPARE(rig.events, QList<int> { TvEvents::CONFIGURATION_SAVED });
    QVERIFY(!rig.requests().first().startsWith(bytes({ 0x2C, 0x05 })));
    QCOMPARE(sim.file(2, "tmr_ev.jsn"),
        QByteArray("[{\"ev\":0,\"fday\":1,\"fmon\":1,\"hr\":7,\"lday\":31,\"lmon\":12,\"min\":30,\"wdays\":31},"
                   "{\"ev\":1,\"fday\":1,\"fmon\":1,\"hr\":22,\"lday\":31,\"lmon\":3,\"min\":15,\"wdays\":96},"
                   "{\"ev\":1,\"fday\":1,\"fmon\":6,\"hr\":22,\"lday\":31,\"lmon\":6,\"min\":15,\"wdays\":96}]"));
    QVERIFY(sim.file(2, "main.c")
                .contains("switch(nr){case 0:eVG(lcid,0,1,16,ve_0);break;case 1:eVG(lcid,0,2,8,ve_0);break;}"));
}

void tst_DeviceDocuments::busDetectorMasksOfAUnitWrittenAsCanIdZero_data()
{
    QTest::addColumn<bool>("changingCanId");
    QTest::addColumn<int>("canIdsCount");
    QTest::addColumn<QVector<int>>("types");
    // The control module's module id, under which its bus detectors are made.
    QTest::addColumn<int>("controlModule");

    const QList<QPair<const char*, QPair<QVector<int>, int>>> orders {
        { "control module first", { { Type::MM, Type::PM, Type::CM }, 0 } },
        { "control module after a CCC", { { Type::MM, Type::PM, Type::CCC, Type::CM, Type::DM }, 1 } },
        { "control module after a sensor module", { { Type::MM, Type::SM, Type::CM, Type::DM }, 1 } },
        { "control module last", { { Type::MM, Type::PM, Type::SM, Type::DM, Type::CM }, 2 } },
    };
    for (const auto& order : orders) {
        QTest::addRow("address change of an imported unit, %s", order.first)
            << true << 2 << order.second.first << order.second.second;
        QTest::addRow("lone unit with CAN id 2, %s", order.first)
            << false << 1 << order.second.first << order.second.second;
    }
}

void tst_DeviceDocuments::busDetectorMasksOfAUnitWrittenAsCanIdZero()
{
    // The files of a unit go to the connected unit as CAN id 0 after an address change (without parameter writes)
    // and for a lone unit. The commissioning tool holds a unit imported at address 0 and gives it its new address 2
    // as a changed address item does: modules and data points move to 2. The parameter file still carries the masks
    // of the unit's bus detectors (smoke detectors at 1 and 3, break-glass units at 2 and 5), made on the control
    // module's page under its module id wherever it stands in the unit's list.
    QFETCH(bool, changingCanId);
    QFETCH(int, canIdsCount);
    QFETCH(QVector<int>, types);
    QFETCH(int, controlModule);
    Registries registries;
    registries.modules->createModules(0, 0, types);
    QCOMPARE(registries.modules->getModule(0, static_cast<char>(controlModule))->getType(), Type::CM);
    const QList<QPair<DataPointContainerModel::Type, uint>> detectors { { DataPointContainerModel::SMOKEDETECTOR, 1 },
        { DataPointContainerModel::BUS_BGU, 2 }, { DataPointContainerModel::SMOKEDETECTOR, 3 },
        { DataPointContainerModel::BUS_BGU, 5 } };
    for (const auto& detector : detectors) {
        const auto container = registries.dataPoints->addContainer(0, static_cast<char>(controlModule),
            DataPointContainerModel::BUS_DETECTOR, QStringLiteral("Detector %1").arg(detector.second));
        container->getModel()->setMode(detector.first);
        container->getModel()->clearAddresses();
        container->getModel()->addAddress(detector.second);
    }
    registries.modules->getModule(0, 66)->setConfigItem(StandardModuleModel::MM_CAN_ADDRESS, 2, false);
    registries.modules->setCanIdsCount(static_cast<char>(canIdsCount));
    QCOMPARE(registries.dataPoints->getDataPointsOfCanId(2).size(), detectors.size());
    Rig rig(SimLink::Tcp);
    simulateInstallation(rig.link.unit(), *registries.modules, 2);
    if (canIdsCount == 1) {
        // The connected unit is the installation's only one.
        rig.link.unit().setInstallation(2, 0);
    }
    QVERIFY(rig.open());
    rig.device->setIsChangingCanId(changingCanId);
    rig.device->saveConfiguration({ document(registries, 2) }, static_cast<char>(canIdsCount));
    QTRY_VERIFY_WITH_TIMEOUT(rig.restarted, 3 * chainTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.device->isBusy(), 3 * chainTimeoutMs);

    const QJsonObject parameters = QJsonDocument::fromJson(rig.link.unit().file(2, "sc.jsn")).object();
    QCOMPARE(parameters.value("canadr").toInt(), 2);
    QCOMPARE(parameters.value("bus_rm").toInt(), 5);
    QCOMPARE(parameters.value("bus_hse").toInt(), 18);
}

void tst_DeviceDocuments::eventLogPaddingOverUsb()
{
    // Over USB the file comes in whole reports, so zero bytes follow the log; they read as records of code 0, which
    // have no text, and never as records of their own.
    const quint32 stamp = (25u << 26) | (3u << 22) | (1u << 17) | (14u << 12) | (5u << 6) | 9u;
    const QByteArray record = bytes({ int(stamp >> 24), int((stamp >> 16) & 0xFF), int((stamp >> 8) & 0xFF),
        int(stamp & 0xFF), 0x00, 61, 0x01, 0x00, 0x00, 0x00, 12 });
    const QByteArray log = record + record;
    Rig rig(SimLink::Hid);
    rig.link.unit().setUnit(SimUnit());
    rig.link.unit().setFile(0, "log.bin", log);
    QVERIFY(rig.link.open());
    Device device(nullptr, rig.link.connection(), rig.link.timings());
    QSignalSpy ready(&device, &Device::logReady);
    device.getLiveLog(0);
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, chainTimeoutMs);
    const QString text = ready.first().at(0).toString();
    QCOMPARE(text, EventLogDecoder::decode(log));
    QCOMPARE(text.count(QStringLiteral("01.03.2025 14:05:09 ")), 2);
    QCOMPARE(EventLogDecoder::decode(log + QByteArray(64 - 22 + 64, '\0')), text);
}

QTEST_GUILESS_MAIN(tst_DeviceDocuments)
#include "tst_DeviceDocuments.moc"
