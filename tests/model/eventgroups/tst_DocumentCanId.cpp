// A lone unit's document read as the CAN id the unit is read under: everything of the unit it names moves with it,
// references to other units stay.
#include "model/eventgroups/DocumentCanId.h"
#include "model/modules/StandardModuleModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

namespace {

// A document of unit `unit` with a control unit whose address item (under the key given) is `address`, a drive
// module, a data point and a group whose members sit on the unit and on unit 4.
QJsonObject document(int unit, int address, int memberUnit, const QString& addressItem = QStringLiteral("10"))
{
    const QJsonObject controlUnit { { "type", StandardModuleModel::MM }, { "id", 66 }, { "cId", unit },
        { "specVal", QJsonObject { { addressItem, address }, { "11", 0 } } } };
    const QJsonObject drive { { "type", StandardModuleModel::DM }, { "id", 0 }, { "cId", unit },
        { "specVal", QJsonObject { { QString::number(StandardModuleModel::MM_CAN_ADDRESS), 7 } } } };
    const QJsonObject dataPoint { { "cId", unit }, { "mId", 0 }, { "protocol", 0 }, { "uiId", 1 },
        { "addr", QJsonArray { 1, 2 } } };
    const QJsonObject group { { "type", 1 },
        { "sensors", QJsonArray { QJsonObject { { "cId", memberUnit }, { "mId", 0 } } } },
        { "actuators", QJsonArray { QJsonObject { { "cId", 4 }, { "mId", 1 } } } } };
    return QJsonObject { { "cId", unit }, { "cCnt", 0 }, { "name", "North" },
        { "moduleModels", QJsonArray { controlUnit, drive } }, { "dataPointModels", QJsonArray { dataPoint } },
        { "eventGroupModels", QJsonArray { group } } };
}

} // namespace

class tst_DocumentCanId : public QObject
{
    Q_OBJECT

private slots:
    void named_data()
    {
        QTest::addColumn<QJsonObject>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("its own address") << QJsonObject { { "cId", 2 } } << 2;
        QTest::newRow("as a parsed number") << QJsonDocument::fromJson(R"({"cId":5.0})").object() << 5;
        QTest::newRow("without cId: a lone unit's own") << QJsonObject { { "name", "x" } } << 0;
        QTest::newRow("no CAN id") << QJsonObject { { "cId", 31 } } << -1;
        QTest::newRow("text") << QJsonObject { { "cId", "2" } } << -1;
    }

    void named()
    {
        QFETCH(QJsonObject, stored);
        QFETCH(int, expected);
        QCOMPARE(DocumentCanId::named(stored), expected);
    }

    void moved_data()
    {
        QTest::addColumn<QJsonObject>("stored");
        QTest::addColumn<int>("from");
        QTest::addColumn<QJsonObject>("expected");
        // The unit, its modules, the control unit's address item, its data points and the group members on it
        // move; the member on unit 4 and another module's item of the same number stay.
        QTest::newRow("own address 2 read as 0") << document(2, 2, 2) << 2 << document(0, 0, 0);
        QTest::newRow("unit 5 restored, read as 0") << document(5, 5, 5) << 5 << document(0, 0, 0);
        QTest::newRow("already 0") << document(0, 0, 0) << 0 << document(0, 0, 0);
        // A control unit whose address item names another unit is left for the check to refuse.
        QTest::newRow("address item of another unit") << document(2, 3, 2) << 2 << document(0, 3, 0);
        // The readers take an item key by its number: "010" names the address item as "10" does.
        QTest::newRow("address item spelled 010") << document(2, 2, 2, "010") << 2 << document(0, 0, 0, "010");
    }

    void moved()
    {
        QFETCH(QJsonObject, stored);
        QFETCH(int, from);
        QFETCH(QJsonObject, expected);
        QCOMPARE(DocumentCanId::moved(stored, from, 0), expected);
    }
};

QTEST_GUILESS_MAIN(tst_DocumentCanId)
#include "tst_DocumentCanId.moc"
