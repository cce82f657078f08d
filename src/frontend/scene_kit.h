// The scene drawing kit: message window, speaker names, typewriter, portraits,
// and the composition of one line of dialogue from them. Everything draws
// onto the canvas; the scene runners copy it to the back buffer.
#pragma once

#include <cstdint>

#include "host/host.h"

extern int gTextReveal;       // byte offset of the last character start the typewriter may draw
extern int gTextRevealTimer;  // frames until the next one

constexpr int SCENE_SHEET_SLOT = 19;       // portraits, shadow, mouths and the window strip
constexpr int SCENE_BACKGROUND_SLOT = 18;  // the scene's background
constexpr int SCENE_CARD_SLOT = 20;        // the scene's card

// The window strip: rows 399-479 of the sheet over the canvas' top 81 rows.
constexpr HostRect MESSAGE_WINDOW_SOURCE = {0, 399, 640, 480};
constexpr int MESSAGE_WINDOW_HEIGHT = 81;

// Text cells are 16x18 pixels whatever the font's own advance.
constexpr int TEXT_CELL_WIDTH = 16;
constexpr int TEXT_CELL_HEIGHT = 18;
constexpr int NAME_LEFT = 5;
constexpr int NAME_TOP = 5;
constexpr int NAME_COLUMNS = 5;
constexpr int NAME_ROWS = 8;
constexpr int MESSAGE_LEFT = 85;
constexpr int MESSAGE_TOP = 5;
constexpr int MESSAGE_COLUMNS = 34;
constexpr int MESSAGE_ROWS = 5;
constexpr int REVEAL_STEP_FRAMES = 5;  // the timer's reload: one character every 6 frames

// The six speakers, in the order of gSpeakerName: N1, N2, N3, N5, N6, N7.
enum Speaker : int {
    SPEAKER_HERO = 0,         // N1, the player's character
    SPEAKER_COMPANION_A = 1,  // N2
    SPEAKER_COMPANION_B = 2,  // N3
    SPEAKER_OPPONENT_0 = 3,   // N5, CPU character 0
    SPEAKER_OPPONENT_1 = 4,   // N6, CPU character 1
    SPEAKER_OPPONENT_2 = 5,   // N7, CPU character 2
    SPEAKER_COUNT = 6,
    NO_SPEAKER = -1,
};

constexpr uint32_t MOUTH_FRAME_COUNT = 4;  // a frame of 4 or more draws no mouth
constexpr uint32_t MOUTH_TICKS = 5;        // frames per mouth frame

// One portrait: where its shadow goes, and its body's source and destination.
struct Portrait {
    int shadowX, shadowY;
    HostRect bodySource, bodyDest;
};

// One mouth frame of one portrait.
struct MouthPiece {
    HostRect source, dest;
};

constexpr HostRect PORTRAIT_SHADOW_SOURCE = {0, 212, 89, 233};  // shared by every portrait

extern const Portrait gPortraits[SPEAKER_COUNT];
extern const MouthPiece gMouthPieces[SPEAKER_COUNT][MOUTH_FRAME_COUNT];

// The second story draws the companions shifted by these offsets.
constexpr int SECOND_STORY_COMPANION_A_DX = -160;
constexpr int SECOND_STORY_COMPANION_A_DY = -12;
constexpr int SECOND_STORY_COMPANION_B_DX = 20;
constexpr int SECOND_STORY_COMPANION_B_DY = -12;

void drawMessageWindow();
// A name of `size` bytes: up to 8 rows of 5 characters, never past `size`.
void drawSpeakerName(const uint8_t* name, int size);
// The revealed part of a message of `size` bytes, and one tick of the reveal
// clock. True while characters remain to be revealed; false once the end
// mark, a zero byte at a row start or the buffer's end is reached.
bool drawMessageTypewriter(const uint8_t* text, int size);

// Shadow, body and mouth piece; a mouth frame above 3 draws no mouth.
void drawPortrait(int speaker, uint32_t mouthFrame, int dx = 0, int dy = 0);
void drawHeroPortrait(uint32_t mouthFrame);
void drawCompanionAPortrait(uint32_t mouthFrame);
void drawCompanionBPortrait(uint32_t mouthFrame);
void drawOpponent0Portrait(uint32_t mouthFrame);
void drawOpponent1Portrait(uint32_t mouthFrame);
void drawOpponent2Portrait(uint32_t mouthFrame);
void drawCompanionAPortraitAt(uint32_t mouthFrame, int32_t dx, int32_t dy);
void drawCompanionBPortraitAt(uint32_t mouthFrame, int32_t dx, int32_t dy);

// Speaker N's name buffer, message Mk's buffer (k 1-10) and their sizes;
// nullptr and 0 for any other number.
const uint8_t* speakerNameText(int speaker, int* size);
const uint8_t* messageText(int message, int* size);

// ---- One line of dialogue --------------------------------------------------

constexpr int LINE_LISTENER_MAX = 3;

// Speaker and message, then the listeners in drawing order (NO_SPEAKER ends).
struct DialogueLine {
    int speaker;
    int message;  // 1-10: M1-M10
    int listeners[LINE_LISTENER_MAX];
};

// A line routine's own mouth clock; never reset.
struct MouthCounters {
    uint32_t tick;   // 0-4
    uint32_t frame;  // 0-3
};

enum LineLook : int {
    LINE_STORY = 0,         // the window drawn by the line, portraits in place
    LINE_TUTORIAL = 1,      // the scene's frame has drawn the window already
    LINE_SECOND_STORY = 2,  // the window, and the companions shifted
};

// Advances the mouth clock, then (for a line the table lists) the window,
// the name, the listeners with a closed mouth, the message, and the speaker
// talking while the message is still being revealed.
void drawDialogueLine(const DialogueLine* lines, int lineCount, int line, MouthCounters& mouth,
                      int look);
void advanceMouth(MouthCounters& mouth);
