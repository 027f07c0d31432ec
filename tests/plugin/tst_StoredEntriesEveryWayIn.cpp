// Entries of the stored unit configuration of the wrong kind, values the readers would round or wrap, repeated ids
// and keys, and stored texts of megabytes, on every way a stored configuration comes in: the unit's own document over
// TCP and over USB HID, loading a "*.Q7" file, a backup to restore and the commissioning tool's import. Each is
// refused by name, never read as an entry of defaults or as another value, and the refusal shows a stored value by
// its first characters and its length.
#include "ConfiguratorTestRig.h"
#include "SavedFileWaysIn.h"

#include "link/Device.h"
#include "model/eventgroups/Vent.h"
#include "model/modules/SensorActuator.h"
#include "plugin/SavedConfigurationFile.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace ConfiguratorTestRig;
using namespace SavedFileWaysIn;

namespace {

enum class Way
{
    Tcp,
    Hid,
    Load,
    Restore,
    Import
};

bool isDocumentWay(Way way)
{
    return way == Way::Tcp || way == Way::Hid;
}

enum class Crafted
{
    // A data point of the unit beside the unit's own entries, as the program writes them.
    Sound,
    ModuleANumber,
    GroupAText,
    SensorAText,
    RuleANumber,
    // A list nested as deep as the way reads: 900 levels in a document, within the saved file's nesting bound.
    RuleDeepList,
    DataPointANumber,
    DataPointAList,
    // A map with none of the keys every data point is written with, one without its module id, one whose "cId" is a
    // text: read as they stand they would be a bus-detector data point of module 0.
    DataPointEmptyMap,
    DataPointWithoutModuleId,
    DataPointCanIdAText,
    // The protocol under the key older documents stored it by: read.
    DataPointOlderProtocolKey,
    // Members and modules without one of the keys each is written with: read as they stand they would be dropped,
    // or be another member or a module of unit 0.
    SensorEmptyMap,
    SensorWithoutUiId,
    ActuatorWithoutModuleId,
    ModuleWithoutCanId,
    ModuleWithoutType,
    AddressAText,
    ModuleIdFraction,
    // A module's name given twice, as item "0" and as "00": read, one of the two would be dropped in silence.
    ModuleItemTwice,
    DataPointModuleId300,
    SensorModuleId300,
    CountMinusOne,
    CountAText,
    UiIdTwice,
    // A module "type" of 3 MiB characters.
    LongModuleType,
    // A rule entry that is a text of 3 MiB characters.
    LongRule,
    // Rule values beyond what a rule takes, and a group name that is no text: read, they would be changed in silence
    // (months cut to twelve bits, a command of no action, an empty name).
    RuleMonthsBeyondDecember,
    RuleCommandNine,
    RuleCommandAText,
    GroupNameAList,
    // A vent group named by 1 MiB characters, with a delay, a rule's hour and a sensor's kind of as many, and a
    // sensor of a module the unit does not have: read, with what it cannot take logged.
    LongTextsRead,
};

// The unit the crafted configuration is stored under.
constexpr int craftedUnit = 2;

const QString longText(3 * 1024 * 1024, QLatin1Char('q'));
const QString longShown = QString(64, QLatin1Char('q')) + QStringLiteral("... (3145728 characters)");
// Four texts of this size stay within the bound of a unit's document.
const QString mediumText(1024 * 1024, QLatin1Char('m'));

QVariantMap soundDataPoint(int uiId)
{
    return QVariantMap { { "desc", "" }, { "name", "Bus" }, { "cId", craftedUnit }, { "mId", 0 }, { "mode", 1 },
        { "protocol", 0 }, { "isShev", true }, { "isVent", false }, { "isWeather", false }, { "isNotifi", false },
        { "vMode", 11 }, { "uiId", uiId }, { "adr", QVariantList { 3 } }, { "oadr", QVariantList() } };
}

// A member as the program writes it: an input of the unit's drive module in a vent group, and its drive line.
QVariantMap writtenSensor()
{
    return QVariantMap { { "cId", craftedUnit }, { "egT", 2 }, { "mId", 3 }, { "modT", 1 }, { "saT", 13 }, { "st8", 2 },
        { "uiId", "13;1" } };
}

QVariantMap writtenActuator()
{
    return QVariantMap { { "cId", craftedUnit }, { "egT", 2 }, { "mId", 3 }, { "modT", 1 }, { "saT", 24 }, { "st8", 0 },
        { "uiId", "24;2;1" } };
}

QVariantMap ventGroup(const QString& key, const QVariantMap& member)
{
    const QVariantMap written = key == QStringLiteral("sensors") ? writtenSensor() : writtenActuator();
    return QVariantMap { { "type", 2 }, { "name", "Crafted" }, { key, QVariantList { written, member } } };
}

// The unit's last module with the key taken out; its number from 1.
int lastModuleWithout(QVariantMap& unit, const QString& key)
{
    QVariantList entries = unit.value(QStringLiteral("moduleModels")).toList();
    QVariantMap module = entries.last().toMap();
    module.remove(key);
    entries.last() = module;
    unit.insert(QStringLiteral("moduleModels"), entries);
    return entries.size();
}

QVariant nestedList(int levels)
{
    QVariant list = QVariantList();
    for (int i = 1; i < levels; ++i) {
        list = QVariantList { list };
    }
    return list;
}

// Appends the entry to the unit's list; its number from 1.
int append(QVariantMap& unit, const QString& key, const QVariant& entry)
{
    QVariantList entries = unit.value(key).toList();
    entries.append(entry);
    unit.insert(key, entries);
    return entries.size();
}

// The unit's configuration as crafted for the row, and the refusal expected (empty: it is read).
QVariantMap crafted(QVariantMap unit, Crafted kind, Way way, QString& refusal)
{
    const auto expect = [&refusal](const QString& key, const QVariantList& values) {
        refusal = key;
        for (const QVariant& value : values) {
            refusal = refusal.arg(value.toString());
        }
    };
    const QString groups = QStringLiteral("eventGroupModels");
    const QString dataPoints = QStringLiteral("dataPointModels");
    const QString modules = QStringLiteral("moduleModels");
    refusal.clear();
    switch (kind) {
    case Crafted::Sound:
        append(unit, dataPoints, soundDataPoint(7));
        break;
    case Crafted::ModuleANumber:
        expect("#UnitConfigurationModuleInvalid %1 %2 %3", { craftedUnit, append(unit, modules, 5), 5 });
        break;
    case Crafted::GroupAText:
        expect("#UnitConfigurationGroupInvalid %1 %2 %3", { craftedUnit, append(unit, groups, "x"), "x" });
        break;
    case Crafted::SensorAText: {
        QVariantMap group { { "type", 1 }, { "name", "Crafted" }, { "sensors", QVariantList { "x" } } };
        expect("#UnitConfigurationSensorInvalid %1 %2 %3 %4", { craftedUnit, append(unit, groups, group), 1, "x" });
        break;
    }
    case Crafted::RuleANumber:
    case Crafted::RuleDeepList:
    case Crafted::LongRule: {
        QVariantMap vent = Vent(QStringLiteral("Crafted")).serialize();
        const QVariant rule = kind == Crafted::RuleANumber ? QVariant(5)
            : kind == Crafted::LongRule                    ? QVariant(longText)
                                                           : nestedList(isDocumentWay(way) ? 900 : 40);
        const QString shown = kind == Crafted::RuleANumber ? QStringLiteral("5")
            : kind == Crafted::LongRule                    ? longShown
                                                           : QStringLiteral("[...]");
        vent.insert("rules", QVariantList { AutomationRule().serialize(), rule });
        expect("#UnitConfigurationRuleInvalid %1 %2 %3 %4", { craftedUnit, append(unit, groups, vent), 2, shown });
        break;
    }
    case Crafted::RuleMonthsBeyondDecember:
    case Crafted::RuleCommandNine:
    case Crafted::RuleCommandAText: {
        QVariantMap vent = Vent(QStringLiteral("Crafted")).serialize();
        QVariantMap rule = AutomationRule().serialize();
        const QString key
            = kind == Crafted::RuleMonthsBeyondDecember ? QStringLiteral("months") : QStringLiteral("command");
        const QVariant value = kind == Crafted::RuleMonthsBeyondDecember ? QVariant(0x1FFF)
            : kind == Crafted::RuleCommandNine                           ? QVariant(9)
                                                                         : QVariant(QStringLiteral("close"));
        rule.insert(key, value);
        vent.insert("rules", QVariantList { AutomationRule().serialize(), rule });
        expect("#UnitConfigurationRuleValueInvalid %1 %2 %3 %4 %5",
            { craftedUnit, append(unit, groups, vent), 2, key, value.toString() });
        break;
    }
    case Crafted::GroupNameAList: {
        QVariantMap vent = Vent(QStringLiteral("Crafted")).serialize();
        vent.insert("name", QVariantList { "Hall" });
        expect("#UnitConfigurationGroupValueInvalid %1 %2 %3 %4",
            { craftedUnit, append(unit, groups, vent), "name", "[...]" });
        break;
    }
    case Crafted::DataPointANumber:
        expect("#UnitConfigurationDataPointInvalid %1 %2 %3", { craftedUnit, append(unit, dataPoints, 5), 5 });
        break;
    case Crafted::DataPointAList:
        expect("#UnitConfigurationDataPointInvalid %1 %2 %3",
            { craftedUnit, append(unit, dataPoints, QVariantList { 1, 2 }), "[...]" });
        break;
    case Crafted::DataPointEmptyMap:
        expect("#UnitConfigurationDataPointKeyMissing %1 %2 %3",
            { craftedUnit, append(unit, dataPoints, QVariantMap()), "cId" });
        break;
    case Crafted::DataPointWithoutModuleId: {
        QVariantMap dataPoint = soundDataPoint(7);
        dataPoint.remove("mId");
        expect("#UnitConfigurationDataPointKeyMissing %1 %2 %3",
            { craftedUnit, append(unit, dataPoints, dataPoint), "mId" });
        break;
    }
    case Crafted::DataPointCanIdAText: {
        QVariantMap dataPoint = soundDataPoint(7);
        dataPoint.insert("cId", QString::number(craftedUnit));
        expect("#UnitConfigurationDataPointValueInvalid %1 %2 %3 %4",
            { craftedUnit, append(unit, dataPoints, dataPoint), "cId", craftedUnit });
        break;
    }
    case Crafted::DataPointOlderProtocolKey: {
        QVariantMap dataPoint = soundDataPoint(7);
        dataPoint.insert("group", dataPoint.take("protocol"));
        append(unit, dataPoints, dataPoint);
        break;
    }
    case Crafted::SensorEmptyMap: {
        QVariantMap group { { "type", 1 }, { "name", "Crafted" }, { "sensors", QVariantList { QVariantMap() } } };
        expect(
            "#UnitConfigurationSensorKeyMissing %1 %2 %3 %4", { craftedUnit, append(unit, groups, group), 1, "cId" });
        break;
    }
    case Crafted::SensorWithoutUiId: {
        QVariantMap sensor = writtenSensor();
        sensor.remove("uiId");
        expect("#UnitConfigurationSensorKeyMissing %1 %2 %3 %4",
            { craftedUnit, append(unit, groups, ventGroup("sensors", sensor)), 2, "uiId" });
        break;
    }
    case Crafted::ActuatorWithoutModuleId: {
        QVariantMap actuator = writtenActuator();
        actuator.remove("mId");
        expect("#UnitConfigurationActuatorKeyMissing %1 %2 %3 %4",
            { craftedUnit, append(unit, groups, ventGroup("actuators", actuator)), 2, "mId" });
        break;
    }
    case Crafted::ModuleWithoutCanId:
        expect("#UnitConfigurationModuleKeyMissing %1 %2 %3", { craftedUnit, lastModuleWithout(unit, "cId"), "cId" });
        break;
    case Crafted::ModuleWithoutType:
        expect("#UnitConfigurationModuleKeyMissing %1 %2 %3", { craftedUnit, lastModuleWithout(unit, "type"), "type" });
        break;
    case Crafted::AddressAText: {
        QVariantMap dataPoint = soundDataPoint(7);
        dataPoint.insert("adr", QVariantList { 3, "x" });
        expect("#UnitConfigurationAddressInvalid %1 %2 %3 %4",
            { craftedUnit, append(unit, dataPoints, dataPoint), 2, "x" });
        break;
    }
    case Crafted::ModuleIdFraction: {
        QVariantList entries = unit.value(modules).toList();
        QVariantMap module = entries.last().toMap();
        module.insert("id", 2.5);
        entries.last() = module;
        unit.insert(modules, entries);
        expect("#UnitConfigurationModuleIdInvalid %1 %2 %3", { craftedUnit, entries.size(), "2.5" });
        break;
    }
    case Crafted::ModuleItemTwice: {
        QVariantList entries = unit.value(modules).toList();
        QVariantMap module = entries.last().toMap();
        // A saved file holds the items as a hash, a document as a map.
        const QVariant items = module.value("comVal");
        if (items.userType() == QMetaType::QVariantHash) {
            QVariantHash hash = items.toHash();
            hash.insert("00", "Twice");
            module.insert("comVal", hash);
        } else {
            QVariantMap map = items.toMap();
            map.insert("00", "Twice");
            module.insert("comVal", map);
        }
        entries.last() = module;
        unit.insert(modules, entries);
        expect("#UnitConfigurationModuleItemTwice %1 %2 %3 %4 %5", { craftedUnit, entries.size(), 0, "0", "00" });
        break;
    }
    case Crafted::DataPointModuleId300: {
        QVariantMap dataPoint = soundDataPoint(7);
        dataPoint.insert("mId", 300);
        expect(
            "#UnitConfigurationDataPointIdInvalid %1 %2 %3", { craftedUnit, append(unit, dataPoints, dataPoint), 300 });
        break;
    }
    case Crafted::SensorModuleId300: {
        QVariantMap sensor = writtenSensor();
        sensor.insert("mId", 300);
        expect("#UnitConfigurationSensorIdInvalid %1 %2 %3 %4 %5",
            { craftedUnit, append(unit, groups, ventGroup("sensors", sensor)), 2, "mId", 300 });
        break;
    }
    case Crafted::CountMinusOne:
        unit.insert("cCnt", -1);
        expect("#UnitConfigurationCountInvalid %1 %2", { craftedUnit, -1 });
        break;
    case Crafted::CountAText:
        unit.insert("cCnt", "x");
        expect("#UnitConfigurationCountInvalid %1 %2", { craftedUnit, "x" });
        break;
    case Crafted::UiIdTwice:
        append(unit, dataPoints, soundDataPoint(7));
        expect("#UnitConfigurationDataPointUiIdTwice %1 %2 %3",
            { craftedUnit, append(unit, dataPoints, soundDataPoint(7)), 7 });
        break;
    case Crafted::LongTextsRead: {
        QVariantMap vent = Vent(mediumText).serialize();
        QVariantMap rule = AutomationRule().serialize();
        rule.insert("hour", mediumText);
        vent.insert("rules", QVariantList { rule });
        vent.insert("oDel", mediumText);
        QVariantMap sensor = writtenSensor();
        sensor.insert("mId", 99);
        sensor.insert("saT", mediumText);
        vent.insert("sensors", QVariantList { sensor });
        append(unit, groups, vent);
        break;
    }
    case Crafted::LongModuleType: {
        QVariantList entries = unit.value(modules).toList();
        QVariantMap module = entries.last().toMap();
        module.insert("type", longText);
        entries.last() = module;
        unit.insert(modules, entries);
        expect("#UnitConfigurationModuleTypeUnknown %1 %2 %3", { craftedUnit, entries.size(), longShown });
        break;
    }
    }
    return unit;
}

// The file the program saves for two units, each with a control module, a power module, a control module and a
// drive module.
QVariantMap twoUnits;

// The longest line the program logged while it read.
int longestLogLine = 0;
QtMessageHandler previousHandler = nullptr;

void measuringHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    longestLogLine = std::max(longestLogLine, int(message.size()));
    previousHandler(type, context, message.size() > 2000 ? message.left(2000) + QStringLiteral(" [cut]") : message);
}

} // namespace

Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(Crafted)

