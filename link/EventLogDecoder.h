#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Renders the control unit's binary event log ("log.bin") as translated, time-stamped text, newest record first.
class EventLogDecoder
{
public:
    // `data` is the file content without the reply header. Missing bytes at the end read as 0.
    static QString decode(const QByteArray& data);

    // "LOGTEXT_0" ... "LOGTEXT_104": the dictionary key of each event code.
    static const QStringList logTextKeys;
};
