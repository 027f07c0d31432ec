/*
 * Flashes a firmware image into either the control module or a single module and afterwards
 * compares the version the unit reports with that of the image. updateFirmware does the refusals
 * first, then one of two callback chains runs: erase and flash pieces for the control module, or
 * bootloader, program pages, EEPROM pages and end marker for a module. Both chains meet in
 * finishTransfer and hand over to DeviceRestart. The two mUpdating flags are the shared state:
 * callbacks return once their flag is cleared, so failed() ends a chain by clearing both. A
 * process timer limits how long the transfer may take.
 */
#include "link/DeviceFirmware.h"

#include "link/Device.h"
#include "link/DeviceProtocol.h"
#include "link/DeviceRestart.h"
#include "managers/FirmwareImage.h"
#include "managers/FirmwareManager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMetaEnum>
#include <QTimer>

namespace {

// Holds for an empty array too, as the loop finds no other byte. writeNextFlashPiece relies on it
// to leave out pieces that the erase has already brought to their value.
bool onlyErased(const QByteArray& bytes)
{
    for (char c : bytes) {
        if (static_cast<quint8>(c) != 0xFF) {
            return false;
        }
    }
    return true;
}

// Rounds up, so a started page counts as a whole one: 300 bytes in pages of 128 give (300 + 127) /
// 128 = 3. An empty image needs no page, which later lets a module without EEPROM data skip that
// part.
int pagesFor(int bytes, int pageLength)
{
    return bytes <= 0 ? 0 : (bytes + pageLength - 1) / pageLength;
}

} // namespace

// The timer is a child of the device and is deleted with it. Its interval is read once here, so
// the device's mTimings must be set before this object is built.
DeviceFirmware::DeviceFirmware(Device& device)
    : mDevice(device)
    , mProcessTimer(new QTimer(&device))
{
    mProcessTimer->setInterval(device.mTimings.processPollIntervalMs);
    QObject::connect(mProcessTimer, &QTimer::timeout, &device, [this]() { onProcessTimeout(); });
}

// Asks about the ids stored in the members, so updateFirmware sets type, CAN id and module id
// before it calls this.
bool DeviceFirmware::isSupported() const
{
    return mDevice.mConnection && mDevice.mConnection->isFirmwareUpdateSupported(mModuleType, mCanId, mModuleId);
}

bool DeviceFirmware::isUpdatingControlModule() const
{
    return mUpdatingControlModule;
}

// Stays false between updateFirmware and its delayed start, because the flags are set only in
// startControlModuleUpdate and startModuleUpdate. It is false again once the final restart is
// handed over.
bool DeviceFirmware::isRunning() const
{
    return mUpdatingControlModule || mUpdatingModule;
}

QString DeviceFirmware::moduleSuffix() const
{
    return QStringLiteral(" ") + QCoreApplication::translate("Device", "#ModuleId") + QStringLiteral(" ")
        + QString::number(static_cast<int>(mModuleId));
}

// For refusals made before beginOperation: there is no operation of this update to end yet, so the
// failure is only reported. Once a transfer runs, failures go through failed(), which also ends
// the operation.
void DeviceFirmware::refuse(const QString& statusText)
{
    mDevice.reportFailure(Device::Operation::Firmware, statusText);
}

// Returns true when the image was refused and the refusal already reported, so the caller only has
// to return. Both counts must be in the same unit: modules pass pages, the control module passes
// bytes for the image and for the region.
bool DeviceFirmware::refuseImage(const QByteArray& image, int pages, int maxPages, const QString& what)
{
    if (FirmwareImage::isPlaceholder(image)) {
        // The build's stand-in images only mark where real firmware belongs; a unit must never run one.
        qCritical() << "firmware update refused:" << what << "is a placeholder image";
        refuse(QCoreApplication::translate("Device", "#FirmwareIsPlaceholder"));
        return true;
    }
    if (pages > maxPages) {
        qCritical() << "firmware update refused:" << what << "needs" << pages << "pages, the region holds" << maxPages;
        refuse(QCoreApplication::translate("Device", "#FirmwareTooLarge"));
        return true;
    }
    return false;
}

