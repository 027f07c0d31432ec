#include "managers/EventGroupManager.h"
#include "managers/ModuleController.h"
#include "model/modules/MetaModule.h"

#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

namespace {

// A drive-like module of the test's own, holding the items whose edits have effects on the groups.
class DriveProbe : public StandardModuleModel
{
public:
    DriveProbe()
        : StandardModuleModel(QStringLiteral("DM"), 3, 1)
    {
        type = DM;
        specificValues.insert(DM_OPERATION_MODE, 0);
        specificValues.insert(DM_NOTIFICATION_CONTACT_1_BLOCKING_MODE, 0);
        specificValues.insert(DM_NOTIFICATION_CONTACT_2_BLOCKING_MODE, 0);
        specificValues.insert(DM_OFF_DELAY, 300);
    }
};

QVariantList packet(const QList<QVariant>& arguments)
{
    return arguments.at(1).toList();
}

} // namespace

// The controller of one module: pushes of items, the control unit's default name and the view's edits.
class TestModuleController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<EventGroupModel::Type>(); }

    void cleanup() { EventGroupManager::setInstance(nullptr); }

    void servesItsModel()
    {
        const QSharedPointer<StandardModuleModel> unit(new MetaModule(QStringLiteral("Halle"), 66, 2, 3));
        ModuleController controller(unit);
        QCOMPARE(controller.getModel(), unit);
        QCOMPARE(controller.getModuleId(), char(66));
        QCOMPARE(controller.getCanId(), char(2));
        QVERIFY(controller.parent() == nullptr);
    }

    void pushConfigItem()
    {
        const QSharedPointer<StandardModuleModel> module(new DriveProbe);
        ModuleController controller(module);
        QSignalSpy pushes(&controller, &TvController::changeProperty);

        QCOMPARE(controller.pushConfigItem(StandardModuleModel::DM_OFF_DELAY), QVariant(300));
        QCOMPARE(pushes.count(), 1);
        QCOMPARE(pushes.at(0).at(0).toString(), QStringLiteral("mUpdateData"));
        QCOMPARE(packet(pushes.at(0)), QVariantList({ 55, 300, 1, 3 }));

        QCOMPARE(controller.pushConfigItem(StandardModuleModel::NAME), QVariant(QStringLiteral("DM")));
        QCOMPARE(packet(pushes.at(1)), QVariantList({ 0, QStringLiteral("DM"), 1, 3 }));

        // An item the module does not hold: -1, nothing sent.
        QCOMPARE(controller.pushConfigItem(StandardModuleModel::WM_HIGH_THRESHOLD), QVariant(-1));
        QCOMPARE(pushes.count(), 2);
    }

    void loadDataPushesEveryItem()
    {
        const QSharedPointer<StandardModuleModel> module(new DriveProbe);
        ModuleController controller(module);
        QSignalSpy pushes(&controller, &TvController::changeProperty);
        controller.loadData();
        QList<int> items;
        for (const auto& arguments : pushes) {
            const QVariantList update = packet(arguments);
            items.append(update.at(0).toInt());
            QCOMPARE(update.at(1), module->getConfigItem(static_cast<StandardModuleModel::ConfigItems>(items.last())));
            QCOMPARE(update.mid(2), QVariantList({ 1, 3 }));
        }
        QCOMPARE(items, QList<int>({ 0, 1, 2, 3, 4, 5, 55, 62, 68, 69 }));
    }

    // A control unit with a default name shows the name of the current language after LOAD_DATA; the stored name
    // and the first push of a new view keep it.
    void defaultControlUnitNameFollowsTheLanguage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("moduleId");
        QTest::addColumn<QString>("shown");
        QTest::newRow("German default") << "Zentrale" << 66 << "Controlunit";
        QTest::newRow("Chinese default") << "设备" << 66 << "Controlunit";
        QTest::newRow("own name") << "Zentrale 2" << 66 << "Zentrale 2";
        QTest::newRow("not the control unit") << "Zentrale" << 3 << "Zentrale";
    }

    void defaultControlUnitNameFollowsTheLanguage()
    {
        QFETCH(QString, name);
        QFETCH(int, moduleId);
        QFETCH(QString, shown);
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/Assets/Translations/en.qm")));
        QCoreApplication::installTranslator(&english);

        const QSharedPointer<StandardModuleModel> unit(new MetaModule(name, static_cast<char>(moduleId), 0, 0));
        ModuleController controller(unit);
        QSignalSpy pushes(&controller, &TvController::changeProperty);
        controller.onPropertyChanged(QVariantList({ StandardModuleModel::LOAD_DATA, QString() }));
        QCOMPARE(pushes.count(), 0);
        QTRY_VERIFY(pushes.count() >= 6);
        QCOMPARE(packet(pushes.at(0)).at(0), QVariant(0));
        QCOMPARE(packet(pushes.at(0)).at(1), QVariant(shown));
        QCOMPARE(unit->getName(), name);

        controller.pushConfigItem(StandardModuleModel::NAME);
        QCOMPARE(packet(pushes.last()).at(1), QVariant(name));
        QCoreApplication::removeTranslator(&english);
    }

    void loadDataRequestIsNotStored()
    {
        const QSharedPointer<StandardModuleModel> module(new DriveProbe);
        const auto before = module->getSpecificValues();
        ModuleController controller(module);
        QSignalSpy matrix(&controller, &ModuleController::refreshMatrix);
        controller.onPropertyChanged(QVariantList({ 176, QString() }));
        controller.onPropertyChanged(QVariantList({ 55 }));
        controller.onPropertyChanged(QVariant());
        QCOMPARE(module->getSpecificValues(), before);
        QCOMPARE(matrix.count(), 0);
    }

    void editsReachTheModel_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("refresh");
        QTest::newRow("operation mode KNX") << 62 << QVariant(99) << true;
        QTest::newRow("operation mode clamp") << 62 << QVariant(1) << true;
        QTest::newRow("operation mode standard") << 62 << QVariant(0) << true;
        QTest::newRow("group blocking") << 68 << QVariant(1) << false;
        QTest::newRow("module blocking") << 69 << QVariant(0) << false;
        QTest::newRow("any other") << 55 << QVariant(120) << false;
        QTest::newRow("value kept as sent") << 55 << QVariant(QStringLiteral("120")) << false;
    }

    void editsReachTheModel()
    {
        QFETCH(int, item);
        QFETCH(QVariant, value);
        QFETCH(bool, refresh);
        // The effects on the groups run only where a group registry exists; with one they must not disturb the
        // edit itself.
        for (bool withGroups : { false, true }) {
            QScopedPointer<EventGroupManager> groups(withGroups ? new EventGroupManager(nullptr) : nullptr);
            const QSharedPointer<StandardModuleModel> module(new DriveProbe);
            ModuleController controller(module);
            QSignalSpy matrix(&controller, &ModuleController::refreshMatrix);
            controller.onPropertyChanged(QVariantList({ item, value }));
            QCOMPARE(module->getConfigItem(static_cast<StandardModuleModel::ConfigItems>(item)), value);
            QCOMPARE(matrix.count(), refresh ? 1 : 0);
            if (refresh) {
                QCOMPARE(matrix.at(0).at(0).value<EventGroupModel::Type>(), EventGroupModel::NONE);
            }
            EventGroupManager::setInstance(nullptr);
        }
    }

    // An edit of an item the module lacks changes nothing, also the control unit's address on another module.
    void editsOfItemsNotHeldChangeNothing()
    {
        const QSharedPointer<StandardModuleModel> module(new DriveProbe);
        ModuleController controller(module);
        const auto before = module->getSpecificValues();
        controller.onPropertyChanged(QVariantList({ StandardModuleModel::MM_CAN_ADDRESS, 5 }));
        controller.onPropertyChanged(QVariantList({ StandardModuleModel::MM_WIFI_PASSWORD, QStringLiteral("pw") }));
        QCOMPARE(module->getSpecificValues(), before);
        QCOMPARE(controller.getCanId(), char(1));

        const QSharedPointer<StandardModuleModel> unit(new MetaModule(QString(), 66, 1, 2));
        ModuleController unitController(unit);
        unitController.onPropertyChanged(QVariantList({ StandardModuleModel::MM_CAN_ADDRESS, 4 }));
        QCOMPARE(unitController.getCanId(), char(4));
    }
};

QTEST_GUILESS_MAIN(TestModuleController)
#include "tst_ModuleController.moc"
