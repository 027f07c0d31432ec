// Each way by which a saved file's units reach the plug-in, sent as its view sends it: loading a "*.Q7" file, a
// backup to restore and the commissioning tool's import. A unit that the check of a stored unit configuration
// refuses keeps the file out with the check's text, which names the unit and the entry; a sound file goes on. (The
// unit's own document over TCP and USB HID is tried in tst_DeviceDocuments, the cases one by one in
// tst_CraftedConfigurationFiles.)
#include "ConfiguratorTestRig.h"

#include "base/FileManager.h"
#include "base/TvEvents.h"
#include "plugin/SavedConfigurationFile.h"

#include <QDataStream>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace ConfiguratorTestRig;

namespace {

using E = TvEvents::UiEvents;

enum class Way
{
    Load,
    Restore,
    Import
};

QString urlOf(const QString& path)
{
    return QUrl::fromLocalFile(path).toString();
}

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

    Configurator* freshPlugin() { return freshVirtualPlugin(rig); }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(dir.isValid());
        Configurator* plugin = freshPlugin();
        plugin->createVirtualControlUnit({ Type::MM, Type::PM, Type::CM, Type::DM }, true);
        plugin->createVirtualControlUnit({ Type::MM, Type::PM, Type::CM, Type::DM }, true);
        const QString path = dir.filePath("two.Q7");
        plugin->saveConfigurationToFile(urlOf(path), false, false);
        twoUnits = FileManager::readSavedMap(urlOf(path));
        QCOMPARE(SavedConfigurationFile::unitIds(twoUnits), QList<int>({ 1, 2 }));
        rig.reset();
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

        const QString path = dir.filePath("crafted.Q7");
        {
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            QDataStream stream(&out);
            stream << file;
        }
        Configurator* plugin = freshPlugin();
        QSignalSpy statusTexts(plugin, &Configurator::newStatusMessage);
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        QSignalSpy announced(plugin, &Configurator::initializeControlUnit);
        QSignalSpy buttons(plugin, &Configurator::injectRestoreButtons);
        switch (way) {
        case Way::Load:
            plugin->uiEventHappened(E::USER_PRESSED_LOAD_CONFIGURATION_FROM_FILE, urlOf(path));
            QVERIFY(waitForLoaded(status));
            break;
        case Way::Restore:
            plugin->uiEventHappened(E::USER_PRESSED_START_CONFIGURATION_FROM_DIALOG, QVariantList { urlOf(path) });
            break;
        case Way::Import:
            // As the commissioning tool's central view sends it: the file, the unit's CAN id and the import flag.
            plugin->uiEventHappened(
                E::USER_PRESSED_START_CONFIGURATION_FROM_DIALOG, QVariantList { urlOf(path), 0, true });
            break;
        }
        const QStringList shown = texts(statusTexts);
        const bool wentOn = way == Way::Load ? !announced.isEmpty() : !buttons.isEmpty();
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
