#pragma once

#include "link/ITvConnection.h"
#include "link/LinkTimings.h"

#include <QObject>
#include <atomic>

class QTcpSocket;
class QTimer;

// The TCP link's blocking side, living in the connection's worker thread: connects, reconnects, sends each
// request as packets and collects the answers until the line stays quiet.
class TcpConnectionWorker : public QObject
{
    Q_OBJECT

public:
    TcpConnectionWorker(QTimer* queueTimer, QString host, quint16 port, const LinkTimings& timings);
    ~TcpConnectionWorker() override;

    // Probes queued but not started yet; the public side queues no second one meanwhile.
    std::atomic<int> queuedProbes { 0 };

    static int instances();

signals:
    void connectionStateChanged(bool ok);
    void writeErrorOccured();
    void readErrorOccured();
    // A file read ended by its wait, and the unit's answer began while the link waited for silence: it was dropped.
    void lateAnswerDropped();
    // Restarts the request-queue timer; connected blocking-queued to it.
    void requestStarted();

public slots:
    void init();
    void writeCommand(QByteArray data, QObject* context, WriteResultCallback callback,
        ErrorResultCallback errorCallback, bool hasChecksum, bool hasPayloadLength, bool isCMParam,
        bool readAfterChunkWrite, bool isRestart, bool isLivedata);
    void checkConnection(QObject* context, SimpleCallback callback);

private:
    bool ensureConnected();
    // One attempt at a new link, dropping the one there is.
    bool connectOnce();
    bool sendPacket(const QByteArray& packet);
    // Waits for data; false on time-out, a closed line or when the thread is asked to stop.
    bool waitForData(int timeoutMs);
    void discardStaleInput();
    // The acknowledgements among the bytes of one read: each arrives as its byte and the trailing byte every answer
    // ends with.
    static QByteArray acknowledgementsIn(const QByteArray& bytes);
    // After a file read that ended by its wait: waits until the link has been silent for silenceMs, dropping what
    // arrives meanwhile; true when something arrived.
    bool dropLateAnswer(int silenceMs);
    // Before anything is sent: when an earlier send was left without a usable answer, drops the link and connects
    // again, so that answer can never arrive as another request's. False when no new link could be made: patient
    // tries as often as a request reconnects, otherwise once.
    bool keepLateAnswerAway(bool patient);

    QTimer* mQueueTimer;
    QString mHost;
    quint16 mPort;
    LinkTimings mTimings;
    QTcpSocket* mSocket = nullptr;
    int mFailedConnects = 0;
    // A send was left without a usable answer, which may still come on this link.
    bool mAnswerMayFollow = false;
};
