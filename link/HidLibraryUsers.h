#pragma once

#include "link/IHidApi.h"

#include <functional>

// Counts the users of one hidapi instance, so that the library is initialised for the first user and shut
// down only when the last one lets go: shutting it down under another connection would pull its device away.
class HidLibraryUsers
{
public:
    // Initialises the library for the first user. Returns the library's result (negative: failed, and
    // the caller is not counted).
    static int acquire(IHidApi* api);

    // Forgets one user; the last one shuts the library down, retrying a failed shutdown at most maxRetries
    // times with pause() between the attempts. Returns false when the shutdown kept failing.
    static bool release(IHidApi* api, int maxRetries, const std::function<void()>& pause);

    static int users(IHidApi* api);
};
