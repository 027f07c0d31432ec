/*
 * Answers a view's questions about the cells of one matrix row. Two parallel lists hold the state:
 * the type codes of each cell and its data point id. Every read goes through cellOf() first, and
 * only then are the lists indexed. The group is reached through currentGroup(), which gives null
 * once the group is gone, so each use tests it. The looks helpers (findLook, lookData, objectName)
 * work on a table that a subclass passes in from its own data(), while data() here serves codes,
 * enabled state, badge and short name.
 */
#include "plugin/SensorActuatorListModel.h"

#include "base/TvColors.h"
#include "managers/DataPointManager.h"
#include "managers/EventGroupManager.h"
#include "managers/ModuleController.h"
#include "managers/ModuleManager.h"
#include "model/modules/SensorActuatorCommon.h"

#include <algorithm>

namespace {

const TvColors& colors()
{
    // Built on the first call and then shared by all models, so reading a badge colour creates no
    // new palette.
    static const TvColors instance;
    return instance;
}

} // namespace

SensorActuatorListModel::SensorActuatorListModel(int canId, int modId, QSharedPointer<EventGroupModel> group,
    QVector<QVector<int>> types, QVector<int> ids, int groupType, bool ownsGroup)
    : QAbstractListModel(nullptr)
    , types(std::move(types))
    , ids(std::move(ids))
    , modId(modId)
    , canId(canId)
    , groupType(groupType)
    , group(group)
{
    // The two lists describe the same cells; a longer one would name cells that do not exist.
    const int cells = std::min(this->types.size(), this->ids.size());
    // Three code lists with two ids leave two cells, so ids.at(cell) is valid for every row that
    // rowCount() reports. The this-> is needed: the plain names are the constructor's parameters,
    // which were already moved from.
    this->types.resize(cells);
    this->ids.resize(cells);
    if (group.isNull()) {
        this->types.clear();
        this->ids.clear();
        return;
    }
    // An owned group lives as long as the model through this strong reference, so its end need not
    // be watched.
    if (ownsGroup) {
        ownedGroup = group;
    } else {
        // The signal comes from the QObject destructor, when the EventGroupModel part is already
        // destroyed; the slot must therefore not touch the group. Qt drops the connection by
        // itself if the model goes first.
        connect(group.data(), &QObject::destroyed, this, &SensorActuatorListModel::onGroupDestroyed);
    }
}

void SensorActuatorListModel::onGroupDestroyed()
{
    // Both lists are emptied together inside the reset, so they keep equal length and views
    // discard their indexes. A row number kept from before then fails the range check in cellOf().
    beginResetModel();
    types.clear();
    ids.clear();
    endResetModel();
}

int SensorActuatorListModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : types.size();
}

QHash<int, QByteArray> SensorActuatorListModel::roleNames() const
{
    // Views bind to these names, so they must match the delegates. CheckedRole has no case in
    // data() here; SensorListModel answers it.
    return {
        { TypesRole, "types" },
        { EnabledRole, "enabled" },
        { CheckedRole, "checked" },
        { SymbolRole, "symbol" },
        { HintRole, "hint" },
        { BadgeRole, "badge" },
        { BadgeTextColorRole, "badge_text_color" },
        { BadgeColorRole, "badge_color" },
        { ShortDpNameRole, "shortDpName" },
        { MultipleCheckRole, "multiple_check" },
        { MultiStateRole, "multi_state" },
        { ObjectNameRole, "object_name" },
    };
}

QSharedPointer<EventGroupModel> SensorActuatorListModel::currentGroup() const
{
    // The strong reference keeps the group alive for as long as the caller holds the result.
    return group.toStrongRef();
}

QSharedPointer<StandardModuleModel> SensorActuatorListModel::module() const
{
    ModuleManager* modules = ModuleManager::instance();
    if (modules == nullptr || isHeaderRow()) {
        return QSharedPointer<StandardModuleModel>();
    }
    const QSharedPointer<ModuleController> controller
        = modules->getModuleController(SensorActuatorCommon::lowByte(canId), SensorActuatorCommon::lowByte(modId));
    return controller.isNull() ? QSharedPointer<StandardModuleModel>() : controller->getModel();
}

bool SensorActuatorListModel::isHeaderRow() const
{
    return modId == headerModuleId;
}

