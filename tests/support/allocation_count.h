#pragma once

#include "tools/measure/allocation_count.h"
