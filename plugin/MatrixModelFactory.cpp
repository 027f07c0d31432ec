/*
 * Builds the list models behind the event-group matrix: one for the rows, and for each row one for
 * its sensor cells and one for its actuator cells. The ids lead to the group and the module in the
 * registries; the cells are then collected as fixed columns by group kind, followed by one column
 * per suitable data point of that kind. Each row of a kind gets the same number of cells in the
 * same order, empty ones included, because views match cells to the header by position. The header
 * row goes through the same code with a special module id and a placeholder group.
 */
#include "plugin/MatrixModelFactory.h"

#include "managers/DataPointManager.h"
#include "managers/EventGroupManager.h"
#include "managers/ModuleManager.h"
#include "model/eventgroups/KnxGroup.h"
#include "model/eventgroups/Notification.h"
#include "model/eventgroups/Shev.h"
#include "model/eventgroups/Vent.h"
#include "model/eventgroups/Weather.h"
#include "model/modules/SensorActuatorCommon.h"
#include "plugin/ActuatorListModel.h"
#include "plugin/KnxSensorListModel.h"
#include "plugin/MatrixListModel.h"
#include "plugin/NotificationSensorListModel.h"
#include "plugin/SensorActuatorListModel.h"
#include "plugin/ShevSensorListModel.h"
#include "plugin/VentSensorListModel.h"
#include "plugin/WeatherSensorListModel.h"

