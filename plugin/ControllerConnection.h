#pragma once

#include <QObject>
#include <QtGlobal>

class ITvConnection;

// The one connection to the control unit that the whole process shares: the first KLV5200 plug-in creates it,
// every later one takes it over, and it outlives them all. This class holds it and knows which connection
// replaces a lost one.
class ControllerConnection
{
public:
    enum class Kind
    {
        UsbHid,
        Tcp
    };

    // What follows the loss of the current link.
    struct Replacement
    {
        // false: the same object stays and is watched again.
        bool replace = false;
        Kind kind = Kind::UsbHid;
        // The commissioning tool waits before it opens USB HID again.
        bool commissioningPause = false;
        int reconnectCountAfter = 0;
    };

    // USB HID identity of the control module.
    static constexpr quint16 vendorId = 0x0483;
    static constexpr quint16 productId = 0x5750;
    static constexpr const char* productName = "KLV5200CM2";
    static constexpr quint16 defaultTcpPort = 9876;

    static Replacement replacementFor(Kind current, int reconnectCount, int reconnectLimit, bool isVks);
    static Kind kindOf(const ITvConnection* connection);

    // The shared connection; null before the first plug-in and while a replacement waits for its pause.
    static ITvConnection* shared();
    // Stores connection as the shared one; the object it held before is not touched.
    static void setShared(ITvConnection* connection);
    // Cuts every signal of the shared connection, stops it and deletes it (its thread ends with it).
    static void releaseShared();
    // The same for a connection that is no longer the shared one.
    static void retire(ITvConnection* connection);

    // New connections, without parent, to the control module over USB HID or to the controller address over TCP.
    static ITvConnection* create(Kind kind);

    // Port of the TCP link; the unit listens on 9876, tests point it at their simulated unit.
    static quint16 tcpPort();
    static void setTcpPort(quint16 port);
};
