/*
 * Plays the HID library for a simulated unit. write() passes a packet to the unit and queues its
 * answers with the time they fall due; readTimeout() takes them from the front of that queue,
 * sleeping on mArrived in between. Losing the device goes through killHandlesLocked(), which ends
 * the open handles and drops the queued answers. The state shared between threads is guarded by
 * mMutex, and helpers whose names end in Locked expect the caller to hold it.
 */
#include "SimHidApi.h"

#include "SimControlUnit.h"

#include <algorithm>

SimHidApi::SimHidApi(SimControlUnit* unit, quint16 vendorId, quint16 productId, QString product)
    : mUnit(unit)
    , mVendorId(vendorId)
    , mProductId(productId)
    , mProduct(std::move(product))
{
    mClock.start();
}

SimHidApi::~SimHidApi() = default;

// No timer ends an absence: the first call after mAwayUntil has passed clears it to -1, which
// stands for no absence.
bool SimHidApi::presentLocked()
{
    if (mAwayUntil >= 0 && mClock.elapsed() >= mAwayUntil) {
        mAwayUntil = -1;
    }
    return mPresent && mAwayUntil < 0;
}

void SimHidApi::killHandlesLocked()
{
    // Handles stay known (so close() works) but every call on them fails, as on a device that was unplugged.
    mDead.unite(mHandles);
    mPending.clear();
    mUnit->resetLink();
    // Wakes a sleeping read, which then finds its handle dead and fails at once instead of at its
    // deadline.
    mArrived.notify_all();
}

int SimHidApi::init()
{
    std::lock_guard lock(mMutex);
    ++mInitCalls;
    if (mFailInits > 0) {
        --mFailInits;
        return -1;
    }
    return 0;
}

int SimHidApi::exit()
{
    std::lock_guard lock(mMutex);
    ++mExitCalls;
    if (!mHandles.isEmpty()) {
        ++mExitWithOpen;
    }
    if (mFailExits > 0) {
        --mFailExits;
        return -1;
    }
    return 0;
}

IHidApi::Handle SimHidApi::open(quint16 vendorId, quint16 productId)
{
    std::lock_guard lock(mMutex);
    ++mOpenCalls;
    if (vendorId != mVendorId || productId != mProductId || !presentLocked()) {
        return nullptr;
    }
    // Numbers start at 1 and are not reused, so a valid handle differs from null and an old one
    // cannot match a later open.
    const quintptr handle = mNextHandle++;
    mHandles.insert(handle);
    mUnit->resetLink();
    return reinterpret_cast<Handle>(handle);
}

IHidApi::Handle SimHidApi::openBySerial(quint16 vendorId, quint16 productId, const QString& serial)
{
    // open() takes the mutex itself; locking it here as well would deadlock, as std::mutex is not
    // recursive.
    return serial == QLatin1String(serialNumber) ? open(vendorId, productId) : nullptr;
}

void SimHidApi::close(Handle device)
{
    std::lock_guard lock(mMutex);
    mHandles.remove(reinterpret_cast<quintptr>(device));
    mDead.remove(reinterpret_cast<quintptr>(device));
}

// A dead handle stays dead when the device comes back; the caller has to open a new one.
bool SimHidApi::usableLocked(Handle device) const
{
    const quintptr handle = reinterpret_cast<quintptr>(device);
    return mHandles.contains(handle) && !mDead.contains(handle);
}

int SimHidApi::getManufacturerString(Handle device, QString& text)
{
    std::lock_guard lock(mMutex);
    if (!usableLocked(device)) {
        return -1;
    }
    text = QStringLiteral("Simulated");
    return 0;
}

int SimHidApi::getProductString(Handle device, QString& text)
{
    std::lock_guard lock(mMutex);
    if (!usableLocked(device)) {
        return -1;
    }
    text = mProduct;
    return 0;
}

int SimHidApi::getSerialNumberString(Handle device, QString& text)
{
    std::lock_guard lock(mMutex);
    if (!usableLocked(device)) {
        return -1;
    }
    text = QLatin1String(serialNumber);
    return 0;
}

