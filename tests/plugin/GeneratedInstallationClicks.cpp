// The matrix clicks and the deletion of a unit, tried on a generated installation as it stands.
#include "GeneratedInstallation.h"

#include "base/TvEvents.h"
#include "managers/EventGroupController.h"
#include "managers/EventGroupManager.h"
#include "managers/ModuleManager.h"
#include "model/eventgroups/EventGroupModel.h"
#include "plugin/AutomationListModel.h"
#include "plugin/Configurator.h"
#include "plugin/MatrixModelFactory.h"

#include <QAbstractItemModel>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSignalSpy>

#include <memory>

namespace GeneratedInstallation {

namespace {

using Group = EventGroupModel;

constexpr int headerRow = 100;

// The members of one group as stored, each as text.
struct Members
{
    QSet<QString> sensors;
    QSet<QString> actuators;
    QList<int> sensorUnits;
    QList<int> actuatorUnits;

    bool operator==(const Members& other) const { return sensors == other.sensors && actuators == other.actuators; }
    bool holdsAllOf(const Members& other) const
    {
        return sensors.contains(other.sensors) && actuators.contains(other.actuators);
    }
};

QString memberText(const QVariant& member)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(member.toMap())).toJson(QJsonDocument::Compact));
}

Members membersOf(Group& group)
{
    Members members;
    const QVariantMap stored = group.serialize();
    for (const QVariant& sensor : stored.value(QStringLiteral("sensors")).toList()) {
        members.sensors.insert(memberText(sensor));
    }
    for (const QVariant& actuator : stored.value(QStringLiteral("actuators")).toList()) {
        members.actuators.insert(memberText(actuator));
    }
    for (const SharedSensorActuator& sensor : group.getSensors()) {
        members.sensorUnits.append(sensor->canId());
    }
    for (const SharedSensorActuator& actuator : group.getActuators()) {
        members.actuatorUnits.append(actuator->canId());
    }
    return members;
}

QMap<int, Members> allMembers()
{
    QMap<int, Members> result;
    for (const auto& controller : EventGroupManager::instance()->getEventGroupControllers()) {
        result.insert(controller->getUiId(), membersOf(*controller->getModel()));
    }
    return result;
}

bool boundRefusal(const QSignalSpy& messages)
{
    for (const QList<QVariant>& message : messages) {
        const QString text = message.value(0).toString();
        if (text.startsWith(QLatin1String("#TimerNumbersBeyondLimit"))
            || text.startsWith(QLatin1String("#UnitConfigurationTooManyGroups"))) {
            return true;
        }
    }
    return false;
}

QVariant read(const QAbstractItemModel& model, int row, const QByteArray& role)
{
    return model.data(model.index(row, 0), model.roleNames().key(role, -1));
}

std::unique_ptr<QAbstractItemModel> cellsOf(
    MatrixModelFactory& matrix, int canId, int moduleId, int uiId, int kind, bool sensors)
{
    QObject* made
        = sensors ? matrix.getSensors(canId, moduleId, uiId, kind) : matrix.getActuators(canId, moduleId, uiId, kind);
    auto* model = qobject_cast<QAbstractItemModel*>(made);
    if (model == nullptr) {
        delete made;
    }
    return std::unique_ptr<QAbstractItemModel>(model);
}

// Whether the enabled cells the predicate picks, over the modules given, are all ticked or all clear, as a toggle
// leaves them; empty when they are, else what is mixed.
QString mixedCells(MatrixModelFactory& matrix, int uiId, int kind, bool sensors, const QList<QPair<int, int>>& modules,
    const std::function<bool(int cell)>& picked)
{
    QSet<bool> seen;
    for (const auto& module : modules) {
        const auto cells = cellsOf(matrix, module.first, module.second, uiId, kind, sensors);
        for (int cell = 0; cells && cell < cells->rowCount(); ++cell) {
            const QVector<int> codes = read(*cells, cell, "types").value<QVector<int>>();
            if (!codes.isEmpty() && picked(cell) && read(*cells, cell, "enabled").toBool()) {
                seen.insert(read(*cells, cell, "checked").toBool());
            }
        }
    }
    return seen.size() > 1 ? QStringLiteral("some cells ticked and some clear") : QString();
}

QList<QPair<int, int>> modulesOf(const QList<int>& canIds)
{
    QList<QPair<int, int>> modules;
    for (int canId : canIds) {
        for (const auto& model : ModuleManager::instance()->getModules(static_cast<char>(canId))) {
            modules.append({ canId, int(model->getModuleId()) });
        }
    }
    return modules;
}

