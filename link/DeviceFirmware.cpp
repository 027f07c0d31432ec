#include "link/Device.h"
#include "managers/FirmwareImage.h"
#include "managers/FirmwareManager.h"
#include "managers/ModuleManager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMetaEnum>
#include <QTimer>

// Firmware updates of the control module and of the modules behind it.
//
// Both transfers run as chains: each piece or page goes out when the one before has been accepted, so a piece
// that the unit refuses or never answers stops the update at once and the update is reported as failed. Success
// is reported only after the last piece (and for modules the end marker and the module restart) was accepted.

namespace {

quint16 sum16(const QByteArray& bytes)
{
    quint16 sum = 0;
    for (char c : bytes) {
        sum = static_cast<quint16>(sum + static_cast<quint8>(c));
    }
    return sum;
}

bool onlyErased(const QByteArray& bytes)
{
    for (char c : bytes) {
        if (static_cast<quint8>(c) != 0xFF) {
            return false;
        }
    }
    return true;
}

int pagesFor(int bytes, int pageLength)
{
    return bytes <= 0 ? 0 : (bytes + pageLength - 1) / pageLength;
}

} // namespace

QByteArray Device::flashWriteRequest(quint32 address, const QByteArray& piece)
{
    QByteArray request(63, '\xFF');
    request[0] = '\x13';
    request[1] = static_cast<char>((address >> 24) & 0xFF);
    request[2] = static_cast<char>((address >> 16) & 0xFF);
    request[3] = static_cast<char>((address >> 8) & 0xFF);
    request[4] = static_cast<char>(address & 0xFF);
    const QByteArray data = piece.left(flashPieceLength);
    request[5] = static_cast<char>(data.size());
    request.replace(6, data.size(), data);
    return request;
}

QByteArray Device::moduleBlock(char moduleId, int moduleType, int page, const QByteArray& data)
{
    QByteArray block(4 + modulePageLength, '\xFF');
    block[0] = moduleId;
    block[1] = static_cast<char>(moduleType & 0xFF);
    block[2] = static_cast<char>((page >> 8) & 0xFF);
    block[3] = static_cast<char>(page & 0xFF);
    const QByteArray bytes = data.left(modulePageLength);
    block.replace(4, bytes.size(), bytes);
    return block;
}

QByteArray Device::moduleBlockRequest(char canId, const QByteArray& block)
{
    QByteArray request("\x2C\x0B", 2);
    request.append(canId);
    request.append('\x00');
    request.append(static_cast<char>(block.size() & 0xFF));
    const quint16 sum = sum16(block);
    request.append(static_cast<char>(sum >> 8));
    request.append(static_cast<char>(sum & 0xFF));
    request.append(block);
    return request;
}

bool Device::refuseImage(const QByteArray& image, int pages, int maxPages, const QString& what)
{
    if (FirmwareImage::isPlaceholder(image)) {
        // The build's stand-in images only mark where real firmware belongs; a unit must never run one.
        qCritical() << "firmware update refused:" << what << "is a placeholder image";
        status(QCoreApplication::translate("Device", "#FirmwareIsPlaceholder"));
        return true;
    }
    if (pages > maxPages) {
        qCritical() << "firmware update refused:" << what << "needs" << pages << "pages, the region holds" << maxPages;
        status(QCoreApplication::translate("Device", "#FirmwareTooLarge"));
        return true;
    }
    return false;
}

