// The game on the scripted host, put into the states the frame benchmarks
// measure, through the same globals the screens write.
#include "assets/asset_sets.h"
#include "battle/battle_frame.h"
#include "battle/fighter.h"
#include "bench.h"
#include "host/scripted/scripted.h"
#include "opponent/opponent.h"
#include "platform/shell.h"

bool benchBootGame()
{
    scriptedReset();
    if (!startGame()) return false;
    gNextFrameDue = hostClock();
    return serveReloadRequest();
}

bool benchEnterFight(int cpuCharacter, int stage)
{
    // As the practice item and its keys enter one: bout reset, the sets, the load.
    resetBattle(Pyer, Cpu);
    gGameMode = MODE_IN_GAME;
    gInGamePhase = PHASE_PRACTICE;
    gCpuAiOn = 0;
    gAssetSet = cpuCharacter + 1;
    Cpu.cy_Nu = cpuCharacter;
    gStage = stage;
    gReloadAssets = 1;
    // Both on the ground, as after any fight: the CPU's first move is not lost to the air-state repair.
    Pyer.airState = Cpu.airState = AIR_GROUND;
    return serveReloadRequest();
}

bool benchFrames(int count)
{
    for (int i = 0; i < count; ++i) {
        runFrame();
        if (gReloadAssets && !serveReloadRequest()) return false;
    }
    return true;
}
