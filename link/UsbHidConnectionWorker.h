#pragma once

#include "link/IHidApi.h"
#include "link/ITvConnection.h"
#include "link/LinkTimings.h"

#include <QObject>
#include <QSharedPointer>
#include <atomic>

class QTimer;

// The USB HID link's blocking side, living in the connection's worker thread: opens the device, sends each
// request as output reports and collects the input reports that answer it.
class UsbHidConnectionWorker : public QObject
{
    Q_OBJECT

public:
    UsbHidConnectionWorker(QTimer* queueTimer, quint16 vendorId, quint16 productId, QString product,
        QSharedPointer<IHidApi> hidApi, const LinkTimings& timings);
    ~UsbHidConnectionWorker() override;

    std::atomic<int> queuedProbes { 0 };

    static int instances();

signals:
    void connectionStateChanged(bool ok);
    void writeErrorOccured();
    void readErrorOccured();
    // A file read ended by its wait, and the unit's answer began while the link waited for silence: it was dropped.
    void lateAnswerDropped();
    void requestStarted();

public slots:
    void init();
    void deinit();
    void reinit();
    void writeCommand(QByteArray data, QObject* context, WriteResultCallback callback,
        ErrorResultCallback errorCallback, bool hasChecksum, bool hasPayloadLength, bool isCMParam,
        bool readAfterChunkWrite, bool isRestart, bool isLivedata);
    void checkConnection(QObject* context, SimpleCallback callback);

private:
    void closeDevice();
    void releaseLibrary();
    // Drops the reports still waiting; true when one of them is a flash piece's refusal (its status byte 0), which
    // is looked for only while a flash is written (refusalsCount).
    bool discardStaleInput(bool refusalsCount = false);
    // Before anything is sent: when an earlier read got nothing, waits until the device has been silent for that
    // read's time-out and drops what came meanwhile. A send whose answer nobody reads (answerUnread) leaves that
    // silence owed to the next send whose answer counts.
    void keepLateAnswerAway(bool answerUnread = false);
    // Keeps the silence an unanswered read left owed, dropping what comes meanwhile; true when a piece's refusal was
    // among it.
    bool keepOwedSilence();
    // After a read that ended by its wait: waits until the link has been silent for silenceMs, dropping what arrives
    // meanwhile; true when something arrived. The first report that arrived goes to first, where given; pieceRefused,
    // where given, is set when one of them is a piece's refusal.
    bool dropLateAnswer(int silenceMs, QByteArray* first = nullptr, bool* pieceRefused = nullptr);
    // One read of at most maxLength bytes, waiting up to timeoutMs in short slices.
    int readReport(QByteArray& report, int maxLength, int timeoutMs);

    QTimer* mQueueTimer;
    quint16 mVendorId;
    quint16 mProductId;
    QString mProductName;
    QString mDeviceProduct;
    QString mDeviceSerialNumber;
    QString mDeviceManufacturer;
    QSharedPointer<IHidApi> mHidApi;
    LinkTimings mTimings;
    IHidApi::Handle mDevice = nullptr;
    bool mConnected = false;
    // The time-out of a read that got nothing, whose answer may still come; 0 when none is outstanding.
    int mSilenceDueMs = 0;
    // The last request was a piece of a flash or of a module's image: an answer still waiting is that piece's.
    bool mPieceBefore = false;
    bool mLibraryInUse = false;
};
