/*
 * Checks the firmware store against images built into the program and against small files written
 * to a temporary directory. Read-only tests share one lazily built store, while tests that load
 * files build their own, so a replaced image can't leak into another test. Loading goes from a
 * file path through parsing and size checks to an image, a used length, and a version and date
 * decoded from a four-byte block. The singleton test must run before the shared store exists,
 * because constructing a store registers it as the instance.
 */
#include "IntelHexTestData.h"
#include "managers/FirmwareImage.h"
#include "managers/FirmwareManager.h"

#include <QTemporaryDir>
#include <QtTest>
#include <limits>

namespace {

using IntelHexTestData::recordLine;
using IntelHexTestData::swapWords;

using Kind = FirmwareManager::Type;
using Module = StandardModuleModel::ModuleType;

} // namespace

class TestFirmwareManager : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Lives as long as the test object, so the built-in images are loaded once instead of once per
    // data row.
    QScopedPointer<FirmwareManager> loaded;

    // One store over the images compiled into the program, shared by the read-only checks.
    const FirmwareManager& shipped()
    {
        // Creation waits for the first caller. Building the store in initTestCase would already
        // set the global instance, and the first check in singleton() would fail.
        if (!loaded) {
            loaded.reset(new FirmwareManager);
        }
        return *loaded;
    }

    QString writeFile(const QString& name, const QByteArray& content)
    {
        // Opening write-only truncates, so a name used again by a later data row holds nothing of
        // the earlier content.
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly)) {
            // An empty path makes the following load fail, so a file that can't be created shows
            // up in the caller's checks.
            return QString();
        }
        file.write(content);
        // The file object closes and flushes when the function returns, so the store finds the
        // complete content when it opens the path.
        return file.fileName();
    }

