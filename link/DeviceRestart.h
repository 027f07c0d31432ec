#pragma once

#include <QPointer>

class Device;
class ITvConnection;

// The restart of the connected unit and what follows once it has gone away (or answered): the one completion
// the chain that asked for the restart was waiting for.
class DeviceRestart
{
public:
    // What the restart completes. Only the chain that asked for the restart sets it, so a later, unrelated
    // restart never reports it.
    enum class Completion
    {
        None,
        // The files of a configuration (a save, a CAN-address change, a restore, a factory reset).
        Configuration,
        Firmware,
        Format,
        Wifi,
        SystemTime,
        Maintenance
    };

    explicit DeviceRestart(Device& device);

    // A restart of its own: its operation runs until the completion step.
    bool restartConnectedDevice();
    // A restart that ends the running chain (a write): false, with nothing started, without a link.
    bool startRestart(Completion completion = Completion::None);
    // Ends the running chain and restarts the unit, completing with completion; false when no restart could
    // start (then nothing is left to complete).
    bool finishAndRestart(Completion completion);
    // Asks another unit of the installation to restart, after the monitor interval.
    void restartDevice(char canId);

    // Takes the restart request still on the link as ended (Device::giveUpRestartRequest).
    bool giveUpRequest();

    bool isRestarting() const;
    // From the start of a restart until its completion has run.
    bool isAwaitingCompletion() const;
    void clearRestarting();
    void reset();

private:
    void sendRestartRequest();
    void onRestartRequestEnded(const QPointer<ITvConnection>& link, int request);
    void runCompletion(bool firmwareUpdated);

    Device& mDevice;
    bool mIsRestarting = false;
    bool mRequestSent = false;
    bool mRequestEnded = false;
    // Counts the restart requests sent: the late end of one that was given up must not end the next.
    int mRequestCount = 0;
    bool mAwaitingCompletion = false;
    Completion mCompletion = Completion::None;
};
