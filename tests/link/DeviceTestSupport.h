#pragma once

// What the tests of the device against a simulated unit share: the time a request chain may take, one row a
// transport, and a device on a real connection to the simulated unit with its status texts recorded.

#include "SimControlUnit.h"
#include "SimLink.h"
#include "link/Device.h"
#include "managers/ModuleManager.h"

#include <QSignalSpy>
#include <QtTest>
#include <functional>
#include <memory>

Q_DECLARE_METATYPE(SimLink::Kind)

namespace DeviceTestSupport {

// How long a chain of requests may take at the most under the sanitizers; a chain that ends returns at once.
const int chainTimeoutMs = 20000;

// The column "kind" with one row a transport, "tcp" and "hid".
inline void addLinkKindRows()
{
    QTest::addColumn<SimLink::Kind>("kind");
    QTest::newRow("tcp") << SimLink::Tcp;
    QTest::newRow("hid") << SimLink::Hid;
}

// Records each event the device reports as "event <number>", and its value where values is given.
inline void recordEvents(Device* device, QStringList& events, QVariantList* values = nullptr)
{
    QObject::connect(device, qOverload<TvEvents::HardwareEvents, QVariant>(&Device::eventHappened),
        [&events, values](TvEvents::HardwareEvents e, const QVariant& v) {
            events << QStringLiteral("event %1").arg(static_cast<int>(e));
            if (values) {
                values->append(v);
            }
        });
}

// Records each event the device reports by its number, with its value.
inline void recordEventCodes(Device* device, QList<int>& events, QVariantList& values)
{
    QObject::connect(device, qOverload<TvEvents::HardwareEvents, QVariant>(&Device::eventHappened),
        [&events, &values](TvEvents::HardwareEvents e, const QVariant& v) {
            events << static_cast<int>(e);
            values << v;
        });
}

// A simulated unit, a real connection to it and the device on top, with the device's status texts in order.
struct SimDeviceRig
{
    explicit SimDeviceRig(SimLink::Kind kind, const LinkTimings& timings = SimLink::fastTimings())
        : link(kind, timings)
    {
    }

    // Opens the connection and puts a device on it; keepStatus, where given, picks the status texts to record.
    bool openDevice(const std::function<bool(const QString&)>& keepStatus = {})
    {
        if (!link.open()) {
            return false;
        }
        device = std::make_unique<Device>(nullptr, link.connection(), link.timings());
        QObject::connect(device.get(), &Device::newStatusMessage, [this, keepStatus](const QString& m) {
            if (!keepStatus || keepStatus(m)) {
                statuses << m;
            }
        });
        return true;
    }

    // Reads the control-module information, as identification does, so the device knows its CAN id and the
    // unit count; then forgets the requests and status texts this took.
    bool identify()
    {
        QSignalSpy infos(device.get(), &Device::wifiSettingsReady);
        device->requestSystemTime(0);
        const bool ok = infos.wait(chainTimeoutMs) && QTest::qWaitFor([this]() { return !device->isBusy(); });
        link.unit().clearRecords();
        statuses.clear();
        return ok;
    }

    // Requests the unit received since the last clear, probes left out. With collapseRepeats an unanswered request
    // that the TCP transport sends again counts once.
    QList<QByteArray> requests(bool collapseRepeats = true)
    {
        QList<QByteArray> result;
        for (const QByteArray& r : link.unit().receivedRequests()) {
            if (r != QByteArray(1, '\x07') && (!collapseRepeats || result.isEmpty() || result.last() != r)) {
                result << r;
            }
        }
        return result;
    }

    SimLink link;
    std::unique_ptr<Device> device;
    QStringList statuses;
};

// The rig with a device that has been through identification, so it knows its CAN id and the unit count; it records
// the device's events and whether the unit restarted.
struct IdentifiedDeviceRig : SimDeviceRig
{
    explicit IdentifiedDeviceRig(SimLink::Kind kind)
        : SimDeviceRig(kind)
    {
    }

    ~IdentifiedDeviceRig() { device.reset(); }

    bool open()
    {
        if (!openDevice()) {
            return false;
        }
        recordEventCodes(device.get(), events, eventValues);
        QObject::connect(device.get(), &Device::restartSignal, [this]() { restarted = true; });
        return identify();
    }

    // Every request as it arrived, repeats included.
    QList<QByteArray> requests() { return SimDeviceRig::requests(false); }

    QList<int> events;
    QVariantList eventValues;
    bool restarted = false;
};

// The simulated installation of units 1 .. units with a module behind every module id the registry holds for each
// (the control unit is the simulated unit itself); the connected unit is the last.
inline void simulateInstallation(SimControlUnit& sim, ModuleManager& modules, int units)
{
    for (int canId = 1; canId <= units; ++canId) {
        SimUnit unit;
        unit.canId = canId;
        for (const auto& model : modules.getModules(static_cast<char>(canId))) {
            if (model->getType() == StandardModuleModel::MM) {
                continue;
            }
            SimModule m;
            m.moduleId = static_cast<quint8>(model->getModuleId());
            m.type = model->getType();
            m.hardwareRevision = 4;
            m.firmwareVersion = 0x12;
            m.firmwarePatch = 3;
            m.firmwareDate = 0x2F7E;
            unit.modules.insert(m.moduleId, m);
        }
        sim.setUnit(unit);
    }
    sim.setInstallation(units, units);
    sim.setRestartAwayMs(100);
}

} // namespace DeviceTestSupport