int SensorActuatorListModel::cellOf(const QModelIndex& index) const
{
    // Callers index the lists with the result unchecked, so a foreign index, such as one of a
    // proxy model, must end here as -1.
    if (!index.isValid() || index.model() != this || index.row() < 0 || index.row() >= types.size()) {
        return -1;
    }
    return index.row();
}

bool SensorActuatorListModel::isDataPointCell(int cell) const
{
    // Id 0 marks a fixed cell; any other value is the id of a data point.
    return ids.at(cell) != 0;
}

bool SensorActuatorListModel::isEnabled(int cell) const
{
    const QVector<int>& codes = types.at(cell);
    // Needed before the test below, as all_of is true for an empty list and would enable a cell
    // without codes.
    if (codes.isEmpty()) {
        return false;
    }
    // The group's own rule, which the row and the column clicks ask as well.
    const QSharedPointer<EventGroupModel> group = currentGroup();
    // One refused code disables the whole cell: {6, 8} cannot be ticked if the group refuses 8.
    // Without a group nothing restricts the cell.
    return group.isNull()
        || std::all_of(codes.cbegin(), codes.cend(), [&](int code) { return group->isSensorTypeSelectable(code); });
}

QVector<SharedSensorActuator> SensorActuatorListModel::dataPointMembers(int cell, bool actuators) const
{
    QVector<SharedSensorActuator> members;
    const QSharedPointer<StandardModuleModel> row = module();
    if (row.isNull()) {
        return members;
    }
    // Members carry their ui id as text, so id 12 matches the member whose ui id is "12". More
    // than one member can match, and all matches are returned.
    const QString uiId = QString::number(ids.at(cell));
    for (const SharedSensorActuator& member : actuators ? row->getActuators() : row->getSensors()) {
        if (!member.isNull() && member->uiId() == uiId) {
            members.append(member);
        }
    }
    return members;
}

QString SensorActuatorListModel::dataPointHint(int cell, bool outputAddresses) const
{
    DataPointManager* points = DataPointManager::instance();
    if (!isDataPointCell(cell) || points == nullptr) {
        return QString();
    }
    const QSharedPointer<DataPointContainerModel> container = points->getDataPoint(static_cast<uint>(ids.at(cell)));
    if (container.isNull()) {
        return QString();
    }
    const QString addresses
        = outputAddresses ? container->getOutputAddressesAsString() : container->getAddressesAsString();
    return container->getName() + QLatin1Char('\n') + tr("#Addresses") + QLatin1Char(':') + addresses
        + QLatin1Char('\n') + tr("#Description") + QLatin1Char(':') + container->getDescription();
}

const SensorActuatorListModel::CellLook* SensorActuatorListModel::findLook(const QVector<CellLook>& table, int code)
{
    // The first entry that lists the code wins. The result points into the table, so the table
    // must outlive its use.
    for (const CellLook& look : table) {
        if (look.codes.contains(code)) {
            return &look;
        }
    }
    return nullptr;
}

QString SensorActuatorListModel::objectName(int cell, const CellLook& look) const
{
    if (!isEnabled(cell)) {
        return QString();
    }
    if (look.nameKind == NameKind::DataPoint) {
        // The cell number keeps the names of several data-point columns apart: cell 3 becomes
        // "3dataPoint", or "3dataPointHeader" in the header row.
        return QString::number(cell) + (isHeaderRow() ? QLatin1String("dataPointHeader") : QLatin1String("dataPoint"));
    }
    return QString::fromLatin1(isHeaderRow() ? look.headerName : look.cellName);
}

QVariant SensorActuatorListModel::lookData(
    int cell, int role, const QVector<CellLook>& table, Translate translate) const
{
    const QVector<int>& codes = types.at(cell);
    // An empty text is a valid QVariant, so the caller can tell a cell without codes from a code
    // the table lacks, which gives an invalid one.
    if (codes.isEmpty()) {
        return QString();
    }
    // Only the first code picks the look: a cell {6, 8} is shown by the entry that holds 6.
    const CellLook* look = findLook(table, codes.first());
    if (look == nullptr) {
        return QVariant();
    }
    switch (role) {
    case SymbolRole:
        return QString::fromLatin1(look->symbol);
    case HintRole:
        if (look->hintKind == HintKind::DataPoint) {
            return dataPointHint(cell, codes.first() == SensorActuator::KNX_DATA_POINT_ACTUATOR);
        }
        // The subclass passes its own tr, so the text is looked up in the context where its table
        // marked it for translation; -1 stands for no plural count.
        return translate(look->hint, nullptr, -1);
    case ObjectNameRole:
        return objectName(cell, *look);
    default:
        return QVariant();
    }
}

