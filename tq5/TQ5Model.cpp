/*
 * Holds the identity, status and configuration of a TQ5 and converts them between three forms: the
 * structs the views read, the words and reply bytes of the device, and the byte stream of a saved
 * file. Data from the device is stored on the model's own thread and then announced by a signal;
 * the file and default routines work on the configuration in the calling thread. pack and unpack
 * share one word layout, as fileBytes and readConfiguration share one field order, so each pair
 * must change together.
 */
#include "tq5/TQ5Model.h"

#include "base/ThreadHandBack.h"
#include "base/ThreadHandOff.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QSaveFile>
#include <QThread>
#include <QUrl>

#include <cmath>
#include <stdexcept>

namespace {

constexpr int lines = TQ5Configuration::lineCount;
constexpr int switchers = TQ5Configuration::switcherCount;
// The general switches travel in the low byte of word 2.
constexpr int maxCoreBits = 8;
// A "*.TQ5" file is a few hundred bytes; anything far larger is no such file.
constexpr qint64 maxFileSize = 64 * 1024;

quint16 bigEndian(const quint8* bytes)
{
    return static_cast<quint16>((bytes[0] << 8) | bytes[1]);
}

// Two nibbles and a byte: 12 07 reads as 1.2.7. The firmware image holds these two bytes in the
// opposite order, so the two parsers are not interchangeable.
QVersionNumber version(const quint8* bytes)
{
    return QVersionNumber(bytes[0] >> 4, bytes[0] & 0x0F, bytes[1]);
}

// Seven bits of years since 2000, four of month, five of day: 0x2C8F gives 22, 4 and 15, so
// 2022-04-15. A zero word has month 0 and day 0 and yields an invalid QDate.
QDate date(quint16 word)
{
    return QDate(2000 + (word >> 9), (word >> 5) & 0x0F, word & 0x1F);
}

// QBitArray::testBit needs an index inside the array, and a default-made array is empty; missing
// bits count as clear.
bool bit(const QBitArray& bits, int index)
{
    return index < bits.size() && bits.testBit(index);
}

// Where each switch input's state sits in the two status words: (word a or b, lowest bit of the pair).
struct InputSource
{
    int word;
    int shift;
};
// Listed by input number. Within a pair the earlier input has the higher bits: input 0 is in bits
// 2-3 of word 0, input 1 in bits 0-1. Input 12 stands alone in bits 8-9 of word 1.
constexpr InputSource inputSources[] = { { 0, 2 }, { 0, 0 }, { 0, 6 }, { 0, 4 }, { 0, 10 }, { 0, 8 }, { 0, 14 },
    { 0, 12 }, { 1, 2 }, { 1, 0 }, { 1, 6 }, { 1, 4 }, { 1, 8 } };

// Reads a length-prefixed value only when the file holds as many bytes as its length says, so a foreign
// file cannot make the stream allocate gigabytes.
bool lengthFits(QDataStream& in, qint64 bytesPerUnit, qint64 divisor, bool nullAllowed)
{
    QIODevice* device = in.device();
    // Peeking leaves the length in place for the stream operator that follows, which is why four
    // bytes are taken off bytesAvailable below.
    const QByteArray head = device->peek(4);
    if (head.size() < 4) {
        return false;
    }
    const quint32 length = (quint32(quint8(head[0])) << 24) | (quint32(quint8(head[1])) << 16)
        | (quint32(quint8(head[2])) << 8) | quint32(quint8(head[3]));
    if (nullAllowed && length == 0xFFFFFFFFu) {
        return true;
    }
    // Rounds up to whole bytes in 64 bits, so a huge length cannot overflow: 13 bits need (13 + 7)
    // / 8 = 2 bytes.
    const qint64 needed = (qint64(length) * bytesPerUnit + divisor - 1) / divisor;
    return needed <= device->bytesAvailable() - 4;
}

bool readString(QDataStream& in, QString& text)
{
    if (!lengthFits(in, 1, 1, true)) {
        return false;
    }
    in >> text;
    return in.status() == QDataStream::Ok;
}

bool readBits(QDataStream& in, QBitArray& bits)
{
    if (!lengthFits(in, 1, 8, false)) {
        return false;
    }
    in >> bits;
    return in.status() == QDataStream::Ok;
}

// Fills c in the order fileBytes writes. On false, c may be partly filled, so the caller passes a
// scratch object.
bool readConfiguration(QDataStream& in, TQ5Configuration& c)
{
    if (!readString(in, c.userName) || !readString(in, c.programVersion) || !readBits(in, c.coreBits)
        || c.coreBits.size() > maxCoreBits) {
        return false;
    }
    for (TQ5Control& control : c.controls) {
        // Stored signed but used unsigned; the cast keeps the bit pattern, so a time of 40000 is
        // in the file as -25536 and comes back as 40000.
        qint16 identifier = 0, off = 0, stop = 0, autoClose = 0, spare = 0;
        in >> identifier >> off >> stop >> autoClose >> spare;
        control.identifier = static_cast<quint16>(identifier);
        control.drivelineOffTime = static_cast<quint16>(off);
        control.drivelineStopTime = static_cast<quint16>(stop);
        control.autoCloseTime = static_cast<quint16>(autoClose);
        control.spareWord = static_cast<quint16>(spare);
        for (quint8& byte : control.parameterBytes) {
            qint8 value = 0;
            in >> value;
            byte = static_cast<quint8>(value);
        }
        in >> control.positioningMode >> control.startStop >> control.useLK3 >> control.ventilationDisabled;
    }
    for (TQ5Switcher& switcher : c.switchers) {
        qint16 pin = 0;
        in >> pin;
        switcher.pin = static_cast<quint16>(pin);
        // Every switch input names exactly the six drive lines.
        if (!readBits(in, switcher.bits) || switcher.bits.size() != TQ5Switcher::lineCount) {
            return false;
        }
        qint8 percent = 0;
        in >> percent;
        switcher.percent = static_cast<quint8>(percent & 0x7F);
    }
    for (qint16& word : c.coreWords) {
        in >> word;
    }
    for (qint8& byte : c.coreBytes) {
        in >> byte;
    }
    return in.status() == QDataStream::Ok;
}

} // namespace

