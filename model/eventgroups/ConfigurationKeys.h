#pragma once

#include <QString>

// The keys of a configuration document's top level, shared by its writer and its reader.
namespace ConfigurationKeys {

inline const QString keyCanId = QStringLiteral("cId");
inline const QString keyCount = QStringLiteral("cCnt");
inline const QString keyName = QStringLiteral("name");
inline const QString keyModules = QStringLiteral("moduleModels");
inline const QString keyGroups = QStringLiteral("eventGroupModels");
inline const QString keyDataPoints = QStringLiteral("dataPointModels");

} // namespace ConfigurationKeys
