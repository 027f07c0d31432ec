#pragma once

// Installations made up from a seed, built the way a user builds them: the units' modules as the simulated units
// report them, then groups of every kind added, named, filled and set through the functions the views call (the
// dispatcher's commands, the matrix cells, the group controllers, the rule list). What an installation holds is kept
// as the list of those edits, so that a failing one can be cut down to the fewest edits that still fail, and read in
// a canonical form that compares across registries: a round trip must give back the same form.

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class Configurator;
class EventGroupModel;

namespace GeneratedInstallation {

// One change the user makes. Groups are named by the order they were added in; modules by their CAN and module id.
struct Edit
{
    enum Kind
    {
        NewGroup, // value: the group kind
        Name, // group, text
        Sensor, // group, canId, moduleId, row of the module's sensor cells
        Actuator, // group, canId, moduleId, row of the module's actuator cells
        Setting, // group, item, value
        Rule, // group, value: the rule's hour
        Relay, // group, canId, moduleId: the module's first relay output the group's matrix offers
    };
    Kind kind = NewGroup;
    int group = 0;
    int canId = 0;
    int moduleId = 0;
    int row = 0;
    int item = 0;
    int value = 0;
    QString text;

    QString describe() const;
};

struct Installation
{
    // CAN ids (0 alone, or 1 .. n) and the module types of each unit, in the order the unit reports them.
    QMap<int, QVector<int>> units;
    QVector<Edit> edits;
    // The CAN address a lone unit (CAN id 0 in the program) has on its bus; its document names that address.
    int loneAddress = 0;

    QString describe() const;
};

// The installation of a seed: 1 to maxUnits units, with and without a power module, and the edits on them. Equal
// names with other settings come about on purpose, and so do two groups equal in every value the user set: a group
// the user made twice, or groups left as they come (a new notification or KNX group has no name and no members).
Installation generate(quint32 seed, int maxUnits);

// Carries out the edits on the read installation in the plug-in's registries. False when a group could not be added.
bool apply(Configurator& plugin, const QVector<Edit>& edits);

// A lone unit's document as a unit at that CAN address holds it: every CAN id 0 it names, in the "cId" keys, the
// control unit's address item and the relay outputs' identifiers, names the address instead.
QByteArray documentAtAddress(const QByteArray& document, int canId);

// What the registries hold, unit by unit, in an order of its own: the modules with their ids and settings, the
// groups with every stored value and their members, and the data points. Lists compare whatever order they were
// read in. Groups the predicate picks are left out (groups the test made that are compared on their own).
QStringList canonical(const std::function<bool(const EventGroupModel&)>& leftOut = nullptr);

// What the report's text (as pdftotext -layout gives it, its pages titled after project) leaves out of the
// registries: a unit's pages, a group, a unit's name on a group's member list, the module of a member. Empty when it
// holds them all.
QStringList reportDifferences(const QString& text, const QString& project);

// Clicks, on the installation as it stands, every header of every group twice, then every row of the lowest unit
// twice for every group once that unit is at its timer numbers, then deletes the highest unit. Each click is compared
// before and after: one refused at a bound takes nothing out and, adding nothing, changes nothing; any other leaves
// its cells all ticked or all clear; none changes another group. The deletion takes only the groups it left without
// a kind of member they had. What went otherwise, one line each (GeneratedInstallationClicks.cpp).
QStringList clickAndDeleteDifferences(Configurator& plugin);

// With the lowest unit's document filled to the bound, takes outputs out of every group of the installation as the
// user does: an output cell cleared, a module's row and an output column clicked twice each, and a data point
// deleted that was a group's only input. Each edit is compared before and after: one refused at the bound changes
// nothing and the user reads why; any other takes its members out. At the end every unit's document is within the
// bound, so the installation is saved to a file. What went otherwise, one line each
// (GeneratedInstallationRemovals.cpp).
QStringList removalDifferences(Configurator& plugin, const QString& file);

// The smallest list of edits, cut from the given one, for which stillFails holds (it holds for the given one).
QVector<Edit> shrink(const QVector<Edit>& edits, const std::function<bool(const QVector<Edit>&)>& stillFails);

} // namespace GeneratedInstallation
