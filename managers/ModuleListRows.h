#pragma once

#include <QVariant>
#include <QVector>

// The rows of a unit's module list ("modconf" in its control-module parameters): one row per further module, its
// type and five parameter words, in module order. The rows carry no module id: a module's id is its place among
// them, so a row that is passed over would give every later module the id of the one before it, and the next
// write would leave that module out. The list is therefore read whole or not at all. A row of a type the program
// has a model of may leave out trailing words (a writer of three words is read with the other two as 0); a list
// that is not a list of such rows, or that holds more rows than a unit has module ids, refuses the unit.
//
// The one rule for every reader: the modules made from a unit's parameters
// (ModuleManager::createModulesFromCmParams), the types the composition checks of a read and of a restore compare
// with (ModuleManager::getModuleTypesFromCmParams, UnitComposition::fromParameters), and the refusal of the unit when
// its parameters are read (DeviceReading::onCmParameterReply), which keeps the other readers from ever meeting a
// list with a fault.
class ModuleListRows
{
public:
    // A module's type and its five parameter words.
    static constexpr int rowSize = 6;

    // What keeps a list from being read whole: the first row (from 0) that cannot be read and, when the row names a
    // type (a whole number the program has no model of, or the control unit's or the power module's, which the
    // parameters announce by their own keys), that type. A row that is not a list, is empty or holds an element
    // that is no whole number names none, nor does a row beyond the unit's module ids.
    struct Fault
    {
        int row = -1;
        bool namesType = false;
        int type = 0;

        bool isFault() const { return row >= 0; }
    };

    // The rows of the list, each of six numbers, the missing words as 0. A list with a fault gives the rows before
    // it only; the program never builds a unit from such a list, since its parameters are refused when read.
    static QVector<QVector<int>> read(const QVariant& modconf);
    // The first fault of the list; no fault (row -1) for a list read whole and for a unit without the key.
    static Fault firstFault(const QVariant& modconf);
};
