// The ten table counters' ranges and directions.
#pragma once

#include <cstdint>

#include "platform/cycle_counters.h"

struct CycleCounterSpec {
    int32_t maximum;  // the counter runs 0..maximum
    int32_t step;     // +1 up, -1 down
};

extern const CycleCounterSpec gCycleTableSpecs[CYCLE_TABLE_COUNT];
