// The firmware flash of TQ5Device: bootloader mode, erase the application flash page by page, program the
// image word by word, back to the firmware.
#include "tq5/TQ5Device.h"

#include "managers/FirmwareImage.h"
#include "tq5/TQ5FirmwareManager.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

constexpr quint8 cmdErasePage = 0xD7;
constexpr quint8 cmdWriteFlash = 0xD3;

} // namespace

bool TQ5Device::eraseApplication()
{
    if (!isConnected()) {
        return false;
    }
    post(QCoreApplication::translate("TQ5Device", "#Firmware.Erase"));
    // One block for the whole run, as for the word reads.
    quint8 block[8] = {};
    for (quint32 address = flashStart; address < flashEnd; address += pageSize) {
        if (isAborted()) {
            return false;
        }
        block[4] = static_cast<quint8>(address >> 24);
        block[5] = static_cast<quint8>(address >> 16);
        block[6] = static_cast<quint8>(address >> 8);
        block[7] = static_cast<quint8>(address);
        if (!exchange(cmdErasePage, block, sizeof block, 8)) {
            return false;
        }
        if (address % 100 == 0) {
            post(QStringLiteral("@ ."));
        }
    }
    return true;
}

bool TQ5Device::flashFirmware()
{
    std::lock_guard lock(mDeviceLock);
    post(QCoreApplication::translate("TQ5Device", "#Firmware.FlashStarting"));
    const QByteArray image = TQ5FirmwareManager::instance()->image();
    // An image that does not fit the application flash would be cut off: refuse it before anything is erased.
    if (image.isEmpty() || image.size() > static_cast<int>(flashEnd - flashStart)) {
        post(QCoreApplication::translate("TQ5Device", "#Firmware.FlashError"));
        return false;
    }
    // The build may hold a marked stand-in for the real image: it never goes to a device.
    if (FirmwareImage::isPlaceholder(image)) {
        qCritical() << "TQ5 firmware update refused: the image is a placeholder";
        post(QCoreApplication::translate("TQ5Device", "#FirmwareIsPlaceholder"));
        return false;
    }
    post(QStringLiteral("%1: %2").arg(QCoreApplication::translate("TQ5Device", "#Flash"), QStringLiteral("TQ5V2")));
    if (!changeMode(Bootloader, false)) {
        // The switch may have been made with only the mode reported after it lost: the TQ5 would stay in its
        // bootloader, running nothing. One that never left its firmware answers a single mode query here.
        returnToFirmware();
        return false;
    }
    const bool eraseOk = eraseApplication();
    // Programming over pages that were not erased would leave a corrupt image: stop after a failed erase.
    const bool writeOk = eraseOk && writeFirmware(image);
    const bool backOk = returnToFirmware();
    if (!(eraseOk && writeOk && backOk)) {
        return false;
    }
    post(QStringLiteral("%1: [%2]")
             .arg(QCoreApplication::translate("TQ5Device", "#Firmware.FlashFinished"),
                 QCoreApplication::translate("TQ5Device", "#Success")));
    return true;
}

bool TQ5Device::returnToFirmware()
{
    if (changeMode(Firmware, false)) {
        return true;
    }
    // Left in its bootloader the TQ5 runs nothing until another flash or restart: a way back whose mode query
    // went unanswered is tried once more, as a restart does. The flash still counts as failed.
    changeMode(Firmware, false);
    return false;
}

bool TQ5Device::writeFirmware(QByteArray image)
{
    if (!isConnected()) {
        return false;
    }
    post(QStringLiteral("%1: [%2]").arg(QCoreApplication::translate("TQ5Device", "#Firmware.Size")).arg(image.size()));
    post(QCoreApplication::translate("TQ5Device", "#Firmware.Flash"));
    const int fullWords = image.size() / 4;
    const int tail = image.size() % 4;
    const auto byte = [&image](int offset) { return static_cast<quint8>(image.at(offset)); };
    quint8 block[8] = {};
    auto send = [this, &block](quint32 address, const quint8(&bytes)[4]) {
        // Bits 31 to 24 of the address would sit where the command goes; the device knows its flash base.
        block[1] = static_cast<quint8>(address >> 16);
        block[2] = static_cast<quint8>(address >> 8);
        block[3] = static_cast<quint8>(address);
        for (int k = 0; k < 4; ++k) {
            block[4 + k] = bytes[k];
        }
        return !isAborted() && exchange(cmdWriteFlash, block, sizeof block, 8);
    };
    quint32 address = flashStart;
    int acknowledged = 0;
    bool ok = true;
    for (int word = 0; word < fullWords; ++word, address += 4) {
        const int o = word * 4;
        // The image's little-endian word goes most significant byte first.
        const quint8 bytes[4] = { byte(o + 3), byte(o + 2), byte(o + 1), byte(o) };
        if (!send(address, bytes)) {
            ok = false;
            break;
        }
        ++acknowledged;
        if (address % 1000 == 0) {
            post(QStringLiteral("@ ."));
        }
    }
    int flashed = acknowledged * 4;
    if (ok && tail > 0) {
        const int o = fullWords * 4;
        quint8 bytes[4] = { 0xFF, 0xFF, 0xFF, 0xFF };
        for (int k = 0; k < tail; ++k) {
            bytes[3 - k] = byte(o + k);
        }
        ok = send(address, bytes);
        flashed += tail;
    }
    post(QStringLiteral("%1: [%2]").arg(QCoreApplication::translate("TQ5Device", "#Firmware.Flashed")).arg(flashed));
    return ok;
}
