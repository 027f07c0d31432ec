/*
 * Checks how a DataPointContainerModel stores addresses, puts sensors and actuators into modules,
 * and is written to and read from a map. The containers get no module pointer, only a unit and a
 * module number, so the modules must be registered with a ModuleManager for unit 1 before a
 * container can affect them. The tests then look at the modules themselves to see what a container
 * did. The last test feeds serialized entries to UnitConfigurationCheck, which limits the stored
 * address lists.
 */
#include "managers/ModuleManager.h"
#include "model/eventgroups/DataPointContainerModel.h"
#include "model/eventgroups/UnitConfigurationCheck.h"
#include "model/modules/StandardModuleModel.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

int countOf(const QSharedPointer<StandardModuleModel>& module, SensorActuator::Type type)
{
    int count = 0;
    for (const auto& element : module->getSensorsActuators()) {
        count += element->type() == type ? 1 : 0;
    }
    return count;
}

} // namespace

class TestDataPointContainerModel : public QObject
{
    Q_OBJECT

private:
    // Owns the manager of the running test; the shared pointers below keep the modules reachable
    // for the assertions.
    QScopedPointer<ModuleManager> modules;
    QSharedPointer<StandardModuleModel> cm;
    QSharedPointer<StandardModuleModel> imk;

private slots:
    // Qt Test calls this before each test function, so every test starts with new modules and
    // counts taken in one test cannot leak into the next.
    void init()
    {
        modules.reset(new ModuleManager(nullptr));
        cm = StandardModuleModel::createModule(StandardModuleModel::CM, QString(), 0, 1, 0);
        imk = StandardModuleModel::createModule(StandardModuleModel::IMK, QString(), 1, 1, 0);
        modules->addModules(1, { cm, imk });
    }

    // Destroys the manager after each test, so the next init() constructs its own when this one is
    // already gone.
    void cleanup() { modules.reset(); }

    void busDetector()
    {
        DataPointContainerModel container(1, 0, DataPointContainerModel::BUS_DETECTOR, QStringLiteral("HSE"), 7);
        QCOMPARE(container.getMode(), int(DataPointContainerModel::BUS_BGU));
        QVERIFY(container.isShev());
        QCOMPARE(container.getMaxAddresses(), 30);
        QCOMPARE(container.getVentSwitchMode(), int(DataPointContainerModel::IMPULSE));
        QCOMPARE(countOf(cm, SensorActuator::BUS_DATA_POINT), 0);
        // The first address creates the module's sensor; the second only extends the container's
        // list, so the count stays at 1.
        container.addAddress(5);
        QCOMPARE(countOf(cm, SensorActuator::BUS_DATA_POINT), 1);
        container.addAddress(6);
        QCOMPARE(countOf(cm, SensorActuator::BUS_DATA_POINT), 1);
        const auto sensor = cm->getSensorsFromType(EventGroupModel::SHEV, SensorActuator::BUS_DATA_POINT).first();
        QCOMPARE(sensor->uiId(), QStringLiteral("7"));

        // Clearing drops the record, not the module's sensor; a new entry is a new object the module refuses.
        container.clearAddresses();
        QCOMPARE(countOf(cm, SensorActuator::BUS_DATA_POINT), 1);
        container.addAddress(5);
        QCOMPARE(countOf(cm, SensorActuator::BUS_DATA_POINT), 1);
    }

    void knxInputsAndOutputs()
    {
        DataPointContainerModel container(1, 1, DataPointContainerModel::BUS_KNX, QStringLiteral("KNX"), 9);
        QCOMPARE(container.getMaxAddresses(), 24);
        container.addOutputAddress(3);
        QCOMPARE(countOf(imk, SensorActuator::KNX_DATA_POINT_ACTUATOR), 0);
        // An output address alone creates nothing. The actuator appears once the container also
        // has a use, here ventilation; the input address added later gets its sensor at once
        // because that use is already set.
        container.setIsVent(true);
        QCOMPARE(countOf(imk, SensorActuator::KNX_DATA_POINT_ACTUATOR), 1);
        QCOMPARE(countOf(imk, SensorActuator::KNX_DATA_POINT_SENSOR), 0);
        container.addAddress(1);
        QCOMPARE(countOf(imk, SensorActuator::KNX_DATA_POINT_SENSOR), 1);
        QCOMPARE(imk->getSensorsFromType(EventGroupModel::VENT, SensorActuator::KNX_DATA_POINT_SENSOR).size(), 1);
    }

