#pragma once

#include "link/IHidApi.h"

// IHidApi over libhidapi (hidraw backend). Output reports are padded with zeros to the report length,
// because hidraw sends exactly the bytes it is given and the control units expect whole reports.
class HidApi : public IHidApi
{
public:
    static constexpr int reportLength = 64;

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
};
