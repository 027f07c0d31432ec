/*
 * Sends test commands to single modules through the device: identify signals, simulated sensor
 * events, relay resets and drive line teaching. Commands that expect no answer go out through the
 * device's context-free send, while teaching continues as a chain of timer and reply callbacks
 * that ends in an event and a status text. Connection, models, timings and monitor timer all
 * belong to the device; the only state kept here is the poll count of the teaching.
 */
#include "link/DeviceActions.h"

#include "base/HandedOverCall.h"
#include "link/Device.h"
#include "link/DeviceProtocol.h"
#include "picoc/SensorTypeTables.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

namespace {

// Gives the tail of a status text with a leading space, so it can be appended directly; module 5
// ends in " 5".
QString moduleText(char moduleId)
{
    return QStringLiteral(" ") + QCoreApplication::translate("Device", "#ModuleId") + QStringLiteral(" ")
        + QString::number(static_cast<int>(moduleId));
}

} // namespace

DeviceActions::DeviceActions(Device& device)
    : mDevice(device)
{
}

// Off the device's thread the call only posts itself and returns; the posted run then passes the
// check and does the work once.
void DeviceActions::wink(char canId, char moduleId)
{
    if (QThread::currentThread() != mDevice.thread()) {
        // Started from a pool thread: the device's state belongs to its own thread.
        ThreadHandOff::post(&mDevice, [this, canId, moduleId]() { wink(canId, moduleId); });
        return;
    }
    if (mDevice.mModels) {
        mDevice.mModels->stopLiveData();
    }
    if (!mDevice.mConnection) {
        emit mDevice.connectionError();
        return;
    }
    QByteArray request("\xF1\x0A", 2);
    request.append(canId);
    request.append(moduleId);
    mDevice.sendWithoutContext(request);
}

void DeviceActions::triggerEvent(char canId, char moduleId, SensorActuator::Type sensorType, bool isTriggered)
{
    if (!mDevice.mConnection) {
        emit mDevice.connectionError();
        return;
    }
    mDevice.status(QCoreApplication::translate("Device", "#TriggerEvent") + moduleText(moduleId));
    // A sensor type without a table entry gives mask 0, and the request is still sent.
    const quint32 mask = static_cast<quint32>(SENSOR_TYPE_EVENT_BIT.value(static_cast<int>(sensorType), 0));
    mDevice.sendWithoutContext(DeviceProtocol::triggerEventRequest(canId, moduleId, mask, isTriggered));
}

void DeviceActions::triggerSensor(char canId, char moduleId, SensorActuator::Type sensorType)
{
    mDevice.mMonitorTimer->stop();
    // The interval stays readable after the stop. On and off go out back to back, after two
    // monitor intervals without a monitor tick.
    QTimer::singleShot(2 * mDevice.mMonitorTimer->interval(), &mDevice, [this, canId, moduleId, sensorType]() {
        triggerEvent(canId, moduleId, sensorType, true);
        triggerEvent(canId, moduleId, sensorType, false);
    });
}

// Actions other than the two handled here are ignored without a message.
void DeviceActions::triggerAction(char canId, char moduleId, int action)
{
    if (QThread::currentThread() != mDevice.thread()) {
        ThreadHandOff::post(&mDevice, [this, canId, moduleId, action]() { triggerAction(canId, moduleId, action); });
        return;
    }
    if (action == StandardModuleModel::TEACH_DRIVE_LINE) {
        teachDriveLine(canId, moduleId);
    } else if (action == StandardModuleModel::RESET_RELAIS) {
        if (!mDevice.mConnection) {
            emit mDevice.connectionError();
            return;
        }
        QByteArray request("\x2C\xFE", 2);
        request.append(canId);
        request.append(moduleId);
        mDevice.sendWithoutContext(request);
    }
}

void DeviceActions::teachDriveLine(char canId, char moduleId)
{
    mDevice.status(QCoreApplication::translate("Device", "#StartTeachDriveLineFrom") + moduleText(moduleId));
    // The count is shared by all teachings, so each start must reset it or it would inherit the
    // polls of the one before.
    mTeachPollCount = 0;
    if (mDevice.mModels) {
        mDevice.mModels->stopLiveData();
    }
    if (!mDevice.mConnection) {
        return;
    }
    // Captures by value, because the timer step below runs its copy after this method has
    // returned.
    const auto writeParameter = [this, canId, moduleId](int number, int value) {
        mDevice.sendWithoutContext(
            DeviceProtocol::parameterWriteRequest(canId, moduleId, number, value), RequestFlag::ControlModuleParameter);
    };
    writeParameter(489, 0);
    // The drive line needs this long before the teach command; waiting on a timer keeps the thread free.
    QTimer::singleShot(mDevice.mTimings.teachDriveLineSleepMs, &mDevice, [this, canId, moduleId, writeParameter]() {
        writeParameter(484, 0x6400);
        writeParameter(485, 0);
        readTeachState(canId, moduleId);
    });
}

void DeviceActions::readTeachState(char canId, char moduleId)
{
    // An unanswered read tells nothing about the teaching; it counts like a read that still shows it running.
    const auto onState = [this, canId, moduleId](bool running) {
        // Counting comes before the comparison: with a limit of 20, answers 1 to 20 can report
        // success, and the 21st ends the polling whatever it says.
        ++mTeachPollCount;
        if (mTeachPollCount > Device::maxTeachPolls) {
            // The same event is raised on giving up as on success, so listeners stop waiting
            // either way; only the status text differs.
            mDevice.emitEvent(TvEvents::IDM_LEARNING_FINISHED, QVariant(static_cast<int>(canId)));
            mDevice.status(QCoreApplication::translate("Device", "#Teach driveline moduleId %1 maybe failed")
                               .arg(static_cast<int>(moduleId)));
            return;
        }
        if (running) {
            // The next read is sent only from the answer to the last one, so one poll is open at a
            // time per teaching.
            readTeachState(canId, moduleId);
            return;
        }
        mDevice.emitEvent(TvEvents::IDM_LEARNING_FINISHED, QVariant(static_cast<int>(canId)));
        mDevice.status(QCoreApplication::translate("Device", "#Teach driveline moduleId %1 finished")
                           .arg(static_cast<int>(moduleId)));
    };
    mDevice.send(
        DeviceProtocol::parameterReadRequest(canId, moduleId, teachStateParameter),
        [onState](const QByteArray& reply) {
            // A reply too short to hold the state counts as still running, which uses up a poll
            // instead of reading past the end.
            if (reply.size() < 3) {
                onState(true);
                return;
            }
            // The top bit of the second byte means running: 0x81 polls again, 0x01 finishes.
            onState((static_cast<quint8>(reply.at(1)) & 0x80) != 0);
        },
        [onState](const QByteArray&) { onState(true); });
}
