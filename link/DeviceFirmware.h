#pragma once

#include "link/RequestFlags.h"
#include "model/modules/StandardModuleModel.h"

#include <QByteArray>
#include <QString>
#include <functional>

class Device;
class QTimer;

// Firmware updates of the control module and of the modules behind it.
//
// Both transfers run as chains: each piece or page goes out once the one before has ended on the link. A piece of the
// control module's flash is not awaited (the link takes only an acknowledgement that is already there); a module's
// page ends when it is answered or its read has timed out. A unit need not acknowledge either, so an empty or missing
// acknowledgement goes on with the next; only a lost link stops the transfer. The unit is restarted only after every
// piece of the image was sent: the processing limit ends a transfer that has not as failed, without a restart. What
// the unit did with the pieces is proven afterwards: once the unit is back from its restart, the module has to report
// the image's firmware version, or the update is reported as not done.
class DeviceFirmware
{
public:
    explicit DeviceFirmware(Device& device);

    void updateFirmware(StandardModuleModel::ModuleType type, char canId, char moduleId);
    bool isSupported() const;
    // The control module's flash is being written.
    bool isUpdatingControlModule() const;
    // Either transfer runs.
    bool isRunning() const;
    // The restart after a finished transfer has happened: reads the version the module reports now (asking again
    // while the unit is not back) and calls done with whether it is the image's.
    void verify(std::function<void(bool)> done);
    void reportFinished();
    void reportNotUpdated();

private:
    bool refuseImage(const QByteArray& image, int pages, int maxPages, const QString& what);
    // An update that is refused before it starts ends without success all the same.
    void refuse(const QString& statusText);
    void startControlModuleUpdate();
    void eraseAndWriteControlModule();
    void writeNextFlashPiece();
    void startModuleUpdate();
    void sendModuleBlock(int page, const QByteArray& image, std::function<void(const QByteArray&)> next,
        RequestFlags flags = flashPieceFlags);
    void writeNextModuleBlock();
    void finishTransfer();
    bool lineBroke() const;
    void sendEndMarker();
    void failed(const QString& reason);
    void onProcessTimeout();
    void requestInstalledVersion(int attemptsLeft, std::function<void(bool)> done);
    QString moduleSuffix() const;

    Device& mDevice;
    QTimer* mProcessTimer = nullptr;
    bool mUpdatingControlModule = false;
    bool mUpdatingModule = false;
    char mCanId = 0;
    char mModuleId = 0;
    int mModuleType = 0;
    int mProcessPollCount = 0;
    // The update's images and where the chained transfer stands.
    QByteArray mImage;
    QByteArray mEeprom;
    int mNextPiece = 0;
    int mPieces = 0;
    int mProgramPages = 0;
    int mEepromPages = 0;
    int mNextPage = -1;
    bool mInEeprom = false;
    bool mTransferStopped = false;
    int mTroublesAtTransfer = 0;
    // The version the image carries, which the module has to report after the update.
    QString mImageVersion;
};
