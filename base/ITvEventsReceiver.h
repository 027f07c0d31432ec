#pragma once

#include <QObject>
#include <QVariant>

#include "base/TvEvents.h"

// Every object that takes UI events from QML and hardware events from the controller link.
class ITvEventsReceiver : public QObject
{
    Q_OBJECT

public:
    static constexpr const char* interfaceId = "ITvEventsReceiver/1.0";

    explicit ITvEventsReceiver(QObject* parent = nullptr)
        : QObject(parent)
    {
    }
    ~ITvEventsReceiver() override = default;

public slots:
    // tvEvent is a TvEvents::UiEvents value; QML hands the key over as a plain number.
    virtual void uiEventHappened(int tvEvent, QVariant value) = 0;
    virtual void onHardwareEventHappened(TvEvents::HardwareEvents tvEvent, QVariant value) = 0;
    void onHardwareEventHappened(TvEvents::HardwareEvents tvEvent) { onHardwareEventHappened(tvEvent, QVariant()); }
};
