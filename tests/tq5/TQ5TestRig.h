#pragma once

#include "SimTQ5.h"
#include "SimTQ5HidApi.h"
#include "base/Sleeper.h"
#include "tq5/TQ5Device.h"
#include "tq5/TQ5HidConnection.h"
#include "tq5/TQ5Model.h"

#include <QObject>
#include <QSharedPointer>
#include <QThread>

#include <algorithm>
#include <memory>

// A simulated TQ5 on a simulated USB bus, a device object opened on it and a model, for the TQ5 tests.
namespace TQ5TestRig {

// Pauses of the device layer shrink a hundredfold: a second of the monitor becomes 10 ms.
inline void installFastSleeper()
{
    Sleeper::setSource([](int ms) { QThread::msleep(static_cast<unsigned long>(ms > 0 ? std::max(1, ms / 100) : 0)); });
}

inline QByteArray report(const char* hex)
{
    QByteArray bytes = QByteArray::fromHex(hex);
    bytes.append(QByteArray(65 - bytes.size(), '\0'));
    return bytes;
}

struct Rig
{
    Rig()
        : api(QSharedPointer<SimTQ5HidApi>::create())
        , sim(api->addDevice(QSharedPointer<SimTQ5>::create()))
    {
        installFastSleeper();
    }

    // Opens the first device on the bus and wraps it in a device object with the rig's model.
    TQ5Device* open()
    {
        auto* connection
            = new TQ5HidConnection(SimTQ5HidApi::vendorId, SimTQ5HidApi::productId, QStringLiteral("TQ5V2"), api);
        if (!connection->open()) {
            delete connection;
            return nullptr;
        }
        auto* device = new TQ5Device(connection, &owner);
        device->setModel(&model);
        return device;
    }

    // The requests of one command in the order they were written (65 bytes each, report id first).
    QList<QByteArray> written(quint8 command) const
    {
        QList<QByteArray> out;
        for (const QByteArray& r : api->writtenReports()) {
            if (r.size() > 2 && static_cast<quint8>(r.at(2)) == command) {
                out.append(r);
            }
        }
        return out;
    }

    // Declared so that the device objects (children of owner) go before the bus they close their handles on.
    QSharedPointer<SimTQ5HidApi> api;
    SimTQ5* sim;
    TQ5Model model;
    QObject owner;
};

} // namespace TQ5TestRig
