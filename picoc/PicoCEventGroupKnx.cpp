/*
 * Builds the definition of a KNX group during construction: the shared actuator sections followed
 * by a K section with one bit mask per KNX module.
 */
#include "picoc/PicoCEventGroupKnx.h"

#include "model/eventgroups/EventGroupModel.h"
#include "picoc/PicoCInterpreter.h"

#include <QMap>
#include <QStringBuilder>

PicoCEventGroupKnx::PicoCEventGroupKnx(QSharedPointer<EventGroupModel> group, char canId)
    : PicoCEventGroup(std::move(group))
{
    // Read through this->group, because the parameter of the same name has already been moved into
    // the base.
    name = PicoCInterpreter::knxPrefix % PicoCInterpreter::number(this->group->getIndex());
    this->canId = canId;
    PicoCEventGroupKnx::createDefinition();
}

void PicoCEventGroupKnx::createDefinition()
{
    appendDefinitionLine(getActuatorSections(EventGroupModel::KNX) % getKnxGroupSection());
}

QString PicoCEventGroupKnx::getKnxGroupSection()
{
    const MembersByCanId sensorsByCanId = group->getCanIdSortedSensors();
    QString section = QStringLiteral("K{");
    for (char id : sortedCanIds(sensorsByCanId)) {
        QMap<int, QVector<int>> typesByModule;
        const auto members = sensorsByCanId.value(id);
        for (const SharedSensorActuator& sensor : members) {
            if (sensor && sensor->eventGroupType() == group->getType()) {
                typesByModule[static_cast<signed char>(sensor->moduleId())] << sensor->type();
            }
        }
        // Written for each CAN id with sensors, even if none matches the group type; the brackets
        // then stay empty.
        section += PicoCInterpreter::number(static_cast<signed char>(id)) % QLatin1Char('[');
        for (auto it = typesByModule.constBegin(); it != typesByModule.constEnd(); ++it) {
            section += getKnxGroupEntry(it.key(), it.value());
        }
        section += QLatin1Char(']');
    }
    return section % QLatin1Char('}');
}

QString PicoCEventGroupKnx::getKnxGroupEntry(int moduleId, QVector<int> sensorTypes)
{
    quint32 mask = 0;
    for (int type : sensorTypes) {
        // KNX_GROUP_ONE sets bit 1 and the next type bit 2, so both together give 6. The & 31
        // keeps the shift within the word, and the 16-bit cut below leaves bit 15 as the highest.
        mask |= 2U << ((type - SensorActuator::KNX_GROUP_ONE) & 31);
    }
    mask &= 0xFFFFU;
    return PicoCInterpreter::number(moduleId) % QLatin1Char('(') % QString::number(mask, 16).toUpper()
        % QLatin1Char(')');
}
