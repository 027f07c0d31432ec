/*
 * Checks the placeholder firmware resources directly, without going through the store. Raw
 * binaries are compared by size and by the version block at a fixed offset, while hex files are
 * first converted by FirmwareImage and then checked for used length, padding and version block.
 * The initial check skips the whole run when the control module image is not a placeholder, so the
 * exact sizes and versions here apply to placeholders only.
 */
#include "managers/FirmwareImage.h"

#include <QtTest>

// The build compiles stand-in firmware images into the program when no real ones are supplied. They must have the
// layout the program reads, so that the store and the update paths work on them exactly as on the real files.
class TestFirmwarePlaceholders : public QObject
{
    Q_OBJECT

    static QByteArray read(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            // A missing resource gives an empty array, which initTestCase and the size comparison
            // both report.
            return QByteArray();
        }
        return file.readAll();
    }

private slots:
    void initTestCase()
    {
        const QByteArray cm = read(QStringLiteral(":/Firmwares/cm.bin"));
        QVERIFY(!cm.isEmpty());
        if (!FirmwareImage::isPlaceholder(cm)) {
            // Skipping in initTestCase skips every test function of the class.
            QSKIP("built with real firmware images");
        }
    }

    void binaryImages_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("versionAt");
        QTest::addColumn<QByteArray>("versionBlock");
        QTest::newRow("control module") << ":/Firmwares/cm.bin" << 0x78000 << 456 << QByteArray::fromHex("0115C22C");
        QTest::newRow("TQ5") << ":/TQ5/firmware" << 101091 << 304 << QByteArray::fromHex("0321612C");
    }

    void binaryImages()
    {
        QFETCH(QString, path);
        QFETCH(int, size);
        QFETCH(int, versionAt);
        QFETCH(QByteArray, versionBlock);
        const QByteArray image = read(path);
        QCOMPARE(image.size(), size);
        QCOMPARE(image.mid(versionAt, 4).toHex(), versionBlock.toHex());
        QVERIFY(FirmwareImage::isPlaceholder(image));
        // An ELF file has these letters at offsets 1 to 3, so this makes sure the resource is a
        // raw image.
        QVERIFY(image.mid(1, 3) != "ELF");
        // 0xFF is what erased flash reads as. Fewer than one byte in 64 may have it, which is
        // under 7680 for the control module image.
        QVERIFY(image.count(char(0xFF)) < image.size() / 64);
    }

    void hexImages_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("crLf");
        QTest::addColumn<int>("usedLength");
        QTest::addColumn<QByteArray>("versionBlock");
        // In the converted (word-swapped) order: version byte, build, date high byte, date low byte.
        QTest::newRow("KNX program") << ":/Firmwares/imk.hex" << 32768 << true << 0x7000
                                     << QByteArray::fromHex("11092CC3");
        QTest::newRow("KNX EEPROM") << ":/Firmwares/imk.eep" << 2048 << true << 256 << QByteArray();
        // The block 11 03 2B 1A means version 1.1, build 3 and date word 0x2B1A: year 21, month 8,
        // day 26.
        QTest::newRow("drive program") << ":/Firmwares/idm.hex" << 32768 << false << 0x7000
                                       << QByteArray::fromHex("11032B1A");
        QTest::newRow("drive EEPROM") << ":/Firmwares/idm.eep" << 2048 << false << 120 << QByteArray();
    }

    void hexImages()
    {
        QFETCH(QString, path);
        QFETCH(int, size);
        QFETCH(bool, crLf);
        QFETCH(int, usedLength);
        QFETCH(QByteArray, versionBlock);
        const QByteArray text = read(path);
        QVERIFY(text.endsWith(crLf ? ":00000001FF\r\n" : ":00000001FF\n"));
        // Line endings must not be mixed: either every newline belongs to a CR LF pair or none
        // does.
        QCOMPARE(text.count("\r\n"), crLf ? text.count('\n') : 0);

        FirmwareImage firmware(text);
        const QByteArray image = firmware.toBinary(size, 0);
        QVERIFY(!firmware.hasChecksumErrors());
        // Makes sense only after toBinary, which receives the size that the data is measured
        // against.
        QVERIFY(!firmware.hasDataBeyondSize());
        QCOMPARE(firmware.evenLength(), usedLength);
        QVERIFY(FirmwareImage::isPlaceholder(image));
        // Everything behind the used length must be 0xFF padding up to the full region.
        QCOMPARE(image.mid(usedLength), QByteArray(size - usedLength, char(0xFF)));
        if (!versionBlock.isEmpty()) {
            // The last six used bytes are the version block and the CRC word. With 0x7000 used,
            // the block starts at 0x6FFA and the CRC at 0x6FFE.
            QCOMPARE(image.mid(usedLength - 6, 4).toHex(), versionBlock.toHex());
            // The CRC word is still free in the file; the store fills it in when it loads the
            // program.
            QCOMPARE(image.mid(usedLength - 2, 2), QByteArray(2, '\0'));
        }
    }
};

QTEST_GUILESS_MAIN(TestFirmwarePlaceholders)
#include "tst_FirmwarePlaceholders.moc"
