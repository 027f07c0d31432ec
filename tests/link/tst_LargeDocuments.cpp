// Configuration documents larger than the 64 KiB a reply header can announce, written to the simulated units and
// read back through the device and the program's document layer over TCP and USB HID: every module and group comes
// back, and an answer damaged on the way is a refused document of the unit it came from, never a missing one.
#include "DeviceTestSupport.h"
#include "LargestInstallation.h"
#include "SimControlUnit.h"
#include "SimLink.h"
#include "link/ConfigurationDeviceModels.h"
#include "link/Device.h"
#include "managers/DataPointManager.h"
#include "managers/EventGroupManager.h"
#include "managers/ModuleManager.h"
#include "model/eventgroups/Configuration.h"
#include "model/modules/BatteryPacks.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QtTest>
#include <memory>

namespace {

using namespace DeviceTestSupport;
using Type = StandardModuleModel::ModuleType;

// The registries the plug-in controller keeps, made for one installation and released with it.
struct Registries
{
    Registries()
        : batteryPacks(new BatteryPacks(nullptr))
        , modules(new ModuleManager(nullptr))
        , groups(new EventGroupManager(nullptr))
        , dataPoints(new DataPointManager(nullptr))
    {
    }
    ~Registries()
    {
        ModuleManager::setInstance(nullptr);
        EventGroupManager::setInstance(nullptr);
        DataPointManager::setInstance(nullptr);
    }

    std::unique_ptr<BatteryPacks> batteryPacks;
    std::unique_ptr<ModuleManager> modules;
    std::unique_ptr<EventGroupManager> groups;
    std::unique_ptr<DataPointManager> dataPoints;
};

// Each unit's modules (type and id) and each group with its members, in a form that compares across registries.
QStringList describe(const Registries& registries, int units)
{
    QStringList lines;
    for (int canId = 1; canId <= units; ++canId) {
        for (const auto& module : registries.modules->getModules(static_cast<char>(canId))) {
            lines << QStringLiteral("unit %1 module %2 type %3")
                         .arg(canId)
                         .arg(int(module->getModuleId()))
                         .arg(int(module->getType()));
        }
    }
    QStringList groups;
    for (const auto& group : registries.groups->getEventGroups()) {
        QStringList members;
        for (const auto& sensor : group->getSensors()) {
            members << sensor->uiId();
        }
        members << "|";
        for (const auto& actuator : group->getActuators()) {
            members << actuator->uiId();
        }
        groups << QStringLiteral("group %1 %2 prio %3: %4")
                      .arg(int(group->getType()))
                      .arg(group->getName())
                      .arg(group->getPriority())
                      .arg(members.join(' '));
    }
    groups.sort();
    return lines + groups;
}

// The documents of an installation as the plug-in controller builds them before an upload.
QVector<QSharedPointer<Configuration>> documents(const Registries& registries, int units)
{
    QVector<QSharedPointer<Configuration>> result;
    for (int canId = 1; canId <= units; ++canId) {
        const char unit = static_cast<char>(canId);
        result << QSharedPointer<Configuration>::create(registries.modules->getModules(unit),
            registries.groups->getEventGroupsOfCanId(unit), registries.dataPoints->getDataPointsOfCanId(unit));
    }
    return result;
}

// The tests' timings, with reads that wait a second for the next part of an answer: a read ends at the first
// silence that long, and on a heavily loaded machine an answer (or the simulated unit's next piece) can come later
// than the usual 150 ms and would then land in the next request's answer.
LinkTimings patientTimings()
{
    LinkTimings timings = SimLink::fastTimings();
    timings.readTimeoutMs = 1000;
    return timings;
}

struct Rig : SimDeviceRig
{
    explicit Rig(SimLink::Kind kind)
        : SimDeviceRig(kind, patientTimings())
    {
    }
    ~Rig() { device.reset(); }

    bool open()
    {
        if (!openDevice()) {
            return false;
        }
        QObject::connect(device.get(), &Device::restartSignal, [this]() { restarted = true; });
        QObject::connect(device.get(), qOverload<TvEvents::HardwareEvents, QVariant>(&Device::eventHappened),
            [this](TvEvents::HardwareEvents e, const QVariant&) { events << int(e); });
        return identify();
    }