void Device::updateFirmware(StandardModuleModel::ModuleType type, char canId, char moduleId)
{
    if (!mConnection) {
        emit connectionError();
        return;
    }
    if (isBusy()) {
        beginOperation(Operation::Firmware); // reports the refusal
        return;
    }
    mFirmwareCanId = canId;
    mFirmwareModuleId = moduleId;
    mFirmwareModuleType = static_cast<int>(type);
    if (!isFirmwareUpdateSupported()) {
        // Nothing was flashed: the outcome is "not supported", never a finished update.
        emit updateNotSupported();
        status(QCoreApplication::translate("Device", "#FirmwareUpdateNotSupported"));
        mIsUpdatingFirmware = false;
        return;
    }

    // Everything that can be refused is refused here, before the unit is touched.
    const QString moduleSuffix = type == StandardModuleModel::CM
        ? QString()
        : QStringLiteral(" ") + QCoreApplication::translate("Device", "#ModuleId") + QStringLiteral(" ")
            + QString::number(static_cast<int>(moduleId));
    FirmwareManager* manager = FirmwareManager::instance();
    mFirmwareImage.clear();
    mFirmwareEeprom.clear();
    if (manager) {
        if (type == StandardModuleModel::CM) {
            mFirmwareImage = manager->getFirmwareImage(FirmwareManager::KLV5200_CM_FLASH);
        } else {
            FirmwareManager::Type flashKind = FirmwareManager::KLV5200_CM_FLASH;
            FirmwareManager::Type eepKind = FirmwareManager::KLV5200_CM_FLASH;
            manager->getFirmwareTypes(type, flashKind, eepKind);
            if (flashKind != FirmwareManager::KLV5200_CM_FLASH) {
                const QByteArray image = manager->getFirmwareImage(flashKind);
                mFirmwareImage = image.left(std::min(image.size(), manager->getFirmwareLength(flashKind)));
            }
            if (eepKind != FirmwareManager::KLV5200_CM_FLASH) {
                const QByteArray eeprom = manager->getFirmwareImage(eepKind);
                mFirmwareEeprom = eeprom.left(std::min(eeprom.size(), manager->getFirmwareLength(eepKind)));
            }
        }
    }
    if (mFirmwareImage.isEmpty()) {
        status(QCoreApplication::translate("Device", "#FirmwareFlashError") + moduleSuffix);
        return;
    }
    if (type == StandardModuleModel::CM) {
        const int region = static_cast<int>(programRegionEnd - programRegionStart);
        if (refuseImage(mFirmwareImage, mFirmwareImage.size(), region, QStringLiteral("control-module image"))) {
            return;
        }
    } else {
        mFirmwareProgramPages = pagesFor(mFirmwareImage.size(), modulePageLength);
        mFirmwareEepromPages = pagesFor(mFirmwareEeprom.size(), modulePageLength);
        // EEPROM pages must stay below the end marker page.
        if (refuseImage(mFirmwareImage, mFirmwareProgramPages, moduleProgramPages, QStringLiteral("program"))
            || (!mFirmwareEeprom.isEmpty()
                && refuseImage(mFirmwareEeprom, mFirmwareEepromPages, moduleEndMarkerPage - moduleEepromFirstPage,
                    QStringLiteral("EEPROM image")))) {
            return;
        }
    }

    if (!beginOperation(Operation::Firmware)) {
        return;
    }
    if (ModuleManager* registry = ModuleManager::instance()) {
        registry->stopLiveData();
    }
    mMonitorTimer->stop();
    mProcessPollCount = 0;
    QTimer::singleShot(2 * mMonitorTimer->interval(), this, [this, type]() {
        if (type == StandardModuleModel::CM) {
            startControlModuleUpdate();
        } else {
            startModuleUpdate();
        }
    });
}

// ---- control module ----------------------------------------------------------------------------------------

void Device::startControlModuleUpdate()
{
    mIsUpdatingFirmware = true;
    status(QCoreApplication::translate("Device", "#GetNewFirmware"));
    status(QCoreApplication::translate("Device", "#JumpToBootloader"));
    send(
        QByteArray(1, '\x25'),
        [this](const QByteArray&) {
            status(QStringLiteral("A #CM+ in bootloader. Reconnecting ... "));
            QTimer::singleShot(mTimings.bootloaderReconnectDelayMs, this, [this]() {
                if (mConnection) {
                    mConnection->notifyConnected();
                }
                eraseAndWriteControlModule();
            });
        },
        [this](const QByteArray&) {
            QTimer::singleShot(mTimings.bootloaderReconnectDelayMs, this, [this]() {
                status(QStringLiteral("B #CM+ in bootloader. Reconnecting ... "));
                if (mConnection) {
                    mConnection->notifyConnected();
                }
                sendWithoutContext(QByteArray(1, '\x17'));
                eraseAndWriteControlModule();
            });
        },
        false, false, false, false, true, false);
}

void Device::eraseAndWriteControlModule()
{
    if (!mIsUpdatingFirmware) {
        return;
    }
    if (!mConnection) {
        firmwareFailed(QStringLiteral("no link to erase the flash"));
        return;
    }
    status(QCoreApplication::translate("Device", "#FlashControlModule"));
    status(QCoreApplication::translate("Device", "#EraseFlash"));
    for (quint32 address = programRegionStart; address < programRegionEnd;) {
        const int sector = FirmwareManager::flashSector(static_cast<int>(address));
        sendWithoutContext(QByteArray(1, '\x15') + QByteArray(1, static_cast<char>(sector)));
        address += static_cast<quint32>(FirmwareManager::sectorSizes[sector]);
    }
    status(QCoreApplication::translate("Device", "#WriteNewFlash"));
    mFirmwareNextPiece = 0;
    mFirmwarePieces = pagesFor(mFirmwareImage.size(), flashPieceLength);
    status(QCoreApplication::translate("Device", "#processing"));
    mProcessTimer->start();
    writeNextFlashPiece();
}

