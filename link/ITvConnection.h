#pragma once

#include "base/JsonReader.h"
#include "base/TvEvents.h"

#include <QByteArray>
#include <QObject>
#include <QVariant>
#include <functional>

class QTimer;

// Receives the collected answer of a request.
using WriteResultCallback = std::function<void(const QByteArray&)>;
// Receives what a transport hands over when a request fails (64 zero bytes over TCP, the answer collected so
// far over USB HID).
using ErrorResultCallback = std::function<void(const QByteArray&)>;
// Called when a probe of the link fails, and only then.
using SimpleCallback = std::function<void()>;

Q_DECLARE_METATYPE(WriteResultCallback)
Q_DECLARE_METATYPE(SimpleCallback)

// The byte pipe to one control unit. A request is queued with a context object and two callbacks; the
// transport cuts it into packets of at most 64 bytes (0x02 and 63 request bytes), sends them from its worker
// thread, collects the answers and calls back in the context object's thread. Every request ends in exactly one of
// its callbacks while its context lives, also one still waiting when the connection is deleted.
class ITvConnection : public QObject
{
    Q_OBJECT

public:
    explicit ITvConnection(QObject* parent = nullptr, int requestQueueIntervalMs = 8000);
    ~ITvConnection() override;

    // The largest file the program reads from a unit is its configuration document ("meta.txt"), which is refused
    // above the document bound anyway; its reply adds a 4-byte header and at most one packet of padding. A longer
    // reply is no answer: the transports end the request with its error callback.
    static constexpr qint64 replyHeaderBytes = 4;
    static constexpr qint64 packetBytes = 64;
    // Request bytes in one packet (after its lead byte 0x02).
    static constexpr int packetPayload = 63;
    static constexpr qint64 maxReplyBytes = JsonReader::maxDocumentBytes + replyHeaderBytes + packetBytes;

    // Registers the callback types under their names so they travel through queued invocations.
    static void registerMetaTypes();

signals:
    void requestQueueEmptied();
    // Declared for transports that report hardware events; the TCP and USB HID transports never emit it.
    void eventHappened(TvEvents::HardwareEvents tvEvent, QVariant value);
    void newStatusMessage(QString message);
    void packageReceived(QByteArray package, bool isBufferEmpty, int length);
    void isConnected(bool connected);
    void writeErrorOccured();
    void readErrorOccured();
    // A file read ended without an answer, and the answer that began later was dropped: emitted before that read's
    // callback runs.
    void lateAnswerDropped();

public slots:
    virtual void writeCommand(QByteArray data, QObject* context, WriteResultCallback callback,
        ErrorResultCallback errorCallback, bool hasChecksum, bool hasPayloadLength, bool isCMParam,
        bool readAfterChunkWrite, bool isRestart, bool isLivedata)
        = 0;
    // 0 for USB HID, 1 for TCP.
    virtual int getConnectionType() = 0;
    virtual void notifyConnected() = 0;
    virtual void checkConnection(QObject* context, SimpleCallback callback) = 0;
    virtual bool isFirmwareUpdateSupported(int moduleType, char canId, char moduleId) = 0;

public:
    // Single-shot, restarted by the worker at the start of every request; its timeout emits
    // requestQueueEmptied().
    QTimer* requestQueueTimer() const;

protected:
    // Wraps a callback so that calling it from any thread runs it later in the thread of context, and not at
    // all once context is gone. Empty when context or callback is missing.
    static WriteResultCallback inContext(QObject* context, WriteResultCallback callback);
    static SimpleCallback inContext(QObject* context, SimpleCallback callback);

private:
    QTimer* mRequestQueueTimer;
};

Q_DECLARE_INTERFACE(ITvConnection, "ITvConnection/1.0")
