/*
 * Pins down the two sensor type lookup tables by their size, the form of their values and a few
 * sample entries. Both tests also check that certain types are absent and that looking them up
 * yields 0.
 */
#include "picoc/SensorTypeTables.h"

#include <QtTest>

class tst_SensorTypeTables : public QObject
{
    Q_OBJECT

private slots:
    void eventBits();
    void defaultCommands();
};

void tst_SensorTypeTables::eventBits()
{
    QCOMPARE(SENSOR_TYPE_EVENT_BIT.size(), 59);
    int highestBit = 0;
    for (auto it = SENSOR_TYPE_EVENT_BIT.constBegin(); it != SENSOR_TYPE_EVENT_BIT.constEnd(); ++it) {
        // The unsigned type keeps the bit arithmetic below well defined even for the top bit.
        const quint32 mask = static_cast<quint32>(it.value());
        if (it.key() == 45) {
            QCOMPARE(mask, 0u); // NONE
            continue;
        }
        // A single set bit vanishes when ANDed with the value one below it: 0x80000 & 0x7FFFF is
        // 0. Zero would pass that test too, hence the separate check.
        QVERIFY2(mask != 0 && (mask & (mask - 1)) == 0, qPrintable(QString::number(it.key())));
        highestBit = qMax(highestBit, int(qCountTrailingZeroBits(mask)));
    }
    QCOMPARE(highestBit, 21);
    // Types sharing a bit are merged into one sensor of an event function.
    QCOMPARE(SENSOR_TYPE_EVENT_BIT.value(1), SENSOR_TYPE_EVENT_BIT.value(3));
    QCOMPARE(SENSOR_TYPE_EVENT_BIT.value(25), 0x200000);
    QCOMPARE(SENSOR_TYPE_EVENT_BIT.value(83), 0x80000);
    QCOMPARE(SENSOR_TYPE_EVENT_BIT.value(68), 0x20000);
    // Drive lines, relays and data points have no event bit.
    for (int type : { 24, 26, 27, 37, 44, 47, 48, 49, 85, 90, 1000 }) {
        // value() gives 0 for a missing key as well, so only contains() tells an unlisted type
        // from one listed with 0, such as 45.
        QVERIFY(!SENSOR_TYPE_EVENT_BIT.contains(type));
        QCOMPARE(SENSOR_TYPE_EVENT_BIT.value(type), 0);
    }
}

void tst_SensorTypeTables::defaultCommands()
{
    QCOMPARE(SENSOR_TYPE_DEFAULT_COMMAND.size(), 48);
    // Iterating the container yields its values, not its keys; 3 is not an accepted command.
    for (int command : SENSOR_TYPE_DEFAULT_COMMAND) {
        QVERIFY(command == 0 || command == 1 || command == 2 || command == 4);
    }
    QCOMPARE(SENSOR_TYPE_DEFAULT_COMMAND.value(34), 2);
    QCOMPARE(SENSOR_TYPE_DEFAULT_COMMAND.value(35), 1);
    QCOMPARE(SENSOR_TYPE_DEFAULT_COMMAND.value(45), 4);
    QCOMPARE(SENSOR_TYPE_DEFAULT_COMMAND.value(84), 4);
    QCOMPARE(SENSOR_TYPE_DEFAULT_COMMAND.value(19), 2);
    // Supply, battery, KNX-group and blocking sensors are not listed and read as STOP.
    for (int type : { 36, 73, 74, 75, 80, 81, 82 }) {
        QVERIFY(!SENSOR_TYPE_DEFAULT_COMMAND.contains(type));
        QCOMPARE(SENSOR_TYPE_DEFAULT_COMMAND.value(type), 0);
    }
}

QTEST_GUILESS_MAIN(tst_SensorTypeTables)
#include "tst_SensorTypeTables.moc"
