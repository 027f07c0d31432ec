/*
 * Turns one event group into the text of a C string: each helper walks the group's members by CAN
 * id, keeps those of its kind and returns one lettered section in braces. A generator made by the
 * factory for a known type joins these sections during construction and stores the result as a
 * definition line, which is later written out or turned into nodes. Building an M section also
 * fills two static registries shared by all generators. They therefore have to be cleared before
 * the first generator of a run is created, and the order of creation decides which group owns a
 * KNX input address.
 */
#include "picoc/PicoCEventGroup.h"

#include "base/Bytes.h"
#include "managers/DataPointManager.h"
#include "model/eventgroups/DataPointContainerModel.h"
#include "model/eventgroups/EventGroupModel.h"
#include "model/modules/SimpleRelayActuator.h"
#include "picoc/PicoCCommand.h"
#include "picoc/PicoCEventGroupKnx.h"
#include "picoc/PicoCEventGroupNotification.h"
#include "picoc/PicoCEventGroupShev.h"
#include "picoc/PicoCEventGroupVent.h"
#include "picoc/PicoCEventGroupWeather.h"
#include "picoc/PicoCInterpreter.h"
#include "picoc/PicoCNodeWriter.h"

#include <QDebug>
#include <QMap>
#include <QStringBuilder>

#include <algorithm>

// Filled by knxSection for inputs only. The outer key is the signed module id alone, without the
// CAN id, and an address keeps the name of the first group that listed it.
QHash<int, QHash<int, QStringList>> PicoCEventGroup::knxGroupRegistry;
// Keyed by address alone, without module or CAN id. Entries are appended without a duplicate
// check, so one container can appear several times under an address.
QHash<int, QVector<QSharedPointer<DataPointContainerModel>>> PicoCEventGroup::ventDataPointRegistry;

namespace {

// The two-bit code of a relay function in a relay module's output word.
quint32 relayCode(int function)
{
    // NONE shares code 1 with OPEN. An output that no member of the group names keeps the code 0
    // in the word.
    switch (function) {
    case SimpleRelayActuator::STOP:
        return 3;
    case SimpleRelayActuator::OPEN:
    case SimpleRelayActuator::NONE:
        return 1;
    case SimpleRelayActuator::CLOSE:
        return 2;
    default:
        // Each output owns two bits; a wider value must not switch the neighbouring output.
        return static_cast<quint32>(function) & 0x3U;
    }
}

// The range test relies on RELAY_ONE to RELAY_SIX standing together in the enum; a value inserted
// between them would count as a relay.
bool isRelay(SensorActuator::Type type)
{
    return type == SensorActuator::RELAY || (type >= SensorActuator::RELAY_ONE && type <= SensorActuator::RELAY_SIX);
}

} // namespace

PicoCEventGroup::PicoCEventGroup(QSharedPointer<EventGroupModel> group)
    : group(std::move(group))
{
}

PicoCEventGroup::~PicoCEventGroup() = default;

// A null group must be caught first, because the switch and the constructors of the subclasses
// read the group. The plain generator has no definition lines and so yields no output.
PicoCEventGroup* PicoCEventGroup::create(QSharedPointer<EventGroupModel> group, char canId)
{
    if (!group) {
        return new PicoCEventGroup(group);
    }
    switch (group->getType()) {
    case EventGroupModel::SHEV:
        return new PicoCEventGroupShev(group, canId);
    case EventGroupModel::VENT:
        return new PicoCEventGroupVent(group, canId);
    case EventGroupModel::WEATHER:
        return new PicoCEventGroupWeather(group, canId);
    case EventGroupModel::NOTIFICATION:
        return new PicoCEventGroupNotification(group, canId);
    case EventGroupModel::KNX:
        return new PicoCEventGroupKnx(group, canId);
    default:
        return new PicoCEventGroup(group);
    }
}

// Call this before the generators are created: their constructors already fill the registries, so
// clearing them later would lose the entries of this run.
void PicoCEventGroup::resetRegistries()
{
    knxGroupRegistry.clear();
    ventDataPointRegistry.clear();
}

