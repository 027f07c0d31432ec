#pragma once

#include "model/modules/StandardModuleModel.h"

#include <QSharedPointer>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>

// Which module of a unit an entry of a list means: a module is known by its type and its module id, never by the
// place it has in a list. A unit lists its control unit (type and id 66), its power module (type 3, id 65) only when
// it has one, and every further module under its own id; the rows of the unit's parameters ("modconf") carry no id,
// so the further modules are numbered 0, 1, 2 ... in their order there. Whatever turns a list into modules asks
// here: the readers of the parameters and the registry's numbering, the composition checks of a read and of a
// restore, the matrices and the tiles of the view variant.
class UnitComposition
{
public:
    struct Entry
    {
        int type = StandardModuleModel::NO_MODULE;
        int moduleId = -1;

        bool operator==(const Entry& other) const { return type == other.type && moduleId == other.moduleId; }
        bool operator!=(const Entry& other) const { return !(*this == other); }
    };
    using Entries = QVector<Entry>;
    using Modules = QVector<QSharedPointer<StandardModuleModel>>;

    // A list of types numbered as a unit numbers its modules: the control unit 66, the power module 65, every
    // other module the next running id from 0.
    static Entries fromTypes(const QVector<int>& types);
    // The modules a unit's control-module parameters announce: the control unit, the power module only when
    // "pminfo" is 1, then one module per "modconf" row. Nothing for empty parameters.
    static Entries fromParameters(const QVariantMap& cmParameters);
    // The modules as they are, each under its own type and id.
    static Entries fromModules(const Modules& modules);
    // The unit's control module wherever it stands among its modules, null when it has none. The program generator
    // finds it so: the main loop hands the events of its index to its event function, and its maintenance is read
    // from it, whichever module comes first; the parameter file's bus masks name the bus detectors made on its page.
    static QSharedPointer<StandardModuleModel> controlModule(const Modules& modules);
    // The place of the module of that id, -1 when there is none.
    static int indexOfId(const Entries& entries, int moduleId);

    static bool isControlUnit(int moduleType) { return moduleType == StandardModuleModel::MM; }
    static bool isPowerModule(int moduleType) { return moduleType == StandardModuleModel::PM; }
    // Whether a module of that type is a row of a matrix of that group type: never the control unit, which the
    // views name above its modules; the power module only in a notification matrix, the one that uses its inputs.
    static bool isMatrixRow(int groupType, int moduleType);
    // The module ids in the order of the entries, as the views take them beside the types.
    static QVariantList moduleIds(const Entries& entries);
};