void DeviceFirmware::updateFirmware(StandardModuleModel::ModuleType type, char canId, char moduleId)
{
    if (!mDevice.mConnection) {
        emit mDevice.connectionError();
        return;
    }
    // beginOperation is called here only for its report of the refusal. The check stands before
    // the members are overwritten, as a running update still uses the stored ids and images.
    if (mDevice.isBusy()) {
        mDevice.beginOperation(Device::Operation::Firmware); // reports the refusal
        return;
    }
    mCanId = canId;
    mModuleId = moduleId;
    mModuleType = static_cast<int>(type);
    if (!isSupported()) {
        // Nothing was flashed: the outcome is "not supported", never a finished update, and not a failure either:
        // it is reported once, by its own signal.
        mUpdatingControlModule = false;
        mDevice.status(QCoreApplication::translate("Device", "#FirmwareUpdateNotSupported"));
        emit mDevice.updateNotSupported();
        return;
    }

    // Everything that can be refused is refused here, before the unit is touched.
    mImage.clear();
    // Both images are emptied first, so that nothing from an earlier update is flashed when there
    // are no models to ask; the empty program image is then refused below.
    mEeprom.clear();
    if (mDevice.mModels) {
        mDevice.mModels->firmwareImages(type, &mImage, &mEeprom);
    }
    if (mImage.isEmpty()) {
        refuse(QCoreApplication::translate("Device", "#FirmwareFlashError")
            + (type == StandardModuleModel::CM ? QString() : moduleSuffix()));
        return;
    }
    if (type == StandardModuleModel::CM) {
        const int region = static_cast<int>(DeviceProtocol::programRegionEnd - DeviceProtocol::programRegionStart);
        if (refuseImage(mImage, mImage.size(), region, QStringLiteral("control-module image"))) {
            return;
        }
    } else {
        mProgramPages = pagesFor(mImage.size(), DeviceProtocol::modulePageLength);
        // The EEPROM image is optional: empty, it gives 0 pages and skips its check. Otherwise its
        // pages start at moduleEepromFirstPage: with a first page of 10 and the marker at 15, five
        // pages fill 10 to 14 and a sixth would hit the marker.
        mEepromPages = pagesFor(mEeprom.size(), DeviceProtocol::modulePageLength);
        // EEPROM pages must stay below the end marker page.
        if (refuseImage(mImage, mProgramPages, Device::moduleProgramPages, QStringLiteral("program"))
            || (!mEeprom.isEmpty()
                && refuseImage(mEeprom, mEepromPages, Device::moduleEndMarkerPage - Device::moduleEepromFirstPage,
                    QStringLiteral("EEPROM image")))) {
            return;
        }
    }

    // The version is noted now for the comparison after the restart. If it stays empty, the update
    // can never be confirmed, since requestInstalledVersion takes an empty version as no match.
    mImageVersion.clear();
    if (mDevice.mModels) {
        mDevice.mModels->availableFirmware(type, &mImageVersion, nullptr);
    }
    if (!mDevice.beginOperation(Device::Operation::Firmware)) {
        return;
    }
    // finishTransfer left this set at the end of the previous update; unless it is reset, the
    // write functions would return at once and nothing would be sent.
    mTransferStopped = false;
    if (mDevice.mModels) {
        mDevice.mModels->stopLiveData();
    }
    // The monitor timer is stopped before the wait, so two of its intervals pass without a new
    // tick before the first request of the update: at 500 ms, one second. The interval can still
    // be read from a stopped timer.
    mDevice.mMonitorTimer->stop();
    mProcessPollCount = 0;
    QTimer::singleShot(2 * mDevice.mMonitorTimer->interval(), &mDevice, [this, type]() {
        if (type == StandardModuleModel::CM) {
            startControlModuleUpdate();
        } else {
            startModuleUpdate();
        }
    });
}

