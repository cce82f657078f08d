#include "platform/shell.h"

#include "assets/asset_sets.h"
#include "assets/pictures.h"
#include "assets/text_pages.h"
#include "battle/battle_frame.h"
#include "frontend/title.h"
#include "host/host.h"
#include "platform/cycle_counters.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/messages.h"
#include "platform/music.h"
#include "platform/sound.h"

int gGameMode = MODE_TITLE;
uint8_t gQuitFlag = 0;
uint8_t gReloadAssets = 0;
int gAssetSet = 0;
int gStage = 0;
const char* gErrorText = nullptr;
int gFrameInterval = 16;
uint32_t gNextFrameDue = 0;
int gExitCode = 0;

namespace {

constexpr const char* kWindowClass = "Halvorick 1";

bool gLoopEnded = false;   // the quit message has been seen
bool gReleased = false;    // releaseAll has run: no frame or load may follow

}  // namespace

bool createMainWindow()
{
    if (!hostRegisterWindowClass(kWindowClass, mainWndProc)) {
        gErrorText = gMsgWindowClass;
        return false;
    }
    if (!hostCreateWindow(kWindowClass, gMsgCaption)) {
        gErrorText = gMsgWindowCreate;
        return false;
    }
    return true;
}

void mainWndProc(const HostMessage& message)
{
    if (message.kind == HOST_MSG_DESTROY) {
        releaseAll();
        hostShowCursor(true);
        hostPostQuit(0);
        return;
    }
    hostDefaultWindowProc(message);
}

// A failed step undoes nothing itself; runGame answers the false return with endAfterFailure,
// which has to cope with a half-finished start.
bool startGame()
{
    gReleased = false;
    gLoopEnded = false;
    hostShowCursor(false);
    if (!hostStartup()) return false;  // no message: the host could not start at all
    if (!createMainWindow()) return false;
    if (!initDirectDraw()) return false;
    if (!initMusic()) return false;
    if (!loadNameTexts()) return false;
    if (!initInput()) return false;
    return true;
}

int endAfterFailure()
{
    releaseAll();
    hostShowCursor(true);
    return EXIT_FAILED;
}

bool serveReloadRequest()
{
    if (!loadAssetSet(gAssetSet)) return false;
    if (!loadStageImages(gStage)) return false;
    // Cleared only after both loads, so gReloadAssets stays set when either fails.
    gReloadAssets = 0;
    return true;
}

bool runLoopPass()
{
    if (gLoopEnded) return false;
    HostMessage message;
    if (hostPeekMessage(&message)) {
        if (message.kind == HOST_MSG_QUIT) {
            gLoopEnded = true;
            gExitCode = message.param;
            return false;
        }
        hostDispatchMessage(message);
        return true;
    }
    // Once everything is released only the quit message is left to come.
    if (gReleased) return true;
    if (gReloadAssets) {
        if (!serveReloadRequest()) {
            gExitCode = endAfterFailure();
            gLoopEnded = true;
            return false;
        }
        return true;
    }
    uint32_t now = hostClock();
    // A signed difference keeps the pacing right across the clock's wrap.
    if (int32_t(now - gNextFrameDue) > 0) {
        runFrame();
        gNextFrameDue = now + uint32_t(gFrameInterval);
    } else {
        // Nothing to do until the frame is due: the host sleeps till then or till a message.
        hostWaitUntil(gNextFrameDue + 1);
    }
    return true;
}

int runMessageLoop()
{
    gNextFrameDue = hostClock();
    while (runLoopPass()) {
    }
    return gExitCode;
}

int runGame()
{
    if (!startGame()) return endAfterFailure();
    return runMessageLoop();
}

void runFrame()
{
    tickCycleCounters();
    switch (gGameMode) {
    case MODE_TITLE:
        runTitleFrame();
        break;
    case MODE_IN_GAME:
        runBattleFrame();
        break;
    case MODE_QUIT_REQUESTED:
        // Quitting takes two frames: this one changes the mode, the next sets gQuitFlag, and that
        // same frame still flips and reads the keys before the window goes.
        gGameMode = MODE_QUITTING;
        break;
    case MODE_QUITTING:
        gQuitFlag = 1;
        break;
    default:
        break;
    }
    hostFlip(gPrimarySurface);
    pollKeyboardAndHotKeys(gGameMode);
    if (gQuitFlag) hostDestroyWindow();
}

void releaseAll()
{
    releaseDisplayObjects();
    releaseSoundObject();
    releaseInput();
    // Nothing after this plays the tune, so its objects go with the rest.
    releaseMusic();
    hostShutdown();
    gReleased = true;
    if (gErrorText != nullptr) {
        hostShowCursor(true);
        hostMessageBox(gErrorText, gMsgCaption);
        // Cleared once shown, so a second release brings up no second box.
        gErrorText = nullptr;
    }
}
