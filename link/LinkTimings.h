#pragma once

#include <QtGlobal>

// Every time-out, pause and poll interval of the controller link and of the device layer in one value.
// The defaults are the numbers the control units are built for; tests hand scaled-down copies to the
// objects they create (scaled()), and code that creates connections deep inside takes current().
struct LinkTimings
{
    // Transports (both).
    int readTimeoutMs = 4000;
    int liveDataReadTimeoutMs = 500;
    int cmParamPauseMs = 40;
    int requestQueueIntervalMs = 8000;
    int probeReadTimeoutMs = 4000;
    // How long a unit may take to begin its answer to a file read. It looks the file up first, and a unit that
    // does not hold the file leaves the read unanswered: the read ends after this wait, and the file counts as
    // missing while the unit still answers the probe. Once the answer has begun, the read time-out's silence ends it.
    int fileAnswerWaitMs = 4000;
    // How long the answers to one packet may keep arriving: a peer that never stops sending must not hold the
    // link for ever. The largest file a unit holds arrives within a minute or two even over USB HID, so this
    // is a safety net rather than a protocol time, and scaled() leaves it alone.
    int replyStreamLimitMs = 300000;
    // TCP: an answer read once whose length the request does not fix ends when the link has been quiet this long
    // after a piece of it. Units that stall in the middle of an answer send the rest within a few tens of
    // milliseconds; like the limit above it is the unit's pace, not a time-out of the link, and scaled() leaves it.
    int answerGapMs = 200;

    // TCP transport.
    int tcpConnectWaitMs = 2000;
    int tcpReconnectPauseMs = 2000;
    int tcpMaxFailedConnects = 20;
    int tcpWriteWaitMs = 1250;
    // How often one request may start over because the unit answered nothing usable before it fails.
    int tcpMaxRequestRestarts = 3;

    // USB HID transport.
    int hidCmParamReadTimeoutMs = 10000;
    int hidExitRetryPauseMs = 1000;
    int hidExitMaxRetries = 5;

    // Device layer.
    int monitorIntervalMs = 3000;
    int processPollIntervalMs = 1000;
    int liveDataPollIntervalMs = 1000;
    int firstFilePauseMs = 1000;
    int nextFilePauseMs = 3000;
    int nextUnitPauseMs = 1000;
    int restartUnitPauseMs = 20;
    int beforeOwnRestartPauseMs = 5000;
    int cascadeDelayMs = 5000;
    int reportMetaDataPauseMs = 2000;
    int teachDriveLineSleepMs = 15000;
    int bootloaderReconnectDelayMs = 2000;
    int moduleBootloaderDelayMs = 2000;
    int pageZeroDelayMs = 500;
    int restartModuleDelayMs = 1500;
    int eepromBlockPauseMs = 20;
    int commissioningReconnectPauseMs = 500;
    // Between the loss of a link and the object that replaces it.
    int reconnectPauseMs = 500;

    // A copy with every duration multiplied by factor (at least 1 ms); counts stay as they are.
    LinkTimings scaled(double factor) const;

    // The process-wide value used where no timings are handed in; thread-safe.
    static LinkTimings current();
    static void setCurrent(const LinkTimings& timings);
};
