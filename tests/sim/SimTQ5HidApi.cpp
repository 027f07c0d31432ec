/*
 * Maps handles to simulated devices and carries reports between them. A write passes its request
 * to the device at once and sorts the reply into one of three queues of the handle; reads take
 * from the arrived queue only, and later reads or writes move the other two into it. Unplugging or
 * a mode switch marks handles dead but keeps them until they are closed. One mutex guards
 * everything here, is held while a device is called, and is given up only while waiting on a held
 * write.
 */
#include "SimTQ5HidApi.h"

#include "SimTQ5.h"

SimTQ5HidApi::SimTQ5HidApi() = default;

SimTQ5HidApi::~SimTQ5HidApi() = default;

SimTQ5* SimTQ5HidApi::addDevice(QSharedPointer<SimTQ5> device)
{
    std::lock_guard lock(mMutex);
    // Entries are never removed, so the raw pointers given out and kept in open handles stay valid
    // as long as this object lives.
    mDevices.append({ device, true });
    return device.data();
}

SimTQ5* SimTQ5HidApi::device(int index) const
{
    std::lock_guard lock(mMutex);
    return index >= 0 && index < mDevices.size() ? mDevices.at(index).device.data() : nullptr;
}

void SimTQ5HidApi::setPlugged(SimTQ5* device, bool plugged)
{
    std::lock_guard lock(mMutex);
    for (Entry& entry : mDevices) {
        if (entry.device.data() == device) {
            entry.plugged = plugged;
        }
    }
    // Plugging the device in again does not revive its old handles; the program has to open it
    // anew.
    if (!plugged) {
        killLocked(device);
    }
}

void SimTQ5HidApi::hideFromNextOpens(int count)
{
    std::lock_guard lock(mMutex);
    mHiddenOpens = count;
}

// Expects mMutex to be held.
void SimTQ5HidApi::killLocked(SimTQ5* device)
{
    // The handles stay known, so close() works, but every call on them fails as on an unplugged device.
    for (Open& open : mHandles) {
        if (open.device == device) {
            open.dead = true;
            open.replies.clear();
            open.late.clear();
            open.afterNext.clear();
        }
    }
}

int SimTQ5HidApi::init()
{
    std::lock_guard lock(mMutex);
    ++mInitCalls;
    return 0;
}

int SimTQ5HidApi::exit()
{
    std::lock_guard lock(mMutex);
    ++mExitCalls;
    return 0;
}

IHidApi::Handle SimTQ5HidApi::openLocked(quint16 vendorId, quint16 productId, const QString* serial)
{
    // Counted before any check, so hidden and failed opens are included.
    ++mOpenCalls;
    if (mHiddenOpens > 0) {
        --mHiddenOpens;
        return nullptr;
    }
    // The class prefix is needed because the parameters hide the constants of the same name.
    if (vendorId != SimTQ5HidApi::vendorId || productId != SimTQ5HidApi::productId) {
        return nullptr;
    }
    for (const Entry& entry : qAsConst(mDevices)) {
        // Without a serial the first plugged device matches. A device that is already open can be
        // opened again and gets a separate handle with its own queues.
        if (entry.plugged && (!serial || entry.device->serial() == *serial)) {
            // Numbers start at 1, so a handle is not mistaken for the null of a failed open, and
            // they are not reused after a close.
            const quintptr handle = mNextHandle++;
            mHandles.insert(handle, { entry.device.data(), false, {}, {}, {} });
            return reinterpret_cast<Handle>(handle);
        }
    }
    return nullptr;
}

IHidApi::Handle SimTQ5HidApi::open(quint16 vendorId, quint16 productId)
{
    std::lock_guard lock(mMutex);
    return openLocked(vendorId, productId, nullptr);
}

IHidApi::Handle SimTQ5HidApi::openBySerial(quint16 vendorId, quint16 productId, const QString& serial)
{
    std::lock_guard lock(mMutex);
    return openLocked(vendorId, productId, &serial);
}

void SimTQ5HidApi::close(Handle device)
{
    std::lock_guard lock(mMutex);
    // Drops the handle's unread replies with it; an unknown handle is ignored.
    mHandles.remove(reinterpret_cast<quintptr>(device));
}

// Gives null for unknown and dead handles alike. The result points into mHandles, so use it only
// under the same lock and before handles are added or removed.
SimTQ5HidApi::Open* SimTQ5HidApi::usableLocked(Handle device)
{
    auto it = mHandles.find(reinterpret_cast<quintptr>(device));
    return it == mHandles.end() || it->dead ? nullptr : &it.value();
}

int SimTQ5HidApi::getManufacturerString(Handle device, QString& text)
{
    std::lock_guard lock(mMutex);
    if (!usableLocked(device)) {
        return -1;
    }
    text = QStringLiteral("Simulated");
    return 0;
}

int SimTQ5HidApi::getProductString(Handle device, QString& text)
{
    std::lock_guard lock(mMutex);
    const Open* open = usableLocked(device);
    if (!open) {
        return -1;
    }
    text = open->device->product();
    return 0;
}

int SimTQ5HidApi::getSerialNumberString(Handle device, QString& text)
{
    std::lock_guard lock(mMutex);
    const Open* open = usableLocked(device);
    if (!open) {
        return -1;
    }
    text = open->device->serial();
    return 0;
}

