#include "link/Downward.h"

#include "BuildConfig.h"
#include "managers/ModuleManager.h"
#include "picoc/PicoCCommand.h"
