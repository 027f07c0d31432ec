#pragma once

#include <QDateTime>

#include <functional>

// The one place the program reads the current date and time from, so tests of dates and times can fix it.
class Clock
{
public:
    Clock() = delete;

    using Source = std::function<QDateTime()>;

    // The current local date and time from the installed source (the system clock unless replaced).
    static QDateTime now();
    // Replaces the source; an empty function restores the system clock.
    static void setSource(Source source);
};
