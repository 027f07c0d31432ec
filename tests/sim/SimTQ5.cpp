/*
 * Models the device side of the protocol: a request is recorded, checked against the scripted
 * faults and then, unless a fault stops it, carried out on the words, the flash or the mode. Byte
 * 1 of a request selects the command, and most commands work in just one of the two modes and are
 * refused in the other. The setters change the same state directly, past the protocol's checks.
 * One mutex guards all that can change; the private helpers rely on handle() holding it.
 */
#include "SimTQ5.h"

namespace {

constexpr quint8 cmdPing = 0xB9;
constexpr quint8 cmdGetMode = 0xDC;
constexpr quint8 cmdSwitchMode = 0xDA;
constexpr quint8 cmdReadInfo = 0xCB;
constexpr quint8 cmdReadStatus = 0x89;
constexpr quint8 cmdReadWord = 0xA3;
constexpr quint8 cmdWriteWord = 0xA1;
constexpr quint8 cmdDriveInfo = 0x87;
constexpr quint8 cmdErasePage = 0xD7;
constexpr quint8 cmdWriteFlash = 0xD3;

// Bytes past the end read as 0, so a short request is treated as if it were padded with zeros.
quint8 at(const QByteArray& bytes, int index)
{
    return index < bytes.size() ? static_cast<quint8>(bytes.at(index)) : quint8(0);
}

} // namespace

SimTQ5::SimTQ5(QString serial, QString product)
    : mSerial(std::move(serial))
    , mProduct(std::move(product))
    , mWords(wordCount, 0)
    , mFlash(static_cast<int>(flashEnd - flashStart), '\x5A') // an old image, so a missing erase shows
{
    // Hardware 3, bootloader 1.0.2 of 2021-05-04, firmware 2.1.2 of 2021-11-20, serial 0x00012345.
    mInfo = QByteArray::fromHex("00"
                                "03"
                                "1002"
                                "2AA4"
                                "2102"
                                "2B74"
                                "00012345");
    // 24.5 V, every line closed, no errors.
    mStatus = QByteArray::fromHex("5FB4"
                                  "0555"
                                  "00"
                                  "5555"
                                  "0155"
                                  "0000");
}

// Needs no lock, since the text is const after construction.
QString SimTQ5::serial() const
{
    return mSerial;
}

QString SimTQ5::product() const
{
    return mProduct;
}

// Scripts are tried in the order they were added, and the first one due decides. One that matches
// but is not due counts down and lets the search go on, so several scripts can count the same
// request. With occurrence 3, two requests take remaining from 3 to 1 and the third gets the
// fault. A sticky script stays at 1 and so hits each later match it is reached for.
SimTQ5::Fault SimTQ5::faultFor(quint8 command)
{
    for (auto it = mScripts.begin(); it != mScripts.end(); ++it) {
        if (it->command != 0 && it->command != command) {
            continue;
        }
        if (it->remaining > 1) {
            --it->remaining;
            continue;
        }
        const Fault fault = it->fault;
        if (!it->sticky) {
            // Erasing invalidates the iterator; the fault was copied before, and the loop is left
            // right after.
            mScripts.erase(it);
        }
        return fault;
    }
    return Fault::None;
}

QByteArray SimTQ5::handle(const QByteArray& report, bool* writeFailed, bool* switched, Delivery* delivery)
{
    std::lock_guard lock(mMutex);
    *writeFailed = false;
    *switched = false;
    *delivery = Delivery::AtOnce;
    // Recorded before the fault is chosen, so requests that time out or fail to be written are in
    // the record too.
    mRequests.append(report);
    const quint8 command = at(report, 1);
    switch (faultFor(command)) {
    case Fault::None:
        break;
    case Fault::TimeOut:
        // Returns before answer(), so the request changes neither mode, words nor flash.
        return QByteArray();
    case Fault::WriteError:
        *writeFailed = true;
        return QByteArray();
    case Fault::ErrorReply: {
        QByteArray reply(64, '\0');
        reply[0] = '\x01';
        // The reply code is the right one here; only byte 0 marks the error.
        reply[1] = static_cast<char>(command + 1);
        return reply;
    }
    case Fault::Refusal: {
        QByteArray reply(64, '\0');
        reply[1] = '\x7F';
        return reply;
    }
    case Fault::LateReply:
        *delivery = Delivery::AfterReadWait;
        break;
    case Fault::ReplyAfterNextRequest:
        *delivery = Delivery::AfterNextRequest;
        break;
    case Fault::ShortReply:
        // The whole request is carried out first and only the reply is cut, so an erase or a mode
        // switch still takes effect.
        return answer(report, switched).left(shortReplyLength);
    }
    return answer(report, switched);
}

