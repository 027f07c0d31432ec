// Crafted saved configuration files and unit documents: each entry is taken for what its key says, within what the
// program can hold. A file is refused with its message and the views keep what they showed, or it loads soundly:
// values the unit cannot take keep their defaults, members that name nothing are dropped, and a file loaded, saved
// and loaded again gives the same units and groups. The same documents read as a unit's "meta.txt" are refused or
// read alike.
#include "ConfiguratorTestRig.h"

#include "SimLogCapture.h"
#include "base/FileManager.h"
#include "link/Device.h"
#include "model/eventgroups/Vent.h"
#include "model/eventgroups/Weather.h"
#include "plugin/SavedConfigurationFile.h"

#include <QDataStream>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>

using namespace ConfiguratorTestRig;

namespace {

QString urlOf(const QString& path)
{
    return QUrl::fromLocalFile(path).toString();
}

void writeMap(const QString& path, const QVariantMap& map)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QDataStream stream(&file);
    stream << map;
}

// The registries in a form that compares across plug-ins: each unit's module types, each group's settings and
// member counts, and a vent group's strokes, speeds and rule months.
QStringList summary()
{
    QStringList lines;
    for (char canId : ModuleManager::instance()->getAllModules().keys()) {
        QStringList types;
        for (const auto& model : ModuleManager::instance()->getModules(canId)) {
            types << QString::number(int(model->getType()));
        }
        lines << QStringLiteral("unit %1: %2").arg(int(canId)).arg(types.join(QLatin1Char(' ')));
    }
    for (const auto& group : EventGroupManager::instance()->getEventGroups()) {
        QString line = QStringLiteral("group %1 '%2' prio %3: %4 sensors, %5 actuators, delays %6/%7")
                           .arg(int(group->getType()))
                           .arg(group->getName())
                           .arg(group->getPriority())
                           .arg(group->getSensors().size())
                           .arg(group->getActuators().size())
                           .arg(group->getOpenDelay())
                           .arg(group->getCloseDelay());
        if (const auto vent = group.dynamicCast<Vent>()) {
            QStringList months;
            QStringList times;
            for (const AutomationRule& rule : vent->getRules()) {
                months << QString::number(rule.getMonths());
                times << QStringLiteral("%1:%2 d%3").arg(rule.getHour()).arg(rule.getMinute()).arg(rule.getDays());
            }
            line += QStringLiteral(", strokes %1/%2/%3, speeds %4/%5, times %6, months %7")
                        .arg(vent->getOpeningStreak())
                        .arg(vent->getClosingStreak())
                        .arg(vent->getKantrixStreak())
                        .arg(vent->getOpeningSpeed())
                        .arg(vent->getClosingSpeed())
                        .arg(times.join(QLatin1Char(',')))
                        .arg(months.join(QLatin1Char(',')));
        }
        lines << line;
    }
    lines.sort();
    return lines;
}

// Each fact is a pattern that one line of the summary matches.
void expectFacts(const QStringList& lines, const QStringList& facts)
{
    for (const QString& fact : facts) {
        const QRegularExpression pattern(fact);
        const bool found = std::any_of(
            lines.cbegin(), lines.cend(), [&](const QString& line) { return pattern.match(line).hasMatch(); });
        if (!found) {
            qWarning().noquote() << "summary:" << lines.join(QStringLiteral("\n  "));
        }
        QVERIFY2(found, qPrintable(fact));
    }
}

using Edit = std::function<void(QVariantMap&)>;

// The file the program saves for two units: unit 1 with a control module and two drive modules, unit 2 with a
// control module, a sensor module and a drive module, each with its default groups.
QVariantMap baseFile;

QVariantMap unitOf(const QVariantMap& file, int id)
{
    return SavedConfigurationFile::unitMap(file, id);
}

// The first group entry of the type in unit 1's document.
QVariantMap firstGroup(int type)
{
    for (const QVariant& entry : unitOf(baseFile, 1).value("eventGroupModels").toList()) {
        if (entry.toMap().value("type").toInt() == type) {
            return entry.toMap();
        }
    }
    return {};
}

