#include "managers/LiveDataPoller.h"

#include "base/Bytes.h"
#include "base/HandedOverCall.h"
#include "base/ThreadHandBack.h"

#include <QThread>
#include <QTimer>

LiveDataPoller::LiveDataPoller(ModuleSource modules, QObject* parent)
    : QObject(parent)
    , mTimer(new QTimer(this))
    , mModules(std::move(modules))
{
    mTimer->setInterval(defaultIntervalMs);
    connect(mTimer, &QTimer::timeout, this, &LiveDataPoller::requestNextLiveData);
}

LiveDataPoller::~LiveDataPoller() = default;

void LiveDataPoller::setInterval(int milliseconds)
{
    mTimer->setInterval(milliseconds);
}

int LiveDataPoller::interval() const
{
    return mTimer->interval();
}

bool LiveDataPoller::isRunning() const
{
    std::lock_guard locker(mLock);
    return mRunning;
}

bool LiveDataPoller::isTimerActive() const
{
    return mTimer->isActive();
}

void LiveDataPoller::startAll()
{
    start(false, 0, 0);
}

void LiveDataPoller::startModule(char canId, char moduleId)
{
    start(true, canId, moduleId);
}

void LiveDataPoller::start(bool singleModule, char canId, char moduleId)
{
    // The timer can only be started in its own thread.
    if (ThreadHandBack::toOwnThread(
            this, [this, singleModule, canId, moduleId] { start(singleModule, canId, moduleId); })) {
        return;
    }
    {
        std::lock_guard locker(mLock);
        if (mRunning) {
            return;
        }
        mRunning = true;
        mSingleModule = singleModule;
        if (singleModule) {
            mCanId = canId;
            mModuleId = moduleId;
        }
    }
    updateLiveData();
}

bool LiveDataPoller::stop()
{
    const bool ownThread = QThread::currentThread() == thread();
    {
        std::lock_guard locker(mLock);
        mRunning = false;
        ++mGeneration;
        mQueue.clear();
        if (ownThread) {
            mTimer->stop();
            return true;
        }
    }
    // Waiting here for the registry's thread could deadlock a caller that this thread is itself waiting for. The
    // poll is already stopped: a tick that still comes finds the running flag clear and stops the timer itself.
    ThreadHandOff::post(this, [this] {
        std::lock_guard locker(mLock);
        if (!mRunning) {
            mTimer->stop();
        }
    });
    return true;
}

void LiveDataPoller::updateLiveData()
{
    quint64 generation = 0;
    {
        std::lock_guard locker(mLock);
        generation = mGeneration;
    }
    refill(generation);
}

void LiveDataPoller::refill(quint64 generation)
{
    bool singleModule = false;
    Target single;
    {
        std::lock_guard locker(mLock);
        if (!mRunning || generation != mGeneration) {
            return;
        }
        singleModule = mSingleModule;
        single = Target(mModuleId, mCanId);
    }
    // The registry is read without holding the poll's lock: the registry has a lock of its own.
    QVector<Target> targets;
    if (singleModule) {
        targets.append(single);
    } else if (mModules) {
        targets = mModules();
    }

    bool askNow = false;
    {
        std::lock_guard locker(mLock);
        if (!mRunning || generation != mGeneration) {
            mQueue.clear();
            return;
        }
        mQueue += targets;
        askNow = !mQueue.isEmpty();
    }
    if (askNow) {
        requestNextLiveData();
    }
    // With nothing registered the next look at the registry waits for the next tick instead of following at once.
    std::lock_guard locker(mLock);
    if (mRunning && generation == mGeneration) {
        mTimer->start();
    }
}

void LiveDataPoller::requestNextLiveData()
{
    std::lock_guard locker(mLock);
    if (!mRunning) {
        mTimer->stop();
        mQueue.clear();
        return;
    }
    if (mQueue.isEmpty()) {
        mTimer->stop();
        const quint64 generation = mGeneration;
        ThreadHandOff::post(this, [this, generation] { refill(generation); });
        return;
    }
    const Target next = mQueue.takeFirst();
    // Emitted under the lock, so that once stop() has returned in another thread no further request goes out.
    // The receivers only queue the request on the link.
    emit getLiveData(next.second, next.first);
}

QVector<QVariantList> LiveDataPoller::sectionMessages(char canId, char moduleId, const QVariantMap& liveData)
{
    QVector<QVariantList> messages;
    // QVariantMap walks its keys in ascending order.
    for (auto section = liveData.constBegin(); section != liveData.constEnd(); ++section) {
        const QVariantMap entries = section.value().toMap();
        QVariantList message;
        message.reserve(entries.size() * 2 + 2);
        for (auto entry = entries.constBegin(); entry != entries.constEnd(); ++entry) {
            message.append(QString(entry.key()));
            message.append(entry.value());
        }
        message.append(Bytes::signedByte(canId));
        message.append(Bytes::signedByte(moduleId));
        messages.append(message);
    }
    return messages;
}
