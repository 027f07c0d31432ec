#pragma once

#include "model/eventgroups/EventGroupModel.h"
#include "model/modules/StandardModuleModel.h"

#include <QAbstractListModel>
#include <QSharedPointer>
#include <QVector>
#include <QWeakPointer>

// The check boxes of one matrix row: one list row per matrix column (a cell) with the sensor or actuator codes it
// stands for, whether it can be ticked, its picture, hint and usage badge. The row's module, the managers and the
// data points are read afresh on every call.
//
// The group is watched, not kept alive: once the group is gone the model resets to no rows. A placeholder group
// made for the header row is owned by the model. Used from the GUI thread only.
class SensorActuatorListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles
    {
        TypesRole = Qt::UserRole + 1,
        EnabledRole,
        CheckedRole,
        SymbolRole,
        HintRole,
        BadgeRole,
        BadgeTextColorRole,
        BadgeColorRole,
        ShortDpNameRole,
        MultipleCheckRole,
        MultiStateRole,
        ObjectNameRole,
    };

    // The module id of the matrix's column header row; no module carries it.
    static constexpr int headerModuleId = 100;

    SensorActuatorListModel(int canId, int modId, QSharedPointer<EventGroupModel> group, QVector<QVector<int>> types,
        QVector<int> ids, int groupType, bool ownsGroup = false);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

protected:
    // How a code of a column looks: picture, hint and object names.
    enum class HintKind
    {
        Text,
        DataPoint,
    };
    enum class NameKind
    {
        Fixed,
        DataPoint,
    };
    struct CellLook
    {
        QVector<int> codes;
        const char* symbol;
        HintKind hintKind;
        const char* hint;
        NameKind nameKind;
        const char* cellName;
        const char* headerName;
    };
    using Translate = QString (*)(const char*, const char*, int);

    // The group while it exists; null once it is gone.
    QSharedPointer<EventGroupModel> currentGroup() const;
    QSharedPointer<StandardModuleModel> module() const;
    bool isHeaderRow() const;
    // A row of this model for an index of this model; -1 otherwise.
    int cellOf(const QModelIndex& index) const;
    bool isDataPointCell(int cell) const;
    virtual bool isEnabled(int cell) const;
    // The module's own sensors or actuators of a data-point cell (their ui id text is the data point's id).
    QVector<SharedSensorActuator> dataPointMembers(int cell, bool actuators) const;
    // Name, addresses and description of a data-point cell's container; empty when it is gone.
    QString dataPointHint(int cell, bool outputAddresses) const;
    // Picture, hint or object name of a cell from a table of looks; invalid for other roles and for codes the
    // table lacks.
    QVariant lookData(int cell, int role, const QVector<CellLook>& table, Translate translate) const;
    static const CellLook* findLook(const QVector<CellLook>& table, int code);
    QString objectName(int cell, const CellLook& look) const;
    // Has every group of this kind that is this group report whether it still uses each control unit.
    void refreshControlUnitUsage() const;

    QVector<QVector<int>> types;
    QVector<int> ids;
    int modId;
    int canId;
    int groupType;

private:
    void onGroupDestroyed();

    QWeakPointer<EventGroupModel> group;
    QSharedPointer<EventGroupModel> ownedGroup;
};
