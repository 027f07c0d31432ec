/*
 * Gives the sensor cells of a KNX group their picture, hint and object name from a fixed table
 * keyed by type code. Every other role, and an index without a cell, is answered by
 * SensorListModel.
 */
#include "plugin/KnxSensorListModel.h"

#include "model/eventgroups/KnxGroup.h"

// The group kind is fixed to KNX here; ownsGroup is set for a placeholder group that nobody else
// holds.
KnxSensorListModel::KnxSensorListModel(
    int canId, int modId, QSharedPointer<KnxGroup> group, QVector<QVector<int>> types, QVector<int> ids, bool ownsGroup)
    : SensorListModel(canId, modId, std::move(group), std::move(types), std::move(ids), EventGroupModel::KNX, ownsGroup)
{
}

QVariant KnxSensorListModel::data(const QModelIndex& index, int role) const
{
    // Built once, so the hints are only marked for translation; the class's own tr is handed to
    // lookData with the table. The codes 75 to 80 are those MatrixModelFactory puts into the KNX
    // sensor columns, so a column added there needs an entry here.
    static const QVector<CellLook> looks = {
        { { 75 }, "qrc:/Images/icons/group/knx/line/1.png", HintKind::Text, QT_TR_NOOP("#knxGroupLine"),
            NameKind::Fixed, "knxCheckBoxOne", "knxOneHeader" },
        { { 76 }, "qrc:/Images/icons/group/knx/line/2.png", HintKind::Text, QT_TR_NOOP("#knxGroupLine"),
            NameKind::Fixed, "knxCheckBoxTwo", "knxTwoHeader" },
        { { 77 }, "qrc:/Images/icons/group/knx/line/3.png", HintKind::Text, QT_TR_NOOP("#knxGroupLine"),
            NameKind::Fixed, "knxCheckBoxThree", "knxThreeHeader" },
        { { 78 }, "qrc:/Images/icons/group/knx/line/4.png", HintKind::Text, QT_TR_NOOP("#knxGroupLine"),
            NameKind::Fixed, "knxCheckBoxFour", "knxFourHeader" },
        { { 79 }, "qrc:/Images/icons/group/knx/line/5.png", HintKind::Text, QT_TR_NOOP("#knxGroupLine"),
            NameKind::Fixed, "knxCheckBoxFive", "knxFiveHeader" },
        { { 80 }, "qrc:/Images/icons/group/knx/line/6.png", HintKind::Text, QT_TR_NOOP("#knxGroupLine"),
            NameKind::Fixed, "knxCheckBoxSix", "knxSixHeader" },
    };
    const int cell = cellOf(index);
    if (cell >= 0 && (role == SymbolRole || role == HintRole || role == ObjectNameRole)) {
        const QVariant look = lookData(cell, role, looks, &KnxSensorListModel::tr);
        // Codes outside the table show no picture, hint or name.
        return look.isValid() ? look : QVariant(QString());
    }
    return SensorListModel::data(index, role);
}
