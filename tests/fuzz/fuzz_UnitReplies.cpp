// Replies of a unit as the KLV5200 plug-in reads them, through the scripted connection the device tests use: the
// first byte picks the chain, the rest is cut into replies (two length bytes, then the reply), one per request.
// What the device hands on goes where the plug-in puts it: live values into the module registry and the views'
// sections, the report's cover texts into their model (and back into the text the units keep), the control
// module's firmware answer into the comparison with the program's image, module lists into the registry.
#include "FuzzSupport.h"
#include "SimScriptedConnection.h"
#include "link/ConfigurationDeviceModels.h"
#include "link/Device.h"
#include "link/LinkTimings.h"
#include "managers/DataPointManager.h"
#include "managers/EventGroupManager.h"
#include "managers/FirmwareManager.h"
#include "managers/LiveDataPoller.h"
#include "managers/ModuleManager.h"
#include "model/eventgroups/Configuration.h"
#include "model/modules/BatteryPacks.h"
#include "report/MetaDataModel.h"

#include <QThread>
#include <QVersionNumber>

namespace {

constexpr int maxRequests = 400;
constexpr int maxRounds = 20000;
constexpr int maxQuietRounds = 60;

// The connected unit's modules: monitoring, power, control, sensor and two drive modules.
const QVector<int> unitModules { StandardModuleModel::MM, StandardModuleModel::PM, StandardModuleModel::CM,
    StandardModuleModel::SM, StandardModuleModel::DM, StandardModuleModel::DM };

// The cover texts must come back unchanged from the text the plug-in writes to the units.
void checkCoverTexts(const QByteArray& text)
{
    MetaDataModel read(nullptr);
    read.readUnitText(text);
    MetaDataModel again(nullptr);
    again.readUnitText(MetaDataModel::unitText(read.project(), read.customer(), read.constructor(), read.object(),
        read.serviceDate(), read.serviceRepresentative()));
    if (again.project() != read.project() || again.customer() != read.customer()
        || again.constructor() != read.constructor() || again.object() != read.object()
        || again.serviceDate() != read.serviceDate() || again.serviceRepresentative() != read.serviceRepresentative()) {
        __builtin_trap();
    }
}

// What the plug-in makes of the control module's answer: the firmware comparison and the unit it found.
void compareFirmware(const QHash<StandardModuleModel::ConfigItems, QVariant>& infos)
{
    const QVersionNumber installed
        = QVersionNumber::fromString(infos.value(StandardModuleModel::FIRMWARE_VERSION).toString());
    const QDate installedDate = infos.value(StandardModuleModel::FIRMWARE_DATE).toDate();
    if (installed.segmentCount() > 0 && installedDate.isValid()) {
        FirmwareManager::isUpToDate(installed, installedDate, QVersionNumber(2, 3, 5), QStringLiteral("30.11.2023"));
    }
    infos.value(StandardModuleModel::CM_MAINTENANCE_DATE_TIME).toDate();
    infos.value(StandardModuleModel::MM_CAN_ADDRESS).toInt();
    infos.value(StandardModuleModel::MM_CAN_LAST_ADDRESS).toInt();
}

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
        modules.createModules(0, 0, unitModules);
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
        // Every pause of the chains as short as it goes; the retry counts stay, so chains still end.
        Device device(nullptr, &connection, LinkTimings().scaled(0.0));
        device.setModels(QSharedPointer<ConfigurationDeviceModels>::create());
        QObject::connect(&device, &Device::liveDataChanged, &modules, &ModuleManager::onLiveDataChanged);
        QObject::connect(
            &device, &Device::sendAllLiveData, [](const QHash<char, QVariantMap>& values, char canId, bool) {
                for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
                    LiveDataPoller::sectionMessages(canId, it.key(), it.value());
                }
            });
        QObject::connect(&device, &Device::reportMetaDataReady, &checkCoverTexts);
        QObject::connect(&device, &Device::moduleInfosReady, &compareFirmware);

        switch (quint8(input.at(0)) % 6) {
        case 0: {
            const auto unit = QSharedPointer<Configuration>::create(
                modules.getModules(0), groups.getEventGroupsOfCanId(0), dataPoints.getDataPointsOfCanId(0));
            device.getAllLiveData({ unit });
            break;
        }
        case 1: {
            // The drive module the views poll; its id as the registry gave it.
            const auto polled = modules.getModules(0).value(unitModules.size() - 1);
            device.onGetLiveData(0, polled ? polled->getModuleId() : 0);
            break;
        }
        case 2:
            device.readReportMetaData(0);
            break;
        case 3:
            device.checkForBootloader(0, false);
            break;
        case 4:
            device.getModuleParameter(0);
            break;
        default:
            device.setIsLoadingForBackup(true);
            device.loadConfiguration();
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