int SimHidApi::write(Handle device, const QByteArray& report)
{
    std::lock_guard lock(mMutex);
    // Recorded before any check, so writtenReports() also holds the reports whose write failed.
    mWritten.append(report);
    if (!usableLocked(device) || !presentLocked() || report.isEmpty()) {
        return -1;
    }
    if (mFailWrites > 0) {
        --mFailWrites;
        return -1;
    }
    // The first byte is the HID report id, which is not part of the packet.
    const SimOutcome outcome = mUnit->receivePacket(report.mid(1));
    const qint64 now = mClock.elapsed();
    for (const SimAnswer& answer : outcome.answers) {
        // A raw answer is queued as it is, without marker, status or padding.
        if (answer.raw) {
            mPending.append({ answer.payload, now + answer.delayMs });
            continue;
        }
        // Leaves 62 payload bytes per report with a status and 63 without: 100 bytes without a
        // status make two reports, of 63 and 37 bytes plus zeros.
        const int lead = answer.hasStatus ? 2 : 1;
        const int perReport = reportLength - lead;
        int offset = 0;
        // The body runs at least once, so an answer with an empty payload still produces a report.
        do {
            QByteArray input(reportLength, '\0');
            input[0] = marker;
            if (answer.hasStatus) {
                input[1] = static_cast<char>(answer.status);
            }
            const QByteArray part = answer.payload.mid(offset, perReport);
            input.replace(lead, part.size(), part);
            mPending.append({ input, now + answer.delayMs });
            offset += perReport;
        } while (offset < answer.payload.size());
    }
    mArrived.notify_all();
    // Comes after the queueing, so answers to this very packet are lost too. A disconnect with a
    // negative awayMs counts as 0 ms: the device is back at once, but the handles are dead. The
    // write itself still succeeds.
    if (outcome.awayMs >= 0 || outcome.disconnect) {
        mAwayUntil = now + std::max(0, outcome.awayMs);
        killHandlesLocked();
    }
    return report.size();
}

int SimHidApi::readTimeout(Handle device, QByteArray& report, int maxLength, int milliseconds)
{
    std::unique_lock lock(mMutex);
    // A negative time-out counts as 0, which makes the call a single poll.
    const qint64 deadline = mClock.elapsed() + std::max(0, milliseconds);
    for (;;) {
        if (!usableLocked(device)) {
            return -1;
        }
        const qint64 now = mClock.elapsed();
        // Only the front is looked at, so a delayed answer holds back those queued behind it and
        // the order is kept.
        if (!mPending.isEmpty() && mPending.first().availableAt <= now) {
            report = mPending.takeFirst().report.left(maxLength);
            return report.size();
        }
        if (now >= deadline) {
            report.clear();
            mSilentWaitMs += std::max(0, milliseconds);
            return 0;
        }
        qint64 wait = deadline - now;
        if (!mPending.isEmpty()) {
            // Sleep no longer than until the front answer falls due, since no notification comes
            // at that moment.
            wait = std::min(wait, mPending.first().availableAt - now);
        }
        // Releases the mutex while asleep, so that write() can queue answers; the loop checks
        // everything again after each wake-up.
        mArrived.wait_for(lock, std::chrono::milliseconds(std::max<qint64>(1, wait)));
    }
}

QString SimHidApi::error(Handle device)
{
    Q_UNUSED(device)
    return QStringLiteral("simulated device error");
}

// Plugging in again does not revive old handles, nor does it cut short an absence set by
// unplugFor().
void SimHidApi::setPresent(bool present)
{
    std::lock_guard lock(mMutex);
    mPresent = present;
    if (!present) {
        killHandlesLocked();
    }
}

void SimHidApi::unplugFor(int ms)
{
    std::lock_guard lock(mMutex);
    mAwayUntil = mClock.elapsed() + ms;
    killHandlesLocked();
}

void SimHidApi::failNextWrites(int count)
{
    std::lock_guard lock(mMutex);
    mFailWrites = count;
}

void SimHidApi::failNextInits(int count)
{
    std::lock_guard lock(mMutex);
    mFailInits = count;
}

void SimHidApi::failNextExits(int count)
{
    std::lock_guard lock(mMutex);
    mFailExits = count;
}

QList<QByteArray> SimHidApi::writtenReports() const
{
    std::lock_guard lock(mMutex);
    return mWritten;
}

int SimHidApi::initCalls() const
{
    std::lock_guard lock(mMutex);
    return mInitCalls;
}

int SimHidApi::exitCalls() const
{
    std::lock_guard lock(mMutex);
    return mExitCalls;
}

int SimHidApi::exitCallsWithOpenDevices() const
{
    std::lock_guard lock(mMutex);
    return mExitWithOpen;
}

int SimHidApi::openCalls() const
{
    std::lock_guard lock(mMutex);
    return mOpenCalls;
}

int SimHidApi::openDevices() const
{
    std::lock_guard lock(mMutex);
    return mHandles.size();
}

qint64 SimHidApi::silentWaitMs() const
{
    std::lock_guard lock(mMutex);
    return mSilentWaitMs;
}
