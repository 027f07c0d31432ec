#pragma once

#include <Qt>

// Qt's roles whose values have a type of their own (icon, font, colours, size): the TQ5 view models have
// nothing of that kind and answer them with no value, as every Qt model does, instead of a number or a bit.
namespace TQ5ViewRoles {

inline bool isTypedQtRole(int role)
{
    return role == Qt::DecorationRole || role == Qt::FontRole || role == Qt::BackgroundRole
        || role == Qt::ForegroundRole || role == Qt::SizeHintRole || role == Qt::CheckStateRole;
}

} // namespace TQ5ViewRoles
