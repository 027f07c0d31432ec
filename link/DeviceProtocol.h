#pragma once

#include "model/modules/StandardModuleModel.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

// The bytes of the control units' request protocol: the requests the device sends, the stored password text and
// the pieces read out of replies. Nothing here holds state or touches a link, so every rule of the byte layout
// lives once and is tried on its own.
class DeviceProtocol
{
public:
    // File commands of the file requests.
    static constexpr int namedFileCommand = 31;
    static constexpr int programFileCommand = 1;
    static constexpr int deleteFileCommand = 0x5F;
    // File names travel cut to this many Latin-1 characters.
    static constexpr int fileNameLength = 12;
    // CAN addresses of an installation run from 0 to this value.
    static constexpr int maxCanAddress = 30;
    // Control-module program region and the page layout of a module update.
    static constexpr quint32 programRegionStart = 0x08008000;
    static constexpr quint32 programRegionEnd = 0x08080000;
    static constexpr int flashPieceLength = 56;
    static constexpr int modulePageLength = 128;

    // The 4-byte header of a package reply: with the checksum it is length and sum, without it bytes 2-3 are the
    // length.
    struct ReplyHeader
    {
        quint16 length = 0;
        quint16 checksum = 0;
    };

    // The payload of a package reply without its header and without the zero bytes of the packet padding. The
    // header is read only from a reply that holds all four of its bytes.
    static QByteArray unpackReply(QByteArray reply, bool withChecksum, ReplyHeader* header);
    // 16-bit wrapping sum over the first length bytes of payload (all of them when there are fewer).
    static quint16 packageSum(const QByteArray& payload, int length);
    static QByteArray removeNulBytes(QByteArray bytes);
    // True when a package reply holds less than its header announces (or not even its whole header): the unit
    // stalled in the middle of it, and the rest may still come. Measured as the device measures the payload, without
    // the padding; a payload of 64 KiB or more, whose length the 16-bit header gives only modulo 65536, counts as
    // whole.
    static bool replyCutShort(const QByteArray& reply, bool withChecksum);
    // CAN ids visited by an operation over an installation of count units: [0] below 2, else 1 ... count.
    static QList<char> unitList(int canIdsCount);
    // CAN ids whose password files an identification reads and whose locks count for the link. Every unit of the
    // installation; the commissioning tool reads and writes the connected unit alone, whatever count it holds (the
    // installation's other units are plugged in one after the other, so they are not on the bus): there only that
    // unit, under its own id, or 0 as a lone unit. Readers: DeviceIdentification, Configurator::onModuleInfosReady.
    static QList<char> passwordUnits(int ownCanId, int canIdsCount, bool commissioning);

    // File requests.
    static QByteArray readFileRequest(int fileCommand, const QString& fileName, char canId);
    // Whether request is a readFileRequest (of either file command).
    static bool isFileReadRequest(const QByteArray& request);
    static QByteArray writeFileRequest(int fileCommand, const QString& fileName, const QByteArray& data, char canId);
    static QByteArray deleteFileRequest(int fileCommand, char canId, const QString& fileName);

    // Module parameters: write one 16-bit value, read one.
    static QByteArray parameterWriteRequest(char canId, char moduleId, int number, int value);
    static QByteArray parameterReadRequest(char canId, char moduleId, int number);

    // Firmware: the 63-byte flash write of one piece of at most 56 bytes at address; the 132-byte block of one
    // module page (data padded with 0xFF) and the request that carries it.
    static QByteArray flashWriteRequest(quint32 address, const QByteArray& piece);
    // Whether request is a flashWriteRequest.
    static bool isFlashWriteRequest(const QByteArray& request);
    static QByteArray moduleBlock(char moduleId, int moduleType, int page, const QByteArray& data);
    static QByteArray moduleBlockRequest(char canId, const QByteArray& block);
    // Whether request is a moduleBlockRequest.
    static bool isModuleBlockRequest(const QByteArray& request);

    // Service requests.
    static QByteArray setSystemTimeRequest(char canId, const QDateTime& time, bool flag);
    static QByteArray maintenanceRequest(char canId, bool enabled, const QDate& date);
    static QByteArray triggerEventRequest(char canId, char moduleId, quint32 mask, bool isTriggered);

    // The stored password text: Keccak-512 of the bytes the hex digits spell, lower-case hex. Blanks between the
    // digits are allowed; empty (no digits), an odd number of digits or any other character gives an empty
    // result and the reason in error (no part of the password is ever put into it).
    static QString passwordDigest(const QString& password, QString* error = nullptr);

    // Replies.
    // The system-time list of updateSystemTime from a time reply of at least 8 bytes; empty when shorter.
    static QVariantList systemTimeList(const QByteArray& reply);
    // The information hash of moduleInfosReady from a control-module information reply of at least 10 bytes;
    // empty when shorter.
    static QHash<StandardModuleModel::ConfigItems, QVariant> moduleInfos(const QByteArray& reply);
    // A text field of fixed width that ends at its first zero byte.
    static QString zeroEndedText(const QByteArray& reply, int from, int width);
    // "major.minor.patch" from the packed version byte and the signed patch byte.
    static QString versionText(quint8 majorMinor, quint8 patch);
    // The packed date word of a firmware (years since 2000, month, day).
    static QDate firmwareDate(quint16 word);
    // A JSON object read from a unit; anything else reads as empty.
    static QVariantMap parseObject(const QByteArray& text);
};
