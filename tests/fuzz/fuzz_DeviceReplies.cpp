// Replies of a unit to the device's reading chains, through the scripted connection the device tests use: the
// first byte picks the chain, the rest is cut into replies (two length bytes, then the reply), one per request.
#include "FuzzSupport.h"
#include "SimScriptedConnection.h"
#include "link/ConfigurationDeviceModels.h"
#include "link/Device.h"
#include "link/LinkTimings.h"
#include "managers/DataPointManager.h"
#include "managers/EventGroupManager.h"
#include "managers/ModuleManager.h"
#include "model/modules/BatteryPacks.h"

#include <QElapsedTimer>
#include <QThread>

namespace {

// Every pause of the chains as short as it goes; the retry counts stay, so chains still end.
LinkTimings fuzzTimings()
{
    return LinkTimings().scaled(0.0);
}

constexpr int maxRequests = 400;
constexpr int maxRounds = 20000;
constexpr int maxQuietRounds = 60;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzSupport::setUp(argc, argv);
    // The catalogue the power modules take their defaults from, as the program holds it.
    static BatteryPacks batteryPacks(nullptr);
    ITvConnection::registerMetaTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) {
        return 0;
    }
    const QByteArray input = FuzzSupport::bytes(data, size);
    int pos = 1;
    int requests = 0;
    {
        ModuleManager modules(nullptr);
        EventGroupManager groups(nullptr);
        DataPointManager dataPoints(nullptr);
        SimScriptedConnection connection;
        connection.setScript([&](const QByteArray&) {
            if (++requests > maxRequests || pos >= input.size()) {
                return SimScriptedConnection::error();
            }
            const int length = (quint8(input.at(pos)) << 8) | (pos + 1 < input.size() ? quint8(input.at(pos + 1)) : 0);
            const QByteArray reply = input.mid(pos + 2, length);
            pos += 2 + reply.size();
            return SimScriptedConnection::result(reply);
        });
        Device device(nullptr, &connection, fuzzTimings());
        device.setModels(QSharedPointer<ConfigurationDeviceModels>::create());

        switch (quint8(input.at(0)) % 5) {
        case 0:
            device.loadConfiguration();
            break;
        case 1:
            device.getLiveLog(0);
            break;
        case 2:
            device.readReportMetaData(0);
            break;
        case 3:
            device.checkForBootloader(0, false);
            break;
        default:
            device.requestSystemTime(0);
            break;
        }
        // The chains run on queued callbacks and short timers; once no request has come for a while (many times
        // the longest pause of the chains), the input is done.
        int lastRequests = -1;
        int quietRounds = 0;
        for (int round = 0; round < maxRounds && quietRounds < maxQuietRounds; ++round) {
            QCoreApplication::processEvents();
            quietRounds = requests == lastRequests ? quietRounds + 1 : 0;
            lastRequests = requests;
            QThread::usleep(50);
        }
    }
    ModuleManager::setInstance(nullptr);
    EventGroupManager::setInstance(nullptr);
    DataPointManager::setInstance(nullptr);
    FuzzSupport::settle();
    return 0;
}
