#pragma once

// Waiting helpers for the connection workers: every wait gives way as soon as the connection that owns the
// worker is destroyed (its thread is asked to stop), so a dead link never keeps a thread busy for long.
class LinkWorkerSupport
{
public:
    static bool interrupted();
    // Sleeps up to ms; returns false when interrupted.
    static bool sleep(int ms);
};
