// The timer numbers of each unit's timer file and program stay within what the unit's runtime hands to the program:
// get_tmr and get_del pass them as a char, signed where the unit's compiler makes it so, so only 0 to 127 arrive
// unchanged. Each unit numbers its own rules from 0; a write that would need more numbers is refused before its
// first request. The programs run against the stub runtime, built by gcc, where char is signed as well.
#include "DeviceTestSupport.h"
#include "GeneratorFixture.h"
#include "PicoCCompiler.h"
#include "link/ConfigurationDeviceModels.h"
#include "link/TimerNumberCheck.h"
#include "managers/EventGroupController.h"
#include "managers/EventGroupManager.h"
#include "model/modules/BatteryPacks.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace DeviceTestSupport;

namespace {

using Type = StandardModuleModel::ModuleType;

// The registries the plug-in controller keeps, as the process-wide ones while the installation lives.
struct Installation
{
    Installation()
    {
        BatteryPacks::setInstance(&packs);
        ModuleManager::setInstance(&modules);
        EventGroupManager::setInstance(&groups);
        DataPointManager::setInstance(&dataPoints);
    }
    ~Installation()
    {
        BatteryPacks::setInstance(nullptr);
        ModuleManager::setInstance(nullptr);
        EventGroupManager::setInstance(nullptr);
        DataPointManager::setInstance(nullptr);
    }

    // A unit of fixture modules, registered one by one so they keep their ids.
    void addUnit(char canId, char count, const fixture::Modules& members)
    {
        fixture::Modules all { StandardModuleModel::createModule(
            StandardModuleModel::MM, QString(), ModuleManager::controlUnitModuleId, canId, count) };
        all << members;
        for (const fixture::Module& member : qAsConst(all)) {
            modules.addModule(canId, QSharedPointer<ModuleController>::create(member), -1);
        }
    }

    // A unit's document as the plug-in controller builds it for a write.
    QSharedPointer<Configuration> document(int canId) const
    {
        const char unit = static_cast<char>(canId);
        return QSharedPointer<Configuration>::create(
            modules.getModules(unit), groups.getEventGroupsOfCanId(unit), dataPoints.getDataPointsOfCanId(unit));
    }

    BatteryPacks packs { nullptr };
    ModuleManager modules { nullptr };
    EventGroupManager groups { nullptr };
    DataPointManager dataPoints { nullptr };
};

QList<int> sorted(const QSet<int>& numbers)
{
    QList<int> result = numbers.values();
    std::sort(result.begin(), result.end());
    return result;
}

// The distinct "ev" numbers of a timer file.
QList<int> timerEvents(const QByteArray& timerFile)
{
    QSet<int> numbers;
    const QJsonArray entries = QJsonDocument::fromJson(timerFile).array();
    for (const QJsonValue& entry : entries) {
        numbers.insert(entry.toObject().value(QStringLiteral("ev")).toInt());
    }
    return sorted(numbers);
}

// The case labels of one of the program's timer functions (ch_tmr, ch_deltmr).
QList<int> caseLabels(const QByteArray& program, const QString& function, const QString& query)
{
    const QRegularExpression body(
        QStringLiteral(R"(void %1\(\)\{char nr;while\(%2\(&nr\)\)\{switch\(nr\)\{(.*?)\}\}\})")
            .arg(function, QRegularExpression::escape(query)));
    static const QRegularExpression label(QStringLiteral(R"(case (-?\d+):)"));
    QSet<int> labels;
    const QRegularExpressionMatch match = body.match(QString::fromLatin1(program));
    for (auto it = label.globalMatch(match.captured(1)); it.hasNext();) {
        labels.insert(it.next().captured(1).toInt());
    }
    return sorted(labels);
}

// Every delay-timer number the program starts or stops.
QList<int> delayNumbers(const QByteArray& program)
{
    static const QRegularExpression setDel(QStringLiteral(R"(set_del\((-?\d+),)"));
    QSet<int> numbers;
    for (auto it = setDel.globalMatch(QString::fromLatin1(program)); it.hasNext();) {
        numbers.insert(it.next().captured(1).toInt());
    }
    return sorted(numbers);
}

// The group call a timed rule makes (the command and event bit of its command; the direction not inverted).
QString ruleCall(int canId, int command, int groupNumber)
{
    static const QHash<int, QString> commandAndBit { { 1, "1,16" }, { 2, "2,8" }, { 3, "4,32" } };
    return QStringLiteral("eVG(%1,0,%2,ve_%3)").arg(canId).arg(commandAndBit.value(command)).arg(groupNumber);
}

QStringList runProgram(const QByteArray& program, const QString& script)
{
    PicoCCompiler compiler;
    QStringList log;
    if (!compiler.run(program, script, &log)) {
        qWarning().noquote() << compiler.errorText();
        return { QStringLiteral("does not run") };
    }
    return log;
}

using Rig = IdentifiedDeviceRig;

struct Written
{
    QByteArray timerFile;
    QByteArray program;
};

// One unit's timer file and program as the write chain makes them: the timer entries first, then the program.
Written writeUnit(ConfigurationDeviceModels& models, const QSharedPointer<Configuration>& unit)
{
    models.clearTimerEntries();
    models.generateTimerEntries(unit);
    Written written;
    written.program = models.mainProgram(unit);
    written.timerFile = models.timerFile();
    return written;
}

// A vent group of the unit's control module with the given rule commands, registered.
QSharedPointer<EventGroupModel> timedVentGroup(
    EventGroupManager& groups, const QSharedPointer<StandardModuleModel>& cm, const QVector<int>& commands)
{
    QSharedPointer<EventGroupModel> group = groups.createEventGroup(EventGroupModel::VENT)->getModel();
    group->addSensor(
        cm->getSensorsFromType(EventGroupModel::VENT, SensorActuator::CSM_VENT_SWITCH_EXTERNAL_BUTTON_STOP).value(0));
    auto* vent = static_cast<Vent*>(group.data());
    for (int command : commands) {
        vent->addRule(fixture::rule(command));
    }
    return group;
}

} // namespace