// ---- control module ----------------------------------------------------------------------------------------

void DeviceFirmware::startControlModuleUpdate()
{
    mUpdatingControlModule = true;
    mDevice.status(QCoreApplication::translate("Device", "#GetNewFirmware"));
    mDevice.status(QCoreApplication::translate("Device", "#JumpToBootloader"));
    const int delayMs = mDevice.mTimings.bootloaderReconnectDelayMs;
    // Both outcomes lead on to erasing, because a unit that jumps to its bootloader may not answer
    // any more. Without an answer, the extra 0x17 request is sent before the erase. Either way the
    // delay passes before the link is used again.
    mDevice.send(
        QByteArray(1, '\x25'),
        [this, delayMs](const QByteArray&) {
            mDevice.status(QStringLiteral("A #CM+ in bootloader. Reconnecting ... "));
            QTimer::singleShot(delayMs, &mDevice, [this]() {
                if (mDevice.mConnection) {
                    mDevice.mConnection->notifyConnected();
                }
                eraseAndWriteControlModule();
            });
        },
        [this, delayMs](const QByteArray&) {
            QTimer::singleShot(delayMs, &mDevice, [this]() {
                mDevice.status(QStringLiteral("B #CM+ in bootloader. Reconnecting ... "));
                if (mDevice.mConnection) {
                    mDevice.mConnection->notifyConnected();
                }
                mDevice.sendWithoutContext(QByteArray(1, '\x17'));
                eraseAndWriteControlModule();
            });
        },
        RequestFlag::Restart);
}

void DeviceFirmware::eraseAndWriteControlModule()
{
    // The update may have failed while the reconnect delay ran; the flash must not be erased then.
    if (!mUpdatingControlModule) {
        return;
    }
    if (!mDevice.mConnection) {
        failed(QStringLiteral("no link to erase the flash"));
        return;
    }
    mDevice.status(QCoreApplication::translate("Device", "#FlashControlModule"));
    mDevice.status(QCoreApplication::translate("Device", "#EraseFlash"));
    // The count is taken only after the jump to the bootloader, so link troubles caused by that
    // restart are not held against the transfer.
    mTroublesAtTransfer = mDevice.linkTroubles();
    // Each step moves on by the size of the sector just erased, so the region must begin at a
    // sector's start; from the middle of one, the steps would miss the borders. The answers are
    // not judged here.
    for (quint32 address = DeviceProtocol::programRegionStart; address < DeviceProtocol::programRegionEnd;) {
        const int sector = FirmwareManager::flashSector(static_cast<int>(address));
        mDevice.sendWithoutContext(QByteArray(1, '\x15') + QByteArray(1, static_cast<char>(sector)));
        address += static_cast<quint32>(FirmwareManager::sectorSizes[sector]);
    }
    mDevice.status(QCoreApplication::translate("Device", "#WriteNewFlash"));
    mNextPiece = 0;
    mPieces = pagesFor(mImage.size(), DeviceProtocol::flashPieceLength);
    mDevice.status(QCoreApplication::translate("Device", "#processing"));
    // Started before the first piece, because an image with nothing to send reaches finishTransfer
    // within that call, and finishTransfer stops the timer.
    mProcessTimer->start();
    writeNextFlashPiece();
}

