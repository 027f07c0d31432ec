/*
 * Checks TQ5Model against hand-computed bytes and words: the 80-word settings image, the info and
 * status blocks, and the settings file. Expected values are written out here instead of being
 * taken from the model, so a mistake made alike in both directions still shows. Round trips then
 * cover the configuration as a whole, with fillDistinct supplying the field values and
 * configurationDifference comparing two configurations. Signal spies keep the notification rules:
 * unpacking, parsing and resetting announce themselves once, loading a file does not. The tests
 * share no model, since each function builds its own.
 */
#include "TQ5ModelCompare.h"
#include "tq5/TQ5Model.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <stdexcept>

namespace {

using WordMap = QMap<int, int>;

// Filler for words that pack must leave alone. It differs from 0, so a skipped word can be told
// from one that pack cleared.
constexpr quint16 untouched = 0xAAAA;

// Strings lie in the file as UTF-16 with the high byte first. Writing the bytes by shifting keeps
// the result independent of the byte order of the machine running the test.
QByteArray utf16(const QString& text)
{
    QByteArray out;
    for (QChar c : text) {
        out.append(static_cast<char>(c.unicode() >> 8));
        out.append(static_cast<char>(c.unicode() & 0xFF));
    }
    return out;
}

QByteArray be32(quint32 v)
{
    QByteArray out(4, '\0');
    out[0] = static_cast<char>(v >> 24);
    out[1] = static_cast<char>(v >> 16);
    out[2] = static_cast<char>(v >> 8);
    out[3] = static_cast<char>(v);
    return out;
}

QByteArray be16(quint16 v)
{
    return QByteArray(1, static_cast<char>(v >> 8)) + QByteArray(1, static_cast<char>(v & 0xFF));
}

// The default file of a user "Anna" and version "1.6.1", spelled out byte by byte from the file layout.
QByteArray defaultFileBytes()
{
    // The parts add up to 343 bytes: user name 12, version 14, general switches 5, six drive lines
    // of 18, 24 switchers of 8, and 12 bytes of core words and core bytes.
    QByteArray b;
    // A string's length prefix counts bytes, not characters: four characters give 8.
    b += be32(8) + utf16("Anna");
    b += be32(10) + utf16("1.6.1");
    // A bit array's prefix counts bits, and the bits follow in whole bytes. The file holds five
    // general switches, although the model's array has six entries after setDefaults.
    b += be32(5) + QByteArray(1, '\0');
    for (int k = 1; k <= 6; ++k) {
        b += be16(static_cast<quint16>(k)) + be16(0) + be16(0) + be16(0) + be16(0);
        // The default parameter bytes 100, 50, 100, 100, the same values that pack puts into words
        // 32 and 38 for the first line.
        b += QByteArray::fromHex("64326464");
        b += QByteArray(4, '\0');
    }
    for (int s = 0; s < 24; ++s) {
        // Two switchers in a row share a pin: s = 0 and 1 give 7, s = 22 and 23 give 18.
        b += be16(static_cast<quint16>(7 + s / 2));
        b += be32(6) + QByteArray(1, '\0');
        b += QByteArray(1, '\0');
    }
    // The three core words, then the six core bytes 100, 100, 3, 2, 20, 8. The order of the file
    // follows the order of the arrays.
    b += be16(0) + be16(0) + be16(50);
    b += QByteArray::fromHex("646403021408");
    return b;
}

// saveToFile and loadFromFile are given URL strings here, so local paths are converted first.
QString fileUrl(const QString& path)
{
    return QUrl::fromLocalFile(path).toString();
}

} // namespace

// Qt Test runs a function once for each row of the matching _data function. A new row therefore
// needs no change to the test body, unless it brings a new setup or check name.
class tst_TQ5Model : public QObject
{
    Q_OBJECT

private slots:
    void pack_data();
    void pack();
    void unpack_data();
    void unpack();
    void wordsRoundTrip();
    void parseInfo_data();
    void parseInfo();
    void parseStatus_data();
    void parseStatus();
    void statusWithoutErrorsClearsThePreviousText();
    void parseStatusWithoutBlockThrows();
    void stateName_data();
    void stateName();
    void defaultsAndResetSwitchers();
    void defaultFileBytes();
    void fileRoundTrip();
    void invalidFileLeavesConfiguration_data();
    void invalidFileLeavesConfiguration();
    void saveToUnwritablePlaceFails();
};

