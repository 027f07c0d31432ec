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
};

QTEST_MAIN(tst_StoredConfigurationWaysIn)
#include "tst_StoredConfigurationWaysIn.moc"
