#include "model/eventgroups/UnitConfigurationCheck.h"

#include <QJsonDocument>
#include <QtTest>

// Entries of the stored form in shapes its writer never makes, judged by the one check as the readers would take
// them: an entry that would be read as another unit's, or as an entry that was never there, is refused; a shape the
// readers pass over is not.
class TestStoredFormEdges : public QObject
{
    Q_OBJECT

private slots:
    void entries_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QByteArray>("lists");
        QTest::addColumn<QString>("refusedFor");

        QTest::newRow("data point cId as text")
            << 2 << QByteArray(R"("dataPointModels":[{"cId":"2"}])") << QString("DataPointOfAnotherUnit");
        QTest::newRow("data point cId as a double")
            << 2 << QByteArray(R"("dataPointModels":[{"cId":2.0}])") << QString();
        QTest::newRow("data point cId a fraction")
            << 2 << QByteArray(R"("dataPointModels":[{"cId":2.5}])") << QString("DataPointOfAnotherUnit");
        QTest::newRow("data point without cId")
            << 2 << QByteArray(R"("dataPointModels":[{"adr":[1]}])") << QString("DataPointOfAnotherUnit");
        QTest::newRow("data point no object")
            << 2 << QByteArray(R"("dataPointModels":[5])") << QString("DataPointOfAnotherUnit");
        QTest::newRow("addresses an object")
            << 2 << QByteArray(R"("dataPointModels":[{"cId":2,"adr":{"a":1}}])") << QString("ListInvalid");
        QTest::newRow("output addresses a text")
            << 2 << QByteArray(R"("dataPointModels":[{"cId":2,"oadr":"1,2"}])") << QString("ListInvalid");
        QTest::newRow("old actors list too long")
            << 2 << (R"("eventGroupModels":[{"type":1,"actors":[)" + repeated("{}", 4097) + "]}]")
            << QString("TooManyMembers");
        QTest::newRow("actors beside actuators too long")
            << 2 << (R"("eventGroupModels":[{"type":1,"actuators":[{}],"actors":[)" + repeated("{}", 4097) + "]}]")
            << QString("TooManyMembers");
        QTest::newRow("rules of a vent group typed as a double")
            << 2 << (R"("eventGroupModels":[{"type":2.0,"rules":[)" + repeated("{}", 1025) + "]}]")
            << QString("TooManyRules");
        QTest::newRow("group typed as text")
            << 2 << QByteArray(R"("eventGroupModels":[{"type":"2"}])") << QString("GroupTypeUnknown");
        QTest::newRow("members a list of lists")
            << 2 << (R"("eventGroupModels":[{"type":1,"sensors":[)" + repeated("[]", 10) + "]}]") << QString();
    }

    void entries()
    {
        QFETCH(int, unit);
        QFETCH(QByteArray, lists);
        QFETCH(QString, refusedFor);
        const QByteArray document = "{\"cId\":" + QByteArray::number(unit) + ",\"cCnt\":2," + lists + "}";
        const QVariantMap map = QJsonDocument::fromJson(document).toVariant().toMap();
        QVERIFY(!map.isEmpty());
        UnitConfigurationCheck::Place place;
        place.canId = unit;
        const QString problem = UnitConfigurationCheck::problem(map, place);
        // The parsed document's checked part, as the documents of a unit are read, judges the same.
        const QString partProblem = UnitConfigurationCheck::problem(
            UnitConfigurationCheck::checkedPart(QJsonDocument::fromJson(document).object()), place);
        if (refusedFor.isEmpty()) {
            QCOMPARE(problem, QString());
        } else {
            QVERIFY2(problem.contains(refusedFor), qPrintable(problem));
        }
        QCOMPARE(partProblem, problem);
    }

private:
    static QByteArray repeated(const QByteArray& entry, int count)
    {
        QByteArrayList entries;
        for (int i = 0; i < count; ++i) {
            entries.append(entry);
        }
        return entries.join(',');
    }
};

QTEST_GUILESS_MAIN(TestStoredFormEdges)
#include "tst_StoredFormEdges.moc"
