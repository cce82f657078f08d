// The story's step runner, the scene conventions that every scene shares
// (frame, input step, card, line, fight start, next scene, title return) and
// the scenes that follow the tutorial, driven by their beat tables.
#include "frontend/story.h"

#include "assets/asset_sets.h"
#include "assets/pictures.h"
#include "battle/battle_frame.h"
#include "battle/fighter.h"
#include "battle/stage.h"
#include "frontend/title.h"
#include "opponent/opponent.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/music.h"
#include "platform/shell.h"

// Runs one frame of the scene that gStoryStep selects. A scripted scene looks up its beat table
// and its {sub-state, counter} pair, then draws the current beat, polls input and tests whether
// the beat is done. A finished beat either moves the sub-state or leaves through an exit that sets
// the game mode, assets and, for fights and the title, the music. The button array, the input
// lock-out and the canvas are shared by the scenes, so each frame clears the buttons before
// polling and presents the canvas last.
int gStoryStep = 0;
int32_t gStoryScene[STORY_SCENE_COUNT][2];
int gSceneInputDelay = 30;

// Steps 0-3 map to themselves and steps 5-12 to pairs 4-11, which fills the 12 pairs exactly. Step
// 4 and anything outside the range give -1, so check the result before indexing.
int storyScenePair(int step)
{
    // Step 4 has no scene, so the pairs of steps 5-12 sit one lower.
    if (step >= STORY_TUTORIAL && step <= STORY_LOSE_0) return step;
    if (step >= STORY_MEET_1 && step <= STORY_EPILOGUE) return step - 1;
    return -1;
}

void pollSceneInput()
{
    // The decrement comes before the test: a delay of 30 swallows 30 calls and the 31st polls.
    // Putting the value back to 0 makes each later call poll too, and stops the counter from
    // running ever further below zero.
    if (--gSceneInputDelay < 0) {
        if (gUseKeyboard)
            readKeyboardPad(Pyer);
        else
            pollJoystick();
        gSceneInputDelay = 0;
    }
}

bool sceneButtonsHeld(uint32_t mask)
{
    for (int button = 0; button < BUTTON_COUNT; ++button)
        if ((mask >> button & 1u) != 0 && gButton[button] != 0) return true;
    return false;
}

void drawSceneImage(int slot)
{
    const HostPicture* picture = gSurface[slot];
    if (picture == nullptr) return;
    HostRect whole{0, 0, hostPictureWidth(picture), hostPictureHeight(picture)};
    hostCopyAt(gCanvasSurface, 0, 0, picture, whole, HOST_COPY_KEYED);
}

void presentScene()
{
    hostCopyAt(gBackBuffer, 0, 0, gCanvasSurface, HostRect{0, 0, SCREEN_WIDTH, SCREEN_HEIGHT}, 0);
}

void returnToTitle(int music)
{
    // The old tune is stopped by its number, so this must come before gBgmNumber is overwritten.
    stopBgm(gBgmNumber);
    gBgmNumber = music;
    playBgm(music);
    gGameMode = MODE_TITLE;
    gAssetSet = 0;
    gStage = 0;
    gTitleState = TITLE_MENU;
    gTitleImageSet = 1;
    gReloadAssets = 1;
}

