/*
 * Keeps the source rows whose group type is the vent type.
 */
#include "plugin/VentProxyModel.h"

#include "model/eventgroups/EventGroupModel.h"

namespace {
// Must stay the number of the role under which the source model returns a group's type.
constexpr int groupTypeRole = 258;
}

VentProxyModel::VentProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

bool VentProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (sourceModel() == nullptr) {
        return false;
    }
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    return sourceModel()->data(index, groupTypeRole).toInt() == EventGroupModel::VENT;
}
