// The story's scripts: who says which message in each scene, the beats of
// every scene and where they lead, and the tutorial's demonstration.
#include "battle/fighter.h"
#include "frontend/story.h"

namespace {

constexpr int N1 = SPEAKER_HERO;
constexpr int N2 = SPEAKER_COMPANION_A;
constexpr int N3 = SPEAKER_COMPANION_B;
constexpr int N5 = SPEAKER_OPPONENT_0;
constexpr int N6 = SPEAKER_OPPONENT_1;
constexpr int N7 = SPEAKER_OPPONENT_2;
constexpr int NONE = NO_SPEAKER;

}  // namespace

// ---- Line tables: speaker, message, listeners in drawing order -------------

const DialogueLine gTutorialLines[TUTORIAL_LINE_COUNT] = {
    {N1, 1, {N2, N3, NONE}},   // line 0
    {N2, 2, {N1, N3, NONE}},   // line 1
    {N3, 3, {N2, N1, NONE}},   // line 2
    {N2, 4, {N1, N3, NONE}},   // line 3
    {N3, 5, {N2, N1, NONE}},   // line 4
    {N2, 6, {N1, N3, NONE}},   // line 5
    {N1, 7, {N2, N3, NONE}},   // line 6
    {N2, 8, {N1, N3, NONE}},   // line 7
    {N1, 9, {N2, N3, NONE}},   // line 8
    {N3, 10, {N2, N1, NONE}},  // line 9
};

const DialogueLine gMeetOpponent0Lines[MEET_0_LINE_COUNT] = {
    {N5, 1, {N1, NONE, NONE}},  // line 0
    {N1, 2, {N5, NONE, NONE}},  // line 1
    {N5, 4, {N1, NONE, NONE}},  // line 2: the set's third file fills M4
};

const DialogueLine gWinOpponent0Lines[WIN_0_LINE_COUNT] = {
    {N5, 1, {N1, NONE, NONE}},  // line 0
};

const DialogueLine gOpponent1Lines[TWO_LINE_COUNT] = {
    {N6, 1, {N1, NONE, NONE}},  // line 0
    {N1, 2, {N6, NONE, NONE}},  // line 1
};

const DialogueLine gOpponent2Lines[TWO_LINE_COUNT] = {
    {N7, 1, {N1, NONE, NONE}},  // line 0
    {N1, 2, {N7, NONE, NONE}},  // line 1
};

const DialogueLine gGameOverLines[TWO_LINE_COUNT] = {
    {N2, 1, {N1, N3, NONE}},  // line 0
    {N3, 2, {N2, N1, NONE}},  // line 1
};

const DialogueLine gEndingLines[ENDING_LINE_COUNT] = {
    {N2, 1, {N1, N3, NONE}},  // line 0
    {N3, 2, {N2, N1, NONE}},  // line 1
    {N1, 3, {N2, N3, NONE}},  // line 2
    {N2, 4, {N1, N3, NONE}},  // line 3
    {N1, 5, {N2, N3, NONE}},  // line 4
    {N2, 6, {N1, N3, NONE}},  // line 5
    {N3, 7, {N2, N1, NONE}},  // line 6
    {N2, 8, {N1, N3, NONE}},  // line 7
    {N1, 9, {N2, N3, NONE}},  // line 8
};

// ---- Scene beats: one sub-state a row ---------------------------------------

