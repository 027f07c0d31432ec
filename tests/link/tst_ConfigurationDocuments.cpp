#include "SimGoldenFile.h"
#include "base/Clock.h"
#include "link/ConfigurationDeviceModels.h"
#include "managers/DataPointManager.h"
#include "managers/EventGroupManager.h"
#include "managers/ModuleManager.h"
#include "model/eventgroups/Configuration.h"
#include "model/eventgroups/Vent.h"
#include "model/modules/BatteryPacks.h"

#include <QtTest>

#include <memory>

// The configuration documents ("meta.txt") of whole installations, byte for byte against golden files: one single
// unit and one of three units whose groups span the units, with data points, automation rules and user texts that
// need escaping. The documents are written by the device's document layer, then read back the way the device reads
// an installation (every unit's modules and data points, then the groups of all documents together) into fresh
// registries, and written again: the second writing must give the same bytes. They are read both from their maps, as
// a saved file is, and from their texts, as the device reads them.
class tst_ConfigurationDocuments : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void documents_data();
    void documents();
};

namespace {

using Type = StandardModuleModel::ModuleType;
using Module = QSharedPointer<StandardModuleModel>;
using Container = QSharedPointer<DataPointContainerModel>;

// The registries of one side of the round trip, installed as the process-wide ones while they live.
struct Registries
{
    Registries()
    {
        ModuleManager::setInstance(&modules);
        EventGroupManager::setInstance(&groups);
        DataPointManager::setInstance(&dataPoints);
    }
    ~Registries()
    {
        ModuleManager::setInstance(nullptr);
        EventGroupManager::setInstance(nullptr);
        DataPointManager::setInstance(nullptr);
    }
    Registries(const Registries&) = delete;
    Registries& operator=(const Registries&) = delete;

    ModuleManager modules { nullptr };
    EventGroupManager groups { nullptr };
    DataPointManager dataPoints { nullptr };
};

Module moduleOf(ModuleManager& modules, char canId, Type type, int nth = 0)
{
    for (const Module& module : modules.getModules(canId)) {
        if (module->getType() == type && nth-- == 0) {
            return module;
        }
    }
    return Module();
}

// Modules, data points and groups of an installation of the given units (CAN id 0 alone, or 1 to count).
void buildInstallation(Registries& r, int count)
{
    const QVector<int> moduleSet { Type::MM, Type::PM, Type::CM, Type::SM, Type::SM, Type::DM, Type::DM, Type::DM,
        Type::IDM, Type::ACVM, Type::WM, Type::RM6, Type::IMK, Type::KXM };
    QVector<char> units;
    for (int canId = count == 0 ? 0 : 1; canId <= count; ++canId) {
        units << static_cast<char>(canId);
        r.modules.createModules(static_cast<char>(canId), static_cast<char>(count), moduleSet);
    }
    for (char canId : units) {
        const Module imk = moduleOf(r.modules, canId, Type::IMK);
        Container knx(new DataPointContainerModel(
            canId, imk->getModuleId(), DataPointContainerModel::BUS_KNX, QStringLiteral("KNX \"Ost\""), 700 + canId));
        knx->addAddress(3);
        knx->addOutputAddress(4);
        knx->setIsVent(true);
        Container bus(new DataPointContainerModel(
            canId, 0, DataPointContainerModel::BUS_DETECTOR, QStringLiteral("Melder Süd"), 800 + canId));
        bus->addAddress(2);
        bus->addAddress(5);
        r.dataPoints.addDataPoints({ knx, bus });
    }
    r.groups.loadAllEventGroupDefaults(r.modules.getAllModules());

    for (int i = 0; i < 4; ++i) {
        const char first = units.at(i % units.size());
        const char second = units.at((i + 1) % units.size());
        auto controller = r.groups.createEventGroup(EventGroupModel::VENT);
        auto* vent = dynamic_cast<Vent*>(controller->getModel().data());
        vent->setName(QStringLiteral("Lüftung \\ %1").arg(i));
        vent->setDescription(QStringLiteral("Treppe \"Nord\"\n%1").arg(i));
        vent->setOpenDelay(5 * i);
        for (int k = 0; k < 3; ++k) {
            AutomationRule rule;
            rule.setCommand(1 + (i + k) % 3);
            rule.setHour(6 + k);
            rule.setMinute(15 * k);
            rule.setMonths(0xFFF >> k);
            vent->addRule(rule);
        }
        vent->addSensor(
            moduleOf(r.modules, first, Type::CM)
                ->getSensorsFromType(EventGroupModel::VENT, SensorActuator::CSM_VENT_SWITCH_EXTERNAL_BUTTON_OPEN)
                .value(0));
        vent->addSensor(moduleOf(r.modules, first, Type::IMK)
                            ->getSensorsFromType(EventGroupModel::VENT, SensorActuator::KNX_DATA_POINT_SENSOR)
                            .value(0));
        vent->addActuator(moduleOf(r.modules, first, Type::DM, i % 3)
                              ->getActuator(EventGroupModel::VENT, SensorActuator::DRIVE_LINE));
        vent->addActuator(moduleOf(r.modules, second, Type::DM, (i + 1) % 3)
                              ->getActuator(EventGroupModel::VENT, SensorActuator::DRIVE_LINE));
    }
    auto shev = r.groups.createEventGroup(EventGroupModel::SHEV)->getModel();
    shev->setName(QStringLiteral("RWA"));
    for (char canId : units) {
        shev->addSensor(moduleOf(r.modules, canId, Type::CM)
                            ->getSensorsFromType(EventGroupModel::SHEV, SensorActuator::BUS_DATA_POINT)
                            .value(0));
        shev->addActuator(moduleOf(r.modules, canId, Type::IDM)
                              ->getActuatorsFromTypes(EventGroupModel::SHEV, { SensorActuator::DRIVE_MODULE })
                              .value(1));
    }
    auto weather = r.groups.createEventGroup(EventGroupModel::WEATHER)->getModel();
    weather->addSensor(
        moduleOf(r.modules, units.last(), Type::WM)->getSensor(EventGroupModel::WEATHER, SensorActuator::RAIN));
    weather->addActuator(moduleOf(r.modules, units.first(), Type::KXM)
                             ->getActuatorsFromType(EventGroupModel::WEATHER, SensorActuator::KANTRIX_ELEMENT)
                             .value(1));
}

QVector<char> unitsOf(int count)
{
    QVector<char> units;
    for (int canId = count == 0 ? 0 : 1; canId <= count; ++canId) {
        units << static_cast<char>(canId);
    }
    return units;
}

// Every unit's document as the device writes it; the documents are all built before the first is written, since
// building one aligns groups that other units share.
QList<QByteArray> write(Registries& r, int count)
{
    QList<QSharedPointer<Configuration>> documents;
    for (char canId : unitsOf(count)) {
        documents << QSharedPointer<Configuration>::create(r.modules.getModules(canId),
            r.groups.getEventGroupsOfCanId(canId), r.dataPoints.getDataPointsOfCanId(canId));
    }
    ConfigurationDeviceModels models;
    QList<QByteArray> texts;
    for (const auto& document : qAsConst(documents)) {
        texts << models.documentText(document);
    }
    // Written together, each shared group once, the documents are the same bytes.
    const QVector<QByteArray> together = Configuration::documentTexts(documents);
    for (int i = 0; i < texts.size(); ++i) {
        if (together.value(i) != texts.at(i)) {
            qWarning().noquote() << "documents written together differ:"
                                 << SimGoldenFile::firstDifference(texts.at(i), together.value(i));
            return {};
        }
    }
    return texts;
}

} // namespace

