// The simulated single-unit installations under tests/data/sim hold what the program itself writes to a unit: the
// configuration document and the control-module parameters are made here by the program's own writers and the
// fixtures must match them byte for byte (PELTO_WRITE_GOLDEN=1 writes them again after a deliberate change). One
// unit is CAN id 0 of 0, as the commissioning tool finds a new unit; one was configured as unit 2 of 2 before and
// answers as CAN id 2; one is a lone unit whose own CAN address is 2 (its parameters and its document name 2, and
// no other unit).
#include "ConfiguratorTestRig.h"
#include "SimGoldenFile.h"
#include "base/Clock.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace ConfiguratorTestRig;

namespace {

// A file as the fixture holds it: an object where its compact JSON gives the same bytes back, text otherwise.
QJsonValue fileValue(const QByteArray& bytes)
{
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (document.isObject() && document.toJson(QJsonDocument::Compact) == bytes) {
        return document.object();
    }
    return QString::fromUtf8(bytes);
}

QString dateOf(quint16 packed)
{
    return QDate(2000 + (packed >> 9), (packed >> 5) & 0x0F, packed & 0x1F).toString(Qt::ISODate);
}

// The fixture of one unit of CAN id canId in an installation whose last CAN address is count, with these modules
// and their default event groups, as the program writes them.
QByteArray fixtureText(int canId, int count, const QVector<int>& types)
{
    // The document carries the control unit's clock as the program last saw it: one fixed moment.
    Clock::setSource([] { return QDateTime(QDate(2024, 5, 5), QTime(13, 7, 9)); });
    BatteryPacks packs(nullptr);
    ModuleManager modules(nullptr);
    EventGroupManager groups(nullptr);
    DataPointManager dataPoints(nullptr);
    const char id = static_cast<char>(canId);
    modules.createModules(id, static_cast<char>(count), types);
    QList<QSharedPointer<EventGroupModel>> defaults = Configuration::createDefaultEventGroups(modules.getModules(id));
    groups.addEventGroups(defaults);
    const SimUnit unit = simulatedUnit(canId, static_cast<char>(count), modules, groups, dataPoints);
    DataPointManager::setInstance(nullptr);
    EventGroupManager::setInstance(nullptr);
    ModuleManager::setInstance(nullptr);
    BatteryPacks::setInstance(nullptr);
    Clock::setSource({});

    QJsonObject files;
    for (auto file = unit.files.cbegin(); file != unit.files.cend(); ++file) {
        files.insert(file.key(), fileValue(file.value()));
    }
    QJsonArray moduleList;
    for (const SimModule& module : unit.modules) {
        moduleList.append(QJsonObject {
            { "id", module.moduleId },
            { "type", module.type },
            { "hardwareRevision", module.hardwareRevision },
            { "firmware",
                QStringLiteral("%1.%2.%3")
                    .arg(module.firmwareVersion >> 4)
                    .arg(module.firmwareVersion & 0x0F)
                    .arg(module.firmwarePatch) },
            { "firmwareDate", dateOf(module.firmwareDate) },
        });
    }
    const QJsonObject unitObject {
        { "canId", canId },
        { "clock", "2024-05-05T13:07:09" },
        { "files", files },
        { "modules", moduleList },
    };
    const QJsonObject fixture {
        { "ownCanId", canId },
        { "lastCanAddress", count },
        { "firmware", QJsonObject { { "version", "2.3.5" }, { "date", "2023-11-30" } } },
        { "wifi", QJsonObject { { "ssid", "PeltoSim" }, { "password", "simulated" } } },
        { "restartAwayMs", 2000 },
        { "units", QJsonArray { unitObject } },
    };
    return QJsonDocument(fixture).toJson(QJsonDocument::Indented);
}

} // namespace

class tst_SingleUnitFixtures : public QObject
{
    Q_OBJECT

private slots:
    void fixtureHoldsWhatTheProgramWrites_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("canId");
        QTest::addColumn<int>("count");
        QTest::newRow("CAN id 0 of 0") << "single-unit.json" << 0 << 0;
        QTest::newRow("CAN id 2 of 2") << "single-unit-can2.json" << 2 << 2;
        QTest::newRow("lone unit at CAN address 2") << "lone-unit-can2.json" << 2 << 0;
    }

    void fixtureHoldsWhatTheProgramWrites()
    {
        QFETCH(QString, file);
        QFETCH(int, canId);
        QFETCH(int, count);
        using T = StandardModuleModel::ModuleType;
        const QByteArray actual = fixtureText(canId, count, { T::MM, T::PM, T::CM, T::SM, T::DM, T::DM });
        const QString path = QStringLiteral(PELTO_TEST_DATA_DIR "/sim/") + file;
        const QByteArray golden = SimGoldenFile::read(path, actual);
        QVERIFY2(golden == actual, qPrintable(SimGoldenFile::firstDifference(golden, actual)));

        // The simulated unit takes the fixture and answers for its own CAN id.
        SimControlUnit unit;
        QString error;
        QVERIFY2(unit.loadFixtureFile(path, &error), qPrintable(error));
        QCOMPARE(unit.ownCanId(), canId);
        QCOMPARE(unit.lastCanAddress(), count);
        QVERIFY(unit.hasFile(canId, QStringLiteral("meta.txt")));
        QVERIFY(unit.hasFile(canId, QStringLiteral("sc.jsn")));
    }
};

QTEST_GUILESS_MAIN(tst_SingleUnitFixtures)
#include "tst_SingleUnitFixtures.moc"