namespace {

void clearSceneButtons()
{
    // During the lock-out nothing refreshes the buttons, so a press left from an earlier frame
    // would otherwise confirm a beat.
    for (int button = 0; button < SCENE_CONFIRM_BUTTONS; ++button) gButton[button] = 0;
}

const StoryScene* findScene(int step)
{
    for (const StoryScene& scene : gStoryScenes)
        if (scene.step == step) return &scene;
    return nullptr;
}

void startStoryFight(const SceneExit& exit)
{
    gGameMode = MODE_IN_GAME;
    // The reset runs first so that it cannot undo the fight settings written below.
    resetBattle(Pyer, Cpu);
    gCpuAiOn = 1;
    gAssetSet = exit.assetSet;
    Cpu.cy_Nu = gAssetSet - 1;  // sets 1-3 bring opponents 0-2
    gStage = exit.stage;
    stopBgm(gBgmNumber);
    gBgmNumber = exit.music;
    gReloadAssets = 1;
    playBgm(gBgmNumber);
    gInGamePhase = PHASE_STORY_FIGHT;
}

void startNextScene(const SceneExit& exit)
{
    resetBattle(Pyer, Cpu);
    gGameMode = MODE_IN_GAME;
    gInGamePhase = PHASE_SCENE;
    // Written after the reset, which clears the step.
    gStoryStep = exit.target;
    gAssetSet = exit.assetSet;
    gStage = STAGE_KEEP;
    gReloadAssets = 1;
}

void leaveBeat(int32_t* pair, const SceneExit& exit)
{
    // Without the lock-out a button still held would run through several beats in successive
    // frames.
    gSceneInputDelay = SCENE_ADVANCE_DELAY;
    gTextReveal = 0;
    if (exit.kind == EXIT_BEAT) {
        pair[SCENE_SUB_STATE] = exit.target;
        return;
    }
    // Leaving the scene rewinds it, so that its next run starts at beat 0.
    pair[SCENE_SUB_STATE] = 0;
    switch (exit.kind) {
    case EXIT_NEXT_SCENE: startNextScene(exit); break;
    case EXIT_FIGHT: startStoryFight(exit); break;
    case EXIT_TITLE: returnToTitle(TITLE_MUSIC); break;
    case EXIT_TITLE_FINAL:
        returnToTitle(TITLE_MUSIC);
        gCpuAiNoInitiative = 0;
        break;
    default: break;
    }
}

// Button 1 jumps, where the beat allows it; the counter stays as it is.
bool skipBeat(int32_t* pair, const SceneBeat& beat)
{
    // A skip from a line starts the target card at counter 0, but a skip from a card at frame 50
    // carries the 50 over, so a 120-frame target card stands only 70 more.
    if (beat.skipTo == NO_SKIP || !sceneButtonsHeld(SKIP_BUTTON_MASK)) return false;
    leaveBeat(pair, SceneExit{EXIT_BEAT, beat.skipTo, 0, 0, 0});
    return true;
}

void runCardBeat(int32_t* pair, const SceneBeat& beat)
{
    drawSceneImage(SCENE_CARD_SLOT);
    if (beat.portrait != NO_SPEAKER) {
        drawHeroPortrait(0);
        drawPortrait(beat.portrait, 0);
    }
    pollSceneInput();
    if (skipBeat(pair, beat)) return;
    // A confirm moves the counter to its end value, so button and timeout share the one exit
    // below. That test is for equality: a card has to begin with its counter below cardFrames,
    // which a line beat before it ensures by zeroing the counter.
    if (sceneButtonsHeld(beat.confirm)) pair[SCENE_COUNTER] = beat.cardFrames;
    if (pair[SCENE_COUNTER] == beat.cardFrames) leaveBeat(pair, beat.exit);
}

void runLineBeat(int32_t* pair, const StoryScene& scene, const SceneBeat& beat)
{
    // Undoes this frame's increment, so a card that follows a line counts from 1 and stands its
    // full time.
    pair[SCENE_COUNTER] = 0;
    drawSceneImage(SCENE_BACKGROUND_SLOT);
    scene.drawLine(beat.line);
    pollSceneInput();
    if (skipBeat(pair, beat)) return;
    // A line moves on whether or not its message is complete.
    if (sceneButtonsHeld(beat.confirm)) leaveBeat(pair, beat.exit);
}

// One frame of a scene that its beat table drives.
void runScriptedScene(int step)
{
    const StoryScene* scene = findScene(step);
    int pairIndex = storyScenePair(step);
    // The tutorial and the epilogue have no row in the scene table, so findScene returns null for
    // them.
    if (scene == nullptr || pairIndex < 0) return;
    int32_t* pair = gStoryScene[pairIndex];

    clearSceneButtons();
    ++pair[SCENE_COUNTER];
    // The sub-state is read once, so a beat that ends in this frame does not start its successor
    // until the next one. The frame is still presented below, even when the exit has already
    // requested another scene.
    int subState = pair[SCENE_SUB_STATE];
    if (subState >= 0 && subState < scene->beatCount) {
        const SceneBeat& beat = scene->beats[subState];
        if (beat.kind == BEAT_CARD)
            runCardBeat(pair, beat);
        else if (beat.kind == BEAT_LINE)
            runLineBeat(pair, *scene, beat);
    }
    presentScene();
}

// Each line routine keeps its own mouth clock for the whole run.
MouthCounters gTutorialMouth, gMeetOpponent0Mouth, gWinOpponent0Mouth, gGameOverMouthA;
MouthCounters gMeetOpponent1Mouth, gWinOpponent1Mouth, gGameOverMouthB;
MouthCounters gMeetOpponent2Mouth, gWinOpponent2Mouth, gGameOverMouthC, gEndingMouth;

}  // namespace

