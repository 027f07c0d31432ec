#pragma once

#include "model/modules/StandardModuleModel.h"

// Model of the Kantrix drive-line module: 30 Kantrix elements, four local vent switches and two relay outputs.
// Of its items only the two relay timers reach the control module; the others are held and stored.
class KantrixModule : public StandardModuleModel
{
    Q_OBJECT

public:
    static constexpr int relayCount = 2;

    KantrixModule(QString name, char moduleId, char canId);

    QVector<int> encodeParameterWords() override;
    void setDefaults() override;

private:
    int elementCount = 30;
    int switchCount = 4;
};