class tst_TimerNumbers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void largestInstallationNumbersEachUnitFromZero();
    void unitAtTheLimit_data();
    void unitAtTheLimit();

private:
    QTranslator mEnglish;
};

void tst_TimerNumbers::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    qRegisterMetaType<SimLink::Kind>();
    // The refusal names the unit and both counts in the user's language.
    QVERIFY(mEnglish.load(QStringLiteral(":/Assets/Translations/en.qm")));
    QCoreApplication::installTranslator(&mEnglish);
}

void tst_TimerNumbers::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&mEnglish);
}

void tst_TimerNumbers::init()
{
    PicoCInterpreter::resetRegistries();
}

void tst_TimerNumbers::largestInstallationNumbersEachUnitFromZero()
{
    // Thirty units, the most an installation has, each a full unit with timed vent groups, delays and data points.
    constexpr int units = 30;
    Installation installation;
    QRandomGenerator random(62);
    QHash<int, QList<QSharedPointer<EventGroupModel>>> timedGroups;
    for (int canId = 1; canId <= units; ++canId) {
        const fixture::InstallationUnit unit = fixture::installationUnit(static_cast<char>(canId), 12, random);
        fixture::Modules members;
        for (const fixture::Module& member : unit.modules) {
            members << member;
        }
        installation.addUnit(static_cast<char>(canId), units, members);
        installation.dataPoints.addDataPoints(unit.busPoints + unit.knxPoints);
        installation.groups.addEventGroups(unit.groups);
        for (const auto& group : unit.groups) {
            if (const auto* vent = dynamic_cast<const Vent*>(group.data()); vent && vent->getRuleCount() > 0) {
                timedGroups[canId] << group;
            }
        }
    }

    QVector<QSharedPointer<Configuration>> documents;
    for (int canId = 1; canId <= units; ++canId) {
        documents << installation.document(canId);
    }
    QCOMPARE(TimerNumberCheck::refusal(documents), QString());

    ConfigurationDeviceModels models;
    Written last;
    for (int canId = 1; canId <= units; ++canId) {
        const Written written = writeUnit(models, documents.at(canId - 1));
        // Every timer of the file has its case, every case its timer: the unit's own rules, numbered from 0.
        int ruleCount = 0;
        for (const auto& group : timedGroups.value(canId)) {
            ruleCount += static_cast<const Vent*>(group.data())->getRuleCount();
        }
        QList<int> expected;
        for (int number = 0; number < ruleCount; ++number) {
            expected << number;
        }
        QCOMPARE(timerEvents(written.timerFile), expected);
        QCOMPARE(caseLabels(written.program, "ch_tmr", "get_tmr"), expected);
        const QList<int> delays = delayNumbers(written.program);
        QVERIFY(!delays.isEmpty());
        QVERIFY2(delays.first() >= 0 && delays.last() < TimerNumberCheck::maxNumbers,
            qPrintable(QStringLiteral("unit %1: delay timer %2").arg(canId).arg(delays.last())));
        last = written;
    }

    // The last unit's highest timer runs the rule it stands for: the last rule of its last timed group.
    QSharedPointer<EventGroupModel> group;
    for (const auto& member : documents.last()->getEventGroupModels()) {
        if (timedGroups.value(units).contains(member)) {
            group = member;
        }
    }
    QVERIFY(group);
    const auto* vent = static_cast<const Vent*>(group.data());
    const int groupNumber = documents.last()->getEventGroupModels().indexOf(group);
    const int highest = timerEvents(last.timerFile).last();
    const QStringList log
        = runProgram(last.program, QStringLiteral("passes 4\niomcount 0\niomtype 0 2\ntmr 1 %1\n").arg(highest));
    QCOMPARE(log.filter(QRegularExpression("^eVG")),
        QStringList { ruleCall(units, vent->getRule(vent->getRuleCount() - 1).getCommand(), groupNumber) });
}