QVector<PicoCCommand*> PicoCEventGroup::getCommands()
{
    // The nodes are made on the first call and then kept, so later calls return the same pointers.
    // A definition line appended after that would reach writeCommands but not this list.
    if (commands.isEmpty() && !definitionLines.isEmpty()) {
        PicoCNodeWriter writer(this);
        writeCommands(writer);
        commands = writer.nodes();
    }
    return commands;
}

// Leaves the node list untouched, so it works with or without a previous getCommands call.
void PicoCEventGroup::writeCommands(PicoCCodeWriter& out) const
{
    for (const QString& line : definitionLines) {
        out.statement(line);
    }
}

// The base has nothing to define. Each subclass constructor calls its own version by qualified
// name, and each further call would append another definition line.
void PicoCEventGroup::createDefinition() { }

QString PicoCEventGroup::getActuatorSections(int type)
{
    // The three sections walk the same members in the same order; they are sorted once.
    const MembersByCanId actuators = group->getCanIdSortedActuators();
    // The ids come from the same map that is handed on with them, which driveLineSection needs for
    // its unchecked lookup.
    const QVector<char> canIds = sortedCanIds(actuators);
    return driveLineSection(actuators, canIds, type) % relaySection(actuators, canIds)
        % knxSection(QStringLiteral("L"), actuators, canIds, false);
}

// Not a pure getter: the M section it builds also enters addresses in the two registries. A second
// call on the same group leaves the owners alone but appends the vent containers again.
QString PicoCEventGroup::getSensorSection()
{
    // Only the KNX data-point inputs make the section, and a CAN id without one writes nothing: the other members
    // are not sorted in at all.
    MembersByCanId inputs;
    const QVector<SharedSensorActuator> sensors = group->getSensors();
    for (const SharedSensorActuator& sensor : sensors) {
        if (sensor && sensor->type() == SensorActuator::KNX_DATA_POINT_SENSOR) {
            inputs[sensor->canId()].append(sensor);
        }
    }
    return getKnxInputSection(inputs);
}

QString PicoCEventGroup::getDriveLineSection(const MembersByCanId& actuatorsByCanId, int type)
{
    return driveLineSection(actuatorsByCanId, sortedCanIds(actuatorsByCanId), type);
}

// Lists the module ids of the drive lines whose event group type matches. Drive lines on modules 3
// and 5 of CAN id 1 give D{1(3,5)}. A module with two matching drive lines is listed twice.
QString PicoCEventGroup::driveLineSection(const MembersByCanId& actuatorsByCanId, const QVector<char>& canIds, int type)
{
    QString section = QStringLiteral("D{");
    for (char id : canIds) {
        // The iterator is dereferenced without a check, so every id in canIds must be a key of the
        // map.
        const QVector<SharedSensorActuator>& members = *actuatorsByCanId.constFind(id);
        // While this stays true nothing has been written for the CAN id. The id and its opening
        // bracket come with the first match, so an id without matching drive lines leaves no
        // trace.
        bool first = true;
        for (const SharedSensorActuator& actuator : members) {
            if (actuator && actuator->type() == SensorActuator::DRIVE_LINE && actuator->eventGroupType() == type) {
                if (first) {
                    section += PicoCInterpreter::number(Bytes::signedByte(id));
                }
                section += first ? QLatin1Char('(') : QLatin1Char(',');
                section += PicoCInterpreter::number(Bytes::signedByte(actuator->moduleId()));
                first = false;
            }
        }
        if (!first) {
            section += QLatin1Char(')');
        }
    }
    return section % QLatin1Char('}');
}

QString PicoCEventGroup::getRelaySection(const MembersByCanId& actuatorsByCanId)
{
    return relaySection(actuatorsByCanId, sortedCanIds(actuatorsByCanId));
}

