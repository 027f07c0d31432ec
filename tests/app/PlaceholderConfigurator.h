#pragma once

#include <QStringList>

#include "base/IPlugin.h"
#include "base/ITvEventsReceiver.h"
#include "base/IVirtualizablePlugin.h"
#include "base/ProductRegistry.h"

class QQmlContext;

// Stands in for the KLV5200 plug-in in the tests of the shell (Pelto, the main window): same constructor, signals and
// methods as the shell uses them. It shows a placeholder start page and view so a product can be chosen, started and
// closed, and it records every call it receives (calls()). Test-only: the program creates the real plug-ins.
class PlaceholderConfigurator : public ITvEventsReceiver, public IPlugin, public IVirtualizablePlugin
{
    Q_OBJECT
    Q_INTERFACES(IPlugin IVirtualizablePlugin)

public:
    PlaceholderConfigurator(ProductRegistry::Products product, bool isVks, QObject* parent);

    QStringList calls() const { return mCalls; }
    ProductRegistry::Products product() const { return mProduct; }
    // The view it announces when started; a test names one that does not load.
    void setViewPath(const QString& path) { mViewPath = path; }

    void initialize(bool isViewOnly) override;
    void loadStartOptions(QString productName, QString pluginFolder) override;
    void deinitialize() override;
    void initializeVirtualDevice() override;

public slots:
    void uiEventHappened(int tvEvent, QVariant value) override;
    void onHardwareEventHappened(TvEvents::HardwareEvents tvEvent, QVariant value) override;
    void setContext(QQmlContext* context);
    void initializeVksTool();
    void setViewPluginStarted(bool isStarted);
    void setVirtualPluginStarted(bool isStarted);

signals:
    void disableCancel();
    void injectStartOptions(QString qmlPath, QString product);
    void injectUiElement(QString qmlPath, bool isVirtual, ProductRegistry::Products product);
    void newStatusMessage(QString message);
    void firmwareCheck(bool isUpToDate, QString installedVersion, QString availableVersion);
    void firmwareUpdateNotSupported();
    void messageSend(QString message);
    void loadConfigurationView(bool isOnlyView);
    void evaluateErrors();
    void bootloaderDetected();
    void incompatible();
    void cmParamsNotAvailable(char canId);

private:
    ProductRegistry::Products mProduct;
    bool mIsVks;
    QStringList mCalls;
    QString mViewPath;
};
