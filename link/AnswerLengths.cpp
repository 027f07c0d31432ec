#include "link/AnswerLengths.h"

namespace {

struct Row
{
    quint8 lead;
    int sub; // the second request byte; -1: any
    int length;
    int shortest = 0; // the fewest bytes of a whole answer whose last fields a unit may leave out; 0: length
};

// The answers of fixed length, by the request's first bytes. Acknowledgements are one byte; the rest carry data at
// fixed positions up to their last field.
const Row rows[] = {
    { 0x17, -1, 1 }, // bootloader status
    // control-module information: up to the end of the Wi-Fi password; a unit may leave out the password, or the Wi-Fi
    // name and password, and end its answer with the firmware date
    { 0x04, -1, 50, 10 }, { 0x13, -1, 1 }, // flash piece
    { 0x27, 0x06, 1 }, // format
    { 0x02, 0x03, 1 }, // format status poll
    { 0x29, 0x3F, 1 }, // file write
    { 0x29, 0x21, 1 }, // program file write
    { 0x29, 0x5F, 1 }, // file delete
    { 0x2C, 0x03, 3 }, // module parameter: acknowledgement and value
    { 0x2C, 0x05, 1 }, // module parameter write
    { 0x2C, 0x07, 11 }, // module information: up to the firmware date
    { 0x2C, 0x0B, 1 }, // module firmware block
    { 0x2C, 0x0D, 1 }, // start of a module update
    { 0x2C, 0x0F, 1 }, // module restart
    { 0x2C, 0xFE, 1 }, // relay reset
    { 0xF1, 0x01, 8 }, // system time: acknowledgement and seven bytes of date and time
    { 0xF1, 0x02, 1 }, // set system time
    { 0xF1, 0x04, 1 }, // maintenance date
    { 0xF1, 0x09, 1 }, // trigger event
    { 0xF1, 0x0A, 1 }, // wink
    { 0xF1, 0x23, 1 }, // restart of another unit, passed on by the connected one
};

const Row* rowOf(const QByteArray& request)
{
    const auto lead = static_cast<quint8>(request.at(0));
    const int sub = request.size() > 1 ? static_cast<quint8>(request.at(1)) : -1;
    for (const Row& row : rows) {
        if (row.lead == lead && (row.sub < 0 || row.sub == sub)) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace

int AnswerLengths::expected(const QByteArray& request, int packetEnd)
{
    if (request.isEmpty()) {
        return notFixed;
    }
    if (packetEnd < request.size()) {
        return 1;
    }
    const Row* row = rowOf(request);
    return row ? row->length : notFixed;
}

int AnswerLengths::shortest(const QByteArray& request, int packetEnd)
{
    if (request.isEmpty()) {
        return notFixed;
    }
    if (packetEnd < request.size()) {
        return 1;
    }
    const Row* row = rowOf(request);
    return row ? (row->shortest > 0 ? row->shortest : row->length) : notFixed;
}
