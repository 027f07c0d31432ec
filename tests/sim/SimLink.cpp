/*
 * Joins a simulated unit, its TCP or HID front end and a real connection. The constructor builds
 * the unit and one front end, so a test can script them before open() creates the connection;
 * close() takes only the connection down, and the unit keeps its state for another open().
 */
#include "SimLink.h"

#include "SimControlUnit.h"
#include "SimHidApi.h"
#include "SimTcpServer.h"
#include "link/ITvConnection.h"
#include "link/TcpConnection.h"
#include "link/TcpConnectionWorker.h"
#include "link/UsbHidConnection.h"
#include "link/UsbHidConnectionWorker.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QThread>

SimLink::SimLink(Kind kind, const LinkTimings& timings)
    : mKind(kind)
    , mTimings(timings)
    , mUnit(std::make_unique<SimControlUnit>())
{
    if (kind == Tcp) {
        mServer = std::make_unique<SimTcpServer>(mUnit.get());
        mServer->listen();
    } else {
        mHidApi = QSharedPointer<SimHidApi>::create(mUnit.get());
    }
}

SimLink::~SimLink()
{
    // Gives the worker time to end while the unit and front end it talks to still exist.
    close();
}

LinkTimings SimLink::fastTimings()
{
    LinkTimings t = LinkTimings().scaled(0.05);
    t.readTimeoutMs = 150;
    t.liveDataReadTimeoutMs = 80;
    t.hidCmParamReadTimeoutMs = 300;
    t.probeReadTimeoutMs = 200;
    // The simulated unit answers from a thread that a loaded machine may leave waiting for far longer than the read
    // time-out; a file read given up that early would take the unit's file for a missing one.
    t.fileAnswerWaitMs = 1500;
    t.tcpConnectWaitMs = 1000;
    t.tcpWriteWaitMs = 1000;
    return t;
}

bool SimLink::open(int timeoutMs)
{
    // An existing connection is kept even if it has not reported itself up, so a fresh attempt
    // needs close() first.
    if (mConnection) {
        return true;
    }
    if (mKind == Tcp) {
        mConnection = std::make_unique<TcpConnection>("127.0.0.1", mServer->port(), nullptr, mTimings);
    } else {
        // The ids must equal the SimHidApi defaults, as its open() refuses others.
        mConnection = std::make_unique<UsbHidConnection>(0x0483, 0x5750, "KLV5200CM2", nullptr, mHidApi, mTimings);
    }
    QSignalSpy connected(mConnection.get(), &ITvConnection::isConnected);
    // The first report decides: a false makes open() fail without waiting for a later true.
    return connected.wait(timeoutMs) && connected.first().first().toBool();
}

bool SimLink::close(int timeoutMs)
{
    if (!mConnection) {
        return true;
    }
    // Has to be read before the reset: a worker that ended quickly would otherwise be missing from
    // the count, and the loop would wait for one more to end.
    const int before = TcpConnectionWorker::instances() + UsbHidConnectionWorker::instances();
    mConnection.reset();
    QDeadlineTimer deadline(timeoutMs);
    while (TcpConnectionWorker::instances() + UsbHidConnectionWorker::instances() >= before) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return true;
}

SimLink::Kind SimLink::kind() const
{
    return mKind;
}

SimControlUnit& SimLink::unit()
{
    return *mUnit;
}

ITvConnection* SimLink::connection() const
{
    return mConnection.get();
}

// Null over HID, just as hidApi() is null over TCP.
SimTcpServer* SimLink::tcpServer() const
{
    return mServer.get();
}

QSharedPointer<SimHidApi> SimLink::hidApi() const
{
    return mHidApi;
}

const LinkTimings& SimLink::timings() const
{
    return mTimings;
}
