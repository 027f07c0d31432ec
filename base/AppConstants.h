#pragma once

#include <QString>

// Process-wide constants and the two values the command line may replace ("-ip", "-url").
// Set before main() runs; only the command-line reader changes controllerAddress and updateBaseUrl.
namespace AppConstants {

extern const QString applicationVersion;
extern const QString buildNumber;
extern const QString applicationName;
extern const QString settingsOrganization;
extern const QString organizationDomain;
extern const QString userNameKey;
// Setting of the installation: the Wi-Fi password the commissioning tool offers when no order number is entered.
extern const QString defaultWifiPasswordKey;

// Address of the control unit on its own access point; replaced by "-ip".
extern QString controllerAddress;
// Base URL of the update server, ending with "/"; replaced by "-url". Empty: no update check.
extern QString updateBaseUrl;

} // namespace AppConstants
