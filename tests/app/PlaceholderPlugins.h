#pragma once

#include "PlaceholderConfigurator.h"
#include "PlaceholderTQ5Configurator.h"
#include "base/ProductRegistry.h"

// The placeholder plug-ins, which record every call, for the tests of how Pelto and the main window drive a plug-in.
inline IPlugin* createPlaceholderPlugin(ProductRegistry::Products product)
{
    switch (product) {
    case ProductRegistry::TQ5:
        return new PlaceholderTQ5Configurator();
    case ProductRegistry::KLV5200_PLUS_VKS:
        return new PlaceholderConfigurator(product, true, nullptr);
    case ProductRegistry::KLV5200_PLUS_VIEW:
    case ProductRegistry::KLV5200_PLUS:
        break;
    }
    return new PlaceholderConfigurator(product, false, nullptr);
}
