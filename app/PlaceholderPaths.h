#pragma once

#include <QString>

// The views the placeholder plug-ins announce.
namespace PlaceholderPaths {

inline const QString startOptions = QStringLiteral("qrc:/Assets/Plugins/Placeholder/PlaceholderStartOptions.qml");
inline const QString view = QStringLiteral("qrc:/Assets/Plugins/Placeholder/PlaceholderView.qml");

} // namespace PlaceholderPaths
