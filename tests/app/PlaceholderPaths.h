#pragma once

#include <QJSValue>
#include <QString>
#include <QStringList>
#include <QVariant>

// The views the placeholder plug-ins announce, and how they record what they are sent.
namespace PlaceholderPaths {

inline const QString startOptions = QStringLiteral("qrc:/Assets/Plugins/Placeholder/PlaceholderStartOptions.qml");
inline const QString view = QStringLiteral("qrc:/Assets/Plugins/Placeholder/PlaceholderView.qml");

// A UI event value as the placeholders record it: lists as "[a,b]", anything else as its text.
inline QString describe(QVariant value)
{
    if (value.userType() == qMetaTypeId<QJSValue>()) {
        value = value.value<QJSValue>().toVariant();
    }
    if (value.userType() != QMetaType::QVariantList) {
        return value.toString();
    }
    QStringList parts;
    for (const QVariant& element : value.toList()) {
        parts << element.toString();
    }
    return QLatin1Char('[') + parts.join(QLatin1Char(',')) + QLatin1Char(']');
}

} // namespace PlaceholderPaths
