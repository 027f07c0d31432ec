#include "GeneratedInstallation.h"

#include "base/TvEvents.h"
#include "managers/DataPointManager.h"
#include "managers/EventGroupController.h"
#include "managers/EventGroupManager.h"
#include "managers/ModuleManager.h"
#include "model/eventgroups/DataPointContainerModel.h"
#include "model/eventgroups/EventGroupModel.h"
#include "model/eventgroups/Vent.h"
#include "plugin/AutomationListModel.h"
#include "plugin/Configurator.h"
#include "plugin/MatrixModelFactory.h"
#include "plugin/SensorActuatorListModel.h"

#include <QAbstractItemModel>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSignalSpy>

#include <algorithm>
#include <memory>

namespace GeneratedInstallation {

namespace {

using Type = StandardModuleModel::ModuleType;
using Group = EventGroupModel;

// The bus modules a generated unit draws from.
const QVector<int> busModules { Type::SM, Type::DM, Type::DM, Type::IDM, Type::WM, Type::RM6, Type::CCC };

// The group kinds a user adds; each of the matrix kinds edits its members in the matrix.
const QVector<int> groupKinds { Group::SHEV, Group::VENT, Group::WEATHER, Group::NOTIFICATION, Group::KNX };

// Settings the views offer per kind, each with values the views let the user pick.
struct Setting
{
    int kind;
    int item;
    QVector<int> values;
};
const QVector<Setting> settings {
    { Group::SHEV, Group::OPEN_DELAY, { 0, 5, 60 } },
    { Group::SHEV, Group::CLOSE_DELAY, { 0, 10, 120 } },
    { Group::SHEV, Group::SHEV_IS_CLOSE_WHEN_RESET, { 0, 1 } },
    { Group::SHEV, Group::SHEV_CAN_RESET_SHEV, { 0, 1 } },
    { Group::VENT, Group::OPEN_DELAY, { 0, 30 } },
    { Group::VENT, Group::VENT_OPENING_SPEED, { 30, 70, 100 } },
    { Group::VENT, Group::VENT_CLOSING_SPEED, { 40, 100 } },
    { Group::VENT, Group::VENT_OPENING_STREAK, { 20, 50, 100 } },
    { Group::VENT, Group::VENT_CLOSING_STREAK, { 0, 10 } },
    { Group::VENT, Group::VENT_IS_DIRECTION_INVERTED, { 0, 1 } },
    { Group::WEATHER, Group::WEATHER_CLOSING_SPEED, { 50, 100 } },
    { Group::WEATHER, Group::WEATHER_CLOSING_STREAK, { 0, 30 } },
    { Group::NOTIFICATION, Group::NOTIFICATION_DELAY, { 0, 60 } },
    { Group::NOTIFICATION, Group::NOTIFICATION_IS_SWITCHING_DIRECTION_INVERTED, { 0, 1 } },
};

// Names as users give them: some groups keep the view's default name, and names repeat.
const QStringList names { QString(), QStringLiteral("Hall"), QStringLiteral("Stairs"), QStringLiteral("Hall"),
    QStringLiteral("Notificationgroup 2") };

QString kindName(int kind)
{
    return Group::typeKey(kind);
}

// A value as sorted JSON text.
QString text(const QVariant& value)
{
    const QJsonValue json = QJsonValue::fromVariant(value);
    if (json.isObject()) {
        return QString::fromUtf8(QJsonDocument(json.toObject()).toJson(QJsonDocument::Compact));
    }
    if (json.isArray()) {
        return QString::fromUtf8(QJsonDocument(json.toArray()).toJson(QJsonDocument::Compact));
    }
    return json.toVariant().toString();
}

// The members of a stored group in an order of their own: their stored order is not part of what the user made.
QVariantList sorted(const QVariantList& members)
{
    QVector<QPair<QString, QVariant>> keyed;
    for (const QVariant& member : members) {
        keyed.append({ text(member), member });
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QVariantList result;
    for (const auto& member : keyed) {
        result.append(member.second);
    }
    return result;
}

} // namespace

QString Edit::describe() const
{
    switch (kind) {
    case NewGroup:
        return QStringLiteral("group %1: new %2 group").arg(group).arg(kindName(value));
    case Name:
        return QStringLiteral("group %1 named \"%2\"").arg(group).arg(text);
    case Sensor:
        return QStringLiteral("group %1 sensor cell %2 of unit %3 module %4")
            .arg(group)
            .arg(row)
            .arg(canId)
            .arg(moduleId);
    case Actuator:
        return QStringLiteral("group %1 actuator cell %2 of unit %3 module %4")
            .arg(group)
            .arg(row)
            .arg(canId)
            .arg(moduleId);
    case Setting:
        return QStringLiteral("group %1 setting %2 = %3").arg(group).arg(item).arg(value);
    case Rule:
        return QStringLiteral("group %1 rule at %2 h").arg(group).arg(value);
    case Relay:
        return QStringLiteral("group %1 relay output of unit %2 module %3").arg(group).arg(canId).arg(moduleId);
    }
    return QString();
}

QString Installation::describe() const
{
    QStringList lines;
    for (auto unit = units.cbegin(); unit != units.cend(); ++unit) {
        QStringList types;
        for (int type : unit.value()) {
            types << QString::number(type);
        }
        lines << QStringLiteral("unit %1: modules %2").arg(unit.key()).arg(types.join(' '));
    }
    if (loneAddress != 0) {
        lines << QStringLiteral("the lone unit at CAN address %1").arg(loneAddress);
    }
    for (const Edit& edit : edits) {
        lines << edit.describe();
    }
    return lines.join('\n');
}

Installation generate(quint32 seed, int maxUnits)
{
    QRandomGenerator random(seed);
    Installation installation;
    const int unitCount = 1 + int(random.bounded(quint32(std::max(maxUnits, 1))));
    // A lone unit is CAN id 0; several are numbered from 1.
    const bool lone = unitCount == 1 && random.bounded(2) == 0;
    for (int unit = 0; unit < unitCount; ++unit) {
        QVector<int> types { Type::MM };
        if (random.bounded(3) != 0) {
            types << Type::PM;
        }
        types << Type::CM;
        const int bus = int(random.bounded(1, 4));
        for (int i = 0; i < bus; ++i) {
            types << busModules.at(int(random.bounded(quint32(busModules.size()))));
        }
        installation.units.insert(lone ? 0 : unit + 1, types);
    }

    // Groups of every kind, some left without members or without sensors, as a user leaves them while working.
    const int groupCount = int(random.bounded(2, 7));
    QVector<int> kinds;
    for (int group = 0; group < groupCount; ++group) {
        const int kind = groupKinds.at(int(random.bounded(quint32(groupKinds.size()))));
        kinds << kind;
        Edit added;
        added.kind = Edit::NewGroup;
        added.group = group;
        added.value = kind;
        installation.edits << added;
    }
    const QList<int> canIds = installation.units.keys();
    for (int group = 0; group < groupCount; ++group) {
        Edit name;
        name.kind = Edit::Name;
        name.group = group;
        name.text = names.at(int(random.bounded(quint32(names.size()))));
        if (!name.text.isEmpty()) {
            installation.edits << name;
        }
        const int shape = int(random.bounded(4)); // 0: no members, 1: actuators only, 2: sensors only, 3: both
        for (int side : { 0, 1 }) {
            if (!(shape & (side ? 2 : 1))) {
                continue;
            }
            const int members = int(random.bounded(1, 4));
            for (int i = 0; i < members; ++i) {
                Edit member;
                member.kind = side ? Edit::Sensor : Edit::Actuator;
                member.group = group;
                member.canId = canIds.at(int(random.bounded(quint32(canIds.size()))));
                const QVector<int>& types = installation.units.value(member.canId);
                // Module ids as the program gives them: the control unit 66 (its cells are the control module's),
                // the control module 0, the bus modules 1 .. n in their order.
                const int busCount = int(types.size()) - (types.contains(Type::PM) ? 3 : 2);
                member.moduleId = int(random.bounded(quint32(busCount + 1)));
                member.row = int(random.bounded(8));
                installation.edits << member;
            }
        }
        for (const Setting& setting : settings) {
            if (setting.kind == kinds.at(group) && random.bounded(2) == 0) {
                Edit set;
                set.kind = Edit::Setting;
                set.group = group;
                set.item = setting.item;
                set.value = setting.values.at(int(random.bounded(quint32(setting.values.size()))));
                installation.edits << set;
            }
        }
        if (kinds.at(group) == Group::VENT) {
            const int rules = int(random.bounded(3));
            for (int i = 0; i < rules; ++i) {
                Edit rule;
                rule.kind = Edit::Rule;
                rule.group = group;
                rule.value = int(random.bounded(24));
                installation.edits << rule;
            }
        }
    }
    int nextGroup = groupCount;
    // Now and then a group made again as another was made: two groups equal in every value the user set stand in
    // the same documents. Drawn last, so the rest of a seed's installation stays as it was.
    if (random.bounded(3) == 0) {
        const int copied = int(random.bounded(quint32(groupCount)));
        const QVector<Edit> made = installation.edits;
        for (const Edit& edit : made) {
            if (edit.group == copied) {
                Edit again = edit;
                again.group = nextGroup;
                installation.edits << again;
            }
        }
        ++nextGroup;
    }
    // A lone unit at another CAN address than 0, whose document names that address, with the control module's
    // relay output in a group of each kind that has one (drawn last, so that the seeds keep the rest of their
    // installations).
    if (lone && random.bounded(2) == 0) {
        installation.loneAddress = 2;
        int group = nextGroup;
        for (int kind : { Group::SHEV, Group::VENT, Group::WEATHER, Group::NOTIFICATION }) {
            Edit added;
            added.kind = Edit::NewGroup;
            added.group = group;
            added.value = kind;
            Edit relay;
            relay.kind = Edit::Relay;
            relay.group = group++;
            installation.edits << added << relay;
        }
    }
    return installation;
}

bool apply(Configurator& plugin, const QVector<Edit>& edits)
{
    // Groups by the number the generator gave them, so that cutting one away leaves the others' edits on their own.
    QMap<int, int> uiIds;
    QMap<int, int> kinds;
    MatrixModelFactory matrix;
    for (const Edit& edit : edits) {
        if (edit.kind == Edit::NewGroup) {
            QSignalSpy added(&plugin, &Configurator::addNewEventGroup);
            plugin.uiEventHappened(TvEvents::USER_PRESSED_ADD_NEW_EVENTGROUP, edit.value);
            if (added.isEmpty()) {
                return false;
            }
            uiIds.insert(edit.group, added.first().at(1).toInt());
            kinds.insert(edit.group, edit.value);
            continue;
        }
        if (!uiIds.contains(edit.group)) {
            continue; // its group was cut away while shrinking
        }
        const int uiId = uiIds.value(edit.group);
        const QSharedPointer<EventGroupController> controller
            = EventGroupManager::instance()->getEventGroupController(uiId);
        if (!controller) {
            continue;
        }
        switch (edit.kind) {
        case Edit::NewGroup:
            break;
        case Edit::Name:
            plugin.uiEventHappened(TvEvents::USER_PRESSED_UPDATE_EVENTGROUP_NAME, QVariantList { uiId, edit.text });
            break;
        case Edit::Sensor:
        case Edit::Actuator: {
            // The matrix offers the cells of the module's row; a click on one that is offered ticks it.
            const int moduleId = edit.moduleId;
            std::unique_ptr<QObject> cells(edit.kind == Edit::Sensor
                    ? matrix.getSensors(edit.canId, moduleId, uiId, kinds.value(edit.group))
                    : matrix.getActuators(edit.canId, moduleId, uiId, kinds.value(edit.group)));
            auto* model = qobject_cast<QAbstractItemModel*>(cells.get());
            // The first cell from the drawn one on that the view offers (a disabled cell takes no click).
            const int rows = model ? model->rowCount() : 0;
            for (int i = 0; i < rows; ++i) {
                if (model->setData(model->index((edit.row + i) % rows, 0), true, Qt::EditRole)) {
                    break;
                }
            }
            break;
        }
        case Edit::Setting:
            controller->applyUiChange(edit.item, edit.value);
            break;
        case Edit::Relay: {
            std::unique_ptr<QObject> cells(
                matrix.getActuators(edit.canId, edit.moduleId, uiId, kinds.value(edit.group)));
            auto* model = qobject_cast<QAbstractItemModel*>(cells.get());
            for (int i = 0; model && i < model->rowCount(); ++i) {
                const QModelIndex cell = model->index(i, 0);
                const QVector<int> codes = model->data(cell, SensorActuatorListModel::TypesRole).value<QVector<int>>();
                const bool relay = std::any_of(codes.cbegin(), codes.cend(),
                    [](int code) { return code >= SensorActuator::RELAY_ONE && code <= SensorActuator::RELAY_SIX; });
                if (relay && model->setData(cell, true, Qt::EditRole)) {
                    break;
                }
            }
            break;
        }
        case Edit::Rule: {
            const QSharedPointer<Vent> vent = controller->getModel().dynamicCast<Vent>();
            if (vent) {
                AutomationListModel rules(vent);
                rules.addNewRule();
                rules.setData(rules.index(rules.rowCount() - 1, 0), edit.value, AutomationListModel::HourRole);
            }
            break;
        }
        }
    }
    return true;
}

namespace {

QJsonValue atAddress(const QJsonValue& value, int canId);

QJsonObject objectAtAddress(QJsonObject object, int canId)
{
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key() == QLatin1String("cId") && it.value().toInt(-1) == 0) {
            it.value() = canId;
        } else if (it.key() == QLatin1String("uiId") && it.value().toString().contains(QLatin1Char('/'))) {
            // "85/0;4;1;1;4": the unit stands between the slash and the first semicolon.
            QString identifier = it.value().toString();
            const int slash = identifier.indexOf(QLatin1Char('/'));
            const int semicolon = identifier.indexOf(QLatin1Char(';'), slash);
            identifier.replace(slash + 1, semicolon - slash - 1, QString::number(canId));
            it.value() = identifier;
        } else {
            it.value() = atAddress(it.value(), canId);
        }
    }
    // The control unit's entry holds its address as an item too.
    if (object.value(QLatin1String("type")).toInt() == Type::MM && object.contains(QLatin1String("specVal"))) {
        QJsonObject items = object.value(QLatin1String("specVal")).toObject();
        items.insert(QString::number(StandardModuleModel::MM_CAN_ADDRESS), canId);
        object.insert(QLatin1String("specVal"), items);
    }
    return object;
}

QJsonValue atAddress(const QJsonValue& value, int canId)
{
    if (value.isObject()) {
        return objectAtAddress(value.toObject(), canId);
    }
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        for (auto it = array.begin(); it != array.end(); ++it) {
            *it = atAddress(*it, canId);
        }
        return array;
    }
    return value;
}

} // namespace

