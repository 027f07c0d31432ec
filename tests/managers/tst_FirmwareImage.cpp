/*
 * Checks how Intel HEX text becomes a flash image and how that image is sealed with a CRC. Text
 * goes into a FirmwareImage, toBinary converts it for a given size and offset, and the tests then
 * read the even length and the error flags off the same object. The static helpers crc16,
 * insertCrc and isPlaceholder are tested on plain byte arrays. Byte order runs through it all: the
 * image holds each 16-bit word with its two bytes swapped relative to the HEX file.
 */
#include "IntelHexTestData.h"
#include "managers/FirmwareImage.h"

#include <QtTest>

namespace {

using IntelHexTestData::record;
using IntelHexTestData::swapWords;

} // namespace

// Qt Test runs each private slot as a test, except those ending in _data, which supply the rows
// for the slot of the same name.
class TestFirmwareImage : public QObject
{
    Q_OBJECT

private slots:
    void convertsRecords_data()
    {
        QTest::addColumn<QByteArray>("hex");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("expectedStart");
        QTest::addColumn<int>("expectedEvenLength");

        // Bytes that no record writes read 0xFF, so empty text still yields an image of the full
        // requested size.
        QTest::newRow("empty text") << QByteArray() << 16 << 0 << QByteArray(16, char(0xFF)) << 0;
        QTest::newRow("one record, words swapped")
            << QByteArray(":0400000001020304F2\r\n") << 8 << 0 << QByteArray::fromHex("02010403FFFFFFFF") << 4;
        QTest::newRow("end record writes nothing")
            << QByteArray(":00000001FF\r\n") << 4 << 0 << QByteArray(4, char(0xFF)) << 0;
        // Address 2 lands at index 3, the other half of its word, and index 2 stays 0xFF. The even
        // length is then 4.
        QTest::newRow("byte at an even address") << QByteArray(record(2, QByteArray::fromHex("AA")) + "\n") << 6 << 0
                                                 << QByteArray::fromHex("FFFFFFAAFFFF") << 4;
        // Address 3 lands at index 2, and the expected even length is 2, so this lone byte is not
        // counted in it.
        QTest::newRow("byte at an odd address") << QByteArray(record(3, QByteArray::fromHex("AA")) + "\n") << 6 << 0
                                                << QByteArray::fromHex("FFFFAAFFFFFF") << 2;
        QTest::newRow("offset: records below it leave no trace")
            << QByteArray(record(0x3FFE, QByteArray::fromHex("1122")) + "\n"
                   + record(0x4000, QByteArray::fromHex("3344")) + "\n:00000001FF\n")
            << 4 << 0x4000 << QByteArray::fromHex("4433FFFF") << 2;
        // The record at 0xFFF0 is empty; it only sets up the wrap. The next record, at address 0,
        // must appear at the start of an image taken from offset 0xFFF0 instead of being dropped
        // as lying below it.
        QTest::newRow("address wraps after 0xFFF0")
            << QByteArray(record(0xFFF0, QByteArray()) + "\n" + record(0, QByteArray::fromHex("5566")) + "\n") << 4
            << 0xFFF0 << QByteArray::fromHex("6655FFFF") << 2;
    }

    void convertsRecords()
    {
        QFETCH(QByteArray, hex);
        QFETCH(int, size);
        QFETCH(int, offset);
        QFETCH(QByteArray, expectedStart);
        QFETCH(int, expectedEvenLength);

        FirmwareImage image(hex);
        // Convert before reading the even length and the flags, which are checked as results of
        // this call.
        const QByteArray binary = image.toBinary(size, offset);
        QCOMPARE(binary.size(), size);
        QCOMPARE(binary.left(expectedStart.size()).toHex(), expectedStart.toHex());
        QCOMPARE(image.evenLength(), expectedEvenLength);
        QVERIFY(!image.hasChecksumErrors());
        QVERIFY(!image.hasDataBeyondSize());
    }

    void lineEndsConvertAlike()
    {
        QByteArray lf;
        for (int address = 0; address < 0x100; address += 16) {
            QByteArray data;
            for (int i = 0; i < 16; ++i) {
                // Neighbouring bytes differ by 3, so a missing or doubled word swap shows up in
                // the comparisons at the end.
                data.append(char(address + i * 3));
            }
            lf += record(address, data) + "\n";
        }
        lf += ":00000001FF\n";
        QByteArray crlf = lf;
        crlf.replace("\n", "\r\n");

        FirmwareImage fromLf(lf);
        FirmwareImage fromCrLf(crlf);
        const QByteArray a = fromLf.toBinary(0x200, 0);
        const QByteArray b = fromCrLf.toBinary(0x200, 0);
        QCOMPARE(a, b);
        QCOMPARE(fromLf.evenLength(), 0x100);
        QCOMPARE(fromCrLf.evenLength(), 0x100);
        QVERIFY(!fromLf.hasChecksumErrors());
        QVERIFY(!fromCrLf.hasChecksumErrors());
        // The byte for address 0x20 is 0x20 + 0 and sits at index 0x21; the one for 0x21 is 0x20 +
        // 3 = 0x23 and sits at index 0x20.
        QCOMPARE(quint8(a.at(0x21)), quint8(0x20));
        QCOMPARE(quint8(a.at(0x20)), quint8(0x23));
    }

