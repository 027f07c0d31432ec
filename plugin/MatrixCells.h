#pragma once

#include <QVector>

// The cells of one matrix row, one per column: the sensor or actuator type codes a column stands for (empty where
// the row's module has nothing of that column) and, for a data-point column of the row's own module, the data
// point's ui id (0 otherwise).
struct MatrixCells
{
    QVector<QVector<int>> types;
    QVector<int> ids;
};
