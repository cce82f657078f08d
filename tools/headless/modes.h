// The soak's map of the game: every mode a player can be in, told from the
// flow globals, and the frames a run spent in each.
#pragma once

#include <cstdio>

enum SoakMode : int {
    SOAK_LOGO = 0,
    SOAK_TITLE,  // the title animation
    SOAK_MENU,
    SOAK_PAGE_PICTURE,
    SOAK_PAGE_TEXTS,
    SOAK_PAGE_SECOND_INTRO,
    SOAK_PAGE_HIGH_SCORES,
    SOAK_PAGE_SINGLE_TEXT,
    SOAK_QUIT,  // the menu's quit, which the soak cancels
    SOAK_STORY_TUTORIAL,
    SOAK_STORY_MEET_0,
    SOAK_STORY_MEET_1,
    SOAK_STORY_FIGHT_1,
    SOAK_STORY_WIN_1,
    SOAK_STORY_LOSE_1,
    SOAK_STORY_MEET_2,
    SOAK_STORY_FIGHT_2,
    SOAK_STORY_WIN_2,
    SOAK_STORY_LOSE_2,
    SOAK_STORY_ENDING,
    SOAK_SECOND_MEETING,
    SOAK_SECOND_FIGHT,
    SOAK_SECOND_AFTER_WIN,
    SOAK_SECOND_AFTER_LOSS,
    SOAK_PRACTICE_FIRST,  // practice against CPU character c on stage s: FIRST + 5c + s - 1
    SOAK_PRACTICE_LAST = SOAK_PRACTICE_FIRST + 14,
    SOAK_MODE_COUNT,
    SOAK_OTHER = SOAK_MODE_COUNT,  // states no player reaches (unused steps, odd phases)
};

constexpr int SOAK_PRACTICE_STAGES = 5;

// The report's names, by mode; the last names SOAK_OTHER.
extern const char* const gSoakModeNames[SOAK_MODE_COUNT + 1];

// The mode the flow globals describe now.
int currentSoakMode();
// Its name in the report ("logo", "story:7", "practice:2:5", ...).
const char* soakModeName(int mode);

struct SoakTally {
    long frames[SOAK_MODE_COUNT + 1];  // the last counts SOAK_OTHER
};

void countSoakFrame(SoakTally& tally, int mode);
// One line per mode, "mode NAME FRAMES", then the frames outside them.
void printSoakTally(const SoakTally& tally, FILE* out);