// One click on the group's row or column: a click that meets a bound takes nothing out, and where it adds nothing
// changes nothing at all; any other click leaves its enabled cells all ticked or all clear. A click changes no other
// group, except that a KNX group's drive line leaves the vent groups.
bool checkClick(Configurator& plugin, const QString& what, int uiId, int kind, const std::function<void()>& click,
    const std::function<QString()>& mixed, QStringList& found)
{
    // Building the units' documents aligns the groups with their modules' settings (a break-glass unit's failure
    // input goes with its open input), and an edit that counts timer numbers builds them: aligned first, a click
    // shows only what it changed itself.
    plugin.getCurrentConfigurations(31);
    const QStringList before = canonical();
    const QMap<int, Members> membersBefore = allMembers();
    QSignalSpy messages(&plugin, &Configurator::newStatusMessage);
    click();
    const QMap<int, Members> membersAfter = allMembers();
    const Members own = membersBefore.value(uiId);
    const Members ownAfter = membersAfter.value(uiId);
    const bool refused = boundRefusal(messages);
    if (refused) {
        if (!ownAfter.holdsAllOf(own)) {
            found << what + QStringLiteral(": refused at a bound, and took members out");
        } else if (ownAfter == own && canonical() != before) {
            found << what + QStringLiteral(": refused at a bound, added nothing, and changed something");
        }
    } else {
        const QString cells = mixed();
        if (!cells.isEmpty()) {
            found << what + QStringLiteral(": ") + cells;
        }
    }
    if (kind == Group::KNX) {
        return refused;
    }
    for (auto group = membersBefore.cbegin(); group != membersBefore.cend(); ++group) {
        if (group.key() != uiId && !(membersAfter.value(group.key()) == group.value())) {
            const Members& after = membersAfter[group.key()];
            QStringList changes;
            for (const QString& member : group.value().sensors + group.value().actuators) {
                if (!after.sensors.contains(member) && !after.actuators.contains(member)) {
                    changes << QStringLiteral("- ") + member;
                }
            }
            for (const QString& member : after.sensors + after.actuators) {
                if (!group.value().sensors.contains(member) && !group.value().actuators.contains(member)) {
                    changes << QStringLiteral("+ ") + member;
                }
            }
            found << what + QStringLiteral(": changed group %1 as well: %2").arg(group.key()).arg(changes.join(' '));
        }
    }
    return refused;
}

} // namespace

