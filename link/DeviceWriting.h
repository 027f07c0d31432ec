#pragma once

#include "link/DeviceModels.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QVector>

class Device;

// Writing the configurations of an installation: every module's parameters, then each unit's four files
// ("sc.jsn", "meta.txt", "main.c", "tmr_ev.jsn"), the own unit first; the restarts follow.
class DeviceWriting
{
public:
    explicit DeviceWriting(Device& device);

    void saveConfiguration(QVector<DeviceModels::Unit> configurations, char canIdsCount);
    // The default configuration of a single unit.
    void saveDefaultConfiguration(QVector<DeviceModels::Unit> configurations);
    // The file that was written last is accepted: the next one follows, or the next unit.
    void uploadNextFile(const QString& fileName);
    // True while a unit's files are being uploaded.
    bool isUploading() const;
    void failed();
    // The unit being written did not store one of its files: the write fails, naming the unit and the file.
    void fileRefused(const QString& fileName);
    QHash<int, QByteArray> rawFiles() const;

    // Drops what a failed write left queued.
    void reset();

private:
    void queueUnits();
    char targetCanId(char canId) const;
    void startUnit();
    void startModule();
    void writeNextParameter(QList<QPair<int, int>> parameters, char canId, char moduleId);
    void nextModule();
    void writeFiles(char target);
    void nextUnitToWrite();

    Device& mDevice;
    char mCanIdsCount = 0;
    char mTarget = 0;
    QList<DeviceModels::Unit> mUnitQueue;
    DeviceModels::Unit mCurrentUnit;
    DeviceModels::Modules mModuleQueue;
    QHash<int, QByteArray> mRawFiles;
};
