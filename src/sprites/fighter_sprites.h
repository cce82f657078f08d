// The fighters' drawers and their per-move drawing state.
#pragma once

struct BattleView;

// The hop of a drawn fighter and the hit sparks' scale, reset at every move start.
extern double gPlayerHopSpeed, gPlayerHopHeight, Ef_Kak;
extern double gCpuHopSpeed, gCpuHopHeight, gCpuEfKak;

void drawPlayerFighter(BattleView& view);
void drawCpu0Fighter(BattleView& view);
void drawCpu1Fighter(BattleView& view);
void drawCpu2Fighter(BattleView& view);