void runStoryStep()
{
    // A scene that changes gStoryStep while it runs takes effect at the next call. Steps without a
    // case, such as 4, do nothing.
    switch (gStoryStep) {
    case STORY_TUTORIAL: runTutorialFrame(); break;
    case STORY_MEET_0: runMeetOpponent0(); break;
    case STORY_WIN_0: runWinOpponent0(); break;
    case STORY_LOSE_0: runLoseOpponent0(); break;
    case STORY_MEET_1: runMeetOpponent1(); break;
    case STORY_WIN_1: runWinOpponent1(); break;
    case STORY_LOSE_1: runLoseOpponent1(); break;
    case STORY_MEET_2: runMeetOpponent2(); break;
    case STORY_WIN_2: runWinOpponent2(); break;
    case STORY_LOSE_2: runLoseOpponent2(); break;
    case STORY_ENDING: runStoryEnding(); break;
    case STORY_EPILOGUE: runStoryEpilogue(); break;
    default: break;
    }
}

void runMeetOpponent0() { runScriptedScene(STORY_MEET_0); }
void runWinOpponent0() { runScriptedScene(STORY_WIN_0); }
void runLoseOpponent0() { runScriptedScene(STORY_LOSE_0); }
void runMeetOpponent1() { runScriptedScene(STORY_MEET_1); }
void runWinOpponent1() { runScriptedScene(STORY_WIN_1); }
void runLoseOpponent1() { runScriptedScene(STORY_LOSE_1); }
void runMeetOpponent2() { runScriptedScene(STORY_MEET_2); }
void runWinOpponent2() { runScriptedScene(STORY_WIN_2); }
void runLoseOpponent2() { runScriptedScene(STORY_LOSE_2); }
void runStoryEnding() { runScriptedScene(STORY_ENDING); }

void drawTutorialLine(int line)
{
    drawDialogueLine(gTutorialLines, TUTORIAL_LINE_COUNT, line, gTutorialMouth, LINE_TUTORIAL);
}

void drawMeetOpponent0Line(int line)
{
    drawDialogueLine(gMeetOpponent0Lines, MEET_0_LINE_COUNT, line, gMeetOpponent0Mouth, LINE_STORY);
}

void drawWinOpponent0Line(int line)
{
    drawDialogueLine(gWinOpponent0Lines, WIN_0_LINE_COUNT, line, gWinOpponent0Mouth, LINE_STORY);
}

// The three lose scenes share one line table and one beat table; their line routines differ only
// in the mouth clock.
void drawGameOverLineA(int line)
{
    drawDialogueLine(gGameOverLines, TWO_LINE_COUNT, line, gGameOverMouthA, LINE_STORY);
}

void drawMeetOpponent1Line(int line)
{
    drawDialogueLine(gOpponent1Lines, TWO_LINE_COUNT, line, gMeetOpponent1Mouth, LINE_STORY);
}

void drawWinOpponent1Line(int line)
{
    drawDialogueLine(gOpponent1Lines, TWO_LINE_COUNT, line, gWinOpponent1Mouth, LINE_STORY);
}

void drawGameOverLineB(int line)
{
    drawDialogueLine(gGameOverLines, TWO_LINE_COUNT, line, gGameOverMouthB, LINE_STORY);
}

void drawMeetOpponent2Line(int line)
{
    drawDialogueLine(gOpponent2Lines, TWO_LINE_COUNT, line, gMeetOpponent2Mouth, LINE_STORY);
}

void drawWinOpponent2Line(int line)
{
    drawDialogueLine(gOpponent2Lines, TWO_LINE_COUNT, line, gWinOpponent2Mouth, LINE_STORY);
}

void drawGameOverLineC(int line)
{
    drawDialogueLine(gGameOverLines, TWO_LINE_COUNT, line, gGameOverMouthC, LINE_STORY);
}

void drawEndingLine(int line)
{
    drawDialogueLine(gEndingLines, ENDING_LINE_COUNT, line, gEndingMouth, LINE_STORY);
}
