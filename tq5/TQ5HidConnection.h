#pragma once

#include "link/IHidApi.h"
#include "tq5/ITQ5Connection.h"

#include <QSharedPointer>
#include <mutex>

// The USB HID link to one TQ5. The device is known by the serial number read when it was opened: every
// later check and reopen follows that serial, so another TQ5 on the same bus is never taken for it.
// Thread-safe: the mutex guards every use and replacement of the handle.
class TQ5HidConnection : public ITQ5Connection
{
    Q_OBJECT

public:
    static constexpr int bufferLength = 65;
    static constexpr int readTimeoutMs = 3000;

    TQ5HidConnection(
        quint16 vendorId, quint16 productId, QString product, QSharedPointer<IHidApi> api = IHidApi::defaultApi());
    ~TQ5HidConnection() override;

    bool open() override;
    // One request and its answer. Reports still queued from earlier requests are dropped first, by reads that do
    // not wait: their requests gave up on them. The answer is the first report within the read wait whose reply
    // code is the command + 1; others are passed over. No answer within the wait is no error: data then reads as
    // an all-zero reply (reply code 0x00). An answer shorter than replyLength + 1 bytes fails the exchange and
    // leaves data as it was, as does a read or write error.
    bool transfer(
        quint8 command, quint32 commandPosition, quint8* data, quint8 replyLength, quint8 requestLength) override;
    void reconnect() override;
    bool checkConnection() override;
    void close() override;

    // Closes, waits closeDelayMs, opens the device with the stored serial again and waits settleDelayMs
    // (closeDelayMs again when 0): the device re-enumerates after a mode switch.
    void reopen(int closeDelayMs, int settleDelayMs);

    QString product() const;
    QString serial() const;
    QString manufacturer() const;

private:
    QString readString(int (IHidApi::*getter)(IHidApi::Handle, QString&));
    // False on a read error.
    bool dropQueuedReportsLocked();
    // The report that answers, or empty after the read wait; false on a read error.
    bool readAnswerLocked(quint8 replyCode, QByteArray& answer);
    void closeLocked();

    QSharedPointer<IHidApi> mApi;
    bool mLibraryInUse = false;
    IHidApi::Handle mHandle = nullptr;
    quint8 mBuffer[bufferLength] = {};
    bool mConnected = false;
    mutable std::mutex mMutex;
    QString mManufacturer;
    const QString mExpectedProduct;
    QString mProduct;
    QString mSerial;
    const quint16 mVendorId;
    const quint16 mProductId;
};
