#pragma once

#include "link/Device.h"
