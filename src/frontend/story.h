// The story script: dialogue scenes between the fights.
#pragma once

#include <cstdint>

#include "frontend/scene_kit.h"

struct Fighter;

constexpr int STORY_SCENE_COUNT = 12;

enum StoryStep : int {
    STORY_TUTORIAL = 0,
    STORY_MEET_0 = 1,
    STORY_WIN_0 = 2,   // after a fight with opponent 0: no story path fights it
    STORY_LOSE_0 = 3,
    STORY_MEET_1 = 5,
    STORY_WIN_1 = 6,
    STORY_LOSE_1 = 7,
    STORY_MEET_2 = 8,
    STORY_WIN_2 = 9,
    STORY_LOSE_2 = 10,
    STORY_ENDING = 11,
    STORY_EPILOGUE = 12,  // no path sets it
};

extern int gStoryStep;
// Per scene step: {sub-state, frame counter}.
extern int32_t gStoryScene[STORY_SCENE_COUNT][2];
extern int gSceneInputDelay;  // scene input lock-out in frames

constexpr int SCENE_SUB_STATE = 0;
constexpr int SCENE_COUNTER = 1;

constexpr int SCENE_ADVANCE_DELAY = 30;  // the lock-out after every advance
constexpr int CARD_FRAMES = 120;         // a card stands this long unless confirmed
constexpr int TITLE_MUSIC = 1;
constexpr int EPILOGUE_MUSIC = 2;
constexpr int SCENE_CONFIRM_BUTTONS = 6;  // buttons 0-5

// Which pair of gStoryScene a step keeps its sub-state and counter in; -1
// for a step without one.
int storyScenePair(int step);

// ---- The step table ------------------------------------------------------

// What a beat (one sub-state) of a scene is.
enum SceneBeatKind : int {
    BEAT_CARD = 0,  // the card picture, waiting for a confirm or its time
    BEAT_LINE = 1,  // one line of dialogue, waiting for a confirm
};

// Where a beat leads once it is done.
enum SceneExitKind : int {
    EXIT_BEAT = 0,        // another sub-state of the same scene
    EXIT_NEXT_SCENE = 1,  // bout reset and the next step's scene
    EXIT_FIGHT = 2,       // a story fight
    EXIT_TITLE = 3,       // back to the title menu
    EXIT_TITLE_FINAL = 4, // back to the title after the ending: the opponent takes the initiative again
};

struct SceneExit {
    int kind;
    int target;    // EXIT_BEAT: the sub-state; EXIT_NEXT_SCENE: the step
    int assetSet;  // EXIT_NEXT_SCENE and EXIT_FIGHT
    int stage;     // EXIT_FIGHT
    int music;     // EXIT_FIGHT
};

// Button masks: bit k for button k.
constexpr uint32_t CONFIRM_ANY = 0x3F;         // buttons 0-5
constexpr uint32_t CONFIRM_BUT_SKIP = 0x3D;    // buttons 0 and 2-5: button 1 skips instead
constexpr uint32_t SKIP_BUTTON_MASK = 0x02;    // button 1
constexpr int NO_SKIP = -1;

struct SceneBeat {
    int kind;        // SceneBeatKind
    int line;        // BEAT_LINE: the line number
    int portrait;    // BEAT_CARD: the opponent drawn with the hero, NO_SPEAKER for a plain card
    int cardFrames;  // BEAT_CARD: how long it stands
    uint32_t confirm;  // the buttons that finish the beat
    int skipTo;        // the sub-state button 1 jumps to, NO_SKIP for none
    SceneExit exit;
};

using LineRoutine = void (*)(int line);

struct StoryScene {
    int step;
    LineRoutine drawLine;
    const SceneBeat* beats;
    int beatCount;
};

constexpr int STORY_SCRIPTED_SCENE_COUNT = 10;  // every step but the tutorial and the epilogue
extern const StoryScene gStoryScenes[STORY_SCRIPTED_SCENE_COUNT];

