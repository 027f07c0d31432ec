#pragma once

#include "model/modules/StandardModuleModel.h"

#include <QList>
#include <QMetaType>
#include <QPair>
#include <QVariant>

// Item changes applied in order through setConfigItem, as the module views make them.
using ItemChanges = QList<QPair<int, QVariant>>;
Q_DECLARE_METATYPE(ItemChanges)

namespace ModuleTestSupport {

inline void apply(StandardModuleModel& module, const ItemChanges& changes)
{
    for (const auto& change : changes) {
        module.setConfigItem(static_cast<StandardModuleModel::ConfigItems>(change.first), change.second, false);
    }
}

inline QSharedPointer<StandardModuleModel> make(int type, char moduleId = 3, char canId = 1)
{
    return StandardModuleModel::createModule(
        static_cast<StandardModuleModel::ModuleType>(type), QString(), moduleId, canId, 1);
}

inline QString typeName(int type)
{
    return StandardModuleModel::moduleTypeKey(type);
}

// Every module type with a model class of its own.
inline QList<int> allModuleTypes()
{
    using M = StandardModuleModel;
    return { M::DM, M::DMX, M::ACVM, M::ACDM, M::CCC, M::IDM, M::PM, M::SM, M::CM, M::IMK, M::RM6, M::WM, M::KXM,
        M::MM };
}

} // namespace ModuleTestSupport
