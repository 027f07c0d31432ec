#pragma once

#include "link/IHidApi.h"
#include "tq5/TvHardwareListener.h"

#include <QSharedPointer>
#include <QString>

// Searches once a second for the first USB HID device with the given ids and product string.
class UsbHidDeviceListener : public TvHardwareListener
{
    Q_OBJECT

public:
    static constexpr int searchIntervalMs = 1000;

    UsbHidDeviceListener(QObject* receiver, quint16 vendorId, quint16 productId, QString product,
        QSharedPointer<IHidApi> api = IHidApi::defaultApi());

    void stop() override;
    void restartSearching() override;

public slots:
    // The search loop; runs on a pool thread.
    void startSearching();

signals:
    void abort();

private:
    void startTask();

    const quint16 mVendorId;
    const quint16 mProductId;
    const QString mProduct;
    QSharedPointer<IHidApi> mApi;
};