// Sends the next piece that is not all 0xFF and is called again from that piece's answer, until
// none is left. Leaving pieces out is right only because the whole region was erased before.
void DeviceFirmware::writeNextFlashPiece()
{
    if (!mUpdatingControlModule || mTransferStopped) {
        return;
    }
    const int length = DeviceProtocol::flashPieceLength;
    // The erased flash already holds 0xFF: such pieces are not sent.
    while (mNextPiece < mPieces && onlyErased(mImage.mid(mNextPiece * length, length))) {
        ++mNextPiece;
    }
    if (mNextPiece >= mPieces) {
        finishTransfer();
        return;
    }
    const int index = mNextPiece++;
    // The restart follows the last piece sent: its answer is awaited, so that a refusal fails the update.
    int after = mNextPiece;
    // Looks ahead without moving mNextPiece. With six pieces of which 2, 3 and 5 hold only 0xFF,
    // the pieces 0, 1 and 4 are sent: after piece 1 the search stops at 4, after piece 4 it
    // reaches 6, so piece 4 is the last.
    while (after < mPieces && onlyErased(mImage.mid(after * length, length))) {
        ++after;
    }
    const bool last = after >= mPieces;
    // The address comes from the piece's index and not from the number of pieces sent, so pieces
    // left out keep their place: with a length of 256, piece 3 goes to the region's start plus
    // 768.
    const quint32 address = DeviceProtocol::programRegionStart + static_cast<quint32>(index * length);
    mDevice.sendJudged(
        DeviceProtocol::flashWriteRequest(address, mImage.mid(index * length, length)),
        [this, address](RequestAnswerTable::Verdict verdict, const QByteArray&) {
            // An answer can arrive after the update has failed or finished; it must neither fail
            // it again nor send another piece.
            if (!mUpdatingControlModule) {
                return;
            }
            const QString at = QStringLiteral("0x%1").arg(address, 8, 16, QLatin1Char('0'));
            if (verdict == RequestAnswerTable::Verdict::Refused) {
                // The unit said it did not take the piece (this one, or one before it whose answer came late): the
                // flash holds something else there, and neither a restart into it nor the version the unit reports
                // afterwards (which stands in the image's first pieces) could make that good.
                failed(QStringLiteral("flash write at %1 refused").arg(at));
                return;
            }
            // A unit need not acknowledge a piece; whether the flash took the image shows in the version it
            // reports after its restart.
            if (verdict == RequestAnswerTable::Verdict::Nothing) {
                if (lineBroke()) {
                    failed(QStringLiteral("link broken at flash write %1").arg(at));
                    return;
                }
                qDebug() << "flash write at" << Qt::hex << address << "not acknowledged";
            }
            writeNextFlashPiece();
        },
        [this, address](const QByteArray&) {
            failed(QStringLiteral("flash write at 0x%1 lost").arg(address, 8, 16, QLatin1Char('0')));
        },
        last ? lastPieceFlags : flashPieceFlags);
}

// ---- modules -----------------------------------------------------------------------------------------------

void DeviceFirmware::startModuleUpdate()
{
    const QString suffix = moduleSuffix();
    mUpdatingControlModule = false;
    mUpdatingModule = true;
    // Counted from before the first request, so a line that breaks on the way to the module's
    // bootloader already counts as broken in this transfer.
    mTroublesAtTransfer = mDevice.linkTroubles();
    mDevice.status(QCoreApplication::translate("Device", "#GetNewFirmware") + suffix);
    const char* key = QMetaEnum::fromType<StandardModuleModel::ModuleType>().valueToKey(mModuleType);
    mDevice.status(QCoreApplication::translate("Device", "#Flash") + QString::fromLatin1(key ? key : ""));
    QByteArray start("\x2C\x0D", 2);
    start.append(mCanId);
    // Shared by the first two requests: if either fails, the module never reached its bootloader
    // as far as can be told, and no page is sent.
    const auto lost = [this](const QByteArray&) { failed(QStringLiteral("module did not answer")); };
    mDevice.send(
        start,
        [this, suffix, lost](const QByteArray&) {
            if (!mUpdatingModule) {
                return;
            }
            mDevice.status(QCoreApplication::translate("Device", "#JumpToBootloader") + suffix);
            // Parameter 101 = 0x8000 sends the module to its bootloader.
            mDevice.send(
                DeviceProtocol::parameterWriteRequest(mCanId, mModuleId, 101, 0x8000),
                [this, suffix](const QByteArray& reply) {
                    if (!mUpdatingModule) {
                        return;
                    }
                    // Silence alone does not stop the update; only silence together with a new
                    // link trouble does. The module is given its delay either way before page 0 is
                    // sent.
                    if (reply.isEmpty()) {
                        if (lineBroke()) {
                            failed(QStringLiteral("link broken at the bootloader parameter"));
                            return;
                        }
                        qDebug() << "bootloader parameter not acknowledged";
                    }
                    QTimer::singleShot(mDevice.mTimings.moduleBootloaderDelayMs, &mDevice, [this, suffix]() {
                        mDevice.status(QCoreApplication::translate("Device", "#OveridePage0") + suffix);
                        // Page 0 goes out with an empty image first. As the program pages then
                        // count down, its real content is the last program page written: three
                        // pages are sent as 2, 1, 0.
                        sendModuleBlock(0, QByteArray(), [this](const QByteArray&) {
                            QTimer::singleShot(mDevice.mTimings.pageZeroDelayMs, &mDevice, [this]() {
                                mDevice.status(QCoreApplication::translate("Device", "#FlashFile"));
                                mInEeprom = false;
                                mNextPage = mProgramPages - 1;
                                writeNextModuleBlock();
                            });
                        });
                    });
                },
                lost, RequestFlag::ControlModuleParameter);
        },
        lost);
    mProcessTimer->start();
}

