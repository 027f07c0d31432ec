#pragma once

#include "link/LinkTimings.h"

#include <QObject>

class QThread;
class TcpConnection;
class TcpConnectionWorker;

// Owns the worker thread of a TcpConnection. Destroying it asks the thread to stop without waiting for it;
// worker and thread delete themselves once the thread has finished.
class TcpConnectionPrivate : public QObject
{
    Q_OBJECT

public:
    TcpConnectionPrivate(TcpConnection* connection, const QString& host, quint16 port, const LinkTimings& timings);
    ~TcpConnectionPrivate() override;

    TcpConnectionWorker* worker() const;

private:
    TcpConnectionWorker* mWorker;
    QThread* mThread;
};
