/*
 * Builds sample modules with changed settings, writes them with serialize(), reads them back
 * through JSON text and through a QDataStream, and compares the results as text. describe() turns
 * a module into sorted lines, so two modules count as equal when their descriptions match, however
 * they were made. The executable has two roles: main() normally runs the Qt tests, but with
 * --read-modules it acts as a reader whose printed report() a parent test compares with its own.
 * In both roles a BatteryPacks object is created before modules are built or read, and the
 * instance is cleared afterwards.
 */
#include "ModuleTestSupport.h"
#include "model/modules/BatteryPacks.h"
#include "model/modules/StandardModuleModel.h"

#include <QDataStream>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using M = StandardModuleModel;
using namespace ModuleTestSupport;

namespace {

// Puts the kind of value before its text, so a date-time that comes back as a plain string, or a
// bool that comes back as a number, shows up as a difference. 17 significant digits tell any two
// different doubles apart: 2.3 prints as 2.2999999999999998, while int 2 and double 2.0 both print
// as "number 2".
QString valueText(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        // A JSON document does not keep 2 and 2.0 apart; the value is what counts.
        return QStringLiteral("number ") + QString::number(value.toDouble(), 'g', 17);
    case QMetaType::QDateTime:
        return QStringLiteral("date-time ") + value.toDateTime().toString(Qt::ISODateWithMs);
    // Recurses so that numbers inside a list get the same int and double treatment as single
    // values.
    case QMetaType::QVariantList: {
        QStringList parts;
        for (const QVariant& element : value.toList()) {
            parts << valueText(element);
        }
        return QStringLiteral("list [") + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    default:
        return QString::fromLatin1(value.typeName()) + QLatin1Char(' ') + value.toString();
    }
}

// Everything a module holds, in a fixed order: identity, every item with its value, and the set of its sensors
// and actuators.
QString describe(const StandardModuleModel& module)
{
    QStringList lines;
    // The ids go through signed char so that they print the same whether plain char is signed or
    // not: the stored 200 shows as -56 either way.
    lines << QStringLiteral("type %1 id %2 can %3")
                 .arg(module.getType())
                 .arg(int(static_cast<signed char>(module.getModuleId())))
                 .arg(int(static_cast<signed char>(module.getCanId())));
    QStringList items;
    // Held in a local so that cbegin() and cend() belong to the same container.
    const auto common = module.getCommonValues();
    for (auto it = common.cbegin(); it != common.cend(); ++it) {
        // The key is padded to three places, which makes the text sort follow the numbers: "  7"
        // comes before " 12". The value goes in last, so a percent sign in it cannot be taken for
        // a placeholder.
        items << QStringLiteral("common %1: %2").arg(int(it.key()), 3).arg(valueText(it.value()));
    }
    const auto specific = module.getSpecificValues();
    for (auto it = specific.cbegin(); it != specific.cend(); ++it) {
        items << QStringLiteral("item %1: %2").arg(int(it.key()), 3).arg(valueText(it.value()));
    }
    // Sorting removes the containers' iteration order from the text; without it, equal modules
    // could give different descriptions.
    std::sort(items.begin(), items.end());
    QStringList elements;
    for (const SharedSensorActuator& element : module.getSensorsActuators()) {
        // One line per element, with no merging: an element that was added twice gives two equal
        // lines and so makes the comparison fail. The name is inserted last for the same reason as
        // the item values above.
        elements << QStringLiteral("element %1 type %2 kind %3 can %4 %5")
                        .arg(element->uiId())
                        .arg(element->type())
                        .arg(element->eventGroupType())
                        .arg(int(static_cast<signed char>(element->canId())))
                        .arg(element->name());
    }
    std::sort(elements.begin(), elements.end());
    return (lines + items + elements).join(QLatin1Char('\n'));
}

// Object keys come out in sorted order and without extra white space, so maps with equal content
// give equal bytes and can be compared directly.
QByteArray compact(const QVariantMap& map)
{
    return QJsonDocument(QJsonObject::fromVariantMap(map)).toJson(QJsonDocument::Compact);
}

// A fresh module of the stored type and identity, as the document reader makes it, filled from the map.
QSharedPointer<StandardModuleModel> readModule(const QVariantMap& map)
{
    // Type and ids are needed before deserialize() can run, so they are taken from the map here. A
    // missing key reads as 0. Casting to char gives the same id whether the map holds 200 or -56.
    const auto module = StandardModuleModel::createModule(static_cast<M::ModuleType>(map.value("type").toInt()),
        QString(), static_cast<char>(map.value("id").toInt()), static_cast<char>(map.value("cId").toInt()), 1);
    module->deserialize(map);
    return module;
}

// samples() fills the fields by position, so a new field belongs at the end, or each row has to be
// adapted.
struct Sample
{
    QString label;
    int type;
    char moduleId;
    char canId;
    ItemChanges changes;
};

// One changed module of every type, each with the values most likely to get lost on the way.
QList<Sample> samples()
{
    // A fixed moment rather than the current time, so repeated calls of samples() give equal
    // modules.
    const QDateTime maintenance(QDate(2027, 3, 1), QTime(8, 0));
    // The magnetic clamp row must stay first, because storedClampModeKeepsItsTimings() fetches it
    // by index 0. Labels become the names of the test rows and should differ. The two PM rows
    // share module id 65 and differ in CAN id, and id 200 covers a value that does not fit into a
    // signed char.
    return {
        { "DM magnetic clamp", M::DM, 4, 2,
            { { M::NAME, "Nord" }, { M::DM_VENT_RUNTIME, 45 }, { M::DM_OPERATION_MODE, M::MAGNETIC_CLAMP },
                { M::DM_OFF_DELAY, 120 }, { M::DM_ON_DELAY, 2.3 }, { M::DM_TURN_DELAY, 1.0 },
                { M::DM_SHEV_RUNTIME, 40 }, { M::DM_NOTIFICATION_CONTACT_2_BLOCKING_MODE, M::GROUP_BLOCKING },
                { M::DM_NOTIFICATION_CONTACT_1_BLOCKING_MODE, M::GROUP_BLOCKING },
                { M::DM_NOTIFICATION_CONTACT_2_INVERTED, true }, { M::DM_ALLOWED_WIND_DIRECTION, 0x0F },
                { M::DM_RETRIGGERING, false }, { M::DM_IGNORE_LOCK_INPUT_AFTER, 30 },
                { M::VENT_MODE_OPEN_BUTTON, M::SELF_SUSTAIN } } },
        { "DMX gas pressure", M::DMX, 5, 2,
            { { M::DM_OPERATION_MODE, M::GAS_PRESSURE }, { M::DM_DGB_DURATION, 15 }, { M::DM_OFF_DELAY, 200 } } },
        { "ACVM", M::ACVM, 6, 2, { { M::DM_RETRIGGERING, true }, { M::DM_BUILDING_CONTROL_SYSTEM, true } } },
        { "ACDM", M::ACDM, 7, 2, { { M::DM_OPERATION_MODE, M::KNX_MODE }, { M::DM_RESTORE_LOWER_PRIORITIES, true } } },
        { "IDM", M::IDM, 8, 2,
            { { M::IDM_STROKE_THREE, 40 }, { M::IDM_STROKE_SIX, 0 }, { M::IDM_USE_STROKE_EVALUATION, true },
                { M::DM_NOTIFICATION_CONTACT_2_BLOCKING_MODE, M::GROUP_BLOCKING }, { M::IDM_LOWER, 1.5 },
                { M::IDM_HIGHER, 8.0 }, { M::IDM_HYSTERESE, 0.2 }, { M::IDM_USE_ANALOG_INPUT, true },
                { M::DM_OPERATION_MODE, M::KNX_MODE } } },
        { "PM 24 Ah", M::PM, 65, 2,
            { { M::PM_BATTERY_TYPE, M::TWENTYFOUR }, { M::PM_PME_COUNT, 2 }, { M::PM_AKKU_MONITORING, false },
                { M::PM_POWER_FAILURE_DELAY, 30 }, { M::PM_POWER_FAILURE_BEHAVIOUR, M::OPEN_VENTILATION } } },
        { "PM without a catalogue pack", M::PM, 65, 3, { { M::PM_CHARGER_CONSTANTSTROM_1, 999 } } },
        { "SM", M::SM, 9, 2,
            { { M::CM_SMOKE_DETECTOR_LINE_2_SURVEILLANCE, M::OFF }, { M::R1_TIMER_DURATION, 12 },
                { M::R1_SWITCHING_BEHAVIOUR, M::COLLECTED }, { M::CM_BMZ_SIGNAL_LINE_1, true },
                { M::CM_MAINTENANCE_DATE_TIME, maintenance } } },
        { "CM", M::CM, 0, 2,
            { { M::CM_MAINTENANCE_ENABLED, true }, { M::CM_MAINTENANCE_DATE_TIME, maintenance },
                { M::CM_MAINTENANCE_CM_FLASHING_LED, M::ALTERNATIVE }, { M::CM_EMG_CLOSE_DEADMAN, true },
                { M::CM_BREAK_GLASS_UNIT_EMG_CLOSE_SURVEILLANCE, M::SHOW_FAILURE_AND_EVALUATE_SMOKE_DETECTORS },
                { M::CM_ALARM_RESET_DURATION, M::SHEV_10_SEC_OVERRIDE } } },
        { "IMK", M::IMK, 10, 2,
            { { M::R1_SWITCHING_BEHAVIOUR, M::COLLECTED }, { M::R1_TIMER_DURATION, 10 }, { M::R2_TIMER_DURATION, 20 },
                { M::R3_TIMER_DURATION, 30 }, { M::R2_SIGNAL_BEHAVIOUR, M::TIMED } } },
        { "RM6", M::RM6, 11, 2,
            { { M::R6_TIMER_DURATION, 255 }, { M::R4_SWITCHING_BEHAVIOUR, M::COLLECTED },
                { M::R1_SIGNAL_BEHAVIOUR, M::TIMED } } },
        { "WM", M::WM, 12, 2,
            { { M::WM_HIGH_THRESHOLD, 12.5 }, { M::WM_MIDDLE_THRESHOLD, 9.5 }, { M::WM_LOWER_THRESHOLD, 2.5 },
                { M::WM_WIND_SENSOR, M::WM_WIND_SENSOR_CLOSING_CONTACT },
                { M::WM_RAIN_SENSOR, M::WM_RAIN_CLOSING_CONTACT }, { M::WM_USE_WIND_DIRECTION_INDICATOR, true },
                { M::WM_SWITCH_ON_DELAY, 50 }, { M::WM_SWITCH_OFF_DELAY, 3000 }, { M::R1_TIMER_DURATION, 30 } } },
        { "KXM", M::KXM, 13, 2,
            { { M::KXM_EXPECTED_WINDOW_COUNT, 12 }, { M::KXM_POWER_MANAGEMENT, 1 },
                { M::KXM_VENTILATION_SWITCHE_THREE_BEHAVIOR, 2 },
                { M::KXM_SWITCH_FOUR_SELFSUSTAIN_DEADMAN_OPEN, false }, { M::R2_TIMER_DURATION, 9 } } },
        { "CCC", M::CCC, static_cast<char>(200), 2,
            { { M::NAME, "Zentrale" }, { M::HARDWARE_REVISION, "3" }, { M::FIRMWARE_VERSION, "1.4.2" } } },
        { "control unit", M::MM, 66, 2, { { M::NAME, "Halle" }, { M::MM_LOGFILTER, M::FINE } } },
    };
}

// Each call makes a new module, so a test can change or read into one without touching another.
QSharedPointer<StandardModuleModel> build(const Sample& sample)
{
    const auto module = make(sample.type, sample.moduleId, sample.canId);
    apply(*module, sample.changes);
    return module;
}

// The stream records each variant's type along with its value, which JSON text does not. The
// version is pinned and must equal the one in fromStream(), since the layout of the bytes depends
// on it.
QByteArray toStream(const QVariant& value)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    out << value;
    return bytes;
}

