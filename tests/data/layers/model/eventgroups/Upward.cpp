#include "model/eventgroups/Upward.h"

#include "base/Clock.h"
#include "managers/ModuleManager.h"
#include "model/modules/StandardModuleModel.h"