void SimTQ5HidApi::holdWrite(quint8 command, int occurrence)
{
    std::lock_guard lock(mMutex);
    mHoldCommand = command;
    mHoldRemaining = occurrence;
    // Clears what an earlier hold left behind; otherwise the new one would be reported as held, or
    // let through, at once.
    mHeld = false;
    mReleased = false;
}

bool SimTQ5HidApi::waitUntilHeld(int milliseconds)
{
    std::unique_lock lock(mMutex);
    if (!mHeld) {
        // Waiting gives up the mutex, which write() needs to reach the hold.
        mHoldChanged.wait_for(lock, std::chrono::milliseconds(milliseconds));
    }
    return mHeld;
}

void SimTQ5HidApi::releaseHold()
{
    std::lock_guard lock(mMutex);
    mReleased = true;
    // Also disarms a hold that no write has reached yet.
    mHoldRemaining = 0;
    mHoldChanged.notify_all();
}

int SimTQ5HidApi::write(Handle device, const QByteArray& report)
{
    std::unique_lock lock(mMutex);
    // Byte 0 is the report id, so the command is in byte 2 here. The countdown comes last in the
    // condition so that only matching writes count: with occurrence 2 the first takes it from 2 to
    // 1 and passes, the second reaches 0 and is held.
    if (mHoldRemaining > 0 && report.size() > 2 && static_cast<quint8>(report.at(2)) == mHoldCommand
        && --mHoldRemaining == 0) {
        mHeld = true;
        mHoldChanged.notify_all();
        // Other callers (a connection check, another device) go on while this write waits.
        while (!mReleased) {
            // The loop checks the flag again because a condition variable can wake without a
            // release.
            mHoldChanged.wait(lock);
        }
    }
    // A held write is recorded only after its release, and a write to a dead or unknown handle is
    // recorded too.
    mWritten.append(report);
    // Looked up after the hold, since the device may have been unplugged or the handle closed in
    // the meantime.
    Open* open = usableLocked(device);
    if (!open || report.size() < 2) {
        return -1;
    }
    bool writeFailed = false;
    bool switched = false;
    SimTQ5::Delivery delivery = SimTQ5::Delivery::AtOnce;
    // Strips the report id. The device takes its own mutex inside this one, so code holding a
    // device's mutex must not call in here.
    const QByteArray reply = open->device->handle(report.mid(1, 64), &writeFailed, &switched, &delivery);
    if (writeFailed) {
        return -1;
    }
    // Replies that were on their way when this request went out arrive ahead of its own.
    open->replies.append(open->afterNext);
    open->afterNext.clear();
    if (switched) {
        // The device restarts into its other mode and comes back under a new handle.
        killLocked(open->device);
    }
    // Queued only after killLocked(), which empties the queues: the reply to a mode switch thus
    // stays readable on the dead handle.
    if (!reply.isEmpty()) {
        switch (delivery) {
        case SimTQ5::Delivery::AtOnce:
            open->replies.append(reply);
            break;
        case SimTQ5::Delivery::AfterReadWait:
            open->late.append(reply);
            break;
        case SimTQ5::Delivery::AfterNextRequest:
            open->afterNext.append(reply);
            break;
        }
    }
    return report.size();
}

int SimTQ5HidApi::readTimeout(Handle device, QByteArray& report, int maxLength, int milliseconds)
{
    std::lock_guard lock(mMutex);
    mReadWaits.append(milliseconds);
    auto it = mHandles.find(reinterpret_cast<quintptr>(device));
    // A dead handle still gives out replies that have arrived and fails once they are used up.
    if (it == mHandles.end() || (it->dead && it->replies.isEmpty())) {
        return -1;
    }
    if (it->replies.isEmpty()) {
        // A read with no wait leaves late replies where they are. After a read of 100 ms has
        // returned 0, even a read of 0 ms gets the late reply.
        if (milliseconds > 0) {
            // This read waited in vain: a late reply comes just after it gave up.
            it->replies.append(it->late);
            it->late.clear();
        }
        report.clear();
        return 0;
    }
    // Takes the whole reply off the queue, so bytes beyond maxLength are lost, not kept for the
    // next read.
    report = it->replies.takeFirst().left(maxLength);
    return report.size();
}

QString SimTQ5HidApi::error(Handle device)
{
    Q_UNUSED(device)
    return QStringLiteral("simulated TQ5 error");
}

QList<QByteArray> SimTQ5HidApi::writtenReports() const
{
    std::lock_guard lock(mMutex);
    return mWritten;
}

QList<int> SimTQ5HidApi::readWaits() const
{
    std::lock_guard lock(mMutex);
    return mReadWaits;
}

int SimTQ5HidApi::openCalls() const
{
    std::lock_guard lock(mMutex);
    return mOpenCalls;
}

int SimTQ5HidApi::openHandles() const
{
    std::lock_guard lock(mMutex);
    // Dead handles count until they are closed, so one left open after a mode switch shows up
    // here.
    return mHandles.size();
}

int SimTQ5HidApi::initCalls() const
{
    std::lock_guard lock(mMutex);
    return mInitCalls;
}

int SimTQ5HidApi::exitCalls() const
{
    std::lock_guard lock(mMutex);
    return mExitCalls;
}
