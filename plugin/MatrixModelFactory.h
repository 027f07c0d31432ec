#pragma once

#include "plugin/MatrixCells.h"

#include <QObject>

// Hands the matrix views fresh list models: the rows of a group's matrix and, per row, its sensor and actuator
// cells. Every row of a group gets the same columns in the same order, with empty cells where its module lacks a
// column, so the check boxes of all rows line up under the header row (CAN id 0, module id 100). Nothing is
// cached; the returned models have no parent, so the QML engine that asked owns them. GUI thread only.
class MatrixModelFactory : public QObject
{
    Q_OBJECT

public:
    MatrixModelFactory();

    Q_INVOKABLE QObject* getEventGroupModel(int eventGroupId);
    Q_INVOKABLE QObject* getSensors(int canId, int modId, int eventGroupId, int groupType);
    Q_INVOKABLE QObject* getActuators(int canId, int modId, int eventGroupId, int groupType);

    MatrixCells collectSensorCells(int canId, int modId, int groupType) const;
    MatrixCells collectActuatorCells(int canId, int modId, int groupType) const;
};
