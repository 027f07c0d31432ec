#pragma once

#include <QByteArray>

// How many bytes the answer to a request carries, where the request fixes it: the transport reads an answer that
// arrives in pieces until it is whole, and an answer that stays shorter is one cut short, whose rest may still come.
// Counted as the transport hands the answer on: without the status byte of a control-module parameter answer and
// without the byte every read drops.
class AnswerLengths
{
public:
    // The answer's length is not fixed by the request: a package answer whose header gives it, an answer read until
    // the link is silent, or a request the unit does not answer.
    static constexpr int notFixed = -1;

    // The length of the answer to the packet of request that ends at packetEnd (the request's size for its last
    // packet). A packet before the last is acknowledged with one byte, where it is answered at all.
    static int expected(const QByteArray& request, int packetEnd);
    // The fewest bytes a whole answer to that packet carries: expected(), except where a unit may leave out the
    // answer's last fields. One that holds them is taken once the link is quiet for a short gap after it.
    static int shortest(const QByteArray& request, int packetEnd);
};
