#pragma once

#include "link/IHidApi.h"
#include "link/LinkTimings.h"
#include "link/WorkerConnection.h"

class UsbHidConnectionPrivate;

// The link to a control module over USB HID; the only one over which firmware can be flashed. Its worker
// opens the device when the thread starts. hidApi null: IHidApi::defaultApi().
class UsbHidConnection : public WorkerConnection
{
    Q_OBJECT
    Q_INTERFACES(ITvConnection)

public:
    UsbHidConnection(quint16 vendorId, quint16 productId, QString product, QObject* parent = nullptr,
        QSharedPointer<IHidApi> hidApi = {}, const LinkTimings& timings = LinkTimings::current());
    ~UsbHidConnection() override;

public slots:
    void writeCommand(QByteArray data, QObject* context, WriteResultCallback callback,
        ErrorResultCallback errorCallback, bool hasChecksum, bool hasPayloadLength, bool isCMParam,
        bool readAfterChunkWrite, bool isRestart, bool isLivedata) override;
    int getConnectionType() override;
    void checkConnection(QObject* context, SimpleCallback callback) override;
    bool isFirmwareUpdateSupported(int moduleType, char canId, char moduleId) override;

private:
    UsbHidConnectionPrivate* d;
};
