/*
 * Flashes images into a simulated device and checks the flash contents, the number of requests and
 * the status messages. useImage writes the bytes to a temporary file and loads it into the shared
 * firmware manager, where flashFirmware picks it up, so the image has to be set before the flash
 * starts. A good run switches to the bootloader, erases, programs and switches back; the other
 * tests break one of these steps or offer an image that must be refused. cleanupTestCase puts the
 * built-in image back at the end.
 */
#include "TQ5TestRig.h"
#include "tq5/TQ5FirmwareManager.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace TQ5TestRig;

namespace {

// The range is 0x3D000, or 249856 bytes, which makes 244 pages of 1024 bytes.
constexpr int flashSize = 0x08040000 - 0x08003000;

// A synthetic image: no two neighbouring words alike, so a word written to the wrong place shows.
QByteArray syntheticImage(int size)
{
    QByteArray image(size, '\0');
    // The seed must not be zero, since the shifts and XORs below would then give zero forever.
    // Being fixed, it yields the same bytes on every run.
    quint32 x = 0x2545F491u;
    for (int i = 0; i < size; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        // Only the lowest byte of each 32-bit state goes into the image.
        image[i] = static_cast<char>(x);
    }
    return image;
}

QStringList messagesOf(const QSignalSpy& spy)
{
    QStringList out;
    for (const QList<QVariant>& args : spy) {
        out << args.at(0).toString();
    }
    return out;
}

} // namespace

class tst_TQ5Flash : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase();
    void fullFlash();
    void refusals_data();
    void refusals();
    void imagesThatNeverGoOut_data();
    void imagesThatNeverGoOut();
    void bootloaderUnreachable();

private:
    bool useImage(const QByteArray& image);
    QTemporaryDir mDir;
};

void tst_TQ5Flash::cleanupTestCase()
{
    TQ5FirmwareManager::instance()->load(QString::fromLatin1(TQ5FirmwareManager::resourcePath));
}

bool tst_TQ5Flash::useImage(const QByteArray& image)
{
    QFile file(mDir.filePath("image.bin"));
    // write returns the number of bytes taken, so a short write fails here instead of loading a
    // cut-off image. An empty image passes, as 0 equals 0.
    if (!file.open(QIODevice::WriteOnly) || file.write(image) != image.size()) {
        return false;
    }
    // The file must be closed before load opens it by name, or buffered bytes could be missing.
    file.close();
    return TQ5FirmwareManager::instance()->load(file.fileName());
}

void tst_TQ5Flash::fullFlash()
{
    // 2501 full words and a tail of 3 bytes.
    const QByteArray image = syntheticImage(10007);
    QVERIFY(useImage(image));
    Rig rig;
    TQ5Device* device = rig.open();
    QVERIFY(device);
    QSignalSpy status(device, &TQ5Device::newStatusMessage);
    QVERIFY(device->flashFirmware());

    // All 244 pages are erased, although 10007 bytes would fit into 10.
    QCOMPARE(rig.sim->count(0xD7), 244);
    QCOMPARE(rig.sim->count(0xD3), 2502);
    QCOMPARE(rig.sim->switches(), 2);
    QCOMPARE(rig.sim->mode(), SimTQ5::Mode::Firmware);
    const QByteArray flash = rig.sim->flash();
    QCOMPARE(flash.size(), flashSize);
    QVERIFY(flash.left(image.size()) == image);
    // The tail word has one byte more than the image, and this check includes it: it must be
    // padded with FF, like the erased rest.
    QVERIFY(flash.mid(image.size()) == QByteArray(flashSize - image.size(), '\xFF'));

    // Ten dots while erasing (pages 17, 42, ... whose address is a multiple of 100) and ten while programming
    // (words 246, 496, ...: addresses that are multiples of 1000).
    const QStringList expected = QStringList { "#Firmware.FlashStarting", "#Flash: TQ5V2", "#Device.ChangeMode",
        "#Device.Mode: [Bootloader]", "#Firmware.Erase" }
        + QStringList(QVector<QString>(10, "@ .").toList())
        + QStringList { "#Firmware.Size: [10007]", "#Firmware.Flash" }
        + QStringList(QVector<QString>(10, "@ .").toList())
        + QStringList { "#Firmware.Flashed: [10007]", "#Device.ChangeMode", "#Device.Mode: [Firmware]",
              "#Firmware.FlashFinished: [#Success]" };
    QCOMPARE(messagesOf(status), expected);
}