void tst_TimerNumbers::unitAtTheLimit_data()
{
    QTest::addColumn<int>("rules");
    QTest::addColumn<int>("delayTimers");
    QTest::addColumn<QString>("refusal");

    QTest::newRow("128 rule numbers and 128 delay timers") << 128 << 128 << QString();
    const QString text = QStringLiteral("Control unit 2 needs %1 timer numbers for automation rules and %2 for delays; "
                                        "its program can take at most 128 of each. Remove automation rules or delays "
                                        "of its groups.");
    QTest::newRow("129 rule numbers") << 129 << 0 << text.arg(129).arg(0);
    QTest::newRow("129 delay timers") << 1 << 129 << text.arg(1).arg(129);
}

void tst_TimerNumbers::unitAtTheLimit()
{
    QFETCH(int, rules);
    QFETCH(int, delayTimers);
    QFETCH(QString, refusal);

    // Unit 1 has timed groups of its own, listed first; unit 2, the connected one, is written first.
    Installation installation;
    installation.modules.createModules(1, 2, { Type::MM, Type::PM, Type::CM });
    installation.modules.createModules(2, 2, { Type::MM, Type::PM, Type::CM });
    const auto cm1 = installation.modules.getModule(1, 0);
    const auto cm2 = installation.modules.getModule(2, 0);
    timedVentGroup(installation.groups, cm1, { 1, 2, 3 });
    timedVentGroup(installation.groups, cm1, { 2 });
    // Unit 2: its rules open, the last one closes, in a group of its own.
    const auto opening = timedVentGroup(installation.groups, cm2, QVector<int>(rules - 1, 1));
    const auto closing = timedVentGroup(installation.groups, cm2, { 2 });
    // Each SHEV group of unit 2's break-glass unit starts one delay timer with a delay of its own.
    QHash<int, QSharedPointer<EventGroupModel>> delayedGroups;
    for (int i = 0; i < delayTimers; ++i) {
        const auto shev = installation.groups.createEventGroup(EventGroupModel::SHEV)->getModel();
        shev->addSensor(cm2->getSensor(EventGroupModel::SHEV, SensorActuator::BREAKING_GLASS_UNIT_OPEN));
        shev->setOpenDelay(i + 1);
        delayedGroups.insert(i + 1, shev);
    }

    Rig rig(SimLink::Tcp);
    simulateInstallation(rig.link.unit(), installation.modules, 2);
    QVERIFY(rig.open());
    QCOMPARE(rig.device->ownCanId(), 2);
    QSignalSpy failed(rig.device.get(), &Device::operationFailed);
    const QVector<QSharedPointer<Configuration>> documents { installation.document(1), installation.document(2) };
    rig.device->saveConfiguration(documents, 2);

    SimControlUnit& sim = rig.link.unit();
    if (!refusal.isEmpty()) {
        // Nothing reached any unit, and the user learns why.
        QTRY_COMPARE(failed.count(), 1);
        QVERIFY(!rig.device->isBusy());
        QCOMPARE(rig.requests(), QList<QByteArray>());
        QCOMPARE(rig.statuses, QStringList { refusal });
        QCOMPARE(failed.first().at(1).toString(), refusal);
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(rig.restarted, 3 * chainTimeoutMs);
    QCOMPARE(failed.count(), 0);

    QList<int> all;
    for (int number = 0; number < TimerNumberCheck::maxNumbers; ++number) {
        all << number;
    }
    const QByteArray program = sim.file(2, "main.c");
    QCOMPARE(timerEvents(sim.file(2, "tmr_ev.jsn")), all);
    QCOMPARE(caseLabels(program, "ch_tmr", "get_tmr"), all);
    QCOMPARE(caseLabels(program, "ch_deltmr", "get_del"), all);
    // Unit 1's file holds its own four rules, from 0 as well.
    QCOMPARE(timerEvents(sim.file(1, "tmr_ev.jsn")), (QList<int> { 0, 1, 2, 3 }));

    // The break-glass unit starts every delay; the highest delay timer and the highest rule timer then fire.
    const QStringList log = runProgram(
        program, "passes 10\niomcount 0\niomtype 0 2\nevents 1 0 16\nstates 1 0 16\ndel 5 127\ntmr 7 127\n");
    const QStringList started = log.filter(QRegularExpression("^set_del\\(127,"));
    QCOMPARE(started.size(), 1);
    const int delay = started.first().section(',', 1).chopped(1).toInt();
    QVERIFY(delayedGroups.contains(delay));
    const int delayedNumber = documents.at(1)->getEventGroupModels().indexOf(delayedGroups.value(delay));
    const int closingNumber = documents.at(1)->getEventGroupModels().indexOf(closing);
    QVERIFY(delayedNumber >= 0 && closingNumber >= 0);
    const int expired = log.indexOf("get_del()=1 127");
    QVERIFY2(expired > 0, qPrintable(log.join('\n')));
    QCOMPARE(log.mid(expired).filter(QRegularExpression("^e[SV]G")),
        (QStringList { QStringLiteral("eSG(2,0,1,16,sh_%1)").arg(delayedNumber), ruleCall(2, 2, closingNumber) }));
    Q_UNUSED(opening)
}

QTEST_GUILESS_MAIN(tst_TimerNumbers)
#include "tst_TimerNumbers.moc"
