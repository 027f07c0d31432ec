#pragma once

#include "base/ProcessSingleton.h"

#include <QSharedPointer>
#include <QVector>

class DataPointContainerModel;

// What the models ask of the process-wide data-point registry. The registry above them implements it and
// publishes itself here, so the models reach it without knowing the class that holds the containers.
class IDataPointRegistry
{
public:
    virtual ~IDataPointRegistry() = default;

    // The registry in place, or null when none exists.
    static IDataPointRegistry* instance() { return ProcessSingleton<IDataPointRegistry>::instance(); }

    virtual void addDataPoints(QVector<QSharedPointer<DataPointContainerModel>> containers) = 0;
    // Gives every data-point container of the control unit oldCanId the CAN id newCanId.
    virtual void changeCanId(char oldCanId, char newCanId) = 0;
};