class tst_StoredEntriesEveryWayIn : public QObject
{
    Q_OBJECT

    std::unique_ptr<Rig> rig;
    QTemporaryDir dir;

    // Reads the installation with unit 2's document replaced by the text; the reason unit 2's document was refused
    // for, and the texts the plug-in showed.
    QString readDocument(Way way, const QByteArray& document, QStringList& shown)
    {
        // The old rig goes first: its teardown empties the process's registries.
        rig.reset();
        rig = std::make_unique<Rig>();
        rig->simulateInstallation();
        rig->unit.setFile(craftedUnit, "meta.txt", document);
        rig->hid->setPresent(way == Way::Hid);
        QSignalSpy statusTexts(rig->configurator.get(), &Configurator::newStatusMessage);
        bool read = false;
        [&]() {
            QVERIFY(rig->findUnit());
            QVERIFY(rig->load());
            read = true;
        }();
        shown = texts(statusTexts);
        if (!read) {
            return QStringLiteral("not read");
        }
        return rig->configurator->getDevice()->refusedDocuments().value(craftedUnit);
    }

    QVariantMap storedDocument()
    {
        rig.reset();
        rig = std::make_unique<Rig>();
        rig->simulateInstallation();
        const QVariantMap stored
            = QJsonDocument::fromJson(rig->unit.file(craftedUnit, "meta.txt")).object().toVariantMap();
        rig.reset();
        return stored;
    }