    void addressLists()
    {
        DataPointContainerModel container(1, 1, DataPointContainerModel::BUS_KNX, QStringLiteral("KNX"), 9);
        QCOMPARE(container.getAddressesAsString(), QString());
        for (uint a : { 3u, 12u, 7u }) {
            container.addAddress(a);
        }
        QCOMPARE(container.getAddressesAsString(), QStringLiteral("3, 12, 7"));
        // The expected message has to be announced before the call that logs it, and the test
        // fails if it never comes.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("trying to delete an address: out of range -1"));
        container.removeAddress(-1);
        // Three addresses are stored, so the valid indexes are 0 to 2 and 3 is the first one past
        // the end.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("trying to delete an address: out of range 3"));
        container.removeAddress(3);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("trying to delete an output address: out of range 0"));
        container.removeOutputAddress(0);
        // The argument is an index, not an address: index 1 holds 12, which leaves 3 and 7.
        container.removeAddress(1);
        // The parentheses keep the macro from splitting the braced list at its comma.
        QCOMPARE(container.getAddresses(), (QVector<uint> { 3, 7 }));
        container.setAddress(1, 8);
        QCOMPARE(container.getAddresses(), (QVector<uint> { 3, 8 }));
    }

    void reading()
    {
        DataPointContainerModel container;
        container.deserialize(QVariantMap { { "group", 2 }, { "protocol", 0 }, { "uiId", "-5" } });
        QCOMPARE(container.getProtocol(), int(DataPointContainerModel::BUS_KNX));
        QCOMPARE(container.getVentSwitchMode(), 0);
        QCOMPARE(container.getUiId(), -5);

        DataPointContainerModel can(1, 0, DataPointContainerModel::BUS_CAN, QStringLiteral("CAN"), 4);
        QCOMPARE(can.getMaxAddresses(), 0);
        can.addAddress(1);
        can.setIsShev(true);
        QCOMPARE(countOf(cm, SensorActuator::BUS_DATA_POINT), 0);
        DataPointContainerModel read;
        read.deserialize(can.serialize());
        // The limit does not survive the round trip: the container built for CAN reports 0, the
        // one read back from its map 24.
        QCOMPARE(read.getMaxAddresses(), 24);
        QVERIFY(!can.serialize().contains("group"));
    }

    void goldenBusDetector()
    {
        // No module is registered for unit -56, yet the addresses are still recorded. The values
        // also show that a negative cId keeps its sign and a uiId above 127 stays unchanged.
        DataPointContainerModel container(-56, 0, DataPointContainerModel::BUS_DETECTOR, QStringLiteral("Flur"), 200);
        container.addAddress(2);
        container.addAddress(9);
        container.setDescription(QStringLiteral("EG"));
        // QJsonObject sorts its keys, so the text is stable and any renamed, added or retyped key
        // breaks the comparison.
        QCOMPARE(QJsonDocument(QJsonObject::fromVariantMap(container.serialize())).toJson(QJsonDocument::Compact),
            QByteArray("{\"adr\":[2,9],\"cId\":-56,\"desc\":\"EG\",\"isNotifi\":false,\"isShev\":true,\"isVent\":false,"
                       "\"isWeather\":false,\"mId\":0,\"mode\":1,\"name\":\"Flur\",\"oadr\":[],\"protocol\":0,"
                       "\"uiId\":200,\"vMode\":11}"));
    }

    // The addresses of a stored data point are bounded by the check of the stored configuration, which refuses a
    // longer list naming the unit, the data point entry and the limit; the reader reads every address it is handed.
    void addressesAreBoundedByTheCheck()
    {
        QVariantList many;
        for (int i = 0; i < DataPointContainerModel::maxStoredAddresses + 3; ++i) {
            many.append(i + 1);
        }
        for (const QString key : { "adr", "oadr" }) {
            QVariantMap entry = DataPointContainerModel(1, 0, DataPointContainerModel::BUS_KNX, "KNX", 3).serialize();
            // Replaces the empty list that serialize() wrote, so only one of the two lists is too
            // long in each pass.
            entry.insert(key, many);
            const QVariantMap own { { "cId", 1 }, { "dataPointModels", QVariantList { entry } } };
            QCOMPARE(UnitConfigurationCheck::problem(own, UnitConfigurationCheck::ownPlace(own)),
                QStringLiteral("#UnitConfigurationTooManyAddresses 1 1 %1 %2")
                    .arg(DataPointContainerModel::maxStoredAddresses + 3)
                    .arg(DataPointContainerModel::maxStoredAddresses));
        }
        DataPointContainerModel container;
        // Exactly the maximum, without the three surplus entries, must be read in full.
        container.deserialize(QVariantMap { { "adr", many.mid(0, DataPointContainerModel::maxStoredAddresses) } });
        QCOMPARE(container.getAddresses().size(), DataPointContainerModel::maxStoredAddresses);
    }
};

QTEST_GUILESS_MAIN(TestDataPointContainerModel)
#include "tst_DataPointContainerModel.moc"
