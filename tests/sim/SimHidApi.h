#pragma once

#include "link/IHidApi.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QSet>
#include <condition_variable>
#include <mutex>

class SimControlUnit;

// USB HID front end of a SimControlUnit, as an IHidApi. Each written report is one packet. Answers come
// back as 64-byte input reports: byte 0 a marker (never 0), for control-module parameter answers byte 1 the
// status, then the payload, zero-padded. Thread-safe: the connection's worker calls it from its thread.
class SimHidApi : public IHidApi
{
public:
    static constexpr char marker = 0x02;
    static constexpr int reportLength = 64;
    static constexpr const char* serialNumber = "SIM0001";

    explicit SimHidApi(SimControlUnit* unit, quint16 vendorId = 0x0483, quint16 productId = 0x5750,
        QString product = QStringLiteral("KLV5200CM2"));
    ~SimHidApi() override;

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

    // Scripting.
    void setPresent(bool present); // plugged in or not (open fails while absent)
    void unplugFor(int ms); // open handles die; the device is back after ms
    void failNextWrites(int count);
    void failNextInits(int count);
    void failNextExits(int count);

    // Records.
    QList<QByteArray> writtenReports() const;
    int initCalls() const;
    int exitCalls() const;
    int exitCallsWithOpenDevices() const; // hid_exit while a device was still open: must stay 0
    int openCalls() const;
    // Milliseconds that reads waited and got nothing, added up as asked (not as measured, so a busy machine cannot
    // lengthen it): the silence the program waited for.
    qint64 silentWaitMs() const;
    int openDevices() const;

private:
    struct Pending
    {
        QByteArray report;
        qint64 availableAt = 0;
    };

    bool presentLocked();
    void killHandlesLocked();
    bool usableLocked(Handle device) const;

    SimControlUnit* mUnit;
    quint16 mVendorId;
    quint16 mProductId;
    QString mProduct;
    mutable std::mutex mMutex;
    std::condition_variable mArrived;
    QElapsedTimer mClock;
    QSet<quintptr> mHandles; // opened and not closed yet
    QSet<quintptr> mDead; // of those, the ones whose device went away
    quintptr mNextHandle = 1;
    bool mPresent = true;
    qint64 mAwayUntil = -1;
    QList<Pending> mPending;
    QList<QByteArray> mWritten;
    int mFailWrites = 0;
    int mFailInits = 0;
    int mFailExits = 0;
    int mInitCalls = 0;
    int mExitCalls = 0;
    int mExitWithOpen = 0;
    int mOpenCalls = 0;
    qint64 mSilentWaitMs = 0;
};
