// The first scene: the companions watch the player's fighter show three
// attacks, then ten lines of dialogue explain the game.
#include "assets/asset_sets.h"
#include "battle/animation.h"
#include "battle/battle_frame.h"
#include "battle/fighter.h"
#include "battle/hit_boxes.h"
#include "battle/hit_reactions.h"
#include "battle/items.h"
#include "battle/jump.h"
#include "battle/motion.h"
#include "battle/scroll.h"
#include "battle/stage.h"
#include "frontend/story.h"
#include "platform/input.h"
#include "platform/music.h"
#include "platform/shell.h"
#include "sprites/fighter_sprites.h"

namespace {

constexpr int TUTORIAL_LAST_LINE = TUTORIAL_FIRST_LINE + TUTORIAL_LINE_COUNT - 1;
constexpr int DEMO_LAST_BEAT = DEMO_BEAT_COUNT - 1;
constexpr uint32_t TUTORIAL_ADVANCE_BUTTONS = CONFIRM_BUT_SKIP;  // button 1 ends the scene instead
constexpr int PLAYER_TURN_SHIFT = 300;
constexpr int AFTER_TUTORIAL_ASSET_SET = 11;

int32_t* tutorialPair()
{
    return gStoryScene[storyScenePair(STORY_TUTORIAL)];
}

void endTutorial()
{
    gSceneInputDelay = SCENE_ADVANCE_DELAY;
    gTextReveal = 0;
    gGameMode = MODE_IN_GAME;
    gInGamePhase = PHASE_SCENE;
    resetBattle(Pyer, Cpu);
    gStoryStep = STORY_MEET_0;
    gAssetSet = AFTER_TUTORIAL_ASSET_SET;
    gStage = STAGE_KEEP;
    gReloadAssets = 1;
    stopBgm(gBgmNumber);  // the story's tune number goes on
}

void standDemoFighter(Fighter& player)
{
    player.move = MOVE_STAND;
    player.moveLocked = 0;
    gMv1 = MOVE_STAND;
}

void startDemoMove(Fighter& player, int move)
{
    player.move = move;
    player.moveLocked = 1;
    gMv1 = move;
}

void runDemoBeat(int32_t* pair, int subState)
{
    const DemoBeat& beat = gDemoBeats[subState];
    drawCompanionAPortrait(0);
    drawCompanionBPortrait(0);
    if (beat.idleBefore) standDemoFighter(Pyer);
    runDemoFighterFrame(Pyer, Cpu);
    if (beat.moveAfter != NO_DEMO_MOVE) startDemoMove(Pyer, beat.moveAfter);

    if (beat.readsPad) {
        pollSceneInput();
        if (gButton[1]) {
            endTutorial();
            return;
        }
    }
    if (beat.leaveAt == 0 || pair[SCENE_COUNTER] == beat.leaveAt) {
        pair[SCENE_SUB_STATE] = subState + 1;
        pair[SCENE_COUNTER] = 0;
        if (subState == DEMO_LAST_BEAT) gSceneInputDelay = SCENE_ADVANCE_DELAY;
    }
}

void runTutorialLineBeat(int32_t* pair, int subState)
{
    pair[SCENE_COUNTER] = 0;
    drawTutorialLine(subState - TUTORIAL_FIRST_LINE);
    pollSceneInput();
    if (subState == TUTORIAL_LAST_LINE) {
        if (sceneButtonsHeld(CONFIRM_ANY)) endTutorial();
        return;
    }
    if (sceneButtonsHeld(TUTORIAL_ADVANCE_BUTTONS)) {
        gSceneInputDelay = SCENE_ADVANCE_DELAY;
        gTextReveal = 0;
        pair[SCENE_SUB_STATE] = subState + 1;
    }
    // Button 1 ends the tutorial, also in a frame in which a line advanced.
    if (gButton[1]) endTutorial();
}

// ---- The demonstration fighter: the battle update's own steps -------------

void takeDemoPlayerMove(Fighter& player)
{
    if (!player.moveLocked) gMv1 = player.move;
    if (gMv1 == gLoadedMv1) return;
    startPlayerMove();
    gPlayerHopSpeed = 7.0;
    gPlayerHopHeight = 0.0;
    Ef_Kak = 0.7;
    gCoinAmount = 0;
    if (player.airborne && gMv1 != MOVE_JUMP) gPlayerAirMoveUsed = 1;
}

void takeDemoCpuMove(Fighter& cpu)
{
    if (!cpu.moveLocked) gMv2 = cpu.move;
    if (gMv2 == gLoadedMv2) return;
    startCpuMove();
    gCpuHopSpeed = 7.0;
    gCpuHopHeight = 0.0;
    gCpuEfKak = 0.7;
    if (cpu.airborne && gMv2 != MOVE_JUMP) gCpuAirMoveUsed = 1;
}

// cy_X stays the back edge when a fighter turns around.
void shiftTurnedDemoFighter(Fighter& fighter, int& lastFacing, int width)
{
    if (fighter.lr_Nu == lastFacing) return;
    if (fighter.lr_Nu == 0)
        fighter.cy_X -= width;
    else
        fighter.cy_X += width;
    lastFacing = fighter.lr_Nu;
}

void runDemoPlayerJump(Fighter& player, Fighter& cpu)
{
    if (!player.airborne) return;
    int endCode = END_NEXT;
    if (--gPlayerJumpCount <= 0) {
        selectPlayerJumpRow();
        if (gPlayerJumpRow == nullptr) return;
        endCode = gPlayerJumpRow->endCode;
        if (endCode == END_NEXT) {
            ++gPlayerJumpStep;
            selectPlayerJumpRow();
            if (gPlayerJumpRow != nullptr) gPlayerJumpCount = gPlayerJumpRow->hold;
        } else if (endCode == END_MOVE && gMv1 == MOVE_HIT_BUSY) {
            player.airborne = 0;
        }
        if (gPlayerJumpStep == 2) player.moveLocked = 0;
    }
    if (endCode != END_MOVE) updatePlayerJump(player, cpu);
}

void runDemoCpuJump(Fighter& cpu, Fighter& player)
{
    if (!cpu.airborne) return;
    int endCode = END_NEXT;
    if (--gCpuJumpCount <= 0) {
        selectCpuJumpRow(gCpuCharacter);
        if (gCpuJumpRow == nullptr) return;
        endCode = gCpuJumpRow->endCode;
        if (endCode == END_NEXT) {
            ++gCpuJumpStep;
            selectCpuJumpRow(gCpuCharacter);
            if (gCpuJumpRow != nullptr) gCpuJumpCount = gCpuJumpRow->hold;
        } else if (endCode == END_MOVE && gMv2 == MOVE_HIT_BUSY) {
            cpu.airborne = 0;
        }
        if (gCpuJumpStep == 2) cpu.moveLocked = 0;
    }
    if (endCode != END_MOVE) updateCpuJump(cpu, player);
}

void buildDemoView(Fighter& player, Fighter& cpu)
{
    gView.facing[0] = player.lr_Nu;
    gView.facing[1] = cpu.lr_Nu;
    gView.pos[0] = ViewPos{int32_t(player.cy_X), int32_t(player.cy_Y)};
    gView.pos[1] = ViewPos{int32_t(cpu.cy_X), int32_t(cpu.cy_Y)};
    setPlayerBoxes(gMv1);
    setCpuBoxes(gCpuCharacter, gMv2);
    if (gPlayerFrameRow != nullptr) {
        gView.cel[0] = gPlayerFrameRow->cel;
        gView.layer[0] = gPlayerFrameRow->layer;
    }
    if (gCpuFrameRow != nullptr) {
        gView.cel[1] = gCpuFrameRow->cel;
        gView.layer[1] = gCpuFrameRow->layer;
    }
    gView.move[0] = gMv1;
    gView.move[1] = gMv2;
    player.move = gMv1;
    cpu.move = gMv2;
}

}  // namespace

