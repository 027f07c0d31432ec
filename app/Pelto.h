#pragma once

#include <QFile>
#include <QPointer>
#include <QQmlContext>
#include <QSharedPointer>
#include <QTextStream>
#include <functional>

#include "app/SaveDialogSuffix.h"
#include "app/UpdateManager.h"
#include "base/IPlugin.h"
#include "base/ITvEventsReceiver.h"
#include "base/ProductRegistry.h"

// The application controller: takes the application-level UI events from QML ("pelto"), creates, holds and
// releases the plug-in of the chosen product, relays the plug-in's signals to QML through signals of its own, and
// writes every status message to "statusLogger.txt" in the working directory.
class Pelto : public ITvEventsReceiver
{
    Q_OBJECT

public:
    using PluginFactoryFunction = std::function<IPlugin*(ProductRegistry::Products)>;

    // The factory makes the plug-in for a product (PluginFactory::createPlugin unless a test gives another).
    explicit Pelto(PluginFactoryFunction pluginFactory = {});
    ~Pelto() override;

    void setContext(QQmlContext* context);
    // The current plug-in as a QObject; null when none is held.
    QObject* plugin() const;
    // Name of the product whose plug-in is held; empty when none.
    QString pluginProductName() const { return mPluginName; }

    Q_INVOKABLE bool getIsMobile() const;
    // Shows or hides the main window's splash overlay (the window does it on showSplashRequested).
    Q_INVOKABLE void showSplash(bool show);
    using ITvEventsReceiver::onHardwareEventHappened;

    // Where DELETE_TEMP_FILES removes "Report.pdf" and "Report.Q7".
    static QString temporaryFilesFolder();

signals:
    void disableCancel();
    void quit();
    void injectUiElement(QString qmlPath, bool isVirtual, ProductRegistry::Products product);
    void injectStartOptions(QString qmlPath, QString product);
    void messageSend(QString message);
    void showNewVersionAvailable(QString newVersion, QString newChangeLog);
    void showVersionUptoDate();
    void showUpdateReady();
    void showError(UpdateManager::UpdateErrors error);
    void newStatusMessage(QString message);
    void firmwareCheck(bool isUpToDate, QString installedVersion, QString availableVersion);
    void firmwareUpdateNotSupported();
    void loadConfigurationView(bool isOnlyView);
    void evaluateErrors();
    void bootloaderDetected();
    void incompatible();
    void cmParamsNotAvailable(char canId);
    void showSplashRequested(bool show);

public slots:
    void uiEventHappened(int tvEvent, QVariant value) override;
    void onHardwareEventHappened(TvEvents::HardwareEvents tvEvent, QVariant value) override;
    void newVersionAvailable(QString newVersion, QString changeLog);
    void versionUptoDate();
    void updateReady();
    void errorWhileUpdate(UpdateManager::UpdateErrors error);
    void deleteManagerInstances();
    void onStatusMessagePosted(QString message);

private:
    void showStartOptions(const QString& productName);
    void startPlugin(const QVariantList& arguments);
    void cancelLoading(const QVariant& value);
    void exitPlugin(const QVariant& value);
    void deleteTemporaryFiles();
    void runUpdateAction(int tvEvent);

    bool lookUpProduct(const QString& productName, ProductRegistry::Products* product) const;
    void connectPlugin(QObject* pluginObject, ProductRegistry::Products product);
    void publishPlugin(QObject* pluginObject);
    bool invokeOnPlugin(QObject* pluginObject, const char* method, QGenericArgument argument = QGenericArgument());
    // Deinitialises, disconnects, clears "plugin" and deletes the held plug-in later.
    void releasePlugin(bool clearStartedFlags = false);

    PluginFactoryFunction mPluginFactory;
    QSharedPointer<IPlugin> mPlugin;
    QString mPluginName;
    // Guarded: the engine and its context may go before Pelto does.
    QPointer<QQmlContext> mContext;
    QFile mStatusLog;
    QTextStream mStatusStream;
    // The window's file dialogs ask about the file they will write.
    SaveDialogSuffix mSaveDialogSuffix;
};
