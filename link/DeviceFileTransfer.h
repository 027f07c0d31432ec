#pragma once

#include "link/RequestAnswerTable.h"

#include <QByteArray>
#include <QString>

class Device;

// Reading, writing and deleting files on a unit. The answer of a file is handed to the chain the file belongs to
// (the document to reading, the password to identification and the settings, the four files of a unit to
// writing); the event log and the report cover data are answered as signals of the device.
class DeviceFileTransfer
{
public:
    explicit DeviceFileTransfer(Device& device);

    void readFile(int fileCommand, const QString& fileName, char canId, char carry);
    void writeFile(int fileCommand, const QString& fileName, const QByteArray& data, char canId, char carry);
    void deleteFile(int fileCommand, char canId, const QString& fileName);

private:
    // What a file is read for: its content, handed to the chain the file belongs to, or whether the unit still holds
    // it after a delete it did not confirm.
    enum class ReadFor
    {
        Content,
        ConfirmingDelete,
    };

    void readFileOnce(int fileCommand, const QString& fileName, char canId, char carry, bool again, ReadFor purpose);
    void onReadFileUnanswered(int fileCommand, const QString& fileName, char canId, char carry, int troublesBefore,
        int lateBefore, bool again, ReadFor purpose);
    void onReadFileReply(const QString& fileName, char canId, char carry, const QByteArray& reply, ReadFor purpose);
    void onReadFileAnsweredLate(const QString& fileName, char canId, char carry, ReadFor purpose);
    void onReadFileFailed(const QString& fileName, char canId, char carry, ReadFor purpose);
    void onWriteFileFailed(const QString& fileName);
    void onWriteFileReply(
        const QString& fileName, char canId, char carry, const QByteArray& data, RequestAnswerTable::Verdict verdict);
    // Reads a file whose delete the unit did not confirm, as every file is read: deleted when the unit does not hold
    // it.
    void confirmGone(char canId, const QString& fileName);
    void onDeleteFileReply(const QString& fileName, bool deleted);

    Device& mDevice;
    // The password is gone from the installation only when every unit of the delete chain confirmed it.
    bool mPasswordsDeleted = true;
};