QStringList clickAndDeleteDifferences(Configurator& plugin)
{
    QStringList found;
    EventGroupManager* groups = EventGroupManager::instance();
    ModuleManager* modules = ModuleManager::instance();
    if (!groups || !modules) {
        return { QStringLiteral("no registries") };
    }
    QList<int> canIds;
    for (char canId : modules->getAllModules().keys()) {
        canIds.append(canId);
    }
    std::sort(canIds.begin(), canIds.end());
    const QList<QPair<int, int>> everyModule = modulesOf(canIds);
    MatrixModelFactory matrix;
    QList<QPair<int, int>> kinds;
    for (const auto& controller : groups->getEventGroupControllers()) {
        kinds.append({ controller->getUiId(), int(controller->getModel()->getType()) });
    }

    // Every header of every group, clicked twice, with the types as the header's model gives them to the view.
    for (const auto& group : qAsConst(kinds)) {
        for (bool sensors : { true, false }) {
            const auto header = cellsOf(matrix, 0, headerRow, group.first, group.second, sensors);
            for (int cell = 0; header && cell < header->rowCount(); ++cell) {
                const QVariant types = read(*header, cell, "types");
                const QVector<int> codes = types.value<QVector<int>>();
                if (codes.isEmpty() || !read(*header, cell, "enabled").toBool()) {
                    continue;
                }
                // Data points are never taken out by a column: its cells need not all be alike.
                const bool dataPoints = codes.contains(SensorActuator::KNX_DATA_POINT_ACTUATOR)
                    || codes.contains(SensorActuator::BUS_DATA_POINT)
                    || codes.contains(SensorActuator::KNX_DATA_POINT_SENSOR);
                for (int click = 1; click <= 2; ++click) {
                    const QString what = QStringLiteral("group %1, %2 header %3, click %4")
                                             .arg(group.first)
                                             .arg(sensors ? "sensor" : "actuator")
                                             .arg(codes.value(0))
                                             .arg(click);
                    checkClick(
                        plugin, what, group.first, group.second,
                        [&] {
                            plugin.uiEventHappened(TvEvents::USER_PRESSED_MATRIX_COLUMN,
                                QVariantList { types, group.first, sensors ? 1 : 0 });
                        },
                        [&]() -> QString {
                            if (dataPoints) {
                                return QString();
                            }
                            return mixedCells(matrix, group.first, group.second, sensors, everyModule,
                                [cell](int other) { return other == cell; });
                        },
                        found);
                }
            }
        }
    }

    // The lowest unit at its timer numbers: a vent group with its stop switch takes every rule it can, and a vent
    // group with one rule and no input yet meets the bound with each of the unit's inputs.
    const int full = canIds.value(0);
    const auto filler = groups->createEventGroup(Group::VENT);
    const auto atTheBound = groups->createEventGroup(Group::VENT);
    const auto stop = modules->getModule(static_cast<char>(full), 0)
                          ->getSensorsFromType(Group::VENT, SensorActuator::CSM_VENT_SWITCH_EXTERNAL_BUTTON_STOP)
                          .value(0);
    if (filler && atTheBound && stop && filler->getModel()->addSensor(stop)) {
        atTheBound->getModel()->setName(QStringLiteral("At the bound"));
        groups->addAutomationRuleTo(atTheBound->getUiId());
        while (groups->addAutomationRuleTo(filler->getUiId())) { }
        kinds.append({ atTheBound->getUiId(), int(Group::VENT) });
    }
    const QList<QPair<int, int>> fullModules = modulesOf({ full });
    for (const auto& group : qAsConst(kinds)) {
        for (const auto& module : fullModules) {
            for (int click = 1; click <= 2; ++click) {
                const QString what = QStringLiteral("group %1, row of unit %2 module %3, click %4")
                                         .arg(group.first)
                                         .arg(module.first)
                                         .arg(module.second)
                                         .arg(click);
                // The click judged is one of the control module's row on the group at the bound while it holds no
                // input of the full unit: the unit is brought to its limit again right before it, since an earlier
                // click (the group's own on another module's row among them) may have freed a number.
                const bool judged = filler && atTheBound && group.first == atTheBound->getUiId() && module.second == 0
                    && !atTheBound->getModel()->containsAnySensorWithCanId(static_cast<char>(full));
                if (judged) {
                    while (groups->addAutomationRuleTo(filler->getUiId())) { }
                }
                const bool refused = checkClick(
                    plugin, what, group.first, group.second,
                    [&] {
                        plugin.uiEventHappened(TvEvents::USER_PRESSED_MATRIX_ROW,
                            QVariantList { module.first, module.second, group.first });
                    },
                    [&]() -> QString {
                        const QString inputs
                            = mixedCells(matrix, group.first, group.second, true, { module }, [](int) { return true; });
                        const QString outputs = mixedCells(
                            matrix, group.first, group.second, false, { module }, [](int) { return true; });
                        // A row's data-point cells are never its own to toggle.
                        return inputs.isEmpty() && outputs.isEmpty() ? QString() : inputs + outputs;
                    },
                    found);
                // The control module's vent switches would give the group's rule a timer number more.
                if (judged && !refused) {
                    found << what + QStringLiteral(": an input of the full unit was not refused");
                }
            }
        }
    }

    // The highest unit deleted: a group goes only when that took the last of a kind of member it had.
    if (canIds.size() > 1) {
        const int deleted = canIds.last();
        plugin.getCurrentConfigurations(31);
        const QMap<int, Members> before = allMembers();
        plugin.uiEventHappened(TvEvents::USER_PRESSED_DELETE_VIRTUAL_CONTROL_UNIT, deleted);
        for (auto group = before.cbegin(); group != before.cend(); ++group) {
            const Members& held = group.value();
            const int sensorsLeft = held.sensorUnits.size() - held.sensorUnits.count(deleted);
            const int actuatorsLeft = held.actuatorUnits.size() - held.actuatorUnits.count(deleted);
            const bool emptied = (!held.sensorUnits.isEmpty() && sensorsLeft == 0)
                || (!held.actuatorUnits.isEmpty() && actuatorsLeft == 0);
            const auto controller = groups->getEventGroupController(group.key());
            if (emptied != controller.isNull()) {
                found << QStringLiteral("unit %1 deleted: group %2 %3")
                             .arg(deleted)
                             .arg(group.key())
                             .arg(emptied ? "was emptied of a kind of member and kept" : "was deleted");
            } else if (controller
                && (controller->getModel()->getSensors().size() != sensorsLeft
                    || controller->getModel()->getActuators().size() != actuatorsLeft)) {
                found << QStringLiteral("unit %1 deleted: group %2 lost members of other units")
                             .arg(deleted)
                             .arg(group.key());
            }
        }
    }
    return found;
}

} // namespace GeneratedInstallation
