/*
 * Defines the hop, spark scale and spark gate state that the fighter drawers share.
 */
#include "sprites/fighter_sprites.h"

#include "battle/fighter.h"

double gPlayerHopSpeed = 7.0, gPlayerHopHeight = 0.0, Ef_Kak = 0.7;
double gCpuHopSpeed = 7.0, gCpuHopHeight = 0.0, gCpuEfKak = 0.7;
uint8_t gPlayerSparkSeen = 0, gCpu0SparkSeen = 0, gCpu1SparkSeen = 0, gCpu2SparkSeen = 0;
