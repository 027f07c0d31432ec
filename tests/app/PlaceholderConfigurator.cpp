/*
 * Notes each call as one line of text in mCalls and, for the calls that start something, emits the
 * signal that names the QML to show. The note is written before the signal goes out, so calls made
 * in response to it come later in the list. No device is involved, and the view path can be
 * replaced beforehand.
 */
#include "PlaceholderConfigurator.h"

#include "PlaceholderPaths.h"

PlaceholderConfigurator::PlaceholderConfigurator(ProductRegistry::Products product, bool isVks, QObject* parent)
    : ITvEventsReceiver(parent)
    , mProduct(product)
    , mIsVks(isVks)
    , mViewPath(PlaceholderPaths::view)
{
}

void PlaceholderConfigurator::initialize(bool isViewOnly)
{
    mCalls << QStringLiteral("initialize(%1)").arg(isViewOnly ? "true" : "false");
    emit injectUiElement(mViewPath, false, mProduct);
}

void PlaceholderConfigurator::loadStartOptions(QString productName, QString pluginFolder)
{
    // Both texts go into one arg() call, so a percent sign followed by a digit in the product name
    // is not taken for a placeholder.
    mCalls << QStringLiteral("loadStartOptions(%1,%2)").arg(productName, pluginFolder);
    mIsVks = false;
    emit injectStartOptions(PlaceholderPaths::startOptions, productName);
}

void PlaceholderConfigurator::deinitialize()
{
    mCalls << QStringLiteral("deinitialize()");
}

void PlaceholderConfigurator::initializeVirtualDevice()
{
    mCalls << QStringLiteral("initializeVirtualDevice()");
    // The view is the same as for a real start; only the true flag marks it as virtual.
    emit injectUiElement(mViewPath, true, mProduct);
}

void PlaceholderConfigurator::uiEventHappened(int tvEvent, QVariant value)
{
    mCalls << QStringLiteral("uiEventHappened(%1,%2)").arg(tvEvent).arg(PlaceholderPaths::describe(value));
}

void PlaceholderConfigurator::onHardwareEventHappened(TvEvents::HardwareEvents tvEvent, QVariant value)
{
    // Unlike UI event values, this one is not passed through describe(), so a list is recorded as
    // empty text.
    mCalls << QStringLiteral("onHardwareEventHappened(%1,%2)").arg(tvEvent).arg(value.toString());
}

void PlaceholderConfigurator::setContext(QQmlContext* context)
{
    mCalls << QStringLiteral("setContext(%1)").arg(context ? "context" : "null");
}

void PlaceholderConfigurator::initializeVksTool()
{
    mCalls << QStringLiteral("initializeVksTool()");
    mIsVks = true;
    emit injectUiElement(mViewPath, false, mProduct);
}

void PlaceholderConfigurator::setViewPluginStarted(bool isStarted)
{
    mCalls << QStringLiteral("setViewPluginStarted(%1)").arg(isStarted ? "true" : "false");
}

void PlaceholderConfigurator::setVirtualPluginStarted(bool isStarted)
{
    mCalls << QStringLiteral("setVirtualPluginStarted(%1)").arg(isStarted ? "true" : "false");
}
