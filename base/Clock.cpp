/*
 * Reads the time through one replaceable function.
 */
#include "base/Clock.h"

namespace {

Clock::Source& source()
{
    // Built on first use, so static initialisers elsewhere can call it.
    static Clock::Source current;
    return current;
}

} // namespace

QDateTime Clock::now()
{
    const Source& current = source();
    return current ? current() : QDateTime::currentDateTime();
}

void Clock::setSource(Source newSource)
{
    source() = std::move(newSource);
}
