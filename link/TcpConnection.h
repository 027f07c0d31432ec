#pragma once

#include "link/LinkTimings.h"
#include "link/WorkerConnection.h"

class TcpConnectionPrivate;

// The link to a control unit over TCP. Its worker connects when the thread starts and reconnects on demand.
class TcpConnection : public WorkerConnection
{
    Q_OBJECT
    Q_INTERFACES(ITvConnection)

public:
    TcpConnection(
        QString host, quint16 port, QObject* parent = nullptr, const LinkTimings& timings = LinkTimings::current());
    ~TcpConnection() override;

public slots:
    void writeCommand(QByteArray data, QObject* context, WriteResultCallback callback,
        ErrorResultCallback errorCallback, bool hasChecksum, bool hasPayloadLength, bool isCMParam,
        bool readAfterChunkWrite, bool isRestart, bool isLivedata) override;
    int getConnectionType() override;
    void checkConnection(QObject* context, SimpleCallback callback) override;
    bool isFirmwareUpdateSupported(int moduleType, char canId, char moduleId) override;

private:
    TcpConnectionPrivate* d;
};
