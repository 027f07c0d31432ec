#pragma once

#include <QByteArray>
#include <QList>

// What the answer to each request the device sends means. The plug-in's UnitRequestTable says when a request may go
// to a unit; this table says how its answer is read once it comes back. Every request the device sends passes
// through it (Device::send): a request without a row is not sent, and the answer of an acknowledged request is
// judged here, once, before any reply handler sees it.
class RequestAnswerTable
{
public:
    enum class Answer
    {
        // Byte 0 says whether the unit did it: non-zero yes, 0 (or no byte at all) no.
        Acknowledgement,
        // The answer carries what was asked for; its handler checks the content (length, sum, fields).
        Data,
        // Any answer lets the chain go on; its bytes are not looked at.
        NotRead,
        // Sent without anyone waiting for an answer.
        NotAwaited,
    };

    // How one answer reads under its request's row.
    enum class Verdict
    {
        // Nothing came back; of a request whose every packet is answered on its own, not for every packet.
        Nothing,
        Acknowledged,
        Refused,
        Data,
        Answered,
    };

    struct Row
    {
        const char* name;
        // The request begins with these bytes; the longest matching lead picks the row.
        const char* lead;
        int leadLength;
        Answer answer;
        // What the answer is used for, in a few words.
        const char* use;
        // Every packet of the request is answered on its own (a file's write): the request is answered only when each
        // packet is.
        bool everyPacketAnswered = false;
    };

    // The row of the request, or null when it has none.
    static const Row* find(const QByteArray& request);
    // The answer to request as the row reads it: an acknowledgement is judged by byte 0, other answers by whether one
    // came. A request of several packets whose row has every packet answered is judged packet by packet: the
    // transports hand on one answer byte per packet, in order (a packet whose answer never came within its wait adds
    // none). A single 0 among them is a refusal, wherever it stands; fewer bytes than packets is no answer, as a unit
    // that left a packet unanswered may not hold what was sent. The same rule for both transports: TCP and USB HID.
    static Verdict judge(const Row& row, const QByteArray& request, const QByteArray& reply);
    // How many packets the transports cut request into.
    static int packets(const QByteArray& request);
    static QList<const Row*> rows();
};
