/*
 * Turns the joystick or the keyboard into one direction, ipNum, and a row of held buttons,
 * gButton, and runs the global hot keys. pollJoystick and readKeyboardPad each clear and refill
 * that pair, while applyMenuKeys only adds to what is there, so it has to come after one of them.
 * Keys are looked up in gKeyState, which runFrame has refilled after the flip, so code that asks
 * during a title or battle frame sees the keys of the frame before.
 */
#include "platform/input.h"

#include <cstring>

#include "assets/asset_sets.h"
#include "battle/battle_frame.h"
#include "battle/fighter.h"
#include "battle/practice.h"
#include "frontend/title.h"
#include "host/keys.h"
#include "opponent/opponent.h"
#include "platform/messages.h"
#include "platform/music.h"
#include "platform/shell.h"

int ipNum = 5;
uint8_t gButton[BUTTON_COUNT];
uint8_t gKeyState[KEY_STATE_SIZE];
uint8_t gUseKeyboard = 0;
int gJoyX = 0, gJoyY = 0;
uint32_t gJoyButtons = 0;
HostJoystick gJoystick;  // all zero until a read succeeds: up-left, no button
HostInput* gDirectInput = nullptr;
HostKeyboard* gKeyboard = nullptr;

namespace {

// Tells a joystick that never answered from one that stopped. It does not go back to false: before
// the first good read the zeroed gJoystick reduces to direction 7, afterwards a failed read gives
// 5.
bool gJoystickEverRead = false;

// Buttons 11-14 that may be held beside the one button that counts.
constexpr uint32_t kButton11 = 1u << 10, kButton12 = 1u << 11, kButton13 = 1u << 12,
                   kButton14 = 1u << 13;
// Matched as whole combinations, so a set missing here, such as 11 with 13 or any three together,
// cancels the main button as well.
constexpr uint32_t kAllowedExtras[] = {
    0,
    kButton11,
    kButton12,
    kButton11 | kButton12,
    kButton13,
    kButton12 | kButton13,
    kButton14,
    kButton11 | kButton14,
    kButton13 | kButton14,
};

int reduceAxis(uint32_t value)
{
    if (value < JOY_AXIS_LOW) return -1;
    if (value > JOY_AXIS_HIGH) return 1;
    return 0;
}

// Numeric-keypad direction of (x, y), y -1 up.
int directionOf(int x, int y)
{
    // Right adds 1 and up adds 3 to the centre: x 1, y -1 gives 5 + 1 + 3 = 9, and x -1, y 1 gives
    // 1.
    return 5 + x - 3 * y;
}

}  // namespace

bool initInput()
{
    gDirectInput = hostCreateInput();
    if (gDirectInput == nullptr) {
        gErrorText = gMsgInputCreate;
        return false;
    }
    gKeyboard = hostCreateKeyboard(gDirectInput);
    if (gKeyboard == nullptr) {
        gErrorText = gMsgKeyboardCreate;
        return false;
    }
    if (!hostSetKeyboardFormat(gKeyboard) || !hostSetKeyboardCooperation(gKeyboard) ||
        !hostAcquireKeyboard(gKeyboard)) {
        // These end the start-up without a message.
        hostReleaseKeyboard(gKeyboard);
        // Cleared so that releaseInput does not unacquire and release the same keyboard again.
        gKeyboard = nullptr;
        return false;
    }
    return true;
}

// The keyboard goes before the input object it was made from, and the cleared pointers make a
// second call do nothing.
void releaseInput()
{
    if (gKeyboard != nullptr) {
        hostUnacquireKeyboard(gKeyboard);
        hostReleaseKeyboard(gKeyboard);
        gKeyboard = nullptr;
    }
    if (gDirectInput != nullptr) {
        hostReleaseInput(gDirectInput);
        gDirectInput = nullptr;
    }
}

void pollJoystick()
{
    if (hostReadJoystick(&gJoystick)) {
        gJoystickEverRead = true;
    } else if (gJoystickEverRead) {
        // A joystick that stops answering counts as let go, not as held.
        gJoystick = HostJoystick{32767, 32767, 0};
    }
    gJoyX = reduceAxis(gJoystick.x);
    gJoyY = reduceAxis(gJoystick.y);
    gJoyButtons = gJoystick.buttons;
    ipNum = directionOf(gJoyX, gJoyY);

    if (gGameMode == MODE_TITLE) {
        if (gTitleDone == 0) ipNum = 5;
        // An unplugged joystick reads up-left: masked on the menu.
        if (gTitleState == TITLE_MENU && gTitleDone == 1 && gJoyX == -1 && gJoyY == -1) ipNum = 5;
    }

    std::memset(gButton, 0, sizeof gButton);
    uint32_t extras = gJoyButtons & (kButton11 | kButton12 | kButton13 | kButton14);
    uint32_t main = gJoyButtons & ~(kButton11 | kButton12 | kButton13 | kButton14);
    bool extrasAllowed = false;
    for (uint32_t allowed : kAllowedExtras)
        if (extras == allowed) extrasAllowed = true;
    // By now gButton is cleared and ipNum is set, so a refused combination loses its buttons but
    // keeps its direction.
    if (!extrasAllowed) return;
    // Equality demands exactly one main button: 3 with 11 leaves main at 4, which sets gButton[2],
    // while 3 with 4 gives 12 and sets nothing.
    for (int k = 0; k < BUTTON_COUNT; ++k)
        if (main == (1u << k)) gButton[k] = 1;
}

