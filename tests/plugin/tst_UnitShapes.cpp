// Units of every shape: with and without a power module, and with 1 to 65 further modules. Every module is known by
// its type and its own id wherever a list holds it: the composition a unit's parameters announce, the matrices'
// rows and the view variant's tiles for every shape; and for a sample of shapes, over both links against the
// simulated unit, the read, the matrix, the tiles, a save to the unit, a single and a full restore of a backup and
// the read back, with the unit holding the same modules, groups and files after as before.
#include "ConfiguratorTestRig.h"
#include "LargestInstallation.h"
#include "ViewPluginRig.h"
#include "base/Bytes.h"
#include "base/Clock.h"
#include "base/FileManager.h"
#include "link/UsbHidConnection.h"
#include "managers/UnitComposition.h"
#include "model/eventgroups/KnxGroup.h"
#include "model/eventgroups/Notification.h"
#include "model/eventgroups/Shev.h"
#include "model/eventgroups/Vent.h"
#include "model/eventgroups/Weather.h"
#include "plugin/MatrixListModel.h"
#include "plugin/SavedConfigurationFile.h"

#include <QJSValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QTemporaryDir>

using namespace ConfiguratorTestRig;

namespace {

using E = TvEvents::UiEvents;

// The unit's types: the control unit, the power module where it has one, then count further modules, the control
// module first and then a mix of every kind (at most as many of each as a unit takes).
QVector<int> shapeTypes(bool powerModule, int count)
{
    QVector<int> further = LargestInstallation::reportableModuleSet();
    further.removeAll(Type::MM);
    further.removeAll(Type::PM);
    QVector<int> types { Type::MM };
    if (powerModule) {
        types << Type::PM;
    }
    return types + further.mid(0, count);
}

// What the unit holds, as "type:id" in its order: the control unit 66, the power module 65 where there is one, and
// the further modules 0 .. count - 1 in their order.
QStringList expectedModules(bool powerModule, int count)
{
    const QVector<int> types = shapeTypes(powerModule, count);
    QStringList modules { "66:66" };
    if (powerModule) {
        modules << "3:65";
    }
    for (int id = 0; id < count; ++id) {
        modules << QStringLiteral("%1:%2").arg(types.at(types.size() - count + id)).arg(id);
    }
    return modules;
}

QStringList registered(char canId)
{
    QStringList modules;
    for (const auto& model : ModuleManager::instance()->getModules(canId)) {
        modules << QStringLiteral("%1:%2").arg(int(model->getType())).arg(Bytes::signedByte(model->getModuleId()));
    }
    return modules;
}

// The rows of a matrix of that group type, as "type:id", separators as "-".
QStringList matrixRows(EventGroupModel::Type groupType)
{
    QSharedPointer<EventGroupModel> group;
    switch (groupType) {
    case EventGroupModel::SHEV:
        group = QSharedPointer<Shev>::create(QString());
        break;
    case EventGroupModel::VENT:
        group = QSharedPointer<Vent>::create(QString());
        break;
    case EventGroupModel::WEATHER:
        group = QSharedPointer<Weather>::create(QString());
        break;
    case EventGroupModel::KNX:
        group = QSharedPointer<KnxGroup>::create(QString());
        break;
    default:
        group = QSharedPointer<Notification>::create(QString());
        break;
    }
    MatrixListModel matrix(group, true);
    QStringList rows;
    for (int row = 0; row < matrix.rowCount(); ++row) {
        const QModelIndex index = matrix.index(row);
        if (matrix.data(index, MatrixListModel::IsSeperatorRole).toBool()) {
            rows << "-";
            continue;
        }
        const auto type = QMetaEnum::fromType<StandardModuleModel::ModuleType>().keyToValue(
            matrix.data(index, MatrixListModel::ModuleTypeRole).toString().toLatin1());
        rows << QStringLiteral("%1:%2").arg(type).arg(matrix.data(index, MatrixListModel::ModIdRole).toInt());
    }
    return rows;
}

// A matrix shows every module but the control unit; the power module only in a notification matrix.
QStringList expectedMatrixRows(const QStringList& modules, EventGroupModel::Type groupType)
{
    QStringList rows;
    for (const QString& module : modules) {
        if (module == "66:66" || (module == "3:65" && groupType != EventGroupModel::NOTIFICATION)) {
            continue;
        }
        rows << module;
    }
    return rows;
}

const QList<EventGroupModel::Type> matrixTypes { EventGroupModel::SHEV, EventGroupModel::VENT, EventGroupModel::WEATHER,
    EventGroupModel::KNX, EventGroupModel::NOTIFICATION };

void addShapeRows()
{
    QTest::addColumn<bool>("powerModule");
    QTest::addColumn<int>("count");
}

// The data points of unit 0 as "protocol module name".
QStringList dataPointsOf(DataPointManager& dataPoints)
{
    QStringList result;
    for (const auto& container : dataPoints.getDataPointsOfCanId(0)) {
        result << QStringLiteral("data point %1 %2 %3")
                      .arg(container->getProtocol())
                      .arg(Bytes::signedByte(container->getModuleId()))
                      .arg(container->getName());
    }
    return result;
}

// What of a unit's files a save or a restore must give back as it was: the document's modules, groups and data
// points, and the modules the parameters announce.
QStringList heldByUnit(const SimControlUnit& unit, int canId)
{
    const QJsonObject document = QJsonDocument::fromJson(unit.file(canId, "meta.txt")).object();
    const QJsonObject parameters = QJsonDocument::fromJson(unit.file(canId, "sc.jsn")).object();
    QStringList held;
    // Each module by its unit, id, type and settings; what the program read of its firmware is no setting.
    for (const QJsonValue& module : document.value("moduleModels").toArray()) {
        QJsonObject settings = module.toObject();
        settings.remove("comVal");
        held << QString::fromUtf8(QJsonDocument(settings).toJson(QJsonDocument::Compact));
    }
    for (const char* key : { "eventGroupModels", "dataPointContainerModels" }) {
        held << QString::fromUtf8(QJsonDocument(document.value(key).toArray()).toJson(QJsonDocument::Compact));
    }
    for (const char* key : { "pminfo", "modconf", "canadr", "canmcnt" }) {
        held << QStringLiteral("%1 %2").arg(key).arg(
            QString::fromUtf8(QJsonDocument(QJsonArray { parameters.value(key) }).toJson(QJsonDocument::Compact)));
    }
    return held;
}

// The lone unit 0 of that shape on the simulated unit: its modules, their default groups and two data points, a
// bus detector on the control module and, where the unit has a KNX module, a KNX data point on it. The rig keeps
// what the program is to hold of it.
void simulateShape(Rig& rig, const QVector<int>& types)
{
    BatteryPacks packs(nullptr);
    ModuleManager modules(nullptr);
    EventGroupManager groups(nullptr);
    DataPointManager dataPoints(nullptr);
    modules.createModules(0, 0, types);
    QList<QSharedPointer<EventGroupModel>> defaults = Configuration::createDefaultEventGroups(modules.getModules(0));
    groups.addEventGroups(defaults);
    auto detector = dataPoints.addContainer(0, 0, DataPointContainerModel::BUS_DETECTOR, QStringLiteral("HSE"));
    detector->getModel()->addAddress(3);
    for (const auto& module : modules.getModules(0)) {
        if (module->getType() == Type::IMK) {
            auto knx = dataPoints.addContainer(
                0, module->getModuleId(), DataPointContainerModel::BUS_KNX, QStringLiteral("KNX"));
            knx->getModel()->addAddress(1);
            knx->getModel()->addOutputAddress(2);
            knx->getModel()->setIsVent(true);
            break;
        }
    }
    rig.unit.setUnit(simulatedUnit(0, 0, modules, groups, dataPoints));
    rig.expected.insert(0, describeUnit(&modules, &groups, 0) << dataPointsOf(dataPoints));
    rig.unit.setInstallation(0, 0);
    rig.unit.setRestartAwayMs(100);
    DataPointManager::setInstance(nullptr);
    EventGroupManager::setInstance(nullptr);
    ModuleManager::setInstance(nullptr);
    BatteryPacks::setInstance(nullptr);
}

} // namespace

