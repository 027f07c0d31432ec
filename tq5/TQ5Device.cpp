#include "tq5/TQ5Device.h"

#include "tq5/TQ5HidConnection.h"
#include "tq5/TQ5Model.h"

#include <QElapsedTimer>
#include <QMetaEnum>
#include <QTimer>
#include <chrono>
#include <thread>

namespace {

constexpr quint8 commandPosition = 2;
constexpr quint8 cmdPing = 0xB9;
constexpr quint8 cmdGetMode = 0xDC;
constexpr quint8 cmdSwitchMode = 0xDA;
constexpr quint8 cmdReadInfo = 0xCB;
constexpr quint8 cmdReadStatus = 0x89;
constexpr quint8 cmdReadWord = 0xA3;
constexpr quint8 cmdWriteWord = 0xA1;
constexpr quint8 cmdDriveInfo = 0x87;
constexpr int driveLines = 6;

// Releases the device lock at the end of a scope only when the scope took it.
class OptionalLock
{
public:
    OptionalLock(std::mutex& mutex, bool take, int waitMs)
        : mMutex(mutex)
        , mLocked(take && tryLockFor(mutex, waitMs))
    {
    }
    ~OptionalLock()
    {
        if (mLocked) {
            mMutex.unlock();
        }
    }
    OptionalLock(const OptionalLock&) = delete;
    OptionalLock& operator=(const OptionalLock&) = delete;

private:
    // Polls rather than using a timed mutex: the sanitizer build sees every lock and unlock of a plain mutex.
    static bool tryLockFor(std::mutex& mutex, int waitMs)
    {
        QElapsedTimer waited;
        waited.start();
        while (!mutex.try_lock()) {
            if (waited.elapsed() >= waitMs) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    std::mutex& mMutex;
    bool mLocked;
};

} // namespace

TQ5Device::TQ5Device(ITQ5Connection* connection, QObject* parent)
    : TvDeviceTemplate(connection, parent)
    , mHidConnection(connection)
{
}

void TQ5Device::post(const QString& text)
{
    emit newStatusMessage(text);
}

quint16 TQ5Device::checksum(const quint16* words)
{
    quint32 sum = 0;
    for (int i = 0; i < configurationWords; ++i) {
        sum += words[i];
    }
    return static_cast<quint16>(sum & 0xFFFF);
}

bool TQ5Device::exchange(quint8 command, quint8* block, quint8 replyLength, quint8 requestLength, bool expectReply)
{
    // The block is reused across a run; clearing its reply code means a failed exchange cannot show the
    // acknowledgement of the one before.
    block[0] = 0;
    if (isAborted()) {
        return false;
    }
    const bool transferred = mHidConnection->transfer(command, commandPosition, block, replyLength, requestLength);
    if (!transferred) {
        block[0] = 0;
        return false;
    }
    return !expectReply || block[0] == static_cast<quint8>(command + 1);
}

bool TQ5Device::ping()
{
    std::lock_guard lock(mDeviceLock);
    if (!isConnected()) {
        return false;
    }
    quint8 block[8] = {};
    return exchange(cmdPing, block, sizeof block, 0);
}

bool TQ5Device::getMode(quint8* flags)
{
    quint8 block[8] = {};
    const bool ok = exchange(cmdGetMode, block, sizeof block, 0);
    *flags = ok ? block[7] : 0;
    return ok;
}

bool TQ5Device::probe()
{
    post(tr("#DeviceProbing"));
    std::lock_guard lock(mDeviceLock);
    if (!isConnected()) {
        return false;
    }
    quint8 flags = 0;
    return getMode(&flags);
}

void TQ5Device::reopen(int closeDelayMs, int settleDelayMs)
{
    if (auto* hid = qobject_cast<TQ5HidConnection*>(mHidConnection)) {
        hid->reopen(closeDelayMs, settleDelayMs);
    }
}

bool TQ5Device::changeMode(Mode target, bool takeLock)
{
    if (!isConnected()) {
        return false;
    }
    OptionalLock lock(mDeviceLock, takeLock, lockWaitMs);
    if (!isConnected()) {
        return false;
    }
    quint8 flags = 0;
    bool ok = getMode(&flags);
    if ((flags & 0x03) == 0) {
        return false;
    }
    const Mode current = (flags & 0x01) ? Bootloader : Firmware;
    if (current == target) {
        return ok;
    }
    post(tr("#Device.ChangeMode"));
    quint8 block[8] = {};
    exchange(cmdSwitchMode, block, sizeof block, 0, false);
    reopen(2500, 500);
    ok = getMode(&flags);
    reopen(500, 0);
    // A switch the device did not make is no mode change: a flash would report success with the TQ5 left in
    // its bootloader, and a restart that never happened would be taken for one.
    const Mode reached = (flags & 0x01) ? Bootloader : ((flags & 0x02) ? Firmware : None);
    ok = ok && reached == target;
    const char* key = QMetaEnum::fromType<Mode>().valueToKey(flags);
    post(QStringLiteral("%1: [%2]").arg(tr("#Device.Mode"), key ? QString::fromLatin1(key) : QString()));
    return ok;
}

bool TQ5Device::readInfo()
{
    std::lock_guard lock(mDeviceLock);
    if (!isConnected()) {
        return false;
    }
    quint8 block[TQ5Model::infoLength] = {};
    if (!exchange(cmdReadInfo, block, sizeof block, 0)) {
        return false;
    }
    if (mModel) {
        auto* hid = qobject_cast<TQ5HidConnection*>(mHidConnection);
        mModel->parseInfo(block, hid ? hid->product() : QString());
    }
    return true;
}

bool TQ5Device::readStatus()
{
    std::lock_guard lock(mDeviceLock);
    if (!isConnected()) {
        return false;
    }
    quint8 block[TQ5Model::statusLength] = {};
    if (!exchange(cmdReadStatus, block, sizeof block, 0)) {
        return false;
    }
    if (mModel) {
        mModel->parseStatus(block);
    }
    return true;
}

bool TQ5Device::readWords(std::array<quint16, configurationWords>& words, quint16* stored)
{
    words.fill(0);
    // One block for the whole run: report bytes 2 to 4 of later requests repeat the previous reply there.
    quint8 block[8] = {};
    for (int address = 0; address < configurationWords; ++address) {
        block[4] = 0;
        block[5] = static_cast<quint8>(address);
        // A word that did not come would read as 0, which the checksum need not catch; and on a cut link every
        // further word would wait out its time-out.
        if (!exchange(cmdReadWord, block, sizeof block, 6)) {
            return false;
        }
        words[static_cast<size_t>(address)] = static_cast<quint16>((block[4] << 8) | block[5]);
    }
    block[4] = 0;
    block[5] = checksumAddress;
    if (!exchange(cmdReadWord, block, sizeof block, 6)) {
        return false;
    }
    *stored = static_cast<quint16>((block[4] << 8) | block[5]);
    return true;
}

bool TQ5Device::readConfiguration()
{
    std::lock_guard lock(mDeviceLock);
    if (!isConnected()) {
        return false;
    }
    std::array<quint16, configurationWords> words {};
    quint16 stored = 0;
    if (!readWords(words, &stored) || stored != checksum(words.data())) {
        return false;
    }
    mWords = words;
    if (mModel) {
        mModel->unpack(mWords.data());
    }
    return true;
}

bool TQ5Device::writeConfiguration(const TQ5Configuration& configuration)
{
    std::lock_guard lock(mDeviceLock);
    if (!isConnected()) {
        return false;
    }
    // The words the configuration does not own go back with the device's own values, read now from this
    // device: a device object that never read (a new one after a restart) would otherwise send zeros.
    std::array<quint16, configurationWords> words {};
    quint16 stored = 0;
    // Only the words are needed here, not the checksum's blessing: a write cut off half-way leaves words that
    // no longer match it, and refusing to write then would leave the device so for good. The checksum written
    // below covers the whole new configuration.
    if (!readWords(words, &stored)) {
        return false;
    }
    mWords = words;
    TQ5Model::pack(configuration, mWords.data());
    quint8 block[8] = {};
    for (int address = 0; address < configurationWords; ++address) {
        const quint16 value = mWords[static_cast<size_t>(address)];
        block[2] = static_cast<quint8>(value >> 8);
        block[3] = static_cast<quint8>(value & 0xFF);
        block[4] = 0;
        block[5] = static_cast<quint8>(address);
        // A checksum over words the device did not take would make it accept a configuration it does not
        // hold: stop at the first word that was not acknowledged.
        if (!exchange(cmdWriteWord, block, sizeof block, 6)) {
            return false;
        }
    }
    const quint16 sum = checksum(mWords.data());
    block[2] = static_cast<quint8>(sum >> 8);
    block[3] = static_cast<quint8>(sum & 0xFF);
    block[4] = 0;
    block[5] = checksumAddress;
    return exchange(cmdWriteWord, block, sizeof block, 6);
}

bool TQ5Device::restart(bool clearChecksum)
{
    std::lock_guard lock(mDeviceLock);
    bool checksumOk = true;
    if (clearChecksum && hasConnection()) {
        quint8 block[8] = {};
        block[5] = checksumAddress;
        checksumOk = exchange(cmdWriteWord, block, sizeof block, 6);
    }
    const bool toBootloader = changeMode(Bootloader, false);
    const bool toFirmware = changeMode(Firmware, false);
    if (!toFirmware) {
        // Left in its bootloader the TQ5 runs no configuration, and nothing but another restart brings it back:
        // one lost exchange on the way back is tried once more. The restart still counts as failed.
        changeMode(Firmware, false);
    }
    return checksumOk && toBootloader && toFirmware;
}

void TQ5Device::readDriveInfos()
{
    if (!isConnected()) {
        return;
    }
    OptionalLock lock(mDeviceLock, true, lockWaitMs);
    if (!isConnected()) {
        return;
    }
    for (int index = 0; index < driveLines; ++index) {
        quint8 block[8] = {};
        block[1] = static_cast<quint8>(0x40 + index);
        exchange(cmdDriveInfo, block, sizeof block, 8, false);
        QTimer::singleShot(index * mDriveInfoDotMs, this, [this]() { post(QStringLiteral("@ .")); });
    }
    QTimer::singleShot(mDriveInfoTotalMs, this, [this]() { post(tr("#driveInfosReceived")); });
}

void TQ5Device::setDriveInfoTimings(int dotIntervalMs, int totalMs)
{
    mDriveInfoDotMs = dotIntervalMs;
    mDriveInfoTotalMs = totalMs;
}

void TQ5Device::setModel(TQ5Model* model)
{
    mModel = model;
}

ITQ5Connection* TQ5Device::connection() const
{
    return mHidConnection;
}

std::array<quint16, TQ5Device::configurationWords> TQ5Device::words()
{
    std::lock_guard lock(mDeviceLock);
    return mWords;
}