void Device::writeNextFlashPiece()
{
    if (!mIsUpdatingFirmware) {
        return;
    }
    // The erased flash already holds 0xFF: such pieces are not sent.
    while (mFirmwareNextPiece < mFirmwarePieces
        && onlyErased(mFirmwareImage.mid(mFirmwareNextPiece * flashPieceLength, flashPieceLength))) {
        ++mFirmwareNextPiece;
    }
    if (mFirmwareNextPiece >= mFirmwarePieces) {
        finishFirmwareTransfer();
        return;
    }
    const int index = mFirmwareNextPiece++;
    const quint32 address = programRegionStart + static_cast<quint32>(index * flashPieceLength);
    send(
        flashWriteRequest(address, mFirmwareImage.mid(index * flashPieceLength, flashPieceLength)),
        [this, address](const QByteArray& reply) {
            if (!mIsUpdatingFirmware) {
                return;
            }
            if (reply.isEmpty()) {
                firmwareFailed(
                    QStringLiteral("flash write at 0x%1 not accepted").arg(address, 8, 16, QLatin1Char('0')));
                return;
            }
            writeNextFlashPiece();
        },
        [this, address](const QByteArray&) {
            firmwareFailed(QStringLiteral("flash write at 0x%1 lost").arg(address, 8, 16, QLatin1Char('0')));
        },
        false, false, true, true, false, true);
}

// ---- modules -----------------------------------------------------------------------------------------------

void Device::startModuleUpdate()
{
    const QString moduleSuffix = QStringLiteral(" ") + QCoreApplication::translate("Device", "#ModuleId")
        + QStringLiteral(" ") + QString::number(static_cast<int>(mFirmwareModuleId));
    mIsUpdatingFirmware = false;
    mIsUpdatingModuleFirmware = true;
    status(QCoreApplication::translate("Device", "#GetNewFirmware") + moduleSuffix);
    const char* key = QMetaEnum::fromType<StandardModuleModel::ModuleType>().valueToKey(mFirmwareModuleType);
    status(QCoreApplication::translate("Device", "#Flash") + QString::fromLatin1(key ? key : ""));
    QByteArray start("\x2C\x0D", 2);
    start.append(mFirmwareCanId);
    const auto lost = [this](const QByteArray&) { firmwareFailed(QStringLiteral("module did not answer")); };
    send(
        start,
        [this, moduleSuffix, lost](const QByteArray&) {
            if (!mIsUpdatingModuleFirmware) {
                return;
            }
            status(QCoreApplication::translate("Device", "#JumpToBootloader") + moduleSuffix);
            QByteArray bootloader("\x2C\x05", 2);
            bootloader.append(mFirmwareCanId);
            bootloader.append(mFirmwareModuleId);
            bootloader.append(QByteArray("\x00\x65\x80\x00", 4)); // parameter 101 = 0x8000
            send(
                bootloader,
                [this, moduleSuffix](const QByteArray& reply) {
                    if (!mIsUpdatingModuleFirmware) {
                        return;
                    }
                    if (reply.isEmpty()) {
                        firmwareFailed(QStringLiteral("bootloader parameter not accepted"));
                        return;
                    }
                    QTimer::singleShot(mTimings.moduleBootloaderDelayMs, this, [this, moduleSuffix]() {
                        status(QCoreApplication::translate("Device", "#OveridePage0") + moduleSuffix);
                        sendModuleBlock(0, QByteArray(), [this](const QByteArray&) {
                            QTimer::singleShot(mTimings.pageZeroDelayMs, this, [this]() {
                                status(QCoreApplication::translate("Device", "#FlashFile"));
                                mFirmwareInEeprom = false;
                                mFirmwareNextPage = mFirmwareProgramPages - 1;
                                writeNextModuleBlock();
                            });
                        });
                    });
                },
                lost, false, false, true, false, false, false);
        },
        lost, false, false, false, false, false, false);
    mProcessTimer->start();
}

void Device::sendModuleBlock(int page, const QByteArray& image, WriteResultCallback next)
{
    const QByteArray block = moduleBlock(mFirmwareModuleId, mFirmwareModuleType, page, image);
    send(
        moduleBlockRequest(mFirmwareCanId, block),
        [this, page, next](const QByteArray& reply) {
            if (!mIsUpdatingModuleFirmware) {
                return;
            }
            if (reply.isEmpty()) {
                firmwareFailed(QStringLiteral("page %1 not accepted").arg(page));
                return;
            }
            next(reply);
        },
        [this, page](const QByteArray&) { firmwareFailed(QStringLiteral("page %1 lost").arg(page)); }, false, false,
        true, true, false, true);
}

