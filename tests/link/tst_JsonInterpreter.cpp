/*
 * Checks the JSON texts that JsonInterpreter writes for a control unit, its packing of dates into
 * words, and its conversions between JSON and variants. Modules are mostly made up by fixture(),
 * which sets type, id, items and parameter words freely; cmParameters or moduleParameters turns
 * them into text, which is compared byte for byte or parsed and checked key by key. The bus masks
 * also depend on the shared DataPointManager instance, which a test creates when it needs one and
 * cleanup() clears after each run.
 */
#include "LinkTestData.h"
#include "link/JsonInterpreter.h"
#include "managers/DataPointManager.h"
#include "model/modules/StandardModuleModel.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

using Modules = QVector<QSharedPointer<StandardModuleModel>>;

// A module of a chosen type with chosen items and parameter words: shows how the writer treats what a module
// holds, independent of any one module type's defaults.
class FixtureModule : public StandardModuleModel
{
public:
    // Items and words are separate inputs: items feed named keys such as "pmdel" or "loglev",
    // words feed the "modconf" rows or, for a power module, the flag word. A test can therefore
    // set one without the other.
    FixtureModule(ModuleType moduleType, char id, QHash<ConfigItems, QVariant> items, QVector<int> words = {})
        : StandardModuleModel(QString(), id, 0)
        , mWords(std::move(words))
    {
        // Set in the body because both members belong to the base class; the assignment replaces
        // whatever items the base constructor left.
        type = moduleType;
        specificValues = std::move(items);
    }

    // Returns the given words unchanged, even fewer than a row needs, so that any filling seen in
    // the output is the writer's work.
    QVector<int> encodeParameterWords() override { return mWords; }

private:
    QVector<int> mWords;
};

// Returns the base type so that the result goes straight into a Modules list.
QSharedPointer<StandardModuleModel> fixture(StandardModuleModel::ModuleType type, char id,
    QHash<StandardModuleModel::ConfigItems, QVariant> items, QVector<int> words = {})
{
    return QSharedPointer<FixtureModule>::create(type, id, std::move(items), std::move(words));
}

using LinkTestData::golden;

// Text that is not a JSON object gives an empty object, and toInt() on an absent key gives 0.
// Where absence itself matters, the tests ask contains() or compare the text.
QJsonObject parse(const QByteArray& json)
{
    return QJsonDocument::fromJson(json).object();
}

} // namespace