namespace {

constexpr int C = CARD_FRAMES;
constexpr uint32_t ANY = CONFIRM_ANY;
constexpr uint32_t BUT_SKIP = CONFIRM_BUT_SKIP;

constexpr SceneExit beat(int subState)
{
    return SceneExit{EXIT_BEAT, subState, 0, 0, 0};
}

constexpr SceneExit nextScene(int step, int assetSet)
{
    return SceneExit{EXIT_NEXT_SCENE, step, assetSet, 0, 0};
}

constexpr SceneExit fight(int assetSet, int stage, int music)
{
    return SceneExit{EXIT_FIGHT, 0, assetSet, stage, music};
}

constexpr SceneExit kTitle = {EXIT_TITLE, 0, 0, 0, 0};
constexpr SceneExit kTitleFinal = {EXIT_TITLE_FINAL, 0, 0, 0, 0};

// kind, line, card portrait, card frames, confirm buttons, button 1 target, exit
const SceneBeat kMeetOpponent0[] = {
    {BEAT_CARD, 0, N5, C, ANY, NO_SKIP, beat(1)},                // 0: opening card, hero and opponent 0
    {BEAT_LINE, 0, NONE, 0, ANY, NO_SKIP, beat(2)},              // 1: line 0
    {BEAT_LINE, 1, NONE, 0, ANY, NO_SKIP, beat(4)},              // 2: line 1, straight on to line 2
    {BEAT_CARD, 0, NONE, 60, ANY, NO_SKIP, fight(1, 1, 0)},      // 3: a fight with opponent 0 that no line leads to
    {BEAT_LINE, 2, NONE, 0, ANY, NO_SKIP, nextScene(STORY_MEET_1, 16)},  // 4: line 2
};

const SceneBeat kWinOpponent0[] = {
    {BEAT_CARD, 0, NONE, C, ANY, NO_SKIP, beat(1)},                      // 0: card
    {BEAT_LINE, 0, NONE, 0, ANY, NO_SKIP, nextScene(STORY_MEET_1, 16)},  // 1: line 0
};

const SceneBeat kGameOver[] = {
    {BEAT_CARD, 0, NONE, C, ANY, NO_SKIP, beat(1)},  // 0: card
    {BEAT_LINE, 0, NONE, 0, ANY, NO_SKIP, beat(2)},  // 1: line 0
    {BEAT_LINE, 1, NONE, 0, ANY, NO_SKIP, kTitle},   // 2: line 1
};

const SceneBeat kMeetOpponent1[] = {
    {BEAT_CARD, 0, N6, C, ANY, NO_SKIP, beat(1)},          // 0: opening card, hero and opponent 1
    {BEAT_LINE, 0, NONE, 0, ANY, NO_SKIP, beat(2)},        // 1: line 0
    {BEAT_LINE, 1, NONE, 0, ANY, NO_SKIP, beat(3)},        // 2: line 1
    {BEAT_CARD, 0, NONE, C, ANY, NO_SKIP, fight(2, 2, 3)}, // 3: closing card, then opponent 1 on stage 2
};

const SceneBeat kWinOpponent1[] = {
    {BEAT_CARD, 0, NONE, C, ANY, NO_SKIP, beat(1)},                      // 0: card
    {BEAT_LINE, 0, NONE, 0, ANY, NO_SKIP, beat(2)},                      // 1: line 0
    {BEAT_LINE, 1, NONE, 0, ANY, NO_SKIP, nextScene(STORY_MEET_2, 19)},  // 2: line 1
};

const SceneBeat kMeetOpponent2[] = {
    {BEAT_CARD, 0, N7, C, ANY, NO_SKIP, beat(1)},          // 0: opening card, hero and opponent 2
    {BEAT_LINE, 0, NONE, 0, ANY, NO_SKIP, beat(2)},        // 1: line 0
    {BEAT_LINE, 1, NONE, 0, ANY, NO_SKIP, beat(3)},        // 2: line 1
    {BEAT_CARD, 0, NONE, C, ANY, NO_SKIP, fight(3, 3, 7)}, // 3: closing card, then opponent 2 on stage 3
};

const SceneBeat kWinOpponent2[] = {
    {BEAT_CARD, 0, NONE, C, ANY, NO_SKIP, beat(1)},                      // 0: card
    {BEAT_LINE, 0, NONE, 0, ANY, NO_SKIP, beat(2)},                      // 1: line 0
    {BEAT_LINE, 1, NONE, 0, ANY, NO_SKIP, nextScene(STORY_ENDING, 22)},  // 2: line 1
};

// Button 1 skips the ending to its final card, from the opening card on.
const SceneBeat kEnding[] = {
    {BEAT_CARD, 0, NONE, C, BUT_SKIP, 10, beat(1)},    // 0: card
    {BEAT_LINE, 0, NONE, 0, BUT_SKIP, 10, beat(2)},    // 1: line 0
    {BEAT_LINE, 1, NONE, 0, BUT_SKIP, 10, beat(3)},    // 2: line 1
    {BEAT_LINE, 2, NONE, 0, BUT_SKIP, 10, beat(4)},    // 3: line 2
    {BEAT_LINE, 3, NONE, 0, BUT_SKIP, 10, beat(5)},    // 4: line 3
    {BEAT_LINE, 4, NONE, 0, BUT_SKIP, 10, beat(6)},    // 5: line 4
    {BEAT_LINE, 5, NONE, 0, BUT_SKIP, 10, beat(7)},    // 6: line 5
    {BEAT_LINE, 6, NONE, 0, BUT_SKIP, 10, beat(8)},    // 7: line 6
    {BEAT_LINE, 7, NONE, 0, BUT_SKIP, 10, beat(9)},    // 8: line 7
    {BEAT_LINE, 8, NONE, 0, ANY, NO_SKIP, beat(10)},   // 9: line 8
    {BEAT_CARD, 0, NONE, C, ANY, NO_SKIP, kTitleFinal},  // 10: final card
};

template <int N>
constexpr int countOf(const SceneBeat (&)[N])
{
    return N;
}

}  // namespace

