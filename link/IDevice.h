#pragma once

#include <QObject>

// What the plug-in controller holds of the unit it talks to. It has no operations of its own: the controller
// keeps the current unit through this type and reaches the concrete device through its signals and slots.
class IDevice : public QObject
{
    Q_OBJECT

public:
    explicit IDevice(QObject* parent = nullptr)
        : QObject(parent)
    {
    }
    ~IDevice() override = default;
};

Q_DECLARE_INTERFACE(IDevice, "IDevice/1.0")
