#pragma once

#include "link/DeviceModels.h"

#include <QHash>
#include <QList>
#include <QVariantMap>
#include <QVector>
#include <QWeakPointer>

class Device;

// Live values of the modules: single requests for the module registry's poll, and one collection over all modules
// of all units for the report.
class DeviceLiveData
{
public:
    explicit DeviceLiveData(Device& device);

    void onGetLiveData(char canId, char moduleId);
    void getAllLiveData(QVector<DeviceModels::Unit> configurations);

    // Drops what a collection left queued.
    void reset();

private:
    // The request's callbacks hold the module weakly: they are destroyed in the link's worker thread, where the
    // last reference to a model must never be dropped.
    // single: a request of the registry's poll, not one of a collection.
    void requestLiveData(char canId, const QWeakPointer<StandardModuleModel>& module, bool single);
    void onLiveDataReply(
        char canId, const QWeakPointer<StandardModuleModel>& module, const QByteArray& reply, bool single);
    void walkStep();
    void endCollection();
    void onLinkLost();

    Device& mDevice;
    bool mCollecting = false;
    int mRetries = 0;
    QList<DeviceModels::Unit> mUnitQueue;
    DeviceModels::Modules mModuleQueue;
    QHash<char, QHash<char, QVariantMap>> mAllLiveData;
    QHash<char, QVariantMap> mUnitLiveData;
    // Units of the running collection in the order they were visited.
    QList<char> mUnits;
    // The poll's request that arrived during a collection, sent once the collection has ended.
    bool mHasDeferredRequest = false;
    char mDeferredCanId = 0;
    char mDeferredModuleId = 0;
};
