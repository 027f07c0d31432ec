#include "base/JsonReader.h"
#include "link/Device.h"
#include "link/DeviceModels.h"
#include "managers/ModuleManager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>

// Live values of the modules: single requests for the module registry's poll, and one collection over all
// modules of all units for the report.

QSharedPointer<StandardModuleModel> Device::registeredModule(char canId, char moduleId) const
{
    ModuleManager* registry = ModuleManager::instance();
    return registry ? registry->getModule(canId, moduleId) : QSharedPointer<StandardModuleModel>();
}

void Device::onGetLiveData(char canId, char moduleId)
{
    mIsCollectingLiveData = false;
    if (mOperation == Operation::LiveData) {
        // A single request ends a running collection: its remaining replies are answered one by one.
        mModuleModelQueue.clear();
        mConfigurationQueue.clear();
        endOperation();
    }
    if (!mConnection) {
        return;
    }
    const QSharedPointer<StandardModuleModel> module = registeredModule(canId, moduleId);
    if (module) {
        requestLiveData(canId, module);
    }
}

void Device::requestLiveData(char canId, const QSharedPointer<StandardModuleModel>& module)
{
    QByteArray request("\x29\x1E", 2);
    request.append(canId);
    request.append(module->getModuleId());
    send(
        request, [this, canId, module](const QByteArray& reply) { onLiveDataReply(canId, module, reply); },
        [this](const QByteArray&) {
            qCritical() << "lostConnection liveData";
            if (mOperation == Operation::LiveData) {
                mIsCollectingLiveData = false;
                mModuleModelQueue.clear();
                mConfigurationQueue.clear();
                endOperation();
            }
            emitEvent(TvEvents::DEVICE_REMOVED);
            if (mConnection) {
                emit mConnection->isConnected(false);
            }
        },
        false, false, false, false, false, true);
}

void Device::onLiveDataReply(char canId, const QSharedPointer<StandardModuleModel>& module, const QByteArray& reply)
{
    const char moduleId = module->getModuleId();
    const bool collecting = mIsCollectingLiveData && mOperation == Operation::LiveData;
    const QByteArray payload = unpackReply(reply, true);
    const bool good = reply.size() >= 4 && packageSum(payload, mExpectedLength) == mExpectedChecksum;

    if (good) {
        const QVariantMap values = JsonReader::parse(payload).object().toVariantMap();
        if (!collecting) {
            mLiveDataRetries = 0;
            emit liveDataChanged(canId, moduleId, values);
            return;
        }
        mUnitLiveData.insert(moduleId, values);
        mAllLiveData.insert(canId, mUnitLiveData);
        if (values.isEmpty() && mLiveDataRetries < maxLiveDataRetries) {
            ++mLiveDataRetries;
            requestLiveData(canId, module);
            return;
        }
        mLiveDataRetries = 0;
        liveDataWalkStep();
        return;
    }

    if (mLiveDataRetries >= maxLiveDataRetries) {
        mLiveDataRetries = 0;
        if (collecting) {
            liveDataWalkStep();
        } else {
            emit liveDataChanged(canId, moduleId, QVariantMap());
        }
        return;
    }
    ++mLiveDataRetries;
    // The repetition goes to the unit the module belongs to, whatever unit was collected last.
    requestLiveData(canId, module);
}

void Device::getAllLiveData(QVector<QSharedPointer<Configuration>> configurations)
{
    if (!beginOperation(Operation::LiveData)) {
        return;
    }
    mIsCollectingLiveData = true;
    mConfigurationQueue.clear();
    mModuleModelQueue.clear();
    // Values of an earlier collection must not be reported as this one's.
    mAllLiveData.clear();
    mUnitLiveData.clear();
    mLiveDataUnits.clear();
    mLiveDataRetries = 0;
    if (!mConnection) {
        mIsCollectingLiveData = false;
        endOperation();
        return;
    }
    for (const QSharedPointer<Configuration>& configuration : configurations) {
        mConfigurationQueue.append(configuration);
    }
    mCurrentConfiguration.reset();
    liveDataWalkStep();
}

void Device::liveDataWalkStep()
{
    for (;;) {
        if (!mModuleModelQueue.isEmpty()) {
            const QSharedPointer<StandardModuleModel> module = mModuleModelQueue.takeFirst();
            if (!module) {
                continue;
            }
            requestLiveData(mLiveDataUnits.last(), module);
            return;
        }
        if (mConfigurationQueue.isEmpty() || !mModels) {
            break;
        }
        mCurrentConfiguration = mConfigurationQueue.takeFirst();
        const char canId = mModels->configurationCanId(mCurrentConfiguration);
        // Every unit starts with an empty map, so it never reports the modules of a unit before it.
        mUnitLiveData.clear();
        mAllLiveData.insert(canId, mUnitLiveData);
        mLiveDataUnits.removeAll(canId);
        mLiveDataUnits.append(canId);
        if (ModuleManager* registry = ModuleManager::instance()) {
            for (const QSharedPointer<StandardModuleModel>& module : registry->getModules(canId)) {
                mModuleModelQueue.append(module);
            }
        }
    }

    status(QCoreApplication::translate("Device", "#GotLiveDatas"));
    mIsCollectingLiveData = false;
    mModuleModelQueue.clear();
    mConfigurationQueue.clear();
    endOperation();
    const QList<char> units = mLiveDataUnits;
    for (int i = 0; i < units.size(); ++i) {
        emit sendAllLiveData(mAllLiveData.value(units.at(i)), units.at(i), i + 1 == units.size());
    }
}