void tst_TQ5Model::pack_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<WordMap>("expected"); // words 0-20 and 32-68 not named must be 0

    QTest::newRow("construction") << "none" << WordMap {};
    WordMap defaults;
    // Each line's four parameter bytes are split over two words: bytes 0 and 1 in word 32 + k,
    // bytes 2 and 3 in word 38 + k, high byte first. So 100, 50 becomes 0x6432.
    for (int k = 0; k < 6; ++k) {
        defaults[32 + k] = 0x6432;
        defaults[38 + k] = 0x6464;
    }
    // Word 44 carries core bytes 0 and 1, both 100 by default.
    defaults[44] = 0x6464;
    QTest::newRow("defaults") << "defaults" << defaults;
    // Switcher n lies in word 45 + n, here 45 + 3 = 48. The percentage takes bits 0 to 6 and the
    // six line bits follow from bit 7: 0x64 + 0x80 (bit 0) + 0x1000 (bit 5) = 0x10E4.
    QTest::newRow("switcher bits 0 and 5, 100 %") << "switcher" << WordMap { { 48, 0x10E4 } };
    // Line k + 1 uses bit k for positioning (word 0) and start-stop (word 1), and bit 8 + k for
    // LK3 (word 1) and ventilation (word 2). LK3 on controls[2] is thus bit 10, 0x0400. The low
    // bits of word 2 hold the general switches, 0 and 4 giving 0x11.
    QTest::newRow("flags and general switches") << "flags" << WordMap { { 0, 0x0021 }, { 1, 0x0402 }, { 2, 0x2011 } };
    // The times lie in three runs of six words: off times from word 3, stop times from 9,
    // auto-close times from 15. controls[5] has its stop time in 9 + 5 = 14, controls[2] its
    // auto-close time in 15 + 2 = 17.
    QTest::newRow("times") << "times" << WordMap { { 3, 0x0102 }, { 14, 0xFFFF }, { 17, 600 } };
}

void tst_TQ5Model::pack()
{
    QFETCH(QString, setup);
    QFETCH(WordMap, expected);

    // The "none" row changes nothing after this, so it checks that a newly built model packs to
    // zeros, without the default percentages.
    TQ5Model model;
    TQ5Configuration& c = *model.configuration();
    if (setup == "defaults") {
        model.setDefaults();
    } else if (setup == "switcher") {
        c.switchers[3].bits.setBit(0);
        c.switchers[3].bits.setBit(5);
        c.switchers[3].percent = 100;
    } else if (setup == "flags") {
        c.controls[0].positioningMode = true;
        c.controls[5].positioningMode = true;
        c.controls[1].startStop = true;
        c.controls[2].useLK3 = true;
        c.controls[5].ventilationDisabled = true;
        c.coreBits.setBit(0);
        c.coreBits.setBit(4);
    } else if (setup == "times") {
        c.controls[0].drivelineOffTime = 0x0102;
        c.controls[5].drivelineStopTime = 0xFFFF;
        c.controls[2].autoCloseTime = 600;
    }

    quint16 words[80];
    // Without the filler, the check below could not tell whether pack wrote outside its own words.
    std::fill(std::begin(words), std::end(words), untouched);
    model.pack(words);
    for (int i = 0; i < 80; ++i) {
        // pack owns words 0 to 20 and 32 to 68. Words 21 to 31 and 69 to 79 must come back as they
        // went in, because the caller's image may hold the device's own values there.
        const bool owned = i <= 20 || (i >= 32 && i <= 68);
        const int want = owned ? expected.value(i, 0) : untouched;
        QVERIFY2(words[i] == want,
            qPrintable(QStringLiteral("word %1: %2, expected %3")
                           .arg(i)
                           .arg(words[i], 4, 16, QChar('0'))
                           .arg(want, 4, 16, QChar('0'))));
    }
}

