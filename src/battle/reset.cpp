// The bout reset: start-of-bout values for the fight, and the front end's
// soft reset (menus and scenes ignore input for 25 frames after it).
#include "assets/asset_sets.h"
#include "battle/animation.h"
#include "battle/battle_frame.h"
#include "battle/fighter.h"
#include "battle/hit_reactions.h"
#include "battle/hud.h"
#include "battle/items.h"
#include "battle/jump.h"
#include "battle/player_control.h"
#include "battle/projectile.h"
#include "battle/scroll.h"
#include "battle/stage.h"
#include "frontend/menu.h"
#include "frontend/scene_kit.h"
#include "frontend/story.h"
#include "frontend/title.h"

void resetBattle(Fighter& player, Fighter& cpu)
{
    // Fighters; both keep their airState.
    player.cy_X = 70.0;
    cpu.cy_X = 600.0;
    player.cy_Y = 435.0;
    cpu.cy_Y = 435.0;
    player.lr_Nu = 0;
    cpu.lr_Nu = 1;
    gLastPlayerFacing = 0;
    gLastCpuFacing = 1;
    cpu.cy_Nu = 0;
    player.move = cpu.move = 0;
    player.moveLocked = cpu.moveLocked = 0;
    player.airborne = cpu.airborne = 0;

    // Moves and animation.
    gMv1 = gLoadedMv1 = gMv2 = gLoadedMv2 = 0;
    F_count1 = F_num1 = F_count2 = F_num2 = 0;
    gPlayerJumpStep = gCpuJumpStep = 0;

    // Camera.
    gScrollX = 160;
    gScrollY = 0;
    Grand_Line = GROUND_LINE;

    // Player motion.
    gPlayerWalkSpeed = 2.8;
    gPlayerBackSpeed = 2.5;
    gPlayerDashSpeed = 12.95;
    gPlayerDashBackSpeed = 11.75;
    gRushSpeed = 11.55;
    gPlayerWidth = 300;
    gPlayerTopLimit = 220;
    gPlayerJumpVy = 18.0;
    gPlayerJumpVx = 5.01;

    // CPU motion: character 0's values until the next fight's set loads.
    applyCpuParameters(0);
    gCpuJumpVy = 18.0;
    gCpuJumpVx = 5.01;

    // Round.
    gTimerFrames = 0;
    gRoundTimer = ROUND_TIME;
    gPlayerDamage = gCpuDamage = 0;
    gPlayerGauge = gCpuGauge = 60.0;
    gCpuGaugeFull = 1;

    // Hit windows.
    gPlayerHitRecent = 0;
    gPlayerHitTimer = 0;
    gCpuHitRecent = 0;
    gCpuHitTimer = 0;

    resetKnockDownZoom();

    clearProjectile();

    // Stage.
    gCloudSmallX = 390.0;
    gCloudLargeX = 550.0;

    resetItems();

    // Front end and scenes.
    gTitleDone = 0;
    gTitleScroll = 0.0;
    gTitleFrame = 0.0;
    gMenuCursor = 0;
    gMenuItemOpen = 0;
    gMenuRepeatTimer = 25;
    gTextViewerPage = gTwoPageViewerPage = gOnePageViewerPage = 0;
    gSecondIntroPage = gSecondIntroTimer = 0;
    gStoryStep = 0;
    gSceneInputDelay = 25;
    gTextReveal = 0;
    gTextRevealTimer = 15;
    for (auto& scene : gStoryScene) scene[0] = scene[1] = 0;
}
