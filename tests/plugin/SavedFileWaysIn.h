// The ways a saved file's units reach the plug-in, sent as their views send them: loading a "*.Q7" file, a backup to
// restore and the commissioning tool's import; and the file the program saves for two units to craft files from.
#pragma once

#include "ConfiguratorTestRig.h"

#include "base/FileManager.h"
#include "base/TvEvents.h"
#include "plugin/SavedConfigurationFile.h"

#include <QDataStream>
#include <QFile>
#include <QtTest>

namespace SavedFileWaysIn {

enum class FileWay
{
    Load,
    Restore,
    Import
};

inline QString urlOf(const QString& path)
{
    return QUrl::fromLocalFile(path).toString();
}

// The file the program saves for two units, each with a control module, a power module, a control module and a drive
// module, saved at the path.
inline QVariantMap savedTwoUnits(std::unique_ptr<ConfiguratorTestRig::Rig>& rig, const QString& path)
{
    Configurator* plugin = ConfiguratorTestRig::freshVirtualPlugin(rig);
    using Type = ConfiguratorTestRig::Type;
    plugin->createVirtualControlUnit({ Type::MM, Type::PM, Type::CM, Type::DM }, true);
    plugin->createVirtualControlUnit({ Type::MM, Type::PM, Type::CM, Type::DM }, true);
    plugin->saveConfigurationToFile(urlOf(path), false, false);
    const QVariantMap file = FileManager::readSavedMap(urlOf(path));
    rig.reset();
    return file;
}

// Writes the bytes to the path and hands the file to a fresh plug-in on the way; the texts it showed, and whether it
// went on with the file. A failure on the way fails the test.
inline QStringList handFileBytes(std::unique_ptr<ConfiguratorTestRig::Rig>& rig, FileWay way, const QString& path,
    const QByteArray& bytes, bool& wentOn)
{
    using E = TvEvents::UiEvents;
    {
        QFile out(path);
        [&]() { QVERIFY(out.open(QIODevice::WriteOnly)); }();
        [&]() { QCOMPARE(out.write(bytes), qint64(bytes.size())); }();
    }
    Configurator* plugin = ConfiguratorTestRig::freshVirtualPlugin(rig);
    QSignalSpy statusTexts(plugin, &Configurator::newStatusMessage);
    QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
    QSignalSpy announced(plugin, &Configurator::initializeControlUnit);
    QSignalSpy buttons(plugin, &Configurator::injectRestoreButtons);
    switch (way) {
    case FileWay::Load:
        plugin->uiEventHappened(E::USER_PRESSED_LOAD_CONFIGURATION_FROM_FILE, urlOf(path));
        [&]() { QVERIFY(ConfiguratorTestRig::waitForLoaded(status)); }();
        break;
    case FileWay::Restore:
        plugin->uiEventHappened(E::USER_PRESSED_START_CONFIGURATION_FROM_DIALOG, QVariantList { urlOf(path) });
        break;
    case FileWay::Import:
        // As the commissioning tool's central view sends it: the file, the unit's CAN id and the import flag.
        plugin->uiEventHappened(E::USER_PRESSED_START_CONFIGURATION_FROM_DIALOG, QVariantList { urlOf(path), 0, true });
        break;
    }
    wentOn = way == FileWay::Load ? !announced.isEmpty() : !buttons.isEmpty();
    return ConfiguratorTestRig::texts(statusTexts);
}

// The same with the map as the program writes it.
inline QStringList handFile(std::unique_ptr<ConfiguratorTestRig::Rig>& rig, FileWay way, const QString& path,
    const QVariantMap& file, bool& wentOn)
{
    QByteArray bytes;
    {
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream << file;
    }
    return handFileBytes(rig, way, path, bytes, wentOn);
}

} // namespace SavedFileWaysIn
