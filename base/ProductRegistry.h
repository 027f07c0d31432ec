#pragma once

#include <QMap>
#include <QObject>
#include <QString>

// The products the start page offers. The values are not consecutive: the plug-ins compare them and the
// KLV5200 plug-in gets them as its constructor argument.
class ProductRegistry : public QObject
{
    Q_OBJECT

public:
    explicit ProductRegistry(QObject* parent = nullptr);

    enum Products
    {
        KLV5200_PLUS_VIEW = 0,
        KLV5200_PLUS = 8,
        TQ5 = 16,
        KLV5200_PLUS_VKS = 32
    };
    Q_ENUM(Products)

    // Product name (the product buttons' object names) to product, exact and case-sensitive.
    static const QMap<QString, Products>& productMap();

    // Throws std::out_of_range for a name the map does not hold. Callers reached from slots or QML catch it.
    static Products productFromName(const QString& name);
};