class tst_UnitShapes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // Documents carry the time they were written: a fixed clock makes two of them comparable.
        Clock::setSource([]() { return QDateTime(QDate(2026, 3, 1), QTime(10, 30)); });
    }
    void cleanupTestCase() { Clock::setSource({}); }

    // Every shape through the paths that need no unit, each path on its own: the composition the parameters written
    // of the unit announce is the unit's own and the check changes nothing; the matrices and the tiles show each
    // module under its own id.
    void compositionOfEveryShape_data() { addEveryShapeRows(); }
    void compositionOfEveryShape()
    {
        QFETCH(bool, powerModule);
        QFETCH(int, count);
        ModuleManager* modules = shapeInRegistry(powerModule, count);
        QVERIFY(modules);
        const QStringList expected = expectedModules(powerModule, count);
        QCOMPARE(registered(1), expected);

        // The composition the unit's parameters announce, and the read's and the restore's check of it.
        const QVariantMap parameters
            = JsonInterpreter::toVariantMap(ModuleManager::buildCmParamsJson(modules->getModules(1), 1, 1, 1));
        QCOMPARE(parameters.value("pminfo").toInt(), powerModule ? 1 : 0);
        QVERIFY(UnitComposition::fromParameters(parameters) == UnitComposition::fromModules(modules->getModules(1)));
        Device device(nullptr, nullptr);
        const Device::Findings findings = device.checkModuleCompositionFrom(
            1, 1, modules->getModules(1), ModuleManager::getModuleTypesFromCmParams(parameters));
        QVERIFY2(findings.isEmpty(), qPrintable(QString::number(findings.size())));
        QCOMPARE(registered(1), expected);
        // Built from its parameters alone, the unit has the same modules.
        QStringList fromParameters;
        for (const auto& model : ModuleManager::createModulesFromCmParams(1, 1, parameters)) {
            fromParameters
                << QStringLiteral("%1:%2").arg(int(model->getType())).arg(Bytes::signedByte(model->getModuleId()));
        }
        QCOMPARE(fromParameters, expected);
    }

    void matricesOfEveryShape_data() { addEveryShapeRows(); }
    void matricesOfEveryShape()
    {
        QFETCH(bool, powerModule);
        QFETCH(int, count);
        QVERIFY(shapeInRegistry(powerModule, count));
        const QStringList expected = expectedModules(powerModule, count);
        for (EventGroupModel::Type groupType : matrixTypes) {
            QCOMPARE(matrixRows(groupType), expectedMatrixRows(expected, groupType));
        }
    }

    // The tiles: every module but the control unit, each under its own id, so that the module's updates (sent with
    // its id through its ui id) and a click reach that module.
    void tilesOfEveryShape_data() { addEveryShapeRows(); }
    void tilesOfEveryShape()
    {
        QFETCH(bool, powerModule);
        QFETCH(int, count);
        ModuleManager* modules = shapeInRegistry(powerModule, count);
        QVERIFY(modules);
        QVERIFY(mUnitView);
        const QStringList expected = expectedModules(powerModule, count);
        mViews->plugin->getModulesForOverview(1);
        QStringList tiles;
        QStringList tileTargets;
        // The view's tile list (the horizontal list makes delegates only for the tiles in sight).
        QObject* tileModel = mUnitView->property("tiles").value<QObject*>();
        QVERIFY(tileModel);
        QCOMPARE(tileModel->property("count").toInt(), expected.size() - 1);
        for (int i = 0; i < tileModel->property("count").toInt(); ++i) {
            QJSValue tile;
            QVERIFY(QMetaObject::invokeMethod(tileModel, "get", Q_RETURN_ARG(QJSValue, tile), Q_ARG(int, i)));
            tiles << QStringLiteral("%1:%2")
                         .arg(tile.property("moduleType").toInt())
                         .arg(tile.property("moduleId").toInt());
            // The module whose controller serves the tile's ui id.
            for (const auto& controller : modules->getModuleControllers().value(1)) {
                if (controller->getUiId() == tile.property("uiId").toInt()) {
                    tileTargets << QStringLiteral("%1:%2")
                                       .arg(int(controller->getModel()->getType()))
                                       .arg(Bytes::signedByte(controller->getModel()->getModuleId()));
                }
            }
        }
        QCOMPARE(tiles, expected.mid(1));
        QCOMPARE(tileTargets, expected.mid(1));
        QVERIFY2(mViews->views->warnings().isEmpty(), qPrintable(mViews->views->warnings().join('\n')));
    }

    // A backup of a unit without a power module (control module 0, drive module 1), restored onto that unit alone
    // and as the whole installation: its composition is the unit's own, so it is written, not refused.
    void backupOfAUnitWithoutPowerModule_data()
    {
        QTest::addColumn<int>("restored"); // 99: all units
        QTest::newRow("the unit alone") << 0;
        QTest::newRow("all units") << 99;
    }

    void backupOfAUnitWithoutPowerModule()
    {
        QFETCH(int, restored);
        dropViews();
        const QVector<int> types { Type::MM, Type::CM, Type::DM };
        Rig rig;
        rig.simulateUnits({ { 0, types } });
        QCOMPARE(QJsonDocument::fromJson(rig.unit.file(0, "sc.jsn")).object().value("pminfo").toInt(), 0);

        // The backup as the program writes it of such a unit.
        QTemporaryDir dir;
        const QString backup = QUrl::fromLocalFile(dir.filePath("backup.Q7")).toString();
        {
            BatteryPacks packs(nullptr);
            ModuleManager modules(nullptr);
            EventGroupManager groups(nullptr);
            DataPointManager dataPoints(nullptr);
            modules.createModules(0, 0, types);
            QList<QSharedPointer<EventGroupModel>> defaults
                = Configuration::createDefaultEventGroups(modules.getModules(0));
            groups.addEventGroups(defaults);
            const auto configuration = QSharedPointer<Configuration>::create(
                modules.getModules(0), groups.getEventGroupsOfCanId(0), dataPoints.getDataPointsOfCanId(0));
            const QVariantMap map = SavedConfigurationFile::build(QStringLiteral("test"), 0, { configuration });
            QFile file(QUrl(backup).toLocalFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            QDataStream stream(&file);
            stream << map;
            DataPointManager::setInstance(nullptr);
            EventGroupManager::setInstance(nullptr);
            ModuleManager::setInstance(nullptr);
            BatteryPacks::setInstance(nullptr);
        }
        const QVariantMap file = FileManager::readSavedMap(backup);
        QCOMPARE(SavedConfigurationFile::unitIds(file), QList<int> { 0 });
        rig.unit.setFile(0, "meta.txt", "{}");
        rig.unit.setFile(0, "main.c", "/* replaced */");

        QVERIFY(rig.findUnit());
        Configurator* plugin = rig.configurator.get();
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        QSignalSpy finished(plugin, &Configurator::finishedRestoreBackup);
        QSignalSpy messages(plugin, &Configurator::newStatusMessage);
        plugin->uiEventHappened(E::USER_PRESSED_START_CONFIGURATION_FROM_DIALOG, QVariantList { backup });
        if (restored == 99) {
            plugin->uiEventHappened(E::USER_PRESSED_RESTORE_BACKUP_ALL, QString());
        } else {
            plugin->uiEventHappened(E::USER_PRESSED_RESTORE_BACKUP, restored);
        }
        QVERIFY(finished.wait(3 * chainTimeoutMs) || !finished.isEmpty());
        QVERIFY2(!texts(messages).contains("#RestoreBackupCompositionDiffers"), qPrintable(texts(messages).join('\n')));
        QVERIFY2(texts(messages).contains("#EndRestoreBackup"), qPrintable(texts(messages).join('\n')));
        const QVariantMap written = Configuration::parseDocument(rig.unit.file(0, "meta.txt"));
        QCOMPARE(written.value("moduleModels"), SavedConfigurationFile::unitMap(file, 0).value("moduleModels"));
        QCOMPARE(written.value("eventGroupModels").toList().size(),
            SavedConfigurationFile::unitMap(file, 0).value("eventGroupModels").toList().size());
        QVERIFY(rig.unit.file(0, "main.c") != QByteArray("/* replaced */"));
        QCOMPARE(QJsonDocument::fromJson(rig.unit.file(0, "sc.jsn")).object().value("pminfo").toInt(), 0);
    }

    // A sample of shapes over both links: read, matrix, tiles, a save to the unit, a single and a full restore of a
    // backup, and the read back each time, the unit holding what it held.
    void throughTheUnit_data()
    {
        QTest::addColumn<bool>("usb");
        addShapeRows();
        for (bool usb : { false, true }) {
            for (bool powerModule : { true, false }) {
                for (int count : usb ? QList<int> { 1, 65 } : QList<int> { 1, 2, 3, 33, 65 }) {
                    QTest::addRow("%s, %s, %d modules", usb ? "USB HID" : "TCP",
                        powerModule ? "power module" : "no power module", count)
                        << usb << powerModule << count;
                }
            }
        }
    }

    void throughTheUnit()
    {
        QFETCH(bool, usb);
        QFETCH(bool, powerModule);
        QFETCH(int, count);
        dropViews();

        Rig rig;
        simulateShape(rig, shapeTypes(powerModule, count));
        const QStringList expected = expectedModules(powerModule, count);
        const QStringList heldBefore = heldByUnit(rig.unit, 0);
        rig.hid->setPresent(usb);
        QVERIFY(rig.findUnit());
        QCOMPARE(qobject_cast<UsbHidConnection*>(ControllerConnection::shared()) != nullptr, usb);
        Configurator* plugin = rig.configurator.get();

        // What differs after a step and its read back; empty when the unit and the program hold what they held.
        const auto readBack = [&](const QString& after) -> QString {
            if (!QTest::qWaitFor([&] { return !plugin->getDevice()->isBusy(); }, 3 * chainTimeoutMs) || !rig.load()) {
                return after + ": not read back";
            }
            if (registered(0) != expected) {
                return after + ": " + registered(0).join(' ');
            }
            const QStringList held = describeUnit(ModuleManager::instance(), EventGroupManager::instance(), 0)
                << dataPointsOf(*DataPointManager::instance());
            if (held != rig.expected.value(0)) {
                return after + ": " + held.join('\n');
            }
            if (heldByUnit(rig.unit, 0) != heldBefore) {
                return after + ":\n" + heldByUnit(rig.unit, 0).join('\n');
            }
            return QString();
        };

        QString difference = readBack("read");
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        for (EventGroupModel::Type groupType : matrixTypes) {
            QCOMPARE(matrixRows(groupType), expectedMatrixRows(expected, groupType));
        }
        QSignalSpy tiles(plugin, &Configurator::createModulesInViewLicenseView);
        plugin->getModulesForOverview(0);
        QCOMPARE(tiles.size(), 1);
        QVariantList ids;
        for (const QString& module : expected) {
            ids << module.section(':', 1).toInt();
        }
        QCOMPARE(tiles.first().at(3).toList(), ids);

        // Saved to the unit as it was read.
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        QSignalSpy messages(plugin, &Configurator::newStatusMessage);
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        plugin->uiEventHappened(E::USER_PRESSED_SAVE, QVariantList { false });
        QTRY_VERIFY_WITH_TIMEOUT(texts(messages).contains(QStringLiteral("#EndWritingRAWData"))
                || statuses(status).contains(MetaModule::SAVING_FAILED),
            3 * chainTimeoutMs);
        QVERIFY2(!statuses(status).contains(MetaModule::SAVING_FAILED), qPrintable(texts(messages).join('\n')));
        difference = readBack("saved");
        QVERIFY2(difference.isEmpty(), qPrintable(difference));

        // A backup of it, restored onto the unit alone and as the whole installation.
        QTemporaryDir dir;
        const QString backup = QUrl::fromLocalFile(dir.filePath("backup.Q7")).toString();
        plugin->saveConfigurationToFile(backup, false, true);
        QCOMPARE(SavedConfigurationFile::unitIds(FileManager::readSavedMap(backup)), QList<int> { 0 });
        for (int restored : { 0, 99 }) {
            QSignalSpy finished(plugin, &Configurator::finishedRestoreBackup);
            messages.clear();
            plugin->uiEventHappened(E::USER_PRESSED_START_CONFIGURATION_FROM_DIALOG, QVariantList { backup });
            if (restored == 99) {
                plugin->uiEventHappened(E::USER_PRESSED_RESTORE_BACKUP_ALL, QString());
            } else {
                plugin->uiEventHappened(E::USER_PRESSED_RESTORE_BACKUP, restored);
            }
            QVERIFY(finished.wait(3 * chainTimeoutMs) || !finished.isEmpty());
            QVERIFY2(texts(messages).contains("#EndRestoreBackup"), qPrintable(texts(messages).join('\n')));
            difference = readBack(restored == 99 ? "restored all" : "restored alone");
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
        }
    }

private:
    static void addEveryShapeRows()
    {
        addShapeRows();
        for (bool powerModule : { true, false }) {
            for (int count = 1; count <= ModuleManager::maxModuleListEntries; ++count) {
                QTest::addRow("%s, %d modules", powerModule ? "power module" : "no power module", count)
                    << powerModule << count;
            }
        }
    }

    // The shape as the registry's only unit, CAN id 1, with the view variant's unit view of it loaded once.
    ModuleManager* shapeInRegistry(bool powerModule, int count)
    {
        if (!mViews) {
            mViews = std::make_unique<ViewPluginRig::Rig>(ProductRegistry::KLV5200_PLUS_VIEW);
            mPacks = std::make_unique<BatteryPacks>(nullptr);
            mModules = std::make_unique<ModuleManager>(nullptr);
            mGroups = std::make_unique<EventGroupManager>(nullptr);
            mDataPoints = std::make_unique<DataPointManager>(nullptr);
            mUnitView = mViews->views->load(
                QStringLiteral("qrc:/Assets/Plugins/ViewLicence/LiveModuleView.qml"), { { "canId", 1 } });
        }
        ModuleManager* modules = ModuleManager::instance();
        if (modules) {
            modules->clear();
            modules->createModules(1, 1, shapeTypes(powerModule, count));
        }
        return modules;
    }

    // The views and registries of the shapes that need no unit, gone before a unit is simulated.
    void dropViews()
    {
        mUnitView = nullptr;
        mViews.reset();
        mDataPoints.reset();
        mGroups.reset();
        mModules.reset();
        mPacks.reset();
    }

    std::unique_ptr<ViewPluginRig::Rig> mViews;
    std::unique_ptr<BatteryPacks> mPacks;
    std::unique_ptr<ModuleManager> mModules;
    std::unique_ptr<EventGroupManager> mGroups;
    std::unique_ptr<DataPointManager> mDataPoints;
    QQuickItem* mUnitView = nullptr;
};

QTEST_MAIN(tst_UnitShapes)
#include "tst_UnitShapes.moc"