void tst_TQ5Model::unpack_data()
{
    QTest::addColumn<WordMap>("words");
    QTest::addColumn<QString>("check");

    // 0x3F in the high byte sets the ventilation bits 8 to 13 of all six lines; 0x11 in the low
    // byte sets general switches 0 and 4.
    QTest::newRow("word 2: ventilation of all lines, LON and KNX") << WordMap { { 2, 0x3F11 } } << "ventilation";
    // 0xC5 has bits 0, 2, 6 and 7 set. Only 0 and 2 belong to drive lines, so bits 6 to 15 must
    // have no effect.
    QTest::newRow("word 0: only the low six bits") << WordMap { { 0, 0xFFC5 } } << "positioning";
    QTest::newRow("word 1: start-stop and LK3") << WordMap { { 1, 0x2001 } } << "flags";
    // unpack reads words 29 to 31, which pack never writes. 0xFFFE must arrive as -2 and the low
    // byte 0x80 as -128, so the sign has to survive.
    QTest::newRow("words 29 to 31 and 44")
        << WordMap { { 29, 0xFFFE }, { 30, 0x0302 }, { 31, 0x1408 }, { 44, 0x6480 } } << "core";
    // The first and the last switcher word. 0xFFFF fills the seven percentage bits, so 127 is read
    // as it stands and not limited to 100.
    QTest::newRow("switcher words") << WordMap { { 45, 0x10E4 }, { 68, 0xFFFF } } << "switchers";
    QTest::newRow("drive-line words") << WordMap { { 4, 120 }, { 10, 2500 }, { 20, 65535 }, { 33, 0x6432 },
        { 43, 0x0A0B } } << "lines";
}

void tst_TQ5Model::unpack()
{
    QFETCH(WordMap, words);
    QFETCH(QString, check);

    // Words not named in the row stay 0, so the checks can also demand that neighbouring fields
    // were not set.
    quint16 image[80] = {};
    for (auto it = words.cbegin(); it != words.cend(); ++it) {
        image[it.key()] = static_cast<quint16>(it.value());
    }
    TQ5Model model;
    // The spy has to be connected before unpack, since it records only signals emitted after its
    // construction.
    QSignalSpy loaded(&model, &TQ5Model::configurationLoaded);
    model.unpack(image);
    QCOMPARE(loaded.count(), 1);
    const TQ5Configuration& c = *model.configuration();

    if (check == "ventilation") {
        for (const TQ5Control& control : c.controls) {
            QVERIFY(control.ventilationDisabled);
        }
        QBitArray core(6);
        core.setBit(0);
        core.setBit(4);
        QCOMPARE(c.coreBits, core);
    } else if (check == "positioning") {
        const bool expected[6] = { true, false, true, false, false, false };
        for (int k = 0; k < 6; ++k) {
            QCOMPARE(c.controls[static_cast<size_t>(k)].positioningMode, expected[k]);
        }
        // The general switches come from word 2, so the high bits of word 0 must not show up here.
        QCOMPARE(c.coreBits, QBitArray(6));
    } else if (check == "flags") {
        QVERIFY(c.controls[0].startStop);
        QVERIFY(!c.controls[0].useLK3);
        QVERIFY(c.controls[0].positioningMode == false);
        QVERIFY(c.controls[5].useLK3);
        QVERIFY(!c.controls[5].startStop);
    } else if (check == "core") {
        QCOMPARE(c.coreWords[2], qint16(-2));
        QCOMPARE(c.coreBytes[0], qint8(100));
        QCOMPARE(c.coreBytes[1], qint8(-128));
        QCOMPARE(c.coreBytes[2], qint8(3));
        QCOMPARE(c.coreBytes[3], qint8(2));
        QCOMPARE(c.coreBytes[4], qint8(20));
        QCOMPARE(c.coreBytes[5], qint8(8));
    } else if (check == "switchers") {
        QBitArray bits(6);
        bits.setBit(0);
        bits.setBit(5);
        QCOMPARE(c.switchers[0].bits, bits);
        QCOMPARE(int(c.switchers[0].percent), 100);
        QCOMPARE(c.switchers[23].bits, QBitArray(6, true));
        QCOMPARE(int(c.switchers[23].percent), 127);
        QCOMPARE(c.switchers[1].bits, QBitArray(6));
    } else if (check == "lines") {
        QCOMPARE(int(c.controls[1].drivelineOffTime), 120);
        QCOMPARE(int(c.controls[1].drivelineStopTime), 2500);
        QCOMPARE(int(c.controls[5].autoCloseTime), 65535);
        QCOMPARE(c.controls[1].parameterBytes, (std::array<quint8, 4> { 100, 50, 0, 0 }));
        QCOMPARE(c.controls[5].parameterBytes, (std::array<quint8, 4> { 0, 0, 0x0A, 0x0B }));
    }
}

