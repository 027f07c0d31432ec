#pragma once

#include "base/ProcessSingleton.h"

#include <QSharedPointer>
#include <QString>
#include <QVariantList>
#include <QVector>

class StandardModuleModel;

// What the models ask of the process-wide module registry. The registry above them implements it and publishes
// itself here, so the models reach it without knowing the class that holds the modules.
class IModuleRegistry
{
public:
    virtual ~IModuleRegistry() = default;

    // The registry in place, or null when none exists.
    static IModuleRegistry* instance() { return ProcessSingleton<IModuleRegistry>::instance(); }

    virtual void addModules(char canId, QVector<QSharedPointer<StandardModuleModel>> modules) = 0;
    // False when the unit was not moved: the same CAN id, or a new CAN id that another unit holds.
    virtual bool changeCanId(char oldCanId, char newCanId, char loneUnitCanId, bool renumber) = 0;
    // Null for a CAN id or module id that is not registered.
    virtual QSharedPointer<StandardModuleModel> getModule(char canId, char moduleId) const = 0;
    // Hands a change packet [item, value] to the module through the object that serves its views, so they follow.
    // False when the module is not registered or keeps its value: one it does not take, or a change refused at a
    // bound of the units' documents or programs. The reason of a refusal at the bound of the documents goes to
    // refusal when given, for the caller to tell with its own edit; with null the user is told.
    virtual bool changeModuleProperty(char canId, char moduleId, const QVariantList& change, QString* refusal) = 0;

    // Hands a drive module that no KNX group drives any more back to standard operation. Only a module in KNX
    // operation changes: a magnetic-clamp or gas-pressure mode, set by hand or read with the unit, is the
    // installation's own and stays. True when the module was changed.
    bool leaveKnxMode(char canId, char moduleId);
};
