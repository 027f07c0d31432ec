#include "app/Top.h"

#include "tq5/TQ5Model.h"
