/*
 * Looks products up by name in one constant table, which is handed out whole or searched for a
 * single name.
 */
#include "base/ProductRegistry.h"

#include <stdexcept>

namespace {
// Built before main() runs and never changed.
const QMap<QString, ProductRegistry::Products> products = {
    { QStringLiteral("KLV5200_PLUS"), ProductRegistry::KLV5200_PLUS },
    { QStringLiteral("TQ5"), ProductRegistry::TQ5 },
    { QStringLiteral("KLV5200_PLUS_VKS"), ProductRegistry::KLV5200_PLUS_VKS },
    { QStringLiteral("KLV5200_PLUS_VIEW"), ProductRegistry::KLV5200_PLUS_VIEW },
};
} // namespace

ProductRegistry::ProductRegistry(QObject* parent)
    : QObject(parent)
{
}

const QMap<QString, ProductRegistry::Products>& ProductRegistry::productMap()
{
    // A reference to the table itself, not a copy, valid until static objects are destroyed at
    // exit.
    return products;
}

ProductRegistry::Products ProductRegistry::productFromName(const QString& name)
{
    const auto it = products.constFind(name);
    // QMap::value() would turn an unknown name into 0, which is KLV5200_PLUS_VIEW, a real product.
    if (it == products.constEnd()) {
        throw std::out_of_range("unknown product name: " + name.toStdString());
    }
    return it.value();
}
