/*
 * Holds one data point's addresses, settings and four event group flags, and keeps matching sensor
 * and actuator elements in the module that the data point belongs to. Changing a flag, or adding
 * to or clearing an address list, leads to synchronizeGroups, which compares the flags with the
 * elements recorded per group type and creates or drops the difference. Creating needs the module
 * to be in the module registry already, which is why Configuration registers a unit's modules
 * before it reads the data points. The elements themselves are not written by serialize;
 * deserialize builds them again from the flags and address lists.
 */
#include "model/eventgroups/DataPointContainerModel.h"

#include "model/eventgroups/ConfigurationKeys.h"
#include "model/eventgroups/StoredConfigurationForm.h"
#include "model/modules/IModuleRegistry.h"
#include "model/modules/SensorActuatorCommon.h"
#include "model/modules/StandardModuleModel.h"
#include "model/modules/TvActuator.h"
#include "model/modules/TvSensor.h"

#include <QStringList>
#include <QtDebug>
#include <algorithm>

namespace {

// Addresses 3 and 17 give "3, 17"; an empty list gives an empty text.
QString joined(const QVector<uint>& addresses)
{
    QStringList parts;
    for (uint address : addresses) {
        parts.append(QString::number(address));
    }
    return parts.join(QStringLiteral(", "));
}

// Keeps the order and number of the entries. One that does not convert to a number becomes 0,
// which isAddressInRange rejects, but nothing is filtered out here.
QVector<uint> readAddresses(const QVariantList& list)
{
    QVector<uint> result;
    result.reserve(list.size());
    for (const QVariant& address : list) {
        result.append(static_cast<uint>(address.toInt()));
    }
    return result;
}

} // namespace

DataPointContainerModel::DataPointContainerModel(char canId, char moduleId, uint protocol, QString name, uint uiId)
    : QObject(nullptr)
    , mName(std::move(name))
    , mUiId(static_cast<int>(uiId))
    , mCanId(canId)
    , mModuleId(moduleId)
    , mProtocol(static_cast<int>(protocol))
{
    // A bus detector starts as a member of the SHEV group with its own mode and a limit of 30, a
    // KNX data point with a limit of 24 and no group chosen here. Other protocols keep the
    // members' defaults.
    if (mProtocol == BUS_DETECTOR) {
        mMode = BUS_BGU;
        mIsShev = true;
        synchronizeGroups();
        mMaxAddresses = 30;
    } else if (mProtocol == BUS_KNX) {
        mMaxAddresses = 24;
    }
}

// Leaves the data to deserialize, which Configuration::readDataPoint calls straight after
// constructing the container.
DataPointContainerModel::DataPointContainerModel(QObject* parent)
    : QObject(parent)
{
}

void DataPointContainerModel::addAddress(uint address)
{
    // The bound comes from the stored form of the "adr" list, not from mMaxAddresses. A full list
    // drops the new address without a log entry or a result, so a caller notices only by looking
    // at the list. Duplicates are not looked for.
    if (mAddresses.size()
        >= StoredConfigurationForm::bound({ ConfigurationKeys::keyDataPoints, QStringLiteral("adr") })) {
        return;
    }
    mAddresses.append(address);
    synchronizeGroups();
}

void DataPointContainerModel::addOutputAddress(uint address)
{
    // Output addresses are counted apart from the input addresses, against the bound of their own
    // key.
    if (mOutputAddresses.size()
        >= StoredConfigurationForm::bound({ ConfigurationKeys::keyDataPoints, QStringLiteral("oadr") })) {
        return;
    }
    mOutputAddresses.append(address);
    synchronizeGroups();
}

void DataPointContainerModel::clearAddresses()
{
    mAddresses.clear();
    synchronizeGroups();
}

void DataPointContainerModel::clearOutputAddresses()
{
    mOutputAddresses.clear();
    synchronizeGroups();
}

void DataPointContainerModel::removeAddress(int index)
{
    // QVector::remove needs an index inside the list: with two addresses, 0 and 1 pass, while -1
    // and 2 are logged and change nothing.
    if (index < 0 || index >= mAddresses.size()) {
        qCritical() << "trying to delete an address: out of range" << index << mAddresses;
        return;
    }
    mAddresses.remove(index);
}

void DataPointContainerModel::removeOutputAddress(int index)
{
    if (index < 0 || index >= mOutputAddresses.size()) {
        qCritical() << "trying to delete an output address: out of range" << index << mOutputAddresses;
        return;
    }
    mOutputAddresses.remove(index);
}

void DataPointContainerModel::setAddress(int index, uint address)
{
    if (index < 0 || index >= mAddresses.size()) {
        qCritical() << "trying to set an address: out of range" << index << mAddresses;
        return;
    }
    // Replacing an entry does not change whether the list is empty, which is all
    // createGroupEntries asks of it, so no synchronisation is needed.
    mAddresses[index] = address;
}

void DataPointContainerModel::setOutputAddress(int index, uint address)
{
    if (index < 0 || index >= mOutputAddresses.size()) {
        qCritical() << "trying to set an output address: out of range" << index << mOutputAddresses;
        return;
    }
    mOutputAddresses[index] = address;
}

