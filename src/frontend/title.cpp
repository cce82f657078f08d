// The title frame: the logo splash first, then the title animation with the
// main menu over it once the animation has finished.
#include "frontend/title.h"

#include "assets/asset_sets.h"
#include "assets/pictures.h"
#include "frontend/menu.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/music.h"
#include "platform/shell.h"

int gTitleState = TITLE_LOGO;
int gLogoDone = 0;
int gLogoState = LOGO_SHOW;
int gLogoTimer = LOGO_TIMER_START;
int gTitleDone = 0;
double gTitleFrame = 0.0, gTitleScroll = 0.0;
int gRunnerTick = 0;
int gRunnerCel = 0;

namespace {

constexpr int TITLE_MUSIC = 1;

// The title logo's rectangle in the title sheet and its row on the screen.
constexpr int TITLE_LOGO_WIDTH = 252;
constexpr int TITLE_LOGO_HEIGHT = 232;
constexpr int TITLE_LOGO_TOP = 157;
constexpr int TITLE_LOGO_SLIDE_END = 440;  // the logo has slid in whole at this frame
constexpr int TITLE_LOGO_SLIDE_START = 188;  // its first column shows in the frame after

// The runner: a 63x61 cel whose destination x is the frame number less this.
constexpr int RUNNER_X_OFFSET = 349;
constexpr int RUNNER_Y_OFFSET = 157;
constexpr int RUNNER_WIDTH = 63;
constexpr int RUNNER_HEIGHT = 61;

int clampInt(int value, int low, int high)
{
    if (value < low) return low;
    if (value > high) return high;
    return value;
}

// The splash has run to its end: ask for the title pictures and its tune.
void leaveLogo()
{
    stopBgm(gBgmNumber);
    gBgmNumber = TITLE_MUSIC;
    playBgm(gBgmNumber);
    gTitleState = TITLE_MENU;
    gTitleImageSet = 1;
    gStage = 0;
    gTitleDone = 0;
    gReloadAssets = 1;
}

void drawPanorama(int scroll)
{
    // The left half slides right and the right half follows it in from the left.
    hostCopy(gBackBuffer, HostRect{scroll, 0, SCREEN_WIDTH, SCREEN_HEIGHT},
             gSurface[SLOT_PANORAMA_LEFT], HostRect{0, 0, SCREEN_WIDTH - scroll, SCREEN_HEIGHT}, 0);
    hostCopy(gBackBuffer, HostRect{0, 0, scroll, SCREEN_HEIGHT}, gSurface[SLOT_PANORAMA_RIGHT],
             HostRect{SCREEN_WIDTH - scroll, 0, SCREEN_WIDTH, SCREEN_HEIGHT}, 0);
}

void drawTitleLogo(int frame)
{
    // Source and destination always have the same width: the logo is never stretched.
    HostRect src{clampInt(TITLE_LOGO_SLIDE_END - frame, 0, TITLE_LOGO_WIDTH), 0, TITLE_LOGO_WIDTH,
                 TITLE_LOGO_HEIGHT};
    int left = frame - TITLE_LOGO_SLIDE_END;
    if (left < 0) left = 0;
    HostRect dst{left, TITLE_LOGO_TOP, clampInt(frame - TITLE_LOGO_SLIDE_START, 0, SCREEN_WIDTH),
                 TITLE_LOGO_TOP + TITLE_LOGO_HEIGHT};
    hostCopy(gBackBuffer, dst, gSurface[SLOT_TITLE_SHEET], src, HOST_COPY_KEYED);
}

void tickRunner()
{
    if (++gRunnerTick > RUNNER_TICKS_PER_CEL) {
        gRunnerTick = 0;
        if (++gRunnerCel >= RUNNER_CEL_COUNT) gRunnerCel = 0;
    }
}

}  // namespace

void drawWholePicture(int slot)
{
    if (slot < 0 || slot >= SURFACE_SLOT_COUNT) return;
    HostPicture* picture = gSurface[slot];
    HostRect whole{0, 0, hostPictureWidth(picture), hostPictureHeight(picture)};
    hostCopyAt(gBackBuffer, 0, 0, picture, whole, HOST_COPY_KEYED);
}

void runTitleFrame()
{
    switch (gTitleState) {
    case TITLE_LOGO:
        if (gLogoDone == 0)
            showLogoSplash();
        else
            leaveLogo();
        break;
    case TITLE_MENU: {
        // Read before the animation runs: the menu first shows in the frame after it ends.
        int done = gTitleDone;
        runTitleAnimation();
        if (done == 1) runMainMenu();
        break;
    }
    default:
        // The older opening states are never entered.
        break;
    }
}

void runTitleAnimation()
{
    if (gTitleFrame >= TITLE_LAST_FRAME) {
        gTitleDone = 1;
    } else {
        gTitleFrame += 1.0;
        gTitleScroll += TITLE_SCROLL_STEP;
    }
    int frame = int32_t(gTitleFrame);
    int scroll = int32_t(gTitleScroll);

    drawPanorama(scroll);
    drawTitleLogo(frame);

    tickRunner();
    int cel = (gRunnerCel >= 0 && gRunnerCel < RUNNER_CEL_COUNT) ? gRunnerCel : 0;
    const HostRect& source = gRunnerCels[cel];
    drawTitleRunner(source.left, source.top, source.right, source.bottom, frame, 0);

    if (gTitleDone == 0) {
        pollJoystick();
        applyMenuKeys();
    }
    // Any of the first six buttons skips to the end; this frame is already drawn.
    for (int k = 0; k < MENU_BUTTON_COUNT; ++k) {
        if (gButton[k] == 1) {
            gTitleFrame = TITLE_LAST_FRAME;
            gTitleScroll = TITLE_LAST_SCROLL;
            gTitleDone = 1;
            break;
        }
    }
}

void drawTitleRunner(int srcLeft, int srcTop, int srcRight, int srcBottom, int x, int y)
{
    // Far-off positions cannot reach the screen; keep the sums below clear of overflow.
    constexpr int kFar = 1 << 20;
    if (x < -kFar || x > kFar || y < -kFar || y > kFar) return;
    HostRect dst{x - RUNNER_X_OFFSET, y + RUNNER_Y_OFFSET, x - RUNNER_X_OFFSET + RUNNER_WIDTH,
                 y + RUNNER_Y_OFFSET + RUNNER_HEIGHT};
    HostRect src{srcLeft, srcTop, srcRight, srcBottom};
    // Each cut edge of the destination moves the same edge of the source.
    if (dst.left < 0) {
        src.left -= dst.left;
        dst.left = 0;
    }
    if (dst.right > SCREEN_WIDTH && dst.left < SCREEN_WIDTH) {
        src.right -= dst.right - SCREEN_WIDTH;
        dst.right = SCREEN_WIDTH;
    }
    if (dst.top < 0) {
        src.top -= dst.top;
        dst.top = 0;
    }
    if (dst.bottom > SCREEN_HEIGHT && dst.top < SCREEN_HEIGHT) {
        src.bottom -= dst.bottom - SCREEN_HEIGHT;
        dst.bottom = SCREEN_HEIGHT;
    }
    // Left of the screen the rectangles come out empty or inverted: nothing is drawn.
    hostCopy(gBackBuffer, dst, gSurface[SLOT_TITLE_SHEET], src, HOST_COPY_KEYED);
}