namespace {

using Columns = QVector<QVector<int>>;

// The kinds that have a matrix. The switch in getSensors depends on this list: KNX is the one kind
// left to its default branch, so a kind added here without a case there would be cast to KnxGroup.
bool isMatrixGroupType(int groupType)
{
    return groupType == EventGroupModel::SHEV || groupType == EventGroupModel::VENT
        || groupType == EventGroupModel::WEATHER || groupType == EventGroupModel::NOTIFICATION
        || groupType == EventGroupModel::KNX;
}

// Each inner list is one column and may hold several type codes. The order of the lists is the
// order of the columns on screen, so the header and the rows change together when it is edited. An
// unknown kind has no fixed columns.
Columns sensorColumns(int groupType)
{
    switch (groupType) {
    case EventGroupModel::SHEV:
        return { { 0, 1, 46 }, { 8, 6 }, { 9, 7 }, { 23 } };
    case EventGroupModel::VENT:
        return { { 10, 11, 12, 13, 14, 15, 16, 17, 18 }, { 81 }, { 82 } };
    case EventGroupModel::WEATHER:
        return { { 20 }, { 21 }, { 22 }, { 19 }, { 81 }, { 82 } };
    case EventGroupModel::NOTIFICATION:
        return { { 2 }, { 4 }, { 6 }, { 7 }, { 23 }, { 73 }, { 74 }, { 71 }, { 72 }, { 69 }, { 83 }, { 25 }, { 63 },
            { 64 }, { 65 }, { 66 }, { 67 }, { 68 } };
    case EventGroupModel::KNX:
        return { { 75 }, { 76 }, { 77 }, { 78 }, { 79 }, { 80 } };
    default:
        return {};
    }
}

// Notification groups lack the column of code 24, so their first column is 85, which is the second
// one in the other kinds.
Columns actuatorColumns(int groupType)
{
    switch (groupType) {
    case EventGroupModel::SHEV:
    case EventGroupModel::VENT:
    case EventGroupModel::WEATHER:
    case EventGroupModel::KNX:
        return { { 24 }, { 85 }, { 86 }, { 87 }, { 88 }, { 89 }, { 90 } };
    case EventGroupModel::NOTIFICATION:
        return { { 85 }, { 86 }, { 87 }, { 88 }, { 89 }, { 90 } };
    default:
        return {};
    }
}

// Null when the registry, the controller or its model is missing; fixedCells then leaves the fixed
// columns of an ordinary row empty.
QSharedPointer<StandardModuleModel> rowModule(int canId, int modId)
{
    ModuleManager* modules = ModuleManager::instance();
    if (modules == nullptr) {
        return QSharedPointer<StandardModuleModel>();
    }
    const QSharedPointer<ModuleController> controller
        = modules->getModuleController(SensorActuatorCommon::lowByte(canId), SensorActuatorCommon::lowByte(modId));
    return controller.isNull() ? QSharedPointer<StandardModuleModel>() : controller->getModel();
}

// The fixed columns, each kept where the row's module has something of it (the header row keeps them all).
MatrixCells fixedCells(const Columns& columns, int modId, const QSharedPointer<StandardModuleModel>& module,
    bool (StandardModuleModel::*contains)(SensorActuator::Type) const)
{
    // types and ids grow together, one entry each per column, so that one index serves both.
    MatrixCells cells;
    const bool header = modId == SensorActuatorListModel::headerModuleId;
    for (const QVector<int>& column : columns) {
        bool present = header;
        for (int i = 0; !present && !module.isNull() && i < column.size(); ++i) {
            // One code found is enough, and the whole column is kept, not just that code: a module
            // with only code 1 still gets { 0, 1, 46 } in a SHEV row. The header starts out as
            // present and skips this search.
            present = ((*module).*contains)(static_cast<SensorActuator::Type>(column.at(i)));
        }
        cells.types.append(present ? column : QVector<int>());
        cells.ids.append(0);
    }
    return cells;
}

// One data-point column: filled in the header row and in the row of the data point's own module.
void appendDataPointCell(
    MatrixCells& cells, int code, const QSharedPointer<DataPointContainerModel>& container, int canId, int modId)
{
    // Both ids are brought to the form MatrixListModel gives out as CanIdRole and ModIdRole, so
    // they match ids taken from its rows.
    const bool own = SensorActuatorCommon::signedByte(container->getCanId()) == canId
        && SensorActuatorCommon::signedByte(container->getModuleId()) == modId;
    if (modId == SensorActuatorListModel::headerModuleId || own) {
        cells.types.append(QVector<int> { code });
        cells.ids.append(container->getUiId());
    } else {
        // The empty cell keeps the place of a data point that belongs to another module; without
        // it the cells after it would move one column to the left.
        cells.types.append(QVector<int>());
        cells.ids.append(0);
    }
}

// The containers come in the registry's order, which sets the order of the data-point columns. It
// does not depend on the row, so the rows agree as long as the registry stays the same between the
// calls.
QVector<QSharedPointer<DataPointContainerModel>> dataPointsOf(int groupType)
{
    QVector<QSharedPointer<DataPointContainerModel>> containers;
    DataPointManager* points = DataPointManager::instance();
    if (points == nullptr) {
        return containers;
    }
    for (const QSharedPointer<DataPointContainerController>& controller : points->getContainerControllers()) {
        const QSharedPointer<DataPointContainerModel> container
            = controller.isNull() ? QSharedPointer<DataPointContainerModel>() : controller->getModel();
        if (!container.isNull() && container->isInEventGroup(static_cast<EventGroupModel::Type>(groupType))) {
            containers.append(container);
        }
    }
    return containers;
}

// KNX is left out: its matrix has the fixed columns alone.
bool hasDataPointColumns(int groupType)
{
    return groupType == EventGroupModel::SHEV || groupType == EventGroupModel::VENT
        || groupType == EventGroupModel::WEATHER || groupType == EventGroupModel::NOTIFICATION;
}

// A fresh group of the kind, for the header row: it holds nothing, so the header shows no ticks.
QSharedPointer<EventGroupModel> placeholderGroup(int groupType)
{
    // The class made for a kind has to be the one getSensors casts to for that kind.
    switch (groupType) {
    case EventGroupModel::SHEV:
        return QSharedPointer<Shev>::create(QString());
    case EventGroupModel::VENT:
        return QSharedPointer<Vent>::create(QString());
    case EventGroupModel::WEATHER:
        return QSharedPointer<Weather>::create(QString());
    case EventGroupModel::NOTIFICATION:
        return QSharedPointer<Notification>::create(QString());
    case EventGroupModel::KNX:
        return QSharedPointer<KnxGroup>::create(QString());
    default:
        return QSharedPointer<EventGroupModel>::create(QString());
    }
}

// Null when the manager, the controller or its model is missing; the public methods turn that into
// a null model.
QSharedPointer<EventGroupModel> controllerGroup(int eventGroupId)
{
    EventGroupManager* groups = EventGroupManager::instance();
    if (groups == nullptr) {
        return QSharedPointer<EventGroupModel>();
    }
    const QSharedPointer<EventGroupController> controller = groups->getEventGroupController(eventGroupId);
    return controller.isNull() ? QSharedPointer<EventGroupModel>() : controller->getModel();
}

} // namespace

MatrixModelFactory::MatrixModelFactory()
    : QObject(nullptr)
{
}

// The model returned has no parent, so the receiver has to take care of its lifetime.
QObject* MatrixModelFactory::getEventGroupModel(int eventGroupId)
{
    const QSharedPointer<EventGroupModel> group = controllerGroup(eventGroupId);
    if (group.isNull()) {
        return nullptr;
    }
    if (isMatrixGroupType(group->getType())) {
        return new MatrixListModel(group);
    }
    // A group of a kind without a matrix is not shown itself: the model gets an empty group, and
    // owns it because nothing else holds a reference.
    return new MatrixListModel(QSharedPointer<EventGroupModel>::create(QString()), true);
}

