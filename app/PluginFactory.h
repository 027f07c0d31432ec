#pragma once

#include "base/IPlugin.h"
#include "base/ProductRegistry.h"

// The one place that decides which class serves a product: the KLV5200 plug-in controller for its three variants, and
// a placeholder with the same signals and methods for the TQ5 until its controller exists.
//
// Pelto reaches a plug-in's setContext(QQmlContext*), initializeVksTool(), setViewPluginStarted(bool) and
// setVirtualPluginStarted(bool) through the meta-object and connects its signals by signature, so a plug-in class
// declares those as slots (or Q_INVOKABLE) and its signals with the same parameter types as Pelto's.
namespace PluginFactory {

// A new plug-in without parent, owned by the caller; null for a product no plug-in serves.
IPlugin* createPlugin(ProductRegistry::Products product);

} // namespace PluginFactory
