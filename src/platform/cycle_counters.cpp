/*
 * Moves each counter by its own step once per tick and wraps it at the ends of its range, so its
 * value follows from its start, its steps and the number of ticks.
 */
#include "platform/cycle_counters.h"

#include "platform/cycle_counters_data.h"

int32_t gCycle10 = 0;
int32_t gCycle17 = 1;
int32_t gCycle1000 = 0;
int32_t gCycle10Step = 1;
int32_t gCycle17Step = 1;
int32_t gCycle1000Step = 1;
int32_t gCycleTable[CYCLE_TABLE_COUNT];
int32_t gCycle60 = 0;

namespace {

// Below the range becomes its maximum, above it its minimum.
void stepWrapped(int32_t& counter, int32_t step, int32_t minimum, int32_t maximum)
{
    // The step may leave the range for a moment: gCycle17 at 17 becomes 18, then 1; with step -1
    // it goes from 1 to 0, then 17.
    counter += step;
    if (counter < minimum)
        counter = maximum;
    else if (counter > maximum)
        counter = minimum;
}

}  // namespace

void tickCycleCounters()
{
    stepWrapped(gCycle10, gCycle10Step, 0, 9);
    stepWrapped(gCycle17, gCycle17Step, 1, 17);
    stepWrapped(gCycle1000, gCycle1000Step, 0, 1000);
    // The table starts zeroed, so a counter with step -1 jumps to its maximum on the first tick:
    // entry 1 then reads 121.
    for (int i = 0; i < CYCLE_TABLE_COUNT; ++i)
        stepWrapped(gCycleTable[i], gCycleTableSpecs[i].step, 0, gCycleTableSpecs[i].maximum);
    stepWrapped(gCycle60, 1, 0, 59);
}

void reverseCycleStep(int32_t& step)
{
    step = step > 0 ? -1 : 1;
}
