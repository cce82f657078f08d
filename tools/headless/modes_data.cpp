#include "headless/modes.h"

// The report's names, by SoakMode.
const char* const gSoakModeNames[SOAK_MODE_COUNT + 1] = {
    "logo",                // the logo, shown and faded
    "title",               // the title animation
    "menu",                // the main menu over the title
    "page:picture",        // row 0
    "page:texts",          // row 2, the four-page text viewer
    "page:second-intro",   // row 3, the second story's introduction
    "page:high-scores",    // row 4
    "page:single-text",    // row 5
    "quit",                // row 7, cancelled by the soak's reset
    "story:0",             // the tutorial and its demonstration
    "story:1",             // meeting CPU character 0
    "story:5",             // meeting CPU character 1
    "story-fight:1",       // the story's fight against CPU character 1
    "story:6",             // after beating CPU character 1
    "story:7",             // after losing to CPU character 1
    "story:8",             // meeting CPU character 2
    "story-fight:2",       // the story's fight against CPU character 2
    "story:9",             // after beating CPU character 2
    "story:10",            // after losing to CPU character 2
    "story:11",            // the ending
    "second:meeting",      // the second story's meeting
    "second:fight",        // its fight against CPU character 0
    "second:win",          // its closing scene after a win
    "second:loss",         // and after a loss
    "practice:0:1",        // CPU character 0 on stage 1
    "practice:0:2",        // on stage 2
    "practice:0:3",        // on stage 3
    "practice:0:4",        // on stage 4, stage 1 with its props
    "practice:0:5",        // on stage 5
    "practice:1:1",        // CPU character 1 on stage 1
    "practice:1:2",        // on stage 2
    "practice:1:3",        // on stage 3
    "practice:1:4",        // on stage 4
    "practice:1:5",        // on stage 5
    "practice:2:1",        // CPU character 2 on stage 1
    "practice:2:2",        // on stage 2
    "practice:2:3",        // on stage 3
    "practice:2:4",        // on stage 4
    "practice:2:5",        // on stage 5
    "other",               // what no player reaches
};