// A pattern for the summary line of a group named by the edit, with the rest of the line to expect. The managers
// number the priorities anew when they take the groups.
QString groupFact(int type, const QString& name, const QString& rest)
{
    return QStringLiteral("^group %1 '%2' prio \\d+: ").arg(type).arg(QRegularExpression::escape(name)) + rest;
}

// Applies the edit to every copy of the group (same type, name and priority) in the given units' documents, and
// names every copy (default groups have no name) so the summary tells it from the others.
QVariantMap editGroup(
    QVariantMap file, const QVariantMap& group, const QString& name, const Edit& edit, QList<int> units = { 1, 2 })
{
    for (int id : { 1, 2 }) {
        QVariantMap unit = unitOf(file, id);
        QVariantList entries = unit.value("eventGroupModels").toList();
        for (QVariant& entry : entries) {
            QVariantMap map = entry.toMap();
            if (map.value("type") == group.value("type") && map.value("name") == group.value("name")
                && map.value("prio") == group.value("prio")) {
                if (units.contains(id)) {
                    edit(map);
                }
                map.insert("name", name);
                entry = map;
            }
        }
        unit.insert("eventGroupModels", entries);
        file.insert(SavedConfigurationFile::unitKey(id), unit);
    }
    return file;
}

QVariantMap editUnit(QVariantMap file, int id, const Edit& edit)
{
    QVariantMap unit = unitOf(file, id);
    edit(unit);
    file.insert(SavedConfigurationFile::unitKey(id), unit);
    return file;
}

// Edits every member map of the list key.
Edit editMembers(const QString& key, const Edit& edit)
{
    return [key, edit](QVariantMap& group) {
        QVariantList members = group.value(key).toList();
        for (QVariant& member : members) {
            QVariantMap map = member.toMap();
            edit(map);
            member = map;
        }
        group.insert(key, members);
    };
}

Edit setValue(const QString& key, const QVariant& value)
{
    return [key, value](QVariantMap& map) { map.insert(key, value); };
}

// The group with one rule whose months are stored as given.
Edit ruleWithMonths(const QVariant& months)
{
    return [months](QVariantMap& group) {
        QVariantMap rule = AutomationRule().serialize();
        rule.insert("months", months);
        group.insert("rules", QVariantList { rule });
    };
}

// The group with one rule at the stored hour, minute and days.
Edit ruleAt(const QVariant& hour, const QVariant& minute, const QVariant& days)
{
    return [=](QVariantMap& group) {
        QVariantMap rule = AutomationRule().serialize();
        rule.insert("hour", hour);
        rule.insert("minute", minute);
        rule.insert("days", days);
        group.insert("rules", QVariantList { rule });
    };
}

// Every module entry of the unit but the control unit's edited.
Edit everyModule(const Edit& edit)
{
    return [edit](QVariantMap& unit) {
        QVariantList modules = unit.value("moduleModels").toList();
        for (QVariant& module : modules) {
            QVariantMap map = module.toMap();
            if (map.value("type").toInt() != Type::MM) {
                edit(map);
                module = map;
            }
        }
        unit.insert("moduleModels", modules);
    };
}

// The first entries of the unit's list under the key edited.
Edit firstEntries(const QString& key, int count, const Edit& edit)
{
    return [=](QVariantMap& unit) {
        QVariantList entries = unit.value(key).toList();
        for (int i = 0; i < count && i < entries.size(); ++i) {
            QVariantMap map = entries.at(i).toMap();
            edit(map);
            entries[i] = map;
        }
        unit.insert(key, entries);
    };
}

// The unit's list under the key with as many empty entries of the form as given.
Edit entriesOf(const QString& key, int count, const QVariantMap& entry)
{
    return [=](QVariantMap& unit) {
        QVariantList entries;
        entries.reserve(count);
        for (int i = 0; i < count; ++i) {
            entries.append(entry);
        }
        unit.insert(key, entries);
    };
}

