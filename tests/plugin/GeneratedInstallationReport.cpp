// The report's member lists read against the registries: every group printed, each unit's list of it labelled with
// the unit's name, and every module that holds a member named in that list.
#include "GeneratedInstallation.h"

#include "base/ReportTextDictionary.h"
#include "managers/EventGroupManager.h"
#include "managers/ModuleController.h"
#include "managers/ModuleManager.h"
#include "model/eventgroups/EventGroupModel.h"
#include "model/modules/SensorActuatorCommon.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>

namespace GeneratedInstallation {

namespace {

using S = SensorActuator::Type;
using Group = EventGroupModel;

// The group kinds the report prints, in the order of its pages.
const QList<int> printedKinds { Group::SHEV, Group::WEATHER, Group::VENT, Group::NOTIFICATION, Group::KNX };

// Sensors listed with their module in front. Battery and power failures name no module; of the rest only the types
// a user sees listed by their enumerator do not either.
const QSet<int> namedSensorTypes { S::BREAKING_GLASS_UNIT_OPEN, S::BREAKING_GLASS_UNIT_RESET,
    S::BREAKING_GLASS_UNIT_OPEN_FAILURE, S::BREAKING_GLASS_UNIT_RESET_FAILURE,
    S::BREAKING_GLASS_UNIT_RESET_10_SECONDS_DELAY, S::SMOKE_DETECTOR_FAULT_ONE, S::SMOKE_DETECTOR_FAULT_TWO,
    S::SMOKE_DETECTOR_ONE, S::SMOKE_DETECTOR_TWO, S::VENT_SWITCH_FRONT_PANEL_OPEN, S::VENT_SWITCH_FRONT_PANEL_CLOSE,
    S::VENT_SWITCH_FRONT_PANEL_STOP, S::VENT_SWITCH_EXTERNAL_BUTTON_OPEN, S::VENT_SWITCH_EXTERNAL_BUTTON_CLOSE,
    S::VENT_SWITCH_EXTERNAL_BUTTON_STOP, S::CSM_VENT_SWITCH_EXTERNAL_BUTTON_OPEN,
    S::CSM_VENT_SWITCH_EXTERNAL_BUTTON_CLOSE, S::CSM_VENT_SWITCH_EXTERNAL_BUTTON_STOP, S::RAIN, S::WIND1, S::WIND2,
    S::WIND3, S::DRIVE_LINE_FAILURE, S::BUS_BGU_FAILURE, S::CONTROL_MODULE_RESET_SWITCH, S::BUS_DATA_POINT,
    S::KNX_DATA_POINT_SENSOR, S::ANALOG_INPUT_ONE, S::ANALOG_INPUT_TWO, S::STROKE_INPUT_ONE, S::STROKE_INPUT_TWO,
    S::STROKE_INPUT_THREE, S::STROKE_INPUT_FOUR, S::STROKE_INPUT_FIVE, S::STROKE_INPUT_SIX, S::MAINTENANCE,
    S::NOTIFICATION_CONTACT_ONE, S::NOTIFICATION_CONTACT_TWO, S::KNX_GROUP_ONE, S::KNX_GROUP_TWO, S::KNX_GROUP_THREE,
    S::KNX_GROUP_FOUR, S::KNX_GROUP_FIVE, S::KNX_GROUP_SIX, S::BLOCK_SENSOR_ONE, S::BLOCK_SENSOR_TWO, S::CAN_FAILURE };

// A SHEV group's fault inputs go with their detector or break-glass unit and are not listed on their own.
const QSet<int> unlistedShevSensorTypes { S::BREAKING_GLASS_UNIT_OPEN_FAILURE, S::BREAKING_GLASS_UNIT_RESET_FAILURE,
    S::SMOKE_DETECTOR_FAULT_ONE, S::SMOKE_DETECTOR_FAULT_TWO };

bool namesItsModule(const Group& group, const SharedSensorActuator& member, bool sensor)
{
    const int type = member->type();
    if (sensor) {
        return namedSensorTypes.contains(type)
            && !(group.getType() == Group::SHEV && unlistedShevSensorTypes.contains(type));
    }
    // Drive lines, data points and the relay outputs, which carry their group kind's letters in their name.
    if (type == S::DRIVE_LINE || type == S::KNX_DATA_POINT_ACTUATOR) {
        return true;
    }
    const QString name = member->name();
    return name.contains(QLatin1String("VE")) || name.contains(QLatin1String("SH"))
        || name.contains(QLatin1String("WE")) || name.contains(QLatin1String("NO"))
        || name.contains(QLatin1String("KN"));
}

// A unit is called by its control unit's name as the views show it, or by the default name when it has none.
QString unitName(char canId)
{
    for (const auto& module : ModuleManager::instance()->getModules(canId)) {
        if (module && module->getType() == StandardModuleModel::MM) {
            const QString name = module->getConfigItem(StandardModuleModel::NAME).toString();
            return name.isEmpty() ? ModuleController::defaultControlUnitName()
                                  : ModuleController::shownControlUnitName(name);
        }
    }
    return ModuleController::defaultControlUnitName();
}

QString moduleWord(char canId, char moduleId)
{
    const auto module = ModuleManager::instance()->getModule(canId, moduleId);
    return (module ? module->getModuleName() : QStringLiteral("?"))
        + QString::number(SensorActuatorCommon::signedByte(moduleId));
}

// One member list of a unit as printed: the unit's name in its label, and the text of its members.
struct PrintedList
{
    QString unit;
    QString members;
};

// The member lists of one group's part of the text, by list word and CAN id.
QMap<QPair<QString, int>, PrintedList> printedLists(const QStringList& lines, const QStringList& listWords)
{
    QMap<QPair<QString, int>, PrintedList> lists;
    const QRegularExpression label(
        QStringLiteral("^\\s*(.*)\\((\\d+)\\) - (%1|%2)(.*)$")
            .arg(QRegularExpression::escape(listWords.at(0)), QRegularExpression::escape(listWords.at(1))));
    PrintedList* open = nullptr;
    for (const QString& line : lines) {
        const auto match = label.match(line);
        if (match.hasMatch()) {
            PrintedList& list = lists[{ match.captured(3), match.captured(2).toInt() }];
            list.unit = match.captured(1).trimmed();
            list.members = match.captured(4);
            open = &list;
        } else if (open) {
            open->members += QLatin1Char('\n') + line;
        }
    }
    return lists;
}

} // namespace

QStringList reportDifferences(const QString& text, const QString& project)
{
    ModuleManager* modules = ModuleManager::instance();
    EventGroupManager* manager = EventGroupManager::instance();
    if (!modules || !manager) {
        return { QStringLiteral("no registries") };
    }
    const ReportTextDictionary words;
    const QStringList lines = text.split(QLatin1Char('\n'));
    QStringList differences;

    // Every unit has pages under its name.
    QList<char> canIds = modules->getAllModules().keys();
    std::sort(canIds.begin(), canIds.end());
    for (char canId : canIds) {
        const QString title
            = project + QStringLiteral(" - ") + unitName(canId) + QStringLiteral(" (%1)").arg(int(canId));
        if (!text.contains(title)) {
            differences << QStringLiteral("unit %1 has no page titled \"%2\"").arg(int(canId)).arg(title);
        }
    }

    // The group pages begin with the first page titled by a group kind; each group's part of them ends with its
    // priority, the first of its values.
    QStringList titles;
    for (int kind : printedKinds) {
        titles << project + QStringLiteral(" - ") + words.text(Group::typeKey(kind));
    }
    int first = 0;
    while (first < lines.size() && !titles.contains(lines.at(first).trimmed())) {
        ++first;
    }
    const QRegularExpression priority(QStringLiteral("^\\s*%1\\s+-?\\d+\\s*$")
                                          .arg(QRegularExpression::escape(words.text(QStringLiteral("priority")))));
    QVector<QStringList> parts(1);
    for (int i = first; i < lines.size(); ++i) {
        if (priority.match(lines.at(i)).hasMatch()) {
            parts.append(QStringList());
        } else {
            parts.last() << lines.at(i);
        }
    }
    parts.removeLast();

    QVector<QSharedPointer<Group>> groups;
    for (int kind : printedKinds) {
        for (const auto& group : manager->getEventGroups()) {
            if (group && group->getType() == kind) {
                groups << group;
            }
        }
    }
    if (parts.size() != groups.size()) {
        differences << QStringLiteral("the report prints %1 groups, the installation holds %2")
                           .arg(parts.size())
                           .arg(groups.size());
    }
    const QStringList listWords { QCoreApplication::translate("QTranslator", "#Sensors"),
        QCoreApplication::translate("QTranslator", "#Actuators") };
    for (int i = 0; i < std::min(parts.size(), groups.size()); ++i) {
        const Group& group = *groups.at(i);
        const QString called
            = QStringLiteral("%1 group %2 \"%3\"").arg(Group::typeKey(group.getType())).arg(i + 1).arg(group.getName());
        if (!group.getName().isEmpty() && !parts.at(i).contains(group.getName())) {
            differences << called + QStringLiteral(": its heading is missing");
        }
        const auto printed = printedLists(parts.at(i), listWords);
        for (bool sensor : { true, false }) {
            const QString& listWord = listWords.at(sensor ? 0 : 1);
            const auto members = sensor ? group.getCanIdSortedSensors() : group.getCanIdSortedActuators();
            QList<char> memberUnits = members.keys();
            std::sort(memberUnits.begin(), memberUnits.end());
            for (char canId : memberUnits) {
                const QString where = QStringLiteral("%1: %2 of unit %3").arg(called, listWord).arg(int(canId));
                if (!printed.contains({ listWord, int(canId) })) {
                    differences << where + QStringLiteral(" are not printed");
                    continue;
                }
                const PrintedList& list = printed.value({ listWord, int(canId) });
                const QString name = unitName(canId);
                if (list.unit != name) {
                    differences << where + QStringLiteral(" are labelled \"%1\", not \"%2\"").arg(list.unit, name);
                }
                QStringList named;
                for (const auto& member : members.value(canId)) {
                    const QString word = moduleWord(canId, member->moduleId());
                    if (named.contains(word) || !namesItsModule(group, member, sensor)) {
                        continue;
                    }
                    named << word;
                    const QRegularExpression printedWord(
                        QStringLiteral("(^|\\s)%1(\\s|$)").arg(QRegularExpression::escape(word)));
                    if (!printedWord.match(list.members).hasMatch()) {
                        differences << where + QStringLiteral(" do not name %1").arg(word);
                    }
                }
            }
        }
    }
    return differences;
}

} // namespace GeneratedInstallation
