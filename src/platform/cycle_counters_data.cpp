#include "platform/cycle_counters_data.h"

const CycleCounterSpec gCycleTableSpecs[CYCLE_TABLE_COUNT] = {
    {11, +1},    // 0: period 12
    {121, -1},   // 1: period 122
    {15, +1},    // 2: period 16
    {511, -1},   // 3: period 512
    {77, +1},    // 4: period 78
    {371, -1},   // 5: period 372
    {28, +1},    // 6: period 29
    {1225, -1},  // 7: period 1226
    {89, +1},    // 8: period 90
    {1189, +1},  // 9: period 1190
};
