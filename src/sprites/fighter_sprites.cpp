#include "sprites/fighter_sprites.h"

#include "battle/fighter.h"

double gPlayerHopSpeed = 7.0, gPlayerHopHeight = 0.0, Ef_Kak = 0.7;
double gCpuHopSpeed = 7.0, gCpuHopHeight = 0.0, gCpuEfKak = 0.7;

// The cels come with the sprite data.
void drawPlayerFighter(BattleView&) {}
void drawCpu0Fighter(BattleView&) {}
void drawCpu1Fighter(BattleView&) {}
void drawCpu2Fighter(BattleView&) {}
