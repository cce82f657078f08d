/*
 * Turns the game's flow globals into one SoakMode number per frame and keeps the count of frames
 * for each. currentSoakMode branches on gGameMode, then hands over to a helper for the title or
 * the fights and scenes, which reads the narrower globals. Nothing here writes to the game, and a
 * state without a mode of its own falls to SOAK_OTHER, so each counted frame lands in exactly one
 * slot.
 */
#include "headless/modes.h"

#include "battle/battle_frame.h"
#include "battle/fighter.h"
#include "frontend/menu.h"
#include "frontend/second_story.h"
#include "frontend/story.h"
#include "frontend/title.h"
#include "platform/shell.h"

namespace {

int titleMode()
{
    if (gTitleState == TITLE_LOGO) return SOAK_LOGO;
    if (gTitleState != TITLE_MENU) return SOAK_OTHER;
    if (gTitleDone == 0) return SOAK_TITLE;
    // The cursor names a page only while an item is open; until then it is just a highlighted row,
    // so this test comes before the switch.
    if (gMenuItemOpen == 0) return SOAK_MENU;
    switch (gMenuCursor) {
    case MENU_PICTURE_PAGE: return SOAK_PAGE_PICTURE;
    case MENU_TEXT_PAGES: return SOAK_PAGE_TEXTS;
    case MENU_SECOND_STORY: return SOAK_PAGE_SECOND_INTRO;
    case MENU_HIGH_SCORES: return SOAK_PAGE_HIGH_SCORES;
    case MENU_SINGLE_TEXT_PAGE: return SOAK_PAGE_SINGLE_TEXT;
    default: return SOAK_OTHER;
    }
}

int storySceneMode()
{
    switch (gStoryStep) {
    case STORY_TUTORIAL: return SOAK_STORY_TUTORIAL;
    case STORY_MEET_0: return SOAK_STORY_MEET_0;
    case STORY_MEET_1: return SOAK_STORY_MEET_1;
    case STORY_WIN_1: return SOAK_STORY_WIN_1;
    case STORY_LOSE_1: return SOAK_STORY_LOSE_1;
    case STORY_MEET_2: return SOAK_STORY_MEET_2;
    case STORY_WIN_2: return SOAK_STORY_WIN_2;
    case STORY_LOSE_2: return SOAK_STORY_LOSE_2;
    case STORY_ENDING: return SOAK_STORY_ENDING;
    default: return SOAK_OTHER;
    }
}

int secondSceneMode()
{
    switch (gStoryStep) {
    case SECOND_START:
    case SECOND_MEETING: return SOAK_SECOND_MEETING;
    case SECOND_AFTER_WIN: return SOAK_SECOND_AFTER_WIN;
    case SECOND_AFTER_LOSS: return SOAK_SECOND_AFTER_LOSS;
    default: return SOAK_OTHER;
    }
}

int inGameMode()
{
    int opponent = Cpu.cy_Nu;
    switch (gInGamePhase) {
    case PHASE_SCENE:
        // Both stories keep their step in gStoryStep, so the scene kind has to choose which table
        // reads it.
        return gSceneKind == SCENE_SECOND_STORY ? secondSceneMode() : storySceneMode();
    case PHASE_STORY_FIGHT:
        if (opponent == 1) return SOAK_STORY_FIGHT_1;
        if (opponent == 2) return SOAK_STORY_FIGHT_2;
        return SOAK_OTHER;
    case PHASE_SECOND_STORY_FIGHT:
        return opponent == 0 ? SOAK_SECOND_FIGHT : SOAK_OTHER;
    case PHASE_PRACTICE:
        // The bounds keep the sum below inside the practice block: opponent 2 on stage 5 gives
        // FIRST + 5 * 2 + 5 - 1 = FIRST + 14, which is SOAK_PRACTICE_LAST.
        if (opponent < 0 || opponent > 2 || gStage < 1 || gStage > SOAK_PRACTICE_STAGES) return SOAK_OTHER;
        return SOAK_PRACTICE_FIRST + SOAK_PRACTICE_STAGES * opponent + gStage - 1;
    default:
        return SOAK_OTHER;
    }
}

}  // namespace

int currentSoakMode()
{
    switch (gGameMode) {
    case MODE_TITLE: return titleMode();
    case MODE_IN_GAME: return inGameMode();
    case MODE_QUIT_REQUESTED:
    case MODE_QUITTING: return SOAK_QUIT;
    default: return SOAK_OTHER;
    }
}

const char* soakModeName(int mode)
{
    if (mode < 0 || mode > SOAK_OTHER) mode = SOAK_OTHER;
    return gSoakModeNames[mode];
}

void countSoakFrame(SoakTally& tally, int mode)
{
    // SOAK_OTHER equals SOAK_MODE_COUNT, the index of the extra last slot, so a stray number is
    // still counted and stays within the array.
    if (mode < 0 || mode > SOAK_OTHER) mode = SOAK_OTHER;
    ++tally.frames[mode];
}

void printSoakTally(const SoakTally& tally, FILE* out)
{
    // Modes with no frames are printed too, so a mode the run missed shows as 0.
    for (int mode = 0; mode < SOAK_MODE_COUNT; ++mode)
        std::fprintf(out, "mode %s %ld\n", soakModeName(mode), tally.frames[mode]);
    std::fprintf(out, "frames outside these modes: %ld\n", tally.frames[SOAK_OTHER]);
}
