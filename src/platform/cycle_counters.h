// The cycle counters: free-running counters advanced at the start of every
// frame, the game's only source of chance. Never reset while the game runs.
#pragma once

#include <cstdint>

constexpr int CYCLE_TABLE_COUNT = 10;

extern int32_t gCycle10;    // 0-9
extern int32_t gCycle17;    // 1-17
extern int32_t gCycle1000;  // 0-1000
extern int32_t gCycle10Step, gCycle17Step, gCycle1000Step;  // +1 or -1
extern int32_t gCycleTable[CYCLE_TABLE_COUNT];
extern int32_t gCycle60;  // 0-59

void tickCycleCounters();
// -1 when the step is above 0, else +1.
void reverseCycleStep(int32_t& step);