TQ5Model::TQ5Model(QObject* parent)
    : QObject(parent)
{
}

TQ5Info* TQ5Model::info()
{
    return &mInfo;
}

TQ5Status* TQ5Model::status()
{
    return &mStatus;
}

TQ5Configuration* TQ5Model::configuration()
{
    return &mConfiguration;
}

// Runs apply at once when toOwnThread returns false. Callers capture values, not pointers into the
// reply, because a call handed to the other thread may run after they have returned.
template <typename Apply> void TQ5Model::inOwnThread(Apply apply)
{
    if (!ThreadHandBack::toOwnThread(this, apply)) {
        apply();
    }
}

void TQ5Model::pack(quint16* words) const
{
    pack(mConfiguration, words);
}

// Fills the device words from c without touching the model. Words 21 to 31 are not written and
// keep what the caller's array holds, so their content is up to the caller.
void TQ5Model::pack(const TQ5Configuration& c, quint16* words)
{
    quint16 modes = 0, flags = 0, core = 0;
    for (int k = 0; k < lines; ++k) {
        const TQ5Control& control = c.controls[static_cast<size_t>(k)];
        modes |= control.positioningMode ? (1u << k) : 0u;
        flags |= control.startStop ? (1u << k) : 0u;
        flags |= control.useLK3 ? (1u << (8 + k)) : 0u;
        core |= control.ventilationDisabled ? (1u << (8 + k)) : 0u;
        words[3 + k] = control.drivelineOffTime;
        words[9 + k] = control.drivelineStopTime;
        words[15 + k] = control.autoCloseTime;
        words[32 + k] = static_cast<quint16>((control.parameterBytes[0] << 8) | control.parameterBytes[1]);
        words[38 + k] = static_cast<quint16>((control.parameterBytes[2] << 8) | control.parameterBytes[3]);
    }
    for (int b = 0; b < c.coreBits.size() && b < maxCoreBits; ++b) {
        core |= c.coreBits.testBit(b) ? (1u << b) : 0u;
    }
    words[0] = modes;
    words[1] = flags;
    words[2] = core;
    words[44] = static_cast<quint16>((quint8(c.coreBytes[0]) << 8) | quint8(c.coreBytes[1]));
    for (int s = 0; s < switchers; ++s) {
        const TQ5Switcher& switcher = c.switchers[static_cast<size_t>(s)];
        quint16 word = switcher.percent & 0x7F;
        for (int j = 0; j < TQ5Switcher::lineCount; ++j) {
            word |= bit(switcher.bits, j) ? (1u << (7 + j)) : 0u;
        }
        words[45 + s] = word;
    }
}