// Unit 1 with further drive modules up to the given number of modules.
Edit modulesUpTo(int count)
{
    return [count](QVariantMap& unit) {
        QVariantList modules = unit.value("moduleModels").toList();
        QVariantMap drive;
        for (const QVariant& module : modules) {
            if (module.toMap().value("type").toInt() == Type::DM) {
                drive = module.toMap();
            }
        }
        // Bus module ids follow the control module's 0, below the power module's 65.
        for (int id = modules.size() - 2; modules.size() < count; ++id) {
            drive.insert("id", id);
            modules.append(drive);
        }
        unit.insert("moduleModels", modules);
    };
}

Edit moduleType(int index, const QVariant& type)
{
    return [index, type](QVariantMap& unit) {
        QVariantList modules = unit.value("moduleModels").toList();
        QVariantMap module = modules.at(index).toMap();
        if (type.isValid()) {
            module.insert("type", type);
        } else {
            module.remove("type");
        }
        modules[index] = module;
        unit.insert("moduleModels", modules);
    };
}

} // namespace

class tst_CraftedConfigurationFiles : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Rig> rig;
    QTemporaryDir dir;

    Configurator* freshPlugin() { return freshVirtualPlugin(rig); }

    // Loads the file into a fresh plug-in that shows one unit with a weather module; the summary after the load.
    QStringList loadFile(const QString& path, const QString& refusal)
    {
        Configurator* plugin = freshPlugin();
        plugin->createVirtualControlUnit({ Type::MM, Type::PM, Type::CM, Type::WM }, true);
        const QStringList before = summary();
        QSignalSpy messages(plugin, &Configurator::messageSend);
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        QSignalSpy announced(plugin, &Configurator::initializeControlUnit);
        plugin->loadConfigurationFromFile(urlOf(path), true);
        [&]() { QVERIFY(waitForLoaded(status)); }();
        const QStringList shown = texts(messages);
        if (refusal.isEmpty()) {
            [&]() {
                QVERIFY2(!shown.join(' ').contains("#ConfigurationFileUnreadable"), qPrintable(shown.join(' ')));
                QVERIFY(!announced.isEmpty());
            }();
        } else {
            [&]() {
                QCOMPARE(shown.size(), 1);
                QVERIFY(shown.first().startsWith("#ConfigurationFileUnreadable"));
                QVERIFY2(shown.first().contains(refusal), qPrintable(shown.first()));
                QVERIFY(announced.isEmpty());
                QCOMPARE(summary(), before);
            }();
        }
        return summary();
    }

    // Reads the unit's map as the unit's "meta.txt" into fresh registries: the first phase's status key, and the
    // summary after both phases when it was read.
    QStringList loadDocument(const QVariantMap& unit, const QString& status)
    {
        freshPlugin();
        const QByteArray text = QJsonDocument(QJsonObject::fromVariantMap(unit)).toJson(QJsonDocument::Compact);
        Configuration document;
        const bool loaded = document.loadFromObject(Configuration::parseDocumentObject(text));
        [&]() {
            QCOMPARE(loaded, status.isEmpty());
            QCOMPARE(document.getStatusKey(), status);
        }();
        if (!loaded) {
            [&]() { QVERIFY(ModuleManager::instance()->getAllModules().isEmpty()); }();
            return {};
        }
        QList<QSharedPointer<EventGroupModel>> groups;
        Configuration::deserializeEventGroupTexts({ text }, groups);
        EventGroupManager::sortByPriority(groups);
        EventGroupManager::instance()->addEventGroups(groups);
        return summary();
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(dir.isValid());
        Configurator* plugin = freshPlugin();
        plugin->createVirtualControlUnit({ Type::MM, Type::PM, Type::CM, Type::DM, Type::DM }, true);
        plugin->createVirtualControlUnit({ Type::MM, Type::PM, Type::CM, Type::SM, Type::DM }, true);
        const QString path = dir.filePath("base.Q7");
        plugin->saveConfigurationToFile(urlOf(path), false, false);
        baseFile = FileManager::readSavedMap(urlOf(path));
        QVERIFY(SavedConfigurationFile::check(baseFile).isEmpty());
        QCOMPARE(SavedConfigurationFile::unitIds(baseFile), QList<int>({ 1, 2 }));
        QVERIFY(!firstGroup(EventGroupModel::VENT).isEmpty());
        QVERIFY(!firstGroup(EventGroupModel::SHEV).isEmpty());
        rig.reset();
    }

    void cleanup() { rig.reset(); }

    void craftedFile_data()
    {
        QTest::addColumn<QVariantMap>("file");
        // Empty: the file loads; else a text the refusal message holds besides "#ConfigurationFileUnreadable".
        QTest::addColumn<QString>("refusal");
        // Patterns of summary lines after the load, and a text the log holds.
        QTest::addColumn<QStringList>("facts");
        QTest::addColumn<QString>("logged");
        // The unit whose map is also read as a unit's document (-1: none), and the status key it is refused with
        // (empty: it is read).
        QTest::addColumn<int>("documentUnit");
        QTest::addColumn<QString>("documentStatus");

        const QVariantMap unit1 = unitOf(baseFile, 1);
        const QVariantMap vent = firstGroup(EventGroupModel::VENT);
        const QVariantMap shev = firstGroup(EventGroupModel::SHEV);
        const QString unreadable = QStringLiteral("#ConfigurationFileUnreadable");
        const auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };

        row("the program's own file") << baseFile << QString()
                                      << QStringList { "^unit 1: 66 3 22 1 1$", "^unit 2: 66 3 22 2 1$" } << QString()
                                      << 1 << QString();

        // Keys and the "cId" they hold, compared as stored.
        QVariantMap file = baseFile;
        file.insert("config2", unit1);
        row("config2 holds unit 1") << file << "#UnitConfigurationOfAnotherUnit 2 1" << QStringList()
                                    << "#UnitConfigurationOfAnotherUnit 2 1" << -1 << QString();
        file = baseFile;
        file.insert("config0", editUnit(baseFile, 1, setValue("cId", 0)).value("config1"));
        row("config0 beside config1 and config2")
            << file << unreadable << QStringList() << "unit 0 beside" << -1 << QString();
        file = editUnit(baseFile, 1, setValue("cId", 0));
        file.insert("config0", file.take("config1"));
        file.remove("config2");
        file.insert("indicatorCanIdsCount", 1);
        QVariantMap withOne = file;
        withOne.insert("config1", unit1);
        row("config0 beside config1, count 1")
            << withOne << unreadable << QStringList() << "unit 0 beside" << -1 << QString();
        file = baseFile;
        file.insert("config31", editUnit(baseFile, 1, setValue("cId", 31)).value("config1"));
        row("config31") << file << unreadable << QStringList() << "config31 names no unit" << -1 << QString();
        file = baseFile;
        file.insert("config01", unit1);
        row("config01") << file << unreadable << QStringList() << "config01 names no unit" << -1 << QString();
        // Without the control unit's own address item, which would refuse most of them on its own.
        const auto canIdAlone = [](const QVariant& canId) -> Edit {
            return [canId](QVariantMap& unit) {
                unit.insert("cId", canId);
                QVariantList modules = unit.value("moduleModels").toList();
                QVariantMap controlUnit = modules.at(0).toMap();
                QVariantHash items = controlUnit.value("specVal").toHash();
                items.remove(QString::number(StandardModuleModel::MM_CAN_ADDRESS));
                controlUnit.insert("specVal", items);
                modules[0] = controlUnit;
                unit.insert("moduleModels", modules);
            };
        };
        for (const QVariant& canId :
            { QVariant(200), QVariant(31), QVariant(-1), QVariant(257), QVariant(1.5), QVariant("1") }) {
            const QString problem = "#UnitConfigurationCanIdInvalid 1 " + canId.toString();
            row(qPrintable("cId " + canId.toString() + " " + canId.typeName()))
                << editUnit(baseFile, 1, canIdAlone(canId)) << problem << QStringList() << problem << -1 << QString();
        }
        row("cId 1.0") << editUnit(baseFile, 1, canIdAlone(1.0)) << QString() << QStringList { "^unit 1: 66 3 22 1 1$" }
                       << QString() << -1 << QString();

        // Limits: 30 units, and per unit the modules a unit can report.
        file = baseFile;
        file.insert("indicatorCanIdsCount", 30);
        for (int id = 0; id <= 30; ++id) {
            file.insert(
                SavedConfigurationFile::unitKey(id), editUnit(baseFile, 1, setValue("cId", id)).value("config1"));
        }
        row("config0 and config1 .. config30")
            << file << unreadable << QStringList() << "unit 0 beside" << -1 << QString();
        const QString tooMany = QString("#UnitConfigurationTooManyModules 1 %1 %2")
                                    .arg(Device::maxModulesPerUnit + 1)
                                    .arg(Device::maxModulesPerUnit);
        row("one module more than a unit holds") << editUnit(baseFile, 1, modulesUpTo(Device::maxModulesPerUnit + 1))
                                                 << tooMany << QStringList() << tooMany << 1 << tooMany;
        // The count is the cause, not the entries it holds.
        const QString manyModules
            = "#UnitConfigurationTooManyModules 1 2000000 " + QString::number(Device::maxModulesPerUnit);
        row("2,000,000 modules") << editUnit(baseFile, 1, entriesOf("moduleModels", 2000000, {})) << manyModules
                                 << QStringList() << manyModules << -1 << QString();
        const QString manyGroups = "#UnitConfigurationTooManyGroups 1 4097 4096";
        row("4097 groups") << editUnit(baseFile, 1, entriesOf("eventGroupModels", 4097, { { "type", 1 } }))
                           << manyGroups << QStringList() << manyGroups << 1 << manyGroups;
        const QString manyDataPoints = "#UnitConfigurationTooManyDataPoints 1 1025 1024";
        row("1025 data points") << editUnit(baseFile, 1, entriesOf("dataPointModels", 1025, {})) << manyDataPoints
                                << QStringList() << manyDataPoints << 1 << manyDataPoints;
        row("4096 groups and 1024 data points") << editUnit(baseFile, 1,
            [](QVariantMap& unit) {
                QVariantList groups = unit.value("eventGroupModels").toList();
                const QVariantMap extra { { "type", 1 }, { "name", "Extra" } };
                while (groups.size() < 4096) {
                    groups.append(extra);
                }
                unit.insert("eventGroupModels", groups);
                // Each data point names the unit it is stored under and has an identifier of its own.
                QVariantList dataPoints;
                for (int i = 1; i <= 1024; ++i) {
                    dataPoints.append(QVariantMap { { "cId", 1 }, { "mId", 0 }, { "protocol", 0 }, { "uiId", i } });
                }
                unit.insert("dataPointModels", dataPoints);
            }) << QString() << QStringList { groupFact(EventGroupModel::SHEV, "Extra", "0 sensors") }
                                                << QString() << 1 << QString();
        row("as many modules as a unit holds")
            << editUnit(baseFile, 1, modulesUpTo(Device::maxModulesPerUnit)) << QString()
            << QStringList { QString("^unit 1: 66 3 22( 1){%1}$").arg(Device::maxModulesPerUnit - 3) } << QString() << 1
            << QString();
        row("no control unit") << editUnit(baseFile, 1,
            [](QVariantMap& unit) {
                QVariantList modules = unit.value("moduleModels").toList();
                modules.removeFirst();
                unit.insert("moduleModels", modules);
            }) << "#UnitConfigurationWithoutControlUnit 1"
                               << QStringList() << "#UnitConfigurationWithoutControlUnit 1" << -1 << QString();

        // Module types no module model has: the message names the unit, the entry and the type.
        const auto typeRow = [&](const char* name, int unit, int index, const QVariant& type, const QString& shown) {
            const QString problem
                = QString("#UnitConfigurationModuleTypeUnknown %1 %2 %3").arg(unit).arg(index + 1).arg(shown);
            row(name) << editUnit(baseFile, unit, moduleType(index, type)) << problem << QStringList() << problem
                      << unit << problem;
        };
        typeRow("type 9999", 1, 3, 9999, "9999");
        typeRow("type 1e308", 1, 3, 1e308, "1e+308");
        typeRow("type 2.5", 1, 4, 2.5, "2.5");
        // A module is always written with its type: without one it is refused as such, not as a type of its own.
        const QString typeMissing = "#UnitConfigurationModuleKeyMissing 1 4 type";
        row("type missing") << editUnit(baseFile, 1, moduleType(3, QVariant())) << typeMissing << QStringList()
                            << typeMissing << 1 << typeMissing;
        typeRow("type 9", 2, 4, 9, "9");

        // Module entries of another unit: each module would be written to the unit its entry names.
        for (const QVariant& canId : { QVariant(1), QVariant(200), QVariant(2.5) }) {
            const QString problem = "#UnitConfigurationModuleOfAnotherUnit 2 2 " + canId.toString();
            row(qPrintable("unit 2's modules name unit " + canId.toString()))
                << editUnit(baseFile, 2, everyModule(setValue("cId", canId))) << problem << QStringList() << problem
                << 2 << problem;
        }
        row("unit 2's modules name unit 2 as 2.0")
            << editUnit(baseFile, 2, everyModule(setValue("cId", 2.0))) << QString()
            << QStringList { "^unit 2: 66 3 22 2 1$" } << QString() << 2 << QString();
        // Two modules with one id: one would take the other's group members.
        row("every module id 66") << editUnit(baseFile, 1, everyModule(setValue("id", 66)))
                                  << "#UnitConfigurationModuleIdTwice 1 2 66" << QStringList()
                                  << "#UnitConfigurationModuleIdTwice 1 2 66" << 1
                                  << "#UnitConfigurationModuleIdTwice 1 2 66";
        const QVariantList unitOneModules = unit1.value("moduleModels").toList();
        const QString sameId
            = QString("#UnitConfigurationModuleIdTwice 1 5 %1").arg(unitOneModules.at(3).toMap().value("id").toInt());
        row("two drive modules with one id") << editUnit(baseFile, 1,
            firstEntries("moduleModels", 5,
                [&unitOneModules](QVariantMap& m) {
                    if (m == unitOneModules.at(4).toMap()) {
                        m.insert("id", unitOneModules.at(3).toMap().value("id"));
                    }
                })) << sameId << QStringList()
                                             << sameId << 1 << sameId;

        // Event group types the program does not know are refused like module types: read as a plain group, the
        // registry would drop the group and the next write lose it.
        for (const QVariant& type :
            { QVariant(99), QVariant(6), QVariant(0), QVariant(2.5), QVariant("2"), QVariant() }) {
            const QString shown = type.isValid() ? type.toString() : QStringLiteral("\"\"");
            const QString problem = "#UnitConfigurationGroupTypeUnknown 1 1 " + shown;
            row(qPrintable("group type " + shown + " " + (type.isValid() ? type.typeName() : ""))) << editUnit(
                baseFile, 1, firstEntries("eventGroupModels", 2, [type](QVariantMap& g) {
                    if (type.isValid()) {
                        g.insert("type", type);
                    } else {
                        g.remove("type");
                    }
                })) << problem << QStringList() << problem << 1 << problem;
        }

        // Strokes (percent) and speeds (the views' 0 to 100) outside their range or no whole number: logged, and
        // the group keeps its defaults.
        const QString defaults = QStringLiteral(".*strokes 100/0/100, speeds 100/100");
        row("strokes and speeds beyond the range") << editGroup(baseFile, vent, "Crafted",
            [](QVariantMap& g) {
                g.insert("oStreak", 5000);
                g.insert("oSpeed", 100000);
                g.insert("cStreak", -7);
                g.insert("cSpeed", -2147483648LL);
                g.insert("kxStreak", 101);
            }) << QString() << QStringList { groupFact(EventGroupModel::VENT, "Crafted", defaults) }
                                                   << "stored stroke oStreak 5000 outside 0..100" << 1 << QString();
        row("speed 1e308") << editGroup(baseFile, vent, "Crafted", setValue("oSpeed", 1e308)) << QString()
                           << QStringList { groupFact(EventGroupModel::VENT, "Crafted", defaults) }
                           << "stored speed oSpeed 1e+308" << 1 << QString();
        row("stroke 50.5") << editGroup(baseFile, vent, "Crafted", setValue("cStreak", 50.5)) << QString()
                           << QStringList { groupFact(EventGroupModel::VENT, "Crafted", defaults) }
                           << "stored stroke cStreak 50.5" << 1 << QString();
        row("strokes and speeds within the range")
            << editGroup(baseFile, vent, "Crafted",
                   [](QVariantMap& g) {
                       g.insert("oStreak", 40);
                       g.insert("cStreak", 100);
                       g.insert("kxStreak", 0);
                       g.insert("oSpeed", 0);
                       g.insert("cSpeed", 55.0);
                   })
            << QString()
            << QStringList { groupFact(EventGroupModel::VENT, "Crafted", ".*strokes 40/100/0, speeds 0/55") }
            << QString() << 1 << QString();

        // Months: only whole numbers of the twelve month bits; anything else is refused by name, never cut or kept
        // as another value.
        for (const QVariant& months : { QVariant(2049.7), QVariant(0x1FFF), QVariant(-1) }) {
            const QString problem
                = "#UnitConfigurationRuleValueInvalid 1 1 1 months " + QString::number(months.toDouble());
            row(qPrintable("months " + months.toString()))
                << editGroup(baseFile, vent, "Crafted", ruleWithMonths(months)) << problem << QStringList() << problem
                << 1 << problem;
        }
        row("months 2049") << editGroup(baseFile, vent, "Crafted", ruleWithMonths(2049)) << QString()
                           << QStringList { groupFact(EventGroupModel::VENT, "Crafted", ".*months 2049$") } << QString()
                           << 1 << QString();

        // Rule times: a whole number within the day, else logged and the default kept.
        row("rule at 99:-5 on days 1e10")
            << editGroup(baseFile, vent, "Crafted", ruleAt(99, -5, 1e10)) << QString()
            << QStringList { groupFact(EventGroupModel::VENT, "Crafted", ".*times 0:0 d31, months 4095$") }
            << "stored hour 99 outside 0 .. 23" << 1 << QString();
        row("rule at 24:60 on days 128") << editGroup(baseFile, vent, "Crafted", ruleAt(24, 60, 128)) << QString()
                                         << QStringList { groupFact(
                                                EventGroupModel::VENT, "Crafted", ".*times 0:0 d31, months 4095$") }
                                         << "stored days 128 outside 0 .. 127" << 1 << QString();
        row("rule at 23:59 on every day")
            << editGroup(baseFile, vent, "Crafted", ruleAt(23, 59.0, 127)) << QString()
            << QStringList { groupFact(EventGroupModel::VENT, "Crafted", ".*times 23:59 d127, months 4095$") }
            << QString() << 1 << QString();

        // Files that hold what a foreign or older writer stores, read as the program's own.
        file = baseFile;
        file.insert("comment", QStringLiteral("written by hand"));
        row("a key before the units") << file << QString()
                                      << QStringList { "^unit 1: 66 3 22 1 1$", "^unit 2: 66 3 22 2 1$" } << QString()
                                      << -1 << QString();
        file = editUnit(baseFile, 1, [](QVariantMap& unit) {
            unit.insert("cId", QVariant(1u));
            everyModule(setValue("cId", QVariant(1u)))(unit);
        });
        row("cId and months stored unsigned")
            << editGroup(file, vent, "Crafted", ruleWithMonths(QVariant(2049u))) << QString()
            << QStringList { "^unit 1: 66 3 22 1 1$", groupFact(EventGroupModel::VENT, "Crafted", ".*months 2049$") }
            << QString() << -1 << QString();
        row("actuators under their older key")
            << editGroup(baseFile, vent, "Crafted", [](QVariantMap& g) { g.insert("actors", g.take("actuators")); })
            << QString()
            << QStringList { groupFact(EventGroupModel::VENT, "Crafted",
                   QStringLiteral("\\d+ sensors, %1 actuators").arg(vent.value("actuators").toList().size())) }
            << QString() << 1 << QString();

        // Members that name nothing are dropped with a log line; the group stays with its name and rules.
        row("SHEV inputs of unit 9") << editGroup(baseFile, shev, "Crafted", editMembers("sensors", setValue("cId", 9)))
                                     << QString()
                                     << QStringList { groupFact(EventGroupModel::SHEV, "Crafted", "0 sensors") }
                                     << "of unit 9 module" << 1 << QString();
        row("vent drive lines of a missing module")
            << editGroup(baseFile, vent, "Crafted",
                   [](QVariantMap& g) {
                       editMembers("actuators", setValue("mId", 40))(g);
                       ruleWithMonths(3)(g);
                   })
            << QString()
            << QStringList { groupFact(EventGroupModel::VENT, "Crafted", "\\d+ sensors, 0 actuators.*months 3$") }
            << "module 40 names nothing" << 1 << QString();
        const int ventActuators = vent.value("actuators").toList().size();
        row("one copy of a vent group names a missing module")
            << editGroup(baseFile, vent, "Crafted", editMembers("actuators", setValue("mId", 40)), { 2 }) << QString()
            << QStringList { groupFact(EventGroupModel::VENT, "Crafted",
                                 QStringLiteral("\\d+ sensors, %1 actuators").arg(ventActuators)),
                   groupFact(EventGroupModel::VENT, "Crafted", "\\d+ sensors, 0 actuators") }
            << "module 40 names nothing" << -1 << QString();
    }

    void craftedFile()
    {
        QFETCH(QVariantMap, file);
        QFETCH(QString, refusal);
        QFETCH(QStringList, facts);
        QFETCH(QString, logged);
        QFETCH(int, documentUnit);
        QFETCH(QString, documentStatus);

        SimLogCapture log;
        const QString path = dir.filePath("crafted.Q7");
        writeMap(path, file);
        const QStringList loaded = loadFile(path, refusal);
        if (QTest::currentTestFailed()) {
            return;
        }
        expectFacts(loaded, facts);
        if (!logged.isEmpty()) {
            QVERIFY2(log.count(logged) >= 1, qPrintable(log.messages().join('\n')));
        }

        if (refusal.isEmpty()) {
            // Saved and loaded again: the same units and groups, and nothing more is dropped or refused.
            const QString again = dir.filePath("again.Q7");
            QSignalSpy saved(rig->configurator.get(), &Configurator::updateControlUnitStatus);
            rig->configurator->saveConfigurationToFile(urlOf(again), false, true);
            QCOMPARE(saved.last().at(1).value<MetaModule::Status>(), MetaModule::SAVING_TO_FILE_SUCCESS);
            log.clear();
            QCOMPARE(loadFile(again, QString()), loaded);
            QCOMPARE(log.count("names nothing"), 0);
        }

        if (documentUnit >= 0) {
            const QStringList read = loadDocument(unitOf(file, documentUnit), documentStatus);
            if (documentStatus.isEmpty()) {
                expectFacts(read, facts.filter(QRegularExpression("^\\^group")));
            }
        }
    }
};

QTEST_MAIN(tst_CraftedConfigurationFiles)
#include "tst_CraftedConfigurationFiles.moc"
