/*
 * Answers a matrix view's questions about the sensor cells of a notification group: which picture,
 * hint and object name belong to a cell. The answers come from a fixed table keyed by sensor code,
 * except the hints of the stroke inputs, which are put together from a number. Other roles, and
 * indexes that give no cell, go on to SensorListModel, which also receives everything the
 * constructor is given.
 */
#include "plugin/NotificationSensorListModel.h"

#include "model/eventgroups/Notification.h"

// The group type is fixed to NOTIFICATION here, so callers cannot pair a Notification with the
// type of another group.
NotificationSensorListModel::NotificationSensorListModel(int canId, int modId, QSharedPointer<Notification> group,
    QVector<QVector<int>> types, QVector<int> ids, bool ownsGroup)
    : SensorListModel(
        canId, modId, std::move(group), std::move(types), std::move(ids), EventGroupModel::NOTIFICATION, ownsGroup)
{
}

QVariant NotificationSensorListModel::data(const QModelIndex& index, int role) const
{
    // Built once, on the first call, and shared by all instances. It holds only untranslated keys,
    // marked with QT_TR_NOOP so that the translation tools find them; the text is translated on
    // each request, so the table need not be rebuilt for another language. Codes 63 to 68 have no
    // hint text because their hints are composed below, and 48 has neither hint nor names because
    // its kinds are DataPoint instead of fixed text. Codes 6 and 7 share one picture and differ
    // only in hint and names.
    static const QVector<CellLook> looks = {
        { { 2 }, "qrc:/Images/icons/group/sensor/event/alarm_failure.png", HintKind::Text,
            QT_TR_NOOP("#EmergencyOpenFailure"), NameKind::Fixed, "alarmFailureCheckBox", "alarmFailureHeader" },
        { { 4 }, "qrc:/Images/icons/group/sensor/event/alarm_reset_failure.png", HintKind::Text,
            QT_TR_NOOP("#EmergencyResetFailure"), NameKind::Fixed, "alarmResetFailureCheckBox",
            "alarmResetFailureHeader" },
        { { 6 }, "qrc:/Images/icons/group/sensor/event/smoke_detector_failure.png", HintKind::Text,
            QT_TR_NOOP("#SmokeDetectorOneFailure"), NameKind::Fixed, "smokeDetectorOneFailureCheckBox",
            "smokeDetectorOneFailureHeader" },
        { { 7 }, "qrc:/Images/icons/group/sensor/event/smoke_detector_failure.png", HintKind::Text,
            QT_TR_NOOP("#SmokeDetectorTwoFailure"), NameKind::Fixed, "smokeDetectorTwoFailureCheckBox",
            "smokeDetectorTwoFailureHeader" },
        { { 23 }, "qrc:/Images/icons/group/sensor/event/line_failure.png", HintKind::Text,
            QT_TR_NOOP("#DrivelineFailure"), NameKind::Fixed, "drivelineFailureCheckBox", "drivelineFailureHeader" },
        { { 25 }, "qrc:/Images/icons/group/sensor/event/hsebus_failure.png", HintKind::Text,
            QT_TR_NOOP("#BusBGUFailure"), NameKind::Fixed, "busBguFailureCheckBox", "busBguFailureHeader" },
        { { 48 }, "qrc:/Images/icons/group/sensor/datapoint/event/knx.png", HintKind::DataPoint, nullptr,
            NameKind::DataPoint, nullptr, nullptr },
        { { 63 }, "qrc:/Images/icons/group/sensor/event/stroke/1.png", HintKind::Text, nullptr, NameKind::Fixed,
            "stroke1CheckBox", "stroke1Header" },
        { { 64 }, "qrc:/Images/icons/group/sensor/event/stroke/2.png", HintKind::Text, nullptr, NameKind::Fixed,
            "stroke2CheckBox", "stroke2Header" },
        { { 65 }, "qrc:/Images/icons/group/sensor/event/stroke/3.png", HintKind::Text, nullptr, NameKind::Fixed,
            "stroke3CheckBox", "stroke3Header" },
        { { 66 }, "qrc:/Images/icons/group/sensor/event/stroke/4.png", HintKind::Text, nullptr, NameKind::Fixed,
            "stroke4CheckBox", "stroke4Header" },
        { { 67 }, "qrc:/Images/icons/group/sensor/event/stroke/5.png", HintKind::Text, nullptr, NameKind::Fixed,
            "stroke5CheckBox", "stroke5Header" },
        { { 68 }, "qrc:/Images/icons/group/sensor/event/stroke/6.png", HintKind::Text, nullptr, NameKind::Fixed,
            "stroke6CheckBox", "stroke6Header" },
        { { 69 }, "qrc:/Images/icons/group/sensor/event/maintenance.png", HintKind::Text, QT_TR_NOOP("#Maintenance"),
            NameKind::Fixed, "relayMaintenanceCheckBox", "relayMaintenanceHeader" },
        { { 71 }, "qrc:/Images/icons/group/sensor/event/notification/1.png", HintKind::Text,
            QT_TR_NOOP("#NotificationOneFailure"), NameKind::Fixed, "notificationOneFailureCheckBox",
            "notificationOneFailureHeader" },
        { { 72 }, "qrc:/Images/icons/group/sensor/event/notification/2.png", HintKind::Text,
            QT_TR_NOOP("#NotificationTwoFailure"), NameKind::Fixed, "notificationTwoFailureCheckBox",
            "notificationTwoFailureHeader" },
        { { 73 }, "qrc:/Images/icons/group/sensor/event/battery_failure.png", HintKind::Text,
            QT_TR_NOOP("#BatteryFailure"), NameKind::Fixed, "batteryFailureCheckBox", "batteryFailureHeader" },
        { { 74 }, "qrc:/Images/icons/group/sensor/event/power_failure.png", HintKind::Text,
            QT_TR_NOOP("#PowerSupplyFailure"), NameKind::Fixed, "powerFailureCheckBox", "powerFailureHeader" },
        { { 83 }, "qrc:/Images/icons/group/sensor/event/can_failure.png", HintKind::Text, QT_TR_NOOP("#CANFailure"),
            NameKind::Fixed, "canFailureCheckBox", "canFailureHeader" },
    };
    // A negative cell passes by both branches below, so types is not read with it.
    const int cell = cellOf(index);
    // Has to come before the table lookup, whose rows for the strokes carry no hint text. The
    // check for an empty code list protects first(); such a cell goes on to the lookup. Where a
    // cell has several codes, the first one decides.
    if (cell >= 0 && role == HintRole && !types.at(cell).isEmpty()) {
        const int code = types.at(cell).first();
        if (code >= SensorActuator::STROKE_INPUT_ONE && code <= SensorActuator::STROKE_INPUT_SIX) {
            // Relies on the six stroke codes being consecutive. STROKE_INPUT_ONE + 2 gives stroke
            // 3, and the hint is then the translated "#IDMStrokeEvaluation", a hyphen and "#Stroke
            // 3".
            const int stroke = code - SensorActuator::STROKE_INPUT_ONE + 1;
            return tr("#IDMStrokeEvaluation") + QLatin1Char('-') + tr("#Stroke %1").arg(stroke);
        }
    }
    // These three roles end here even without a match: the empty string is a valid QVariant, and
    // the base class is not asked. Passing this class's own tr looks the keys up in the context
    // under which the table's texts were marked.
    if (cell >= 0 && (role == SymbolRole || role == HintRole || role == ObjectNameRole)) {
        const QVariant look = lookData(cell, role, looks, &NotificationSensorListModel::tr);
        // Codes outside the table show no picture, hint or name.
        return look.isValid() ? look : QVariant(QString());
    }
    return SensorListModel::data(index, role);
}
