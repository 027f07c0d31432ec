#pragma once

#include <QJSValue>
#include <QVariant>

namespace QmlValue {

// A value handed over from QML as it is meant: a JavaScript array or object arrives wrapped in a QJSValue and is
// unwrapped into a QVariantList or QVariantMap; every other value stays as it is.
inline QVariant plain(const QVariant& value)
{
    if (value.userType() == qMetaTypeId<QJSValue>()) {
        return value.value<QJSValue>().toVariant();
    }
    return value;
}

} // namespace QmlValue