    void badChecksumIsLoggedAndMarked()
    {
        QByteArray bad = record(0x10, QByteArray::fromHex("0102"));
        // The checksum off by one.
        const int last = bad.right(2).toInt(nullptr, 16);
        // The mask wraps 0xFF to 0, and the padding keeps the checksum at two digits.
        bad = bad.left(bad.size() - 2) + QByteArray::number((last + 1) & 0xFF, 16).rightJustified(2, '0').toUpper();
        const QByteArray hex = record(0, QByteArray::fromHex("AABB")) + "\r\n" + record(2, QByteArray::fromHex("CCDD"))
            + "\r\n" + bad + "\r\n:00000001FF\r\n";

        FirmwareImage image(hex);
        // Expected before toBinary because the records are parsed there, not in the constructor.
        // The test fails if the message never comes. Records are counted from 1.
        QTest::ignoreMessage(QtCriticalMsg, "invalid checksum in record 3");
        const QByteArray binary = image.toBinary(32, 0);
        QVERIFY(image.hasChecksumErrors());
        // The record's data is still in the converted image; refusing it is the store's decision.
        QCOMPARE(binary.mid(0x10, 2).toHex(), QByteArray("0201"));
    }

    void dataBeyondTheImageIsDroppedAndMarked()
    {
        // Four bytes from address 6 in an image of 8: 01 and 02 fill the last word as 02 01, while
        // 03 and 04 fall outside.
        FirmwareImage image(record(6, QByteArray::fromHex("01020304")) + "\n");
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("beyond the image"));
        const QByteArray binary = image.toBinary(8, 0);
        QCOMPARE(binary.size(), 8);
        QCOMPARE(binary.toHex(), QByteArray("ffffffffffff0201"));
        QVERIFY(image.hasDataBeyondSize());
    }

    void oversizedRequestGivesNothing()
    {
        FirmwareImage image(QByteArray(":0400000001020304F2\n"));
        // 0x80000 bytes is the largest size accepted; one more gives an empty array.
        QVERIFY(image.toBinary(0x80001, 0).isEmpty());
        QCOMPARE(image.toBinary(0x80000, 0).size(), 0x80000);
    }

    // 0x4B37 is the published check value of CRC-16/MODBUS for this string.
    void crcCheckValue() { QCOMPARE(FirmwareImage::crc16("123456789"), quint16(0x4B37)); }

    void insertCrcSealsTheImage_data()
    {
        QTest::addColumn<QByteArray>("fileOrder");
        QTest::newRow("check string") << QByteArray("12345678");
        QTest::newRow("placeholder-like") << QByteArray::fromHex("00112233445566778899AABBCCDDEEFF0901C32C");
        QTest::newRow("nothing covered") << QByteArray();
    }

    void insertCrcSealsTheImage()
    {
        QFETCH(QByteArray, fileOrder);
        // Two bytes are added for the CRC. For the 8-byte row the length is 10, the CRC takes
        // indexes 8 and 9, and the tail starts at 10.
        const int length = fileOrder.size() + 2;
        // The converted image: words swapped, the last word free for the CRC, some tail after the used length.
        const QByteArray image = swapWords(fileOrder + QByteArray(2, '\0')) + QByteArray(4, char(0xFF));

        const QByteArray sealed = FirmwareImage::insertCrc(image, length);
        QCOMPARE(sealed.size(), image.size());
        QCOMPARE(sealed.left(length - 2), image.left(length - 2));
        QCOMPARE(sealed.mid(length), image.mid(length));
        const quint16 crc = FirmwareImage::crc16(fileOrder);
        QCOMPARE(quint8(sealed.at(length - 2)), quint8(crc >> 8));
        QCOMPARE(quint8(sealed.at(length - 1)), quint8(crc & 0xFF));
        // In the file's own order the CRC follows low byte first, so the CRC over the whole used length is zero.
        QCOMPARE(FirmwareImage::crc16(swapWords(sealed.left(length))), quint16(0));
    }

    void insertCrcNeedsRoom()
    {
        const QByteArray image = QByteArray::fromHex("0102");
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("no room for the image CRC"));
        // Length 1 cannot hold a two-byte CRC, and length 4 below runs past the 2-byte image. Both
        // return the input unchanged. Each ignoreMessage covers one message, so it is repeated.
        QCOMPARE(FirmwareImage::insertCrc(image, 1), image);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("no room for the image CRC"));
        QCOMPARE(FirmwareImage::insertCrc(image, 4), image);
    }

    void placeholderMarkerIsFoundInBothOrders()
    {
        const QByteArray marker = FirmwareImage::placeholderMarker();
        // The marker is found away from the start too, and in file order as well as word-swapped.
        QVERIFY(FirmwareImage::isPlaceholder(QByteArray(10, 'x') + marker));
        QVERIFY(FirmwareImage::isPlaceholder(swapWords(marker) + QByteArray(3, 'x')));
        QVERIFY(!FirmwareImage::isPlaceholder(QByteArray(100, char(0xFF))));
    }
};

// Runs without a GUI application; the moc include below is needed because the Q_OBJECT class is
// defined in a .cpp file.
QTEST_GUILESS_MAIN(TestFirmwareImage)
#include "tst_FirmwareImage.moc"