MatrixCells MatrixModelFactory::collectSensorCells(int canId, int modId, int groupType) const
{
    const QSharedPointer<StandardModuleModel> module = rowModule(canId, modId);
    // The fixed columns have to come first, and the data-point columns are appended behind them.
    MatrixCells cells = fixedCells(sensorColumns(groupType), modId, module, &StandardModuleModel::containsSensorOfType);
    if (!hasDataPointColumns(groupType)) {
        return cells;
    }
    for (const QSharedPointer<DataPointContainerModel>& container : dataPointsOf(groupType)) {
        // Whether a point gets a column depends on the point and the group kind, never on the row.
        // Two detector points and one KNX point with addresses add two columns to the 4 fixed ones
        // of SHEV, but three to the 3 of VENT, as SHEV takes no KNX points as sensors.
        if (container->getProtocol() == DataPointContainerModel::BUS_DETECTOR) {
            appendDataPointCell(cells, SensorActuator::BUS_DATA_POINT, container, canId, modId);
        } else if (container->getProtocol() == DataPointContainerModel::BUS_KNX && groupType != EventGroupModel::SHEV
            && !container->getAddresses().isEmpty()) {
            appendDataPointCell(cells, SensorActuator::KNX_DATA_POINT_SENSOR, container, canId, modId);
        }
    }
    return cells;
}

MatrixCells MatrixModelFactory::collectActuatorCells(int canId, int modId, int groupType) const
{
    const QSharedPointer<StandardModuleModel> module = rowModule(canId, modId);
    MatrixCells cells
        = fixedCells(actuatorColumns(groupType), modId, module, &StandardModuleModel::containsActuatorOfType);
    if (!hasDataPointColumns(groupType)) {
        return cells;
    }
    for (const QSharedPointer<DataPointContainerModel>& container : dataPointsOf(groupType)) {
        // On the actuator side only KNX points with an output address count, here for SHEV too.
        // One with both kinds of address can therefore have a column among the sensors and another
        // among the actuators.
        if (container->getProtocol() == DataPointContainerModel::BUS_KNX
            && !container->getOutputAddresses().isEmpty()) {
            appendDataPointCell(cells, SensorActuator::KNX_DATA_POINT_ACTUATOR, container, canId, modId);
        }
    }
    return cells;
}

QObject* MatrixModelFactory::getSensors(int canId, int modId, int eventGroupId, int groupType)
{
    const QSharedPointer<EventGroupModel> group = controllerGroup(eventGroupId);
    if (group.isNull()) {
        return nullptr;
    }
    const MatrixCells cells = collectSensorCells(canId, modId, groupType);
    const bool header = modId == SensorActuatorListModel::headerModuleId;
    // The placeholder's only strong reference is this local one, so header is also passed on as
    // ownsGroup; a real group stays with its controller. For the header the kind test below looks
    // at the placeholder, not at the group asked for.
    const QSharedPointer<EventGroupModel> rowGroup = header ? placeholderGroup(groupType) : group;
    // A group of another kind than the one asked for gets no cells: a model of one kind never edits a group of
    // another. Past this test the group is of the class of its kind.
    if (!isMatrixGroupType(groupType) || rowGroup->getType() != groupType) {
        return new SensorListModel(
            canId, modId, QSharedPointer<EventGroupModel>::create(QString()), {}, {}, EventGroupModel::NONE, true);
    }
    // staticCast checks nothing at run time, so these casts rest on the kind test above.
    switch (groupType) {
    case EventGroupModel::SHEV:
        return new ShevSensorListModel(canId, modId, rowGroup.staticCast<Shev>(), cells.types, cells.ids, header);
    case EventGroupModel::VENT:
        return new VentSensorListModel(canId, modId, rowGroup.staticCast<Vent>(), cells.types, cells.ids, header);
    case EventGroupModel::WEATHER:
        return new WeatherSensorListModel(canId, modId, rowGroup.staticCast<Weather>(), cells.types, cells.ids, header);
    case EventGroupModel::NOTIFICATION:
        return new NotificationSensorListModel(
            canId, modId, rowGroup.staticCast<Notification>(), cells.types, cells.ids, header);
    default:
        return new KnxSensorListModel(canId, modId, rowGroup.staticCast<KnxGroup>(), cells.types, cells.ids, header);
    }
}

QObject* MatrixModelFactory::getActuators(int canId, int modId, int eventGroupId, int groupType)
{
    const QSharedPointer<EventGroupModel> group = controllerGroup(eventGroupId);
    if (group.isNull()) {
        return nullptr;
    }
    const MatrixCells cells = collectActuatorCells(canId, modId, groupType);
    const bool header = modId == SensorActuatorListModel::headerModuleId;
    // The placeholder and its ownership follow the same rule as in getSensors.
    const QSharedPointer<EventGroupModel> rowGroup = header ? placeholderGroup(groupType) : group;
    if (!isMatrixGroupType(groupType) || rowGroup->getType() != groupType) {
        return new ActuatorListModel(
            canId, modId, QSharedPointer<EventGroupModel>::create(QString()), {}, {}, EventGroupModel::NONE, true);
    }
    // One class serves the actuators of every kind, so the group is passed without a cast and the
    // kind as a number.
    return new ActuatorListModel(canId, modId, rowGroup, cells.types, cells.ids, groupType, header);
}
