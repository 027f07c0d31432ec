#include "tq5/TQ5HidConnection.h"

#include "base/Sleeper.h"
#include "link/HidLibraryUsers.h"
#include "link/LinkTimings.h"

#include <QDebug>
#include <QElapsedTimer>

#include <cstring>

namespace {

constexpr int checkAttempts = 5;
constexpr int checkAttemptPauseMs = 1000;
constexpr int reconnectPauseMs = 3000;
// More reports than a HID input queue holds.
constexpr int maxDroppedReports = 64;

} // namespace

TQ5HidConnection::TQ5HidConnection(quint16 vendorId, quint16 productId, QString product, QSharedPointer<IHidApi> api)
    : mApi(std::move(api))
    , mExpectedProduct(product)
    , mProduct(std::move(product))
    , mVendorId(vendorId)
    , mProductId(productId)
{
    // The control unit's USB link may use the same library: it is shut down only by its last user.
    if (HidLibraryUsers::acquire(mApi.data()) < 0) {
        qCritical() << "Failed to initialize HID";
    } else {
        mLibraryInUse = true;
    }
}

TQ5HidConnection::~TQ5HidConnection()
{
    {
        std::lock_guard lock(mMutex);
        closeLocked();
    }
    if (mLibraryInUse) {
        const LinkTimings timings = LinkTimings::current();
        HidLibraryUsers::release(
            mApi.data(), timings.hidExitMaxRetries, [&timings]() { Sleeper::sleep(timings.hidExitRetryPauseMs); });
    }
}

void TQ5HidConnection::closeLocked()
{
    if (mHandle) {
        mApi->close(mHandle);
        mHandle = nullptr;
    }
}

QString TQ5HidConnection::readString(int (IHidApi::*getter)(IHidApi::Handle, QString&))
{
    QString text;
    if ((mApi.data()->*getter)(mHandle, text) < 0) {
        return QString();
    }
    // The device strings are read with a limit of 255 wide characters.
    return text.left(255);
}

bool TQ5HidConnection::open()
{
    std::lock_guard lock(mMutex);
    if (!mLibraryInUse) {
        return false;
    }
    closeLocked();
    mHandle = mApi->open(mVendorId, mProductId);
    if (!mHandle) {
        return false;
    }
    mManufacturer = readString(&IHidApi::getManufacturerString);
    mProduct = readString(&IHidApi::getProductString);
    mSerial = readString(&IHidApi::getSerialNumberString);
    if (mProduct != mExpectedProduct) {
        closeLocked();
        return false;
    }
    return true;
}

bool TQ5HidConnection::transfer(
    quint8 command, quint32 commandPosition, quint8* data, quint8 replyLength, quint8 requestLength)
{
    std::lock_guard lock(mMutex);
    if (requestLength >= 64 || !mHandle || !data || commandPosition >= bufferLength
        || commandPosition + requestLength > bufferLength) {
        return false;
    }
    if (!dropQueuedReportsLocked()) {
        return false;
    }
    std::memset(mBuffer, 0, sizeof mBuffer);
    if (requestLength != 0) {
        std::memcpy(mBuffer + commandPosition, data, requestLength);
    }
    mBuffer[commandPosition] = command;
    const QByteArray request(reinterpret_cast<const char*>(mBuffer), bufferLength);
    if (mApi->write(mHandle, request) < 0) {
        return false;
    }
    std::memset(mBuffer, 0, sizeof mBuffer);
    QByteArray reply;
    if (!readAnswerLocked(static_cast<quint8>(command + 1), reply)) {
        return false;
    }
    // A time-out leaves the reply empty and the buffer zero: the caller sees reply code 0x00.
    if (!reply.isEmpty() && replyLength <= 64 && reply.size() < replyLength + 1) {
        // What is missing was never sent: filled in with zeros it would read as values the TQ5 never reported
        // (no errors, lines at rest).
        qWarning() << "TQ5 reply of" << reply.size() << "bytes where" << replyLength + 1
                   << "were due:" << reply.left(2).toHex();
        return false;
    }
    std::memcpy(mBuffer, reply.constData(), static_cast<size_t>(qMin(reply.size(), bufferLength)));
    if (mBuffer[0] != 0x00) {
        return true;
    }
    if (replyLength <= 64) {
        std::memcpy(data, mBuffer + 1, replyLength);
    }
    return true;
}

