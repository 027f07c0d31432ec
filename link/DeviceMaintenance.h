#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

class Device;

// Service settings of the units of an installation: password, Wi-Fi settings, system time, maintenance date and
// the format of the file system, each ending with a restart of the connected unit (the password write excepted);
// the event log and the report cover data stored on a unit.
//
// No password, digest or Wi-Fi key is ever written to a log or a status text here.
class DeviceMaintenance
{
public:
    explicit DeviceMaintenance(Device& device);

    void writePassword(const QString& password, char canIdsCount);
    void deletePasswords(char canIdsCount);
    void writeWifiConfig(const QByteArray& json, char canId);
    void prepareSystemTime(char canIdsCount, bool flag);
    void prepareSystemTimeOfUnit(char canId, bool flag);
    void saveMaintenance(char canIdsCount, bool enabled, const QDate& date);
    void formatFileSystem();
    void getLiveLog(char canId);
    void deleteLogFiles(char canId);
    void readReportMetaData(char canId);
    void saveReportMetaData(const QByteArray& data, char canId, char lastCanId);
    void setFormatConfirmationWord(const QByteArray& word);
    QByteArray formatConfirmationWord() const;

    // stored: the unit acknowledged storing it.
    void onPasswordWritten(char canId, const QByteArray& data, bool stored);
    void onPasswordWriteFailed();
    void onWifiConfigWritten();
    // The read of the event log or the read or write of the report cover data that held the unit has its (last)
    // answer, or failed.
    void onFileRead();
    void onFileReadFailed(const QString& statusKey);
    // The log delete that held the unit has the log's answer, or none.
    void onLogDeleted(bool deleted);
    // The password delete chain has had the last unit's answer (or lost the link); true when every unit confirmed.
    void onPasswordsDeleted(bool deletedEverywhere);

private:
    void sendNextSystemTime(bool flag);
    void sendNextMaintenance(bool enabled, const QDate& date);
    void sendFormatPoll();
    void onFormatPollEnded(bool answered);
    void formatFailed();
    // The end of a password write that did not reach every unit, naming the units that stored it.
    QString passwordWriteFailedText() const;

    Device& mDevice;
    bool mPasswordAllWritten = true;
    // The units of the running password write that confirmed storing it, in the order written.
    QList<char> mPasswordHolders;
    bool mDeletingPasswords = false;
    // The chain of the running write of the report cover data; -1 when its first write was refused.
    int mCoverWriteGeneration = -1;
    QByteArray mFormatWord = QByteArray("CLEARFS", 7) + QByteArray(1, '\0');
};
