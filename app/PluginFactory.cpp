/*
 * Maps a product to a newly made plug-in; the KLV5200 variants share one class, told apart by
 * constructor arguments.
 */
#include "app/PluginFactory.h"

#include "plugin/Configurator.h"
#include "tq5/TQ5Configurator.h"

namespace PluginFactory {

IPlugin* createPlugin(ProductRegistry::Products product)
{
    switch (product) {
    case ProductRegistry::KLV5200_PLUS_VIEW:
    case ProductRegistry::KLV5200_PLUS:
        return new Configurator(product, false, nullptr);
    case ProductRegistry::KLV5200_PLUS_VKS:
        return new Configurator(product, true, nullptr);
    case ProductRegistry::TQ5:
        return new TQ5Configurator();
    }
    // Pelto logs this null and holds no plug-in.
    return nullptr;
}

} // namespace PluginFactory