    static FileWay fileWay(Way way)
    {
        return way == Way::Load ? FileWay::Load : way == Way::Restore ? FileWay::Restore : FileWay::Import;
    }

    static void addWays(const QString& name, const std::function<void(QTestData&)>& row)
    {
        const QVector<QPair<Way, const char*>> ways { { Way::Tcp, "tcp" }, { Way::Hid, "hid" }, { Way::Load, "load" },
            { Way::Restore, "restore" }, { Way::Import, "import" } };
        for (const auto& way : ways) {
            QTestData& data = QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(way.second, name)));
            data << way.first;
            row(data);
        }
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(dir.isValid());
        twoUnits = savedTwoUnits(rig, dir.filePath("two.Q7"));
        QCOMPARE(SavedConfigurationFile::unitIds(twoUnits), QList<int>({ 1, 2 }));
        previousHandler = qInstallMessageHandler(measuringHandler);
    }

    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }

    void cleanup() { rig.reset(); }

    void entryIsCheckedOnEveryWayIn_data()
    {
        QTest::addColumn<Way>("way");
        QTest::addColumn<Crafted>("kind");

        const QVector<QPair<Crafted, const char*>> cases { { Crafted::Sound, "sound" },
            { Crafted::ModuleANumber, "module entry a number" }, { Crafted::GroupAText, "group entry a text" },
            { Crafted::SensorAText, "sensor entry a text" }, { Crafted::RuleANumber, "rule entry a number" },
            { Crafted::RuleDeepList, "rule entry a deeply nested list" },
            { Crafted::DataPointANumber, "data point entry a number" },
            { Crafted::DataPointAList, "data point entry a list" },
            { Crafted::DataPointEmptyMap, "data point entry an empty map" },
            { Crafted::DataPointWithoutModuleId, "data point without mId" },
            { Crafted::DataPointCanIdAText, "data point cId a text" },
            { Crafted::DataPointOlderProtocolKey, "data point protocol under its older key" },
            { Crafted::SensorEmptyMap, "sensor entry an empty map" },
            { Crafted::SensorWithoutUiId, "sensor without uiId" },
            { Crafted::ActuatorWithoutModuleId, "actuator without mId" },
            { Crafted::ModuleWithoutCanId, "module without cId" },
            { Crafted::ModuleWithoutType, "module without type" }, { Crafted::AddressAText, "address a text" },
            { Crafted::ModuleIdFraction, "module id 2.5" }, { Crafted::ModuleItemTwice, "module item 0 and 00" },
            { Crafted::DataPointModuleId300, "data point mId 300" }, { Crafted::SensorModuleId300, "sensor mId 300" },
            { Crafted::CountMinusOne, "cCnt -1" }, { Crafted::CountAText, "cCnt a text" },
            { Crafted::UiIdTwice, "data point uiId twice" },
            { Crafted::LongModuleType, "module type of 3 MiB characters" },
            { Crafted::LongRule, "rule entry a text of 3 MiB characters" },
            { Crafted::RuleMonthsBeyondDecember, "rule months 0x1FFF" }, { Crafted::RuleCommandNine, "rule command 9" },
            { Crafted::RuleCommandAText, "rule command a text" }, { Crafted::GroupNameAList, "group name a list" },
            { Crafted::LongTextsRead, "texts of 1 MiB characters read" } };
        for (const auto& crafted : cases) {
            addWays(QString::fromLatin1(crafted.second), [&crafted](QTestData& data) { data << crafted.first; });
        }
    }

    void entryIsCheckedOnEveryWayIn()
    {
        QFETCH(Way, way);
        QFETCH(Crafted, kind);

        QString refusal;
        QStringList shown;
        longestLogLine = 0;
        if (isDocumentWay(way)) {
            const QVariantMap unit = crafted(storedDocument(), kind, way, refusal);
            const QByteArray document = QJsonDocument(QJsonObject::fromVariantMap(unit)).toJson(QJsonDocument::Compact);
            const QString refused = readDocument(way, document, shown);
            QCOMPARE(refused, refusal);
        } else {
            QVariantMap file = twoUnits;
            file.insert(SavedConfigurationFile::unitKey(craftedUnit),
                crafted(SavedConfigurationFile::unitMap(twoUnits, craftedUnit), kind, way, refusal));
            bool wentOn = false;
            shown = handFile(rig, fileWay(way), dir.filePath("crafted.Q7"), file, wentOn);
            if (QTest::currentTestFailed()) {
                return;
            }
            QCOMPARE(wentOn, refusal.isEmpty());
            if (!refusal.isEmpty()) {
                QVERIFY2(
                    shown.contains("#ConfigurationFileUnreadable " + refusal), qPrintable(shown.join('\n').left(2000)));
            }
        }
        if (kind == Crafted::LongTextsRead && way != Way::Restore && way != Way::Import) {
            const auto read = EventGroupManager::instance()->getEventGroups();
            QVERIFY(std::any_of(read.cbegin(), read.cend(),
                [](const auto& group) { return group->getName().size() == mediumText.size(); }));
        }
        // What the user and the logs are shown stays short, whatever the stored value's size.
        for (const QString& text : qAsConst(shown)) {
            QVERIFY2(text.size() < 400, qPrintable(text.left(400)));
        }
        QVERIFY2(longestLogLine < 1000, qPrintable(QString::number(longestLogLine)));
    }

    // A lone unit at CAN id 0: a data point entry of the wrong kind, or a map without the keys every data point is
    // written with, has no "cId" that would tell it from the unit's own, and would be read as a bus-detector data
    // point of module 0 and go into the unit's program.
    void loneUnitDataPointOfWrongKind_data()
    {
        QTest::addColumn<Way>("way");
        QTest::addColumn<QVariant>("entry");
        QTest::addColumn<QString>("refusal");
        QVariantMap withoutCanId = soundDataPoint(7);
        withoutCanId.remove("cId");
        QVariantMap asWritten = soundDataPoint(7);
        asWritten.insert("cId", 0);
        QVariantMap canIdAText = soundDataPoint(7);
        canIdAText.insert("cId", "0");
        const QVector<QPair<Way, const char*>> ways { { Way::Tcp, "tcp" }, { Way::Hid, "hid" } };
        for (const auto& way : ways) {
            const auto row = [&way](const char* name) -> QTestData& {
                return QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(way.second, name))) << way.first;
            };
            row("as written") << QVariant(asWritten) << QString();
            row("a number") << QVariant(5) << "#UnitConfigurationDataPointInvalid 0 1 5";
            row("a list") << QVariant(QVariantList { 1, 2 }) << "#UnitConfigurationDataPointInvalid 0 1 [...]";
            row("a text") << QVariant("x") << "#UnitConfigurationDataPointInvalid 0 1 x";
            row("an empty map") << QVariant(QVariantMap()) << "#UnitConfigurationDataPointKeyMissing 0 1 cId";
            row("a map without cId") << QVariant(withoutCanId) << "#UnitConfigurationDataPointKeyMissing 0 1 cId";
            row("a map whose cId is a text")
                << QVariant(canIdAText) << "#UnitConfigurationDataPointValueInvalid 0 1 cId 0";
        }
    }

    void loneUnitDataPointOfWrongKind()
    {
        QFETCH(Way, way);
        QFETCH(QVariant, entry);
        QFETCH(QString, refusal);
        rig.reset();
        rig = std::make_unique<Rig>();
        rig->simulateUnits({ { 0, { Type::MM, Type::PM, Type::CM, Type::DM } } });
        QVariantMap document = QJsonDocument::fromJson(rig->unit.file(0, "meta.txt")).object().toVariantMap();
        QVERIFY(document.contains("moduleModels"));
        document.insert("dataPointModels", QVariantList { entry });
        rig->unit.setFile(0, "meta.txt", QJsonDocument(QJsonObject::fromVariantMap(document)).toJson());
        rig->hid->setPresent(way == Way::Hid);
        QVERIFY(rig->findUnit());
        QVERIFY(rig->load());
        QCOMPARE(rig->configurator->getDevice()->refusedDocuments().value(0), refusal);
        QCOMPARE(DataPointManager::instance()->getDataPointsOfCanId(0).size(), refusal.isEmpty() ? 1 : 0);
    }

    // A lone unit at CAN id 0: a module without its "cId" would be read as the lone unit's, a member without its keys
    // would be dropped with a line in the log, or be read as another member.
    void loneUnitEntryWithoutKey_data()
    {
        QTest::addColumn<Way>("way");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("missing");
        const QVector<QPair<Way, const char*>> ways { { Way::Tcp, "tcp" }, { Way::Hid, "hid" } };
        for (const auto& way : ways) {
            const auto row = [&way](const char* name) -> QTestData& {
                return QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(way.second, name))) << way.first;
            };
            row("module without cId") << "moduleModels"
                                      << "cId";
            row("module without id") << "moduleModels"
                                     << "id";
            row("sensor an empty map") << "sensors"
                                       << "cId";
            row("sensor without egT") << "sensors"
                                      << "egT";
            row("actuator without saT") << "actuators"
                                        << "saT";
        }
    }

    void loneUnitEntryWithoutKey()
    {
        QFETCH(Way, way);
        QFETCH(QString, key);
        QFETCH(QString, missing);
        rig.reset();
        rig = std::make_unique<Rig>();
        rig->simulateUnits({ { 0, { Type::MM, Type::PM, Type::CM, Type::DM } } });
        QVariantMap document = QJsonDocument::fromJson(rig->unit.file(0, "meta.txt")).object().toVariantMap();
        QString refusal;
        if (key == QStringLiteral("moduleModels")) {
            const int number = lastModuleWithout(document, missing);
            refusal = QStringLiteral("#UnitConfigurationModuleKeyMissing 0 %1 %2").arg(number).arg(missing);
        } else {
            QVariantMap member = key == QStringLiteral("sensors") ? writtenSensor() : writtenActuator();
            member.insert("cId", 0);
            if (missing == QStringLiteral("cId")) {
                member.clear();
            }
            member.remove(missing);
            const int group = append(document, QStringLiteral("eventGroupModels"), ventGroup(key, member));
            refusal = QStringLiteral("#UnitConfiguration%1KeyMissing 0 %2 2 %3")
                          .arg(key == QStringLiteral("sensors") ? "Sensor" : "Actuator")
                          .arg(group)
                          .arg(missing);
        }
        rig->unit.setFile(0, "meta.txt", QJsonDocument(QJsonObject::fromVariantMap(document)).toJson());
        rig->hid->setPresent(way == Way::Hid);
        QVERIFY(rig->findUnit());
        QVERIFY(rig->load());
        QCOMPARE(rig->configurator->getDevice()->refusedDocuments().value(0), refusal);
    }

    // A data point's "uiId" names it across the installation: the data points of all units stand in one registry,
    // whose look-ups, removals and groups go by that id alone. Of two units whose data points share one, deleting
    // unit 2's data point would delete unit 1's, and its addresses would be edited on unit 1's.
    void uiIdOfAnotherUnitIsRefused_data()
    {
        QTest::addColumn<Way>("way");
        addWays(QStringLiteral("uiId of a data point of unit 1"), [](QTestData&) {});
    }

    void uiIdOfAnotherUnitIsRefused()
    {
        QFETCH(Way, way);
        const QString refusal
            = QStringLiteral("#UnitConfigurationDataPointUiIdTwice %1 %2 %3").arg(craftedUnit).arg(1).arg(7);
        QVariantMap first = soundDataPoint(7);
        first.insert("cId", 1);
        if (isDocumentWay(way)) {
            rig.reset();
            rig = std::make_unique<Rig>();
            rig->simulateInstallation();
            for (int unit : { 1, craftedUnit }) {
                QVariantMap document
                    = QJsonDocument::fromJson(rig->unit.file(unit, "meta.txt")).object().toVariantMap();
                document.insert("dataPointModels", QVariantList { unit == 1 ? first : soundDataPoint(7) });
                rig->unit.setFile(unit, "meta.txt", QJsonDocument(QJsonObject::fromVariantMap(document)).toJson());
            }
            rig->hid->setPresent(way == Way::Hid);
            QVERIFY(rig->findUnit());
            QVERIFY(rig->load());
            QCOMPARE(rig->configurator->getDevice()->refusedDocuments().value(craftedUnit), refusal);
            QCOMPARE(DataPointManager::instance()->getDataPointsOfCanId(1).size(), 1);
            return;
        }
        QVariantMap file = twoUnits;
        QVariantMap unit1 = SavedConfigurationFile::unitMap(twoUnits, 1);
        unit1.insert("dataPointModels", QVariantList { first });
        file.insert(SavedConfigurationFile::unitKey(1), unit1);
        QVariantMap unit2 = SavedConfigurationFile::unitMap(twoUnits, craftedUnit);
        unit2.insert("dataPointModels", QVariantList { soundDataPoint(7) });
        file.insert(SavedConfigurationFile::unitKey(craftedUnit), unit2);
        bool wentOn = true;
        const QStringList shown = handFile(rig, fileWay(way), dir.filePath("uiIds.Q7"), file, wentOn);
        QVERIFY(!wentOn);
        QVERIFY2(shown.contains("#ConfigurationFileUnreadable " + refusal), qPrintable(shown.join('\n').left(2000)));
    }

    // What the program builds with its own editing functions it reads again on every file way: 30 units, each with
    // bus detectors and a KNX data point, and a vent group of timed rules, as the views make them. No check of the
    // stored form refuses the writer's own output (ids, counts, kinds, data point ids across the units).
    void ownInstallationReadsBack_data()
    {
        QTest::addColumn<Way>("way");
        QTest::newRow("load") << Way::Load;
        QTest::newRow("restore") << Way::Restore;
        QTest::newRow("import") << Way::Import;
    }

    void ownInstallationReadsBack()
    {
        QFETCH(Way, way);
        Configurator* plugin = freshVirtualPlugin(rig);
        constexpr int units = 30;
        for (int unit = 1; unit <= units; ++unit) {
            plugin->createVirtualControlUnit({ Type::MM, Type::PM, Type::CM, Type::DM, Type::SM }, true);
        }
        DataPointManager* points = DataPointManager::instance();
        for (int unit = 1; unit <= units; ++unit) {
            const char canId = static_cast<char>(unit);
            for (uint address : { 1u, 2u }) {
                const auto detector = points->addContainer(
                    canId, 0, DataPointContainerModel::BUS_DETECTOR, QStringLiteral("Detector %1").arg(address));
                QVERIFY(!detector.isNull());
                detector->getModel()->setMode(
                    address == 1 ? DataPointContainerModel::SMOKEDETECTOR : DataPointContainerModel::BUS_BGU);
                detector->getModel()->clearAddresses();
                detector->getModel()->addAddress(address);
            }
            QVERIFY(!points->addContainer(canId, 0, DataPointContainerModel::BUS_KNX, QStringLiteral("KNX")).isNull());
            const auto group = EventGroupManager::instance()->createEventGroup(EventGroupModel::VENT)->getModel();
            const auto cm = ModuleManager::instance()->getModule(canId, 0);
            QVERIFY(!cm.isNull());
            group->addSensor(
                cm->getSensorsFromType(EventGroupModel::VENT, SensorActuator::CSM_VENT_SWITCH_EXTERNAL_BUTTON_STOP)
                    .value(0));
            for (int i = 0; i < 3; ++i) {
                AutomationRule rule;
                rule.setCommand(1 + i);
                QVERIFY(static_cast<Vent*>(group.data())->addRule(rule));
            }
        }
        const QString path = dir.filePath("own.Q7");
        QSignalSpy saved(plugin, &Configurator::newStatusMessage);
        plugin->saveConfigurationToFile(urlOf(path), false, false);
        const QVariantMap file = FileManager::readSavedMap(urlOf(path));
        QCOMPARE(SavedConfigurationFile::unitIds(file).size(), units);
        QCOMPARE(SavedConfigurationFile::check(file), QString());
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        bool wentOn = false;
        const QStringList shown = handFileBytes(rig, fileWay(way), path + ".copy", written.readAll(), wentOn);
        QVERIFY2(wentOn, qPrintable(shown.join('\n').left(2000)));
        if (way == Way::Load) {
            QCOMPARE(DataPointManager::instance()->getContainerControllers().size(), 3 * units);
        }
    }

    // A stored map that names a key twice: Qt's reader of saved files would keep both copies, the program would read
    // one of them and drop the other unseen; a document is refused by the JSON reader before it is parsed.
    void repeatedKeyIsRefused_data()
    {
        QTest::addColumn<Way>("way");
        addWays(QStringLiteral("a key twice"), [](QTestData&) {});
    }

    void repeatedKeyIsRefused()
    {
        QFETCH(Way, way);
        if (isDocumentWay(way)) {
            QByteArray document
                = QJsonDocument(QJsonObject::fromVariantMap(storedDocument())).toJson(QJsonDocument::Compact);
            document.insert(1, "\"cCnt\":2,");
            QStringList shown;
            QCOMPARE(readDocument(way, document, shown),
                QString("#StoredConfigurationOfUnit %1 #MetaDataUnreadable").arg(craftedUnit));
            return;
        }
        // The saved file with unit 2's entry written a second time, after the first, with its modules left out.
        QByteArray bytes;
        {
            QDataStream stream(&bytes, QIODevice::WriteOnly);
            stream << quint32(twoUnits.size() + 1);
            for (auto it = twoUnits.cbegin(); it != twoUnits.cend(); ++it) {
                stream << it.key() << it.value();
            }
            QVariantMap second = SavedConfigurationFile::unitMap(twoUnits, craftedUnit);
            second.remove("moduleModels");
            stream << SavedConfigurationFile::unitKey(craftedUnit) << QVariant(second);
        }
        bool wentOn = true;
        const QStringList shown = handFileBytes(rig, fileWay(way), dir.filePath("repeated.Q7"), bytes, wentOn);
        QVERIFY(!wentOn);
        QVERIFY2(shown.contains("#ConfigurationFileUnreadable #ConfigurationFileKeyRepeated "
                     + SavedConfigurationFile::unitKey(craftedUnit)),
            qPrintable(shown.join('\n')));
    }
};

QTEST_MAIN(tst_StoredEntriesEveryWayIn)
#include "tst_StoredEntriesEveryWayIn.moc"
