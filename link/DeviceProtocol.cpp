/*
 * Builds the byte requests for the units and decodes their replies. It keeps no state: each
 * function works from its arguments and fixed constants, so the order of calls is free. Requests
 * start with command bytes and the CAN id or an address, with wider numbers sent high byte first.
 * The recognisers for file reads, flash writes and module blocks test the same lead bytes and
 * sizes the builders produce, so a layout change has to be made on both sides.
 */
#include "link/DeviceProtocol.h"

#include "base/Bytes.h"
#include "link/JsonInterpreter.h"

#include <QCryptographicHash>

using Bytes::byteAt;
using Bytes::signedByte;

namespace {

// The lead byte of every file request: read, write and delete.
constexpr char fileRequestLead = '\x29';

// High byte first whatever the host's byte order: 300 becomes 00 00 01 2C.
QByteArray toBe32(quint32 value)
{
    QByteArray bytes(4, '\0');
    bytes[0] = static_cast<char>((value >> 24) & 0xFF);
    bytes[1] = static_cast<char>((value >> 16) & 0xFF);
    bytes[2] = static_cast<char>((value >> 8) & 0xFF);
    bytes[3] = static_cast<char>(value & 0xFF);
    return bytes;
}

// Latin-1 ('?' for anything outside it), at most the length the unit keeps.
QByteArray fileNameBytes(const QString& fileName)
{
    return fileName.left(DeviceProtocol::fileNameLength).toLatin1();
}

// Accepts ASCII digits only; -1 marks anything else, which passwordDigest relies on to refuse a
// character.
int hexValue(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9') {
        return u - '0';
    }
    if (u >= 'a' && u <= 'f') {
        return u - 'a' + 10;
    }
    if (u >= 'A' && u <= 'F') {
        return u - 'A' + 10;
    }
    return -1;
}

} // namespace

// ---- replies -----------------------------------------------------------------------------------------------

QByteArray DeviceProtocol::unpackReply(QByteArray reply, bool withChecksum, ReplyHeader* header)
{
    // With fewer than four bytes the caller's header keeps its previous values.
    if (reply.size() >= 4 && header) {
        const quint16 first = static_cast<quint16>((byteAt(reply, 0) << 8) | byteAt(reply, 1));
        const quint16 second = static_cast<quint16>((byteAt(reply, 2) << 8) | byteAt(reply, 3));
        // The length moves with the reply kind: first word when a checksum follows it, otherwise
        // second word, with the first ignored.
        if (withChecksum) {
            header->length = first;
            header->checksum = second;
        } else {
            header->length = second;
        }
    }
    // A reply shorter than the header is emptied here, so the result is an empty payload.
    reply.remove(0, 4);
    return removeNulBytes(reply);
}

bool DeviceProtocol::replyCutShort(const QByteArray& reply, bool withChecksum)
{
    // No bytes at all is not reported as cut short, while one to three bytes are, because even the
    // header is incomplete.
    if (reply.isEmpty()) {
        return false;
    }
    if (reply.size() < 4) {
        return true;
    }
    ReplyHeader header;
    const QByteArray payload = unpackReply(reply, withChecksum, &header);
    // The count is taken after NUL bytes are removed: a stated length of 5 with four text bytes
    // left gives 4 < 5, so true.
    return payload.size() < header.length;
}

quint16 DeviceProtocol::packageSum(const QByteArray& payload, int length)
{
    quint16 sum = 0;
    // A negative length sums nothing, and one beyond the payload stops at its end.
    const int count = std::min(std::max(length, 0), static_cast<int>(payload.size()));
    for (int i = 0; i < count; ++i) {
        // Bytes count as 0 to 255 and the sum wraps at 65536: FF 02 gives 257, not 1.
        sum = static_cast<quint16>(sum + static_cast<quint8>(payload.at(i)));
    }
    return sum;
}

QByteArray DeviceProtocol::removeNulBytes(QByteArray bytes)
{
    // Drops NUL bytes anywhere, not just at the end, so this suits text and would damage binary
    // data.
    bytes.replace(QByteArray(1, '\0'), QByteArray());
    return bytes;
}

QList<char> DeviceProtocol::unitList(int canIdsCount)
{
    // A lone unit is addressed as 0; several are numbered from 1, so a count of 3 gives 1, 2, 3,
    // capped at the highest address.
    if (canIdsCount < 2) {
        return { 0 };
    }
    QList<char> list;
    for (int id = 1; id <= std::min(canIdsCount, static_cast<int>(maxCanAddress)); ++id) {
        list.append(static_cast<char>(id));
    }
    return list;
}

