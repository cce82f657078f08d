// The program's entry and spine: start-up in a fixed order, the frame loop,
// one frame's dispatch, and the release of everything at the end.
#pragma once

#include <cstdint>

enum GameMode : int {
    MODE_TITLE = 0,    // logo, title and menus
    MODE_IN_GAME = 1,  // scenes and fights
    MODE_QUIT_REQUESTED = 2,
    MODE_QUITTING = 3,
};

extern int gGameMode;
extern uint8_t gQuitFlag;      // set in the frame that handles MODE_QUITTING
extern uint8_t gReloadAssets;  // load gAssetSet and gStage before the next frame
extern int gAssetSet;
extern int gStage;
extern const char* gErrorText;  // the message the release routine shows
extern int gFrameInterval;      // ms added to a frame's start: the next is due after it

// The exit status after a failed start-up step or reload, so a launcher can
// tell a game that could not start from one that was played and quit (0).
constexpr int EXIT_FAILED = 1;

// The whole program: start-up, the frame loop, the end. Returns the exit code.
int runGame();

// Start-up steps 1-7; false when a step failed (its message is stored).
bool startGame();
// The frame loop until the quit message; returns the quit message's code, or
// EXIT_FAILED when a reload failed.
int runMessageLoop();
// One pass of the loop: a message, else a requested load, else a frame when
// it is due, else a wait in the host until a message or the due time.
// Returns false once the quit message has been seen.
bool runLoopPass();

bool createMainWindow();
void mainWndProc(const struct HostMessage& message);
void runFrame();
// Serves the reload request between frames; false when a picture failed.
bool serveReloadRequest();
void releaseAll();
// The end after a failure: release (which shows the stored message), show
// the cursor; returns EXIT_FAILED.
int endAfterFailure();

// The loop's due time and exit code, for tests of the pacing.
extern uint32_t gNextFrameDue;
extern int gExitCode;