    bool read(int timeoutMs)
    {
        events.clear();
        device->loadConfiguration();
        return QTest::qWaitFor([this]() { return events.contains(TvEvents::CONFIGURATION_LOADED); }, timeoutMs)
            && QTest::qWaitFor([this]() { return !device->isBusy(); }, timeoutMs);
    }

    bool restarted = false;
    QList<int> events;
};

// How long writing or reading one unit of 50 modules with its large document may take under the sanitizers.
constexpr int perUnitTimeoutMs = 60000;

} // namespace

class tst_LargeDocuments : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void writtenAndReadBackWhole_data();
    void writtenAndReadBackWhole();
    void damagedAnswerIsARefusedDocument_data();
    void damagedAnswerIsARefusedDocument();
};

void tst_LargeDocuments::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    qRegisterMetaType<SimLink::Kind>();
}

void tst_LargeDocuments::writtenAndReadBackWhole_data()
{
    QTest::addColumn<SimLink::Kind>("kind");
    QTest::addColumn<int>("units");
    QTest::addColumn<bool>("written");
    // Writing goes one packet of 63 bytes after the other, each answered: two units take about two minutes under the
    // sanitizers, thirty would take more than an hour. The largest installation's documents (about 1 MB a unit) are
    // put on the simulated units as the program writes them, and read over TCP, whose reads drop a byte each; over
    // USB HID thirty units take twice as long again (eight minutes on a loaded machine) and show nothing more.
    QTest::newRow("tcp, 2 units written") << SimLink::Tcp << 2 << true;
    QTest::newRow("hid, 2 units written") << SimLink::Hid << 2 << true;
    QTest::newRow("tcp, 30 units") << SimLink::Tcp << LargestInstallation::controlUnits << false;
}

void tst_LargeDocuments::writtenAndReadBackWhole()
{
    // The largest installation the views can make (50 modules a unit; every vent group stands in the document of
    // every unit), its documents far larger than 64 KiB, written to the simulated units and read back.
    QFETCH(SimLink::Kind, kind);
    QFETCH(int, units);
    QFETCH(bool, written);
    QElapsedTimer clock;
    clock.start();
    Rig rig(kind);
    QStringList installation;
    QList<QByteArray> texts;
    {
        Registries original;
        LargestInstallation::build(*original.modules, *original.groups, *original.dataPoints, units);
        simulateInstallation(rig.link.unit(), *original.modules, units);
        QVERIFY(rig.open());
        if (written) {
            rig.device->saveConfiguration(documents(original, units), static_cast<char>(units));
            QVERIFY(QTest::qWaitFor([&rig]() { return rig.restarted; }, 5 * units * perUnitTimeoutMs));
            QTRY_VERIFY(!rig.device->isBusy());
            // The units restarted after the write: the read goes over a new link, as after finding the unit again.
            rig.device.reset();
            QVERIFY(rig.link.close());
            QVERIFY(rig.open());
        } else {
            ConfigurationDeviceModels layer;
            for (const auto& document : documents(original, units)) {
                const char canId = document->getCanId();
                rig.link.unit().setFile(canId, "meta.txt", layer.documentText(document));
                rig.link.unit().setFile(canId, "sc.jsn",
                    ModuleManager::buildCmParamsJson(
                        document->getModuleModels(), canId, static_cast<char>(units), canId));
            }
        }
        installation = describe(original, units);
        for (int canId = 1; canId <= units; ++canId) {
            texts << rig.link.unit().file(canId, "meta.txt");
            QVERIFY2(texts.last().size() > 65536, qPrintable(QString::number(texts.last().size())));
            QVERIFY(Configuration::isConfigurationMap(Configuration::parseDocument(texts.last())));
        }
    }
    qInfo() << "written in" << clock.restart() << "ms, the first document" << texts.first().size() << "bytes";

    Registries read;
    QVERIFY(rig.read(units * perUnitTimeoutMs));
    qInfo() << "read in" << clock.elapsed() << "ms";
    QVERIFY2(rig.device->refusedDocuments().isEmpty(), qPrintable(rig.device->refusedDocuments().values().join('\n')));
    QVERIFY(!rig.statuses.contains("#NoMetaDataAvailable"));
    const QStringList back = describe(read, units);
    QCOMPARE(back.size(), installation.size());
    QCOMPARE(back, installation);
    // The documents read are the documents written, byte for byte.
    const QMap<char, QVariantMap> documentsRead = rig.device->metaData();
    for (int canId = 1; canId <= units; ++canId) {
        QCOMPARE(documentsRead.value(static_cast<char>(canId)), Configuration::parseDocument(texts.at(canId - 1)));
    }
}