QList<char> DeviceProtocol::passwordUnits(int ownCanId, int canIdsCount, bool commissioning)
{
    // Commissioning narrows the list to the own unit only where there are several; a lone unit
    // still gets address 0 from unitList.
    if (commissioning && canIdsCount >= 2) {
        return { static_cast<char>(ownCanId) };
    }
    return unitList(canIdsCount);
}

QVariantList DeviceProtocol::systemTimeList(const QByteArray& reply)
{
    if (reply.size() < 8) {
        return {};
    }
    const auto at = [&reply](int index) { return signedByte(reply.at(index)); };
    // Reorders the bytes to day, month, year, hour, minute, second, matching the layout
    // setSystemTimeRequest writes after its command bytes. The last entry is the top bit of byte
    // 7, where that request carries its flag.
    return { at(4), at(5), at(6), at(3), at(2), at(1), at(7), (byteAt(reply, 7) & 0x80) != 0 };
}

QHash<StandardModuleModel::ConfigItems, QVariant> DeviceProtocol::moduleInfos(const QByteArray& reply)
{
    QHash<StandardModuleModel::ConfigItems, QVariant> infos;
    // A short reply yields an empty hash rather than a partly filled one.
    if (reply.size() < 10) {
        return infos;
    }
    infos.insert(StandardModuleModel::MM_CAN_ADDRESS, signedByte(reply.at(0)));
    infos.insert(StandardModuleModel::MM_CAN_LAST_ADDRESS, signedByte(reply.at(1)));
    const quint32 maintenance = (static_cast<quint32>(byteAt(reply, 2)) << 24)
        | (static_cast<quint32>(byteAt(reply, 3)) << 16) | (static_cast<quint32>(byteAt(reply, 4)) << 8)
        | byteAt(reply, 5);
    // Zero means maintenance is off, and then no date entry is inserted at all.
    infos.insert(StandardModuleModel::CM_MAINTENANCE_ENABLED, maintenance != 0);
    if (maintenance != 0) {
        // Year since 2000 in the top six bits, then four for the month and five for the day; the
        // low 17 are ignored. 0x61620000 gives 24, 5 and 17, so 17 May 2024.
        infos.insert(StandardModuleModel::CM_MAINTENANCE_DATE_TIME,
            QDate(2000 + static_cast<int>(maintenance >> 26), static_cast<int>((maintenance >> 22) & 0x0F),
                static_cast<int>((maintenance >> 17) & 0x1F)));
    }
    infos.insert(StandardModuleModel::FIRMWARE_VERSION, versionText(byteAt(reply, 6), byteAt(reply, 7)));
    infos.insert(StandardModuleModel::FIRMWARE_DATE,
        firmwareDate(static_cast<quint16>((byteAt(reply, 8) << 8) | byteAt(reply, 9))));
    return infos;
}

QString DeviceProtocol::zeroEndedText(const QByteArray& reply, int from, int width)
{
    // Without a NUL the whole width is text; a start past the end of the reply gives an empty
    // string.
    QByteArray field = reply.mid(from, width);
    const int end = field.indexOf('\0');
    if (end >= 0) {
        field.truncate(end);
    }
    return QString::fromUtf8(field);
}

QString DeviceProtocol::versionText(quint8 majorMinor, quint8 patch)
{
    // The first byte holds two numbers, one per half: 0x12 with patch 5 reads "1.2.5".
    return QStringLiteral("%1.%2.%3")
        .arg(majorMinor >> 4)
        .arg(majorMinor & 0x0F)
        .arg(signedByte(static_cast<char>(patch)));
}

QDate DeviceProtocol::firmwareDate(quint16 word)
{
    // Seven bits of year, four of month, five of day: 0x30B1 gives 24, 5 and 17, so 17 May 2024. A
    // zero month or day makes the date invalid.
    return QDate(2000 + (word >> 9), (word >> 5) & 0x0F, word & 0x1F);
}

QVariantMap DeviceProtocol::parseObject(const QByteArray& text)
{
    if (text.isEmpty()) {
        return {};
    }
    return JsonInterpreter::toVariantMap(text);
}

// ---- file requests -----------------------------------------------------------------------------------------

