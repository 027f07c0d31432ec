/*
 * Finds units by CAN id and moves the connected unit to the address its own parameter file gives.
 * Missing or unusable values there change nothing.
 */
#include "SimInstallation.h"

#include <QJsonDocument>
#include <QJsonObject>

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

void SimInstallation::takeParameterAddress()
{
    const SimUnit* connected = unitFor(0);
    if (!connected) {
        return;
    }
    const QJsonObject parameters = QJsonDocument::fromJson(connected->files.value(QStringLiteral("sc.jsn"))).object();
    const QJsonValue address = parameters.value(QStringLiteral("canadr"));
    const QJsonValue last = parameters.value(QStringLiteral("canmcnt"));
    // True for JSON numbers only, so absent keys and numbers written as strings are refused.
    if (!address.isDouble() || !last.isDouble()) {
        return;
    }
    const int canId = address.toInt();
    if (canId < 0 || canId > 64 || last.toInt() < 0 || last.toInt() > 64) {
        return;
    }
    if (canId != ownCanId) {
        if (units.contains(canId)) {
            return;
        }
        // The map key, the unit's canId and ownCanId have to change together, because unitFor(0)
        // finds the connected unit through ownCanId. The pointer taken above is invalid from here
        // on.
        SimUnit moved = units.take(ownCanId);
        moved.canId = canId;
        units.insert(canId, moved);
        ownCanId = canId;
    }
    // Under its own address too: the installation it belongs to may have grown or shrunk.
    lastCanAddress = last.toInt();
}