void tst_ConfigurationDocuments::initTestCase()
{
    // Modules note the time they were made; the golden documents hold a fixed one.
    Clock::setSource([] { return QDateTime(QDate(2026, 3, 9), QTime(14, 5, 30)); });
}

void tst_ConfigurationDocuments::cleanupTestCase()
{
    Clock::setSource({});
}

void tst_ConfigurationDocuments::documents_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("single unit") << 0 << "single";
    QTest::newRow("three units") << 3 << "three";
}

void tst_ConfigurationDocuments::documents()
{
    QFETCH(int, count);
    QFETCH(QString, prefix);
    BatteryPacks batteryPacks(nullptr);

    QList<QByteArray> first;
    {
        Registries r;
        buildInstallation(r, count);
        first = write(r, count);
    }
    const QVector<char> units = unitsOf(count);
    QCOMPARE(first.size(), units.size());
    for (int i = 0; i < units.size(); ++i) {
        const QString file
            = QStringLiteral(PELTO_TEST_DATA_DIR "/documents/%1_unit%2_meta.txt").arg(prefix).arg(int(units.at(i)));
        const QByteArray golden = SimGoldenFile::read(file, first.at(i));
        QVERIFY2(!golden.isEmpty(), qPrintable(file));
        QVERIFY2(first.at(i) == golden, qPrintable(SimGoldenFile::firstDifference(golden, first.at(i))));
    }

    // Read back from the maps, as a saved file is read, and from the texts, as the device reads.
    for (bool fromTexts : { false, true }) {
        Registries r;
        ConfigurationDeviceModels models;
        QList<QVariantMap> maps;
        for (int i = 0; i < units.size(); ++i) {
            char canId = -1;
            if (fromTexts) {
                QVERIFY(
                    models.loadDocumentObject(Configuration::parseDocumentObject(first.at(i)), first.at(i), &canId));
            } else {
                maps << Configuration::parseDocument(first.at(i));
                QVERIFY(models.loadDocument(maps.last(), &canId));
            }
            QCOMPARE(canId, units.at(i));
        }
        if (fromTexts) {
            models.loadEventGroupTexts(first);
        } else {
            models.loadEventGroups(maps);
        }
        const QList<QByteArray> second = write(r, count);
        QCOMPARE(second.size(), first.size());
        for (int i = 0; i < units.size(); ++i) {
            QVERIFY2(
                second.at(i) == first.at(i), qPrintable(SimGoldenFile::firstDifference(first.at(i), second.at(i))));
        }
    }
}

QTEST_GUILESS_MAIN(tst_ConfigurationDocuments)
#include "tst_ConfigurationDocuments.moc"