// Empty input leaves the variant invalid; toMap() or toList() in the callers then gives an empty
// container, and the comparison that follows fails.
QVariant fromStream(const QByteArray& bytes)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    QVariant value;
    in >> value;
    return value;
}

// What a reader process reports for stored modules: per module its description and its map written again.
QString report(const QVariantList& maps)
{
    QStringList parts;
    for (const QVariant& map : maps) {
        const auto module = readModule(map.toMap());
        parts << describe(*module) << QString::fromUtf8(compact(module->serialize()));
    }
    return parts.join(QStringLiteral("\n--\n"));
}

// The reader process: reads the stored modules from both files and prints what it got.
int readInThisProcess(const QString& folder)
{
    // Has to exist before report() creates modules, as init() arranges for the tests.
    BatteryPacks packs(nullptr);
    QFile json(folder + QStringLiteral("/modules.json"));
    QFile stream(folder + QStringLiteral("/modules.bin"));
    if (!json.open(QIODevice::ReadOnly) || !stream.open(QIODevice::ReadOnly)) {
        // The parent test sees this as the exit code and fails on its comparison with 0.
        return 2;
    }
    // Text that cannot be parsed gives an empty array and thus an empty report, which the parent
    // notices as a mismatch.
    const QVariantList fromJson = QJsonDocument::fromJson(json.readAll()).array().toVariantList();
    const QVariantList fromBinary = fromStream(stream.readAll()).toList();
    // Standard output carries the two reports and the "==" line between them, nothing else: any
    // further print here would become part of a report. The buffered text is flushed when the
    // stream object is destroyed on return.
    QTextStream out(stdout);
    out << report(fromJson) << "\n==\n" << report(fromBinary);
    BatteryPacks::setInstance(nullptr);
    return 0;
}

} // namespace