void tst_TQ5Model::wordsRoundTrip()
{
    // What the words carry survives pack and unpack; the device's own words (21 to 31 except 29 to 31 when
    // unpacked, 69 to 79) go back unchanged.
    TQ5Model source;
    fillDistinct(*source.configuration());
    quint16 words[80];
    // Every word gets its own starting value, so a word that pack overwrites or moves by mistake
    // is noticed.
    for (int i = 0; i < 80; ++i) {
        words[i] = static_cast<quint16>(0x1000 + i);
    }
    // pack leaves words 29 to 31 out, so the test fills them to match the source. Otherwise unpack
    // would read the starting value 0x101D from word 29 as 4125 instead of 50.
    words[29] = static_cast<quint16>(source.configuration()->coreWords[2]);
    words[30] = 0x0302;
    // High byte 20, low byte 0xF8, which is -8 as a signed byte.
    words[31] = static_cast<quint16>((20 << 8) | 0xF8);
    source.pack(words);
    for (int i : { 21, 28, 29, 30, 31, 69, 79 }) {
        QCOMPARE(int(words[i]), i == 29 ? 50 : i == 30 ? 0x0302 : i == 31 ? 0x14F8 : 0x1000 + i);
    }

    TQ5Model target;
    // The words do not carry the names, core words 0 and 1 or the spare words. They are set by
    // hand so that the comparison tests only what went through the image.
    target.configuration()->userName = source.configuration()->userName;
    target.configuration()->programVersion = source.configuration()->programVersion;
    target.configuration()->coreWords[0] = -3;
    target.configuration()->coreWords[1] = 1234;
    for (size_t k = 0; k < 6; ++k) {
        target.configuration()->controls[k].spareWord = source.configuration()->controls[k].spareWord;
    }
    target.unpack(words);
    // An empty string means no difference; anything else is shown in the failure message.
    QCOMPARE(configurationDifference(*target.configuration(), *source.configuration()), QString());
}

void tst_TQ5Model::parseInfo_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<int>("hardware");
    QTest::addColumn<QString>("bootloader");
    QTest::addColumn<QDate>("bootloaderDate");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QDate>("firmwareDate");
    QTest::addColumn<quint32>("serial");

    // A version word holds 4 bits, 4 bits and 8 bits: 0x1002 is 1.0.2. A date word holds the years
    // since 2000 from bit 9, the month in bits 5 to 8 and the day in bits 0 to 4: 0x2C61 is 22, 3,
    // 1, so 1 March 2022.
    QTest::newRow("versions, dates, serial")
        << QByteArray::fromHex("CC"
                               "FF"
                               "03"
                               "1002"
                               "3E21"
                               "2103"
                               "2C61"
                               "12345678")
        << 3 << "1.0.2" << QDate(2031, 1, 1) << "2.1.3" << QDate(2022, 3, 1) << quint32(0x12345678);
    // 0x2DA1 decodes to month 13 and 0x2C60 to day 0. Both must give an invalid QDate, while the
    // versions beside them are still read: 0xFFFF is 15.15.255.
    QTest::newRow("no real day gives an invalid date")
        << QByteArray::fromHex("CC"
                               "00"
                               "FF"
                               "FFFF"
                               "2DA1"
                               "0A00"
                               "2C60"
                               "FFFFFFFF")
        << 255 << "15.15.255" << QDate() << "0.10.0" << QDate() << quint32(0xFFFFFFFF);
}

void tst_TQ5Model::parseInfo()
{
    QFETCH(QByteArray, block);
    QFETCH(int, hardware);
    QFETCH(QString, bootloader);
    QFETCH(QDate, bootloaderDate);
    QFETCH(QString, firmware);
    QFETCH(QDate, firmwareDate);
    QFETCH(quint32, serial);

    TQ5Model model;
    QSignalSpy loaded(&model, &TQ5Model::infoLoaded);
    model.parseInfo(reinterpret_cast<const quint8*>(block.constData()), QStringLiteral("TQ5V2"));
    QCOMPARE(loaded.count(), 1);
    const TQ5Info& info = *model.info();
    QCOMPARE(info.product, QStringLiteral("TQ5V2"));
    QCOMPARE(int(info.hardwareRevision), hardware);
    QCOMPARE(info.bootloaderVersion.toString(), bootloader);
    QCOMPARE(info.bootloaderReleaseDate, bootloaderDate);
    QCOMPARE(info.version.toString(), firmware);
    QCOMPARE(info.releaseDate, firmwareDate);
    QCOMPARE(info.serialNumber, serial);
}

