#pragma once

#include <cstdint>

/// How often the calling thread has called `operator new`. Using this replaces that operator in the whole program.
int64_t AllocationCount();
