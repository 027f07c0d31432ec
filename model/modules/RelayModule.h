#pragma once

#include "model/modules/StandardModuleModel.h"

// Model of the relay module: six relay outputs, each once per kind of group and function, and one output for
// the power-saving signal.
class RelayModule : public StandardModuleModel
{
    Q_OBJECT

public:
    RelayModule(QString name, char moduleId, char canId);

    QVector<int> encodeParameterWords() override;
    void setDefaults() override;

private:
    int relayCount = 6;
};
