/*
 * Checks how the firmware manager loads an image, reads version and date out of it, compares them
 * with an installed version and puts them into a text. The tests share one manager instance and
 * the image loaded into it. The up-to-date and text tests expect the built-in image, so
 * versionBlock loads it again when it is done, and a failed load must leave it in place.
 */
#include "tq5/TQ5FirmwareManager.h"

#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

class tst_TQ5FirmwareManager : public QObject
{
    Q_OBJECT

private slots:
    void builtInImage();
    void versionBlock_data();
    void versionBlock();
    void missingFileKeepsTheImage();
    void isUpToDate_data();
    void isUpToDate();
    void infoTextInEnglish();
};

void tst_TQ5FirmwareManager::builtInImage()
{
    TQ5FirmwareManager* manager = TQ5FirmwareManager::instance();
    // Repeated calls must give the same object, because a load in one place has to be seen
    // everywhere else.
    QCOMPARE(manager, TQ5FirmwareManager::instance());
    QCOMPARE(manager->image().size(), 101091);
    QCOMPARE(manager->info(TQ5FirmwareManager::Name), QStringLiteral("firmware"));
    QCOMPARE(manager->info(TQ5FirmwareManager::File), QStringLiteral(":/TQ5/firmware"));
    QCOMPARE(manager->info(TQ5FirmwareManager::Version), QStringLiteral("2.1.3"));
    QCOMPARE(manager->info(TQ5FirmwareManager::Date), QStringLiteral("2022-03-01"));
}

void tst_TQ5FirmwareManager::versionBlock_data()
{
    QTest::addColumn<QByteArray>("head"); // bytes 1 to 3
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("date");

    QTest::newRow("raw image at 304") << QByteArray("PLA") << 304 << QByteArray::fromHex("0321612C") << "2.1.3"
                                      << "2022-03-01";
    // The rows fit this layout: byte 0 is the last version part, byte 1 holds the first two parts
    // in its high and low half, and bytes 2 and 3 form a little-endian date with 5 bits of day, 4
    // of month and the years since 2000 above. Here 0A 1F gives 1.15.10, and 0x3E3F gives day 31,
    // month 1, year 31.
    QTest::newRow("ELF file at 356") << QByteArray("ELF") << 356 << QByteArray::fromHex("0A1F3F3E") << "1.15.10"
                                     << "2031-01-31";
    // The date bytes 00 FF give day 0, which no month has, so the date text must be empty.
    QTest::newRow("no real day") << QByteArray("XYZ") << 304 << QByteArray::fromHex("000000FF") << "0.0.0"
                                 << "";
}

void tst_TQ5FirmwareManager::versionBlock()
{
    QFETCH(QByteArray, head);
    QFETCH(int, offset);
    QFETCH(QByteArray, block);
    QFETCH(QString, version);
    QFETCH(QString, date);

    // The block at the other offset holds something else, so reading the wrong place shows.
    QByteArray image(600, '\x77');
    // Each row gets this first byte, so bytes 1 to 3 alone decide: only with "ELF" after it is the
    // block read at 356.
    image[0] = 0x7F;
    image.replace(1, 3, head);
    image.replace(offset, 4, block);
    QTemporaryDir dir;
    QFile file(dir.filePath("tq5.img"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(image);
    // Closing writes out what is still buffered, so that load sees all 600 bytes.
    file.close();

    TQ5FirmwareManager* manager = TQ5FirmwareManager::instance();
    QVERIFY(manager->load(file.fileName()));
    QCOMPARE(manager->image(), image);
    QCOMPARE(manager->info(TQ5FirmwareManager::Name), QStringLiteral("tq5.img"));
    QCOMPARE(manager->info(TQ5FirmwareManager::File), file.fileName());
    QCOMPARE(manager->info(TQ5FirmwareManager::Version), version);
    QCOMPARE(manager->info(TQ5FirmwareManager::Date), date);
    QVERIFY(manager->load(QString::fromLatin1(TQ5FirmwareManager::resourcePath)));
}

void tst_TQ5FirmwareManager::missingFileKeepsTheImage()
{
    TQ5FirmwareManager* manager = TQ5FirmwareManager::instance();
    QVERIFY(!manager->load(QStringLiteral("/nonexistent/firmware")));
    // Size and version are still those of the built-in image, so a failed load must not clear
    // anything first.
    QCOMPARE(manager->image().size(), 101091);
    QCOMPARE(manager->info(TQ5FirmwareManager::Version), QStringLiteral("2.1.3"));
}

void tst_TQ5FirmwareManager::isUpToDate_data()
{
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<bool>("upToDate");

    // Against the built-in image: 2.1.3 of 2022-03-01.
    QTest::newRow("older version") << "2.1.2" << QDate(2030, 1, 1) << false;
    // The date matters only when the versions are equal: one day older is out of date, the same
    // day is not.
    QTest::newRow("same version, older date") << "2.1.3" << QDate(2022, 2, 28) << false;
    QTest::newRow("same version, same date") << "2.1.3" << QDate(2022, 3, 1) << true;
    // A higher version wins whatever its date.
    QTest::newRow("newer version, old date") << "2.1.4" << QDate(2000, 1, 1) << true;
    // Without a valid date the answer is true, although 1.0.0 is below 2.1.3.
    QTest::newRow("invalid installed date") << "1.0.0" << QDate() << true;
    // An empty string parses to a null version number, which must not count as an old version.
    QTest::newRow("no installed version") << "" << QDate(2020, 1, 1) << true;
}

void tst_TQ5FirmwareManager::isUpToDate()
{
    QFETCH(QString, installed);
    QFETCH(QDate, date);
    QFETCH(bool, upToDate);
    QCOMPARE(TQ5FirmwareManager::instance()->isUpToDate(QVersionNumber::fromString(installed), date), upToDate);
}

void tst_TQ5FirmwareManager::infoTextInEnglish()
{
    // With no translator installed, the text keys come out as they are, with their # signs.
    QCOMPARE(TQ5FirmwareManager::instance()->infoText(),
        QStringLiteral("#FirmwareInfo: #Name: firmware #Version: 2.1.3 #Date: 2022-03-01"));
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/Assets/Translations/en.qm")));
    QCoreApplication::installTranslator(&english);
    // The text is put together on each call, so the new translator takes effect without another
    // load.
    QCOMPARE(TQ5FirmwareManager::instance()->infoText(),
        QStringLiteral("firmware information: name: firmware Version: 2.1.3 Date: 2022-03-01"));
    QCoreApplication::removeTranslator(&english);
}

QTEST_GUILESS_MAIN(tst_TQ5FirmwareManager)
#include "tst_TQ5FirmwareManager.moc"