void tst_TQ5Model::parseStatus_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<float>("voltage");
    QTest::addColumn<QByteArray>("states");
    QTest::addColumn<bool>("composite");
    QTest::addColumn<bool>("bus");
    QTest::addColumn<bool>("under");
    QTest::addColumn<QString>("lk3");

    // Lines X1-X6: Open, Stop, Off, Closed, Open, Stop. Inputs 7-13 from word a = 0x3939, 14-19 from
    // b = 0xFE63 (bits 10 to 15 of b carry nothing).
    const QByteArray states = QByteArray::fromHex("02030001020302010003020100030003010202");
    QTest::newRow("24.5 V, every field") << QByteArray::fromHex("8A"
                                                                "5FB4"
                                                                "0E4E"
                                                                "FF"
                                                                "3939"
                                                                "FE63"
                                                                "002D")
                                         << 24.5f << states << true << false << true << "L1 L3";
    QTest::newRow("999 mV, bus error, LK3 on line 6") << QByteArray::fromHex("8A"
                                                                             "03E7"
                                                                             "0000"
                                                                             "00"
                                                                             "0000"
                                                                             "0000"
                                                                             "0102")
                                                      << 0.9f << QByteArray(19, '\0') << false << true << false << "L6";
    // 0x5FF7 is 24567 mV: what lies beyond the first decimal is cut off.
    QTest::newRow("24.567 V rounds down") << QByteArray::fromHex("8A"
                                                                 "5FF7"
                                                                 "0000"
                                                                 "00"
                                                                 "0000"
                                                                 "0000"
                                                                 "0000")
                                          << 24.5f << QByteArray(19, '\0') << false << false << false << "";
}

void tst_TQ5Model::parseStatus()
{
    QFETCH(QByteArray, block);
    QFETCH(float, voltage);
    QFETCH(QByteArray, states);
    QFETCH(bool, composite);
    QFETCH(bool, bus);
    QFETCH(bool, under);
    QFETCH(QString, lk3);

    TQ5Model model;
    QSignalSpy loaded(&model, &TQ5Model::statusLoaded);
    model.parseStatus(reinterpret_cast<const quint8*>(block.constData()));
    QCOMPARE(loaded.count(), 1);
    const TQ5Status& status = *model.status();
    QCOMPARE(status.voltage, voltage);
    for (int i = 0; i < 19; ++i) {
        QVERIFY2(status.states[static_cast<size_t>(i)] == static_cast<quint8>(states.at(i)),
            qPrintable(QStringLiteral("entry %1: %2").arg(i).arg(status.states[static_cast<size_t>(i)])));
    }
    QCOMPARE(status.compositeError, composite);
    QCOMPARE(status.busError, bus);
    QCOMPARE(status.undervoltage, under);
    QCOMPARE(status.lk3ErrorText(), lk3);
}

void tst_TQ5Model::statusWithoutErrorsClearsThePreviousText()
{
    TQ5Model model;
    // The error word 0x01F8 sets bits 3 to 8, the LK3 errors of all six lines.
    const QByteArray withErrors = QByteArray::fromHex("8A"
                                                      "5FB4"
                                                      "0000"
                                                      "00"
                                                      "0000"
                                                      "0000"
                                                      "01F8");
    const QByteArray clean = QByteArray::fromHex("8A"
                                                 "5FB4"
                                                 "0000"
                                                 "00"
                                                 "0000"
                                                 "0000"
                                                 "0000");
    model.parseStatus(reinterpret_cast<const quint8*>(withErrors.constData()));
    QCOMPARE(model.status()->lk3ErrorText(), QStringLiteral("L1 L2 L3 L4 L5 L6"));
    model.parseStatus(reinterpret_cast<const quint8*>(clean.constData()));
    QCOMPARE(model.status()->lk3ErrorText(), QString());
    // The array keeps its six entries when no error is set; only the text becomes empty.
    QCOMPARE(model.status()->lk3Errors.size(), 6);
}

