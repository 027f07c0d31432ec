#pragma once

#include <QByteArray>

// A scripted failure, applied to the next requests that begin with match (all but probes when empty).
struct SimFault
{
    enum Kind
    {
        NoAnswer,
        LateAnswer, // answer after delayMs
        OneByteAnswer, // a single byte on the wire
        BadSum, // package answers carry a wrong sum
        ErrorStatus, // status byte 0
        DisconnectMidTransfer, // drop the link after afterPackets packets of the request, away for delayMs
        RestartAndReturn, // no answer; the unit restarts and is unreachable for delayMs
        ShortPackage, // a package answer carries only its first keptBytes, with their sum, under a header
                      // that still announces the whole length
        LatePacketAnswer, // the answer to packet afterPackets of the request (counted from 1) comes after delayMs
        TakenWithoutAnswer, // the unit carries the request out but answers nothing (a unit that does not
                            // acknowledge what the protocol leaves unanswered)
        SplitAnswer, // the answer's first keptBytes come at once, the rest after delayMs (a unit that stalls in the
                     // middle of an answer)
        ChangedFile, // a file read's answer loses its last -changedBytes bytes (or gains changedBytes bytes of
                     // text) on the way, under a header that still announces the file's own length
        Refused, // the unit does not carry the request out and answers byte 0 = 0 (a status answer with status 0):
                 // a file it will not store, a confirmation word it does not take
        RefusedAtEnd, // as Refused, but every packet of the request is acknowledged but its last, which is answered 0
                      // (a unit that finds out only once the whole file is there that it cannot store it)
        PacketRefused, // packet afterPackets of the request (counted from 1) is answered 0 and the request is not
                       // carried out; every other packet is acknowledged as usual, the last one included (with
                       // LatePacketAnswer at the same packet: a refusal that comes late)
        PacketUnanswered, // packet afterPackets of the request gets no answer and the request is not carried out;
                          // every other packet is acknowledged as usual, the last one included
    };
    Kind kind = NoAnswer;
    QByteArray match;
    // Bytes the request must also hold at matchOffset: a module parameter's number stands behind the CAN and module
    // ids, which differ from request to request.
    QByteArray matchAt;
    int matchOffset = 0;
    int times = 1; // -1: every matching request
    int delayMs = 0;
    int afterPackets = 1; // LatePacketAnswer, PacketRefused, PacketUnanswered: -1 is the request's last packet
    int keptBytes = 0;
    int changedBytes = 0;
    int skip = 0; // matching requests that pass unharmed before the fault applies (a failure at the n-th piece)
};
