#pragma once

#include <QJSValue>
#include <QVariant>

namespace QmlValue {

// A value handed over from QML as it is meant: a JavaScript array or object arrives wrapped in a QJSValue and is
// unwrapped into a QVariantList or QVariantMap, also where it stands inside a list; every other value stays as it is.
inline QVariant plain(const QVariant& value)
{
    if (value.userType() == qMetaTypeId<QJSValue>()) {
        return plain(value.value<QJSValue>().toVariant());
    }
    if (value.userType() != QMetaType::QVariantList) {
        return value;
    }
    QVariantList list = value.toList();
    for (QVariant& element : list) {
        element = plain(element);
    }
    return list;
}

} // namespace QmlValue
