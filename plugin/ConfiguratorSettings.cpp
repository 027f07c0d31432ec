// The settings the user changes on the units themselves: password, Wi-Fi, clock, maintenance date, event log and
// the file system. Each flow starts here and ends in a result slot (ConfiguratorResults.cpp) once the device
// answered. Passwords and Wi-Fi keys pass through to the device and are never logged, shown or kept.
#include "plugin/Configurator.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSettings>

#include "base/AppConstants.h"
#include "base/FileManager.h"
#include "link/JsonInterpreter.h"
#include "managers/ModuleManager.h"

namespace {

void stopLiveData()
{
    if (ModuleManager* modules = ModuleManager::instance()) {
        modules->stopLiveData();
    }
}

QByteArray wifiDocument(const QString& password, const QString& ssid, int mode)
{
    return JsonInterpreter::fromVariantMap({ { QStringLiteral("ssid"), ssid }, { QStringLiteral("pwd"), password },
        { QStringLiteral("security"), 3 }, { QStringLiteral("mode"), mode } });
}

} // namespace

// ---- password --------------------------------------------------------------------------------------------------

void Configurator::setPassword(const QString& password, int canIdsCount)
{
    if (!device) {
        return;
    }
    // The units compare the digest of the bytes the hexadecimal digits spell; a password without such digits
    // would secure the unit with the digest of nothing, which any other such text opens.
    QString reason;
    if (Device::passwordDigest(password, &reason).isEmpty()) {
        qWarning() << "password not saved:" << reason;
        emit newStatusMessage(QCoreApplication::translate("Configurator", "#PasswordMustBeHexadecimal"));
        emit passwordWritten(false);
        return;
    }
    emit newStatusMessage(QCoreApplication::translate("Configurator", "#SavePassword"));
    emit updateControlUnitStatus(31, MetaModule::SAVING);
    device->writePassword(password, static_cast<char>(canIdsCount));
}

void Configurator::deletePasswords(int canIdsCount)
{
    if (!device) {
        return;
    }
    emit newStatusMessage(QCoreApplication::translate("Configurator", "#DeletePassword"));
    emit updateControlUnitStatus(31, MetaModule::SAVING);
    device->deletePasswords(static_cast<char>(canIdsCount));
}

// ---- Wi-Fi -------------------------------------------------------------------------------------------------------

void Configurator::saveWifiSettings(const QString& password, const QString& ssid, int mode, int canId)
{
    if (!device) {
        return;
    }
    emit updateControlUnitStatus(31, MetaModule::SAVING);
    device->writeWifiConfig(wifiDocument(password, ssid, mode), static_cast<char>(canId));
}

void Configurator::changeVksWifiSettings(const QString& password, int canId)
{
    if (!device) {
        return;
    }
    emit newStatusMessage(QCoreApplication::translate("Configurator", "#StartWritingWifiSettings"));
    const QString ssid = QStringLiteral("KLV5200+") + QString::number(canId);
    device->setIsVks(isVks);
    device->writeWifiConfig(wifiDocument(password, ssid, 1), static_cast<char>(canId));
}

QString Configurator::getDefaultWifiPassword()
{
    // Each installation sets its own; the program ships none.
    return QSettings(AppConstants::settingsOrganization, AppConstants::applicationName)
        .value(AppConstants::defaultWifiPasswordKey)
        .toString();
}

// ---- clock and maintenance date --------------------------------------------------------------------------------

// Both ways of setting clocks stop the view variant's live data first and show the units as saving.
bool Configurator::beginSystemTime()
{
    if (!device) {
        return false;
    }
    if (viewPluginStarted) {
        emit newStatusMessage(QCoreApplication::translate("Configurator", "#StopLiveData"));
        stopLiveData();
    }
    emit newStatusMessage(QCoreApplication::translate("Configurator", "#SynchronizeSystemTime"));
    emit updateControlUnitStatus(31, MetaModule::SAVING);
    return true;
}

void Configurator::synchronizeSystemTime(int canIdsCount, bool summerTime)
{
    if (beginSystemTime()) {
        device->prepareSystemTime(static_cast<char>(canIdsCount), summerTime);
    }
}

void Configurator::synchronizeSystemTimeOfUnit(int canId)
{
    if (beginSystemTime()) {
        device->prepareSystemTimeOfUnit(static_cast<char>(canId), false);
    }
}

void Configurator::saveMaintenance(int canIdsCount, bool enabled, const QDate& date)
{
    if (!device) {
        return;
    }
    emit updateControlUnitStatus(31, MetaModule::SAVING);
    device->saveMaintenance(static_cast<char>(canIdsCount), enabled, date);
}

// ---- event log -------------------------------------------------------------------------------------------------

void Configurator::readLog(int canId)
{
    if (!device) {
        return;
    }
    stopLiveData();
    device->getLiveLog(static_cast<char>(canId));
}

void Configurator::exportLog(const QString& logText, const QString& fileUrl)
{
    FileManager* files = FileManager::instance();
    if (!files) {
        return;
    }
    emit newStatusMessage(QCoreApplication::translate("Configurator", "#ExportLogFile"));
    // The export is a text file as the dialog's filter shows it, and the dialog has asked whether to replace the
    // file of that name: it is replaced, not added to.
    if (!files->writeText(
            (logText + QLatin1Char('\n')).toUtf8(), FileManager::withExtension(fileUrl, QStringLiteral("txt")))) {
        emit newStatusMessage(QCoreApplication::translate("Configurator", "#ExportLogFileFailed"));
    }
    emit disableSplash();
}

void Configurator::deleteLog(int canId)
{
    if (!device) {
        return;
    }
    stopLiveData();
    device->deleteLogFiles(static_cast<char>(canId));
}

// ---- file system -----------------------------------------------------------------------------------------------

void Configurator::formatFileSystem()
{
    if (!device) {
        return;
    }
    emit newStatusMessage(QCoreApplication::translate("Configurator", "#FormatFileSystem"));
    emit updateControlUnitStatus(31, MetaModule::FORMATTING);
    device->formatFileSystem();
}