void tst_TQ5Model::parseStatusWithoutBlockThrows()
{
    TQ5Model model;
    QSignalSpy loaded(&model, &TQ5Model::statusLoaded);
    try {
        model.parseStatus(nullptr);
        // Reached only when parseStatus returns normally. QFAIL records the failure and leaves the
        // test.
        QFAIL("no exception");
    } catch (const std::invalid_argument& e) {
        QCOMPARE(QString::fromLatin1(e.what()), QStringLiteral("Parameter [bytes] is invalid."));
    }
    // The exception must come before the signal, so no listener is told of a status that was not
    // read.
    QCOMPARE(loaded.count(), 0);
}

void tst_TQ5Model::stateName_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("name");
    QTest::newRow("0") << 0 << "#Off";
    QTest::newRow("1") << 1 << "#Closed";
    QTest::newRow("2") << 2 << "#Open";
    QTest::newRow("3") << 3 << "#Stop";
    // The four two-bit states have a name; from 4 upwards the name is empty.
    QTest::newRow("4") << 4 << "";
    QTest::newRow("255") << 255 << "";
}

void tst_TQ5Model::stateName()
{
    QFETCH(int, state);
    QFETCH(QString, name);
    QCOMPARE(TQ5Model::stateName(static_cast<quint8>(state)), name);
}

void tst_TQ5Model::defaultsAndResetSwitchers()
{
    TQ5Model model;
    TQ5Configuration& c = *model.configuration();
    // Starting from filled fields shows what setDefaults really resets and what it keeps.
    fillDistinct(c);
    QSignalSpy loaded(&model, &TQ5Model::configurationLoaded);
    model.setDefaults();
    QCOMPARE(loaded.count(), 1);
    for (int k = 0; k < 6; ++k) {
        const TQ5Control& control = c.controls[static_cast<size_t>(k)];
        QCOMPARE(int(control.identifier), k + 1);
        // The spare word keeps its value from fillDistinct: setDefaults does not touch it.
        QCOMPARE(int(control.spareWord), 0x7000 + k);
        QCOMPARE(int(control.drivelineOffTime) + control.drivelineStopTime + control.autoCloseTime, 0);
        QCOMPARE(control.parameterBytes, (std::array<quint8, 4> { 100, 50, 100, 100 }));
        QVERIFY(!control.positioningMode && !control.startStop && !control.useLK3 && !control.ventilationDisabled);
    }
    for (const TQ5Switcher& switcher : c.switchers) {
        QCOMPARE(switcher.bits, QBitArray(6));
        QCOMPARE(int(switcher.percent), 0);
    }
    QCOMPARE(c.coreBits, QBitArray(6));
    // Core word 0 keeps its earlier value -3, while words 1 and 2 are set to 0 and 50. The user
    // name is kept as well.
    QCOMPARE(c.coreWords, (std::array<qint16, 3> { -3, 0, 50 }));
    QCOMPARE(c.coreBytes, (std::array<qint8, 6> { 100, 100, 3, 2, 20, 8 }));
    QCOMPARE(c.userName, QStringLiteral("Zoë Ørsted"));

    // The fields are filled again because setDefaults has already cleared the switchers, and
    // resetSwitchers would have nothing left to do.
    fillDistinct(c);
    model.resetSwitchers();
    QCOMPARE(loaded.count(), 2);
    for (const TQ5Switcher& switcher : c.switchers) {
        QCOMPARE(switcher.bits, QBitArray(6));
        QCOMPARE(int(switcher.percent), 0);
    }
    // Only the switchers are reset: the stop time from fillDistinct is still there.
    QCOMPARE(int(c.controls[1].drivelineStopTime), 1007);
}

void tst_TQ5Model::defaultFileBytes()
{
    QTemporaryDir dir;
    TQ5Model model;
    model.setDefaults();
    model.configuration()->userName = QStringLiteral("Anna");
    model.configuration()->programVersion = QStringLiteral("1.6.1");
    const QString path = dir.filePath("default.TQ5");
    QVERIFY(model.saveToFile(fileUrl(path)));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The leading :: is needed. Inside the class the plain name means this test slot, which
    // returns nothing.
    const QByteArray expected = ::defaultFileBytes();
    QCOMPARE(expected.size(), 343);
    QCOMPARE(file.readAll().toHex(), expected.toHex());
}

