#include "battle/practice.h"

#include "assets/asset_sets.h"
#include "battle/battle_frame.h"
#include "battle/fighter.h"
#include "battle/hit_reactions.h"
#include "battle/hud.h"
#include "battle/projectile.h"
#include "battle/stage.h"
#include "frontend/story.h"
#include "frontend/title.h"
#include "host/keys.h"
#include "opponent/opponent.h"
#include "platform/input.h"
#include "platform/music.h"
#include "platform/shell.h"

namespace {

// Music numbers that the stage keys announce.
constexpr int STAGE_1_MUSIC = 0;
constexpr int STAGE_2_MUSIC = 3;
constexpr int STAGE_3_MUSIC = 7;
constexpr int STAGE_4_5_MUSIC = 0;

// A stage key starts the round afresh on the new stage; the fighters stay
// where they are and keep their sheets.
void switchStage(int stage, int music, bool resetClouds)
{
    stopBgm(gBgmNumber);
    gSceneKind = SCENE_STORY;
    gStage = stage;
    gInGamePhase = PHASE_PRACTICE;
    if (resetClouds) {
        gCloudSmallX = 390.0;
        gCloudLargeX = 550.0;
    }
    gTimerFrames = 0;
    gRoundTimer = ROUND_TIME;
    gPlayerDamage = 0;
    gCpuDamage = 0;
    gBgmNumber = music;
    playBgm(gBgmNumber);
    gReloadAssets = 1;
}

// An opponent changes only between its moves, on the ground.
bool cpuIsFree()
{
    return !Cpu.moveLocked && !Cpu.airborne;
}

void switchOpponent(int opponent)
{
    if (!cpuIsFree()) return;
    // The burst belongs to the character that threw it.
    if (opponent != gCpuCharacter) clearProjectile();
    gAssetSet = opponent + 1;
    Cpu.cy_Nu = opponent;
    gReloadAssets = 1;
}

void leavePractice()
{
    stopBgm(gBgmNumber);
    gBgmNumber = TITLE_MUSIC;
    playBgm(gBgmNumber);
    gCpuAiNoInitiative = 0;
    gGameMode = MODE_TITLE;
    gAssetSet = 0;
    gStage = 0;
    gTitleState = TITLE_MENU;
    gTitleImageSet = 1;
    gInGamePhase = PHASE_SCENE;
    resetBattle(Pyer, Cpu);
    gCpuAiOn = 0;
    gReloadAssets = 1;
}

}  // namespace

void handlePracticeKeys()
{
    if (keyDown(HOST_KEY_2)) {
        gCpuAiNoInitiative = 1;
        gCpuAiOn = 1;
    }
    if (keyDown(HOST_KEY_7)) gTimerRunning = 1;
    if (keyDown(HOST_KEY_8)) gTimerRunning = 0;
    if (keyDown(HOST_KEY_9)) leavePractice();
    if (keyDown(HOST_KEY_F1)) switchStage(1, STAGE_1_MUSIC, true);
    if (keyDown(HOST_KEY_F2)) switchStage(2, STAGE_2_MUSIC, false);
    if (keyDown(HOST_KEY_F3)) switchStage(3, STAGE_3_MUSIC, false);
    if (keyDown(HOST_KEY_F4)) switchStage(4, STAGE_4_5_MUSIC, true);
    if (keyDown(HOST_KEY_F8)) switchStage(5, STAGE_4_5_MUSIC, true);
    if (keyDown(HOST_KEY_F5)) switchOpponent(0);
    if (keyDown(HOST_KEY_F6)) switchOpponent(1);
    if (keyDown(HOST_KEY_F7)) switchOpponent(2);
    // Keys 1 and 3 come after 2, so they win when held with it.
    if (keyDown(HOST_KEY_1)) {
        gCpuAiOn = 1;
        gCpuAiNoInitiative = 0;
    }
    if (keyDown(HOST_KEY_3)) {
        gCpuAiOn = 0;
        gCpuAiNoInitiative = 0;
    }
    // After the frame's update: with the opponent off the CPU stands still.
    if (cpuIsFree()) {
        Cpu.move = MOVE_STAND;
        Cpu.airState = AIR_GROUND;
    }
    if (keyDown(HOST_KEY_4)) playBgm(gBgmNumber);
    if (keyDown(HOST_KEY_5)) stopBgm(gBgmNumber);
    if (keyDown(HOST_KEY_6)) gScore = 0;
}
