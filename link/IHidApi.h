#pragma once

#include <QByteArray>
#include <QSharedPointer>
#include <QString>

// The few hidapi operations the program needs, behind one seam: production talks to libhidapi (HidApi),
// tests to a simulated device. Handles are opaque; every call for one handle comes from one thread.
class IHidApi
{
public:
    using Handle = void*;

    virtual ~IHidApi();

    // 0 on success, negative on failure (as hid_init / hid_exit).
    virtual int init() = 0;
    virtual int exit() = 0;

    // The first device with these ids, or nullptr.
    virtual Handle open(quint16 vendorId, quint16 productId) = 0;
    // The device with these ids and this serial number, or nullptr: how a device is found again after it
    // re-enumerated, without taking another one of the same kind.
    virtual Handle openBySerial(quint16 vendorId, quint16 productId, const QString& serial) = 0;
    virtual void close(Handle device) = 0;

    // 0 on success, negative when the string cannot be read.
    virtual int getManufacturerString(Handle device, QString& text) = 0;
    virtual int getProductString(Handle device, QString& text) = 0;
    virtual int getSerialNumberString(Handle device, QString& text) = 0;

    // Writes one output report (first byte: report id). Returns the bytes written or a negative value.
    virtual int write(Handle device, const QByteArray& report) = 0;
    // Reads one input report of at most maxLength bytes into report. Returns its length, 0 on time-out,
    // -1 on failure.
    virtual int readTimeout(Handle device, QByteArray& report, int maxLength, int milliseconds) = 0;
    virtual QString error(Handle device) = 0;

    // The instance that connections use when none is handed to them: the libhidapi one unless a test
    // installed another.
    static QSharedPointer<IHidApi> defaultApi();
    static void setDefaultApi(QSharedPointer<IHidApi> api);
};
