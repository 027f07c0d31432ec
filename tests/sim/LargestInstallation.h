#pragma once

#include <QByteArray>
#include <QVector>

class DataPointManager;
class EventGroupManager;
class ModuleManager;

// The largest installation the program is built for, filled into the given (empty) registries: 30 control units
// with 50 modules each (control unit, power module, control module, 4 SM, 20 DM, 10 IDM, 4 ACVM, WM, 4 RM6, 2 IMK,
// 2 KXM), a KNX and a bus-detector data point per unit, the default groups of every unit and 100 further vent
// groups with 4 rules each (as many as a unit's program carries: with few units the later groups have none) and
// members from three units.
namespace LargestInstallation {

constexpr int controlUnits = 30;
constexpr int furtherGroups = 100;
constexpr int rulesPerGroup = 4;

// The module types of each unit, in their order.
QVector<int> fullModuleSet();

// The installation with fewer units (1 to controlUnits) where given, for measuring how costs grow, and with
// another module set where given.
void build(ModuleManager& modules, EventGroupManager& groups, DataPointManager& dataPoints, int units = controlUnits,
    const QVector<int>& moduleSet = fullModuleSet());
int modulesPerUnit();
// The full set with intelligent drive modules added up to the most modules a unit can report (67): the largest
// unit that can be read from an installation and saved to a file.
QVector<int> reportableModuleSet();

// The configuration document ("meta.txt") of one unit of the built installation.
QByteArray unitDocument(ModuleManager& modules, EventGroupManager& groups, DataPointManager& dataPoints, char canId);

} // namespace LargestInstallation