void TQ5Model::unpack(const quint16* words)
{
    if (QThread::currentThread() != thread()) {
        // The words go over whole: the fields the device does not carry (user, identifiers, pins, the file's own
        // words) stay as the views have them when the words arrive.
        std::array<quint16, wordCount> given {};
        // The lambda needs its own copy, since the caller's array may be gone when it runs. words
        // must hold wordCount entries.
        std::copy(words, words + wordCount, given.begin());
        ThreadHandBack::toOwnThread(this, [this, given]() { unpack(given.data()); });
        return;
    }
    TQ5Configuration& c = mConfiguration;
    for (int k = 0; k < lines; ++k) {
        TQ5Control& control = c.controls[static_cast<size_t>(k)];
        control.positioningMode = words[0] & (1u << k);
        control.startStop = words[1] & (1u << k);
        control.useLK3 = words[1] & (1u << (8 + k));
        control.ventilationDisabled = words[2] & (1u << (8 + k));
        control.drivelineOffTime = words[3 + k];
        control.drivelineStopTime = words[9 + k];
        control.autoCloseTime = words[15 + k];
        control.parameterBytes = { static_cast<quint8>(words[32 + k] >> 8), static_cast<quint8>(words[32 + k]),
            static_cast<quint8>(words[38 + k] >> 8), static_cast<quint8>(words[38 + k]) };
    }
    c.coreBits = QBitArray(lines);
    for (int b = 0; b < lines; ++b) {
        c.coreBits.setBit(b, words[2] & (1u << b));
    }
    // Of the words read from here to the switch inputs, pack writes back word 44 but not 29 to 31.
    c.coreWords[2] = static_cast<qint16>(words[29]);
    c.coreBytes[2] = static_cast<qint8>(words[30] >> 8);
    c.coreBytes[3] = static_cast<qint8>(words[30] & 0xFF);
    c.coreBytes[4] = static_cast<qint8>(words[31] >> 8);
    c.coreBytes[5] = static_cast<qint8>(words[31] & 0xFF);
    c.coreBytes[0] = static_cast<qint8>(words[44] >> 8);
    c.coreBytes[1] = static_cast<qint8>(words[44] & 0xFF);
    for (int s = 0; s < switchers; ++s) {
        TQ5Switcher& switcher = c.switchers[static_cast<size_t>(s)];
        switcher.percent = static_cast<quint8>(words[45 + s] & 0x7F);
        switcher.bits = QBitArray(TQ5Switcher::lineCount);
        for (int j = 0; j < TQ5Switcher::lineCount; ++j) {
            switcher.bits.setBit(j, words[45 + s] & (1u << (7 + j)));
        }
    }
    ThreadHandOff::handOver();
    emit configurationLoaded();
}

// Reads reply up to index 14, so it must be non-null and at least that long. The result is built
// in a local and captured by value: mInfo changes only on the model's thread, and the reply buffer
// is free once this returns.
void TQ5Model::parseInfo(const quint8* reply, QString product)
{
    // The block holds report byte n + 1 at index n.
    TQ5Info info;
    info.product = std::move(product);
    info.hardwareRevision = reply[2];
    info.bootloaderVersion = version(reply + 3);
    info.bootloaderReleaseDate = date(bigEndian(reply + 5));
    info.version = version(reply + 7);
    info.releaseDate = date(bigEndian(reply + 9));
    info.serialNumber
        = (quint32(reply[11]) << 24) | (quint32(reply[12]) << 16) | (quint32(reply[13]) << 8) | quint32(reply[14]);
    inOwnThread([this, info]() {
        mInfo = info;
        ThreadHandOff::handOver();
        emit infoLoaded();
    });
}

void TQ5Model::parseStatus(const quint8* reply)
{
    if (!reply) {
        throw std::invalid_argument("Parameter [bytes] is invalid.");
    }
    TQ5Status status;
    const quint16 millivolts = bigEndian(reply + 1);
    // Whole volts plus tenths, cut off and not rounded: 12470 mV gives 12 + 4 / 10 = 12.4.
    status.voltage = static_cast<float>(millivolts / 1000) + static_cast<float>((millivolts % 1000) / 100) / 10.0f;
    const quint16 drives = bigEndian(reply + 3);
    for (int k = 0; k < lines; ++k) {
        status.states[static_cast<size_t>(k)] = static_cast<quint8>((drives >> (2 * k)) & 3);
    }
    const quint16 inputWords[2] = { bigEndian(reply + 6), bigEndian(reply + 8) };
    for (size_t i = 0; i < std::size(inputSources); ++i) {
        const InputSource& source = inputSources[i];
        status.states[6 + i] = static_cast<quint8>((inputWords[source.word] >> source.shift) & 3);
    }
    const quint16 errors = bigEndian(reply + 10);
    status.compositeError = errors & 0x01;
    status.busError = errors & 0x02;
    status.undervoltage = errors & 0x04;
    status.lk3Errors = QBitArray(TQ5Status::lineCount);
    for (int k = 0; k < TQ5Status::lineCount; ++k) {
        status.lk3Errors.setBit(k, errors & (1u << (3 + k)));
    }
    inOwnThread([this, status]() {
        mStatus = status;
        ThreadHandOff::handOver();
        emit statusLoaded();
    });
}