void readKeyboardPad(const Fighter& fighter)
{
    ipNum = 5;
    std::memset(gButton, 0, sizeof gButton);
    // Each direction key overrides the ones before it; 1 and 3 have no key.
    if (keyDown(HOST_KEY_T)) ipNum = 9;
    if (keyDown(HOST_KEY_R)) ipNum = 8;
    if (keyDown(HOST_KEY_E)) ipNum = 7;
    if (keyDown(HOST_KEY_C)) ipNum = 2;
    if (keyDown(HOST_KEY_F)) ipNum = 6;
    if (keyDown(HOST_KEY_D)) ipNum = 4;
    if (keyDown(HOST_KEY_J)) gButton[0] = 1;
    if (keyDown(HOST_KEY_K)) gButton[1] = 1;
    if (keyDown(HOST_KEY_L)) gButton[2] = 1;
    if (keyDown(HOST_KEY_U)) gButton[3] = 1;
    if (keyDown(HOST_KEY_I)) gButton[5] = 1;
    // V dashes toward +X and X toward -X, whatever the facing.
    if (keyDown(HOST_KEY_V)) {
        if (fighter.lr_Nu == 0) gButton[3] = 1;
        if (fighter.lr_Nu == 1) gButton[5] = 1;
    }
    if (keyDown(HOST_KEY_X)) {
        if (fighter.lr_Nu == 0) gButton[5] = 1;
        if (fighter.lr_Nu == 1) gButton[3] = 1;
    }
}

void applyMenuKeys()
{
    bool menuDirections = gInGamePhase != 3;
    if (menuDirections) {
        if (keyDown(HOST_KEY_UP) || keyDown(HOST_KEY_R)) ipNum = 8;
        if (keyDown(HOST_KEY_DOWN) || keyDown(HOST_KEY_C)) ipNum = 2;
        if (keyDown(HOST_KEY_RIGHT) || keyDown(HOST_KEY_F)) {
            ipNum = 6;
            // Right presses the first button as well, and that press stays even when left, tested
            // later, turns ipNum to 4.
            gButton[0] = 1;
        }
        if (keyDown(HOST_KEY_LEFT) || keyDown(HOST_KEY_D)) ipNum = 4;
    }
    if (keyDown(HOST_KEY_J)) gButton[0] = 1;
    if (keyDown(HOST_KEY_K)) gButton[1] = 1;
    if (keyDown(HOST_KEY_L)) gButton[2] = 1;
    if (keyDown(HOST_KEY_U)) gButton[3] = 1;
    if (keyDown(HOST_KEY_I)) gButton[5] = 1;
    if (menuDirections) {
        if (keyDown(HOST_KEY_KP_0)) gButton[1] = 1;
        if (keyDown(HOST_KEY_RSHIFT) || keyDown(HOST_KEY_RCTRL)) gButton[0] = 1;
    }
}

namespace {

void readKeyboard()
{
    HostReadResult result = hostReadKeyboard(gKeyboard, gKeyState);
    // A lost keyboard gets one new acquire and one second read; if either fails, result is not
    // HOST_READ_OK and the keys are cleared below.
    if (result == HOST_READ_LOST && hostAcquireKeyboard(gKeyboard))
        result = hostReadKeyboard(gKeyboard, gKeyState);
    // A keyboard that cannot be read counts as all keys up, so a key held
    // when the window lost focus does not go on acting.
    if (result != HOST_READ_OK) std::memset(gKeyState, 0, sizeof gKeyState);
}

void resetToLogo()
{
    gGameMode = MODE_TITLE;
    gTitleState = TITLE_LOGO;
    gTitleImageSet = 0;
    gNoLogoPicture = 0;
    gLogoDone = 0;
    gLogoState = 0;
    gCpuAiNoInitiative = 0;
    gInGamePhase = 0;
    resetBattle(Pyer, Cpu);
    gCpuAiOn = 0;
    gAssetSet = 0;
    gStage = 0;
    restartMusic();
    gReloadAssets = 1;
}

}  // namespace

void pollKeyboardAndHotKeys(int gameMode)
{
    readKeyboard();
    if (keyDown(HOST_KEY_ENTER)) resetToLogo();
    // gameMode was copied before Enter could change gGameMode, but the reset also zeroes
    // gInGamePhase, so the practice keys stay out in that frame.
    if (gameMode == MODE_IN_GAME && gInGamePhase == 3) handlePracticeKeys();
    if (keyDown(HOST_KEY_Q)) {
        gPlainPresent = 0;
        resetKnockDownZoom();
    }
    if (keyDown(HOST_KEY_W)) {
        gPlainPresent = 1;
        resetKnockDownZoom();
    }
    if (keyDown(HOST_KEY_A)) gUseKeyboard = 0;
    if (keyDown(HOST_KEY_Z)) gUseKeyboard = 1;
    if (keyDown(HOST_KEY_ESCAPE)) hostDestroyWindow();
}
