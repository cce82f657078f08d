// The second story: a meeting with opponent 0, one fight on the stage with
// props, and a closing scene that is the same after a win or a loss. It
// borrows the story's scene pairs of steps 1 and 3 and its input step.
#include "frontend/second_story.h"

#include "battle/battle_frame.h"
#include "battle/fighter.h"
#include "frontend/story.h"
#include "opponent/opponent.h"
#include "platform/input.h"
#include "platform/music.h"
#include "platform/shell.h"

namespace {

MouthCounters gSecondMeetingMouth;
MouthCounters gSecondResultMouth;

// The counter and sub-state belong to the story's own scene table, so whatever is left in them is
// seen by the next scene that uses this pair.
int32_t* meetingPair()
{
    return gStoryScene[storyScenePair(STORY_MEET_0)];
}

// A win uses the losing scene's pair as well, so both results run on the same counter and
// sub-state.
int32_t* closingPair()
{
    return gStoryScene[storyScenePair(STORY_LOSE_0)];
}

// Rewinds the typewriter along with the sub-state; otherwise the next line would appear already
// revealed as far as the last one had got. The counter is left to the caller.
void advance(int32_t* pair, int delay, int subState)
{
    gSceneInputDelay = delay;
    gTextReveal = 0;
    pair[SCENE_SUB_STATE] = subState;
}

void startSecondStoryFight(int32_t* pair)
{
    // Sub-state 0 makes the next meeting begin at its opening card again.
    advance(pair, SECOND_MEETING_DELAY, 0);
    gGameMode = MODE_IN_GAME;
    resetBattle(Pyer, Cpu);
    gCpuAiOn = 1;
    gAssetSet = SECOND_FIGHT_ASSET_SET;
    // Asset set 1 gives character number 0, so the two must change together.
    Cpu.cy_Nu = gAssetSet - 1;
    gStage = SECOND_FIGHT_STAGE;
    stopBgm(gBgmNumber);
    gBgmNumber = SECOND_FIGHT_MUSIC;
    gReloadAssets = 1;
    playBgm(gBgmNumber);
    gInGamePhase = PHASE_SECOND_STORY_FIGHT;
}

}  // namespace

void runSecondStoryStep()
{
    switch (gStoryStep) {
    case SECOND_START:
        // Nothing is drawn in this frame.
        gSceneInputDelay = SECOND_MEETING_DELAY;
        gTextReveal = 0;
        gStoryStep = SECOND_MEETING;
        break;
    case SECOND_MEETING: runSecondStoryMeeting(); break;
    case SECOND_AFTER_WIN:
    case SECOND_AFTER_LOSS: runSecondStoryResult(); break;
    default: break;
    }
}

void runSecondStoryMeeting()
{
    int32_t* pair = meetingPair();
    // Old presses are dropped before the poll, so one press is not left in gButton to confirm
    // several lines in a row.
    for (int button = 0; button < BUTTON_COUNT; ++button) gButton[button] = 0;
    ++pair[SCENE_COUNTER];
    // This copy picks the branch for the whole frame; an advance made below shows from the next
    // frame on.
    int subState = pair[SCENE_SUB_STATE];
    if (subState == 0) {
        drawSceneImage(SCENE_CARD_SLOT);
        drawHeroPortrait(0);
        drawOpponent0Portrait(0);
        pollSceneInput();
        if (sceneButtonsHeld(CONFIRM_ANY) || pair[SCENE_COUNTER] >= CARD_FRAMES)
            advance(pair, SECOND_MEETING_DELAY, 1);
    } else if (subState >= 1 && subState <= SECOND_LAST_LINE_STATE) {
        drawSceneImage(SCENE_BACKGROUND_SLOT);
        drawSecondStoryMeetingLine(subState - 1);
        pollSceneInput();
        if (sceneButtonsHeld(CONFIRM_ANY)) advance(pair, SECOND_MEETING_DELAY, subState + 1);
        // Held at 0 throughout the lines, so the closing card counts its 60 frames from the start.
        // Confirming line state 4 leads to that card, state 5.
        pair[SCENE_COUNTER] = 0;
    } else if (subState == SECOND_CLOSING_CARD_STATE) {
        drawSceneImage(SCENE_CARD_SLOT);
        pollSceneInput();
        // A confirm jumps the counter to its end value, so early and timed exits pass through the
        // same equality test below.
        if (sceneButtonsHeld(CONFIRM_ANY)) pair[SCENE_COUNTER] = SECOND_CLOSING_CARD_FRAMES;
        if (pair[SCENE_COUNTER] == SECOND_CLOSING_CARD_FRAMES) startSecondStoryFight(pair);
    }
    presentScene();
}

void runSecondStoryResult()
{
    int32_t* pair = closingPair();
    for (int button = 0; button < SCENE_CONFIRM_BUTTONS; ++button) gButton[button] = 0;
    ++pair[SCENE_COUNTER];
    int subState = pair[SCENE_SUB_STATE];
    if (subState == 0) {
        drawSceneImage(SCENE_CARD_SLOT);
        if (pair[SCENE_COUNTER] >= CARD_FRAMES) advance(pair, SECOND_CLOSING_DELAY, 1);
        pollSceneInput();
        // The time limit and a confirm may both fire in one frame; the second advance only writes
        // the same values again.
        if (sceneButtonsHeld(CONFIRM_ANY)) advance(pair, SECOND_CLOSING_DELAY, 1);
    } else if (subState >= 1 && subState <= SECOND_LAST_LINE_STATE) {
        // Because the counter is also 0 when the last line returns to sub-state 0, the opening
        // card gets its full time on the next run.
        pair[SCENE_COUNTER] = 0;
        drawSceneImage(SCENE_BACKGROUND_SLOT);
        drawSecondStoryResultLine(subState - 1);
        pollSceneInput();
        if (sceneButtonsHeld(CONFIRM_ANY)) {
            if (subState < SECOND_LAST_LINE_STATE) {
                advance(pair, SECOND_CLOSING_DELAY, subState + 1);
            } else {
                // Back to the title; the step stays as the round end left it.
                advance(pair, SECOND_CLOSING_DELAY, 0);
                gCpuAiNoInitiative = 0;
                returnToTitle(TITLE_MUSIC);
            }
        }
    }
    presentScene();
}

void drawSecondStoryMeetingLine(int line)
{
    drawDialogueLine(gSecondMeetingLines, SECOND_STORY_LINE_COUNT, line, gSecondMeetingMouth,
                     LINE_SECOND_STORY);
}

void drawSecondStoryResultLine(int line)
{
    drawDialogueLine(gSecondResultLines, SECOND_STORY_LINE_COUNT, line, gSecondResultMouth,
                     LINE_SECOND_STORY);
}