QVector<uint> DataPointContainerModel::getAddresses() const
{
    return mAddresses;
}

QVector<uint> DataPointContainerModel::getOutputAddresses() const
{
    return mOutputAddresses;
}

QString DataPointContainerModel::getAddressesAsString() const
{
    return joined(mAddresses);
}

QString DataPointContainerModel::getOutputAddressesAsString() const
{
    return joined(mOutputAddresses);
}

int DataPointContainerModel::getMaxAddresses() const
{
    return mMaxAddresses;
}

bool DataPointContainerModel::isAddressInRange(uint address) const
{
    // With a limit of 30, addresses 1 and 30 pass, 0 and 31 do not. The max keeps a negative limit
    // from turning into a huge unsigned number; it then admits no address.
    return address >= 1 && address <= static_cast<uint>(std::max(0, mMaxAddresses));
}

void DataPointContainerModel::setIsShev(bool isShev)
{
    mIsShev = isShev;
    synchronizeGroups();
}

void DataPointContainerModel::setIsVent(bool isVent)
{
    mIsVent = isVent;
    synchronizeGroups();
}

void DataPointContainerModel::setIsWeather(bool isWeather)
{
    mIsWeather = isWeather;
    synchronizeGroups();
}

void DataPointContainerModel::setIsNotification(bool isNotification)
{
    mIsNotification = isNotification;
    synchronizeGroups();
}

bool DataPointContainerModel::isShev() const
{
    return mIsShev;
}

bool DataPointContainerModel::isVent() const
{
    return mIsVent;
}

bool DataPointContainerModel::isWeather() const
{
    return mIsWeather;
}

bool DataPointContainerModel::isNotification() const
{
    return mIsNotification;
}

// Maps a group type to its flag. A type without a flag counts as not a member, so no elements
// would be created for it.
bool DataPointContainerModel::isInEventGroup(EventGroupModel::Type type) const
{
    switch (type) {
    case EventGroupModel::SHEV:
        return mIsShev;
    case EventGroupModel::VENT:
        return mIsVent;
    case EventGroupModel::WEATHER:
        return mIsWeather;
    case EventGroupModel::NOTIFICATION:
        return mIsNotification;
    default:
        return false;
    }
}

char DataPointContainerModel::getCanId() const
{
    return mCanId;
}

void DataPointContainerModel::setCanId(char canId)
{
    mCanId = canId;
}

char DataPointContainerModel::getModuleId() const
{
    return mModuleId;
}

QString DataPointContainerModel::getName() const
{
    return mName;
}

void DataPointContainerModel::setName(QString name)
{
    mName = std::move(name);
}

QString DataPointContainerModel::getDescription() const
{
    return mDescription;
}

void DataPointContainerModel::setDescription(QString description)
{
    mDescription = std::move(description);
}

int DataPointContainerModel::getMode() const
{
    return mMode;
}

void DataPointContainerModel::setMode(const int& mode)
{
    mMode = mode;
}

int DataPointContainerModel::getProtocol() const
{
    return mProtocol;
}

int DataPointContainerModel::getUiId() const
{
    return mUiId;
}

int DataPointContainerModel::getVentSwitchMode() const
{
    return mVentSwitchMode;
}

void DataPointContainerModel::setVentSwitchMode(const int& ventSwitchMode)
{
    mVentSwitchMode = ventSwitchMode;
}

// Can be repeated at will: a type that already has its elements is left as it is. The fixed order
// of the types is also the order in which new elements reach the module.
void DataPointContainerModel::synchronizeGroups()
{
    const EventGroupModel::Type order[]
        = { EventGroupModel::SHEV, EventGroupModel::WEATHER, EventGroupModel::VENT, EventGroupModel::NOTIFICATION };
    for (EventGroupModel::Type type : order) {
        if (isInEventGroup(type)) {
            createGroupEntries(type);
        } else {
            dropGroupEntries(type);
        }
    }
}

