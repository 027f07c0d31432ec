// Each way by which a saved file's units reach the plug-in, sent as its view sends it: loading a "*.Q7" file, a
// backup to restore and the commissioning tool's import. A unit that the check of a stored unit configuration
// refuses keeps the file out with the check's text, which names the unit and the entry; a sound file goes on. (The
// unit's own document over TCP and USB HID is tried in tst_DeviceDocuments, the cases one by one in
// tst_CraftedConfigurationFiles.)
#include "ConfiguratorTestRig.h"
#include "SavedFileWaysIn.h"

#include "plugin/SavedConfigurationFile.h"

#include <QStandardPaths>
#include <QTemporaryDir>

using namespace ConfiguratorTestRig;
using namespace SavedFileWaysIn;

namespace {

using Way = FileWay;

// The file the program saves for two units, each with a control module and a drive module.
QVariantMap twoUnits;

QVariantMap editedUnit(QVariantMap file, int canId, const std::function<void(QVariantMap&)>& edit)
{
    QVariantMap unit = SavedConfigurationFile::unitMap(file, canId);
    edit(unit);
    file.insert(SavedConfigurationFile::unitKey(canId), unit);
    return file;
}

// The list under the key with its entry at the index edited.
std::function<void(QVariantMap&)> entry(const QString& key, int index, const QString& field, const QVariant& value)
{
    return [=](QVariantMap& unit) {
        QVariantList entries = unit.value(key).toList();
        QVariantMap map = entries.at(index).toMap();
        map.insert(field, value);
        entries[index] = map;
        unit.insert(key, entries);
    };
}

// Unit 1's module `from` renamed `to` together with everything that names it: the group members of unit 1 in every
// unit's document and unit 1's data points. Only the module list's numbering is then unlike the program's own.
QVariantMap renamedModule(QVariantMap file, int from, int to)
{
    const auto rename = [from, to](QVariantList entries, bool onlyUnitOne) {
        for (QVariant& entry : entries) {
            QVariantMap map = entry.toMap();
            if ((!onlyUnitOne || map.value("cId").toInt() == 1) && map.value("mId").toInt() == from) {
                map.insert("mId", to);
            }
            entry = map;
        }
        return entries;
    };
    for (int canId : SavedConfigurationFile::unitIds(file)) {
        QVariantMap unit = SavedConfigurationFile::unitMap(file, canId);
        QVariantList groups = unit.value("eventGroupModels").toList();
        for (QVariant& group : groups) {
            QVariantMap map = group.toMap();
            map.insert("sensors", rename(map.value("sensors").toList(), true));
            map.insert("actuators", rename(map.value("actuators").toList(), true));
            group = map;
        }
        unit.insert("eventGroupModels", groups);
        if (canId == 1) {
            QVariantList modules = unit.value("moduleModels").toList();
            for (QVariant& module : modules) {
                QVariantMap map = module.toMap();
                if (map.value("id").toInt() == from) {
                    map.insert("id", to);
                }
                module = map;
            }
            unit.insert("moduleModels", modules);
            unit.insert("dataPointModels", rename(unit.value("dataPointModels").toList(), false));
        }
        file.insert(SavedConfigurationFile::unitKey(canId), unit);
    }
    return file;
}

} // namespace

Q_DECLARE_METATYPE(Way)

class tst_StoredConfigurationWaysIn : public QObject
{
    Q_OBJECT

