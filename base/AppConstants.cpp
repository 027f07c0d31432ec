/*
 * Defines the process-wide strings, partly as fixed literals and partly from macros of the build.
 */
#include "base/AppConstants.h"

#include "BuildConfig.h"

namespace AppConstants {

const QString applicationVersion = QStringLiteral("1.6.1");
const QString buildNumber = QStringLiteral("541");
const QString applicationName = QStringLiteral("Pelto");
const QString settingsOrganization = QStringLiteral("tevarin");
// QStringLiteral takes only a string literal, so each PELTO_BUILD_ macro must expand to quoted
// text.
const QString organizationDomain = QStringLiteral(PELTO_BUILD_ORGANIZATION_DOMAIN);
const QString userNameKey = QStringLiteral("acwccp/vsl6");
const QString defaultWifiPasswordKey = QStringLiteral("vks/defaultWifiPassword");

QString controllerAddress = QStringLiteral(PELTO_BUILD_CONTROLLER_ADDRESS);
QString updateBaseUrl = QStringLiteral(PELTO_BUILD_UPDATE_BASE_URL);

} // namespace AppConstants
