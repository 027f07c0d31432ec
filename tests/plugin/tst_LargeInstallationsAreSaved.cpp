// Installations that the views let a user build and whose every unit document the units take are saved to a file
// and loaded back whole: vent groups are copied into every unit's document, so the file grows with units x groups x
// members far beyond one unit's document, and the file's reader must hold what the units hold.
//
// The shapes are large (files of 100 MB and more): under the sanitizers, where one took minutes, the first shape runs
// on a few units, which takes seconds; the release tree (scripts/test-release) runs every shape at full size.
#include "ConfiguratorTestRig.h"

#include "LargestInstallation.h"
#include "base/FileManager.h"
#include "base/JsonReader.h"
#include "model/eventgroups/Configuration.h"
#include "plugin/MatrixModelFactory.h"

#include <QAbstractItemModel>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <optional>

using namespace ConfiguratorTestRig;
using E = TvEvents::UiEvents;

namespace {

constexpr int maxUnits = 30;
// The load of such a file takes minutes under the sanitizers on a loaded machine: a bound that ends a hang, no timing.
constexpr int loadBoundMs = 15 * 60 * 1000;

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif
#else
constexpr bool sanitized = false;
#endif
constexpr int driveModules = 47;

// A unit of 50 modules: its own module, the power module, the control module and 47 drive modules.
QVariantList driveUnit()
{
    QVariantList types { Type::MM, Type::PM, Type::CM };
    for (int i = 0; i < driveModules; ++i) {
        types << Type::DM;
    }
    return types;
}

// Adds a vent group as the group list's add button does; its id, or none when the adder stopped.
std::optional<int> addVentGroup(Configurator& plugin)
{
    QSignalSpy added(&plugin, &Configurator::addNewEventGroup);
    QSignalSpy refused(EventGroupManager::instance(), &EventGroupManager::newStatusMessage);
    plugin.uiEventHappened(E::USER_PRESSED_ADD_NEW_EVENTGROUP, int(EventGroupModel::VENT));
    if (added.isEmpty()) {
        qWarning() << "no group added:" << texts(refused);
        return std::nullopt;
    }
    return added.first().at(1).toInt();
}

// Ticks the drive line cell of the module's row in the group's matrix, as a click on it does.
bool tickDriveLine(Configurator& plugin, char canId, char moduleId, int group)
{
    auto* factory = qobject_cast<MatrixModelFactory*>(plugin.property("matrixModels").value<QObject*>());
    if (factory == nullptr) {
        return false;
    }
    QScopedPointer<QAbstractItemModel> cells(
        qobject_cast<QAbstractItemModel*>(factory->getActuators(canId, moduleId, group, EventGroupModel::VENT)));
    if (!cells) {
        return false;
    }
    const int typesRole = cells->roleNames().key("types", -1);
    const int checkedRole = cells->roleNames().key("checked", -1);
    for (int row = 0; row < cells->rowCount(); ++row) {
        if (cells->data(cells->index(row, 0), typesRole).value<QVector<int>>().value(0) == SensorActuator::DRIVE_LINE) {
            return cells->setData(cells->index(row, 0), true, checkedRole);
        }
    }
    return false;
}

// The drive modules of a unit, by their ids.
QVector<char> driveModulesOf(char canId)
{
    QVector<char> ids;
    for (const auto& module : ModuleManager::instance()->getModules(canId)) {
        if (module->getType() == StandardModuleModel::DM) {
            ids.append(module->getModuleId());
        }
    }
    return ids;
}

// Every group as its kind, name and members: what the file must bring back.
QStringList describeGroups()
{
    QStringList described;
    for (const auto& group : EventGroupManager::instance()->getEventGroups()) {
        QStringList members;
        for (const auto& member : group->getSensors() + group->getActuators()) {
            members << QStringLiteral("%1.%2.%3")
                           .arg(int(member->canId()))
                           .arg(int(member->moduleId()))
                           .arg(int(member->type()));
        }
        members.sort();
        described << QStringLiteral("%1 %2: %3").arg(group->getType()).arg(group->getName(), members.join(','));
    }
    described.sort();
    return described;
}

} // namespace

