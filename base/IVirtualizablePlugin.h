#pragma once

#include <QObject>

// A plug-in that can also work offline on a virtual control unit.
class IVirtualizablePlugin
{
public:
    virtual ~IVirtualizablePlugin() = default;

    virtual void initializeVirtualDevice() = 0;
};

Q_DECLARE_INTERFACE(IVirtualizablePlugin, "IVirtualizablePlugin/1.0")