void tst_LargeDocuments::damagedAnswerIsARefusedDocument_data()
{
    QTest::addColumn<SimLink::Kind>("kind");
    QTest::addColumn<int>("changedBytes");
    QTest::addColumn<QByteArray>("replacement");
    QTest::addColumn<QString>("reason");
    const QList<QPair<SimLink::Kind, const char*>> links { { SimLink::Tcp, "tcp" }, { SimLink::Hid, "hid" } };
    for (const auto& link : links) {
        // The reason names unit 2, as every refusal's does.
        QTest::addRow("%s, three bytes lost", link.second)
            << link.first << -3 << QByteArray() << "#StoredConfigurationOfUnit 2 #MetaDataIncomplete";
        QTest::addRow("%s, two bytes more", link.second)
            << link.first << 2 << QByteArray() << "#StoredConfigurationOfUnit 2 #MetaDataIncomplete";
        QTest::addRow("%s, does not parse", link.second)
            << link.first << 0 << QByteArray("{\"cId\":2,\"moduleModels\":[")
            << "#StoredConfigurationOfUnit 2 #MetaDataUnreadable";
    }
}

void tst_LargeDocuments::damagedAnswerIsARefusedDocument()
{
    // Unit 2's answer loses or gains bytes on the way (its header still announces the document's own length), or
    // its document does not parse: unit 2 is refused by name and built from its parameters, unit 1 is read whole.
    QFETCH(SimLink::Kind, kind);
    QFETCH(int, changedBytes);
    QFETCH(QByteArray, replacement);
    QFETCH(QString, reason);
    Rig rig(kind);
    QStringList unitOne;
    {
        Registries original;
        LargestInstallation::build(*original.modules, *original.groups, *original.dataPoints, 2);
        simulateInstallation(rig.link.unit(), *original.modules, 2);
        ConfigurationDeviceModels layer;
        for (const auto& document : documents(original, 2)) {
            const int canId = document->getCanId();
            rig.link.unit().setFile(canId, "meta.txt", layer.documentText(document));
            rig.link.unit().setFile(canId, "sc.jsn",
                ModuleManager::buildCmParamsJson(
                    document->getModuleModels(), static_cast<char>(canId), 2, static_cast<char>(canId)));
        }
        QVERIFY(rig.link.unit().file(2, "meta.txt").size() > 65536);
        unitOne = describe(original, 1).filter(QRegularExpression("^unit 1 "));
    }
    if (!replacement.isEmpty()) {
        rig.link.unit().setFile(2, "meta.txt", replacement);
    }
    if (changedBytes != 0) {
        SimFault fault;
        fault.kind = SimFault::ChangedFile;
        fault.match = Device::readFileRequest(Device::namedFileCommand, "meta.txt", 2);
        fault.changedBytes = changedBytes;
        rig.link.unit().addFault(fault);
    }
    Registries read;
    QVERIFY(rig.open());
    QVERIFY(rig.read(4 * perUnitTimeoutMs));

    QCOMPARE(rig.device->refusedDocuments().keys(), QList<char> { 2 });
    QCOMPARE(rig.device->refusedDocuments().value(2), reason);
    QVERIFY(rig.statuses.contains("#MetaDataRefused 2"));
    QVERIFY(rig.statuses.contains(reason));
    QVERIFY(!rig.statuses.contains("#NoMetaDataAvailable"));
    QVERIFY(!rig.device->metaData().contains(2));
    // Unit 2's 50 modules come from its parameters; unit 1 is read from its document as written.
    QCOMPARE(read.modules->getModules(2).size(), LargestInstallation::modulesPerUnit());
    QCOMPARE(describe(read, 1).filter(QRegularExpression("^unit 1 ")), unitOne);
    QVERIFY(!read.groups->getEventGroupsOfCanId(1).isEmpty());
}

QTEST_MAIN(tst_LargeDocuments)
#include "tst_LargeDocuments.moc"