    std::unique_ptr<Rig> rig;
    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(dir.isValid());
        twoUnits = savedTwoUnits(rig, dir.filePath("two.Q7"));
        QCOMPARE(SavedConfigurationFile::unitIds(twoUnits), QList<int>({ 1, 2 }));
    }

    void cleanup() { rig.reset(); }

    void fileIsCheckedOnEveryWayIn_data()
    {
        QTest::addColumn<Way>("way");
        QTest::addColumn<QVariantMap>("file");
        // Empty: the file goes on.
        QTest::addColumn<QString>("problem");

        QTest::newRow("load: modules of another unit")
            << Way::Load << editedUnit(twoUnits, 2, entry("moduleModels", 3, "cId", 1))
            << "#UnitConfigurationModuleOfAnotherUnit 2 4 1";
        QTest::newRow("load: sound") << Way::Load << twoUnits << QString();
        QTest::newRow("restore: group type 99")
            << Way::Restore << editedUnit(twoUnits, 1, entry("eventGroupModels", 0, "type", 99))
            << "#UnitConfigurationGroupTypeUnknown 1 1 99";
        QTest::newRow("restore: sound") << Way::Restore << twoUnits << QString();
        QTest::newRow("import: a module id twice")
            << Way::Import << editedUnit(twoUnits, 1, entry("moduleModels", 3, "id", 0))
            << "#UnitConfigurationModuleIdTwice 1 4 0";
        QTest::newRow("import: sound") << Way::Import << twoUnits << QString();
    }

    void fileIsCheckedOnEveryWayIn()
    {
        QFETCH(Way, way);
        QFETCH(QVariantMap, file);
        QFETCH(QString, problem);

        bool wentOn = false;
        const QStringList shown = handFile(rig, way, dir.filePath("crafted.Q7"), file, wentOn);
        if (QTest::currentTestFailed()) {
            return;
        }
        if (problem.isEmpty()) {
            QVERIFY2(wentOn, qPrintable(shown.join('\n')));
            QVERIFY(shown.filter("#ConfigurationFileUnreadable").isEmpty());
            return;
        }
        QVERIFY(!wentOn);
        QVERIFY2(shown.contains("#ConfigurationFileUnreadable " + problem), qPrintable(shown.join('\n')));
    }

    // The program numbers a unit's modules 0, 1, 2 ... in the order of its list, and the group members and data
    // points name them by those numbers. A list numbered otherwise would hand members to other modules or drop them
    // once read, so it is refused on every way in, naming the unit, the entry and the id. Unit 1 holds the control
    // unit (66), the power module (65), the control module (0) and the drive module (1).
    void moduleIdsOutOfListOrderAreRefused_data()
    {
        QTest::addColumn<Way>("way");
        QTest::addColumn<QVariantMap>("file");
        QTest::addColumn<QString>("problem");

        const QList<QPair<QString, Way>> ways { { "load", Way::Load }, { "restore", Way::Restore },
            { "import", Way::Import } };
        for (const auto& way : ways) {
            const auto row = [&way](const char* name) -> QTestData& {
                return QTest::newRow(qPrintable(way.first + ": " + name)) << way.second;
            };
            row("drive module listed before the control module")
                << renamedModule(renamedModule(renamedModule(twoUnits, 1, 7), 0, 1), 7, 0)
                << "#UnitConfigurationModuleIdOutOfOrder 1 3 1 0";
            row("drive module 1 renamed 5 with its members")
                << renamedModule(twoUnits, 1, 5) << "#UnitConfigurationModuleIdOutOfOrder 1 4 5 1";
            row("drive module id 64") << editedUnit(twoUnits, 1, entry("moduleModels", 3, "id", 64))
                                      << "#UnitConfigurationModuleIdOutOfOrder 1 4 64 1";
            row("drive module id 300") << editedUnit(twoUnits, 1, entry("moduleModels", 3, "id", 300))
                                       << "#UnitConfigurationModuleIdInvalid 1 4 300";
            row("drive module id -1") << editedUnit(twoUnits, 1, entry("moduleModels", 3, "id", -1))
                                      << "#UnitConfigurationModuleIdInvalid 1 4 -1";
            row("drive module id 1.5") << editedUnit(twoUnits, 1, entry("moduleModels", 3, "id", 1.5))
                                       << "#UnitConfigurationModuleIdInvalid 1 4 1.5";
            row("drive module id 65") << editedUnit(twoUnits, 1, entry("moduleModels", 3, "id", 65))
                                      << "#UnitConfigurationModuleIdTwice 1 4 65";
            row("drive module id 65, no power module") << editedUnit(twoUnits, 1, [](QVariantMap& unit) {
                QVariantList modules = unit.value("moduleModels").toList();
                modules.removeAt(1);
                QVariantMap drive = modules.at(2).toMap();
                drive.insert("id", 65);
                modules[2] = drive;
                unit.insert("moduleModels", modules);
            }) << "#UnitConfigurationModuleIdInvalid 1 3 65";
            row("power module id 66") << editedUnit(twoUnits, 1, entry("moduleModels", 1, "id", 66))
                                      << "#UnitConfigurationModuleIdTwice 1 2 66";
            row("control unit id 65") << editedUnit(twoUnits, 1, entry("moduleModels", 0, "id", 65))
                                      << "#UnitConfigurationModuleIdInvalid 1 1 65";
            row("drive module id 1.0") << editedUnit(twoUnits, 1, entry("moduleModels", 3, "id", 1.0)) << QString();
            // The power module and the control unit are known by their own ids alone: under a running id the
            // registry would number them among the other modules, and the next read would hand their members on.
            row("power module id 0, the other modules one up with their members") << renamedModule(
                renamedModule(renamedModule(twoUnits, 1, 2), 0, 1), 65, 0) << "#UnitConfigurationModuleIdInvalid 1 2 0";
            row("control unit id 0, the other modules one up with their members") << renamedModule(
                renamedModule(renamedModule(twoUnits, 1, 2), 0, 1), 66, 0) << "#UnitConfigurationModuleIdInvalid 1 1 0";
        }
    }

    void moduleIdsOutOfListOrderAreRefused() { fileIsCheckedOnEveryWayIn(); }
};

QTEST_MAIN(tst_StoredConfigurationWaysIn)
#include "tst_StoredConfigurationWaysIn.moc"