QByteArray DeviceProtocol::readFileRequest(int fileCommand, const QString& fileName, char canId)
{
    QByteArray request;
    request.append(fileRequestLead);
    request.append(static_cast<char>(fileCommand));
    request.append(canId);
    // Other commands identify their file by the command byte alone, so their request ends after
    // three bytes.
    if (fileCommand == namedFileCommand) {
        request.append(fileNameBytes(fileName));
        request.append('\0');
    }
    return request;
}

bool DeviceProtocol::isFileReadRequest(const QByteArray& request)
{
    // Checks just the lead and command bytes; the CAN id and name play no part.
    return request.size() >= 3 && request.at(0) == fileRequestLead
        && (request.at(1) == char(namedFileCommand) || request.at(1) == char(programFileCommand));
}

QByteArray DeviceProtocol::writeFileRequest(
    int fileCommand, const QString& fileName, const QByteArray& data, char canId)
{
    QByteArray request;
    request.append(fileRequestLead);
    // Bit 0x20 turns the file command into its write form.
    request.append(static_cast<char>(fileCommand | 0x20));
    request.append(canId);
    // Counts the data alone, without the name field or the closing NUL.
    request.append(toBe32(static_cast<quint32>(data.size())));
    if (fileCommand == namedFileCommand) {
        QByteArray name = fileNameBytes(fileName);
        // Padding to a fixed width keeps the data at a constant offset. fileNameBytes has already
        // capped the name, so the padding count cannot go negative.
        name.append(QByteArray(fileNameLength - name.size(), '\0'));
        request.append(name);
    }
    request.append(data);
    request.append('\0');
    return request;
}

QByteArray DeviceProtocol::deleteFileRequest(int fileCommand, char canId, const QString& fileName)
{
    QByteArray request;
    request.append(fileRequestLead);
    // The command byte is the same for every delete; fileCommand decides only whether the name
    // follows.
    request.append(static_cast<char>(deleteFileCommand));
    request.append(canId);
    // The length field counts the whole name, even where the name itself is cut.
    request.append(toBe32(static_cast<quint32>(fileName.size())));
    if (fileCommand == namedFileCommand) {
        request.append(fileNameBytes(fileName));
        request.append('\0');
    }
    return request;
}

// ---- module parameters -------------------------------------------------------------------------------------

QByteArray DeviceProtocol::parameterWriteRequest(char canId, char moduleId, int number, int value)
{
    QByteArray request("\x2C\x05", 2);
    request.append(canId);
    request.append(moduleId);
    request.append(static_cast<char>((number >> 8) & 0xFF));
    request.append(static_cast<char>(number & 0xFF));
    // Only the low 16 bits travel, so -1 is sent as FF FF.
    request.append(static_cast<char>((value >> 8) & 0xFF));
    request.append(static_cast<char>(value & 0xFF));
    return request;
}

QByteArray DeviceProtocol::parameterReadRequest(char canId, char moduleId, int number)
{
    QByteArray request("\x2C\x03", 2);
    request.append(canId);
    request.append(moduleId);
    request.append(static_cast<char>((number >> 8) & 0xFF));
    request.append(static_cast<char>(number & 0xFF));
    return request;
}

// ---- firmware ----------------------------------------------------------------------------------------------

QByteArray DeviceProtocol::flashWriteRequest(quint32 address, const QByteArray& piece)
{
    // The request has a fixed size, and a short piece leaves FF after its data.
    QByteArray request(63, '\xFF');
    request[0] = '\x13';
    request[1] = static_cast<char>((address >> 24) & 0xFF);
    request[2] = static_cast<char>((address >> 16) & 0xFF);
    request[3] = static_cast<char>((address >> 8) & 0xFF);
    request[4] = static_cast<char>(address & 0xFF);
    const QByteArray data = piece.left(flashPieceLength);
    request[5] = static_cast<char>(data.size());
    // Overwrites as many bytes as it inserts, so the size stays 63 while the piece fits the 57
    // bytes after the header; isFlashWriteRequest depends on that size.
    request.replace(6, data.size(), data);
    return request;
}

bool DeviceProtocol::isFlashWriteRequest(const QByteArray& request)
{
    return request.size() == 63 && request.at(0) == '\x13';
}

QByteArray DeviceProtocol::moduleBlock(char moduleId, int moduleType, int page, const QByteArray& data)
{
    QByteArray block(4 + modulePageLength, '\xFF');
    block[0] = moduleId;
    block[1] = static_cast<char>(moduleType & 0xFF);
    block[2] = static_cast<char>((page >> 8) & 0xFF);
    block[3] = static_cast<char>(page & 0xFF);
    const QByteArray bytes = data.left(modulePageLength);
    // A short last page keeps its FF filler, so every block has the same length.
    block.replace(4, bytes.size(), bytes);
    return block;
}