private slots:
    // A failure here stops the whole run, since the loading tests can't work without the
    // directory.
    void initTestCase() { QVERIFY(dir.isValid()); }

    void singleton()
    {
        // Qt Test runs the slots in declaration order, so no other test has built a store yet.
        // Moving this test behind a user of shipped() would break this line.
        QVERIFY(!FirmwareManager::instance());
        {
            FirmwareManager manager;
            QCOMPARE(FirmwareManager::instance(), &manager);
            FirmwareManager::setInstance(nullptr);
            QVERIFY(!FirmwareManager::instance());
            // Registers the store again so that the check after the block proves something: the
            // pointer is null there because the destructor cleared it, not because of the earlier
            // setInstance(nullptr).
            FirmwareManager::setInstance(&manager);
        }
        QVERIFY(!FirmwareManager::instance());
    }

    void versionsAndDates_data()
    {
        QTest::addColumn<Module>("module");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("date");
        QTest::newRow("CM") << StandardModuleModel::CM << "1.5.1"
                            << "2.6.2022";
        QTest::newRow("IMK") << StandardModuleModel::IMK << "1.1.9"
                             << "3.6.2022";
        QTest::newRow("IDM") << StandardModuleModel::IDM << "1.1.3"
                             << "26.8.2021";
        // A module for which the store holds no program gives empty strings, not a version such as
        // 0.0.0. The same goes for the remaining rows, including NO_MODULE.
        QTest::newRow("KXM") << StandardModuleModel::KXM << ""
                             << "";
        QTest::newRow("CCC") << StandardModuleModel::CCC << ""
                             << "";
        QTest::newRow("DM") << StandardModuleModel::DM << ""
                            << "";
        QTest::newRow("MM") << StandardModuleModel::MM << ""
                            << "";
        QTest::newRow("NO_MODULE") << StandardModuleModel::NO_MODULE << ""
                                   << "";
    }

    void versionsAndDates()
    {
        QFETCH(Module, module);
        QFETCH(QString, version);
        QFETCH(QString, date);
        const FirmwareManager& manager = shipped();
        QCOMPARE(manager.getFirmwareVersion(module), version);
        QCOMPARE(manager.getFirmwareDate(module), date);
    }

    void imagesAndLengths_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("imageSize");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("sealed");
        // The control module image is a raw binary that fills its region of 0x78000 bytes, and its
        // used length is reported as 0. The hex-based kinds below report how much of the region is
        // really used.
        QTest::newRow("CM flash") << FirmwareManager::KLV5200_CM_FLASH << 0x78000 << 0 << false;
        // The region has 32768 bytes, of which 28672 (0x7000) are used. Sealed means that the last
        // used word, at offsets 28670 and 28671, holds a CRC.
        QTest::newRow("IMK flash") << FirmwareManager::KLV5200_IMK_FLASH << 32768 << 28672 << true;
        QTest::newRow("IDM flash") << FirmwareManager::KLV5200_IDM_FLASH << 32768 << 28672 << true;
        QTest::newRow("IMK EEPROM") << FirmwareManager::KLV5200_IMK_EEP << 2048 << 256 << false;
        QTest::newRow("IDM EEPROM") << FirmwareManager::KLV5200_IDM_EEP << 2048 << 120 << false;
        QTest::newRow("KXM flash") << FirmwareManager::KLV5200_KXM_FLASH << 0 << 0 << false;
        QTest::newRow("KXM EEPROM") << FirmwareManager::KLV5200_KXM_EEP << 0 << 0 << false;
        QTest::newRow("DM flash") << FirmwareManager::KLV5200_DM_FLASH << 0 << 0 << false;
        QTest::newRow("CCC EEPROM") << FirmwareManager::KLV5200_CCC_EEP << 0 << 0 << false;
    }

    void imagesAndLengths()
    {
        QFETCH(Kind, kind);
        QFETCH(int, imageSize);
        QFETCH(int, length);
        QFETCH(bool, sealed);
        const FirmwareManager& manager = shipped();
        const QByteArray image = manager.getFirmwareImage(kind);
        QCOMPARE(image.size(), imageSize);
        QCOMPARE(manager.getFirmwareLength(kind), length);
        if (sealed) {
            // The CRC in the last word of the used length makes the CRC over the whole used length zero.
            QCOMPARE(FirmwareImage::crc16(swapWords(image.left(length))), quint16(0));
            // Placeholder programs come with this word set to zero, so a nonzero value shows that
            // the store filled it in while loading. The CRC check alone would not tell a written
            // word from one that happened to fit.
            QVERIFY(image.mid(length - 2, 2) != QByteArray(2, '\0'));
        }
    }

    void firmwareTypes_data()
    {
        QTest::addColumn<Module>("module");
        QTest::addColumn<int>("flash");
        QTest::addColumn<int>("eep");
        // -1: left unchanged.
        QTest::newRow("DM") << StandardModuleModel::DM << 5 << 6;
        QTest::newRow("SM") << StandardModuleModel::SM << 1 << 2;
        QTest::newRow("PM") << StandardModuleModel::PM << 3 << 4;
        QTest::newRow("DMX") << StandardModuleModel::DMX << 7 << 8;
        QTest::newRow("WM") << StandardModuleModel::WM << 13 << 14;
        QTest::newRow("RM6") << StandardModuleModel::RM6 << 15 << 16;
        QTest::newRow("IMK") << StandardModuleModel::IMK << 17 << 18;
        QTest::newRow("IDM") << StandardModuleModel::IDM << 19 << 20;
        // KXM and CM set only the flash kind, so a caller must give its EEPROM variable a
        // meaningful value before the call.
        QTest::newRow("KXM") << StandardModuleModel::KXM << 21 << -1;
        QTest::newRow("ACVM") << StandardModuleModel::ACVM << 11 << 12;
        QTest::newRow("ACDM") << StandardModuleModel::ACDM << 9 << 10;
        QTest::newRow("CM") << StandardModuleModel::CM << 0 << -1;
        QTest::newRow("CCC") << StandardModuleModel::CCC << 23 << 24;
        QTest::newRow("MM") << StandardModuleModel::MM << -1 << -1;
        QTest::newRow("NO_MODULE") << StandardModuleModel::NO_MODULE << -1 << -1;
    }

    void firmwareTypes()
    {
        QFETCH(Module, module);
        QFETCH(int, flash);
        QFETCH(int, eep);
        const FirmwareManager& manager = shipped();
        // Values no module type maps to, to see which out-parameters were left alone.
        Kind flashKind = FirmwareManager::KLV5200_KXM_EEP;
        Kind eepKind = FirmwareManager::KLV5200_KXM_FLASH;
        manager.getFirmwareTypes(module, flashKind, eepKind);
        // A negative expectation turns into the starting value. For CM the flash kind must become
        // 0 while the EEPROM kind must still be KLV5200_KXM_FLASH.
        QCOMPARE(int(flashKind), flash < 0 ? int(FirmwareManager::KLV5200_KXM_EEP) : flash);
        QCOMPARE(int(eepKind), eep < 0 ? int(FirmwareManager::KLV5200_KXM_FLASH) : eep);
    }

    void flashSectors_data()
    {
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("sector");
        QTest::newRow("zero") << 0 << 0;
        // Addresses below the flash start are clamped to sector 0, just as those from the flash
        // end upwards are clamped to sector 7.
        QTest::newRow("negative") << -1 << 0;
        QTest::newRow("flash start") << 0x08000000 << 0;
        int boundary = 0x08000000;
        // Eight sectors have seven inner boundaries. Each gives two rows: the last byte before it
        // belongs to the lower sector and the boundary itself to the next, which catches an
        // off-by-one error in either direction.
        for (int sector = 0; sector < 7; ++sector) {
            boundary += FirmwareManager::sectorSizes[sector];
            const QByteArray name = QByteArray::number(boundary, 16);
            QTest::newRow(("below 0x" + name).constData()) << boundary - 1 << sector;
            QTest::newRow(("at 0x" + name).constData()) << boundary << sector + 1;
        }
        QTest::newRow("flash end") << 0x08100000 << 7;
        QTest::newRow("highest") << std::numeric_limits<int>::max() << 7;
    }

    void flashSectors()
    {
        QFETCH(int, address);
        QFETCH(int, sector);
        QCOMPARE(FirmwareManager::flashSector(address), sector);
    }

    void sectorLayoutMatchesTheControlModuleImage()
    {
        QCOMPARE(FirmwareManager::flashSector(0x08008000), 1);
        // The image starts at 0x08008000 and is 0x78000 bytes long, so its last byte is 0x0807FFFF
        // in sector 5. The next address, 0x08080000, opens sector 6, so a full image covers
        // sectors 1 to 5 exactly.
        QCOMPARE(FirmwareManager::flashSector(0x08008000 + 0x78000 - 1), 5);
        QCOMPARE(FirmwareManager::flashSector(0x08008000 + 0x78000), 6);
        QCOMPARE(FirmwareManager::flashSector(0x08000000 + FirmwareManager::sectorSizes[0]), 1);
    }

    void signedBuildNumber()
    {
        // The filler differs from the block below, so reading at a wrong offset would give another
        // version or date.
        QByteArray cm(0x1000, char(0x5A));
        // The build number is a signed byte, so 0x81 reads as -127. In the next byte, 0x15, the
        // high digit is the major and the low digit the minor version, 1.5.
        cm[456] = char(0x81);
        cm[457] = char(0x15);
        // The date is a little-endian word, here 0x2CC2: the top seven bits are the years since
        // 2000 (22), the next four the month (6) and the low five the day (2).
        cm[458] = char(0xC2);
        cm[459] = char(0x2C);
        FirmwareManager manager;
        manager.loadFirmware(FirmwareManager::KLV5200_CM_FLASH, writeFile(QStringLiteral("signed.bin"), cm));
        QCOMPARE(manager.getFirmwareVersion(StandardModuleModel::CM), QStringLiteral("1.5.-127"));
        QCOMPARE(manager.getFirmwareDate(StandardModuleModel::CM), QStringLiteral("2.6.2022"));
        // The control module image is kept byte for byte: not padded to its region, not
        // word-swapped and not given a CRC.
        QCOMPARE(manager.getFirmwareImage(FirmwareManager::KLV5200_CM_FLASH), cm);
    }

    void shortControlModuleImageReadsZeros()
    {
        FirmwareManager manager;
        // With 457 bytes, offset 456 is the last one present. The build reads 7, while the missing
        // version and date bytes count as zero, which gives 0.0.7 and day 0, month 0 of 2000.
        manager.loadFirmware(
            FirmwareManager::KLV5200_CM_FLASH, writeFile(QStringLiteral("short.bin"), QByteArray(457, char(0x07))));
        QCOMPARE(manager.getFirmwareVersion(StandardModuleModel::CM), QStringLiteral("0.0.7"));
        QCOMPARE(manager.getFirmwareDate(StandardModuleModel::CM), QStringLiteral("0.0.2000"));
    }

    void hexProgramFromFile()
    {
        // Five words of program, then build 0x81, version 2.3, date 14.11.2024 and the free CRC word.
        const QByteArray fileOrder
            = QByteArray::fromHex("00112233445566778899") + QByteArray::fromHex("81236E31") + QByteArray(2, '\0');
        FirmwareManager manager;
        manager.loadFirmware(FirmwareManager::KLV5200_IDM_FLASH,
            writeFile(QStringLiteral("small.hex"), recordLine(0, fileOrder) + ":00000001FF\r\n"));
        // Ten bytes of program, four of version block and two for the CRC make 16. The date bytes
        // 6E 31 form 0x316E, that is year 24, month 11, day 14.
        QCOMPARE(manager.getFirmwareLength(FirmwareManager::KLV5200_IDM_FLASH), 16);
        QCOMPARE(manager.getFirmwareVersion(StandardModuleModel::IDM), QStringLiteral("2.3.-127"));
        QCOMPARE(manager.getFirmwareDate(StandardModuleModel::IDM), QStringLiteral("14.11.2024"));
    }

    void damagedOrOversizedImagesAreRefused_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("log");

        QByteArray badChecksum = recordLine(0, QByteArray(16, char(0x11))) + recordLine(16, QByteArray(16, char(0x22)))
            + recordLine(32, QByteArray::fromHex("0109C32C0000"));
        // Overwrites the two checksum digits, which stand just before the line ending of the third
        // record. The first two records stay valid, so the message must name record 3.
        badChecksum.replace(badChecksum.size() - 4, 2, "00");
        QTest::newRow("bad checksum") << FirmwareManager::KLV5200_IMK_FLASH
                                      << QByteArray(badChecksum + ":00000001FF\r\n") << "invalid checksum in record 3";
        QTest::newRow("program past its region")
            << FirmwareManager::KLV5200_IDM_FLASH
            << QByteArray(recordLine(0, QByteArray(16, char(0x11))) + recordLine(0x7FFE, QByteArray(4, char(0x22))))
            << "beyond the image";
        QTest::newRow("EEPROM past its region")
            << FirmwareManager::KLV5200_IMK_EEP << QByteArray(recordLine(0x800, QByteArray(2, char(0x33))))
            << "beyond the image";
        QTest::newRow("program without a version block")
            << FirmwareManager::KLV5200_IMK_FLASH << QByteArray(recordLine(0, QByteArray(4, char(0x44))))
            << "too short";
        QTest::newRow("empty program") << FirmwareManager::KLV5200_IDM_FLASH << QByteArray() << "too short";
        // One byte more than the region holds.
        QTest::newRow("control module past its region")
            << FirmwareManager::KLV5200_CM_FLASH << QByteArray(0x78001, char(0x55)) << "flash region";
    }

    void damagedOrOversizedImagesAreRefused()
    {
        QFETCH(Kind, kind);
        QFETCH(QByteArray, content);
        QFETCH(QString, log);
        FirmwareManager manager;
        // The kind must start with a built-in image. Otherwise the empty result below would not
        // show that a refused load drops the previous image.
        QVERIFY(!manager.getFirmwareImage(kind).isEmpty());
        // An ignored message is also an expected one: the test fails if it never appears.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QRegularExpression::escape(log)));
        // Errors found while converting the hex text are followed by a second message saying that
        // the image was not loaded. The other refusals log just one.
        if (log.startsWith(QLatin1String("invalid")) || log.startsWith(QLatin1String("beyond"))) {
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("not loaded"));
        }
        // The name has no suffix, so the store can't tell the format from it.
        manager.loadFirmware(kind, writeFile(QStringLiteral("damaged"), content));
        QVERIFY(manager.getFirmwareImage(kind).isEmpty());
        QCOMPARE(manager.getFirmwareLength(kind), 0);
        Kind flash = FirmwareManager::KLV5200_KXM_EEP;
        Kind eep = FirmwareManager::KLV5200_KXM_EEP;
        // Finds the module whose flash kind was refused and checks that its version is gone too.
        // EEPROM kinds match no module here, as they carry no version.
        for (const Module module : { StandardModuleModel::CM, StandardModuleModel::IMK, StandardModuleModel::IDM }) {
            manager.getFirmwareTypes(module, flash, eep);
            if (flash == kind) {
                QCOMPARE(manager.getFirmwareVersion(module), QString());
            }
        }
    }

    void missingFileLeavesTheKindEmpty()
    {
        FirmwareManager manager;
        // The built-in image must go even though nothing replaces it, so a caller never sends the
        // old firmware in place of the chosen file.
        manager.loadFirmware(FirmwareManager::KLV5200_IMK_FLASH, dir.filePath(QStringLiteral("absent.hex")));
        QVERIFY(manager.getFirmwareImage(FirmwareManager::KLV5200_IMK_FLASH).isEmpty());
        QCOMPARE(manager.getFirmwareLength(FirmwareManager::KLV5200_IMK_FLASH), 0);
        QCOMPARE(manager.getFirmwareVersion(StandardModuleModel::IMK), QString());
    }

    void placeholdersAreRecognisable()
    {
        FirmwareManager manager;
        const QByteArray cm = manager.getFirmwareImage(FirmwareManager::KLV5200_CM_FLASH);
        // The control module image decides for the whole build: if it is a placeholder, the other
        // four must be placeholders as well.
        if (!FirmwareImage::isPlaceholder(cm)) {
            QSKIP("built with real firmware images");
        }
        for (const Kind kind : { FirmwareManager::KLV5200_IMK_FLASH, FirmwareManager::KLV5200_IMK_EEP,
                 FirmwareManager::KLV5200_IDM_FLASH, FirmwareManager::KLV5200_IDM_EEP }) {
            QVERIFY(FirmwareImage::isPlaceholder(manager.getFirmwareImage(kind)));
        }
    }
};

QTEST_GUILESS_MAIN(TestFirmwareManager)
#include "tst_FirmwareManager.moc"
