#pragma once

#include "link/IHidApi.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <mutex>

// One USB HID device whose input reports come from a script instead of a simulated controller: for readers
// that must meet any reply a device could send, whatever it was asked. The device is always there under the
// given product and serial texts; every write is recorded and the next read asks the script. Thread-safe.
class SimScriptedHidApi : public IHidApi
{
public:
    // Gets the last output report written (report id first) and fills the input report; returns what
    // readTimeout returns: the report's length, 0 for a time-out, -1 for a failed read.
    using Script = std::function<int(const QByteArray& request, QByteArray& reply)>;

    SimScriptedHidApi(QString product, QString serial);

    void setScript(Script script);
    QList<QByteArray> writtenReports() const;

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

private:
    mutable std::mutex mMutex;
    const QString mProduct;
    const QString mSerial;
    Script mScript;
    QList<QByteArray> mWritten;
    int mOpenHandles = 0;
    // The address of this member is the one handle the device has.
    char mHandle = 0;
};
