#pragma once

#include <QFlags>

// How a transport treats one request and its answer. Each flag names one switch of
// ITvConnection::writeCommand, so a call reads as what it asks for instead of a row of bools.
enum class RequestFlag : unsigned
{
    // The answer starts with length and sum.
    Checksum = 0x01,
    // The answer starts with a header whose bytes 2-3 hold the payload length.
    PayloadLength = 0x02,
    // A control-module parameter request.
    ControlModuleParameter = 0x04,
    // The answer is read after the last packet of the request, also over USB HID.
    ReadAfterChunkWrite = 0x08,
    // The unit restarts on this request and usually drops the link instead of answering.
    Restart = 0x10,
    // A live-data request.
    LiveData = 0x20,
};
Q_DECLARE_FLAGS(RequestFlags, RequestFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(RequestFlags)

// A piece of a flash or of a module's image. A unit need not acknowledge it and its sender reads only whether an
// answer came, so a transport owes it no wait for an earlier send's late answer: the transports know it by these
// flags together, as no other request carries them all.
constexpr RequestFlags flashPieceFlags
    = RequestFlag::ControlModuleParameter | RequestFlag::ReadAfterChunkWrite | RequestFlag::LiveData;

// The last piece of a flash, or a module's end marker: the unit is restarted into what it then holds, so the transports
// await its answer for the read time-out and keep the silence an unanswered one owes before the request ends, and a
// refusal within either fails the update. They know it by these flags on a flash piece or a module block (without the
// live-data flag of flashPieceFlags).
constexpr RequestFlags lastPieceFlags = RequestFlag::ControlModuleParameter | RequestFlag::ReadAfterChunkWrite;