// Sends one page and calls next only if the update still runs, the page was not refused and the
// line did not break. A page merely left without an acknowledgement counts as sent. Program,
// EEPROM and end marker pages all pass here, so they share these rules.
void DeviceFirmware::sendModuleBlock(
    int page, const QByteArray& image, std::function<void(const QByteArray&)> next, RequestFlags flags)
{
    const QByteArray block = DeviceProtocol::moduleBlock(mModuleId, mModuleType, page, image);
    mDevice.sendJudged(
        DeviceProtocol::moduleBlockRequest(mCanId, block),
        [this, page, next](RequestAnswerTable::Verdict verdict, const QByteArray& reply) {
            if (!mUpdatingModule) {
                return;
            }
            if (verdict == RequestAnswerTable::Verdict::Refused) {
                // The module did not take the page: it holds something else there, and neither its restart into
                // it nor an end marker could make that good.
                failed(QStringLiteral("page %1 refused").arg(page));
                return;
            }
            if (verdict == RequestAnswerTable::Verdict::Nothing) {
                if (lineBroke()) {
                    failed(QStringLiteral("link broken at page %1").arg(page));
                    return;
                }
                qDebug() << "page" << page << "not acknowledged";
            }
            next(reply);
        },
        [this, page](const QByteArray&) { failed(QStringLiteral("page %1 lost").arg(page)); }, flags);
}

void DeviceFirmware::writeNextModuleBlock()
{
    if (!mUpdatingModule || mTransferStopped) {
        return;
    }
    // Below page 0 the program is done and the EEPROM pages follow, again from the last down.
    // Without an EEPROM image mNextPage becomes -1 at once, and the next check finishes the
    // transfer in the same call.
    if (!mInEeprom && mNextPage < 0) {
        mInEeprom = true;
        mNextPage = mEepromPages - 1;
        if (mNextPage >= 0) {
            mDevice.status(QCoreApplication::translate("Device", "#EEPFile"));
        }
    }
    if (mInEeprom && mNextPage < 0) {
        finishTransfer();
        return;
    }
    const int index = mNextPage--;
    const int length = DeviceProtocol::modulePageLength;
    if (!mInEeprom) {
        sendModuleBlock(
            index, mImage.mid(index * length, length), [this](const QByteArray&) { writeNextModuleBlock(); });
        return;
    }
    // The module stores EEPROM pages slowly: a short pause after each.
    sendModuleBlock(
        Device::moduleEepromFirstPage + index, mEeprom.mid(index * length, length), [this](const QByteArray&) {
            QTimer::singleShot(mDevice.mTimings.eepromBlockPauseMs, &mDevice, [this]() { writeNextModuleBlock(); });
        });
}

