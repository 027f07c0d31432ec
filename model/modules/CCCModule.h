#pragma once

#include "model/modules/StandardModuleModel.h"

// Model of a CCC module: only the six common items, no sensors, no actuators and no parameter words. The parameter
// file still lists it, as a row of zero words, so the modules after it keep their ids.
class CCCModule : public StandardModuleModel
{
    Q_OBJECT

public:
    CCCModule(QString name, char moduleId, char canId);

    void setDefaults() override;
};