// The line tables, one per line routine.
constexpr int TUTORIAL_LINE_COUNT = 10;
constexpr int MEET_0_LINE_COUNT = 3;
constexpr int WIN_0_LINE_COUNT = 1;
constexpr int TWO_LINE_COUNT = 2;
constexpr int ENDING_LINE_COUNT = 9;
extern const DialogueLine gTutorialLines[TUTORIAL_LINE_COUNT];
extern const DialogueLine gMeetOpponent0Lines[MEET_0_LINE_COUNT];
extern const DialogueLine gWinOpponent0Lines[WIN_0_LINE_COUNT];
extern const DialogueLine gOpponent1Lines[TWO_LINE_COUNT];  // meeting and win share them
extern const DialogueLine gOpponent2Lines[TWO_LINE_COUNT];
extern const DialogueLine gGameOverLines[TWO_LINE_COUNT];
extern const DialogueLine gEndingLines[ENDING_LINE_COUNT];

// ---- The tutorial's demonstration -----------------------------------------

constexpr int DEMO_BEAT_COUNT = 8;  // sub-states 0-7; 8-17 are the tutorial's lines
constexpr int TUTORIAL_FIRST_LINE = DEMO_BEAT_COUNT;
constexpr int NO_DEMO_MOVE = -1;

struct DemoBeat {
    uint8_t idleBefore;  // the fighter stands, unlocked, before the update
    int moveAfter;       // the move set and locked after the update, NO_DEMO_MOVE for none
    int leaveAt;         // the counter value that ends the beat; 0: at once
    uint8_t readsPad;    // the input step runs, and button 1 ends the scene
};

extern const DemoBeat gDemoBeats[DEMO_BEAT_COUNT];

// ---- The epilogue ------------------------------------------------------------

// One picture of the epilogue's roll: it wipes in from the left over the one
// before it, then stands; the roll ends after the last one.
struct EpiloguePhase {
    int slot;
    int wipeFrames;
    int frames;  // the phase's whole length, its wipe included
};

constexpr int EPILOGUE_PHASE_COUNT = 4;
extern const EpiloguePhase gEpiloguePhases[EPILOGUE_PHASE_COUNT];

// The figure that walks across the roll: its cels on the background sheet.
constexpr int EPILOGUE_FIGURE_SLOT = 18;
constexpr int EPILOGUE_FIGURE_CEL_COUNT = 4;
constexpr int EPILOGUE_FIGURE_CEL_FRAMES = 8;
constexpr int EPILOGUE_FIGURE_TOP = 330;
extern const HostRect gEpilogueFigureCels[EPILOGUE_FIGURE_CEL_COUNT];

// The phase that the roll shows at a frame of the epilogue (1 on), or
// EPILOGUE_PHASE_COUNT once the roll is over.
int epiloguePhaseAt(int frame);

// ---- Entry points ----------------------------------------------------------

void runStoryStep();

void runTutorialFrame();
void runMeetOpponent0();
void runWinOpponent0();
void runLoseOpponent0();
void runMeetOpponent1();
void runWinOpponent1();
void runLoseOpponent1();
void runMeetOpponent2();
void runWinOpponent2();
void runLoseOpponent2();
void runStoryEnding();
void runStoryEpilogue();

// The line routines, each with its own mouth clock.
void drawTutorialLine(int line);
void drawMeetOpponent0Line(int line);
void drawWinOpponent0Line(int line);
void drawGameOverLineA(int line);
void drawMeetOpponent1Line(int line);
void drawWinOpponent1Line(int line);
void drawGameOverLineB(int line);
void drawMeetOpponent2Line(int line);
void drawWinOpponent2Line(int line);
void drawGameOverLineC(int line);
void drawEndingLine(int line);

void runTutorialDemo();
// The battle update's motion and animation steps for the demonstrated
// fighter, and its drawing; always given Pyer and Cpu.
void runDemoFighterFrame(Fighter& player, Fighter& cpu);

// The epilogue's roll of pictures and its figure, by the frame counter.
void drawEpilogueRoll(int frame);
void drawEpilogueFigure(int frame);

// ---- Pieces shared with the second story -----------------------------------

// The lock-out, then the pad: the keyboard pad once the keyboard is chosen,
// else the joystick.
void pollSceneInput();
// Any of the masked buttons held after the input step.
bool sceneButtonsHeld(uint32_t mask);
// A keyed copy of a slot's whole picture onto the canvas.
void drawSceneImage(int slot);
// The canvas onto the back buffer, whole.
void presentScene();
// The title return that ends a story: music 1 announced, the title menu
// requested. No bout reset: gStoryStep keeps its value.
void returnToTitle(int music);
