#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Renders the control unit's binary event log ("log.bin") as translated, time-stamped text, newest record first.
class EventLogDecoder
{
public:
    // `data` is the file content without the reply header. Missing bytes at the end read as 0.
    // Longer data than a unit's log can hold renders only its newest maxRecords records.
    static QString decode(const QByteArray& data);

    // A unit announces the length of a file it sends in 16 bits, so its log holds at most 65535 bytes: that many
    // records of the smallest size (7 bytes, no parameters).
    static constexpr int maxLogBytes = 0xFFFF;
    static constexpr int maxRecords = maxLogBytes / 7;

    // "LOGTEXT_0" ... "LOGTEXT_104": the dictionary key of each event code.
    static const QStringList logTextKeys;
};
