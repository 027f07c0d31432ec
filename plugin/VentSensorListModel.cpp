/*
 * Supplies picture, hint and object name for the sensor cells of a vent group from a table of type
 * codes, and leaves the other roles to SensorListModel.
 */
#include "plugin/VentSensorListModel.h"

#include "model/eventgroups/Vent.h"

VentSensorListModel::VentSensorListModel(
    int canId, int modId, QSharedPointer<Vent> group, QVector<QVector<int>> types, QVector<int> ids, bool ownsGroup)
    : SensorListModel(
        canId, modId, std::move(group), std::move(types), std::move(ids), EventGroupModel::VENT, ownsGroup)
{
}

QVariant VentSensorListModel::data(const QModelIndex& index, int role) const
{
    // Built once and shared by all instances. The codes 10 to 18 share one look, while 81 and 82
    // have one each. Hints are only marked for translation here, so the table does not fix a
    // language.
    static const QVector<CellLook> looks = {
        { { 10, 11, 12, 13, 14, 15, 16, 17, 18 }, "qrc:/Images/icons/group/sensor/vent/switch.png", HintKind::Text,
            QT_TR_NOOP("#HINT_VENT_SWITCH_SENSOR"), NameKind::Fixed, "ventilationCheckBox", "ventilationHeader" },
        { { 47 }, "qrc:/Images/icons/group/sensor/datapoint/vent/bushse.png", HintKind::DataPoint, nullptr,
            NameKind::DataPoint, nullptr, nullptr },
        { { 48 }, "qrc:/Images/icons/group/sensor/datapoint/vent/knx.png", HintKind::DataPoint, nullptr,
            NameKind::DataPoint, nullptr, nullptr },
        { { 81 }, "qrc:/Images/icons/group/sensor/vent/block/1.png", HintKind::Text, QT_TR_NOOP("#HINT_BLOCK_SENSOR_1"),
            NameKind::Fixed, "blockOneCheckBox", "blockOneHeader" },
        { { 82 }, "qrc:/Images/icons/group/sensor/vent/block/2.png", HintKind::Text, QT_TR_NOOP("#HINT_BLOCK_SENSOR_2"),
            NameKind::Fixed, "blockTwoCheckBox", "blockTwoHeader" },
    };
    const int cell = cellOf(index);
    // A negative cell goes to the base class even for these three roles.
    if (cell >= 0 && (role == SymbolRole || role == HintRole || role == ObjectNameRole)) {
        // The class's own tr is passed because the hints were marked in this class's translation
        // context; another context would not find them.
        const QVariant look = lookData(cell, role, looks, &VentSensorListModel::tr);
        // Codes outside the table show no picture, hint or name.
        return look.isValid() ? look : QVariant(QString());
    }
    return SensorListModel::data(index, role);
}
