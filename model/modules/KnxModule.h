#pragma once

#include "model/modules/StandardModuleModel.h"

// Model of the KNX module: six KNX group inputs and three relay outputs. Its data points live in data-point
// containers, which add their own sensors and actuators to this module.
class KnxModule : public StandardModuleModel
{
    Q_OBJECT

public:
    static constexpr int relayCount = 3;

    KnxModule(QString name, char moduleId, char canId);

    QVector<int> encodeParameterWords() override;
    void setDefaults() override;
};
