#pragma once

#include <QObject>
#include <QString>

// What the application controller asks of every plug-in. A plug-in class derives from ITvEventsReceiver first
// (so it is a QObject), then from IPlugin, then from IVirtualizablePlugin.
class IPlugin
{
public:
    virtual ~IPlugin() = default;

    // Start on a connected unit; isViewOnly marks the view variant of the KLV5200 plug-in.
    virtual void initialize(bool isViewOnly) = 0;
    // Announce the start-option view by emitting injectStartOptions(qmlPath, productName).
    virtual void loadStartOptions(QString productName, QString pluginFolder) = 0;
    // Release devices and the process-wide manager instances.
    virtual void deinitialize() = 0;
};

Q_DECLARE_INTERFACE(IPlugin, "IPlugin/1.0")
