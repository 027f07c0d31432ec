#pragma once

#include <QStringList>

#include "base/IPlugin.h"
#include "base/ITvEventsReceiver.h"
#include "base/IVirtualizablePlugin.h"
#include "base/ProductRegistry.h"

class QQmlContext;

// Stands in for the TQ5 plug-in in the tests of the shell; records the calls it receives, like
// PlaceholderConfigurator.
class PlaceholderTQ5Configurator : public ITvEventsReceiver, public IPlugin, public IVirtualizablePlugin
{
    Q_OBJECT
    Q_INTERFACES(IPlugin IVirtualizablePlugin)

public:
    PlaceholderTQ5Configurator();

    QStringList calls() const { return mCalls; }

    void initialize(bool isViewOnly) override;
    void loadStartOptions(QString productName, QString pluginFolder) override;
    void deinitialize() override;
    void initializeVirtualDevice() override;

public slots:
    void uiEventHappened(int tvEvent, QVariant value) override;
    void onHardwareEventHappened(TvEvents::HardwareEvents tvEvent, QVariant value) override;
    void setContext(QQmlContext* context);

signals:
    void injectStartOptions(QString qmlPath, QString product);
    void injectUiElement(QString qmlPath, bool isVirtual, ProductRegistry::Products product);
    void newStatusMessage(QString message);
    void firmwareCheck(bool isUpToDate, QString installedVersion, QString availableVersion);
    void loadConfigurationView(bool isOnlyView);
    // Driven by the shell's quit(): the TQ5 device layer stops when the application quits.
    void quit();

private:
    QStringList mCalls;
};