const StoryScene gStoryScenes[STORY_SCRIPTED_SCENE_COUNT] = {
    {STORY_MEET_0, drawMeetOpponent0Line, kMeetOpponent0, countOf(kMeetOpponent0)},  // asset set 11
    {STORY_WIN_0, drawWinOpponent0Line, kWinOpponent0, countOf(kWinOpponent0)},      // set 12
    {STORY_LOSE_0, drawGameOverLineA, kGameOver, countOf(kGameOver)},                // set 15
    {STORY_MEET_1, drawMeetOpponent1Line, kMeetOpponent1, countOf(kMeetOpponent1)},  // set 16
    {STORY_WIN_1, drawWinOpponent1Line, kWinOpponent1, countOf(kWinOpponent1)},      // set 17
    {STORY_LOSE_1, drawGameOverLineB, kGameOver, countOf(kGameOver)},                // set 18
    {STORY_MEET_2, drawMeetOpponent2Line, kMeetOpponent2, countOf(kMeetOpponent2)},  // set 19
    {STORY_WIN_2, drawWinOpponent2Line, kWinOpponent2, countOf(kWinOpponent2)},      // set 20
    {STORY_LOSE_2, drawGameOverLineC, kGameOver, countOf(kGameOver)},                // set 21
    {STORY_ENDING, drawEndingLine, kEnding, countOf(kEnding)},                       // set 22
};

// ---- The demonstration: sub-states 0-7 of the tutorial ------------------------

const DemoBeat gDemoBeats[DEMO_BEAT_COUNT] = {
    {1, NO_DEMO_MOVE, 30, 1},   // 0: standing
    {0, MOVE_A, 0, 0},          // 1: A starts
    {0, NO_DEMO_MOVE, 27, 1},   // 2: A, again whenever it ends
    {0, MOVE_B, 0, 0},          // 3: B starts
    {0, NO_DEMO_MOVE, 34, 1},   // 4: B
    {0, MOVE_CROUCH_B, 0, 0},   // 5: crouching B starts
    {0, NO_DEMO_MOVE, 53, 1},   // 6: crouching B
    {1, NO_DEMO_MOVE, 50, 1},   // 7: standing, then the lines
};

// ---- The epilogue's roll ------------------------------------------------------

const EpiloguePhase gEpiloguePhases[EPILOGUE_PHASE_COUNT] = {
    {19, 0, 240},   // the first picture, there from the first frame
    {20, 40, 240},  // the second wipes in over it
    {21, 40, 240},  // the third
    {23, 40, 300},  // the last stands longest; the roll ends with it
};

const HostRect gEpilogueFigureCels[EPILOGUE_FIGURE_CEL_COUNT] = {
    {0, 0, 80, 120},    // cel 0: stride
    {80, 0, 160, 120},  // cel 1: passing
    {160, 0, 240, 120}, // cel 2: the other stride
    {80, 0, 160, 120},  // cel 3: passing again
};
