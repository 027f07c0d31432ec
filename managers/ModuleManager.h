#pragma once

#include "StandardModuleModel.h"

#include <QObject>
#include <QSharedPointer>

// The process-wide registry of the module models of every control unit, by CAN id. Only what the module models
// themselves call is declared here so far; the registry's store and operations are completed with the registry.
class ModuleManager : public QObject
{
    Q_OBJECT

public:
    explicit ModuleManager(QObject* parent);
    ~ModuleManager() override;

    static ModuleManager* instance();
    static void setInstance(ModuleManager* manager);

    // The model of that module of that control unit; null when none is registered.
    QSharedPointer<StandardModuleModel> getModule(char canId, char moduleId);
    // Moves every module of the control unit oldCanId to newCanId.
    void changeCanId(char oldCanId, char newCanId, char newCanIdOfSingleUnit, bool renumber);
};
