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

    // The carry a password read goes out with: which chain it belongs to.
    static constexpr char ownRead = 0;
    static constexpr char installationChain = 1;
    static constexpr char otherUnitOfInstallation = 2;

    // The password file's content, its length judged (empty when the unit holds none), with the read's carry.
    void onPasswordRead(char canId, char carry, const QByteArray& content);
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
    // readsInstallation: the chain that reads every unit's password and announces the installation.
    void sendSystemTimeRequest(char canId, bool readsInstallation);
    void onSystemTimeReply(char canId, const QByteArray& reply, bool readsInstallation);
    void onControlModuleInfoReply(const QByteArray& reply, bool readsInstallation);
    // The password files of the installation's other units, one after the other; the unit is announced after the
    // last.
    void readNextPassword();
    void announce();

    Device& mDevice;
    int mChains = 0;
    int mOwnCanId = 0;
    int mCanIdsCount = 0;
    QList<char> mOtherUnits;
    // The running identification reads the installation's passwords: it alone announces the installation.
    bool mIdentifiesInstallation = false;
    QByteArray mControlModuleInfo;
};
