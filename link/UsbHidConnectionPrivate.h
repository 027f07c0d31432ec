#pragma once

#include "link/IHidApi.h"
#include "link/LinkTimings.h"

#include <QObject>

class QThread;
class UsbHidConnection;
class UsbHidConnectionWorker;

// Owns the worker thread of a UsbHidConnection. Destroying it asks the thread to stop without waiting for it;
// worker and thread delete themselves once the thread has finished.
class UsbHidConnectionPrivate : public QObject
{
    Q_OBJECT

public:
    UsbHidConnectionPrivate(UsbHidConnection* connection, quint16 vendorId, quint16 productId, const QString& product,
        QSharedPointer<IHidApi> hidApi, const LinkTimings& timings);
    ~UsbHidConnectionPrivate() override;

    UsbHidConnectionWorker* worker() const;

private:
    UsbHidConnectionWorker* mWorker;
    QThread* mThread;
};