class TestJsonInterpreter : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function and every data row. The managers made in the tests live only
    // as long as their function, so the shared instance must not keep pointing at one when the
    // next row starts.
    void cleanup() { DataPointManager::setInstance(nullptr); }

    // The date-time word of the parameter file and the event log; bit 31 is set from 2032 on.
    void packDateTime_data()
    {
        QTest::addColumn<QDateTime>("dateTime");
        QTest::addColumn<int>("word");
        // Years since 2000 start at bit 26, the month at 22, the day at 17, the hour at 12, the
        // minute at 6: 25<<26 + 3<<22 + 1<<17 + 14<<12 + 5<<6 + 9 = 1690493257.
        QTest::newRow("maintenance example") << QDateTime(QDate(2025, 3, 1), QTime(14, 5, 9)) << 1690493257;
        // Month and day are at least 1, so even the first day gives 4194304 + 131072 = 4325376; 0
        // stays free to mean "unset".
        QTest::newRow("first day") << QDateTime(QDate(2000, 1, 1), QTime(0, 0)) << 4325376;
        QTest::newRow("last before bit 31") << QDateTime(QDate(2031, 12, 31), QTime(23, 59, 59)) << 2134867707;
        // Year 32 shifted by 26 is 2147483648, beyond a signed int, so the word turns negative:
        // 2151809024 - 4294967296 = -2143158272.
        QTest::newRow("bit 31 set") << QDateTime(QDate(2032, 1, 1), QTime(0, 0)) << -2143158272;
        // Six bits hold the year, so 2000 + 63 is the last one that fits.
        QTest::newRow("last year") << QDateTime(QDate(2063, 12, 31), QTime(23, 59, 59)) << -12615941;
        QTest::newRow("unset") << QDateTime() << 0;
    }

    void packDateTime()
    {
        QFETCH(QDateTime, dateTime);
        QFETCH(int, word);
        QCOMPARE(JsonInterpreter::packDateTime(dateTime), word);
        if (dateTime.isValid()) {
            // Reading back keeps the date alone: the time of day is dropped and midnight returned.
            // This also proves that negative words, from 2032 on, are read with the right year.
            QCOMPARE(JsonInterpreter::unpackDate(word), QDateTime(dateTime.date(), QTime(0, 0)));
        }
    }

    void unpackDate_data()
    {
        QTest::addColumn<int>("word");
        QTest::addColumn<QDate>("date");
        QTest::newRow("zero") << 0 << QDate();
        // The shifts are done unsigned and cast afterwards, because 40 << 26 does not fit a signed
        // int. The hour 7 in the word must not appear in the result.
        QTest::newRow("year bits 40") << static_cast<int>((40u << 26) | (6u << 22) | (15u << 17) | (7u << 12))
                                      << QDate(2040, 6, 15);
        // Four bits for the month and five for the day can hold values no calendar has, such as
        // month 13 here or 30 February below; both must give no date.
        QTest::newRow("month 13") << static_cast<int>((25u << 26) | (13u << 22) | (1u << 17)) << QDate();
        QTest::newRow("30 February") << static_cast<int>((25u << 26) | (2u << 22) | (30u << 17)) << QDate();
    }

    void unpackDate()
    {
        QFETCH(int, word);
        QFETCH(QDate, date);
        const QDateTime unpacked = JsonInterpreter::unpackDate(word);
        if (date.isValid()) {
            QCOMPARE(unpacked, QDateTime(date, QTime(0, 0)));
        } else {
            // isNull() asks for more than an invalid value: neither a date nor a time may be set.
            QVERIFY(unpacked.isNull());
        }
    }

    // No modules: the firmware defaults, the identity of the unit and an empty module list, compact, keys
    // ascending. The bus masks are written only while the data-point registry exists.
    void emptyModuleVector_data()
    {
        QTest::addColumn<bool>("withDataPoints");
        QTest::addColumn<int>("canIdsCount");
        QTest::addColumn<QString>("goldenFile");
        QTest::newRow("single unit, data points") << true << 1 << "sc_empty.jsn";
        QTest::newRow("no data-point registry") << false << 1 << "sc_empty_no_datapoints.jsn";
    }

    void emptyModuleVector()
    {
        QFETCH(bool, withDataPoints);
        QFETCH(int, canIdsCount);
        QFETCH(QString, goldenFile);
        // Created before the text is written and kept until the function ends; in the row without
        // a registry the pointer stays null and no manager exists.
        QScopedPointer<DataPointManager> dataPoints(withDataPoints ? new DataPointManager(nullptr) : nullptr);
        const QByteArray text = JsonInterpreter::cmParameters({}, 0, static_cast<char>(canIdsCount), 0);
        QCOMPARE(text, golden(goldenFile));
    }

    // A unit in an installation of two writes the count as it is, while a unit on its own writes 0
    // rather than 1. No registry exists here, so the bus keys must be absent, not merely 0.
    void unitIdentity()
    {
        const QJsonObject two = parse(JsonInterpreter::cmParameters({}, 2, 2, 2));
        QCOMPARE(two.value("canadr").toInt(), 2);
        QCOMPARE(two.value("canmcnt").toInt(), 2);
        const QJsonObject alone = parse(JsonInterpreter::cmParameters({}, 0, 1, 0));
        QCOMPARE(alone.value("canmcnt").toInt(), 0);
        QVERIFY(!alone.contains("bus_rm"));
        QVERIFY(!alone.contains("bus_hse"));
    }

    // The power module's first word is ORed into the flag word; each power module contributes, and the
    // monitoring flags set bits 0 and 1 when monitoring is off.
    void powerModulesFillTheFlagWord()
    {
        const Modules modules {
            fixture(StandardModuleModel::PM, 65,
                { { StandardModuleModel::PM_AKKU_MONITORING, false },
                    { StandardModuleModel::PM_POWER_MONITORING, true },
                    { StandardModuleModel::PM_POWER_FAILURE_DELAY, 30 } },
                { 4 }),
        };
        // cmConf1 covers the monitoring flags alone: battery monitoring off sets bit 0. The
        // module's word 4 is added by cmParameters, giving 1 | 4 = 5 below.
        QCOMPARE(JsonInterpreter::cmConf1(modules), 1);
        QJsonObject object = parse(JsonInterpreter::cmParameters(modules, 0, 1, 0));
        QCOMPARE(object.value("cmconf1").toInt(), 5);
        QCOMPARE(object.value("pminfo").toInt(), 1);
        QCOMPARE(object.value("pmdel").toInt(), 30);
        // A power module has no row of its own in "modconf".
        QCOMPARE(object.value("modconf").toArray().size(), 0);

        const Modules two { modules.first(),
            fixture(StandardModuleModel::PM, 65,
                { { StandardModuleModel::PM_AKKU_MONITORING, true },
                    { StandardModuleModel::PM_POWER_MONITORING, true } },
                { 64 }) };
        object = parse(JsonInterpreter::cmParameters(two, 0, 1, 0));
        // The second module has both monitorings on and adds only its word 64, so the result is
        // 69; the bit set by the first module must survive.
        QCOMPARE(object.value("cmconf1").toInt(), 5 | 64);
        // The later power module wins "pmdel"; one without the item leaves the earlier value.
        QCOMPARE(object.value("pmdel").toInt(), 30);
    }

    // The LED choice selects bit 4 (16) or bit 5 (32), and it counts only while flashing is on. An
    // LED value other than 0 or 1 sets neither bit.
    void maintenanceLedFlags_data()
    {
        QTest::addColumn<bool>("flashing");
        QTest::addColumn<int>("led");
        QTest::addColumn<int>("flags");
        QTest::newRow("standard LED") << true << 0 << 16;
        QTest::newRow("alternative LED") << true << 1 << 32;
        QTest::newRow("other LED value") << true << 2 << 0;
        QTest::newRow("not flashing") << false << 1 << 0;
    }

    void maintenanceLedFlags()
    {
        QFETCH(bool, flashing);
        QFETCH(int, led);
        QFETCH(int, flags);
        const Modules modules { fixture(StandardModuleModel::CM, 0,
            { { StandardModuleModel::CM_MAINTENANCE_CM_FAILURE_FLASHING, flashing },
                { StandardModuleModel::CM_MAINTENANCE_CM_FLASHING_LED, led } }) };
        QCOMPARE(JsonInterpreter::cmConf1(modules), flags);
    }

    // Only an enabled maintenance writes its date; an unset date writes 0 rather than a word of garbage bits.
    void maintenanceDate_data()
    {
        QTest::addColumn<bool>("enabled");
        // The date is held as a QVariant because that is how a module stores its items; the last
        // row needs a QVariant that contains an unset QDateTime.
        QTest::addColumn<QVariant>("date");
        QTest::addColumn<int>("srvtime");
        const QDateTime date(QDate(2025, 3, 1), QTime(14, 5, 9));
        QTest::newRow("enabled") << true << QVariant(date) << 1690493257;
        QTest::newRow("disabled") << false << QVariant(date) << 0;
        QTest::newRow("enabled, no date") << true << QVariant(QDateTime()) << 0;
    }

    void maintenanceDate()
    {
        QFETCH(bool, enabled);
        QFETCH(QVariant, date);
        QFETCH(int, srvtime);
        const Modules modules { fixture(StandardModuleModel::CM, 0,
            { { StandardModuleModel::CM_MAINTENANCE_ENABLED, enabled },
                { StandardModuleModel::CM_MAINTENANCE_DATE_TIME, date } }) };
        QCOMPARE(parse(JsonInterpreter::cmParameters(modules, 0, 1, 0)).value("srvtime").toInt(), srvtime);
    }

    // Rows are integer arrays in vector order, one for every module but the control unit, each of the type and five
    // words: a module without words (a CCC) or with fewer has its row all the same, filled with 0, since the reader
    // numbers the modules by their rows and takes six numbers of each.
    void moduleRows()
    {
        // The control unit comes first and has words of its own, so a row written for it would
        // show at once. The others have three, no and two words.
        const Modules modules {
            fixture(StandardModuleModel::MM, 66, { { StandardModuleModel::MM_LOGFILTER, 1 } }, { 9, 9 }),
            fixture(StandardModuleModel::RM6, 0, {}, { 1, 0, 7 }),
            fixture(StandardModuleModel::SM, 1, {}),
            fixture(StandardModuleModel::DM, 2, {}, { -1, 65535 }),
        };
        const QByteArray text = JsonInterpreter::cmParameters(modules, 0, 1, 0);
        // "loglev" sorts before "modconf", so the comparison of the ending below does not reach
        // it.
        QVERIFY2(text.contains("\"loglev\":1,"), text.constData());
        // Comparing the ending fixes three things at once: the rows, with -1 and 65535 written
        // unclipped, the ascending order of the keys, and the defaults of every key from "modconf"
        // on. A changed default must be changed here too.
        QVERIFY2(
            text.endsWith(
                "\"modconf\":[[6,1,0,7,0,0],[2,0,0,0,0,0],[1,-1,65535,0,0,0]],\"ntcnt\":16,\"ntrev\":3,\"ntzyk\":119,"
                "\"pmdel\":0,\"pminfo\":0,\"rmkval\":25000,\"rtccal\":255,\"savetime\":0,"
                "\"sdres\":200,\"sdrrec\":50,\"srvtime\":0,\"vb24hi\":36000,\"vb24lo\":16000,"
                "\"wmdeloff\":1200,\"wmdelon\":20}"),
            text.constData());
    }

    // The bus masks name the detectors the control module watches, which hang from the control module wherever it
    // stands in the unit's list: a break-glass unit at bus address 3 is "bus_hse" bit 2 (4), a smoke detector at 5
    // "bus_rm" bit 4 (16). Detectors of another module id than the control module's are not its own. A unit without
    // a control module takes those of module 0.
    void busMasksOfTheControlModule_data()
    {
        QTest::addColumn<QVector<int>>("types");
        // The module id whose bus detectors the unit's control module watches; 0 also without a control module.
        QTest::addColumn<int>("watched");
        using T = StandardModuleModel::ModuleType;
        // The numbers follow from how the test hands out ids: MM and PM have fixed ones, the rest
        // count up from 0 in list order. With SM, DM, CM the control module is therefore 2.
        QTest::newRow("control module first") << QVector<int> { T::MM, T::PM, T::CM, T::SM, T::DM } << 0;
        QTest::newRow("control module after a CCC") << QVector<int> { T::MM, T::PM, T::CCC, T::CM, T::DM } << 1;
        QTest::newRow("control module after a sensor module") << QVector<int> { T::MM, T::SM, T::CM, T::DM } << 1;
        QTest::newRow("control module last") << QVector<int> { T::MM, T::PM, T::SM, T::DM, T::CM } << 2;
        QTest::newRow("no control module") << QVector<int> { T::MM, T::PM, T::SM, T::DM } << 0;
    }

    void busMasksOfTheControlModule()
    {
        QFETCH(QVector<int>, types);
        QFETCH(int, watched);
        Modules modules;
        // Only modules other than MM and PM use up an id; giving those two a number from this
        // counter would shift the control module away from the expected "watched" value.
        char nextId = 0;
        for (int type : types) {
            const auto moduleType = static_cast<StandardModuleModel::ModuleType>(type);
            const char id = moduleType == StandardModuleModel::MM ? 66
                : moduleType == StandardModuleModel::PM           ? 65
                                                                  : nextId++;
            modules.append(fixture(moduleType, id, {}));
        }
        DataPointManager dataPoints(nullptr);
        // Adds a bus detector container on unit 3. Clearing the addresses first makes the given
        // one the only one, so each call can account for just one bit.
        const auto detector = [&dataPoints](int moduleId, DataPointContainerModel::Type mode, uint address) {
            const auto container = dataPoints.addContainer(
                3, static_cast<char>(moduleId), DataPointContainerModel::BUS_DETECTOR, QStringLiteral("HSE"));
            container->getModel()->setMode(mode);
            container->getModel()->clearAddresses();
            container->getModel()->addAddress(address);
        };
        detector(watched, DataPointContainerModel::BUS_BGU, 3);
        detector(watched, DataPointContainerModel::SMOKEDETECTOR, 5);
        // Detectors left under another module id, and the same module id on another unit.
        detector(watched + 1, DataPointContainerModel::BUS_BGU, 7);
        // These two would add bit 6 (64) and bit 7 (128) if the module id were ignored, turning 4
        // into 68 and 16 into 144.
        detector(watched + 1, DataPointContainerModel::SMOKEDETECTOR, 8);
        // Same module id but unit 4: counting it would set bit 0 and make "bus_rm" 17.
        const auto other = dataPoints.addContainer(
            4, static_cast<char>(watched), DataPointContainerModel::BUS_DETECTOR, QStringLiteral("HSE"));
        other->getModel()->setMode(DataPointContainerModel::SMOKEDETECTOR);
        other->getModel()->clearAddresses();
        other->getModel()->addAddress(1);

        const QJsonObject object = parse(JsonInterpreter::cmParameters(modules, 3, 4, 3));
        QCOMPARE(object.value("bus_hse").toInt(), 4);
        QCOMPARE(object.value("bus_rm").toInt(), 16);
    }

    // Both values differ from the defaults 20 and 1200 that are written without a weather module,
    // so they can only come from the module's items.
    void weatherDelays()
    {
        const Modules modules { fixture(StandardModuleModel::WM, 0,
            { { StandardModuleModel::WM_SWITCH_ON_DELAY, 7 }, { StandardModuleModel::WM_SWITCH_OFF_DELAY, 900 } }) };
        const QJsonObject object = parse(JsonInterpreter::cmParameters(modules, 0, 1, 0));
        QCOMPARE(object.value("wmdelon").toInt(), 7);
        QCOMPARE(object.value("wmdeloff").toInt(), 900);
    }

    void moduleParameterText_data()
    {
        QTest::addColumn<QVector<QSharedPointer<StandardModuleModel>>>("modules");
        QTest::addColumn<QByteArray>("text");
        // The on delay appears as P1003 and the turn delay as P1002, in that order; the module id
        // becomes the number in the member's name.
        const auto drive = [](char id, int onDelay, int turnDelay) {
            return fixture(StandardModuleModel::DM, id,
                { { StandardModuleModel::DM_ON_DELAY, onDelay }, { StandardModuleModel::DM_TURN_DELAY, turnDelay } });
        };
        const auto controlUnit = fixture(StandardModuleModel::MM, 66, { { StandardModuleModel::MM_LOGFILTER, 3 } });
        QTest::newRow("one drive module")
            << Modules { drive(3, 5, 2) } << QByteArray("{\"M3\":{\"TYPE\":1,\"P1003\":5,\"P1002\":2}}");
        // The control unit is left out of the text, and as the last module it must not leave a
        // comma behind the one before it.
        QTest::newRow("control unit last")
            << Modules { drive(0, 1, 1), controlUnit } << QByteArray("{\"M0\":{\"TYPE\":1,\"P1003\":1,\"P1002\":1}}");
        // Each value is cut to its lowest byte: 300 - 256 = 44, and -1 becomes 255.
        QTest::newRow("low byte only") << Modules { drive(1, 300, -1) }
                                       << QByteArray("{\"M1\":{\"TYPE\":1,\"P1003\":44,\"P1002\":255}}");
        // An item the module does not hold is written as 0, not dropped, so a type has the same
        // members whatever its module contains.
        QTest::newRow("absent items") << Modules { fixture(StandardModuleModel::ACDM, 4, {}) }
                                      << QByteArray("{\"M4\":{\"TYPE\":12,\"P1003\":0,\"P1002\":0}}");
        // The members follow the order of the items, not of their numbers: P1012 comes before
        // P1011, and P443 before P438.
        QTest::newRow("weather module in item order")
            << Modules { fixture(StandardModuleModel::WM, 2,
                   { { StandardModuleModel::WM_WIND_SENSOR, 1 }, { StandardModuleModel::WM_HIGH_THRESHOLD, 12 } }) }
            << QByteArray("{\"M2\":{\"TYPE\":5,\"P1012\":1,\"P1013\":0,\"P1011\":0,\"P437\":0,\"P443\":12,"
                          "\"P442\":0,\"P438\":0}}");
        QTest::newRow("two members") << Modules { drive(0, 1, 2), drive(1, 3, 4) }
                                     << QByteArray("{\"M0\":{\"TYPE\":1,\"P1003\":1,\"P1002\":2},"
                                                   "\"M1\":{\"TYPE\":1,\"P1003\":3,\"P1002\":4}}");
        QTest::newRow("no table module") << Modules { controlUnit } << QByteArray("{}");
        QTest::newRow("empty") << Modules {} << QByteArray("{}");
    }

    void moduleParameterText()
    {
        QFETCH(Modules, modules);
        QFETCH(QByteArray, text);
        const QByteArray written = JsonInterpreter::moduleParameters(modules);
        QCOMPARE(written, text);
        // The texts are equal by now, so this also proves that the expected text typed into the
        // table is valid JSON.
        QVERIFY(!QJsonDocument::fromJson(written).isNull());
    }

    // Parameter numbers are unique only within a module type: 1011 stands for one item of PM and
    // another of WM, so a number can be read only together with the "TYPE" beside it. ACVM shares
    // the numbers of DM.
    void parameterNumberTable()
    {
        const auto& table = JsonInterpreter::moduleParameterNumbers;
        QCOMPARE(table.size(), 7);
        QCOMPARE(table.value(StandardModuleModel::ACVM), table.value(StandardModuleModel::DM));
        QCOMPARE(table.value(StandardModuleModel::PM).value(StandardModuleModel::PM_PME_COUNT), 1011);
        QCOMPARE(
            table.value(StandardModuleModel::WM).value(StandardModuleModel::WM_USE_WIND_DIRECTION_INDICATOR), 1011);
        QCOMPARE(table.value(StandardModuleModel::IDM).size(), 9);
        QCOMPARE(table.value(StandardModuleModel::IDM).last(), 460);
        QVERIFY(!table.contains(StandardModuleModel::RM6));
    }

    void conversions()
    {
        // The keys are given out of order to show that they are written ascending, and the umlaut
        // must come out as UTF-8 bytes, not as an escape.
        const QVariantMap map { { "zeta", 1 }, { "alpha", QStringLiteral("ä") }, { "mid", QVariantList { 1, true } } };
        const QByteArray expected = QStringLiteral("{\"alpha\":\"ä\",\"mid\":[1,true],\"zeta\":1}").toUtf8();
        QCOMPARE(JsonInterpreter::fromVariantMap(map), expected);
        QCOMPARE(JsonInterpreter::fromVariant(map), expected);
        QCOMPARE(JsonInterpreter::toVariantMap(expected), map);
    }

    void readingBadJson()
    {
        // Valid JSON, but an array has no keys to offer, so the result is the same empty map as
        // for unreadable text.
        QCOMPARE(JsonInterpreter::toVariantMap("[1,2]"), QVariantMap());
        // The expected message has to be announced before the call that logs it; Qt Test fails the
        // function if it never arrives.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^error .+ \"\\{\" \\(1 bytes\\)$"));
        QCOMPARE(JsonInterpreter::toVariantMap("{"), QVariantMap());
        // A long unparsable reply is logged by its start and size only.
        const QByteArray flood = "{" + QByteArray(30 * 1024 * 1024, 'x');
        // The excerpt is 64 characters, the brace and 63 of the x, followed by dots; the size
        // counts the brace too: 30 * 1024 * 1024 + 1 = 31457281.
        QTest::ignoreMessage(
            QtCriticalMsg, QRegularExpression("^error .{1,80} \"\\{x{63}\\.\\.\\.\" \\(31457281 bytes\\)$"));
        QCOMPARE(JsonInterpreter::toVariantMap(flood), QVariantMap());
    }
};

QTEST_GUILESS_MAIN(TestJsonInterpreter)
#include "tst_JsonInterpreter.moc"
