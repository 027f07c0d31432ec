#include "picoc/PicoCGroupFacts.h"

#include "model/modules/StandardModuleModel.h"

PicoCGroupFacts::Facts& PicoCGroupFacts::of(const QSharedPointer<EventGroupModel>& group)
{
    auto found = mEntries.find(group.data());
    if (found != mEntries.end()) {
        return found.value().facts;
    }
    Entry entry;
    entry.group = group;
    Facts& facts = entry.facts;
    const QVector<SharedSensorActuator> sensors = group->getSensors();
    for (const SharedSensorActuator& sensor : sensors) {
        if (!sensor) {
            continue;
        }
        const int moduleType = sensor->moduleType();
        if (moduleType == StandardModuleModel::CM || moduleType == StandardModuleModel::SM) {
            QVector<int>& ids = facts.sensorModules[static_cast<signed char>(sensor->canId())];
            const int id = static_cast<signed char>(sensor->moduleId());
            if (!ids.contains(id)) {
                ids << id;
            }
        }
        if (sensor->type() == SensorActuator::BLOCK_SENSOR_ONE || sensor->type() == SensorActuator::BLOCK_SENSOR_TWO) {
            facts.hasBlockingSensors = true;
        }
    }
    return mEntries.insert(group.data(), entry).value().facts;
}