void tst_TQ5Model::fileRoundTrip()
{
    QTemporaryDir dir;
    TQ5Model source;
    fillDistinct(*source.configuration());
    for (size_t k = 0; k < 6; ++k) {
        // Identifiers 11 to 16 and pin 99 differ from the default file's 1 to 6 and 7 to 18. They
        // reach the target only if the file carries them and the loader takes them over.
        source.configuration()->controls[k].identifier = static_cast<quint16>(11 + k);
    }
    source.configuration()->switchers[5].pin = 99;
    const QString url = fileUrl(dir.filePath("all.TQ5"));
    QVERIFY(source.saveToFile(url));

    TQ5Model target;
    QSignalSpy loaded(&target, &TQ5Model::configurationLoaded);
    QVERIFY(target.loadFromFile(url));
    // Unlike unpack, loadFromFile emits no configurationLoaded, so a caller that relies on the
    // signal must not expect it here.
    QCOMPARE(loaded.count(), 0);
    QCOMPARE(configurationDifference(*target.configuration(), *source.configuration()), QString());
}

void tst_TQ5Model::invalidFileLeavesConfiguration_data()
{
    QTest::addColumn<QByteArray>("content"); // null: no file at all

    const QByteArray good = ::defaultFileBytes();
    // A default QByteArray is null and leaves the file uncreated; QByteArray("") in the next row
    // is empty but not null and creates a file of 0 bytes.
    QTest::newRow("missing file") << QByteArray();
    QTest::newRow("empty file") << QByteArray("");
    QTest::newRow("one byte short") << good.left(good.size() - 1);
    // The switchers start at byte 139, so 200 bytes hold seven whole records of 8 and the first 5
    // bytes of the eighth.
    QTest::newRow("cut inside the switchers") << good.left(200);
    QByteArray fiveBits = good;
    // The first switcher's bit array claims 5 bits: user name 12 bytes, version 14, general switches 5,
    // six lines of 18, the switcher's pin 2.
    const int firstSwitcherBits = 12 + 14 + 5 + 6 * 18 + 2;
    // The prefix starts at 141 with its high byte first, so its lowest byte is at 144. The file
    // keeps its length, and only the count is wrong.
    fiveBits[firstSwitcherBits + 3] = 5;
    QTest::newRow("switcher with five lines") << fiveBits;
    QByteArray nineCoreBits = good;
    // The general switches start at 12 + 14 = 26 and take 5 bytes. Nine bits need two data bytes,
    // so the replacement is 6 bytes long and the records behind it still line up.
    nineCoreBits.replace(26, 5, be32(9) + QByteArray(2, '\0'));
    QTest::newRow("nine general switches") << nineCoreBits;
    // Both of these lengths are far beyond the data. 0xFFFFFFF0 in the next row would be -16 as a
    // signed 32-bit number, so a check for "too large" alone would miss it if the length were read
    // as signed.
    QTest::newRow("user name longer than the file") << be32(0x7FFFFFF0) + good.mid(12);
    QTest::newRow("bit array longer than the file") << good.left(26) + be32(0xFFFFFFF0) + good.mid(30);
}

void tst_TQ5Model::invalidFileLeavesConfiguration()
{
    QFETCH(QByteArray, content);

    QTemporaryDir dir;
    const QString path = dir.filePath("bad.TQ5");
    if (!content.isNull()) {
        // The file object ends with this block, which closes the file and writes out its buffer
        // before the model reads it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    TQ5Model model;
    fillDistinct(*model.configuration());
    // A second model filled in the same way serves as the picture of the state before loading. A
    // loader that stored fields while still reading would differ from it.
    TQ5Model before;
    fillDistinct(*before.configuration());
    QVERIFY(!model.loadFromFile(fileUrl(path)));
    QCOMPARE(configurationDifference(*model.configuration(), *before.configuration()), QString());
}

void tst_TQ5Model::saveToUnwritablePlaceFails()
{
    QTemporaryDir dir;
    TQ5Model model;
    // The folders do not exist and must not be created: saving reports false instead.
    QVERIFY(!model.saveToFile(fileUrl(dir.filePath("missing/folder/x.TQ5"))));
    QVERIFY(!QFile::exists(dir.filePath("missing/folder/x.TQ5")));
}

// The model needs no window, so this main creates a QCoreApplication and the test also runs
// without a display.
QTEST_GUILESS_MAIN(tst_TQ5Model)
#include "tst_TQ5Model.moc"
