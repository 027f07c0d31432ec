/*
 * Flattens the module registry into one list of rows for an event group's matrix. rowCount and
 * data both take the table from units() and filter it through rowModules, and they have to apply
 * the same separator rule, or row numbers would point at the wrong module. Nothing is cached, and
 * the model resets itself only when the group is destroyed.
 */
#include "plugin/MatrixListModel.h"

#include "managers/ModuleManager.h"
#include "managers/UnitComposition.h"
#include "model/modules/SensorActuatorCommon.h"

MatrixListModel::MatrixListModel(QSharedPointer<EventGroupModel> group, bool ownsGroup)
    : QAbstractListModel(nullptr)
    , group(group)
{
    if (group.isNull()) {
        groupGone = true;
        return;
    }
    // An owned group cannot go before the model does, as ownedGroup holds a strong reference; only
    // a watched one needs the signal.
    if (ownsGroup) {
        ownedGroup = group;
    } else {
        connect(group.data(), &QObject::destroyed, this, &MatrixListModel::onGroupDestroyed);
    }
}

// QObject emits destroyed from its own destructor, when the derived parts of the group are gone
// already, so nothing here may touch the group.
void MatrixListModel::onGroupDestroyed()
{
    beginResetModel();
    groupGone = true;
    endResetModel();
}

MatrixListModel::Units MatrixListModel::units()
{
    ModuleManager* modules = ModuleManager::instance();
    return modules == nullptr ? Units() : modules->getSortedModuleControllers();
}

QVector<QSharedPointer<StandardModuleModel>> MatrixListModel::rowModules(
    const QVector<QSharedPointer<ModuleController>>& unit) const
{
    const QSharedPointer<EventGroupModel> matrixGroup = group.toStrongRef();
    const int groupType = matrixGroup.isNull() ? int(EventGroupModel::NONE) : int(matrixGroup->getType());
    QVector<QSharedPointer<StandardModuleModel>> rows;
    for (const QSharedPointer<ModuleController>& controller : unit) {
        const QSharedPointer<StandardModuleModel> module
            = controller.isNull() ? QSharedPointer<StandardModuleModel>() : controller->getModel();
        if (!module.isNull() && UnitComposition::isMatrixRow(groupType, module->getType())) {
            rows.append(module);
        }
    }
    return rows;
}

int MatrixListModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || groupGone) {
        return 0;
    }
    const Units table = units();
    if (table.isEmpty()) {
        return 0;
    }
    // One separator fewer than there are units, counted even beside a unit without module rows:
    // units with 2, 0 and 1 rows give 2 + 3 = 5 rows.
    int rows = table.size() - 1;
    for (const auto& entries : table) {
        rows += rowModules(entries).size();
    }
    return rows;
}

QHash<int, QByteArray> MatrixListModel::roleNames() const
{
    return {
        { ModIdRole, "mod_id" },
        { ModNameRole, "mod_name" },
        { GroupIdRole, "group_id" },
        { CanIdRole, "can_id" },
        { IsSmRole, "is_sm" },
        { IsSeperatorRole, "is_seperator" },
        { ModuleTypeRole, "module_type" },
        { GroupTypeRole, "group_type" },
    };
}

QVariant MatrixListModel::data(const QModelIndex& index, int role) const
{
    // The range test relies on the roles being numbered without a gap from ModIdRole to
    // GroupTypeRole.
    if (!index.isValid() || index.model() != this || groupGone || role < ModIdRole || role > GroupTypeRole) {
        return QVariant();
    }
    const QSharedPointer<EventGroupModel> matrixGroup = group.toStrongRef();
    if (matrixGroup.isNull()) {
        return QVariant();
    }
    const Units table = units();
    // Walk the units with the row number, each unit giving its module rows and then a separator (the last unit none).
    int remaining = index.row();
    QSharedPointer<StandardModuleModel> module;
    bool separator = false;
    int unitIndex = 0;
    for (auto unit = table.cbegin(); unit != table.cend(); ++unit, ++unitIndex) {
        const QVector<QSharedPointer<StandardModuleModel>> rowsOfUnit = rowModules(*unit);
        // With units of 2 and 1 rows, row 1 is the second module of the first unit. Row 2 leaves 0
        // after the subtraction and is the separator. Row 3 leaves 1, loses 1 more for the
        // separator, and finds row 0 of the second unit.
        if (remaining < rowsOfUnit.size()) {
            module = rowsOfUnit.at(remaining);
            break;
        }
        remaining -= rowsOfUnit.size();
        const bool last = unitIndex == table.size() - 1;
        if (!last && remaining == 0) {
            separator = true;
            break;
        }
        if (!last) {
            --remaining;
        }
    }
    // Answered before the module test, because a separator has no module; its other roles give an
    // invalid value.
    if (role == IsSeperatorRole) {
        return separator;
    }
    if (module.isNull()) {
        return QVariant();
    }
    switch (role) {
    case ModIdRole:
        return SensorActuatorCommon::signedByte(module->getModuleId());
    case ModNameRole:
        return module->getModuleName();
    case GroupIdRole:
        return matrixGroup->getUiId();
    case CanIdRole:
        return SensorActuatorCommon::signedByte(module->getCanId());
    case IsSmRole:
        return module->getType() == StandardModuleModel::CM || module->getType() == StandardModuleModel::SM;
    case ModuleTypeRole:
        return QVariant::fromValue(module->getType()).toString();
    case GroupTypeRole:
        return int(matrixGroup->getType());
    default:
        return QVariant();
    }
}

bool MatrixListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    Q_UNUSED(index)
    Q_UNUSED(value)
    Q_UNUSED(role)
    return true;
}
