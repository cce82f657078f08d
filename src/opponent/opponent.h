// The computer opponent: the CPU fighter's decisions, once per battle frame.
#pragma once

#include <cstdint>

extern uint8_t gCpuAiOn;            // the opponent runs
extern uint8_t gCpuAiNoInitiative;  // it only reacts
extern int gAiBusy, gAiChoice, gAiSeenPlayerMove, gAiTimer, gAiPlan, gAiDeclined;

void runCpuAi(int cpuCharacter);
