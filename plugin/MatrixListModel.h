#pragma once

#include "managers/ModuleController.h"
#include "model/eventgroups/EventGroupModel.h"

#include <QAbstractListModel>
#include <QMap>
#include <QSharedPointer>
#include <QVector>
#include <QWeakPointer>

// The rows of one event group's matrix: the modules of every control unit, unit by unit in ascending CAN id, with a
// separator row between two units. A unit's own module (and, outside notification groups, its power module) is no
// row, known by its type wherever the unit lists it. The module registry is read afresh on every call.
//
// The group is watched, not kept alive: once it is gone the model resets to no rows. A placeholder group is owned.
// Used from the GUI thread only.
class MatrixListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles
    {
        ModIdRole = Qt::UserRole + 1,
        ModNameRole,
        GroupIdRole,
        CanIdRole,
        IsSmRole,
        IsSeperatorRole,
        ModuleTypeRole,
        GroupTypeRole,
    };

    explicit MatrixListModel(QSharedPointer<EventGroupModel> group, bool ownsGroup = false);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // The rows follow the registry; nothing here is edited.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

private:
    using Units = QMap<char, QVector<QSharedPointer<ModuleController>>>;

    // The modules of one unit that are rows of this group's matrix, in the unit's order.
    QVector<QSharedPointer<StandardModuleModel>> rowModules(
        const QVector<QSharedPointer<ModuleController>>& unit) const;
    // The units both rowCount and data walk, so the two always agree.
    static Units units();
    void onGroupDestroyed();

    QWeakPointer<EventGroupModel> group;
    QSharedPointer<EventGroupModel> ownedGroup;
    bool groupGone = false;
};
