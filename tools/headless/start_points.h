// Where a run starts: the logo, as the game does, or a chosen point of the
// game entered by writing the flow globals the way the game's own
// transitions write them.
#pragma once

enum StartKind : int {
    START_LOGO = 0,
    START_PRACTICE,      // the menu's practice row, then the opponent and stage asked for
    START_STORY,         // the menu's story row: the tutorial
    START_STORY_STEP,    // the scene of a story step, as the scene or round end before it enters it
    START_SECOND,        // the second story, as its introduction starts it
    START_SECOND_STEP,   // its closing scene, as its fight's round end enters it
};

struct StartPoint {
    int kind = START_LOGO;
    int cpu = 0, stage = 1;  // START_PRACTICE
    int step = 0;            // START_STORY_STEP, START_SECOND_STEP
    int assetSet = 0;        // the step's asset set
};

// "story", "story:STEP", "second", "second:STEP"; false for anything else,
// or a step that nothing in the game enters.
bool parseStartPoint(const char* text, StartPoint* point);
// "CPU:STAGE", CPU 0-2 and stage 1-5: a practice fight.
bool parsePracticePoint(const char* text, StartPoint* point);

// Writes the flow globals for the point and requests its load; the logo
// needs nothing. Called after the start-up and its first load.
void enterStartPoint(const StartPoint& point);