void runTutorialFrame()
{
    int32_t* pair = tutorialPair();
    for (int button = 0; button < SCENE_CONFIRM_BUTTONS; ++button) gButton[button] = 0;
    ++pair[SCENE_COUNTER];
    drawSceneImage(SCENE_BACKGROUND_SLOT);
    drawMessageWindow();
    runTutorialDemo();
    presentScene();
}

void runTutorialDemo()
{
    int32_t* pair = tutorialPair();
    int subState = pair[SCENE_SUB_STATE];
    if (subState >= 0 && subState < DEMO_BEAT_COUNT)
        runDemoBeat(pair, subState);
    else if (subState >= TUTORIAL_FIRST_LINE && subState <= TUTORIAL_LAST_LINE)
        runTutorialLineBeat(pair, subState);
}

void runDemoFighterFrame(Fighter& player, Fighter& cpu)
{
    // The moves, as the battle update takes them; no opponent decides.
    takeDemoPlayerMove(player);
    takeDemoCpuMove(cpu);

    faceFighters(player, cpu);
    shiftTurnedDemoFighter(player, gLastPlayerFacing, PLAYER_TURN_SHIFT);
    shiftTurnedDemoFighter(cpu, gLastCpuFacing, gCpuWidth);

    runDemoPlayerJump(player, cpu);
    runDemoCpuJump(cpu, player);
    if (!player.airborne && !cpu.airborne) {
        Grand_Line = GROUND_LINE;
        gScrollY = 0;
    }
    if (!player.airborne || gMv1 == MOVE_HIT_BUSY) player.cy_Y = Grand_Line;
    if (!cpu.airborne || gMv2 == MOVE_HIT_BUSY) cpu.cy_Y = Grand_Line;

    stepPlayerAnimation();
    stepCpuAnimation();

    // The motion steps come after the animation here, unlike in a fight.
    movePlayerAndScroll(player, cpu);
    stepCpuWalk(cpu, player);
    moveCpuDash(cpu);
    knockBackCpu(cpu);
    clampFightersToStage(player, cpu);
    stopMovesOnContact(player, cpu);

    buildDemoView(player, cpu);
    drawPlayerFighter(gView);
}