// A unit that stays silent may have taken what it was sent; a line that broke in the transfer (the link lost, a
// request that could not be sent) has lost part of the image for certain, whatever version the unit reports after.
bool DeviceFirmware::lineBroke() const
{
    // Compared with the count at the start of the transfer, so troubles from before it have no
    // effect.
    return mDevice.linkTroubles() != mTroublesAtTransfer;
}

// Ends the sending of image data. The control module can be restarted at once, while a module
// still needs its end marker; mUpdatingModule therefore stays set, as sendModuleBlock would
// otherwise ignore the marker's answer. mTransferStopped holds back only the two write functions,
// not the marker.
void DeviceFirmware::finishTransfer()
{
    mProcessTimer->stop();
    // Answers still under way to the pieces of the transfer must not send further pieces after its end.
    mTransferStopped = true;
    if (mUpdatingControlModule) {
        mDevice.status(QCoreApplication::translate("Device", "#WriteNewFlashFinished"));
        mDevice.status(QCoreApplication::translate("Device", "#handleSuccessfulFlash"));
        // Cleared before the restart is handed over: from here on failed() does nothing, and the
        // outcome is no longer decided by the transfer.
        mUpdatingControlModule = false;
        mDevice.mRestart->finishAndRestart(DeviceRestart::Completion::Firmware);
    } else if (mUpdatingModule) {
        mDevice.status(QCoreApplication::translate("Device", "#ProcessedFirmwareUpdate"));
        sendEndMarker();
    }
}

void DeviceFirmware::sendEndMarker()
{
    // The module is restarted into what it holds once the end marker is stored: its answer is awaited.
    sendModuleBlock(
        Device::moduleEndMarkerPage, QByteArray(),
        [this](const QByteArray&) {
            QTimer::singleShot(mDevice.mTimings.restartModuleDelayMs, &mDevice, [this]() {
                // The update may have been ended during the delay, and the module must not be
                // restarted then.
                if (!mUpdatingModule) {
                    return;
                }
                mDevice.status(QCoreApplication::translate("Device", "#RestartModule"));
                QByteArray restart("\x2C\x0F", 2);
                restart.append(mCanId);
                mDevice.send(
                    restart,
                    [this](const QByteArray&) {
                        if (!mUpdatingModule) {
                            return;
                        }
                        mUpdatingModule = false;
                        mDevice.mRestart->finishAndRestart(DeviceRestart::Completion::Firmware);
                    },
                    [this](const QByteArray&) {
                        qCritical() << "Starting modbus failed.";
                        failed(QStringLiteral("module restart failed"));
                    });
            });
        },
        lastPieceFlags);
}

// Reports with the type and ids that updateFirmware stored, so it has to run before another update
// replaces them.
void DeviceFirmware::reportFinished()
{
    mDevice.emitEvent(TvEvents::FIRMWARE_UPDATE_FINISHED,
        QVariantList { mModuleType, static_cast<int>(mCanId), static_cast<int>(mModuleId) });
    mDevice.status(QCoreApplication::translate("Device", "#FinishedFalshing"));
}

// Only the first failure counts: it clears both flags, so later callbacks of the same update find
// nothing running and are not reported a second time.
void DeviceFirmware::failed(const QString& reason)
{
    if (!isRunning()) {
        return;
    }
    qCritical() << "firmware update failed:" << reason;
    // Kept before the flags are cleared, as the text of the failure names the module only for a
    // module update.
    const bool module = mUpdatingModule;
    mProcessTimer->stop();
    mUpdatingControlModule = false;
    mUpdatingModule = false;
    mImage.clear();
    mEeprom.clear();
    mDevice.failOperation(module ? QCoreApplication::translate("Device", "#FirmwareFlashError") + moduleSuffix()
                                 : QCoreApplication::translate("Device", "#FirmwareFlashError"));
}