void tst_TQ5Flash::refusals_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("occurrence");
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("writes");
    QTest::addColumn<QString>("flashed"); // the "#Firmware.Flashed" message, empty when programming never started

    // Words count from 0 and occurrences from 1, so word 100 is the 101st write. The refused write
    // is counted too, but only the 100 words before it are reported, which is 400 bytes.
    QTest::newRow("word 100 refused") << 0xD3 << 101 << int(SimTQ5::Fault::Refusal) << 101
                                      << "#Firmware.Flashed: [400]";
    QTest::newRow("word 100 with a bad first byte")
        << 0xD3 << 101 << int(SimTQ5::Fault::ErrorReply) << 101 << "#Firmware.Flashed: [400]";
    // Write 2502 is the last one, after 2501 full words.
    QTest::newRow("tail word times out") << 0xD3 << 2502 << int(SimTQ5::Fault::TimeOut) << 2502
                                         << "#Firmware.Flashed: [10007]";
    // When a page cannot be erased, no word may be written, so there are 0 writes and no flashed
    // message.
    QTest::newRow("page 10 not erased") << 0xD7 << 10 << int(SimTQ5::Fault::Refusal) << 0 << "";
    // Even a fault on the very last page keeps programming from starting.
    QTest::newRow("last page write error") << 0xD7 << 244 << int(SimTQ5::Fault::WriteError) << 0 << "";
}

void tst_TQ5Flash::refusals()
{
    QFETCH(int, command);
    QFETCH(int, occurrence);
    QFETCH(int, fault);
    QFETCH(int, writes);
    QFETCH(QString, flashed);

    QVERIFY(useImage(syntheticImage(10007)));
    Rig rig;
    TQ5Device* device = rig.open();
    QVERIFY(device);
    // Scripted before flashFirmware is called, so that the occurrence is counted from the first
    // request of the flash.
    rig.sim->scriptFault(static_cast<quint8>(command), occurrence, static_cast<SimTQ5::Fault>(fault));
    QSignalSpy status(device, &TQ5Device::newStatusMessage);
    QVERIFY(!device->flashFirmware());

    QCOMPARE(rig.sim->count(0xD3), writes);
    // The device goes back to its firmware all the same, and nothing claims success.
    QCOMPARE(rig.sim->mode(), SimTQ5::Mode::Firmware);
    const QStringList messages = messagesOf(status);
    QVERIFY(!messages.contains("#Firmware.FlashFinished: [#Success]"));
    // value(0) gives an empty string when nothing matches, which is what the erase rows expect.
    QCOMPARE(messages.filter("#Firmware.Flashed").value(0), flashed);
    // A success message would come after this one, so being last also shows that none followed.
    QCOMPARE(messages.last(), QStringLiteral("#Device.Mode: [Firmware]"));
}

void tst_TQ5Flash::imagesThatNeverGoOut_data()
{
    QTest::addColumn<QString>("image"); // "placeholder", "empty" or "too large"
    QTest::addColumn<QString>("message");
    QTest::newRow("the build's placeholder") << "placeholder"
                                             << "#FirmwareIsPlaceholder";
    QTest::newRow("empty image") << "empty"
                                 << "#Firmware.FlashError";
    QTest::newRow("one byte more than the flash") << "too large"
                                                  << "#Firmware.FlashError";
}

void tst_TQ5Flash::imagesThatNeverGoOut()
{
    QFETCH(QString, image);
    QFETCH(QString, message);

    if (image == "placeholder") {
        QVERIFY(TQ5FirmwareManager::instance()->load(QString::fromLatin1(TQ5FirmwareManager::resourcePath)));
    } else {
        // The large image has 249857 bytes, one more than fits, which tests the exact limit.
        QVERIFY(useImage(image == "empty" ? QByteArray() : syntheticImage(flashSize + 1)));
    }
    Rig rig;
    TQ5Device* device = rig.open();
    QVERIFY(device);
    const QByteArray before = rig.sim->flash();
    QSignalSpy status(device, &TQ5Device::newStatusMessage);
    QVERIFY(!device->flashFirmware());
    // No request at all means that the image is refused before the device is even asked to change
    // its mode.
    QCOMPARE(rig.sim->requests().size(), 0);
    QVERIFY(rig.sim->flash() == before);
    QCOMPARE(messagesOf(status).last(), message);
}

void tst_TQ5Flash::bootloaderUnreachable()
{
    QVERIFY(useImage(syntheticImage(64)));
    Rig rig;
    // Set before the device is opened. The 64-byte image is small enough to fit, so the failure
    // below comes from the mode and not from the image.
    rig.sim->setModeFlags(0x00);
    TQ5Device* device = rig.open();
    QVERIFY(device);
    QSignalSpy status(device, &TQ5Device::newStatusMessage);
    QVERIFY(!device->flashFirmware());
    QCOMPARE(rig.sim->count(0xD7) + rig.sim->count(0xD3), 0);
    // The list ends before "#Device.ChangeMode", so the flash gives up without announcing a
    // switch.
    QCOMPARE(messagesOf(status), (QStringList { "#Firmware.FlashStarting", "#Flash: TQ5V2" }));
}

QTEST_GUILESS_MAIN(tst_TQ5Flash)
#include "tst_TQ5Flash.moc"
