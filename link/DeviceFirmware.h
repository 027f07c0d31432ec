#pragma once

#include "model/modules/StandardModuleModel.h"

#include <QByteArray>
#include <QString>
#include <functional>

class Device;
class QTimer;

// Firmware updates of the control module and of the modules behind it.
//
// Both transfers run as chains: each piece or page goes out when the one before has been accepted, so a piece
// that the unit refuses or never answers stops the update at once and the update is reported as failed. Success
// is reported only after the last piece (and for modules the end marker and the module restart) was accepted.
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
    // The restart after a finished update has happened.
    void reportFinished();

private:
    bool refuseImage(const QByteArray& image, int pages, int maxPages, const QString& what);
    // An update that is refused before it starts ends without success all the same.
    void refuse(const QString& statusText);
    void startControlModuleUpdate();
    void eraseAndWriteControlModule();
    void writeNextFlashPiece();
    void startModuleUpdate();
    void sendModuleBlock(int page, const QByteArray& image, std::function<void(const QByteArray&)> next);
    void writeNextModuleBlock();
    void finishTransfer();
    void sendEndMarker();
    void failed(const QString& reason);
    void onProcessTimeout();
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
};
