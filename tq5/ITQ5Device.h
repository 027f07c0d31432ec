#pragma once

#include "base/TvEvents.h"

#include <QString>
#include <QVariant>

// What the TQ5 plug-in controller sees of a device: its connection monitor and its restart. The signals are
// declared here and emitted by the QObject that implements the interface (TvDeviceTemplate).
class ITQ5Device
{
public:
    static constexpr const char* interfaceId = "ITQ5Device/1.0";

    virtual ~ITQ5Device() = default;

    virtual void stopMonitoring() = 0;
    virtual bool restart(bool clearChecksum) = 0;
    virtual void pauseMonitoring() = 0;
    virtual void armMonitoring() = 0;

    // signals (of the implementing QObject)
    virtual void hardwareEventHappened(TvEvents::HardwareEvents event, QVariant value) = 0;
    virtual void newStatusMessage(QString message) = 0;
};

Q_DECLARE_INTERFACE(ITQ5Device, "ITQ5Device/1.0")
