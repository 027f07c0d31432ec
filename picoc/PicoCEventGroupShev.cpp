/*
 * Builds the definition of a SHEV group during construction. The shared actuator sections come
 * first, then the sensor and drive modules of each CAN id (C), the bus detector addresses (B) and
 * finally priority and flags (P). Unlike the other sections, C needs more than the members of the
 * group: it fetches each sensor module from the module manager to read its reset settings, so the
 * modules must be loaded before the generator is created.
 */
#include "picoc/PicoCEventGroupShev.h"

#include "base/Bytes.h"
#include "managers/DataPointManager.h"
#include "managers/ModuleManager.h"
#include "model/eventgroups/DataPointContainerModel.h"
#include "model/eventgroups/EventGroupModel.h"
#include "model/eventgroups/Shev.h"
#include "model/modules/SensorModule.h"
#include "model/modules/StandardModuleModel.h"
#include "picoc/PicoCInterpreter.h"

#include <QDebug>
#include <QStringBuilder>

PicoCEventGroupShev::PicoCEventGroupShev(QSharedPointer<EventGroupModel> group, char canId)
    : PicoCEventGroup(std::move(group))
{
    // Set before the definition is built, since both the definition line and the warning about a
    // left-out module use the name. The parameter is already moved from, hence this->group.
    name = PicoCInterpreter::shevPrefix % PicoCInterpreter::number(this->group->getIndex());
    this->canId = canId;
    PicoCEventGroupShev::createDefinition();
}

void PicoCEventGroupShev::createDefinition()
{
    // Bit 1 stands for the inverted direction and bit 0 for closing on reset, so both together
    // give 3. The value stays 0 if the group is not a Shev object.
    int flags = 0;
    if (const auto* shev = dynamic_cast<const Shev*>(group.data())) {
        if (shev->isDirectionInverted()) {
            flags += 2;
        }
        if (shev->isCloseWhenReset()) {
            flags += 1;
        }
    }
    // Both sensor sections read the same members; they are sorted by CAN id once.
    const MembersByCanId sensorsByCanId = group->getCanIdSortedSensors();
    const QVector<char> canIds = sortedCanIds(sensorsByCanId);
    const QString definition = getActuatorSections(EventGroupModel::SHEV) % sensorSection(sensorsByCanId, canIds)
        % busDetectorSection(sensorsByCanId, canIds) % QStringLiteral("P{")
        % PicoCInterpreter::number(group->getPriority()) % QLatin1Char(',') % PicoCInterpreter::number(flags)
        % QLatin1Char('}');
    appendDefinitionLine(definition);
}

// Replaces the M section of the base, so a SHEV group writes no KNX inputs and adds nothing to the
// registries.
QString PicoCEventGroupShev::getSensorSection()
{
    const MembersByCanId sensorsByCanId = group->getCanIdSortedSensors();
    return sensorSection(sensorsByCanId, sortedCanIds(sensorsByCanId));
}

QString PicoCEventGroupShev::getBusDetectorSection()
{
    const MembersByCanId sensorsByCanId = group->getCanIdSortedSensors();
    return busDetectorSection(sensorsByCanId, sortedCanIds(sensorsByCanId));
}

// Sensor module 2 with reset flags 3 and drive module 4 on CAN id 1 give C{{1[2(3)](4)}}. Each CAN
// id in the list gets an entry, even when both of its lists are empty.
QString PicoCEventGroupShev::sensorSection(const MembersByCanId& sensorsByCanId, const QVector<char>& canIds)
{
    QString section = QStringLiteral("C{");
    for (char id : canIds) {
        QString sensorModules;
        QString driveModules;
        // Several sensors can sit on one SM or CM module, which must be written once. Drive
        // modules are not checked against this list and appear once per matching sensor.
        QVector<int> seen;
        const auto members = sensorsByCanId.value(id);
        for (const SharedSensorActuator& sensor : members) {
            if (!sensor || sensor->eventGroupType() != group->getType()) {
                continue;
            }
            const int moduleId = Bytes::signedByte(sensor->moduleId());
            switch (sensor->moduleType()) {
            case StandardModuleModel::DM:
            case StandardModuleModel::DMX:
            case StandardModuleModel::IDM:
            case StandardModuleModel::ACVM:
            case StandardModuleModel::ACDM:
                // Drive modules are bare numbers and need a comma between them, while each sensor
                // module entry ends with its own closing bracket.
                if (!driveModules.isEmpty()) {
                    driveModules += QLatin1Char(',');
                }
                driveModules += PicoCInterpreter::number(moduleId);
                break;
            case StandardModuleModel::SM:
            case StandardModuleModel::CM: {
                if (seen.contains(moduleId)) {
                    break;
                }
                // Noted before the lookup, so a module that cannot be found is reported once per
                // CAN id and not for each of its sensors.
                seen << moduleId;
                ModuleManager* manager = ModuleManager::instance();
                if (!manager) {
                    break;
                }
                // The lookup takes the raw bytes of the sensor; the signed form of the ids is only
                // for the text.
                const QSharedPointer<StandardModuleModel> module
                    = manager->getModule(sensor->canId(), sensor->moduleId());
                // The entry needs the module's reset settings; without a sensor module there are none to write.
                if (!qSharedPointerDynamicCast<SensorModule>(module)) {
                    qWarning() << "SHEV group" << name << "left out sensor module" << moduleId << "on CAN id"
                               << Bytes::signedByte(sensor->canId())
                               << (module ? "of another class" : "that is missing");
                    break;
                }
                sensorModules += PicoCInterpreter::number(Bytes::signedByte(module->getModuleId())) % QLatin1Char('(')
                    % PicoCInterpreter::number(resetFlags(module)) % QLatin1Char(')');
                break;
            }
            default:
                break;
            }
        }
        section += QLatin1Char('{') % PicoCInterpreter::number(Bytes::signedByte(id)) % QLatin1Char('[') % sensorModules
            % QStringLiteral("](") % driveModules % QStringLiteral(")}");
    }
    return section % QLatin1Char('}');
}

