#pragma once

#include <QByteArray>
#include <QList>

class Device;

// Identification of the connected unit: bootloader check, stored password, system time and control-module
// information. Several of its chains may run side by side (a password read joins a running check, the times of
// several units are read one after the other); the operation ends with the last of them.
class DeviceIdentification
{
public:
    explicit DeviceIdentification(Device& device);

    void checkForBootloader(char canId, bool skipPasswordRead);
    void getPassword(char canId);
    void requestSystemTime(char canId);

    void onPasswordRead(char canId, const QByteArray& reply);
    // One chain ends without success: the status text, operationFailed once, and the batch of units stops.
    void failed();

    // The running chains are forgotten when the operation ends.
    void reset();

    int ownCanId() const;
    int canIdsCount() const;

private:
    // Joins the running identification or starts one; false when another operation runs.
    bool join();
    void started();
    void ended();
    void sendSystemTimeRequest(char canId);
    void onSystemTimeReply(char canId, const QByteArray& reply);
    void onControlModuleInfoReply(const QByteArray& reply);
    // The password files of the installation's other units, one after the other; the unit is announced after the
    // last.
    void readNextPassword();
    void announce();

    Device& mDevice;
    int mChains = 0;
    int mOwnCanId = 0;
    int mCanIdsCount = 0;
    QList<char> mOtherUnits;
    bool mReadsInstallationPasswords = false;
    bool mReadingOtherPasswords = false;
    QByteArray mControlModuleInfo;
};