QVariant SensorActuatorListModel::data(const QModelIndex& index, int role) const
{
    const int cell = cellOf(index);
    if (cell < 0) {
        return QVariant();
    }
    const QVector<int>& codes = types.at(cell);
    const QSharedPointer<EventGroupModel> editedGroup = currentGroup();
    // The badge colours follow the type of the edited group itself, while the count under
    // BadgeRole follows groupType. A missing group becomes NONE and gets empty colours.
    const int kind = editedGroup.isNull() ? int(EventGroupModel::NONE) : int(editedGroup->getType());
    switch (role) {
    case TypesRole:
        return QVariant::fromValue(codes);
    case EnabledRole:
        return isEnabled(cell);
    case BadgeRole: {
        EventGroupManager* groups = EventGroupManager::instance();
        if (groups == nullptr || codes.isEmpty()) {
            return 0;
        }
        const char unit = SensorActuatorCommon::lowByte(canId);
        const char moduleId = SensorActuatorCommon::lowByte(modId);
        // A data point is counted by its own id together with the codes, a fixed cell by its codes
        // and the group kind.
        if (isDataPointCell(cell)) {
            return groups->countGroupsUsingDataPoint(unit, moduleId, static_cast<uint>(ids.at(cell)), codes);
        }
        return groups->countGroupsUsing(unit, moduleId, codes, static_cast<EventGroupModel::Type>(groupType));
    }
    case BadgeTextColorRole:
        switch (kind) {
        case EventGroupModel::SHEV:
            return colors().getPrimaryShevColor();
        case EventGroupModel::VENT:
            return colors().getPrimaryVentColor();
        case EventGroupModel::WEATHER:
        case EventGroupModel::KNX:
            return colors().getPrimary();
        case EventGroupModel::NOTIFICATION:
            return colors().getDarkgrey();
        default:
            return QString();
        }
    case BadgeColorRole:
        // The counterpart of the text colours above, to be changed with them: notification groups
        // have dark grey text on their own colour, the other kinds their colour on light grey.
        switch (kind) {
        case EventGroupModel::SHEV:
        case EventGroupModel::VENT:
        case EventGroupModel::WEATHER:
        case EventGroupModel::KNX:
            return colors().getLightgrey();
        case EventGroupModel::NOTIFICATION:
            return colors().getPrimaryNotificationColor();
        default:
            return QString();
        }
    case ShortDpNameRole: {
        DataPointManager* points = DataPointManager::instance();
        if (!isDataPointCell(cell) || points == nullptr) {
            return QString();
        }
        const QSharedPointer<DataPointContainerModel> container = points->getDataPoint(static_cast<uint>(ids.at(cell)));
        if (container.isNull()) {
            return QString();
        }
        const QString name = container->getName();
        // Names of up to four characters stay whole; "Light" becomes "Lig..", so the result never
        // exceeds five characters.
        return name.size() < 5 ? name : name.left(3) + QStringLiteral("..");
    }
    default:
        return QVariant();
    }
}

// To be called after the group's members changed, as SensorListModel::setData() does. It finds the
// controllers by ui id among those of groupType and asks them about every known unit, not just
// this row's. Without a module manager the unit list is empty and nothing is asked.
void SensorActuatorListModel::refreshControlUnitUsage() const
{
    EventGroupManager* groups = EventGroupManager::instance();
    ModuleManager* modules = ModuleManager::instance();
    const QSharedPointer<EventGroupModel> editedGroup = currentGroup();
    if (groups == nullptr || editedGroup.isNull()) {
        return;
    }
    const QList<char> units = modules == nullptr ? QList<char>() : modules->getModuleTypesPerCanId().keys();
    for (const QSharedPointer<EventGroupController>& controller :
        groups->getEventGroupControllersOfType(static_cast<EventGroupModel::Type>(groupType))) {
        if (controller->getUiId() != editedGroup->getUiId()) {
            continue;
        }
        for (char unit : units) {
            controller->checkControlUnitUsage(unit);
        }
    }
}
