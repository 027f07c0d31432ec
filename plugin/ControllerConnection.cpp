/*
 * Decides what follows a lost link, builds the transports and holds the pointer to the shared one.
 * The decision is a pure function of the current kind, the reconnect count, its limit and the
 * variant; it touches no connection, so the caller has to carry it out and keep the returned count
 * for the next loss.
 */
#include "plugin/ControllerConnection.h"

#include "base/AppConstants.h"
#include "link/TcpConnection.h"
#include "link/UsbHidConnection.h"

#include <atomic>

namespace {

ITvConnection* sharedConnection = nullptr;
std::atomic<quint16> port { ControllerConnection::defaultTcpPort };

} // namespace

ControllerConnection::Replacement ControllerConnection::replacementFor(
    Kind current, int reconnectCount, int reconnectLimit, bool isVks)
{
    Replacement result;
    const bool limitReached = reconnectCount >= reconnectLimit;
    if (current == Kind::Tcp) {
        if (limitReached) {
            result.replace = true;
            result.kind = Kind::UsbHid;
            result.reconnectCountAfter = 0;
        } else if (isVks) {
            result.replace = false;
            result.kind = Kind::Tcp;
            result.reconnectCountAfter = reconnectCount;
        } else {
            result.replace = true;
            result.kind = Kind::Tcp;
            result.reconnectCountAfter = reconnectCount + 1;
        }
        return result;
    }
    result.replace = true;
    // With a limit of 3, USB losses at counts 0, 1 and 2 each give a new USB link and counts 1, 2
    // and 3; the loss at 3 switches to TCP, or for isVks to USB after a pause, and counts from 0
    // again.
    if (limitReached) {
        result.kind = isVks ? Kind::UsbHid : Kind::Tcp;
        result.commissioningPause = isVks;
        result.reconnectCountAfter = 0;
    } else {
        result.kind = Kind::UsbHid;
        result.reconnectCountAfter = reconnectCount + 1;
    }
    return result;
}

ControllerConnection::Kind ControllerConnection::kindOf(const ITvConnection* connection)
{
    // A null pointer fails the cast too and so counts as UsbHid.
    return qobject_cast<const TcpConnection*>(connection) ? Kind::Tcp : Kind::UsbHid;
}

ITvConnection* ControllerConnection::shared()
{
    return sharedConnection;
}

void ControllerConnection::setShared(ITvConnection* connection)
{
    sharedConnection = connection;
}

void ControllerConnection::releaseShared()
{
    ITvConnection* connection = sharedConnection;
    // Cleared before the old object is retired, so shared() never returns a connection already
    // being torn down.
    sharedConnection = nullptr;
    retire(connection);
}

void ControllerConnection::retire(ITvConnection* connection)
{
    if (!connection) {
        return;
    }
    // Nothing may reach a plug-in or a device from a link that is gone; the transport's destructor ends its thread.
    connection->disconnect();
    // Deletion waits for the event loop, so a slot called by this very connection can still return
    // through it.
    connection->deleteLater();
}

ITvConnection* ControllerConnection::create(Kind kind)
{
    if (kind == Kind::Tcp) {
        return new TcpConnection(AppConstants::controllerAddress, tcpPort(), nullptr);
    }
    return new UsbHidConnection(vendorId, productId, QString::fromLatin1(productName), nullptr);
}

quint16 ControllerConnection::tcpPort()
{
    return port.load();
}

void ControllerConnection::setTcpPort(quint16 value)
{
    port.store(value);
}