void Device::writeNextModuleBlock()
{
    if (!mIsUpdatingModuleFirmware) {
        return;
    }
    if (!mFirmwareInEeprom && mFirmwareNextPage < 0) {
        mFirmwareInEeprom = true;
        mFirmwareNextPage = mFirmwareEepromPages - 1;
        if (mFirmwareNextPage >= 0) {
            status(QCoreApplication::translate("Device", "#EEPFile"));
        }
    }
    if (mFirmwareInEeprom && mFirmwareNextPage < 0) {
        finishFirmwareTransfer();
        return;
    }
    const int index = mFirmwareNextPage--;
    if (!mFirmwareInEeprom) {
        sendModuleBlock(index, mFirmwareImage.mid(index * modulePageLength, modulePageLength),
            [this](const QByteArray&) { writeNextModuleBlock(); });
        return;
    }
    // The module stores EEPROM pages slowly: a short pause after each.
    sendModuleBlock(moduleEepromFirstPage + index, mFirmwareEeprom.mid(index * modulePageLength, modulePageLength),
        [this](const QByteArray&) {
            QTimer::singleShot(mTimings.eepromBlockPauseMs, this, [this]() { writeNextModuleBlock(); });
        });
}

void Device::finishFirmwareTransfer()
{
    mProcessTimer->stop();
    if (mIsUpdatingFirmware) {
        status(QCoreApplication::translate("Device", "#WriteNewFlashFinished"));
        status(QCoreApplication::translate("Device", "#handleSuccessfulFlash"));
        mIsUpdatingFirmware = false;
        mFirmwareFinished = true;
        endOperation();
        restartConnectedDevice();
    } else if (mIsUpdatingModuleFirmware) {
        status(QCoreApplication::translate("Device", "#ProcessedFirmwareUpdate"));
        sendEndMarker();
    }
}

void Device::sendEndMarker()
{
    sendModuleBlock(moduleEndMarkerPage, QByteArray(), [this](const QByteArray&) {
        QTimer::singleShot(mTimings.restartModuleDelayMs, this, [this]() {
            if (!mIsUpdatingModuleFirmware) {
                return;
            }
            status(QCoreApplication::translate("Device", "#RestartModule"));
            QByteArray restart("\x2C\x0F", 2);
            restart.append(mFirmwareCanId);
            send(
                restart,
                [this](const QByteArray&) {
                    if (!mIsUpdatingModuleFirmware) {
                        return;
                    }
                    mIsUpdatingModuleFirmware = false;
                    mFirmwareFinished = true;
                    endOperation();
                    restartConnectedDevice();
                },
                [this](const QByteArray&) {
                    qCritical() << "Starting modbus failed.";
                    firmwareFailed(QStringLiteral("module restart failed"));
                },
                false, false, false, false, false, false);
        });
    });
}

void Device::firmwareFailed(const QString& reason)
{
    if (!mIsUpdatingFirmware && !mIsUpdatingModuleFirmware) {
        return;
    }
    qCritical() << "firmware update failed:" << reason;
    const bool module = mIsUpdatingModuleFirmware;
    mProcessTimer->stop();
    mIsUpdatingFirmware = false;
    mIsUpdatingModuleFirmware = false;
    mFirmwareImage.clear();
    mFirmwareEeprom.clear();
    failOperation(module ? QCoreApplication::translate("Device", "#FirmwareFlashError") + QStringLiteral(" ")
                + QCoreApplication::translate("Device", "#ModuleId") + QStringLiteral(" ")
                + QString::number(static_cast<int>(mFirmwareModuleId))
                         : QCoreApplication::translate("Device", "#FirmwareFlashError"));
}

void Device::onProcessTimeout()
{
    if (!mIsUpdatingFirmware && !mIsUpdatingModuleFirmware) {
        mProcessTimer->stop();
        return;
    }
    if (mProcessPollCount < maxProcessPolls) {
        ++mProcessPollCount;
        status(QStringLiteral("@ ."));
        return;
    }
    status(QCoreApplication::translate("Device", "maximum processing count reached - go on with work"));
    // A transfer that has not completed by now has stalled; it did not finish.
    firmwareFailed(QStringLiteral("no progress within the processing limit"));
}

void Device::onRequestQueueEmptied()
{
    // The chained transfer ends on its own replies; an idle link says nothing about whether the flash completed.
    if (mIsUpdatingFirmware || mIsUpdatingModuleFirmware) {
        qDebug() << "request queue emptied during a firmware update";
    }
}