// Packs the relay functions of each module into one 32-bit word, two bits per output. On module 2
// of CAN id 1, output 1 with OPEN and output 3 with CLOSE give 1 | (2 << 4) = 33, written as
// R{1[2(33)]}.
QString PicoCEventGroup::relaySection(const MembersByCanId& actuatorsByCanId, const QVector<char>& canIds)
{
    QString section = QStringLiteral("R{");
    for (char id : canIds) {
        // An ordered map, so that modules come out by ascending signed id whatever the order of
        // the members.
        QMap<int, quint32> bitsByModule;
        const auto members = actuatorsByCanId.value(id);
        for (const SharedSensorActuator& actuator : members) {
            if (!actuator || !isRelay(actuator->type())) {
                continue;
            }
            const auto* relay = dynamic_cast<const SimpleRelayActuator*>(actuator.data());
            if (!relay) {
                continue;
            }
            const int moduleId = Bytes::signedByte(actuator->moduleId());
            // The lookup creates the entry with word 0, so the module appears in the section even
            // when none of its outputs gets bits.
            quint32& bits = bitsByModule[moduleId];
            const int output = relay->getOutputId();
            // Sixteen two-bit fields fill the word; any other output number has no place in it.
            if (output < 1 || output > 16) {
                qWarning() << "relay output" << output << "of module" << moduleId << "has no bits in the relay word";
                continue;
            }
            // Output 1 uses bits 0 and 1, output 16 bits 30 and 31. The range check above keeps
            // the shift between 0 and 30.
            bits |= relayCode(relay->getFunction()) << (2 * (output - 1));
        }
        if (bitsByModule.isEmpty()) {
            continue;
        }
        section += PicoCInterpreter::number(Bytes::signedByte(id)) % QLatin1Char('[');
        for (auto it = bitsByModule.constBegin(); it != bitsByModule.constEnd(); ++it) {
            // Bit 31 belongs to output 16, so the cast gives a negative number when that output
            // has code 2 or 3.
            section += PicoCInterpreter::number(it.key()) % QLatin1Char('(')
                % PicoCInterpreter::number(static_cast<int>(it.value())) % QLatin1Char(')');
        }
        section += QLatin1Char(']');
    }
    return section % QLatin1Char('}');
}

QString PicoCEventGroup::getKnxOutputSection(const MembersByCanId& actuatorsByCanId)
{
    return knxSection(QStringLiteral("L"), actuatorsByCanId, sortedCanIds(actuatorsByCanId), false);
}

// Has the side effect on the registries described at getSensorSection, unlike the output variant.
QString PicoCEventGroup::getKnxInputSection(const MembersByCanId& sensorsByCanId)
{
    return knxSection(QStringLiteral("M"), sensorsByCanId, sortedCanIds(sensorsByCanId), true);
}

// Collects the addresses per module and writes each set as a hexadecimal mask: addresses 1 and 3
// on module 2 of CAN id 1 give L{1[2(5)]}. The flag inputs selects the member type, the address
// list of the container, the accepted group types and whether the registries are filled.
QString PicoCEventGroup::knxSection(
    const QString& letter, const MembersByCanId& membersByCanId, const QVector<char>& canIds, bool inputs)
{
    const SensorActuator::Type memberType
        = inputs ? SensorActuator::KNX_DATA_POINT_SENSOR : SensorActuator::KNX_DATA_POINT_ACTUATOR;
    QString section = letter % QLatin1Char('{');
    for (char id : canIds) {
        QMap<int, QVector<int>> addressesByModule;
        const auto members = membersByCanId.value(id);
        for (const SharedSensorActuator& member : members) {
            if (!member || member->type() != memberType) {
                continue;
            }
            const QSharedPointer<DataPointContainerModel> container = knxContainer(member);
            // A member without a usable container is passed over before its module gets an entry,
            // so it cannot make an otherwise empty module appear.
            if (!container) {
                continue;
            }
            const int moduleId = Bytes::signedByte(member->moduleId());
            QVector<int>& list = addressesByModule[moduleId];
            const int groupType = member->eventGroupType();
            const QVector<uint> addresses = inputs ? container->getAddresses() : container->getOutputAddresses();
            for (uint address : addresses) {
                // The firmware knows the addresses 1 to 32 only, one bit each.
                if (address < 1 || address > 32) {
                    qWarning() << "KNX data point" << container->getUiId() << "address" << address
                               << "is outside 1 to 32 and left out of the group definition";
                    continue;
                }
                const int value = static_cast<int>(address);
                // The kind of the container and the group type of the member must agree; an
                // address of a weather container held by a vent member is not listed.
                bool listed = (container->isWeather() && groupType == EventGroupModel::WEATHER)
                    || (container->isNotification() && groupType == EventGroupModel::NOTIFICATION);
                const bool vent = container->isVent() && groupType == EventGroupModel::VENT;
                if (inputs) {
                    listed = listed || vent;
                    if (vent) {
                        // This happens before the duplicate check below, so a second vent
                        // container at an address already listed is still registered.
                        ventDataPointRegistry[value].append(container);
                    }
                } else {
                    // SHEV containers count for outputs only; an input of that kind is never
                    // listed here.
                    listed = listed || vent || (container->isShev() && groupType == EventGroupModel::SHEV);
                }
                if (listed && !list.contains(value)) {
                    list << value;
                }
            }
        }
        if (addressesByModule.isEmpty()) {
            continue;
        }
        section += PicoCInterpreter::number(Bytes::signedByte(id)) % QLatin1Char('[');
        for (auto it = addressesByModule.constBegin(); it != addressesByModule.constEnd(); ++it) {
            if (inputs) {
                // The first group that lists an address of a KNX module answers its telegrams.
                // Changed in place: a copy taken out and put back would copy the module's whole table each time.
                QHash<int, QStringList>& owners = knxGroupRegistry[it.key()];
                for (int address : it.value()) {
                    if (!owners.contains(address)) {
                        // The variable name of the group is stored as owner, so a subclass must
                        // set name before it builds its sections.
                        owners.insert(address, QStringList { name });
                    }
                }
            }
            section
                += PicoCInterpreter::number(it.key()) % QLatin1Char('(') % addressMask(it.value()) % QLatin1Char(')');
        }
        section += QLatin1Char(']');
    }
    return section % QLatin1Char('}');
}

