/*
 * Checks event-group pages by printing them: a test builds an Installation of units and modules,
 * gives it one group, writes a PDF through PrintManager and searches the text read back from it.
 * The report method does the writing and reading, while the expected words come from a
 * ReportTextDictionary set up once before the tests. Tests first pick out the pages or the line
 * that belongs to their group, then check order, number or exact wording there.
 */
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
    // Lives as long as the tests run. Members are destroyed in reverse order, so the dictionary
    // goes before the language.
    QScopedPointer<Language> english;
    QScopedPointer<ReportTextDictionary> dictionary;

    // Expected texts are looked up by key, so a changed wording in the dictionary does not break a
    // test.
    QString t(const char* key) const { return dictionary->text(QString::fromLatin1(key)); }

    // Writes one report and returns its text, one entry per page. The list is empty unless
    // finished came exactly once with true as its first argument, so callers must check for an
    // empty list before they search the pages.
    QStringList report(Installation& installation, const QVector<QSharedPointer<Configuration>>& units)
    {
        MetaDataModel meta(nullptr);
        // The project name is part of the page heading that everyUnitsMembersUpToTheHighest
        // searches for; change both together.
        meta.setProject("Tower A");
        // Every report goes to this same file, so its text has to be read before the next one is
        // written.
        const QString path = folder.filePath("groups.pdf");
        PrintManager manager(path, &meta, true);
        // The spy must be connected before createReport: the result is checked straight after that
        // call, without waiting in an event loop, so the signal has to come during it.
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
        // A failure here makes Qt Test skip the tests, none of which could write its PDF without
        // the folder.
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
        // Unit 4 is missing and the highest unit, 5, is not the last one given, so neither the
        // number of units nor the last entry tells where to stop.
        QTest::newRow("four units, one gap") << QList<int>({ 1, 2, 5, 3 });
        QTest::newRow("two units from 4") << QList<int>({ 5, 4 });
    }

    // Gives each unit one smoke detector on module 0 and one drive line on module 1, all in a
    // single group. The report must then show the units' headings in ascending order, and each
    // member exactly once.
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
        // The documents are handed over in the row's unsorted order, so the ascending order
        // checked below has to come from the report.
        for (int canId : canIds) {
            units << installation.document(static_cast<char>(canId));
        }

        const QStringList pages = report(installation, units);
        QVERIFY(!pages.isEmpty());
        QString groupPages;
        for (const QString& page : pages) {
            // The line break closes the heading, so a longer heading that merely starts with the
            // same words is not taken.
            if (page.contains("Tower A - " + t("SHEV") + "\n")) {
                groupPages += page;
            }
        }
        QVERIFY(groupPages.contains("RWA Alle"));
        QList<int> sorted = canIds;
        std::sort(sorted.begin(), sorted.end());
        // Start values for the order check. A missing heading gives indexOf -1, and -1 > -1 is
        // false, so it fails even for the first unit, while a heading at position 0 would still
        // pass.
        int sensorAt = -1;
        int actuatorAt = -1;
        for (int canId : sorted) {
            const QString sensorLine = QStringLiteral("Haus%1 (%1) - Sensors").arg(canId);
            const QString actuatorLine = QStringLiteral("Haus%1 (%1) - Actuators").arg(canId);
            // The module id is printed right after the configured name: unit 3's control module,
            // named "Zentrale3x", reads "Zentrale3x0". The x keeps unit and module numbers apart,
            // and in this pattern it also stops "%1" and "0" from being read as the place marker
            // %10.
            const QString sensor = QStringLiteral("Zentrale%1x0 %2").arg(canId).arg(t("sd1"));
            const QString actuator = QStringLiteral("Antrieb%1x1 %2").arg(canId).arg(t("driveline"));
            // Sensor headings are compared only with sensor headings, and actuator headings with
            // actuator headings. For the units 3, 1, 2 the positions must rise from Haus1 over
            // Haus2 to Haus3.
            QVERIFY2(groupPages.indexOf(sensorLine) > sensorAt, qPrintable(sensorLine + "\n" + groupPages));
            sensorAt = groupPages.indexOf(sensorLine);
            QVERIFY2(groupPages.indexOf(actuatorLine) > actuatorAt, qPrintable(actuatorLine + "\n" + groupPages));
            actuatorAt = groupPages.indexOf(actuatorLine);
            // Exactly one: zero means that the unit was left out, two that it was listed again.
            QCOMPARE(groupPages.count(sensor), 1);
            QCOMPARE(groupPages.count(actuator), 1);
        }
    }

    // The command word of a time-switch rule: one per known command, none for any other value.
    void ruleCommandWords_data()
    {
        QTest::addColumn<int>("command");
        // An empty key means that the line must carry no command word.
        QTest::addColumn<QString>("key");
        QTest::newRow("none") << 0 << "NONE";
        QTest::newRow("open") << 1 << "OPEN";
        QTest::newRow("close") << 2 << "CLOSE";
        QTest::newRow("reset") << 3 << "RESET";
        // The first value after the known commands 0 to 3; 255 and -1 try values far above and
        // below them.
        QTest::newRow("unknown 4") << 4 << "";
        QTest::newRow("unknown 255") << 255 << "";
        QTest::newRow("negative") << -1 << "";
    }

    // Prints one vent group with a single rule and compares the rule's complete line, so an extra
    // word fails as surely as a missing one.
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
        // Months and days are bit masks: bit 2 gives March and bit 4 gives Friday, as the expected
        // text below confirms. With one bit set in each, the line holds one month and one day.
        rule.setMonths(0x004); // March only
        rule.setDays(0x10); // Friday only
        rule.setHour(7);
        rule.setMinute(45);
        // Rules belong to Vent, not to the general group model. The cast succeeds because the
        // group was created with the type VENT.
        dynamic_cast<Vent*>(group.data())->addRule(rule);

        const QStringList pages = report(installation, { installation.document(1) });
        QVERIFY(!pages.isEmpty());
        QString ruleLine;
        for (const QString& page : pages) {
            for (const QString& line : page.split('\n')) {
                // The time is what identifies the rule's line. If no line has it, ruleLine stays
                // empty and the comparison at the end fails.
                if (line.contains("07:45")) {
                    ruleLine = line.simplified();
                }
            }
        }
        const QString rest = t("Mar") + " " + t("Fr") + " 07:45 " + t("o_clock");
        // For command 1 the line starts with the word for OPEN, followed by month, day and time;
        // for command 4 it starts directly with the month.
        const QString expected = key.isEmpty() ? rest : dictionary->text(key) + " " + rest;
        QCOMPARE(ruleLine, expected);
    }

    // A break-glass unit or vent switch is named once for each module that has one in the group's list: every
    // module stands in the list, in one unit and across units, and the first module does not hide the others.
    // The page totals count the lines these names take.
    void memberListsNameEveryModule_data()
    {
        QTest::addColumn<int>("type");
        // Each member is a list of CAN id, module id and sensor type, in that order.
        QTest::addColumn<QVariantList>("members");
        // The module's name with its id, followed by a dictionary key if the line has a text after
        // the name: "CM0 bgu" stands for "CM0" and the text for bgu. A name entered twice is
        // expected twice.
        QTest::addColumn<QStringList>("named");
        // Unit 1's modules named otherwise than by their kind, by module id.
        QTest::addColumn<QVariantMap>("renamed");
        // Wrapping the inner list in a QVariant keeps it as one element, so the members column
        // stays a list of lists.
        const auto member = [](int canId, int moduleId, S sensor) {
            return QVariant(QVariantList { canId, moduleId, int(sensor) });
        };
        QTest::newRow("vent switches of two drive modules")
            << int(EventGroupModel::VENT)
            << QVariantList { member(1, 2, S::VENT_SWITCH_EXTERNAL_BUTTON_OPEN),
                   member(1, 3, S::VENT_SWITCH_EXTERNAL_BUTTON_OPEN) }
            << QStringList { "DM2", "DM3" } << QVariantMap();
        QTest::newRow("break-glass units of the control module and the sensor module")
            << int(EventGroupModel::SHEV)
            << QVariantList { member(1, 0, S::BREAKING_GLASS_UNIT_OPEN), member(1, 1, S::BREAKING_GLASS_UNIT_OPEN) }
            << QStringList { "CM0 bgu", "SM1 bgu" } << QVariantMap();
        QTest::newRow("vent switches of six drive modules, two lines")
            << int(EventGroupModel::VENT)
            << QVariantList { member(1, 2, S::VENT_SWITCH_EXTERNAL_BUTTON_OPEN),
                   member(1, 3, S::VENT_SWITCH_FRONT_PANEL_OPEN), member(1, 4, S::VENT_SWITCH_EXTERNAL_BUTTON_CLOSE),
                   member(1, 5, S::VENT_SWITCH_EXTERNAL_BUTTON_OPEN), member(1, 6, S::VENT_SWITCH_FRONT_PANEL_STOP),
                   member(1, 7, S::VENT_SWITCH_EXTERNAL_BUTTON_OPEN) }
            << QStringList { "DM2", "DM3", "DM4", "DM5", "DM6", "DM7" } << QVariantMap();
        // Three members, but all from module 0 and with one text in common, so a single line is
        // expected.
        QTest::newRow("one module's break-glass units and reset switch, named once")
            << int(EventGroupModel::SHEV)
            << QVariantList { member(1, 0, S::BREAKING_GLASS_UNIT_OPEN), member(1, 0, S::BREAKING_GLASS_UNIT_RESET),
                   member(1, 0, S::CONTROL_MODULE_RESET_SWITCH) }
            << QStringList { "CM0 bgu" } << QVariantMap();
        // The failures of one module's break-glass units are two members with texts of their own: naming the module
        // once must not hide the second failure.
        QTest::newRow("one module's break-glass unit open and reset failures")
            << int(EventGroupModel::NOTIFICATION)
            << QVariantList { member(1, 0, S::BREAKING_GLASS_UNIT_OPEN_FAILURE),
                   member(1, 0, S::BREAKING_GLASS_UNIT_RESET_FAILURE) }
            << QStringList { "CM0 bguOpenFailure", "CM0 bguResetFailure" } << QVariantMap();
        // Module ids start again in each unit, so both switches read "DM2"; the name is entered
        // twice because each unit must show its own.
        QTest::newRow("vent switches of modules of two units")
            << int(EventGroupModel::VENT)
            << QVariantList { member(1, 2, S::VENT_SWITCH_EXTERNAL_BUTTON_OPEN),
                   member(2, 2, S::VENT_SWITCH_EXTERNAL_BUTTON_OPEN) }
            << QStringList { "DM2", "DM2" } << QVariantMap();
        // Module 2 named "Room11" and module 12 named "Room1" both read "Room112": each module keeps its line.
        QTest::newRow("vent switches of two modules whose lines read alike")
            << int(EventGroupModel::VENT)
            << QVariantList { member(1, 2, S::VENT_SWITCH_EXTERNAL_BUTTON_OPEN),
                   member(1, 12, S::VENT_SWITCH_EXTERNAL_BUTTON_OPEN) }
            << QStringList { "Room112", "Room112" } << QVariantMap { { "2", "Room11" }, { "12", "Room1" } };
    }

    // Builds two units, fills the group with the row's sensors and counts how often each expected
    // name stands in the printed group. Since the comparison is for an exact number, a module that
    // is hidden and one that is repeated both fail.
    void memberListsNameEveryModule()
    {
        QFETCH(int, type);
        QFETCH(QVariantList, members);
        QFETCH(QStringList, named);
        QFETCH(QVariantMap, renamed);
        Installation installation;
        // Ids follow the position in this list: 0 is the control module, 1 the sensor module and 2
        // to 12 are drive modules. The rows rely on this order, the last one on module 12.
        installation.addUnit(
            1, "Haus1", { M::CM, M::SM, M::DM, M::DM, M::DM, M::DM, M::DM, M::DM, M::DM, M::DM, M::DM, M::DM, M::DM });
        installation.addUnit(2, "Haus2", { M::CM, M::DM, M::DM });
        for (char unit : { 1, 2 }) {
            for (const auto& module : installation.modules.getModules(unit)) {
                if (module->getType() != M::MM && module->getType() != M::PM) {
                    // Naming modules after their type key gives the short names in the rows: a
                    // drive module with id 2 reads "DM2".
                    module->setConfigItem(M::NAME, M::moduleTypeKey(module->getType()), false);
                }
            }
        }
        // Runs after the loop above so that the row's own names replace the type keys. The map's
        // keys are module ids written as text.
        for (auto name = renamed.cbegin(); name != renamed.cend(); ++name) {
            installation.modules.getModule(1, static_cast<char>(name.key().toInt()))
                ->setConfigItem(M::NAME, name.value(), false);
        }
        // The groups' drive line has a name of its own, so no member list names it by chance.
        installation.modules.getModule(2, 1)->setConfigItem(M::NAME, "Antrieb", false);
        // Makes sure that the names have arrived in the modules, since the expected lines are
        // built on them.
        QVERIFY(installation.modules.getModule(1, 1)->getModuleName() == "SM");
        auto group = installation.groups.createEventGroup(static_cast<EventGroupModel::Type>(type))->getModel();
        group->setName("Gruppe");
        QVector<SharedSensorActuator> sensors;
        for (const QVariant& member : members) {
            const QVariantList m = member.toList();
            const char canId = static_cast<char>(m.at(0).toInt());
            const char moduleId = static_cast<char>(m.at(1).toInt());
            // The sensor is taken from the module itself, not made up here. If the module has none
            // of this type for the group, value(0) gives a null pointer and the check below says
            // which one was missing.
            const SharedSensorActuator sensor
                = installation.modules.getModule(canId, moduleId)
                      ->getSensorsFromType(static_cast<EventGroupModel::Type>(type), static_cast<S>(m.at(2).toInt()))
                      .value(0);
            QVERIFY2(sensor,
                qPrintable(QStringLiteral("no sensor %1 on module %2").arg(m.at(2).toInt()).arg(int(moduleId))));
            sensors << sensor;
        }
        group->setSensors(sensors);
        group->setActuators({ SharedSensorActuator(new DriveLineActuator(2, 1, M::DM, type)) });

        const QStringList pages = report(installation, { installation.document(1), installation.document(2) });
        QVERIFY(!pages.isEmpty());
        QString groupPages;
        for (const QString& page : pages) {
            if (page.contains("Gruppe")) {
                groupPages += page;
            }
        }
        // Line breaks become single spaces, so a name is found even where the member list runs
        // over more than one line.
        const QString words = groupPages.simplified();
        // Each name as often as the row names it: once for each module, in each unit.
        for (const QString& name : named) {
            const QStringList parts = name.split(' ');
            const QString line = parts.size() > 1 ? parts.first() + " " + t(qPrintable(parts.last())) : name;
            // The name must stand between spaces or at an end of the text, so "DM2" is not found
            // inside "DM21". Neighbouring names can share the space between them, because
            // QString::count counts overlapping matches.
            const QRegularExpression once(QStringLiteral("(^|\\s)") + QRegularExpression::escape(line) + "(\\s|$)");
            // For the two modules that both read "Room112" the name is entered twice, so two
            // matches are required; one would mean that a module was dropped as a duplicate.
            QVERIFY2(words.count(once) == named.count(name),
                qPrintable(QStringLiteral("%1 named %2 times in:\n").arg(line).arg(words.count(once)) + groupPages));
        }
        // Looks at the footers of the whole report, not only at the group's pages; an empty string
        // means that they agree.
        const QString mismatch = footerMismatch(pages, t("page"), t("from"));
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    // A unit that holds no group of its own, only actuators of another unit's group, is named in that group's list
    // like every other unit.
    void unitWithOnlyActuatorsOfOtherGroupsIsNamed()
    {
        Installation installation;
        installation.addUnit(1, "Haus1", { M::CM, M::DM });
        installation.addUnit(2, "Haus2", { M::CM, M::DM });
        auto group = installation.groups.createEventGroup(EventGroupModel::SHEV)->getModel();
        group->setName("RWA Haus1");
        group->setSensors({ TvSensor::create(S::SMOKE_DETECTOR_ONE, 1, 0, M::CM, EventGroupModel::SHEV, 0) });
        // The group's only sensor is on unit 1 and its only actuator on unit 2.
        group->setActuators({ SharedSensorActuator(new DriveLineActuator(2, 1, M::DM, EventGroupModel::SHEV)) });
        const auto second = installation.document(2);
        // Secures the case under test: if unit 2's document had a group of its own, the heading
        // below could be there for another reason.
        QVERIFY(second->getEventGroupModels().isEmpty());

        const QStringList pages = report(installation, { installation.document(1), second });
        QVERIFY(!pages.isEmpty());
        QString groupPages;
        for (const QString& page : pages) {
            if (page.contains("RWA Haus1")) {
                groupPages += page;
            }
        }
        QVERIFY2(groupPages.contains("Haus1 (1) - Sensors"), qPrintable(groupPages));
        // The heading holds the unit's name and its CAN id in brackets; it must be there although
        // this unit adds no sensor.
        QVERIFY2(groupPages.contains("Haus2 (2) - Actuators"), qPrintable(groupPages));
    }
};

QTEST_MAIN(TestReportEventGroups)
#include "tst_ReportEventGroups.moc"