void DataPointContainerModel::createGroupEntries(EventGroupModel::Type type)
{
    // One element stands for the whole address list of a group type, so only the first address
    // creates a sensor and later ones find it present. Actuators exist for KNX only.
    const bool needSensor = !mAddresses.isEmpty() && !mGroupSensors.contains(type);
    const bool needActuator = !mOutputAddresses.isEmpty() && !mGroupActuators.contains(type) && mProtocol == BUS_KNX;
    if (!needSensor && !needActuator) {
        return;
    }
    if (IModuleRegistry::instance() == nullptr) {
        return;
    }
    // Without the module nothing is recorded in the maps, so a later synchronisation tries again.
    const QSharedPointer<StandardModuleModel> module = IModuleRegistry::instance()->getModule(mCanId, mModuleId);
    if (module.isNull()) {
        return;
    }
    // A BUS_CAN data point gets no sensor, and the KNX condition above already rules out an
    // actuator. A detector's sensor is created for a CM module, that of the remaining protocols
    // for an IMK.
    if (needSensor && mProtocol != BUS_CAN) {
        const bool detector = mProtocol == BUS_DETECTOR;
        const SharedSensorActuator sensor = TvSensor::create(
            detector ? SensorActuator::BUS_DATA_POINT : SensorActuator::KNX_DATA_POINT_SENSOR, mCanId, mModuleId,
            detector ? StandardModuleModel::CM : StandardModuleModel::IMK, type, static_cast<uint>(mUiId));
        // Only an element that was really created is recorded; after a null result the type still
        // counts as lacking one.
        if (!sensor.isNull()) {
            module->addSensor(sensor);
            mGroupSensors.insert(type, sensor);
        }
    }
    if (needActuator) {
        const SharedSensorActuator actuator = TvActuator::create(SensorActuator::KNX_DATA_POINT_ACTUATOR, mCanId,
            mModuleId, StandardModuleModel::IMK, type, static_cast<uint>(mUiId));
        if (!actuator.isNull()) {
            module->addActuator(actuator);
            mGroupActuators.insert(type, actuator);
        }
    }
}

// Forgets the container's own entries and does not call the module. If the flag is set again while
// addresses exist, new elements are created.
void DataPointContainerModel::dropGroupEntries(EventGroupModel::Type type)
{
    mGroupSensors.remove(type);
    mGroupActuators.remove(type);
}

void DataPointContainerModel::deserialize(QVariantMap map)
{
    mDescription = map[QStringLiteral("desc")].toString();
    mName = map[QStringLiteral("name")].toString();
    // The ids and the protocol come before the flags because each synchronisation finds the module
    // by these ids and picks the kind of element by the protocol.
    mCanId = SensorActuatorCommon::lowByte(map[QStringLiteral("cId")].toInt());
    mModuleId = SensorActuatorCommon::lowByte(map[QStringLiteral("mId")].toInt());
    mMode = map[QStringLiteral("mode")].toInt();
    // If a document has both keys, "group" wins; serialize writes only "protocol".
    if (map.contains(QStringLiteral("group"))) {
        // Older documents named the protocol "group".
        mProtocol = map[QStringLiteral("group")].toInt();
    } else {
        mProtocol = map[QStringLiteral("protocol")].toInt();
    }
    // In a new container both address lists are still empty at this point, so the synchronisations
    // after the flags create nothing yet.
    mIsShev = map[QStringLiteral("isShev")].toBool();
    synchronizeGroups();
    mIsVent = map[QStringLiteral("isVent")].toBool();
    synchronizeGroups();
    mIsWeather = map[QStringLiteral("isWeather")].toBool();
    synchronizeGroups();
    mIsNotification = map[QStringLiteral("isNotifi")].toBool();
    synchronizeGroups();
    mVentSwitchMode = map[QStringLiteral("vMode")].toInt();
    // The limit is not part of the document and follows from the protocol: 30 for a bus detector,
    // 24 for everything else.
    mMaxAddresses = mProtocol == BUS_DETECTOR ? 30 : 24;
    mUiId = static_cast<int>(SensorActuatorCommon::readUiId(map[QStringLiteral("uiId")]));

    // The elements carry the ui id, so the lists are read after it; one synchronisation per list gives the same
    // elements as one per address.
    mAddresses = readAddresses(map[QStringLiteral("adr")].toList());
    // For a KNX entry with isShev and isVent set and "adr" holding 3 and 5, this creates two
    // sensors, one per group, not four. A non-empty "oadr" then adds two actuators in the same
    // way.
    synchronizeGroups();
    mOutputAddresses = readAddresses(map[QStringLiteral("oadr")].toList());
    synchronizeGroups();
}

// The keys must match those deserialize reads. The address limit and the group elements are left
// out because reading derives them again.
QVariantMap DataPointContainerModel::serialize()
{
    QVariantMap map;
    map.insert(QStringLiteral("desc"), mDescription);
    map.insert(QStringLiteral("name"), mName);
    map.insert(QStringLiteral("cId"), SensorActuatorCommon::signedByte(mCanId));
    map.insert(QStringLiteral("mId"), SensorActuatorCommon::signedByte(mModuleId));
    map.insert(QStringLiteral("mode"), mMode);
    map.insert(QStringLiteral("protocol"), mProtocol);
    map.insert(QStringLiteral("isShev"), mIsShev);
    map.insert(QStringLiteral("isVent"), mIsVent);
    map.insert(QStringLiteral("isWeather"), mIsWeather);
    map.insert(QStringLiteral("isNotifi"), mIsNotification);
    map.insert(QStringLiteral("vMode"), mVentSwitchMode);
    map.insert(QStringLiteral("uiId"), mUiId);
    QVariantList addresses;
    for (uint address : qAsConst(mAddresses)) {
        addresses.append(address);
    }
    QVariantList outputAddresses;
    for (uint address : qAsConst(mOutputAddresses)) {
        outputAddresses.append(address);
    }
    map.insert(QStringLiteral("adr"), addresses);
    map.insert(QStringLiteral("oadr"), outputAddresses);
    return map;
}
