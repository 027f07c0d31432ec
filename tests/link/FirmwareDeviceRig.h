#pragma once

// What the tests of firmware updates against a simulated unit share: the device on the link with a firmware store of
// its own, into which images are loaded from files as the user picks them, and a unit that restarts quickly.

#include "DeviceTestSupport.h"
#include "SimDeviceModels.h"
#include "managers/FirmwareManager.h"

#include <QFile>
#include <QSharedPointer>
#include <QTemporaryDir>
#include <memory>

namespace DeviceTestSupport {

struct FirmwareDeviceRig : SimDeviceRig
{
    explicit FirmwareDeviceRig(SimLink::Kind kind, const LinkTimings& timings)
        : SimDeviceRig(kind, timings)
        , models(QSharedPointer<SimDeviceModels>::create())
    {
        link.unit().setRestartAwayMs(100);
    }

    // The device goes before the store. A rig that records the device's reports in members of its own resets the
    // device in its own destructor as well, before those members go.
    ~FirmwareDeviceRig() { device.reset(); }

    // A fresh store, and the device on the link with the unit's module models; the status "@ ." is not recorded.
    bool openWithStore()
    {
        manager = std::make_unique<FirmwareManager>(nullptr);
        if (!openDevice([](const QString& m) { return m != QLatin1String("@ ."); })) {
            return false;
        }
        device->setModels(models);
        return true;
    }

    // Writes content to a file of the rig's folder and loads it into the store as the image of type.
    bool load(FirmwareManager::Type type, const QByteArray& content)
    {
        const QString path = dir.filePath(QStringLiteral("image%1").arg(static_cast<int>(type)));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
            return false;
        }
        file.close();
        manager->loadFirmware(type, path);
        return !manager->getFirmwareImage(type).isEmpty();
    }

    QTemporaryDir dir;
    QSharedPointer<SimDeviceModels> models;
    std::unique_ptr<FirmwareManager> manager;
};

} // namespace DeviceTestSupport