class tst_LargeInstallationsAreSaved : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Rig> rig;

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup() { rig.reset(); }

    // The shapes a user builds offline: 30 virtual units of 50 modules, 47 of them drive modules, with vent groups
    // given every drive line of the installation through the matrix's column command, or each unit its own vent
    // groups over its drive lines through the matrix cells; and the largest installation with further vent groups
    // of two drive lines each. Every unit's document stays within what the units take.
    void everyShapeIsSavedAndLoadedBackWhole_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<int>("groups");
        QTest::addColumn<int>("units");

        if (sanitized) {
            QTest::newRow("17 vent groups over every drive line of 3 units") << "column" << 17 << 3;
            return;
        }
        QTest::newRow("17 vent groups over every drive line") << "column" << 17 << maxUnits;
        // The reader used to refuse the file at 16 groups a unit.
        QTest::newRow("20 vent groups of each unit over its drive lines") << "own" << 20 << maxUnits;
        QTest::newRow("largest installation with 900 further vent groups") << "largest" << 900 << maxUnits;
    }

    void everyShapeIsSavedAndLoadedBackWhole()
    {
        QFETCH(QString, shape);
        QFETCH(int, groups);
        QFETCH(int, units);
        Configurator* plugin = freshVirtualPlugin(rig);
        if (shape == "largest") {
            // With the most modules a unit can report.
            LargestInstallation::build(*ModuleManager::instance(), *EventGroupManager::instance(),
                *DataPointManager::instance(), units, LargestInstallation::reportableModuleSet());
            for (int i = 0; i < groups; ++i) {
                const std::optional<int> added = addVentGroup(*plugin);
                QVERIFY2(added, qPrintable(QString::number(i)));
                const int group = *added;
                const char canId = static_cast<char>(i % units + 1);
                const QVector<char> drives = driveModulesOf(canId);
                QVERIFY(drives.size() >= 2);
                QVERIFY(tickDriveLine(*plugin, canId, drives.at((i / units) % drives.size()), group));
                QVERIFY(tickDriveLine(*plugin, canId, drives.at((i / units + 1) % drives.size()), group));
            }
        } else {
            for (int unit = 1; unit <= units; ++unit) {
                plugin->createVirtualControlUnit(driveUnit(), true);
            }
            QCOMPARE(ModuleManager::instance()->getAllModules().size(), units);
            if (shape == "column") {
                for (int i = 0; i < groups; ++i) {
                    const std::optional<int> added = addVentGroup(*plugin);
                    QVERIFY(added);
                    const int group = *added;
                    plugin->uiEventHappened(E::USER_PRESSED_MATRIX_COLUMN,
                        QVariantList { QVariant(QVariantList { SensorActuator::DRIVE_LINE }), group, 0 });
                    QCOMPARE(EventGroupManager::instance()
                                 ->getEventGroupController(group)
                                 ->getModel()
                                 ->getActuators()
                                 .size(),
                        units * driveModules);
                }
            } else {
                for (int i = 0; i < groups; ++i) {
                    for (int unit = 1; unit <= units; ++unit) {
                        const std::optional<int> added = addVentGroup(*plugin);
                        QVERIFY(added);
                        const int group = *added;
                        for (char module : driveModulesOf(static_cast<char>(unit))) {
                            QVERIFY(tickDriveLine(*plugin, static_cast<char>(unit), module, group));
                        }
                    }
                }
            }
        }
        // The units take every unit's document.
        const QVector<QSharedPointer<Configuration>> documents = plugin->getCurrentConfigurations(31);
        QCOMPARE(documents.size(), units);
        QCOMPARE(Configuration::writeRefusal(documents), QString());
        const QStringList built = describeGroups();

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("large.Q7"));
        QSignalSpy messages(plugin, &Configurator::newStatusMessage);
        QSignalSpy saved(plugin, &Configurator::updateControlUnitStatus);
        plugin->saveConfigurationToFile(QUrl::fromLocalFile(path).toString(), false, true);
        QVERIFY2(statuses(saved).contains(MetaModule::SAVING_TO_FILE_SUCCESS), qPrintable(texts(messages).join('|')));
        // The file holds every unit's document: at full size far more than one unit's document may hold.
        qint64 documentBytes = 0;
        for (const auto& document : documents) {
            documentBytes += QJsonDocument::fromVariant(document->serialize()).toJson(QJsonDocument::Compact).size();
        }
        const qint64 fileBytes = QFileInfo(path).size();
        QVERIFY2(fileBytes > documentBytes, qPrintable(QStringLiteral("%1 %2").arg(fileBytes).arg(documentBytes)));
        if (units == maxUnits) {
            QVERIFY2(fileBytes > 4 * JsonReader::maxDocumentBytes, qPrintable(QString::number(fileBytes)));
        }

        QSignalSpy loaded(plugin, &Configurator::updateControlUnitStatus);
        plugin->loadConfigurationFromFile(QUrl::fromLocalFile(path).toString(), true);
        QVERIFY2(QTest::qWaitFor([&loaded]() { return statuses(loaded).contains(MetaModule::LOADED); }, loadBoundMs),
            qPrintable(texts(messages).join('|')));
        // A file the load refuses reports LOADED alone, with the views left as they were.
        QVERIFY2(statuses(loaded).contains(MetaModule::LOADING), qPrintable(texts(messages).join('|')));
        QCOMPARE(ModuleManager::instance()->getAllModules().size(), units);
        QCOMPARE(describeGroups(), built);
    }
};

QTEST_GUILESS_MAIN(tst_LargeInstallationsAreSaved)
#include "tst_LargeInstallationsAreSaved.moc"
