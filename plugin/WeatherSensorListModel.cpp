/*
 * Supplies picture, hint and object name for the sensor cells of a weather group. The roles are
 * answered from a static table of type codes; the other roles and the cell handling come from
 * SensorListModel.
 */
#include "plugin/WeatherSensorListModel.h"

#include "model/eventgroups/Weather.h"

// The group type is fixed to WEATHER here, so callers choose only the module, the group and the
// cells' types and ids.
WeatherSensorListModel::WeatherSensorListModel(
    int canId, int modId, QSharedPointer<Weather> group, QVector<QVector<int>> types, QVector<int> ids, bool ownsGroup)
    : SensorListModel(
        canId, modId, std::move(group), std::move(types), std::move(ids), EventGroupModel::WEATHER, ownsGroup)
{
}

QVariant WeatherSensorListModel::data(const QModelIndex& index, int role) const
{
    // The codes 20, 21 and 22 stand for the low, middle and high wind threshold and carry the
    // object names windOne, windTwo and windThree in that order. The data point entry has no hint
    // or names of its own, so those pointers are null and its kinds are DataPoint.
    static const QVector<CellLook> looks = {
        { { 19 }, "qrc:/Images/icons/group/sensor/weather/rain.png", HintKind::Text, QT_TR_NOOP("#HINT_RAIN_SENSOR"),
            NameKind::Fixed, "rainCheckBox", "rainHeader" },
        { { 20 }, "qrc:/Images/icons/group/sensor/weather/wind_low.png", HintKind::Text,
            QT_TR_NOOP("#HINT_WIND_LOW_SENSOR"), NameKind::Fixed, "windOneCheckBox", "windOneHeader" },
        { { 21 }, "qrc:/Images/icons/group/sensor/weather/wind_middle.png", HintKind::Text,
            QT_TR_NOOP("#HINT_WIND_MIDDLE_SENSOR"), NameKind::Fixed, "windTwoCheckBox", "windTwoHeader" },
        { { 22 }, "qrc:/Images/icons/group/sensor/weather/wind_high.png", HintKind::Text,
            QT_TR_NOOP("#HINT_WIND_HIGH_SENSOR"), NameKind::Fixed, "windThreeCheckBox", "windThreeheader" },
        { { 48 }, "qrc:/Images/icons/group/sensor/datapoint/weather/knx.png", HintKind::DataPoint, nullptr,
            NameKind::DataPoint, nullptr, nullptr },
        { { 81 }, "qrc:/Images/icons/group/sensor/weather/block/1.png", HintKind::Text,
            QT_TR_NOOP("#HINT_BLOCK_SENSOR_1"), NameKind::Fixed, "blockOneCheckBox", "blockOneHeader" },
        { { 82 }, "qrc:/Images/icons/group/sensor/weather/block/2.png", HintKind::Text,
            QT_TR_NOOP("#HINT_BLOCK_SENSOR_2"), NameKind::Fixed, "blockTwoCheckBox", "blockTwoHeader" },
    };
    const int cell = cellOf(index);
    // Both conditions are needed: an index with a negative cell has no look, and other roles are
    // not held in the table.
    if (cell >= 0 && (role == SymbolRole || role == HintRole || role == ObjectNameRole)) {
        const QVariant look = lookData(cell, role, looks, &WeatherSensorListModel::tr);
        // Codes outside the table show no picture, hint or name.
        return look.isValid() ? look : QVariant(QString());
    }
    return SensorListModel::data(index, role);
}
