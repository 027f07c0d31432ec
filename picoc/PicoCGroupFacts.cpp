/*
 * Keeps per group, keyed by its address, what would otherwise be worked out again and again. The
 * first lookup of a group fills the direction and blocking flags at once; the sensor modules and
 * LED texts wait until they are asked for, and the LED texts pull in the modules on the way. Both
 * late parts have a done flag, so later calls return the stored result and do not notice changes
 * in the group.
 */
#include "picoc/PicoCGroupFacts.h"

#include "model/eventgroups/Vent.h"
#include "model/eventgroups/Weather.h"
#include "model/modules/StandardModuleModel.h"
#include "picoc/PicoCInterpreter.h"

#include <QStringBuilder>

#include <algorithm>

// The group must not be null. The returned reference points into mEntries, so the parts filled
// later are stored there too.
PicoCGroupFacts::Facts& PicoCGroupFacts::of(const QSharedPointer<EventGroupModel>& group)
{
    auto found = mEntries.find(group.data());
    if (found != mEntries.end()) {
        return found.value().facts;
    }
    Entry entry;
    entry.group = group;
    Facts& facts = entry.facts;
    if (group->getType() == EventGroupModel::VENT) {
        const auto* vent = dynamic_cast<const Vent*>(group.data());
        facts.isDirectionInverted = vent && vent->isDirectionInverted();
    } else if (group->getType() == EventGroupModel::WEATHER) {
        const auto* weather = dynamic_cast<const Weather*>(group.data());
        facts.isDirectionInverted = weather && weather->isDirectionInverted();
    }
    facts.group = group.data();
    const QVector<SharedSensorActuator> sensors = group->getSensors();
    for (const SharedSensorActuator& sensor : sensors) {
        if (sensor
            && (sensor->type() == SensorActuator::BLOCK_SENSOR_ONE
                || sensor->type() == SensorActuator::BLOCK_SENSOR_TWO)) {
            facts.hasBlockingSensors = true;
            break;
        }
    }
    // Hands back the stored copy, as the local entry ends here; facts.group stays right because it
    // points to the group, not into the entry.
    return mEntries.insert(group.data(), entry).value().facts;
}

const QHash<int, QVector<int>>& PicoCGroupFacts::sensorModulesOf(Facts& facts)
{
    if (facts.hasSensorModules || !facts.group) {
        return facts.sensorModules;
    }
    // A flag of its own, so a group without CM or SM sensors, whose map stays empty, is not walked
    // again.
    facts.hasSensorModules = true;
    const QVector<SharedSensorActuator> sensors = facts.group->getSensors();
    for (const SharedSensorActuator& sensor : sensors) {
        if (!sensor) {
            continue;
        }
        const int moduleType = sensor->moduleType();
        if (moduleType == StandardModuleModel::CM || moduleType == StandardModuleModel::SM) {
            // The cast gives the same key whether plain char is signed or not: byte 0xFF becomes
            // -1 everywhere.
            QVector<int>& ids = facts.sensorModules[static_cast<signed char>(sensor->canId())];
            const int id = static_cast<signed char>(sensor->moduleId());
            if (!ids.contains(id)) {
                ids << id;
            }
        }
    }
    return facts.sensorModules;
}

QVector<PicoCGroupFacts::LedModules> PicoCGroupFacts::ledModules(const QHash<int, QVector<int>>& sensorModules)
{
    QVector<int> canIds;
    canIds.reserve(sensorModules.size());
    for (auto it = sensorModules.constBegin(); it != sensorModules.constEnd(); ++it) {
        canIds << it.key();
    }
    // A QHash has no fixed order; sorting keeps the order of the LED texts the same from run to
    // run.
    std::sort(canIds.begin(), canIds.end());
    QVector<LedModules> result;
    result.reserve(canIds.size());
    for (int canId : qAsConst(canIds)) {
        const QVector<int>& ids = *sensorModules.constFind(canId);
        if (ids.isEmpty()) {
            continue;
        }
        LedModules leds;
        leds.unit = PicoCInterpreter::number(canId);
        if (ids.size() == 1) {
            const QString start = QStringLiteral("set_led(") % leds.unit % QLatin1Char(',')
                % PicoCInterpreter::number(ids.first()) % QLatin1Char(',');
            leds.alarmStatement = start % QStringLiteral("16388,195)");
            leds.releaseStatement = start % QStringLiteral("4097,195)");
        } else {
            leds.count = PicoCInterpreter::number(ids.size());
            // The 5 covers brackets, equals sign and braces, the 4 per id a comma and up to three
            // characters: ids 1, 2, 5 reserve 1+5+12=18 for the 11 characters of [3]={1,2,5}.
            leds.arrayTail.reserve(leds.count.size() + 5 + 4 * ids.size());
            leds.arrayTail += QLatin1Char('[') % leds.count % QStringLiteral("]={");
            for (int i = 0; i < ids.size(); ++i) {
                if (i > 0) {
                    leds.arrayTail += QLatin1Char(',');
                }
                leds.arrayTail += PicoCInterpreter::number(ids.at(i));
            }
            leds.arrayTail += QLatin1Char('}');
        }
        result << leds;
    }
    return result;
}

const QVector<PicoCGroupFacts::LedModules>& PicoCGroupFacts::ledModules(Facts& facts)
{
    if (!facts.hasLeds) {
        facts.leds = ledModules(sensorModulesOf(facts));
        facts.hasLeds = true;
    }
    return facts.leds;
}