// Expects mMutex to be held. The reply starts zeroed with the command plus one as its code, so
// 0xA3 is acknowledged with 0xA4; a refusal replaces that code with 0x7F.
QByteArray SimTQ5::answer(const QByteArray& report, bool* switched)
{
    const quint8 command = at(report, 1);
    QByteArray reply(64, '\0');
    reply[1] = static_cast<char>(command + 1);
    auto refuse = [&reply]() {
        reply[1] = '\x7F';
        return reply;
    };
    const bool firmware = mMode == Mode::Firmware;
    switch (command) {
    case cmdPing:
        return reply;
    case cmdGetMode: {
        // Any value from 0 up replaces the flags, even one that contradicts the mode; a negative
        // one derives them from the mode.
        const int flags = mModeFlags >= 0 ? mModeFlags : (firmware ? 0x02 : 0x01);
        reply[8] = static_cast<char>(flags);
        return reply;
    }
    case cmdSwitchMode:
        if (!mSwitchIgnored) {
            mMode = firmware ? Mode::Bootloader : Mode::Firmware;
        }
        // Counted and reported even when the switch is ignored, so the front end ends the open
        // handles in both cases.
        ++mSwitches;
        *switched = true;
        return reply;
    case cmdReadInfo:
        if (!firmware) {
            return refuse();
        }
        // Overwrites as many bytes as it inserts, which keeps the reply at 64 bytes.
        reply.replace(2, mInfo.size(), mInfo);
        return reply;
    case cmdReadStatus:
        if (!firmware) {
            return refuse();
        }
        reply.replace(2, mStatus.size(), mStatus);
        return reply;
    case cmdReadWord: {
        // The address is sent high byte first: 0x00 0x50 is word 80, the checksum, and 0x00 0x51
        // is already refused.
        const int address = (at(report, 5) << 8) | at(report, 6);
        if (!firmware || address >= wordCount) {
            return refuse();
        }
        // A read reply carries the value in bytes 5 and 6, where the request had the address; a
        // write request carries it in bytes 3 and 4.
        reply[5] = static_cast<char>(mWords[address] >> 8);
        reply[6] = static_cast<char>(mWords[address] & 0xFF);
        return reply;
    }
    case cmdWriteWord: {
        const int address = (at(report, 5) << 8) | at(report, 6);
        if (!firmware || address >= wordCount) {
            return refuse();
        }
        if (!mHeldWords.contains(address)) {
            mWords[address] = static_cast<quint16>((at(report, 3) << 8) | at(report, 4));
        }
        // While words are held, the checksum sent is replaced by one over the stored words. If
        // word 3 keeps 7 although 9 was sent, the sum stored is 2 lower than the sender's.
        if (address == wordCount - 1 && !mHeldWords.isEmpty()) {
            mWords[address] = checksum(mWords);
        }
        return reply;
    }
    case cmdDriveInfo:
        return firmware ? reply : refuse();
    case cmdErasePage: {
        const quint32 address = (quint32(at(report, 5)) << 24) | (quint32(at(report, 6)) << 16)
            | (quint32(at(report, 7)) << 8) | at(report, 8);
        // Pages are counted from flashStart: 0x08003400 is the second page, while 0x08003200 lies
        // inside the first and is refused.
        if (firmware || address < flashStart || address >= flashEnd || (address - flashStart) % pageSize != 0) {
            return refuse();
        }
        const int offset = static_cast<int>(address - flashStart);
        mFlash.replace(offset, pageSize, QByteArray(pageSize, '\xFF'));
        return reply;
    }
    case cmdWriteFlash: {
        // Only bits 23 to 0 of the address travel; the flash lives at 0x08000000.
        const quint32 address
            = 0x08000000u | (quint32(at(report, 2)) << 16) | (quint32(at(report, 3)) << 8) | at(report, 4);
        // The whole word must fit, so the last address taken is 0x0803FFFC.
        if (firmware || address < flashStart || address + 4 > flashEnd || address % 4 != 0) {
            return refuse();
        }
        const int offset = static_cast<int>(address - flashStart);
        // Programming only clears bits, as on the real flash: a word that was not erased comes out wrong.
        for (int k = 0; k < 4; ++k) {
            // Data bytes 5 to 8 are stored in reverse, byte 8 at the lowest address. Over an
            // erased 0xFF a byte arrives unchanged; 0xF0 over the old 0x5A leaves 0x50.
            mFlash[offset + k] = static_cast<char>(static_cast<quint8>(mFlash.at(offset + k)) & at(report, 8 - k));
        }
        return reply;
    }
    default:
        return refuse();
    }
}