QByteArray documentAtAddress(const QByteArray& document, int canId)
{
    const QJsonObject moved = objectAtAddress(QJsonDocument::fromJson(document).object(), canId);
    return QJsonDocument(moved).toJson(QJsonDocument::Compact);
}

QStringList canonical(const std::function<bool(const EventGroupModel&)>& leftOut)
{
    QStringList lines;
    ModuleManager* modules = ModuleManager::instance();
    EventGroupManager* groups = EventGroupManager::instance();
    DataPointManager* dataPoints = DataPointManager::instance();
    if (!modules || !groups) {
        return { QStringLiteral("no registries") };
    }
    QList<char> canIds = modules->getAllModules().keys();
    std::sort(canIds.begin(), canIds.end());
    for (char canId : canIds) {
        lines << QStringLiteral("unit %1").arg(int(canId));
        for (const auto& model : modules->getModules(canId)) {
            QVariantMap stored = model->serialize();
            // The units' clocks as read with the units are no part of what the user made.
            QVariantMap specific = stored.value(QStringLiteral("specVal")).toMap();
            for (StandardModuleModel::ConfigItems clock :
                { StandardModuleModel::MM_TIME, StandardModuleModel::MM_DATE }) {
                specific.remove(QString::number(int(clock)));
            }
            stored.insert(QStringLiteral("specVal"), specific);
            lines << QStringLiteral("  module %1 type %2 %3")
                         .arg(int(model->getModuleId()))
                         .arg(int(model->getType()))
                         .arg(text(stored));
        }
        if (dataPoints) {
            QStringList points;
            for (const auto& point : dataPoints->getDataPointsOfCanId(canId)) {
                QVariantMap stored = point->serialize();
                stored.remove(QStringLiteral("uiId"));
                points << QStringLiteral("  data point %1").arg(text(stored));
            }
            points.sort();
            lines << points;
        }
    }
    QStringList groupLines;
    for (const auto& group : groups->getEventGroups()) {
        if (leftOut && leftOut(*group)) {
            continue;
        }
        QVariantMap stored = group->serialize();
        stored.insert(QStringLiteral("sensors"), sorted(stored.value(QStringLiteral("sensors")).toList()));
        stored.insert(QStringLiteral("actuators"), sorted(stored.value(QStringLiteral("actuators")).toList()));
        groupLines << QStringLiteral("group %1").arg(text(stored));
    }
    groupLines.sort();
    return lines + groupLines;
}

QVector<Edit> shrink(const QVector<Edit>& edits, const std::function<bool(const QVector<Edit>&)>& stillFails)
{
    // Leaves out one edit after the other, keeping each cut that still fails; a group's own edits go with it.
    QVector<Edit> kept = edits;
    for (int i = kept.size() - 1; i >= 0; --i) {
        QVector<Edit> candidate = kept;
        candidate.remove(i);
        if (stillFails(candidate)) {
            kept = candidate;
        }
    }
    return kept;
}

} // namespace GeneratedInstallation
