#pragma once

#include "SimInstallation.h"
#include "SimUnit.h"

#include <QJsonObject>
#include <QMap>
#include <QString>

// Reads the JSON fixture that describes a simulated installation (see main_sim.cpp for the format).
class SimFixtureReader
{
public:
    static bool readFile(const QString& path, QJsonObject* fixture, QString* error);
    // The fixture's units by CAN id; false, with the reason, when it has none.
    static bool readUnits(const QJsonObject& fixture, QMap<int, SimUnit>* units, QString* error);
    // Puts the units and the fixture's installation settings into the state. False when "ownCanId" names none of
    // the units: the units and CAN ids are replaced by then, the other settings are kept.
    static bool apply(
        const QJsonObject& fixture, const QMap<int, SimUnit>& units, SimInstallation& state, QString* error);
};
