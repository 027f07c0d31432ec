#include "model/eventgroups/UnitConfigurationCheck.h"

#include <QJsonDocument>
#include <QJsonObject>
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
            << 2 << QByteArray(R"("dataPointModels":[{"cId":"2","mId":0,"protocol":0,"uiId":1}])")
            << QString("#UnitConfigurationDataPointValueInvalid 2 1 cId 2");
        QTest::newRow("data point cId as a double")
            << 2 << QByteArray(R"("dataPointModels":[{"cId":2.0,"mId":0,"protocol":0,"uiId":1}])") << QString();
        QTest::newRow("data point cId a fraction")
            << 2 << QByteArray(R"("dataPointModels":[{"cId":2.5,"mId":0,"protocol":0,"uiId":1}])")
            << QString("#UnitConfigurationDataPointValueInvalid 2 1 cId 2.5");
        QTest::newRow("data point cId of another unit")
            << 2 << QByteArray(R"("dataPointModels":[{"cId":3,"mId":0,"protocol":0,"uiId":1}])")
            << QString("DataPointOfAnotherUnit 2 1 3");
        QTest::newRow("data point without cId")
            << 2 << QByteArray(R"("dataPointModels":[{"mId":0,"protocol":0,"uiId":1,"adr":[1]}])")
            << QString("#UnitConfigurationDataPointKeyMissing 2 1 cId");
        // Entries of the wrong kind are refused as such, not read as entries of defaults (in a lone unit a
        // bus-detector data point of unit 0, elsewhere one said to be of another unit).
        QTest::newRow("data point a number")
            << 2 << QByteArray(R"("dataPointModels":[5])") << QString("#UnitConfigurationDataPointInvalid 2 1 5");
        QTest::newRow("data point a list") << 2 << QByteArray(R"("dataPointModels":[[1,2]])")
                                           << QString("#UnitConfigurationDataPointInvalid 2 1 [...]");
        QTest::newRow("data point a text")
            << 2 << QByteArray(R"("dataPointModels":[{"cId":2,"mId":0,"protocol":0,"uiId":1},"x"])")
            << QString("#UnitConfigurationDataPointInvalid 2 2 x");
        QTest::newRow("lone unit's data point a number")
            << 0 << QByteArray(R"("dataPointModels":[5])") << QString("#UnitConfigurationDataPointInvalid 0 1 5");
        QTest::newRow("lone unit's data point a list") << 0 << QByteArray(R"("dataPointModels":[[1,2]])")
                                                       << QString("#UnitConfigurationDataPointInvalid 0 1 [...]");
        QTest::newRow("lone unit's data point a text")
            << 0 << QByteArray(R"("dataPointModels":["x"])") << QString("#UnitConfigurationDataPointInvalid 0 1 x");
        // A data point is always written with its unit, module, protocol and identifier; without one of them, or
        // with one of another kind, it would be read as a bus-detector data point of unit 0, module 0, id 0.
        QTest::newRow("lone unit's data point an empty map")
            << 0 << QByteArray(R"("dataPointModels":[{}])") << QString("#UnitConfigurationDataPointKeyMissing 0 1 cId");
        QTest::newRow("data point an empty map")
            << 2 << QByteArray(R"("dataPointModels":[{}])") << QString("#UnitConfigurationDataPointKeyMissing 2 1 cId");
        QTest::newRow("lone unit's data point without cId")
            << 0 << QByteArray(R"("dataPointModels":[{"mId":0,"protocol":0,"uiId":1,"adr":[1]}])")
            << QString("#UnitConfigurationDataPointKeyMissing 0 1 cId");
        QTest::newRow("lone unit's data point without mId")
            << 0 << QByteArray(R"("dataPointModels":[{"cId":0,"protocol":0,"uiId":1,"adr":[1]}])")
            << QString("#UnitConfigurationDataPointKeyMissing 0 1 mId");
        QTest::newRow("data point without protocol")
            << 2 << QByteArray(R"("dataPointModels":[{"cId":2,"mId":0,"uiId":1}])")
            << QString("#UnitConfigurationDataPointKeyMissing 2 1 protocol");
        QTest::newRow("data point without uiId")
            << 2 << QByteArray(R"("dataPointModels":[{"cId":2,"mId":0,"protocol":2}])")
            << QString("#UnitConfigurationDataPointKeyMissing 2 1 uiId");
        QTest::newRow("lone unit's data point cId a text")
            << 0 << QByteArray(R"("dataPointModels":[{"cId":"0","mId":0,"protocol":0,"uiId":1}])")
            << QString("#UnitConfigurationDataPointValueInvalid 0 1 cId 0");
        QTest::newRow("data point protocol a text")
            << 2 << QByteArray(R"("dataPointModels":[{"cId":2,"mId":0,"protocol":"2","uiId":1}])")
            << QString("#UnitConfigurationDataPointValueInvalid 2 1 protocol 2");
        QTest::newRow("data point protocol 3")
            << 2 << QByteArray(R"("dataPointModels":[{"cId":2,"mId":0,"protocol":3,"uiId":1}])")
            << QString("#UnitConfigurationDataPointValueInvalid 2 1 protocol 3");
        QTest::newRow("data point older protocol key a fraction")
            << 2 << QByteArray(R"("dataPointModels":[{"cId":2,"mId":0,"group":1.5,"uiId":1}])")
            << QString("#UnitConfigurationDataPointValueInvalid 2 1 group 1.5");
        // Older documents stored the protocol as "group" and had no "vMode"; the texts, flags and lists read as
        // empty when left out.
        QTest::newRow("data point protocol under its older key")
            << 2 << QByteArray(R"("dataPointModels":[{"cId":2,"mId":0,"group":2,"uiId":1}])") << QString();
        QTest::newRow("lone unit's data point of the keys it needs alone")
            << 0 << QByteArray(R"("dataPointModels":[{"cId":0,"mId":0,"protocol":0,"uiId":1}])") << QString();
        QTest::newRow("module a number") << 2 << QByteArray(R"("moduleModels":[5])")
                                         << QString("#UnitConfigurationModuleInvalid 2 1 5");
        // A module is always written with its unit, id and type; without one it would be a module of unit 0, the
        // first numbered module or a module of type 0. Its items read as the module's own when left out.
        QTest::newRow("module as written")
            << 2 << QByteArray(R"("moduleModels":[{"cId":2,"id":0,"type":22}])") << QString();
        QTest::newRow("module an empty map")
            << 2 << QByteArray(R"("moduleModels":[{}])") << QString("#UnitConfigurationModuleKeyMissing 2 1 cId");
        QTest::newRow("module without cId") << 2 << QByteArray(R"("moduleModels":[{"id":0,"type":22}])")
                                            << QString("#UnitConfigurationModuleKeyMissing 2 1 cId");
        QTest::newRow("lone unit's module without cId") << 0 << QByteArray(R"("moduleModels":[{"id":0,"type":22}])")
                                                        << QString("#UnitConfigurationModuleKeyMissing 0 1 cId");
        QTest::newRow("module without id")
            << 2 << QByteArray(R"("moduleModels":[{"cId":2,"id":0,"type":22},{"cId":2,"type":22}])")
            << QString("#UnitConfigurationModuleKeyMissing 2 2 id");
        QTest::newRow("module without type") << 2 << QByteArray(R"("moduleModels":[{"cId":2,"id":0}])")
                                             << QString("#UnitConfigurationModuleKeyMissing 2 1 type");
        // An item given twice, under two spellings of its number or in both item hashes: the reader would keep one
        // of the values and drop the other without a word.
        QTest::newRow("module item under two spellings")
            << 2 << QByteArray(R"("moduleModels":[{"cId":2,"id":66,"type":66,"comVal":{"0":"a","00":"b"}}])")
            << QString("#UnitConfigurationModuleItemTwice 2 1 0 0 00");
        QTest::newRow("module item with a sign")
            << 2
            << QByteArray(R"("moduleModels":[{"cId":2,"id":0,"type":22},{"cId":2,"id":1,"type":1,)"
                          R"("specVal":{"55":10,"+55":20}}])")
            << QString("#UnitConfigurationModuleItemTwice 2 2 55 +55 55");
        QTest::newRow("module item in both hashes")
            << 2 << QByteArray(R"("moduleModels":[{"cId":2,"id":65,"type":3,"comVal":{"23":1},"specVal":{"23":2}}])")
            << QString("#UnitConfigurationModuleItemTwice 2 1 23 23 23");
        QTest::newRow("module item under another spelling alone")
            << 2 << QByteArray(R"("moduleModels":[{"cId":2,"id":65,"type":3,"specVal":{"023":600,"x":1}}])")
            << QString();
        QTest::newRow("group a text") << 2 << QByteArray(R"("eventGroupModels":[{"type":1},"x"])")
                                      << QString("#UnitConfigurationGroupInvalid 2 2 x");
        QTest::newRow("sensor a number") << 2 << (R"("eventGroupModels":[{"type":1,"sensors":[)" + sensor + R"(,5]}])")
                                         << QString("#UnitConfigurationSensorInvalid 2 1 2 5");
        // A member is always written with the seven keys of its identity; without one it would name another
        // member (of unit 0, module 0, type 0, of no group kind, with an empty id) or be dropped on reading.
        QTest::newRow("sensor as written")
            << 2 << (R"("eventGroupModels":[{"type":1,"sensors":[)" + sensor + "]}]") << QString();
        QTest::newRow("sensor an empty map") << 2 << QByteArray(R"("eventGroupModels":[{"type":1,"sensors":[{}]}])")
                                             << QString("#UnitConfigurationSensorKeyMissing 2 1 1 cId");
        QTest::newRow("lone unit's sensor an empty map")
            << 0 << QByteArray(R"("eventGroupModels":[{"type":1,"sensors":[{}]}])")
            << QString("#UnitConfigurationSensorKeyMissing 0 1 1 cId");
        for (const char* key : { "cId", "mId", "saT", "egT", "modT", "st8", "uiId" }) {
            QTest::newRow(qPrintable(QStringLiteral("sensor without %1").arg(key)))
                << 2 << (R"("eventGroupModels":[{"type":1,"sensors":[)" + sensor + "," + without(sensor, key) + "]}]")
                << QString("#UnitConfigurationSensorKeyMissing 2 1 2 %1").arg(key);
            QTest::newRow(qPrintable(QStringLiteral("actuator without %1").arg(key)))
                << 2 << (R"("eventGroupModels":[{"type":2},{"type":2,"actuators":[)" + without(actuator, key) + "]}]")
                << QString("#UnitConfigurationActuatorKeyMissing 2 2 1 %1").arg(key);
        }
        QTest::newRow("old actor an empty map") << 2 << QByteArray(R"("eventGroupModels":[{"type":2,"actors":[{}]}])")
                                                << QString("#UnitConfigurationActuatorKeyMissing 2 1 1 cId");
        QTest::newRow("actuator a text") << 2 << QByteArray(R"("eventGroupModels":[{"type":1,"actuators":["x"]}])")
                                         << QString("#UnitConfigurationActuatorInvalid 2 1 1 x");
        QTest::newRow("old actor a list") << 2 << QByteArray(R"("eventGroupModels":[{"type":1,"actors":[[]]}])")
                                          << QString("#UnitConfigurationActuatorInvalid 2 1 1 [...]");
        QTest::newRow("rule a number") << 2 << QByteArray(R"("eventGroupModels":[{"type":2,"rules":[{},5]}])")
                                       << QString("#UnitConfigurationRuleInvalid 2 1 2 5");
        QTest::newRow("rule a text") << 2 << QByteArray(R"("eventGroupModels":[{"type":2,"rules":["x"]}])")
                                     << QString("#UnitConfigurationRuleInvalid 2 1 1 x");
        QTest::newRow("rule a list") << 2 << QByteArray(R"("eventGroupModels":[{"type":2,"rules":[[1,2]]}])")
                                     << QString("#UnitConfigurationRuleInvalid 2 1 1 [...]");
        QTest::newRow("rule a list nested 900 deep")
            << 2 << (R"("eventGroupModels":[{"type":2,"rules":[)" + QByteArray(900, '[') + QByteArray(900, ']') + "]}]")
            << QString("#UnitConfigurationRuleInvalid 2 1 1 [...]");
        // A rule's command is no action (0, as a new rule is written), open, close or block; its months are the twelve
        // month bits. A group's name is a text. Anything else would be read as another value.
        for (const char* value : { "0", "1", "3", "2.0" }) {
            QTest::newRow(qPrintable(QStringLiteral("rule command %1").arg(value)))
                << 2 << (R"("eventGroupModels":[{"type":2,"rules":[{"command":)" + QByteArray(value) + "}]}]")
                << QString();
        }
        for (const char* value : { "4", "9", "-1", "1.5", "\"close\"", "true" }) {
            QTest::newRow(qPrintable(QStringLiteral("rule command %1").arg(value)))
                << 2 << (R"("eventGroupModels":[{"type":2,"rules":[{},{"command":)" + QByteArray(value) + "}]}]")
                << QString("#UnitConfigurationRuleValueInvalid 2 1 2 command %1").arg(QString(value).remove('"'));
        }
        for (const char* value : { "0", "4095" }) {
            QTest::newRow(qPrintable(QStringLiteral("rule months %1").arg(value)))
                << 2 << (R"("eventGroupModels":[{"type":2,"rules":[{"months":)" + QByteArray(value) + "}]}]")
                << QString();
        }
        for (const char* value : { "4096", "8191", "-1", "\"4095\"" }) {
            QTest::newRow(qPrintable(QStringLiteral("rule months %1").arg(value)))
                << 2 << (R"("eventGroupModels":[{"type":2,"rules":[{"months":)" + QByteArray(value) + "}]}]")
                << QString("#UnitConfigurationRuleValueInvalid 2 1 1 months %1").arg(QString(value).remove('"'));
        }
        QTest::newRow("group name a list") << 2 << QByteArray(R"("eventGroupModels":[{"type":5,"name":["Hall"]}])")
                                           << QString("#UnitConfigurationGroupValueInvalid 2 1 name [...]");
        QTest::newRow("group name a number") << 2 << QByteArray(R"("eventGroupModels":[{"type":5,"name":12}])")
                                             << QString("#UnitConfigurationGroupValueInvalid 2 1 name 12");
        QTest::newRow("group name a text")
            << 2 << QByteArray(R"("eventGroupModels":[{"type":5,"name":"Hall"}])") << QString();
        QTest::newRow("rules of a group that has none are not read")
            << 2 << QByteArray(R"("eventGroupModels":[{"type":1,"rules":[5]}])") << QString();
        QTest::newRow("address a text")
            << 2 << QByteArray(R"("dataPointModels":[{"cId":2,"mId":0,"protocol":0,"uiId":1,"adr":[3,"x"]}])")
            << QString("#UnitConfigurationAddressInvalid 2 1 2 x");
        QTest::newRow("address a fraction")
            << 2 << QByteArray(R"("dataPointModels":[{"cId":2,"mId":0,"protocol":0,"uiId":1,"adr":[1.5]}])")
            << QString("#UnitConfigurationAddressInvalid 2 1 1 1.5");
        QTest::newRow("address negative")
            << 2 << QByteArray(R"("dataPointModels":[{"cId":2,"mId":0,"protocol":0,"uiId":1,"adr":[-1]}])")
            << QString("#UnitConfigurationAddressInvalid 2 1 1 -1");
        QTest::newRow("output address a map")
            << 2 << QByteArray(R"("dataPointModels":[{"cId":2,"mId":0,"protocol":0,"uiId":1,"oadr":[{}]}])")
            << QString("#UnitConfigurationOutputAddressInvalid 2 1 1 {...}");
        QTest::newRow("addresses as written")
            << 2 << QByteArray(R"("dataPointModels":[{"cId":2,"mId":0,"protocol":0,"uiId":1,"adr":[0,3,30]}])")
            << QString();
        QTest::newRow("addresses an object")
            << 2 << QByteArray(R"("dataPointModels":[{"cId":2,"mId":0,"protocol":0,"uiId":1,"adr":{"a":1}}])")
            << QString("ListInvalid");
        QTest::newRow("output addresses a text")
            << 2 << QByteArray(R"("dataPointModels":[{"cId":2,"mId":0,"protocol":0,"uiId":1,"oadr":"1,2"}])")
            << QString("ListInvalid");
        QTest::newRow("old actors list too long")
            << 2 << (R"("eventGroupModels":[{"type":1,"actors":[)" + repeated("{}", 4097) + "]}]")
            << QString("TooManyMembers");
        QTest::newRow("actors beside actuators too long")
            << 2
            << (R"("eventGroupModels":[{"type":1,"actuators":[)" + actuator + R"(],"actors":[)" + repeated("{}", 4097)
                   + "]}]")
            << QString("TooManyMembers");
        QTest::newRow("rules of a vent group typed as a double")
            << 2 << (R"("eventGroupModels":[{"type":2.0,"rules":[)" + repeated("{}", 1025) + "]}]")
            << QString("TooManyRules");
        QTest::newRow("group typed as text")
            << 2 << QByteArray(R"("eventGroupModels":[{"type":"2"}])") << QString("GroupTypeUnknown");
        QTest::newRow("members a list of lists")
            << 2 << (R"("eventGroupModels":[{"type":1,"sensors":[)" + repeated("[]", 10) + "]}]")
            << QString("#UnitConfigurationSensorInvalid 2 1 1 [...]");
        // Values are never rounded or wrapped into others: an id is 0 to 255 (-128 to -1 the writer's signed form
        // of 128 to 255; a module's own id narrower still), a count of units 0 to 30, and no fraction.
        QTest::newRow("module id a fraction") << 2 << QByteArray(R"("moduleModels":[{"cId":2,"type":3,"id":2.5}])")
                                              << QString("#UnitConfigurationModuleIdInvalid 2 1 2.5");
        QTest::newRow("module id 256") << 2 << QByteArray(R"("moduleModels":[{"cId":2,"type":3,"id":256}])")
                                       << QString("#UnitConfigurationModuleIdInvalid 2 1 256");
        QTest::newRow("module id -129") << 2 << QByteArray(R"("moduleModels":[{"cId":2,"type":3,"id":-129}])")
                                        << QString("#UnitConfigurationModuleIdInvalid 2 1 -129");
        QTest::newRow("module id a text") << 2 << QByteArray(R"("moduleModels":[{"cId":2,"type":3,"id":"3"}])")
                                          << QString("#UnitConfigurationModuleIdInvalid 2 1 3");
        // A module id names one of a unit's modules: 0 to 64 in list order, 65 the power module, 66 the unit.
        QTest::newRow("module id 255") << 2 << QByteArray(R"("moduleModels":[{"cId":2,"type":3,"id":255}])")
                                       << QString("#UnitConfigurationModuleIdInvalid 2 1 255");
        QTest::newRow("module id -1") << 2 << QByteArray(R"("moduleModels":[{"cId":2,"type":3,"id":-1}])")
                                      << QString("#UnitConfigurationModuleIdInvalid 2 1 -1");
        QTest::newRow("data point mId 300")
            << 2 << QByteArray(R"("dataPointModels":[{"cId":2,"mId":300,"protocol":0,"uiId":1}])")
            << QString("#UnitConfigurationDataPointIdInvalid 2 1 300");
        QTest::newRow("data point mId a fraction")
            << 2 << QByteArray(R"("dataPointModels":[{"cId":2,"mId":0.5,"protocol":0,"uiId":1}])")
            << QString("#UnitConfigurationDataPointIdInvalid 2 1 0.5");
        QTest::newRow("data point mId -1")
            << 2 << QByteArray(R"("dataPointModels":[{"cId":2,"mId":-1,"protocol":0,"uiId":1}])") << QString();
        QTest::newRow("sensor mId 300") << 2
                                        << (R"("eventGroupModels":[{"type":1,"sensors":[)" + with(sensor, "mId", "300")
                                               + "]}]")
                                        << QString("#UnitConfigurationSensorIdInvalid 2 1 1 mId 300");
        QTest::newRow("actuator cId a fraction")
            << 2 << (R"("eventGroupModels":[{"type":2,"actuators":[)" + with(actuator, "cId", "1.5") + "]}]")
            << QString("#UnitConfigurationActuatorIdInvalid 2 1 1 cId 1.5");
        QTest::newRow("data point uiId twice")
            << 2
            << QByteArray(
                   R"("dataPointModels":[{"cId":2,"mId":0,"protocol":0,"uiId":7},{"cId":2,"mId":0,"protocol":0,"uiId":8},{"cId":2,"mId":0,"protocol":0,"uiId":7}])")
            << QString("#UnitConfigurationDataPointUiIdTwice 2 3 7");
        QTest::newRow("data point uiId twice, once unsigned")
            << 2
            << QByteArray(
                   R"("dataPointModels":[{"cId":2,"mId":0,"protocol":0,"uiId":-1},{"cId":2,"mId":0,"protocol":0,"uiId":4294967295}])")
            << QString("#UnitConfigurationDataPointUiIdTwice 2 2 4294967295");
        QTest::newRow("data point uiId 0 twice")
            << 2
            << QByteArray(
                   R"("dataPointModels":[{"cId":2,"mId":0,"protocol":0,"uiId":0},{"cId":2,"mId":0,"protocol":0,"uiId":0}])")
            << QString("#UnitConfigurationDataPointUiIdTwice 2 2 0");
        QTest::newRow("data point uiId a fraction")
            << 2 << QByteArray(R"("dataPointModels":[{"cId":2,"mId":0,"protocol":0,"uiId":1.5}])")
            << QString("#UnitConfigurationDataPointUiIdInvalid 2 1 1.5");
        QTest::newRow("data point uiId a text")
            << 2 << QByteArray(R"("dataPointModels":[{"cId":2,"mId":0,"protocol":0,"uiId":"x"}])")
            << QString("#UnitConfigurationDataPointUiIdInvalid 2 1 x");
        QTest::newRow("count -1") << 2 << QByteArray(R"("cCnt":-1)") << QString("#UnitConfigurationCountInvalid 2 -1");
        QTest::newRow("count a text") << 2 << QByteArray(R"("cCnt":"x")")
                                      << QString("#UnitConfigurationCountInvalid 2 x");
        QTest::newRow("count 31") << 2 << QByteArray(R"("cCnt":31)") << QString("#UnitConfigurationCountInvalid 2 31");
        QTest::newRow("count a fraction")
            << 2 << QByteArray(R"("cCnt":2.5)") << QString("#UnitConfigurationCountInvalid 2 2.5");
        QTest::newRow("count 30") << 2 << QByteArray(R"("cCnt":30)") << QString();
    }

    void entries()
    {
        QFETCH(int, unit);
        QFETCH(QByteArray, lists);
        QFETCH(QString, refusedFor);
        const QByteArray count = lists.startsWith("\"cCnt\"") ? QByteArray() : QByteArray("\"cCnt\":2,");
        const QByteArray document = "{\"cId\":" + QByteArray::number(unit) + "," + count + lists + "}";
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
        } else if (refusedFor.startsWith('#')) {
            QCOMPARE(problem, refusedFor);
        } else {
            QVERIFY2(problem.contains(refusedFor), qPrintable(problem));
        }
        QCOMPARE(partProblem, problem);
    }

    // A stored value a refusal names is shown by its first 64 characters and its length, wherever it stands: a
    // value of megabytes would otherwise be copied whole into the dialog, the status box and every log.
    void hostileTextIsShownShort_data()
    {
        QTest::addColumn<QByteArray>("lists");
        QTest::addColumn<QString>("refusal");

        const QByteArray text = '"' + QByteArray(3 * 1024 * 1024, 'a') + '"';
        const QString shown = QString(64, 'a') + QStringLiteral("... (3145728 characters)");
        QTest::newRow("unit cId") << QByteArray(R"("cId":)" + text) << "#UnitConfigurationCanIdInvalid 2 " + shown;
        QTest::newRow("count") << QByteArray(R"("cId":2,"cCnt":)" + text)
                               << "#UnitConfigurationCountInvalid 2 " + shown;
        QTest::newRow("module type") << QByteArray(R"("cId":2,"moduleModels":[{"cId":2,"id":0,"type":)" + text + "}]")
                                     << "#UnitConfigurationModuleTypeUnknown 2 1 " + shown;
        QTest::newRow("module cId") << QByteArray(R"("cId":2,"moduleModels":[{"id":0,"type":3,"cId":)" + text + "}]")
                                    << "#UnitConfigurationModuleOfAnotherUnit 2 1 " + shown;
        QTest::newRow("module id") << QByteArray(R"("cId":2,"moduleModels":[{"cId":2,"type":3,"id":)" + text + "}]")
                                   << "#UnitConfigurationModuleIdInvalid 2 1 " + shown;
        QTest::newRow("control unit address")
            << QByteArray(R"("cId":2,"moduleModels":[{"cId":2,"id":66,"type":66,"specVal":{"10":)" + text + "}}]")
            << "#UnitConfigurationCanAddressInvalid 2 1 " + shown;
        QTest::newRow("group type") << QByteArray(R"("cId":2,"eventGroupModels":[{"type":)" + text + "}]")
                                    << "#UnitConfigurationGroupTypeUnknown 2 1 " + shown;
        QTest::newRow("sensor mId") << (R"("cId":2,"eventGroupModels":[{"type":1,"sensors":[)"
            + with(sensor, "mId", text) + "]}]")
                                    << "#UnitConfigurationSensorIdInvalid 2 1 1 mId " + shown;
        QTest::newRow("rule") << QByteArray(R"("cId":2,"eventGroupModels":[{"type":2,"rules":[)" + text + "]}]")
                              << "#UnitConfigurationRuleInvalid 2 1 1 " + shown;
        QTest::newRow("data point") << QByteArray(R"("cId":2,"dataPointModels":[)" + text + "]")
                                    << "#UnitConfigurationDataPointInvalid 2 1 " + shown;
        QTest::newRow("data point cId") << QByteArray(
            R"("cId":2,"dataPointModels":[{"mId":0,"protocol":0,"uiId":1,"cId":)" + text + "}]")
                                        << "#UnitConfigurationDataPointValueInvalid 2 1 cId " + shown;
        QTest::newRow("data point protocol")
            << QByteArray(R"("cId":2,"dataPointModels":[{"cId":2,"mId":0,"uiId":1,"protocol":)" + text + "}]")
            << "#UnitConfigurationDataPointValueInvalid 2 1 protocol " + shown;
        QTest::newRow("data point uiId") << QByteArray(
            R"("cId":2,"dataPointModels":[{"cId":2,"mId":0,"protocol":0,"uiId":)" + text + "}]")
                                         << "#UnitConfigurationDataPointUiIdInvalid 2 1 " + shown;
        QTest::newRow("address") << QByteArray(
            R"("cId":2,"dataPointModels":[{"cId":2,"mId":0,"protocol":0,"uiId":1,"adr":[)" + text + "]}]")
                                 << "#UnitConfigurationAddressInvalid 2 1 1 " + shown;
    }

    void hostileTextIsShownShort()
    {
        QFETCH(QByteArray, lists);
        QFETCH(QString, refusal);
        const QByteArray document = "{" + lists + "}";
        UnitConfigurationCheck::Place place;
        place.canId = 2;
        const QString problem
            = UnitConfigurationCheck::problem(QJsonDocument::fromJson(document).toVariant().toMap(), place);
        QVERIFY2(problem.size() < 300, qPrintable(problem.left(300)));
        QCOMPARE(problem, refusal);
        QCOMPARE(UnitConfigurationCheck::problem(
                     UnitConfigurationCheck::checkedPart(QJsonDocument::fromJson(document).object()), place),
            refusal);
    }

    // In one read every vent group stands in every unit's document. A group met again is judged as it was, and a
    // group that differs from one met before only in a member is refused where it stands, in every document that
    // holds it, with its unit and number; also where the document's text holds brackets in a name, a name ending in
    // a backslash, white space, the same list under another key, or the list's key spelled with an escape.
    void groupsOfOneRead()
    {
        const QByteArray group = R"({"type":2,"name":"V","actuators":[)" + actuator + "]}";
        const QByteArray badGroup = R"({"type":2,"name":"V","actuators":[)" + with(actuator, "mId", "\"x\"") + "]}";
        const QByteArray shev = R"({"type":1,"name":"S","sensors":[)" + sensor + "]}";
        // A name of brackets and an escaped quote; a raw string would confuse moc here.
        const QByteArray oddName = "{\"type\":2,\"name\":\"],[{\\\"}\",\"actuators\":[" + actuator + "]}";
        const QByteArray nameEndingInBackslash = "{\"type\":2,\"name\":\"a\\\\\",\"actuators\":[" + actuator + "]}";
        const struct
        {
            int unit;
            QByteArray before;
            QByteArray groups;
            QString refusal;
            QByteArray listKey = "eventGroupModels";
        } documents[] = {
            { 1, "", group, QString() },
            { 2, "", group + "," + badGroup, QStringLiteral("#UnitConfigurationActuatorIdInvalid 2 2 1 mId x") },
            { 3, "", shev + "," + group, QString() },
            { 4, "", badGroup + "," + group, QStringLiteral("#UnitConfigurationActuatorIdInvalid 4 1 1 mId x") },
            { 5, "", group + "," + group, QString() },
            { 6, "", oddName + "," + badGroup, QStringLiteral("#UnitConfigurationActuatorIdInvalid 6 2 1 mId x") },
            { 7, R"("x":{"eventGroupModels":[)" + group + "]},", badGroup,
                QStringLiteral("#UnitConfigurationActuatorIdInvalid 7 1 1 mId x") },
            { 8, "", " " + group + " ,\n" + badGroup + " ",
                QStringLiteral("#UnitConfigurationActuatorIdInvalid 8 2 1 mId x") },
            { 9, "", group + "," + badGroup, QStringLiteral("#UnitConfigurationActuatorIdInvalid 9 2 1 mId x"),
                "eventGr\\u006fupModels" },
            { 10, "", nameEndingInBackslash + "," + badGroup,
                QStringLiteral("#UnitConfigurationActuatorIdInvalid 10 2 1 mId x") },
        };
        UnitConfigurationCheck::beginRead();
        for (const auto& document : documents) {
            const QByteArray text = "{\"cId\":" + QByteArray::number(document.unit) + R"(,"cCnt":9,)" + document.before
                + "\"" + document.listKey + "\":[" + document.groups + "]}";
            UnitConfigurationCheck::Place place;
            place.canId = document.unit;
            const QString problem
                = UnitConfigurationCheck::problem(QJsonDocument::fromJson(text).toVariant().toMap(), place);
            QCOMPARE(problem, document.refusal);
            const QJsonObject parsed = QJsonDocument::fromJson(text).object();
            QCOMPARE(UnitConfigurationCheck::problem(UnitConfigurationCheck::checkedPart(parsed, text), place),
                document.refusal);
            QCOMPARE(
                UnitConfigurationCheck::problem(UnitConfigurationCheck::checkedPart(parsed), place), document.refusal);
        }
    }

    // What a read keeps of a document for the check: of each entry the values the check reads, and of the keys every
    // entry must hold only that it holds them. A document holds tens of thousands of group members; each is kept as
    // the two ids that name its module, never as the nine values it is written with. A module entry is kept whole
    // (its items are checked), a group by its kind and name with its lists, a rule by its command and months, a data
    // point by its unit, module, protocol (under either name) and identifier with its address lists.
    void checkedPartKeepsWhatTheCheckReads_data()
    {
        QTest::addColumn<QByteArray>("lists");
        // The keys to the entry: a top-level list, the entry's index, then inner list and index.
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QStringList>("kept");

        const QByteArray group = R"("eventGroupModels":[{"type":2,"name":"V","prio":4,"oDel":0,"cDel":5,)"
                                 R"("sensors":[)"
            + sensor + R"(],"actuators":[)" + actuator + R"(],"actors":[)" + actuator
            + R"(],"rules":[{"command":1,"months":4095,"days":127,"hour":8,"minute":30}]}])";
        const QStringList member { "cId", "mId" };
        QTest::newRow("module") << QByteArray(
            R"("moduleModels":[{"cId":2,"id":0,"type":1,"name":"DM","comVal":{"0":"DM"},"specVal":{"55":10}}])")
                                << QStringList { "moduleModels", "0" }
                                << QStringList { "cId", "id", "type", "name", "comVal", "specVal" };
        QTest::newRow("group") << group << QStringList { "eventGroupModels", "0" }
                               << QStringList { "type", "name", "sensors", "actuators", "actors", "rules" };
        QTest::newRow("sensor") << group << QStringList { "eventGroupModels", "0", "sensors", "0" } << member;
        QTest::newRow("actuator") << group << QStringList { "eventGroupModels", "0", "actuators", "0" } << member;
        QTest::newRow("actuator of an older document")
            << group << QStringList { "eventGroupModels", "0", "actors", "0" } << member;
        QTest::newRow("rule") << group << QStringList { "eventGroupModels", "0", "rules", "0" }
                              << QStringList { "command", "months" };
        QTest::newRow("data point") << QByteArray(
            R"("dataPointModels":[{"cId":2,"mId":0,"protocol":1,"uiId":7,"name":"d","desc":"",)"
            R"("mode":0,"isShev":true,"vMode":0,"adr":[1,2],"oadr":[3]}])")
                                    << QStringList { "dataPointModels", "0" }
                                    << QStringList { "cId", "mId", "protocol", "uiId", "adr", "oadr" };
        QTest::newRow("data point of an older document")
            << QByteArray(R"("dataPointModels":[{"cId":2,"mId":0,"group":1,"uiId":7,"name":"d","adr":[1]}])")
            << QStringList { "dataPointModels", "0" } << QStringList { "cId", "mId", "group", "uiId", "adr" };
    }

    void checkedPartKeepsWhatTheCheckReads()
    {
        QFETCH(QByteArray, lists);
        QFETCH(QStringList, path);
        QFETCH(QStringList, kept);
        const QJsonObject document = QJsonDocument::fromJson(R"({"cId":2,)" + lists + "}").object();
        QVERIFY(!document.isEmpty());
        QVariant stored = document.toVariantMap();
        QVariant part = UnitConfigurationCheck::checkedPart(document);
        for (int i = 0; i < path.size(); i += 2) {
            stored = stored.toMap().value(path.at(i)).toList().value(path.at(i + 1).toInt());
            part = part.toMap().value(path.at(i)).toList().value(path.at(i + 1).toInt());
        }
        const QVariantMap entry = stored.toMap();
        const QVariantMap carried = part.toMap();
        QVERIFY(!entry.isEmpty());
        QStringList keys;
        for (const QString& key : carried.keys()) {
            if (entry.contains(key)) {
                keys << key;
            }
        }
        keys.sort();
        kept.sort();
        QCOMPARE(keys, kept);
        for (const QString& key : kept) {
            if (entry.value(key).userType() != QMetaType::QVariantList) {
                QCOMPARE(carried.value(key), entry.value(key));
            }
        }
        // Judged the same as the whole document.
        UnitConfigurationCheck::Place place;
        place.canId = 2;
        QCOMPARE(UnitConfigurationCheck::problem(UnitConfigurationCheck::checkedPart(document), place),
            UnitConfigurationCheck::problem(document.toVariantMap(), place));
    }

private:
    // A member as the program writes it: a sensor of a unit's control module in a SHEV group, an actuator of its
    // drive module in a vent group.
    const QByteArray sensor = R"({"cId":2,"egT":1,"mId":0,"modT":22,"saT":0,"st8":2,"uiId":"0;1"})";
    const QByteArray actuator = R"({"cId":2,"egT":2,"mId":3,"modT":1,"saT":24,"st8":0,"uiId":"24;2;1"})";

    // The member with the key's value replaced by the text.
    static QByteArray with(const QByteArray& member, const char* key, const QByteArray& value)
    {
        QJsonObject object = QJsonDocument::fromJson(member).object();
        object.remove(QLatin1String(key));
        return "{\"" + QByteArray(key) + "\":" + value + ","
            + QJsonDocument(object).toJson(QJsonDocument::Compact).mid(1);
    }

    static QByteArray without(const QByteArray& member, const char* key)
    {
        QJsonObject object = QJsonDocument::fromJson(member).object();
        object.remove(QLatin1String(key));
        return QJsonDocument(object).toJson(QJsonDocument::Compact);
    }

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
