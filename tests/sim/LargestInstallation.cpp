/*
 * Builds a full set of modules, data points and event groups in registries the caller owns, and
 * turns one unit's share of them into a JSON document. The steps in build() depend on each other:
 * modules come first, because the data points are placed on them, the default groups are loaded
 * from them and the further groups take their actuators and sensors from them. unitDocument()
 * reads the same three registries, so it has content only after build() has run on them.
 */
#include "LargestInstallation.h"

#include "link/Device.h"
#include "link/JsonInterpreter.h"
#include "managers/DataPointManager.h"
#include "managers/EventGroupManager.h"
#include "managers/ModuleManager.h"
#include "model/eventgroups/Configuration.h"
#include "model/eventgroups/Vent.h"

#include <QHash>
#include <QSet>

namespace LargestInstallation {

using Type = StandardModuleModel::ModuleType;

// Control unit, power module, control module and 47 more: sensor, drive, intelligent drive, weather, relay, KNX and
// drive-line modules.
QVector<int> fullModuleSet()
{
    QVector<int> set { Type::MM, Type::PM, Type::CM };
    const QVector<QPair<Type, int>> more { { Type::SM, 4 }, { Type::DM, 20 }, { Type::IDM, 10 }, { Type::ACVM, 4 },
        { Type::WM, 1 }, { Type::RM6, 4 }, { Type::IMK, 2 }, { Type::KXM, 2 } };
    for (const auto& entry : more) {
        for (int i = 0; i < entry.second; ++i) {
            set.append(entry.first);
        }
    }
    return set;
}

int modulesPerUnit()
{
    // Counted from the list, so it follows changes there: 3 fixed modules and 4 + 20 + 10 + 4 + 1
    // + 4 + 2 + 2 = 47 more make 50. A different set passed to build() does not change this
    // number.
    return fullModuleSet().size();
}

QVector<int> reportableModuleSet()
{
    QVector<int> set = fullModuleSet();
    // Only appends: the order of the full set stays, and a set already at the limit is returned
    // unchanged.
    while (set.size() < Device::maxModulesPerUnit) {
        set.append(Type::IDM);
    }
    return set;
}

void build(ModuleManager& modules, EventGroupManager& groups, DataPointManager& dataPoints, int units,
    const QVector<int>& moduleSet)
{
    for (int canId = 1; canId <= units; ++canId) {
        modules.createModules(static_cast<char>(canId), static_cast<char>(units), moduleSet);
    }
    const auto all = modules.getAllModules();
    for (auto unit = all.cbegin(); unit != all.cend(); ++unit) {
        for (const auto& module : unit.value()) {
            if (module->getType() == Type::IMK) {
                auto knx = dataPoints.addContainer(
                    unit.key(), module->getModuleId(), DataPointContainerModel::BUS_KNX, QStringLiteral("KNX"));
                knx->getModel()->addAddress(1);
                knx->getModel()->addOutputAddress(2);
                knx->getModel()->setIsVent(true);
                // One KNX data point per unit is enough: the full set has two IMK modules, and
                // without the break each would get its own. A module set without IMK gets none.
                break;
            }
        }
        dataPoints.addContainer(unit.key(), 0, DataPointContainerModel::BUS_DETECTOR, QStringLiteral("HSE"));
    }
    groups.loadAllEventGroupDefaults(all);
    // A unit's program carries at most this many rule numbers, and a save refuses more: with few units, where every
    // group has members in each of them, only the first groups get their rules.
    constexpr int ruleNumbersPerUnit = 128;
    QHash<int, int> rulesOfUnit;
    for (int i = 0; i < furtherGroups; ++i) {
        auto controller = groups.createEventGroup(EventGroupModel::VENT);
        auto* vent = dynamic_cast<Vent*>(controller->getModel().data());
        vent->setName(QStringLiteral("Lüftung %1").arg(i));
        // A set, because the three numbers can coincide and a unit must be charged only once per
        // group. With 30 units group 0 lands on 1, 8 and 15; with 7 units all three steps give
        // unit 1.
        QSet<int> memberUnits;
        for (int k = 0; k < 3; ++k) {
            memberUnits.insert(1 + (i + k * 7) % units);
        }
        // All member units are checked before any is charged, so a group gets all its rules or
        // none. With one unit, groups 0 to 31 use up 32 * 4 = 128 numbers and group 32 stays
        // without rules.
        bool rulesFit = true;
        for (int canId : qAsConst(memberUnits)) {
            rulesFit = rulesFit && rulesOfUnit.value(canId) + rulesPerGroup <= ruleNumbersPerUnit;
        }
        for (int canId : qAsConst(memberUnits)) {
            rulesOfUnit[canId] += rulesFit ? rulesPerGroup : 0;
        }
        for (int r = 0; rulesFit && r < rulesPerGroup; ++r) {
            AutomationRule rule;
            rule.setCommand(1 + r % 3);
            // The four rules run at 6:00, 7:15, 8:30 and 9:45; a fifth would reach minute 60.
            rule.setHour(6 + r);
            rule.setMinute(15 * r);
            vent->addRule(rule);
        }
        // Members from three units.
        for (int k = 0; k < 3; ++k) {
            // Must be the same formula as for memberUnits above, or the rules would be charged to
            // units that are not members. The drive's module id also depends on k, so steps that
            // meet in one unit pick different drives.
            const char canId = static_cast<char>(1 + (i + k * 7) % units);
            for (const auto& module : modules.getModules(canId)) {
                if (module->getType() == Type::DM && module->getModuleId() == 3 + k) {
                    vent->addActuator(module->getActuator(EventGroupModel::VENT, SensorActuator::DRIVE_LINE));
                }
                if (module->getType() == Type::CM) {
                    vent->addSensor(module
                                        ->getSensorsFromType(
                                            EventGroupModel::VENT, SensorActuator::CSM_VENT_SWITCH_EXTERNAL_BUTTON_OPEN)
                                        .value(0));
                }
            }
        }
    }
}

QByteArray unitDocument(ModuleManager& modules, EventGroupManager& groups, DataPointManager& dataPoints, char canId)
{
    Configuration document(
        modules.getModules(canId), groups.getEventGroupsOfCanId(canId), dataPoints.getDataPointsOfCanId(canId));
    return JsonInterpreter::fromVariantMap(document.serialize());
}

} // namespace LargestInstallation