// The text "-1" becomes 4294967295. Text that is no int gives 0 with ok set to false, so callers
// must test ok before using the id.
uint PicoCEventGroup::dataPointUiId(const QString& text, bool* ok)
{
    // Members write their container's id as signed decimal text, so half of all ids read as negative numbers.
    return static_cast<uint>(text.toInt(ok));
}

// Returns null when there is no manager, when the id text is not a number, when no container is
// found or when its mode is not NONE. The caller skips the member in all these cases.
QSharedPointer<DataPointContainerModel> PicoCEventGroup::knxContainer(const SharedSensorActuator& member)
{
    DataPointManager* manager = DataPointManager::instance();
    if (!manager) {
        return {};
    }
    bool ok = false;
    const uint uiId = dataPointUiId(member->uiId(), &ok);
    if (!ok) {
        return {};
    }
    const QSharedPointer<DataPointContainerModel> container = manager->getDataPoint(uiId);
    if (!container || container->getMode() != DataPointContainerModel::NONE) {
        return {};
    }
    return container;
}

QVector<char> PicoCEventGroup::sortedCanIds(const MembersByCanId& membersByCanId)
{
    QVector<char> ids = membersByCanId.keys().toVector();
    // Comparing signed values gives the same order whether the platform's char is signed or not:
    // the byte 0xFF counts as -1 and comes before 1.
    std::sort(ids.begin(), ids.end(), [](char a, char b) { return Bytes::signedByte(a) < Bytes::signedByte(b); });
    return ids;
}

// Addresses 1, 3 and 32 give 80000005, and an empty list gives 0. Repeated addresses change
// nothing, since the bits are combined with OR.
QString PicoCEventGroup::addressMask(const QVector<int>& addresses)
{
    quint32 mask = 0;
    for (int address : addresses) {
        // Without this check the shift below could be negative or exceed 31, which is undefined in
        // C++.
        if (address < 1 || address > 32) {
            qWarning() << "address" << address << "is outside 1 to 32 and has no bit in the mask";
            continue;
        }
        mask |= 1U << (address - 1);
    }
    return QString::number(mask, 16).toUpper();
}

// The definition goes between the quotes unescaped, so it must contain no quote or backslash. The
// name must be set by then, as it is copied into the line here.
void PicoCEventGroup::appendDefinitionLine(const QString& definition)
{
    definitionLines << QString(QStringLiteral("char* ") % name % QStringLiteral("=\"") % definition % QLatin1Char('"'));
}
