// The passwords of an installation whose units hold different ones, as a password write that reached only some of
// its units leaves them: each password opens the units that hold it, whatever the order the user enters them in and
// whatever the CAN ids (the units are kept in a hash, whose order must not decide anything).
#include "plugin/InstallationPasswords.h"

#include <QtTest>

class tst_InstallationPasswords : public QObject
{
    Q_OBJECT

private slots:
    // Unit "first" holds the digest of 1a, unit "second" that of 2b; the first unit's digest was read from it, the
    // second's written by the program in a write that failed on another unit, so neither counts as entered. The user
    // enters both, in either order, with a wrong password between and after them.
    void eachUnitsPasswordInTurnUnlocks_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<QStringList>("entered");
        const QList<QPair<int, int>> units { { 1, 2 }, { 2, 1 }, { 0, 5 }, { 5, 0 }, { 3, 17 }, { 17, 3 }, { 30, 9 } };
        for (const auto& pair : units) {
            for (const QStringList& order : { QStringList { "1a", "2b" }, QStringList { "2b", "1a" } }) {
                QTest::newRow(qPrintable(
                    QStringLiteral("units %1 and %2, %3 first").arg(pair.first).arg(pair.second).arg(order.first())))
                    << pair.first << pair.second << order;
            }
        }
    }

    void eachUnitsPasswordInTurnUnlocks()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(QStringList, entered);
        InstallationPasswords passwords;
        passwords.newInstallation();
        passwords.unitRead(char(first), InstallationPasswords::digestOf(QStringLiteral("1a")));
        passwords.unitWritten(char(second), InstallationPasswords::digestOf(QStringLiteral("2b")));
        passwords.writeEnded(false);
        passwords.connectedUnitIs(0, { char(first), char(second) });
        QVERIFY(passwords.isLocked());

        QVERIFY(!passwords.check(QStringLiteral("ffff")));
        QVERIFY(passwords.isLocked());
        QVERIFY2(passwords.check(entered.at(0)), "the password of one of the units is refused");
        QVERIFY2(passwords.isLocked(), "one unit's password opens a unit that holds another one");
        QVERIFY(!passwords.check(QStringLiteral("ffff")));
        QVERIFY2(passwords.check(entered.at(1)), "the password of the other unit is refused");
        QVERIFY2(!passwords.isLocked(), "both units' passwords entered, and the installation is still locked");

        // A wrong password, and the first one again, take nothing back.
        QVERIFY(!passwords.check(QStringLiteral("ffff")));
        QVERIFY(!passwords.isLocked());
        QVERIFY(passwords.check(entered.at(0)));
        QVERIFY(!passwords.isLocked());
    }

    // Units 1 (connected, read as CAN id 0) and 2 held 1a and 2b, both entered; the link is lost and every unit's
    // file is read again before the connected unit's id is told. Each unit back with a digest entered before stays
    // open, whichever unit is read first; a digest never entered locks.
    void everyUnitBackStaysOpen_data()
    {
        QTest::addColumn<QString>("connectedAfter");
        QTest::addColumn<QString>("secondAfter");
        QTest::addColumn<bool>("locked");
        QTest::newRow("both back with their passwords") << "1a"
                                                        << "2b" << false;
        QTest::newRow("the connected unit without one") << QString() << "2b" << false;
        QTest::newRow("unit 2 with the connected unit's") << "1a"
                                                          << "1a" << false;
        QTest::newRow("unit 2 with another one") << "1a"
                                                 << "c0de" << true;
    }

    void everyUnitBackStaysOpen()
    {
        QFETCH(QString, connectedAfter);
        QFETCH(QString, secondAfter);
        QFETCH(bool, locked);
        const auto digest = [](const QString& password) {
            return password.isEmpty() ? QString() : InstallationPasswords::digestOf(password);
        };
        InstallationPasswords passwords;
        passwords.newInstallation();
        passwords.unitRead(0, digest("1a"));
        passwords.unitRead(2, digest("2b"));
        passwords.connectedUnitIs(1, { 1, 2 });
        QVERIFY(passwords.check(QStringLiteral("1a")));
        QVERIFY(passwords.check(QStringLiteral("2b")));
        QVERIFY(!passwords.isLocked());

        passwords.newInstallation();
        passwords.unitRead(0, digest(connectedAfter));
        passwords.unitRead(2, digest(secondAfter));
        QVERIFY2(passwords.isLocked(), "units not told yet count as open");
        passwords.connectedUnitIs(1, { 1, 2 });
        QCOMPARE(passwords.isLocked(), locked);
        // What was entered for the installation before counts no more once every unit was read.
        passwords.unitWritten(2, digest("2b"));
        passwords.writeEnded(false);
        QCOMPARE(passwords.isLocked(), connectedAfter != "2b" && secondAfter != "2b");
    }

    // Units holding the same password are opened by one entry; units holding none by none.
    void sharedAndMissingPasswords()
    {
        InstallationPasswords passwords;
        passwords.newInstallation();
        QVERIFY(!passwords.check(QStringLiteral("1a")));
        passwords.unitRead(0, QString());
        passwords.connectedUnitIs(0, { 0 });
        QVERIFY(!passwords.isLocked());
        for (char canId : { 1, 2, 3 }) {
            passwords.unitWritten(canId, InstallationPasswords::digestOf(QStringLiteral("1a")));
        }
        passwords.writeEnded(false);
        QVERIFY(passwords.isLocked());
        QVERIFY(!passwords.check(QStringLiteral("2b")));
        QVERIFY(passwords.check(QStringLiteral("1A")));
        QVERIFY(!passwords.isLocked());
    }

    // The connected unit is read as CAN id 0 and, once its identification told its id, written under that id (1 of
    // units 1 and 2): it is one unit, and only what it was last given counts. A write that reached it alone leaves
    // unit 2 on the old password.
    void connectedUnitKeptOnce_data()
    {
        QTest::addColumn<bool>("secondWritten");
        QTest::newRow("written to both") << true;
        QTest::newRow("written to the connected unit only") << false;
    }

    void connectedUnitKeptOnce()
    {
        QFETCH(bool, secondWritten);
        InstallationPasswords passwords;
        passwords.newInstallation();
        passwords.unitRead(0, InstallationPasswords::digestOf(QStringLiteral("1a")));
        passwords.unitRead(2, InstallationPasswords::digestOf(QStringLiteral("1a")));
        passwords.connectedUnitIs(1, { 1, 2 });
        QVERIFY(passwords.check(QStringLiteral("1a")));
        passwords.unitWritten(1, InstallationPasswords::digestOf(QStringLiteral("2b")));
        if (secondWritten) {
            passwords.unitWritten(2, InstallationPasswords::digestOf(QStringLiteral("2b")));
        }
        passwords.writeEnded(secondWritten);
        QCOMPARE(passwords.hashes().size(), 2);
        QCOMPARE(passwords.check(QStringLiteral("1a")), !secondWritten);
        QVERIFY(passwords.check(QStringLiteral("2b")));
        QVERIFY(!passwords.isLocked());
    }

    // Each unit is in one of four lock states, and a unit not read is locked like one whose password was not entered:
    // from the start of the probe until the identification told the units, and for good when it failed before every
    // unit was read. Nothing probed (the offline variant) locks nothing.
    void unitNotReadIsLocked_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("locked");
        QTest::newRow("every unit read") << "all" << false;
        QTest::newRow("failed before the units were told") << "failed" << true;
        QTest::newRow("unit 3 of the units told not read") << "unit 3 missing" << true;
        QTest::newRow("a unit in its bootloader") << "bootloader" << false;
        QTest::newRow("no control-module information, the connected unit open") << "incompatible" << false;
    }

    void unitNotReadIsLocked()
    {
        QFETCH(QString, end);
        QFETCH(bool, locked);
        using L = InstallationPasswords::UnitLock;
        InstallationPasswords passwords;
        QVERIFY(!passwords.isLocked());
        QCOMPARE(passwords.unitLock(2), L::Open);

        passwords.newInstallation();
        QVERIFY2(passwords.isLocked(), "an installation not read yet counts as open");
        QCOMPARE(passwords.unitLock(0), L::NotRead);
        if (end == "bootloader") {
            passwords.unitsUntold({});
            QCOMPARE(passwords.isLocked(), locked);
            return;
        }
        passwords.unitRead(0, QString());
        QCOMPARE(passwords.unitLock(0), L::Open);
        if (end == "incompatible") {
            passwords.unitsUntold({ 0 });
            QCOMPARE(passwords.isLocked(), locked);
            return;
        }
        passwords.unitRead(2, InstallationPasswords::digestOf(QStringLiteral("2b")));
        QCOMPARE(passwords.unitLock(2), L::Secured);
        QVERIFY(passwords.check(QStringLiteral("2b")));
        QCOMPARE(passwords.unitLock(2), L::Entered);
        QCOMPARE(passwords.unitLock(3), L::NotRead);
        if (end != "failed") {
            if (end == "all") {
                passwords.unitRead(3, QString());
            }
            passwords.connectedUnitIs(1, { 1, 2, 3 });
            QCOMPARE(passwords.unitLock(1), L::Open);
        }
        QCOMPARE(passwords.isLocked(), locked);
        // A password entered opens no unit that was not read.
        QVERIFY(!passwords.check(QStringLiteral("3c")));
        QCOMPARE(passwords.isLocked(), locked);
        // Deleting the passwords opens the units read; a unit not read stays locked.
        passwords.allDeleted();
        QCOMPARE(passwords.unitLock(2), L::Open);
        QCOMPARE(passwords.isLocked(), locked);
    }
};

QTEST_GUILESS_MAIN(tst_InstallationPasswords)
#include "tst_InstallationPasswords.moc"