QByteArray DeviceProtocol::moduleBlockRequest(char canId, const QByteArray& block)
{
    QByteArray request("\x2C\x0B", 2);
    request.append(canId);
    request.append('\x00');
    request.append(static_cast<char>(block.size() & 0xFF));
    // The sum covers the whole block, including its four leading bytes, but not the request
    // header.
    const quint16 sum = packageSum(block, block.size());
    request.append(static_cast<char>(sum >> 8));
    request.append(static_cast<char>(sum & 0xFF));
    request.append(block);
    return request;
}

bool DeviceProtocol::isModuleBlockRequest(const QByteArray& request)
{
    // Seven header bytes come before the block, so a match needs at least one byte of block.
    return request.size() > 7 && request.startsWith(QByteArray("\x2C\x0B", 2));
}

// ---- service requests --------------------------------------------------------------------------------------

QByteArray DeviceProtocol::setSystemTimeRequest(char canId, const QDateTime& time, bool flag)
{
    const QDate date = time.date();
    const QTime clock = time.time();
    QByteArray request("\xF1\x02", 2);
    request.append(canId);
    request.append(static_cast<char>(clock.second()));
    request.append(static_cast<char>(clock.minute()));
    request.append(static_cast<char>(clock.hour()));
    request.append(static_cast<char>(date.day()));
    request.append(static_cast<char>(date.month()));
    request.append(static_cast<char>((date.year() - 2000) & 0xFF));
    // The weekday runs from 1 for Monday to 7 for Sunday, leaving the top bit free for the flag:
    // Wednesday with the flag is 0x83.
    request.append(static_cast<char>(date.dayOfWeek() | (flag ? 0x80 : 0x00)));
    return request;
}

QByteArray DeviceProtocol::maintenanceRequest(char canId, bool enabled, const QDate& date)
{
    QByteArray request(71, '\0');
    request[0] = '\xF1';
    request[1] = '\x04';
    request[2] = canId;
    // When disabled, or with an invalid date, the date bytes stay zero. Otherwise 17 May 2024, a
    // Friday, is sent as 11 05 18 05.
    if (enabled && date.isValid()) {
        request[6] = static_cast<char>(date.day());
        request[7] = static_cast<char>(date.month());
        request[8] = static_cast<char>((date.year() - 2000) & 0xFF);
        request[9] = static_cast<char>(date.dayOfWeek());
    }
    return request;
}

QByteArray DeviceProtocol::triggerEventRequest(char canId, char moduleId, quint32 mask, bool isTriggered)
{
    QByteArray request("\xF1\x09", 2);
    request.append(canId);
    request.append('\x00');
    request.append(moduleId);
    // The mask is sent either way and names the bits concerned; the second word gives their new
    // state. Mask 4 is followed by 4 to trigger and by 0 to reset.
    const quint32 state = isTriggered ? mask : 0;
    for (quint32 word : { mask, state }) {
        request.append(static_cast<char>((word >> 24) & 0xFF));
        request.append(static_cast<char>((word >> 16) & 0xFF));
        request.append(static_cast<char>((word >> 8) & 0xFF));
        request.append(static_cast<char>(word & 0xFF));
    }
    return request;
}

QString DeviceProtocol::passwordDigest(const QString& password, QString* error)
{
    QByteArray digits;
    for (const QChar c : password) {
        // Spaces are skipped, so "AB CD" and "abcd" give the same digest.
        if (c.isSpace()) {
            continue;
        }
        // Refused here because fromHex silently skips invalid characters and would digest a
        // different password.
        if (hexValue(c) < 0) {
            if (error) {
                *error = QStringLiteral("the password holds a character that is not a hexadecimal digit");
            }
            return QString();
        }
        digits.append(static_cast<char>(c.unicode()));
    }
    if (digits.isEmpty()) {
        if (error) {
            *error = QStringLiteral("the password is empty");
        }
        return QString();
    }
    // fromHex would read "abc" as "0abc", giving two passwords one digest.
    if (digits.size() % 2 != 0) {
        if (error) {
            *error = QStringLiteral("the password has an odd number of hexadecimal digits");
        }
        return QString();
    }
    // Units in the field store this digest of the bytes the digits spell; it must stay exactly this.
    return QString::fromLatin1(
        QCryptographicHash::hash(QByteArray::fromHex(digits), QCryptographicHash::Keccak_512).toHex());
}
