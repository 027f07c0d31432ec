#include "link/UsbHidConnectionPrivate.h"
#include "base/ThreadHandOff.h"

#include "link/LinkWorkerRelay.h"
#include "link/UsbHidConnection.h"
#include "link/UsbHidConnectionWorker.h"

#include <QThread>
#include <QTimer>

UsbHidConnectionPrivate::UsbHidConnectionPrivate(UsbHidConnection* connection, quint16 vendorId, quint16 productId,
    const QString& product, QSharedPointer<IHidApi> hidApi, const LinkTimings& timings)
    : QObject(connection)
    , mWorker(new UsbHidConnectionWorker(
          connection->requestQueueTimer(), vendorId, productId, product, std::move(hidApi), timings))
    , mThread(new QThread())
{
    mWorker->moveToThread(mThread);
    connect(mThread, &QThread::started, mWorker, &UsbHidConnectionWorker::init, Qt::UniqueConnection);
    connect(mThread, &QThread::finished, mWorker, &QObject::deleteLater);
    connect(mThread, &QThread::finished, mThread, &QObject::deleteLater);
    LinkWorkerRelay::attach(mWorker, mThread, connection);
    // The worker waits until the GUI thread has restarted the timer; a destroyed timer releases it.
    connect(mWorker, &UsbHidConnectionWorker::requestStarted, connection->requestQueueTimer(),
        qOverload<>(&QTimer::start), Qt::BlockingQueuedConnection);
    mThread->start(QThread::InheritPriority);
}

UsbHidConnectionPrivate::~UsbHidConnectionPrivate()
{
    // The worker is deleted in its own thread once this one is gone: hand over what this side did last.
    ThreadHandOff::handOver();
    mThread->requestInterruption();
    mThread->exit(0);
}

UsbHidConnectionWorker* UsbHidConnectionPrivate::worker() const
{
    return mWorker;
}
