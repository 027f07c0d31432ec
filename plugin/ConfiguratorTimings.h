#pragma once

// The plug-in controller's own pauses between the steps of its flows, in one value: the pause after each finished
// module of a firmware run over a unit, how long a flashed unit may take to come back after its restart, and the
// delayed restart of live data. The defaults are the numbers the
// control units are built for; tests scale them down so a run over several modules takes a fraction of a second.
struct ConfiguratorTimings
{
    int firmwareModulePauseMs = 5000;
    // A unit re-enumerates on USB some seconds after its restart; one that has not come back by then is reported.
    int unitReturnTimeoutMs = 60000;
    int liveDataRestartDelayMs = 6000;

    // A copy with every duration multiplied by factor (at least 1 ms).
    ConfiguratorTimings scaled(double factor) const;

    // The process-wide value the Configurator reads at each step; thread-safe.
    static ConfiguratorTimings current();
    static void setCurrent(const ConfiguratorTimings& timings);
};