// Detector address 5 and a break-glass unit with address 2 on CAN id 1 give B{1(5,32)}. The
// addresses keep member order, and the group type of the sensor is not tested here.
QString PicoCEventGroupShev::busDetectorSection(const MembersByCanId& sensorsByCanId, const QVector<char>& canIds)
{
    QString section = QStringLiteral("B{");
    bool written = false;
    for (char id : canIds) {
        QVector<int> addresses;
        const auto members = sensorsByCanId.value(id);
        for (const SharedSensorActuator& sensor : members) {
            if (!sensor || sensor->type() != SensorActuator::BUS_DATA_POINT) {
                continue;
            }
            DataPointManager* manager = DataPointManager::instance();
            bool ok = false;
            const uint uiId = dataPointUiId(sensor->uiId(), &ok);
            // Containers of any mode are accepted, unlike in knxContainer, because the mode
            // decides the offset below. A missing manager or an unreadable id ends in a null
            // container, and the member is skipped.
            const QSharedPointer<DataPointContainerModel> container
                = manager && ok ? manager->getDataPoint(uiId) : QSharedPointer<DataPointContainerModel>();
            if (!container) {
                continue;
            }
            // Break-glass units on the bus are numbered after the 30 smoke-detector addresses.
            const int offset = container->getMode() == DataPointContainerModel::BUS_BGU ? 30 : 0;
            const auto addressList = container->getAddresses();
            for (uint address : addressList) {
                const int value = static_cast<int>(address) + offset;
                // Compared after the offset is added, so a detector and a break-glass unit that
                // both have address 2 are kept as 2 and 32.
                if (!addresses.contains(value)) {
                    addresses << value;
                }
            }
        }
        if (addresses.isEmpty()) {
            continue;
        }
        // A flag and not the loop position decides on the comma, because CAN ids without addresses
        // are skipped and may come first.
        if (written) {
            section += QLatin1Char(',');
        }
        written = true;
        QStringList texts;
        for (int address : addresses) {
            texts << PicoCInterpreter::number(address);
        }
        section += PicoCInterpreter::number(Bytes::signedByte(id)) % QLatin1Char('(') % texts.join(QLatin1Char(','))
            % QLatin1Char(')');
    }
    return section % QLatin1Char('}');
}

// Packs four settings of a sensor module into one number, a bit for each that has the value tested
// for. Line reset and reset duration alone give 1 + 4 = 5. The module must not be null;
// sensorSection checks that before the call.
int PicoCEventGroupShev::resetFlags(const QSharedPointer<StandardModuleModel>& module)
{
    int flags = 0;
    if (module->getConfigItem(StandardModuleModel::CM_SD_LINE_RESET).toInt()
        == StandardModuleModel::BGU_CLOSE_RESET_AND_FRONT_BTN_DOES_RESET) {
        flags |= 1;
    }
    if (module->getConfigItem(StandardModuleModel::CM_ALARM_RESET).toInt()
        == StandardModuleModel::BGU_CLOSE_RESET_AND_FRONT_BTN_DOES_RESET) {
        flags |= 2;
    }
    // The duration is compared with its own constant, while the two reset settings above share
    // one.
    if (module->getConfigItem(StandardModuleModel::CM_ALARM_RESET_DURATION).toInt()
        == StandardModuleModel::SHEV_10_SEC_OVERRIDE) {
        flags |= 4;
    }
    if (module->getConfigItem(StandardModuleModel::CM_BREAK_GLASS_UNIT_EMG_CLOSE_SURVEILLANCE).toInt()
        == StandardModuleModel::SHOW_FAILURE_AND_EVALUATE_SMOKE_DETECTORS) {
        flags |= 8;
    }
    return flags;
}
