#pragma once

// The firmware flows' rig: one unit (CAN id 0) found and read over USB HID or TCP, with small firmware images the
// unit may take and every module one version behind its image.

#include "ConfiguratorTestRig.h"
#include "SimFirmwareImages.h"
#include "plugin/ConfiguratorTimings.h"

#include <QTemporaryDir>

namespace ConfiguratorTestRig {

// The module id of the unit's first module of this type (-1: none).
inline int moduleIdOf(Type type)
{
    for (const auto& model : ModuleManager::instance()->getModules(0)) {
        if (model->getType() == type) {
            return static_cast<quint8>(model->getModuleId());
        }
    }
    return -1;
}

struct FirmwareRig : Rig
{
    explicit FirmwareRig(int modulePauseMs)
        : modulePauseMs(modulePauseMs)
    {
    }

    // Finds and reads the unit over USB HID (or TCP), with firmware images that the unit may take and every module
    // one version behind its image.
    bool start(bool usb, const QString& installed = QStringLiteral("1.9.0"),
        const QString& available = QStringLiteral("1.10.0"))
    {
        simulateUnits({ { 0, unitTypes } });
        ConfiguratorTimings timings;
        timings.firmwareModulePauseMs = modulePauseMs;
        ConfiguratorTimings::setCurrent(timings);
        hid->setPresent(usb);
        if (!findUnit() || !load() || !loadImages()) {
            return false;
        }
        setVersions(installed, available);
        unit.clearRecords();
        return true;
    }

    // Hands the images to the firmware store; a unit read again brings a store of its own.
    bool loadImages()
    {
        FirmwareManager* store = FirmwareManager::instance();
        using SimFirmwareImages::firmwareBytes;
        using SimFirmwareImages::intelHex;
        // The control-module image carries its version: a flashed unit has to report it afterwards.
        const QList<QPair<FirmwareManager::Type, QByteArray>> images {
            { FirmwareManager::KLV5200_CM_FLASH, SimFirmwareImages::controlModuleImage(600, 1) },
            { FirmwareManager::KLV5200_IMK_FLASH, intelHex(firmwareBytes(400, 2)) },
            { FirmwareManager::KLV5200_IDM_FLASH, intelHex(firmwareBytes(300, 3)) }
        };
        for (const auto& image : images) {
            const QString path = dir.filePath(QString::number(image.first));
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(image.second) != image.second.size()) {
                return false;
            }
            file.close();
            store->loadFirmware(image.first, path);
        }
        // No EEPROM images: the transfers stay short.
        store->loadFirmware(FirmwareManager::KLV5200_IMK_EEP, dir.filePath("missing"));
        store->loadFirmware(FirmwareManager::KLV5200_IDM_EEP, dir.filePath("missing"));
        return true;
    }

    // Every module of the unit as installed with this version and offered that one.
    void setVersions(const QString& installed, const QString& available)
    {
        for (const auto& model : ModuleManager::instance()->getModules(0)) {
            model->setConfigItem(StandardModuleModel::FIRMWARE_VERSION, installed, true);
            model->setConfigItem(StandardModuleModel::AVAILABLE_FIRMWARE_VERSION, available, true);
        }
    }

    // Module ids whose blocks the unit received, in order, each once.
    QList<int> flashedModules() const
    {
        QList<int> ids;
        for (const QByteArray& request : unit.receivedRequests()) {
            if (request.startsWith("\x2C\x0B") && request.size() > 7) {
                const int id = static_cast<quint8>(request.at(7));
                if (ids.isEmpty() || ids.last() != id) {
                    ids << id;
                }
            }
        }
        return ids;
    }

    // The unit in module order; a run must flash CM, IMK and IDM in this order and never the drive module.
    QVector<int> unitTypes { Type::MM, Type::PM, Type::CM, Type::IMK, Type::DM, Type::IDM };
    int modulePauseMs;
    QTemporaryDir dir;
};

} // namespace ConfiguratorTestRig
