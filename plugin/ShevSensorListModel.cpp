/*
 * Gives the sensor cells of a SHEV matrix row their picture, hint and object name from one table
 * keyed by type code. Ticks, badges and the enabled state come from the base classes, which are
 * told the group kind SHEV by the constructor.
 */
#include "plugin/ShevSensorListModel.h"

#include "model/eventgroups/Shev.h"

ShevSensorListModel::ShevSensorListModel(
    int canId, int modId, QSharedPointer<Shev> group, QVector<QVector<int>> types, QVector<int> ids, bool ownsGroup)
    : SensorListModel(
        canId, modId, std::move(group), std::move(types), std::move(ids), EventGroupModel::SHEV, ownsGroup)
{
}

QVariant ShevSensorListModel::data(const QModelIndex& index, int role) const
{
    // Static, so it is built once and the pointers findLook() returns stay valid. Codes in one
    // entry share a look: 7 and 9 both show the second smoke detector. Entries of kind DataPoint
    // may hold null texts, as those are composed from the cell.
    static const QVector<CellLook> looks = {
        { { 0, 1, 46 }, "qrc:/Images/icons/group/sensor/shev/bgu.png", HintKind::Text, QT_TR_NOOP("#HINT_BGU_SENSOR"),
            NameKind::Fixed, "breakingGlassUnitCheckBox", "breakingGlassUnitHeader" },
        { { 6, 8 }, "qrc:/Images/icons/group/sensor/shev/smoke/1.png", HintKind::Text, QT_TR_NOOP("#HINT_SD1_SENSOR"),
            NameKind::Fixed, "smokeDetectorOneCheckBox", "smokeDetectorOneHeader" },
        { { 7, 9 }, "qrc:/Images/icons/group/sensor/shev/smoke/2.png", HintKind::Text, QT_TR_NOOP("#HINT_SD2_SENSOR"),
            NameKind::Fixed, "smokeDetectorTwoCheckBox", "smokeDetectorTwoHeader" },
        { { 23 }, "qrc:/Images/icons/group/sensor/event/line_failure.png", HintKind::Text,
            QT_TR_NOOP("#HINT_DRIVELINE_FAILURE_SENSOR"), NameKind::Fixed, "drivelineFailureCheckBox",
            "drivelineFailureHeader" },
        { { 47 }, "qrc:/Images/icons/group/sensor/datapoint/shev/bushse.png", HintKind::DataPoint, nullptr,
            NameKind::DataPoint, nullptr, nullptr },
        { { 48 }, "", HintKind::DataPoint, nullptr, NameKind::Fixed, "", "" },
    };
    const int cell = cellOf(index);
    // The cell is tested first because lookData() indexes without a check; an invalid index falls
    // through to the base, which answers with an invalid value.
    if (cell >= 0 && (role == SymbolRole || role == HintRole || role == ObjectNameRole)) {
        const QVariant look = lookData(cell, role, looks, &ShevSensorListModel::tr);
        // Codes outside the table show no picture, hint or name.
        return look.isValid() ? look : QVariant(QString());
    }
    return SensorListModel::data(index, role);
}
