// The in-game frame: a story scene or a fight frame, the battle update in its
// fixed order, and the presentation of the canvas (plain or zoomed).
#pragma once

#include <cstdint>

struct Fighter;
struct BattleView;

enum InGamePhase : int {
    PHASE_SCENE = 0,
    PHASE_STORY_FIGHT = 1,
    PHASE_SECOND_STORY_FIGHT = 2,
    PHASE_PRACTICE = 3,
};

enum SceneKind : int {
    SCENE_STORY = 0,
    SCENE_SECOND_STORY = 1,
};

constexpr int DASH_LATCH_FRAMES = 35;

extern int gInGamePhase;
extern int gSceneKind;
extern uint8_t gPlainPresent;  // 1: present without the knock-down zoom

// Knock-down zoom.
extern int gZoom;      // 0-80: cut from the left and the right
extern int gZoomCrop;  // 0-60: cut from the top and the bottom
extern uint8_t gZoomOut;
extern uint8_t gZoomHold;
extern int gZoomHoldCount;
extern uint8_t gZoomIdle;  // 1: no knock-down has armed the zoom

// Dash latches: set when a dash starts, block another of its kind for 35 frames.
extern uint8_t gPlayerDashFwdLatch, gPlayerDashBackLatch, gCpuDashFwdLatch, gCpuDashBackLatch;
extern int gPlayerDashFwdCount, gPlayerDashBackCount, gCpuDashFwdCount, gCpuDashBackCount;
extern uint8_t gPlayerPushed, gCpuPushed;

void runBattleFrame();

// Steps of the battle update that the story's demonstration runs too.
// takePlayerMove returns true when the player's move (re)started.
bool takePlayerMove(Fighter& player);
void takeCpuMove(Fighter& cpu);
void turnFighters(Fighter& player, Fighter& cpu);  // facing, then the back-edge shift
void runJumpSequences(Fighter& player, Fighter& cpu);
void standOnGroundLine(Fighter& player, Fighter& cpu);
void buildBattleView(Fighter& player, Fighter& cpu);
void runFightFrame();
void updateBattle(Fighter& player, Fighter& cpu);
void drawFighters(BattleView& view);
void tickMoveLatches();
void presentFight();
bool drawKnockDownZoom();
void resetKnockDownZoom();