bool TQ5HidConnection::dropQueuedReportsLocked()
{
    // Bounded, so a device that never stops sending cannot hold the request back; whatever is still queued after
    // that is passed over by its reply code.
    for (int dropped = 0; dropped < maxDroppedReports; ++dropped) {
        QByteArray stale;
        const int read = mApi->readTimeout(mHandle, stale, bufferLength, 0);
        if (read < 0) {
            return false;
        }
        if (read == 0) {
            return true;
        }
        qDebug() << "TQ5 report dropped, its request no longer waits:" << stale.left(2).toHex();
    }
    return true;
}

bool TQ5HidConnection::readAnswerLocked(quint8 replyCode, QByteArray& answer)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        answer.clear();
        const qint64 left = readTimeoutMs - waited.elapsed();
        if (left <= 0) {
            return true;
        }
        const int read = mApi->readTimeout(mHandle, answer, bufferLength, static_cast<int>(left));
        if (read < 0) {
            answer.clear();
            return false;
        }
        if (read == 0) {
            answer.clear();
            return true;
        }
        if (answer.size() > 1 && static_cast<quint8>(answer.at(1)) == replyCode) {
            return true;
        }
        // Another request's reply that came late, or one that acknowledges no command: not this one's answer.
        qDebug() << "TQ5 report passed over while waiting for" << QByteArray(1, static_cast<char>(replyCode)).toHex()
                 << ":" << answer.left(2).toHex();
    }
}

void TQ5HidConnection::reconnect()
{
    std::lock_guard lock(mMutex);
    closeLocked();
    Sleeper::sleep(reconnectPauseMs);
    // Follows the device that was opened, never the first one that happens to be on the bus.
    mHandle = mApi->openBySerial(mVendorId, mProductId, mSerial);
}

void TQ5HidConnection::reopen(int closeDelayMs, int settleDelayMs)
{
    std::lock_guard lock(mMutex);
    closeLocked();
    Sleeper::sleep(closeDelayMs);
    mHandle = mApi->openBySerial(mVendorId, mProductId, mSerial);
    Sleeper::sleep(settleDelayMs != 0 ? settleDelayMs : closeDelayMs);
}

bool TQ5HidConnection::checkConnection()
{
    {
        std::lock_guard lock(mMutex);
        if (!mHandle) {
            return false;
        }
        if (readString(&IHidApi::getSerialNumberString) == mSerial) {
            mConnected = true;
            return true;
        }
        closeLocked();
    }
    bool found = false;
    for (int attempt = 0; attempt < checkAttempts && !found; ++attempt) {
        Sleeper::sleep(checkAttemptPauseMs);
        std::lock_guard lock(mMutex);
        if (mHandle) {
            // Another caller found the device again meanwhile.
            found = readString(&IHidApi::getSerialNumberString) == mSerial;
            continue;
        }
        mHandle = mApi->openBySerial(mVendorId, mProductId, mSerial);
        if (mHandle && readString(&IHidApi::getSerialNumberString) == mSerial) {
            found = true;
        } else {
            // Never keep a device that is not the one this connection was opened for.
            closeLocked();
        }
    }
    std::lock_guard lock(mMutex);
    mConnected = found;
    return found;
}

void TQ5HidConnection::close()
{
    std::lock_guard lock(mMutex);
    closeLocked();
}

QString TQ5HidConnection::product() const
{
    std::lock_guard lock(mMutex);
    return mProduct;
}

QString TQ5HidConnection::serial() const
{
    std::lock_guard lock(mMutex);
    return mSerial;
}

QString TQ5HidConnection::manufacturer() const
{
    std::lock_guard lock(mMutex);
    return mManufacturer;
}