// Must run on the model's thread, as it writes the configuration directly. User name, program
// version, identifiers, spare words, pins and coreWords[0] are kept.
void TQ5Model::setDefaults()
{
    TQ5Configuration& c = mConfiguration;
    for (TQ5Control& control : c.controls) {
        control.drivelineOffTime = 0;
        control.drivelineStopTime = 0;
        control.autoCloseTime = 0;
        control.parameterBytes = { 100, 50, 100, 100 };
        control.positioningMode = false;
        control.startStop = false;
        control.useLK3 = false;
        control.ventilationDisabled = false;
    }
    for (TQ5Switcher& switcher : c.switchers) {
        switcher.bits.fill(false);
        switcher.percent = 0;
    }
    c.coreBits.fill(false);
    c.coreWords[1] = 0;
    c.coreWords[2] = 50;
    c.coreBytes = { 100, 100, 3, 2, 20, 8 };
    ThreadHandOff::handOver();
    emit configurationLoaded();
}

void TQ5Model::resetSwitchers()
{
    for (TQ5Switcher& switcher : mConfiguration.switchers) {
        switcher.bits.fill(false);
        switcher.percent = 0;
    }
    ThreadHandOff::handOver();
    emit configurationLoaded();
}

QString TQ5Model::stateName(quint8 state)
{
    switch (state) {
    case Off:
        return tr("#Off");
    case Closed:
        return tr("#Closed");
    case Open:
        return tr("#Open");
    case Stop:
        return tr("#Stop");
    default:
        return QString();
    }
}

// The stream carries no field names, so order and widths here are the file format, and
// readConfiguration must read the same sequence.
QByteArray TQ5Model::fileBytes() const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    const TQ5Configuration& c = mConfiguration;
    out << c.userName << c.programVersion << c.coreBits;
    for (const TQ5Control& control : c.controls) {
        out << qint16(control.identifier) << qint16(control.drivelineOffTime) << qint16(control.drivelineStopTime)
            << qint16(control.autoCloseTime) << qint16(control.spareWord);
        for (quint8 byte : control.parameterBytes) {
            out << qint8(byte);
        }
        out << control.positioningMode << control.startStop << control.useLK3 << control.ventilationDisabled;
    }
    for (const TQ5Switcher& switcher : c.switchers) {
        out << qint16(switcher.pin) << switcher.bits << qint8(switcher.percent & 0x7F);
    }
    for (qint16 word : c.coreWords) {
        out << word;
    }
    for (qint8 byte : c.coreBytes) {
        out << byte;
    }
    return bytes;
}

bool TQ5Model::loadFromBytes(const QByteArray& bytes)
{
    if (bytes.size() > maxFileSize) {
        return false;
    }
    QByteArray content = bytes;
    QBuffer buffer(&content);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    // Read into a scratch object, so a refused file leaves the current configuration whole.
    // Success emits no configurationLoaded here, unlike unpack and setDefaults.
    TQ5Configuration loaded;
    if (!readConfiguration(in, loaded)) {
        return false;
    }
    mConfiguration = loaded;
    return true;
}

bool TQ5Model::saveToFile(QString url) const
{
    // Written aside and renamed into place, so a failed write never leaves half a file under the name.
    QSaveFile file(QUrl(url).toLocalFile());
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const QByteArray bytes = fileBytes();
    // commit runs only after a complete write; otherwise the QSaveFile is destroyed uncommitted
    // and the old file stays.
    return file.write(bytes) == bytes.size() && file.commit();
}

bool TQ5Model::loadFromFile(QString url)
{
    QFile file(QUrl(url).toLocalFile());
    // The size is tested before readAll, so an oversized file is not brought into memory;
    // loadFromBytes tests again for bytes from elsewhere.
    if (!file.exists() || file.size() > maxFileSize || !file.open(QIODevice::ReadOnly)) {
        return false;
    }
    return loadFromBytes(file.readAll());
}
