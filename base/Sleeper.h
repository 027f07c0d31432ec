#pragma once

#include <functional>

// The one place the TQ5 plug-in pauses a thread: the pauses between retries, reopens and polls of the device
// layer go through here, so tests can shorten them instead of waiting them out. Thread-safe.
class Sleeper
{
public:
    Sleeper() = delete;

    using Source = std::function<void(int milliseconds)>;

    // Blocks the calling thread for the given time through the installed source (a real sleep unless replaced).
    static void sleep(int milliseconds);
    // Replaces the source; an empty function restores the real sleep. Install before threads use it.
    static void setSource(Source source);
};
