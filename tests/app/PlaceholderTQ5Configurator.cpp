/*
 * Records calls as text and announces the placeholder pages in the same way as
 * PlaceholderConfigurator, but always with TQ5 as the product and with a fixed view path. Its
 * quit() signal is recorded too, although it is not a slot.
 */
#include "PlaceholderTQ5Configurator.h"

#include "PlaceholderPaths.h"

PlaceholderTQ5Configurator::PlaceholderTQ5Configurator()
    : ITvEventsReceiver(nullptr)
{
    // The object listens to its own signal, so an emission by the shell leaves an entry in mCalls.
    // Naming this as the context ends the connection together with the object.
    connect(this, &PlaceholderTQ5Configurator::quit, this, [this]() { mCalls << QStringLiteral("quit()"); });
}

void PlaceholderTQ5Configurator::initialize(bool isViewOnly)
{
    mCalls << QStringLiteral("initialize(%1)").arg(isViewOnly ? "true" : "false");
    emit injectUiElement(PlaceholderPaths::view, false, ProductRegistry::TQ5);
}

void PlaceholderTQ5Configurator::loadStartOptions(QString productName, QString pluginFolder)
{
    mCalls << QStringLiteral("loadStartOptions(%1,%2)").arg(productName, pluginFolder);
    emit injectStartOptions(PlaceholderPaths::startOptions, productName);
}

void PlaceholderTQ5Configurator::deinitialize()
{
    mCalls << QStringLiteral("deinitialize()");
}

void PlaceholderTQ5Configurator::initializeVirtualDevice()
{
    mCalls << QStringLiteral("initializeVirtualDevice()");
    emit injectUiElement(PlaceholderPaths::view, true, ProductRegistry::TQ5);
}

void PlaceholderTQ5Configurator::uiEventHappened(int tvEvent, QVariant value)
{
    // describe() unwraps a QML value first, so a JavaScript array [1, 2] is recorded as "[1,2]".
    mCalls << QStringLiteral("uiEventHappened(%1,%2)").arg(tvEvent).arg(PlaceholderPaths::describe(value));
}

void PlaceholderTQ5Configurator::onHardwareEventHappened(TvEvents::HardwareEvents tvEvent, QVariant value)
{
    mCalls << QStringLiteral("onHardwareEventHappened(%1,%2)").arg(tvEvent).arg(value.toString());
}

void PlaceholderTQ5Configurator::setContext(QQmlContext* context)
{
    mCalls << QStringLiteral("setContext(%1)").arg(context ? "context" : "null");
}
