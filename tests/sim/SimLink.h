#pragma once

#include "link/LinkTimings.h"

#include <QSharedPointer>
#include <memory>

class ITvConnection;
class SimControlUnit;
class SimHidApi;
class SimTcpServer;

// A simulated unit with a real connection to it, for tests of everything above the link:
//   SimLink link(SimLink::Tcp);            // or SimLink::Hid
//   link.unit().loadFixtureFile(...);      // or set files, modules, faults
//   QVERIFY(link.open());                  // creates the connection and waits until it reports itself up
//   Device device(nullptr, link.connection());
// Over TCP the unit listens on 127.0.0.1 at a free port; over HID the connection gets a SimHidApi.
class SimLink
{
public:
    enum Kind
    {
        Tcp,
        Hid
    };

    explicit SimLink(Kind kind, const LinkTimings& timings = fastTimings());
    ~SimLink();

    // Timings for tests: short read time-outs and pauses, the same counts as in production.
    static LinkTimings fastTimings();

    bool open(int timeoutMs = 5000);
    // Deletes the connection and waits until its worker thread has ended; false on time-out.
    bool close(int timeoutMs = 5000);

    Kind kind() const;
    SimControlUnit& unit();
    ITvConnection* connection() const;
    SimTcpServer* tcpServer() const;
    QSharedPointer<SimHidApi> hidApi() const;
    const LinkTimings& timings() const;

private:
    Kind mKind;
    LinkTimings mTimings;
    std::unique_ptr<SimControlUnit> mUnit;
    std::unique_ptr<SimTcpServer> mServer;
    QSharedPointer<SimHidApi> mHidApi;
    std::unique_ptr<ITvConnection> mConnection;
};
