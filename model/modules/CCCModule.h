#pragma once

#include "model/modules/StandardModuleModel.h"

// Model of a CCC module: only the six common items, no sensors, no actuators and no parameter words.
class CCCModule : public StandardModuleModel
{
    Q_OBJECT

public:
    CCCModule(QString name, char moduleId, char canId);

    void setDefaults() override;
};