SimTQ5::Mode SimTQ5::mode() const
{
    std::lock_guard lock(mMutex);
    return mMode;
}

// Changes the mode without counting a switch or ending open handles, unlike a switch request.
void SimTQ5::setMode(Mode mode)
{
    std::lock_guard lock(mMutex);
    mMode = mode;
}

void SimTQ5::setModeFlags(int flags)
{
    std::lock_guard lock(mMutex);
    mModeFlags = flags;
}

void SimTQ5::setSwitchIgnored(bool ignored)
{
    std::lock_guard lock(mMutex);
    mSwitchIgnored = ignored;
}

QVector<quint16> SimTQ5::words() const
{
    std::lock_guard lock(mMutex);
    return mWords;
}

// The checksum word itself is left out, and the sum wraps at 16 bits: 80 words of 0xFFFF add up to
// 0x4FFFB0 and give 0xFFB0.
quint16 SimTQ5::checksum(const QVector<quint16>& words)
{
    quint32 sum = 0;
    for (int i = 0; i < 80 && i < words.size(); ++i) {
        sum += words.at(i);
    }
    return static_cast<quint16>(sum & 0xFFFF);
}

void SimTQ5::setConfiguration(const QVector<quint16>& words)
{
    std::lock_guard lock(mMutex);
    for (int i = 0; i < 80; ++i) {
        // Missing words become 0 and surplus ones are ignored. Held words are overwritten as well,
        // since holding only affects write requests.
        mWords[i] = i < words.size() ? words.at(i) : quint16(0);
    }
    mWords[80] = checksum(mWords);
}

void SimTQ5::setWord(int address, quint16 value)
{
    std::lock_guard lock(mMutex);
    if (address >= 0 && address < wordCount) {
        mWords[address] = value;
    }
}

void SimTQ5::setWordHeld(int address, bool held)
{
    std::lock_guard lock(mMutex);
    // Removing first keeps at most one entry per address, however often it is held.
    mHeldWords.removeAll(address);
    if (held) {
        mHeldWords.append(address);
    }
}

QByteArray SimTQ5::flash() const
{
    std::lock_guard lock(mMutex);
    return mFlash;
}

void SimTQ5::setFlash(const QByteArray& content)
{
    std::lock_guard lock(mMutex);
    mFlash = content.left(static_cast<int>(flashEnd - flashStart));
    // Short content is filled up with the erased value. The size must stay that of the flash
    // range, because erase and program requests index into it unchecked.
    mFlash.append(QByteArray(static_cast<int>(flashEnd - flashStart) - mFlash.size(), '\xFF'));
}

void SimTQ5::setInfo(const QByteArray& bytes)
{
    std::lock_guard lock(mMutex);
    // A shorter block leaves the remaining reply bytes at zero.
    mInfo = bytes.left(14);
}

void SimTQ5::setStatus(const QByteArray& bytes)
{
    std::lock_guard lock(mMutex);
    mStatus = bytes.left(11);
}

void SimTQ5::scriptFault(quint8 command, int occurrence, Fault fault, bool sticky)
{
    std::lock_guard lock(mMutex);
    // An occurrence below 1 counts as 1, the next matching request.
    mScripts.append({ command, qMax(1, occurrence), fault, sticky });
}

void SimTQ5::clearFaults()
{
    std::lock_guard lock(mMutex);
    mScripts.clear();
}

QList<QByteArray> SimTQ5::requests() const
{
    std::lock_guard lock(mMutex);
    return mRequests;
}

int SimTQ5::count(quint8 command) const
{
    std::lock_guard lock(mMutex);
    int n = 0;
    for (const QByteArray& request : mRequests) {
        n += at(request, 1) == command ? 1 : 0;
    }
    return n;
}

int SimTQ5::switches() const
{
    std::lock_guard lock(mMutex);
    return mSwitches;
}

// Leaves the mode, the memory and the scripted faults as they are.
void SimTQ5::clearRecords()
{
    std::lock_guard lock(mMutex);
    mRequests.clear();
    mSwitches = 0;
}
