/*
 * Runs the battery pack catalogue through its public calls. A table of eight packs drives the main
 * test: a type number gives a look-up name, the name gives a pack, and the pack's charger values
 * must lead back to the same pointer. The other tests cover failed look-ups, a pack's map and list
 * forms, copying, and the static instance. Constructing a catalogue makes it the instance, so the
 * tests share that one pointer and it is cleared between them.
 */
#include "model/modules/BatteryPacks.h"

#include <QtTest>

// The catalogue of battery packs: look-up by name and by charger values, the pack's two forms and the instance.
class TestBatteryPacks : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row, so a catalogue built by an
    // earlier test cannot break the first check of newestCatalogueIsTheInstance.
    void cleanup() { BatteryPacks::setInstance(nullptr); }

    void catalogue_data()
    {
        QTest::addColumn<int>("batteryType");
        QTest::addColumn<QString>("lookupName");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("cp1");
        QTest::addColumn<int>("cp2");
        QTest::addColumn<int>("chargeDuration");
        // Values are streamed in the order of the columns above. In each row cp2 is 70 percent of
        // cp1, as 220 gives 154.
        QTest::newRow("2 Ah") << 0 << "2 Ah"
                              << "2" << 220 << 154 << 960;
        QTest::newRow("6 Ah") << 1 << "6 Ah"
                              << "6" << 600 << 420 << 960;
        QTest::newRow("7 Ah") << 2 << "7 Ah"
                              << "7" << 700 << 490 << 960;
        QTest::newRow("10 Ah") << 3 << "10 Ah"
                               << "10" << 1000 << 700 << 960;
        QTest::newRow("12 Ah") << 4 << "12 Ah"
                               << "12" << 1200 << 840 << 960;
        QTest::newRow("17 Ah") << 5 << "17 Ah"
                               << "17" << 1700 << 1190 << 960;
        QTest::newRow("24 Ah") << 6 << "24 Ah"
                               << "24" << 1800 << 1260 << 1439;
        QTest::newRow("38 Ah") << 7 << "38 Ah"
                               << "38" << 1800 << 1260 << 1440;
    }

    void catalogue()
    {
        QFETCH(int, batteryType);
        QFETCH(QString, lookupName);
        QFETCH(QString, name);
        QFETCH(int, cp1);
        QFETCH(int, cp2);
        QFETCH(int, chargeDuration);

        BatteryPacks packs(nullptr);
        QCOMPARE(BatteryPacks::lookupName(batteryType), lookupName);
        const BatteryPack* pack = packs.getBatteryPack(lookupName);
        QVERIFY(pack);
        QCOMPARE(pack->getName(), name);
        QCOMPARE(pack->getCp1(), cp1);
        QCOMPARE(pack->getCp2(), cp2);
        QCOMPARE(pack->getChargeDuration(), chargeDuration);
        // Every triple names exactly one pack: 24 Ah and 38 Ah differ only in the charge duration.
        QCOMPARE(packs.findBatteryPack(cp1, cp2, chargeDuration), pack);
        // The duration has to match exactly. For 24 Ah, 1439 + 1 is the duration of 38 Ah, so a
        // pack is found and only its name must differ; 220, 154 and 961 find none.
        QVERIFY(!packs.findBatteryPack(cp1, cp2, chargeDuration + 1)
            || packs.findBatteryPack(cp1, cp2, chargeDuration + 1)->getName() != name);
        // Pack names carry no unit; look-up names do.
        QVERIFY(!packs.getBatteryPack(name));
    }

    void unknownLookUpsGiveNull()
    {
        BatteryPacks packs(nullptr);
        QVERIFY(!packs.getBatteryPack(QStringLiteral("24")));
        QVERIFY(!packs.getBatteryPack(QStringLiteral("5 Ah")));
        QVERIFY(!packs.findBatteryPack(220, 154, 961));
        // The table's types run from 0 to 7, so 8 and -1 are the nearest numbers outside it.
        QCOMPARE(BatteryPacks::lookupName(8), QString());
        QCOMPARE(BatteryPacks::lookupName(-1), QString());
    }

    void packForms()
    {
        BatteryPacks packs(nullptr);
        BatteryPack* small = packs.getBatteryPack(QStringLiteral("2 Ah"));
        const QVariantMap expected
            = { { "cp1", 220 }, { "cp2", 154 }, { "charDur", 960 }, { "name", QStringLiteral("2") } };
        QCOMPARE(small->serialize(), expected);
        QCOMPARE(small->toVariantList(), QVariantList({ QStringLiteral("2"), 220, 154, 960 }));

        // A pack never reads itself from a map.
        small->deserialize({ { "cp1", 1 }, { "name", QStringLiteral("x") } });
        QCOMPARE(small->serialize(), expected);

        // The copy is independent of the catalogue's pack.
        const BatteryPack copy(small);
        QCOMPARE(copy.toVariantList(), small->toVariantList());
        QVERIFY(copy.parent() == nullptr);
        const BatteryPack empty;
        QCOMPARE(empty.getName(), QString());
        // The list order is name, cp1, cp2, charge duration, with zeros for a pack built without
        // values.
        QCOMPARE(empty.toVariantList(), QVariantList({ QString(), 0, 0, 0 }));
    }

    void newestCatalogueIsTheInstance()
    {
        QVERIFY(!BatteryPacks::instance());
        BatteryPacks first(nullptr);
        QCOMPARE(BatteryPacks::instance(), &first);
        {
            BatteryPacks second(nullptr);
            QCOMPARE(BatteryPacks::instance(), &second);
            QVERIFY(first.getBatteryPack(QStringLiteral("38 Ah")) != second.getBatteryPack(QStringLiteral("38 Ah")));
        }
        // The second catalogue is destroyed by now; the first one's packs are separate objects and
        // must still be found.
        QVERIFY(first.getBatteryPack(QStringLiteral("38 Ah")));
        BatteryPacks::setInstance(nullptr);
        QVERIFY(!BatteryPacks::instance());
    }
};

QTEST_GUILESS_MAIN(TestBatteryPacks)
#include "tst_BatteryPacks.moc"
