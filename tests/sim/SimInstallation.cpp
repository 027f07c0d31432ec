#include "SimInstallation.h"

SimUnit* SimInstallation::unitFor(int canId)
{
    const int id = canId == 0 ? ownCanId : canId;
    auto it = units.find(id);
    return it == units.end() ? nullptr : &it.value();
}

const SimUnit* SimInstallation::unitFor(int canId) const
{
    const int id = canId == 0 ? ownCanId : canId;
    auto it = units.constFind(id);
    return it == units.constEnd() ? nullptr : &it.value();
}