// Every module type, written as the configuration document does and read back into a fresh module, keeps every
// item, its derived sensors and its identity, and reading does not depend on the order of any hash.
class TestModuleRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and before each data row, so no test depends on
    // the instance of an earlier one.
    void init() { new BatteryPacks(this); }

    // Also runs after a failed test, so the instance is cleared in that case too.
    void cleanup() { BatteryPacks::setInstance(nullptr); }

    void roundTrip_data()
    {
        // A row carries just the index, so Sample need not be known to the meta-type system.
        // roundTrip() calls samples() again, which works because the list has the same order on
        // each call.
        QTest::addColumn<int>("index");
        const QList<Sample> all = samples();
        for (int i = 0; i < all.size(); ++i) {
            QTest::newRow(qPrintable(all[i].label)) << i;
        }
    }

    void roundTrip()
    {
        QFETCH(int, index);
        const auto original = build(samples().at(index));
        const QString expected = describe(*original);
        const QVariantMap written = original->serialize();
        const QByteArray json = compact(written);

        // Goes through real JSON text instead of handing over the map, so whatever the text form
        // loses is lost here as well.
        const auto fromJson = readModule(QJsonDocument::fromJson(json).object().toVariantMap());
        QCOMPARE(describe(*fromJson), expected);
        // Writing the copy again must give the same bytes, which catches a value that is read
        // acceptably but stored in another form.
        QCOMPARE(compact(fromJson->serialize()), json);
        QCOMPARE(fromJson->encodeParameterWords(), original->encodeParameterWords());

        // The second path starts from the same written map but skips JSON, so a failure in only
        // one half points to the format rather than to the module.
        const auto fromStreamed = readModule(fromStream(toStream(written)).toMap());
        QCOMPARE(describe(*fromStreamed), expected);
        QCOMPARE(fromStreamed->serialize(), written);
    }

    // Reading the same document twice into one module changes nothing and adds no element twice.
    void readingAgainChangesNothing()
    {
        for (const Sample& sample : samples()) {
            const auto original = build(sample);
            const QVariantMap written = original->serialize();
            // readModule() has already deserialized once; the call below is the second reading.
            const auto copy = readModule(written);
            copy->deserialize(written);
            QCOMPARE(describe(*copy), describe(*original));
        }
    }

    // A drive module stored in clamp mode keeps its off delay: reading applies no operation-mode resets, whatever
    // order the stored items come in.
    void storedClampModeKeepsItsTimings()
    {
        const auto original = build(samples().at(0));
        // Checks the starting point: if building the sample had already lost the 120, the
        // comparisons after reading would say nothing about reading.
        QCOMPARE(original->getConfigItem(M::DM_OFF_DELAY), QVariant(120));
        QVariantMap written = original->serialize();
        const auto copy = readModule(written);
        QCOMPARE(copy->getConfigItem(M::DM_OFF_DELAY), QVariant(120));
        QCOMPARE(copy->getConfigItem(M::DM_NOTIFICATION_CONTACT_1_BLOCKING_MODE), QVariant(int(M::GROUP_BLOCKING)));
        // Exactly one of each blocking sensor is expected, so both a lost and a doubled element
        // fail.
        QCOMPARE(copy->getSensorsFromType(EventGroupModel::WEATHER, SensorActuator::BLOCK_SENSOR_ONE).size(), 1);
        QCOMPARE(copy->getSensorsFromType(EventGroupModel::VENT, SensorActuator::BLOCK_SENSOR_TWO).size(), 1);
    }

    // Separate processes with other hash seeds read the same files into the same modules.
    void otherProcessesReadTheSame()
    {
        QVariantList maps;
        QStringList expected;
        for (const Sample& sample : samples()) {
            const auto module = build(sample);
            const QVariantMap written = module->serialize();
            maps << written;
            expected << describe(*module) << QString::fromUtf8(compact(written));
        }
        const QString expectedReport = expected.join(QStringLiteral("\n--\n"));
        // Reads the maps in this process first, without files. If this fails, the fault lies in
        // reading itself and not in the files or the child process.
        QCOMPARE(report(maps), expectedReport);

        // Lives until the test function returns, also on a failed check, so the files outlast both
        // reader runs and are removed afterwards.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // Both file names must match those that readInThisProcess() opens.
        QFile json(folder.filePath(QStringLiteral("modules.json")));
        QVERIFY(json.open(QIODevice::WriteOnly));
        json.write(QJsonDocument(QJsonArray::fromVariantList(maps)).toJson(QJsonDocument::Compact));
        // Closing writes out buffered data; a reader started earlier could find a truncated file.
        json.close();
        QFile stream(folder.filePath(QStringLiteral("modules.bin")));
        QVERIFY(stream.open(QIODevice::WriteOnly));
        stream.write(toStream(maps));
        stream.close();

        // The hash seed applies to a whole process, so each seed needs a child of its own, with
        // the variable set before it starts.
        for (const QString& seed : { QStringLiteral("1"), QStringLiteral("20261214") }) {
            QProcess reader;
            // Starts from the inherited environment so that the child still finds what it needs to
            // run, such as library paths.
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("QT_HASH_SEED"), seed);
            reader.setProcessEnvironment(environment);
            // Runs this same executable again; main() recognises the flag and reads the folder
            // instead of running the tests.
            reader.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--read-modules"), folder.path() });
            QVERIFY(reader.waitForFinished(60000));
            // Checked before the exit code, which has no meaning after a crash.
            QCOMPARE(reader.exitStatus(), QProcess::NormalExit);
            QCOMPARE(reader.exitCode(), 0);
            const QStringList reports
                = QString::fromUtf8(reader.readAllStandardOutput()).split(QStringLiteral("\n==\n"));
            // A failed QCOMPARE leaves the function, so the two index accesses below stay within
            // the list.
            QCOMPARE(reports.size(), 2);
            QCOMPARE(reports[0], expectedReport);
            QCOMPARE(reports[1], expectedReport);
        }
    }
};

int main(int argc, char** argv)
{
    // Must come before QTest::qExec(), which would reject the flag as an unknown option. Both
    // arguments are required; any other count falls through to the test run.
    if (argc == 3 && qstrcmp(argv[1], "--read-modules") == 0) {
        QCoreApplication app(argc, argv);
        return readInThisProcess(QString::fromLocal8Bit(argv[2]));
    }
    // Needed before the tests start, because applicationFilePath() depends on an application
    // object. The process then returns the result of qExec(), which is 0 when all tests pass.
    QCoreApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestModuleRoundTrip test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ModuleRoundTrip.moc"
