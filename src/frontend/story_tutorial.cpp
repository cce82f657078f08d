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
    // The moves, as the battle update takes them; no opponent decides and
    // no hit waits, so the fresh-hit flag is left alone.
    takePlayerMove(player);
    takeCpuMove(cpu);
    turnFighters(player, cpu);
    runJumpSequences(player, cpu);
    standOnGroundLine(player, cpu);

    stepPlayerAnimation();
    stepCpuAnimation();

    // The motion steps come after the animation here, unlike in a fight.
    movePlayerAndScroll(player, cpu);
    stepCpuWalk(cpu, player);
    moveCpuDash(cpu);
    knockBackCpu(cpu);
    clampFightersToStage(player, cpu);
    stopMovesOnContact(player, cpu);

    buildBattleView(player, cpu);
    drawPlayerFighter(gView);
}
