#include "link/DeviceLiveData.h"

#include "base/JsonReader.h"
#include "link/Device.h"
#include "link/DeviceProtocol.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

DeviceLiveData::DeviceLiveData(Device& device)
    : mDevice(device)
{
}

void DeviceLiveData::reset()
{
    mUnitQueue.clear();
    mModuleQueue.clear();
    mHasDeferredRequest = false;
}

void DeviceLiveData::endCollection()
{
    mCollecting = false;
    mModuleQueue.clear();
    mUnitQueue.clear();
    mDevice.endOperation();
    if (mHasDeferredRequest) {
        mHasDeferredRequest = false;
        const char canId = mDeferredCanId;
        const char moduleId = mDeferredModuleId;
        // After the collection has reported.
        QTimer::singleShot(0, &mDevice, [this, canId, moduleId]() { onGetLiveData(canId, moduleId); });
    }
}

void DeviceLiveData::onGetLiveData(char canId, char moduleId)
{
    if (mCollecting && mDevice.mOperation == Device::Operation::LiveData) {
        // The collection for the report keeps its walk; the poll's request waits until it has ended (a later poll
        // of the same kind replaces it).
        mHasDeferredRequest = true;
        mDeferredCanId = canId;
        mDeferredModuleId = moduleId;
        return;
    }
    if (mDevice.isBusy()) {
        // Another request holds the unit, which would take the poll's answer for its own or its own for the poll's:
        // this poll is left out, the next one asks again.
        qDebug() << "live-data poll left out while" << mDevice.operationName() << "runs";
        return;
    }
    if (!mDevice.mConnection || !mDevice.mModels) {
        return;
    }
    const QSharedPointer<StandardModuleModel> module = mDevice.mModels->registeredModule(canId, moduleId);
    if (module) {
        requestLiveData(canId, module, true);
    }
}

void DeviceLiveData::requestLiveData(char canId, const QWeakPointer<StandardModuleModel>& module, bool single)
{
    const QSharedPointer<StandardModuleModel> strong = module.toStrongRef();
    if (!strong) {
        return;
    }
    if (single && mDevice.isBusy()) {
        // A repetition of a poll while a request started meanwhile holds the unit: the poll ends here.
        mRetries = mCollecting ? mRetries : 0;
        return;
    }
    QByteArray request("\x29\x1E", 2);
    request.append(canId);
    request.append(strong->getModuleId());
    mDevice.send(
        request,
        [this, canId, module, single](const QByteArray& reply) { onLiveDataReply(canId, module, reply, single); },
        [this, canId, module, single](const QByteArray&) {
            // Silence on live data alone (the TCP link ends an unanswered request as failed) is no lost unit while
            // the unit still answers the probe: it counts like an empty answer.
            if (single && mDevice.isBusy()) {
                // The request that holds the unit now finds a lost unit itself.
                mRetries = mCollecting ? mRetries : 0;
                return;
            }
            mDevice.probeUnit([this, canId, module, single]() { onLiveDataReply(canId, module, QByteArray(), single); },
                [this]() { onLinkLost(); }, !single);
        },
        RequestFlag::LiveData, !single);
}

void DeviceLiveData::onLinkLost()
{
    qCritical() << "lostConnection liveData";
    mHasDeferredRequest = false;
    if (mDevice.mOperation == Device::Operation::LiveData) {
        endCollection();
    }
    mDevice.emitEvent(TvEvents::DEVICE_REMOVED);
    if (mDevice.mConnection) {
        emit mDevice.mConnection->isConnected(false);
    }
}

void DeviceLiveData::onLiveDataReply(
    char canId, const QWeakPointer<StandardModuleModel>& module, const QByteArray& reply, bool single)
{
    const QSharedPointer<StandardModuleModel> strong = module.toStrongRef();
    // A single request's answer that arrives during a collection is not one of the collection's.
    const bool collecting = !single && mCollecting && mDevice.mOperation == Device::Operation::LiveData;
    if (!strong) {
        // The module went away while its values were on their way; a collection goes on with the next one.
        mRetries = 0;
        if (collecting) {
            walkStep();
        }
        return;
    }
    const char moduleId = strong->getModuleId();
    const QByteArray payload = mDevice.unpackReply(reply, true);
    const bool good = reply.size() >= 4
        && DeviceProtocol::packageSum(payload, mDevice.expectedLength()) == mDevice.expectedChecksum();

    if (good) {
        const QVariantMap values = JsonReader::parse(payload).object().toVariantMap();
        if (!collecting) {
            mRetries = 0;
            emit mDevice.liveDataChanged(canId, moduleId, values);
            return;
        }
        mUnitLiveData.insert(moduleId, values);
        mAllLiveData.insert(canId, mUnitLiveData);
        if (values.isEmpty() && mRetries < Device::maxLiveDataRetries) {
            ++mRetries;
            requestLiveData(canId, module, single);
            return;
        }
        mRetries = 0;
        walkStep();
        return;
    }

    if (mRetries >= Device::maxLiveDataRetries) {
        mRetries = 0;
        if (collecting) {
            walkStep();
        } else {
            emit mDevice.liveDataChanged(canId, moduleId, QVariantMap());
        }
        return;
    }
    ++mRetries;
    // The repetition goes to the unit the module belongs to, whatever unit was collected last.
    requestLiveData(canId, module, single);
}

void DeviceLiveData::getAllLiveData(QVector<DeviceModels::Unit> configurations)
{
    if (!mDevice.beginOperation(Device::Operation::LiveData)) {
        return;
    }
    mCollecting = true;
    mUnitQueue.clear();
    mModuleQueue.clear();
    // Values of an earlier collection must not be reported as this one's.
    mAllLiveData.clear();
    mUnitLiveData.clear();
    mUnits.clear();
    mRetries = 0;
    if (!mDevice.mConnection) {
        mCollecting = false;
        mDevice.endOperation();
        return;
    }
    for (const DeviceModels::Unit& configuration : configurations) {
        mUnitQueue.append(configuration);
    }
    walkStep();
}

void DeviceLiveData::walkStep()
{
    DeviceModels* models = mDevice.mModels.data();
    for (;;) {
        if (!mModuleQueue.isEmpty()) {
            const QSharedPointer<StandardModuleModel> module = mModuleQueue.takeFirst();
            if (!module) {
                continue;
            }
            requestLiveData(mUnits.last(), module, false);
            return;
        }
        if (mUnitQueue.isEmpty() || !models) {
            break;
        }
        const char canId = models->configurationCanId(mUnitQueue.takeFirst());
        // Every unit starts with an empty map, so it never reports the modules of a unit before it.
        mUnitLiveData.clear();
        mAllLiveData.insert(canId, mUnitLiveData);
        mUnits.removeAll(canId);
        mUnits.append(canId);
        mModuleQueue += models->unitModules(canId);
    }

    mDevice.status(QCoreApplication::translate("Device", "#GotLiveDatas"));
    endCollection();
    const QList<char> units = mUnits;
    for (int i = 0; i < units.size(); ++i) {
        emit mDevice.sendAllLiveData(mAllLiveData.value(units.at(i)), units.at(i), i + 1 == units.size());
    }
}
