#pragma once

#include "link/IHidApi.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSharedPointer>
#include <condition_variable>
#include <mutex>

class SimTQ5;

// USB front end of one or more simulated TQ5 controllers, as an IHidApi. Devices are plugged in the order
// they are added; "the first device" of an open is the first plugged one. A mode switch makes the device
// re-enumerate: its open handles die and a new open finds it again in its new mode. Replies wait for no
// clock: a read without a reply times out at once, and a reply the device sends late arrives right after a
// read that waited for it in vain (or with the next request). Thread-safe.
class SimTQ5HidApi : public IHidApi
{
public:
    static constexpr quint16 vendorId = 0x0483;
    static constexpr quint16 productId = 0x1235;

    SimTQ5HidApi();
    ~SimTQ5HidApi() override;

    // Devices.
    SimTQ5* addDevice(QSharedPointer<SimTQ5> device);
    SimTQ5* device(int index) const;
    void setPlugged(SimTQ5* device, bool plugged);
    // The next count opens find no device at all, as while a device re-enumerates.
    void hideFromNextOpens(int count);

    int init() override;
    int exit() override;
    Handle open(quint16 vendorId, quint16 productId) override;
    Handle openBySerial(quint16 vendorId, quint16 productId, const QString& serial) override;
    void close(Handle device) override;
    int getManufacturerString(Handle device, QString& text) override;
    int getProductString(Handle device, QString& text) override;
    int getSerialNumberString(Handle device, QString& text) override;
    int write(Handle device, const QByteArray& report) override;
    int readTimeout(Handle device, QByteArray& report, int maxLength, int milliseconds) override;
    QString error(Handle device) override;

    // Holds the occurrence-th write (1-based, counted from now) of this command before the device sees it,
    // until releaseHold(): a test can act while a device operation is in the middle of its run.
    void holdWrite(quint8 command, int occurrence);
    // Blocks until a write is held (true) or the time is up (false).
    bool waitUntilHeld(int milliseconds);
    void releaseHold();

    // Records.
    QList<QByteArray> writtenReports() const; // the 65-byte writes, report id first
    QList<int> readWaits() const; // the wait of every read, in milliseconds, in call order
    int openCalls() const;
    int openHandles() const;
    int initCalls() const;
    int exitCalls() const;

private:
    struct Entry
    {
        QSharedPointer<SimTQ5> device;
        bool plugged = true;
    };
    struct Open
    {
        SimTQ5* device = nullptr;
        bool dead = false;
        QList<QByteArray> replies; // arrived, waiting to be read
        QList<QByteArray> late; // arrive once a read has waited in vain
        QList<QByteArray> afterNext; // arrive once the next request went out
    };

    Handle openLocked(quint16 vendorId, quint16 productId, const QString* serial);
    Open* usableLocked(Handle device);
    void killLocked(SimTQ5* device);

    mutable std::mutex mMutex;
    QList<Entry> mDevices;
    QHash<quintptr, Open> mHandles;
    quintptr mNextHandle = 1;
    int mHiddenOpens = 0;
    quint8 mHoldCommand = 0;
    int mHoldRemaining = 0;
    bool mHeld = false;
    bool mReleased = false;
    std::condition_variable mHoldChanged;
    QList<QByteArray> mWritten;
    QList<int> mReadWaits;
    int mOpenCalls = 0;
    int mInitCalls = 0;
    int mExitCalls = 0;
};
