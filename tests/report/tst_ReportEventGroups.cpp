#include "ReportTestSupport.h"
#include "base/ReportTextDictionary.h"
#include "model/eventgroups/AutomationRule.h"
#include "model/eventgroups/Vent.h"
#include "model/modules/DriveLineActuator.h"
#include "model/modules/TvSensor.h"

#include <QTemporaryDir>

using namespace ReportTestSupport;
using M = StandardModuleModel;
using S = SensorActuator::Type;

// The event-group pages of written reports: the member lists of every unit up to the highest, and the command
// word of each time-switch rule.
class TestReportEventGroups : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;
    QScopedPointer<Language> english;
    QScopedPointer<ReportTextDictionary> dictionary;

    QString t(const char* key) const { return dictionary->text(QString::fromLatin1(key)); }

    QStringList report(Installation& installation, const QVector<QSharedPointer<Configuration>>& units)
    {
        MetaDataModel meta(nullptr);
        meta.setProject("Tower A");
        const QString path = folder.filePath("groups.pdf");
        PrintManager manager(path, &meta, true);
        QSignalSpy finished(&manager, &PrintManager::finished);
        manager.createReport(units, {});
        if (finished.size() != 1 || !finished.at(0).at(0).toBool()) {
            return {};
        }
        Q_UNUSED(installation)
        return pdfPageTexts(path);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        english.reset(new Language("en"));
        dictionary.reset(new ReportTextDictionary);
    }

    // Members of every unit are listed, in CAN-id order, the highest unit's too; the given order of the units does
    // not matter.
    void everyUnitsMembersUpToTheHighest_data()
    {
        QTest::addColumn<QList<int>>("canIds");
        QTest::newRow("three units") << QList<int>({ 3, 1, 2 });
        QTest::newRow("four units, one gap") << QList<int>({ 1, 2, 5, 3 });
        QTest::newRow("two units from 4") << QList<int>({ 5, 4 });
    }

    void everyUnitsMembersUpToTheHighest()
    {
        QFETCH(QList<int>, canIds);
        Installation installation;
        QVector<SharedSensorActuator> sensors;
        QVector<SharedSensorActuator> actuators;
        for (int canId : canIds) {
            const char unit = static_cast<char>(canId);
            installation.addUnit(unit, QStringLiteral("Haus%1").arg(canId), { M::CM, M::DM });
            // Each unit's modules carry a name of their own, so each member line tells its unit.
            installation.modules.getModule(unit, 0)->setConfigItem(
                M::NAME, QStringLiteral("Zentrale%1x").arg(canId), false);
            installation.modules.getModule(unit, 1)->setConfigItem(
                M::NAME, QStringLiteral("Antrieb%1x").arg(canId), false);
            sensors << TvSensor::create(S::SMOKE_DETECTOR_ONE, unit, 0, M::CM, EventGroupModel::SHEV, 0);
            actuators << SharedSensorActuator(new DriveLineActuator(unit, 1, M::DM, EventGroupModel::SHEV));
        }
        auto group = installation.groups.createEventGroup(EventGroupModel::SHEV)->getModel();
        group->setName("RWA Alle");
        group->setSensors(sensors);
        group->setActuators(actuators);
        QVector<QSharedPointer<Configuration>> units;
        for (int canId : canIds) {
            units << installation.document(static_cast<char>(canId));
        }

        const QStringList pages = report(installation, units);
        QVERIFY(!pages.isEmpty());
        QString groupPages;
        for (const QString& page : pages) {
            if (page.contains("Tower A - " + t("SHEV") + "\n")) {
                groupPages += page;
            }
        }
        QVERIFY(groupPages.contains("RWA Alle"));
        QList<int> sorted = canIds;
        std::sort(sorted.begin(), sorted.end());
        int sensorAt = -1;
        int actuatorAt = -1;
        for (int canId : sorted) {
            const QString sensorLine = QStringLiteral("Haus%1 (%1) - Sensors").arg(canId);
            const QString actuatorLine = QStringLiteral("Haus%1 (%1) - Actuators").arg(canId);
            const QString sensor = QStringLiteral("Zentrale%1x0 %2").arg(canId).arg(t("sd1"));
            const QString actuator = QStringLiteral("Antrieb%1x1 %2").arg(canId).arg(t("driveline"));
            QVERIFY2(groupPages.indexOf(sensorLine) > sensorAt, qPrintable(sensorLine + "\n" + groupPages));
            sensorAt = groupPages.indexOf(sensorLine);
            QVERIFY2(groupPages.indexOf(actuatorLine) > actuatorAt, qPrintable(actuatorLine + "\n" + groupPages));
            actuatorAt = groupPages.indexOf(actuatorLine);
            QCOMPARE(groupPages.count(sensor), 1);
            QCOMPARE(groupPages.count(actuator), 1);
        }
    }

    // The command word of a time-switch rule: one per known command, none for any other value.
    void ruleCommandWords_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("key");
        QTest::newRow("none") << 0 << "NONE";
        QTest::newRow("open") << 1 << "OPEN";
        QTest::newRow("close") << 2 << "CLOSE";
        QTest::newRow("reset") << 3 << "RESET";
        QTest::newRow("unknown 4") << 4 << "";
        QTest::newRow("unknown 255") << 255 << "";
        QTest::newRow("negative") << -1 << "";
    }

    void ruleCommandWords()
    {
        QFETCH(int, command);
        QFETCH(QString, key);
        Installation installation;
        installation.addUnit(1, "Eins", { M::CM, M::DM });
        auto group = installation.groups.createEventGroup(EventGroupModel::VENT)->getModel();
        group->setName("Lueftung");
        AutomationRule rule;
        rule.setCommand(command);
        rule.setMonths(0x004); // March only
        rule.setDays(0x10); // Friday only
        rule.setHour(7);
        rule.setMinute(45);
        dynamic_cast<Vent*>(group.data())->addRule(rule);

        const QStringList pages = report(installation, { installation.document(1) });
        QVERIFY(!pages.isEmpty());
        QString ruleLine;
        for (const QString& page : pages) {
            for (const QString& line : page.split('\n')) {
                if (line.contains("07:45")) {
                    ruleLine = line.simplified();
                }
            }
        }
        const QString rest = t("Mar") + " " + t("Fr") + " 07:45 " + t("o_clock");
        const QString expected = key.isEmpty() ? rest : dictionary->text(key) + " " + rest;
        QCOMPARE(ruleLine, expected);
    }
};

QTEST_MAIN(TestReportEventGroups)
#include "tst_ReportEventGroups.moc"