void DeviceFirmware::onProcessTimeout()
{
    // Stops a timer that was started after its update had already ended, as startModuleUpdate
    // starts it only after its first request was handed to the device.
    if (!isRunning()) {
        mProcessTimer->stop();
        return;
    }
    // The ticks are counted from updateFirmware's reset and only show progress up to the limit.
    // With a limit of 3, ticks one to three are counted and the fourth fails the update.
    // finishTransfer stops the timer, so the end marker and the restart are not under this limit.
    if (mProcessPollCount < Device::maxProcessPolls) {
        ++mProcessPollCount;
        mDevice.status(QStringLiteral("@ ."));
        return;
    }
    if (lineBroke()) {
        failed(QStringLiteral("link broken during the transfer"));
        return;
    }
    mDevice.status(QCoreApplication::translate("Device", "maximum processing count reached - go on with work"));
    // Part of the image was never sent. The unit is not restarted into it, and nothing reports the update finished:
    // the version the unit would report proves nothing, as it stands in the image's first pieces.
    failed(QStringLiteral("transfer not complete within the processing limit"));
}

// ---- proof of the update -----------------------------------------------------------------------------------

void DeviceFirmware::verify(std::function<void(bool)> done)
{
    requestInstalledVersion(Device::maxFirmwareVersionReads, std::move(done));
}

void DeviceFirmware::requestInstalledVersion(int attemptsLeft, std::function<void(bool)> done)
{
    const bool controlModule = mModuleType == StandardModuleModel::CM;
    QByteArray request;
    RequestFlags flags = RequestFlag::ReadAfterChunkWrite;
    if (controlModule) {
        // The length is given because the request contains zero bytes, at the first of which a
        // plain C string would end.
        request = QByteArray("\x04\x00\x00\x00\x00", 5);
        flags |= RequestFlag::ControlModuleParameter;
    } else {
        request = QByteArray("\x2C\x07", 2);
        request.append(mCanId);
        request.append(mModuleId);
    }
    // The unit may still be starting (or its link being replaced): it is asked again a few times.
    const auto askAgain = [this, attemptsLeft, done]() {
        // The attempt now ending is included in the count: starting with 3, the unit is asked with
        // 3, 2 and 1 left, and then done(false) is called instead of a fourth request.
        if (attemptsLeft <= 1) {
            qCritical() << "the flashed module did not report its firmware version";
            done(false);
            return;
        }
        mDevice.later(mDevice.mMonitorTimer->interval(),
            [this, attemptsLeft, done]() { requestInstalledVersion(attemptsLeft - 1, done); });
    };
    mDevice.send(
        request,
        [this, controlModule, askAgain, done](const QByteArray& reply) {
            // Control-module information: version at bytes 6-7; module information: at bytes 7-8.
            const int at = controlModule ? 6 : 7;
            // A short or empty answer is treated like none and asked again. The minimum also keeps
            // the two reads at the version's bytes within the reply.
            if (reply.size() < (controlModule ? 10 : 11)) {
                askAgain();
                return;
            }
            const QString installed
                = DeviceProtocol::versionText(static_cast<quint8>(reply.at(at)), static_cast<quint8>(reply.at(at + 1)));
            // A complete answer is final: another version is not asked for again but counts as not
            // updated. An image without a known version cannot be confirmed either.
            const bool updated = !mImageVersion.isEmpty() && installed == mImageVersion;
            if (!updated) {
                qCritical() << "after the update the module reports firmware" << installed << "the image is"
                            << mImageVersion;
            }
            done(updated);
        },
        [askAgain](const QByteArray&) { askAgain(); }, flags);
}

// Reports an update that was transferred but not confirmed by the version. Like refuse(), it only
// reports and leaves the flags and images alone, as the transfer has ended by then.
void DeviceFirmware::reportNotUpdated()
{
    const bool controlModule = mModuleType == StandardModuleModel::CM;
    mDevice.reportFailure(Device::Operation::Firmware,
        QCoreApplication::translate("Device", "#FirmwareNotUpdated") + (controlModule ? QString() : moduleSuffix()));
}
