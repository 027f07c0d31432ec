#include "link/RequestAnswerTable.h"

#include "link/ITvConnection.h"

#include <algorithm>
#include <iterator>

namespace {

using A = RequestAnswerTable::Answer;

const RequestAnswerTable::Row rows[] = {
    // Also sent without context after the jump to the bootloader; nobody reads that answer.
    { "bootloader status", "\x17", 1, A::Data, "byte 0 = 1: the unit runs its bootloader" },
    { "jump to bootloader", "\x25", 1, A::NotRead, "either callback continues the update" },
    { "restart connected unit", "\x23\x00", 2, A::NotAwaited, "the unit restarts without answering" },
    { "restart unit", "\xF1\x23", 2, A::NotAwaited, "" },
    { "format file system", "\x27\x06", 2, A::Acknowledgement, "byte 0 = 0: the unit refused the confirmation word" },
    { "format status poll", "\x02\x03", 2, A::NotRead, "an answer: the format is done; none: poll again" },
    { "read CM parameters", "\x29\x00", 2, A::Data, "length, sum, the unit's parameter file" },
    { "read live data", "\x29\x1E", 2, A::Data, "length, sum, the live values" },
    { "read named file", "\x29\x1F", 2, A::Data, "4-byte header (bytes 2-3: length), the file; nothing: no file" },
    { "write named file", "\x29\x3F", 2, A::Acknowledgement,
        "one byte per packet, each non-zero: written; a 0 or a packet without one: not written", true },
    // A unit answers the program file's write, but with nothing the program could check it by.
    { "write program file", "\x29\x21", 2, A::NotRead,
        "an answer to every packet: go on; a packet without one: the write failed", true },
    { "delete named file", "\x29\x5F", 2, A::Acknowledgement, "byte 0 non-zero: deleted" },
    { "read module parameter", "\x2C\x03", 2, A::Data, "bytes 1-2: the value" },
    { "write module parameter", "\x2C\x05", 2, A::NotRead, "" },
    { "module information", "\x2C\x07", 2, A::Data, "hardware revision, firmware version and date" },
    { "start module firmware update", "\x2C\x0D", 2, A::NotRead, "" },
    // A block the module answers with a refusal fails the update; one it leaves unanswered does not.
    { "module firmware block", "\x2C\x0B", 2, A::Acknowledgement,
        "byte 0 = 0: the module refused the block; nothing: not acknowledged, the update goes on" },
    { "restart module", "\x2C\x0F", 2, A::NotRead, "" },
    { "reset relays", "\x2C\xFE", 2, A::NotAwaited, "" },
    { "erase control-module flash sector", "\x15", 1, A::NotAwaited, "" },
    // Not waited for, but an answer that is there is read: a piece the unit refused fails the flash.
    { "write control-module flash", "\x13", 1, A::Acknowledgement,
        "byte 0 = 0: the unit refused the piece; nothing: not acknowledged, the flash goes on" },
    { "control-module information", "\x04", 1, A::Data, "CAN ids, maintenance date, firmware, Wi-Fi settings" },
    { "read system time", "\xF1\x01", 2, A::Data, "bytes 1-7: the unit's date and time" },
    { "set system time", "\xF1\x02", 2, A::NotRead, "" },
    { "set maintenance date", "\xF1\x04", 2, A::NotRead, "" },
    { "trigger event", "\xF1\x09", 2, A::NotAwaited, "" },
    { "wink", "\xF1\x0A", 2, A::NotAwaited, "" },
    // The device asks whether a unit that left a request unanswered is still there.
    { "probe", "\x07", 1, A::NotRead, "an answer: the unit is there" },
};

} // namespace

const RequestAnswerTable::Row* RequestAnswerTable::find(const QByteArray& request)
{
    const Row* best = nullptr;
    for (const Row& row : ::rows) {
        if (request.startsWith(QByteArray::fromRawData(row.lead, row.leadLength))
            && (!best || row.leadLength > best->leadLength)) {
            best = &row;
        }
    }
    return best;
}

int RequestAnswerTable::packets(const QByteArray& request)
{
    return std::max(
        1, static_cast<int>((request.size() + ITvConnection::packetPayload - 1) / ITvConnection::packetPayload));
}

RequestAnswerTable::Verdict RequestAnswerTable::judge(
    const Row& row, const QByteArray& request, const QByteArray& reply)
{
    if (reply.isEmpty()) {
        return Verdict::Nothing;
    }
    // Of a request whose every packet is answered, the transports hand on one byte per packet that got an answer.
    const int answers = row.everyPacketAnswered ? packets(request) : 1;
    switch (row.answer) {
    case Answer::Acknowledgement: {
        // A unit that takes a file's first packets and refuses its last one has not stored the file.
        for (int i = 0; i < std::min(answers, static_cast<int>(reply.size())); ++i) {
            if (reply.at(i) == 0) {
                return Verdict::Refused;
            }
        }
        return reply.size() < answers ? Verdict::Nothing : Verdict::Acknowledged;
    }
    case Answer::Data:
        return Verdict::Data;
    case Answer::NotRead:
    case Answer::NotAwaited:
        break;
    }
    return reply.size() < answers ? Verdict::Nothing : Verdict::Answered;
}

QList<const RequestAnswerTable::Row*> RequestAnswerTable::rows()
{
    QList<const Row*> list;
    for (const Row& row : ::rows) {
        list << &row;
    }
    return list;
}
