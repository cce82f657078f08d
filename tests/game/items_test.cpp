// Item boxes, items and coins: the box's keys and drawing, the rolls that
// place a box, the item's rise, fall and pick-up, and the coin burst from
// its spawn to the last coin collected.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "assets/pictures.h"
#include "battle/battle_frame.h"
#include "battle/fighter.h"
#include "battle/hit_reactions.h"
#include "battle/hud.h"
#include "battle/items.h"
#include "battle/jump.h"
#include "battle/player_control.h"
#include "battle/scroll.h"
#include "host/host.h"
#include "platform/cycle_counters.h"
#include "platform/display.h"
#include "platform/shell.h"
#include "support/harness.h"

namespace {

// The transparent colour of the test sheet. makeSheet registers it as the sheet's colour key and
// expectCanvas skips it, so both sides of each comparison must use this one value.
constexpr uint16_t KEY = 0x07E0;
// Fill of an untouched canvas. makeSheet keeps this value out of the sheet, so a pixel copied from
// the sheet can never pass for one that was not drawn.
constexpr uint16_t BACKGROUND = 0x1234;

// The sheet in slot 18: every pixel differs from its neighbours, with the
// key sprinkled in so that a copy without the key shows.
void makeSheet()
{
    HostPicture* sheet = hostCreatePicture(435, 464);
    for (int y = 0; y < 464; ++y)
        for (int x = 0; x < 435; ++x) {
            // Column and row are spread by two odd multipliers and mixed by xor. The shift on the
            // next line folds the high half into the 16 bits that are kept, so a copy taken one
            // pixel off gives other values.
            uint32_t h = uint32_t(x) * 2654435761u ^ uint32_t(y) * 40503u;
            uint16_t value = uint16_t(h ^ (h >> 16));
            // A hash that happens to hit a reserved colour is moved off it: 0x07E0 becomes 0x06E1
            // and 0x1234 becomes 0x1335. After this the only key pixels are the ones placed on
            // purpose by the next line.
            if (value == KEY || value == BACKGROUND) value ^= 0x0101;
            // Puts the key on every eleventh pixel of a row, at a start that shifts from row to
            // row: x = 0, 11, 22 in row 0 and x = 6, 17, 28 in row 1.
            if ((x * 7 + y * 13) % 11 == 0) value = KEY;
            hostSetPixel(sheet, x, y, value);
        }
    hostSetColorKey(sheet, KEY);
    // expectCanvas reads its source pixels from this slot, so makeSheet has to run before any
    // check that lists a copy.
    gSurface[HUD_SLOT] = sheet;
}

// A fresh canvas filled with the background; the one before is released.
void makeCanvas()
{
    // Called once for each case, and again after warm-up frames, so that a comparison sees only
    // what was drawn since.
    hostReleasePicture(gCanvasSurface);
    gCanvasSurface = hostCreatePicture(SCREEN_WIDTH, SCREEN_HEIGHT);
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
        for (int x = 0; x < SCREEN_WIDTH; ++x) hostSetPixel(gCanvasSurface, x, y, BACKGROUND);
}

// A keyed copy as the canvas should show it: `dst` before any clipping,
// each pixel that lands on the canvas taken by the host's stretch rule.
struct Copy {
    // The two sizes may differ, in which case the picture is stretched or squeezed into `dst`.
    HostRect src, dst;
};

// Builds the expected screen in memory by replaying the copies in list order, later ones over
// earlier ones, and compares it with the canvas pixel by pixel. An empty list demands that nothing
// was drawn at all.
void expectCanvas(const std::vector<Copy>& copies, const std::string& what)
{
    std::vector<uint16_t> want(SCREEN_WIDTH * SCREEN_HEIGHT, BACKGROUND);
    for (const Copy& c : copies) {
        int srcW = c.src.right - c.src.left, srcH = c.src.bottom - c.src.top;
        int dstW = c.dst.right - c.dst.left, dstH = c.dst.bottom - c.dst.top;
        for (int j = 0; j < dstH; ++j)
            for (int k = 0; k < dstW; ++k) {
                int x = c.dst.left + k, y = c.dst.top + j;
                // Pixels off the canvas are dropped one at a time, while the scale still comes
                // from the unclipped sizes. With `dst` starting at -25, the first visible column
                // is k = 25 and reads source column 25, so code that clips both rectangles must
                // arrive at the same pixel.
                if (x < 0 || x >= SCREEN_WIDTH || y < 0 || y >= SCREEN_HEIGHT) continue;
                // Integer division picks the source pixel, rounding down. For a source 50 wide
                // shown 47 wide, the last column k = 46 reads 46 * 50 / 47 = 48, so source column
                // 49 does not show.
                uint16_t pixel = hostGetPixel(gSurface[HUD_SLOT], c.src.left + k * srcW / dstW,
                                              c.src.top + j * srcH / dstH);
                // A key pixel leaves what lies beneath it, be it background or an earlier copy;
                // this is what makes the drawing order visible in the result.
                if (pixel != KEY) want[y * SCREEN_WIDTH + x] = pixel;
            }
    }
    int wrong = 0;
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
        for (int x = 0; x < SCREEN_WIDTH; ++x) {
            uint16_t got = hostGetPixel(gCanvasSurface, x, y);
            if (got == want[y * SCREEN_WIDTH + x]) continue;
            // Only the first three differences are printed, as a misplaced picture can produce
            // thousands; the check after the loop still reports the full count.
            if (++wrong <= 3)
                ADD_FAILURE() << what << ": canvas (" << x << ", " << y << ") is " << got << ", want "
                              << want[y * SCREEN_WIDTH + x];
        }
    EXPECT_EQ(wrong, 0) << what << ": pixels wrong";
}

// Right and bottom are one past the last pixel: sized(268, 266, 31, 91) ends at 299 and 357.
HostRect sized(int left, int top, int width, int height)
{
    return HostRect{left, top, left + width, top + height};
}

// The globals of one side, so that one table covers both.
struct SideGlobals {
    const char* name;
    // These members are references, so a write through the struct changes the game's own global,
    // and every copy of the struct reaches the same state.
    uint8_t& spawned;
    uint8_t& done;
    int& boxX;
    int& boxY;
    int& rise;
    int& phase;
    int& offset;
    int& cel;
    int& key;
    int& hold;
    int& type;
    int& state;
    int& posX;
    int& dy;
    double& shrink;
    double& vy;
    uint8_t& held;
    void (*animate)();
    void (*riseItem)(int, int);
    void (*update)(int, int);
};

// The initialisers are matched to the fields by position alone. Many neighbours share the type
// int, so two swapped names would still compile and would quietly test the wrong global.
SideGlobals sideA()
{
    return {"A",
            gItemABoxSpawned, gItemABoxDone, gItemABoxX, gItemABoxY, gItemABoxRise,
            gItemABoxPhase, gItemABoxOffset, gItemABoxCel, gItemABoxKey, gItemABoxHold,
            gItemAType, gItemAState, gItemAPosX, gItemADy, gItemAShrink, gItemAVy, gItemAHeld,
            animateItemBoxA, riseItemA, updateItemA};
}

SideGlobals sideB()
{
    return {"B",
            gItemBBoxSpawned, gItemBBoxDone, gItemBBoxX, gItemBBoxY, gItemBBoxRise,
            gItemBBoxPhase, gItemBBoxOffset, gItemBBoxCel, gItemBBoxKey, gItemBBoxHold,
            gItemBType, gItemBState, gItemBPosX, gItemBDy, gItemBShrink, gItemBVy, gItemBHeld,
            animateItemBoxB, riseItemB, updateItemB};
}

// Any letter other than 'A' selects side B.
SideGlobals side(char which)
{
    return which == 'A' ? sideA() : sideB();
}

// ---- Box animation ---------------------------------------------------------

struct BoxStep {
    int calls;  // animation calls from a fresh box with rise -95
    // The hold counts the calls left for the current key. Key 0 of the show gets 15 in call 33, is
    // down to 1 in call 47, and call 48 loads key 1 with 8. A key of -1 means none is loaded yet.
    int phase, offset, cel, key, hold;
    int done;
};

// Rise: 32 calls of 3 pixels, the last cut to -95. Show: the twelve keys
// start in call 33 and run 141 calls; call 174 starts the sinking on the
// show's first key. Sink: 19 calls of 5 pixels.
const BoxStep kBoxSteps[] = {
    {1, BOX_RISING, -3, 0, 0, 10, 0},
    {10, BOX_RISING, -30, 0, 0, 1, 0},
    {11, BOX_RISING, -33, 0, 0, 10, 0},  // the rise key runs out and comes again
    {31, BOX_RISING, -93, 0, 0, 10, 0},
    {32, BOX_SHOWING, -95, 0, -1, 0, 0},
    {33, BOX_SHOWING, -95, 0, 0, 15, 0},
    {47, BOX_SHOWING, -95, 0, 0, 1, 0},
    {48, BOX_SHOWING, -95, 1, 1, 8, 0},
    {56, BOX_SHOWING, -95, 2, 2, 15, 0},
    {71, BOX_SHOWING, -95, 1, 3, 9, 0},
    {80, BOX_SHOWING, -95, 0, 4, 15, 0},
    {127, BOX_SHOWING, -95, 0, 8, 15, 0},
    {165, BOX_SHOWING, -95, 1, 11, 9, 0},
    {173, BOX_SHOWING, -95, 1, 11, 1, 0},
    {174, BOX_SINKING, -95, 0, 0, 15, 0},
    {175, BOX_SINKING, -90, 0, 0, 14, 0},
    {189, BOX_SINKING, -20, 0, 0, 10, 0},  // the sink key
    {192, BOX_SINKING, -5, 0, 0, 7, 0},
    {193, BOX_RISING, 0, 0, -1, 0, 1},
};

// Each row starts again from a fresh box and runs its full number of calls, so a wrong row points
// at its own call count and does not depend on the rows before it.
TEST(ItemBox, AnimationKeysRiseShowAndSinkOnBothSides)
{
    for (char which : {'A', 'B'}) {
        SideGlobals s = side(which);
        for (const BoxStep& step : kBoxSteps) {
            s.spawned = 1;
            s.done = 0;
            s.rise = -95;
            s.phase = BOX_RISING;
            s.offset = 0;
            s.cel = 0;
            // With no key loaded, the first call fetches key 0, which is why the row for one call
            // already expects key 0 with its full hold of 10.
            s.key = -1;
            s.hold = 0;
            for (int k = 0; k < step.calls; ++k) s.animate();
            std::string what = std::string("side ") + s.name + ", call " + std::to_string(step.calls);
            EXPECT_EQ(s.phase, step.phase) << what;
            EXPECT_EQ(s.offset, step.offset) << what;
            EXPECT_EQ(s.cel, step.cel) << what;
            EXPECT_EQ(s.key, step.key) << what;
            EXPECT_EQ(s.hold, step.hold) << what;
            EXPECT_EQ(s.done, step.done) << what;
        }
    }
}

// The rise and the sink adapt to the height while the show keeps its length. 42 calls of 3 pixels
// reach -126 and the 43rd is cut to -127; going down, 25 calls of 5 leave 2 pixels for the 26th.
TEST(ItemBox, ARiseOfMinus127TakesFortyThreeCallsAndSinksInTwentySix)
{
    // Only the flag and the height are set here. The counts below also need phase, offset and key
    // to be those of a fresh box.
    gItemABoxSpawned = 1;
    gItemABoxRise = -127;
    int rise = 0;
    // The limit turns a box that never leaves the phase into a failed count instead of an endless
    // loop; the other counting loops are capped for the same reason.
    while (gItemABoxPhase == BOX_RISING && rise < 100) {
        animateItemBoxA();
        ++rise;
    }
    EXPECT_EQ(rise, 43);
    EXPECT_EQ(gItemABoxOffset, -127);
    // The show takes 141 calls, and one more switches to sinking without moving the box, so the
    // sink count below starts at the full height.
    for (int k = 0; k < 142; ++k) animateItemBoxA();
    EXPECT_EQ(gItemABoxPhase, BOX_SINKING);
    int sink = 0;
    while (!gItemABoxDone && sink < 100) {
        animateItemBoxA();
        ++sink;
    }
    EXPECT_EQ(sink, 26);
}

// ---- Box drawing -----------------------------------------------------------

struct BoxDraw {
    const char* what;
    char side;
    // The base is placed at boxX - scrollX, with its bottom at boxY + dy + scrollY. The first row
    // gives 390 - 160 = 230 and 510 - 95 = 415, and 415 less the height of 102 is the top, 313. A
    // larger scrollX moves the box left, a larger scrollY moves it down.
    int boxX, boxY, cel, dy, scrollX, scrollY;
    std::vector<Copy> copies;  // overlay, then base
};

const BoxDraw kBoxDraws[] = {
    {"A cel 0", 'A', 390, 510, 0, -95, 160, 0,
     {{{66, 278, 97, 369}, sized(268, 266, 31, 91)}, {{0, 278, 65, 380}, sized(230, 313, 65, 102)}}},
    {"A cel 1", 'A', 390, 510, 1, -50, 100, 0,
     {{{0, 381, 43, 464}, sized(339, 319, 43, 83)}, {{0, 278, 65, 380}, sized(290, 358, 65, 102)}}},
    {"A cel 2, camera risen", 'A', 390, 510, 2, -95, 160, 30,
     {{{44, 381, 97, 457}, sized(279, 311, 53, 76)}, {{0, 278, 65, 380}, sized(230, 343, 65, 102)}}},
    {"B cel 0", 'B', 650, 507, 0, -92, 160, 0,
     {{{164, 278, 195, 369}, sized(485, 266, 31, 91)}, {{98, 278, 163, 377}, sized(490, 316, 65, 99)}}},
    {"B cel 1", 'B', 650, 507, 1, -92, 160, 0,
     {{{98, 381, 141, 464}, sized(463, 274, 43, 83)}, {{98, 278, 163, 377}, sized(490, 316, 65, 99)}}},
    {"B cel 2", 'B', 650, 507, 2, -92, 160, 0,
     {{{142, 381, 195, 457}, sized(453, 281, 53, 76)}, {{98, 278, 163, 377}, sized(490, 316, 65, 99)}}},
    // Cut at the canvas's left edge: the source moves right by the overhang.
    {"A over the left edge", 'A', 97, 510, 0, -60, 160, 0,
     {{{66, 278, 97, 369}, sized(-25, 301, 31, 91)}, {{0, 278, 65, 380}, sized(-63, 348, 65, 102)}}},
    // Cut at the right and the bottom.
    {"B over the right edge, sunk", 'B', 790, 510, 1, 0, 160, 0,
     {{{98, 381, 141, 464}, sized(603, 369, 43, 83)}, {{98, 278, 163, 377}, sized(630, 411, 65, 99)}}},
    // Stage 3's box A at 839 with the camera at 0 is wholly off the canvas.
    {"A off the canvas", 'A', 839, 510, 0, -97, 0, 0, {}},
    // A cel outside 0-2 draws the base alone.
    {"A without a cel", 'A', 390, 510, 5, -95, 160, 0, {{{0, 278, 65, 380}, sized(230, 313, 65, 102)}}},
};

// The drawing functions are called directly with cel and height, so these cases depend on the
// box's place and the camera but not on the phase or the key.
TEST(ItemBox, DrawsTheOverlayThenTheBaseKeyedAndClipped)
{
    makeSheet();
    for (const BoxDraw& c : kBoxDraws) {
        makeCanvas();
        gScrollX = c.scrollX;
        gScrollY = c.scrollY;
        SideGlobals s = side(c.side);
        s.boxX = c.boxX;
        s.boxY = c.boxY;
        if (c.side == 'A')
            drawItemBoxA(c.cel, 0, c.dy);
        else
            drawItemBoxB(c.cel, 0, c.dy);
        expectCanvas(c.copies, c.what);
    }
}

TEST(ItemBox, TheAnimationDrawsTheBoxAtItsOffset)
{
    makeSheet();
    makeCanvas();
    gScrollX = 160;
    gItemABoxSpawned = 1;
    // The box's y is not set here; the expected tops 274 and 313 need it to stand at 510.
    gItemABoxX = 550;
    gItemABoxRise = -95;
    for (int k = 0; k < 50; ++k) animateItemBoxA();  // showing, key 1: cel 1
    // Throws away what the first 50 calls drew. Key 1 lasts from call 48 to call 55, so call 51,
    // the only one compared, still shows cel 1.
    makeCanvas();
    animateItemBoxA();
    ASSERT_EQ(gItemABoxCel, 1);
    expectCanvas({{{0, 381, 43, 464}, sized(439, 274, 43, 83)}, {{0, 278, 65, 380}, sized(390, 313, 65, 102)}},
                 "box A showing cel 1");
}

// ---- Clipping ----------------------------------------------------------------

struct ClipCase {
    const char* what;
    HostRect dst, src;
    // What the clip must leave behind. Both rectangles are compared, because cutting the
    // destination without moving the source would shift or squeeze the picture.
    HostRect wantDst, wantSrc;
};

// The source loses as much as the destination on the same side: a left edge at -7 becomes 0 and
// source left 99 becomes 106, a right edge at 647 becomes 640 and source right 146 becomes 139. A
// rectangle wholly to the left comes out inverted, with left 0 and right -13.
const ClipCase kClips[] = {
    {"inside", {10, 20, 57, 68}, {99, 13, 146, 61}, {10, 20, 57, 68}, {99, 13, 146, 61}},
    {"left", {-7, 20, 40, 68}, {99, 13, 146, 61}, {0, 20, 40, 68}, {106, 13, 146, 61}},
    {"right", {600, 20, 647, 68}, {99, 13, 146, 61}, {600, 20, 640, 68}, {99, 13, 139, 61}},
    {"top", {10, -5, 57, 43}, {99, 13, 146, 61}, {10, 0, 57, 43}, {99, 18, 146, 61}},
    {"bottom", {10, 470, 57, 518}, {99, 13, 146, 61}, {10, 470, 57, 480}, {99, 13, 146, 23}},
    {"left and right", {-5, 0, 650, 10}, {0, 0, 655, 10}, {0, 0, 640, 10}, {5, 0, 645, 10}},
    // Wholly right or below: left past 640 is left alone, so the copy fails.
    {"wholly right", {700, 20, 747, 68}, {99, 13, 146, 61}, {700, 20, 747, 68}, {99, 13, 146, 61}},
    {"at the right edge", {640, 20, 687, 68}, {99, 13, 146, 61}, {640, 20, 640, 68}, {99, 13, 99, 61}},
    {"wholly below", {10, 500, 57, 548}, {99, 13, 146, 61}, {10, 500, 57, 548}, {99, 13, 146, 61}},
    {"wholly left", {-60, 20, -13, 68}, {99, 13, 146, 61}, {0, 20, -13, 68}, {159, 13, 146, 61}},
};

bool sameRect(const HostRect& a, const HostRect& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The clip functions take the source as arguments but the destination from their own global, and
// leave both results in globals. That makes it possible for one kind to disturb another, which
// this test rules out for the destinations.
TEST(ItemClip, EachKindClipsItsOwnRectanglesToTheCanvas)
{
    struct Kind {
        const char* name;
        HostRect& dst;
        HostRect& src;
        void (*clip)(int, int, int, int);
    };
    const Kind kinds[] = {{"item A", gItemADstRect, gItemASrcRect, clipItemARect},
                          {"item B", gItemBDstRect, gItemBSrcRect, clipItemBRect},
                          {"coin", gCoinDstRect, gCoinSrcRect, clipCoinRect}};
    for (const Kind& kind : kinds)
        for (const ClipCase& c : kClips) {
            // The values 1, 2, 3, 4 mark all three destinations before the kind under test gets
            // its real one, so a write to a wrong rectangle shows up in the inner loop.
            gItemADstRect = gItemBDstRect = gCoinDstRect = HostRect{1, 2, 3, 4};
            kind.dst = c.dst;
            kind.clip(c.src.left, c.src.top, c.src.right, c.src.bottom);
            EXPECT_TRUE(sameRect(kind.dst, c.wantDst)) << kind.name << ", " << c.what;
            EXPECT_TRUE(sameRect(kind.src, c.wantSrc)) << kind.name << ", " << c.what;
            for (const Kind& other : kinds) {
                // Both loops run over the same array by reference, so comparing addresses is
                // enough to leave out the kind under test.
                if (&other != &kind) {
                    EXPECT_TRUE(sameRect(other.dst, HostRect{1, 2, 3, 4})) << other.name << " moved by " << kind.name;
                }
            }
        }
}

// ---- Spawning ----------------------------------------------------------------

struct SpawnCase {
    const char* what;
    void (*runner)();
    char side;
    // The counters that serve as dice. The unused ones often hold a value that would give another
    // result: the first B row has t9 at 3 for type 0, while its t8 of 9 would give type 1.
    int cycle17, cycle1000, cycle60, t8, t9;
    int wantX, wantY, wantRise, wantType;
};

// The rows fit side A taking its place from cycle17 mod 3: 3, 4 and 2 give rolls 0, 1 and 2. Side
// B uses cycle1000, mod 3 on stages 1 and 3 but mod 2 on stage 2, where 1000 gives roll 0 and 999
// gives roll 1.
const SpawnCase kSpawns[] = {
    {"A1 roll 0, type 1", runItemBoxAStage1, 'A', 3, 0, 0, 0, 0, 390, 510, -95, 1},
    {"A1 roll 1, type 1 at the top of the range", runItemBoxAStage1, 'A', 4, 0, 5, 0, 0, 800, 510, -95, 1},
    {"A1 roll 2, type 0", runItemBoxAStage1, 'A', 2, 0, 6, 0, 0, 550, 510, -95, 0},
    {"A1 type 0 at 8", runItemBoxAStage1, 'A', 2, 0, 8, 0, 0, 550, 510, -95, 0},
    {"A1 type 1 again at 9", runItemBoxAStage1, 'A', 2, 0, 9, 0, 0, 550, 510, -95, 1},
    {"A2 roll 0", runItemBoxAStage2, 'A', 6, 0, 59, 0, 0, 97, 510, -127, 1},
    {"A2 roll 1", runItemBoxAStage2, 'A', 1, 0, 6, 0, 0, 622, 510, -127, 0},
    {"A2 roll 2", runItemBoxAStage2, 'A', 17, 0, 0, 0, 0, 280, 510, -127, 1},
    {"A3 roll 0", runItemBoxAStage3, 'A', 9, 0, 0, 0, 0, 140, 510, -94, 1},
    {"A3 roll 1", runItemBoxAStage3, 'A', 1, 0, 0, 0, 0, 839, 510, -97, 1},
    {"A3 roll 2", runItemBoxAStage3, 'A', 5, 0, 0, 0, 0, 520, 510, -97, 1},
    {"B1 roll 0, type 0", runItemBoxBStage1, 'B', 0, 0, 0, 9, 3, 70, 507, -92, 0},
    {"B1 roll 1, type 1", runItemBoxBStage1, 'B', 0, 1000, 0, 0, 4, 650, 507, -92, 1},
    {"B1 roll 2, type 1 at 9", runItemBoxBStage1, 'B', 0, 2, 0, 0, 1189, 315, 507, -92, 1},
    {"B2 roll 0, type 0", runItemBoxBStage2, 'B', 0, 1000, 0, 9, 2, 790, 510, -124, 0},
    {"B2 roll 1, type 1 at 3", runItemBoxBStage2, 'B', 0, 999, 0, 0, 13, 440, 510, -124, 1},
    {"B3 roll 0, T8 type 0", runItemBoxBStage3, 'B', 0, 0, 0, 13, 9, 30, 510, -91, 0},
    {"B3 roll 1, T8 type 1", runItemBoxBStage3, 'B', 0, 1, 0, 14, 0, 687, 510, -90, 1},
    {"B3 roll 2", runItemBoxBStage3, 'B', 0, 5, 0, 89, 0, 620, 510, -89, 1},
};

// A runner that finds no box spends that frame on placing one. The first drawing comes a frame
// later, so the canvas must still be blank after this single call.
TEST(ItemSpawn, TheRunnerPlacesABoxByTheRollsAndDrawsNothing)
{
    makeSheet();
    for (const SpawnCase& c : kSpawns) {
        makeCanvas();
        gItemABoxSpawned = gItemBBoxSpawned = 0;
        // No roll yields -1, so a runner that forgot to set the type would be caught even where
        // the expected type is 0.
        gItemAType = gItemBType = -1;
        gCycle17 = c.cycle17;
        gCycle1000 = c.cycle1000;
        gCycle60 = c.cycle60;
        gCycleTable[8] = c.t8;
        gCycleTable[9] = c.t9;
        SideGlobals s = side(c.side);
        SideGlobals other = side(c.side == 'A' ? 'B' : 'A');
        c.runner();
        EXPECT_EQ(s.spawned, 1) << c.what;
        EXPECT_EQ(s.boxX, c.wantX) << c.what;
        EXPECT_EQ(s.boxY, c.wantY) << c.what;
        EXPECT_EQ(s.rise, c.wantRise) << c.what;
        EXPECT_EQ(s.type, c.wantType) << c.what;
        EXPECT_EQ(s.posX, c.wantX) << c.what;
        // Both flags were cleared above, so this shows that a runner touches its own side only.
        EXPECT_EQ(other.spawned, 0) << c.what;
        expectCanvas({}, c.what);
    }
}

// The runners of all three stages work on the same side A globals. The test uses this to carry one
// box from call to call through different runners.
TEST(ItemSpawn, TheRunnerAnimatesTheBoxThenRaisesTheItem)
{
    gItemABoxSpawned = 1;
    gItemABoxRise = -95;
    runItemBoxAStage1();
    EXPECT_EQ(gItemABoxOffset, -3);
    EXPECT_EQ(gItemADy, 0) << "the item waits in the box";
    // Setting the flag by hand skips the rest of the animation; from here on the runner moves the
    // item and leaves the box alone.
    gItemABoxDone = 1;
    runItemBoxAStage2();
    EXPECT_EQ(gItemABoxOffset, -3) << "a done box stays put";
    EXPECT_EQ(gItemADy, -8);  // the speed 9.0 less one step of gravity, truncated
    gItemAState = ITEM_LYING;
    runItemBoxAStage3();
    EXPECT_EQ(gItemADy, -8) << "the rise acts only in state 0";
}

// ---- Rise and fall -----------------------------------------------------------

struct Flight {
    char side;
    // Starting from 20.0, side A loses 0.15 a frame: 20 - 69 * 0.15 = 9.65, which lasts 64.3 more
    // frames and so is gone in fall frame 65. Side B loses 0.2 a frame: 20 - 69 * 0.2 = 6.2.
    double shrinkAfterRise;
    int shrinkGoneInFall;  // the fall frame in which the shrink reaches 0
};

// The rise and the fall are driven by different functions, riseItem and update, and the state
// decides which of them acts. The first loop ends when the state leaves ITEM_IN_BOX, the second
// when it leaves ITEM_FALLING.
TEST(ItemFlight, RisesTwoHundredSixtyEightPixelsInSixtyNineFramesAndFallsInSixtyEight)
{
    for (const Flight& f : {Flight{'A', 9.65, 65}, Flight{'B', 6.2, 32}}) {
        SideGlobals s = side(f.side);
        std::string what = std::string("side ") + s.name;
        int rise = 0;
        while (s.state == ITEM_IN_BOX && rise < 200) {
            s.riseItem(0, 0);
            ++rise;
        }
        EXPECT_EQ(rise, 69) << what;
        EXPECT_EQ(s.dy, -268) << what;
        EXPECT_EQ(s.vy, 0.0) << what;
        EXPECT_NEAR(s.shrink, f.shrinkAfterRise, 1e-9) << what;
        // One call too many must change nothing, since a runner goes on calling the rise in each
        // later frame.
        s.riseItem(0, 0);
        EXPECT_EQ(s.dy, -268) << what << ": the rise is over";

        int fall = 0, shrinkGone = 0;
        std::vector<int> heights;
        while (s.state == ITEM_FALLING && fall < 200) {
            s.update(0, 0);
            ++fall;
            heights.push_back(s.dy);
            // Keeps the first frame only. The exact comparison works because the shrink has to
            // stop at 0.0 itself and not slip below it.
            if (shrinkGone == 0 && s.shrink == 0.0) shrinkGone = fall;
        }
        EXPECT_EQ(fall, 68) << what;
        EXPECT_EQ(shrinkGone, f.shrinkGoneInFall) << what;
        // Stops the test before the two indexed reads if the fall ended early. Index 6 is the
        // seventh frame of the fall.
        ASSERT_GE(heights.size(), 8u);
        EXPECT_EQ(heights[6], -268) << what << ": the first seven frames truncate to no move";
        EXPECT_EQ(heights[7], -267) << what;
        EXPECT_EQ(s.state, ITEM_LYING) << what;
        EXPECT_EQ(s.dy, 0) << what;
        EXPECT_EQ(s.vy, 9.0) << what << ": the landing speed, the next rise's start";
    }
}

// The same update function handles a boxed, a falling and a lying item. The odd height of -5 and
// speed of 3.0 stand in for values that any movement would disturb.
TEST(ItemFlight, NothingMovesInTheBoxOrOnTheGround)
{
    gItemAState = ITEM_IN_BOX;
    gItemADy = -5;
    updateItemA();
    EXPECT_EQ(gItemADy, -5);
    EXPECT_EQ(gItemAVy, 9.0);
    gItemAState = ITEM_LYING;
    gItemAVy = 3.0;
    // A lying item is tested against the player's body in each update, so the player is put out of
    // reach to keep a pick-up from changing the state.
    gView.pos[0] = ViewPos{-2000, 0};  // nowhere near
    updateItemA();
    EXPECT_EQ(gItemADy, -5);
    EXPECT_EQ(gItemAVy, 3.0);
    EXPECT_EQ(gItemAState, ITEM_LYING);
}

struct ItemDraw {
    const char* what;
    char side;
    int type, state, posX, dy, scrollX, scrollY;
    // In the row with 12.9, k is 12. The place is x = 650 - 160 = 490 and y = 393 - 200 = 193, so
    // the picture runs from (502, 205) to (537, 241): its lower right corner stays put while the
    // upper left moves in.
    double shrink;
    std::vector<Copy> copies;
};

// x = pos + dx - scroll, y = 393 + dy + scroll; the destination is
// (x + k, y + k, x + 47, y + 48) for k the truncated shrink.
const ItemDraw kItemDraws[] = {
    {"A type 0 lying", 'A', 0, ITEM_LYING, 550, 0, 160, 0, 0.0, {{{99, 13, 146, 61}, {390, 393, 437, 441}}}},
    {"A type 1 lying, stretched", 'A', 1, ITEM_LYING, 550, 0, 160, 0, 7.0,
     {{{245, 62, 295, 112}, {390, 393, 437, 441}}}},
    {"B type 0 lying, camera risen", 'B', 0, ITEM_LYING, 315, 0, 0, 20, 0.0,
     {{{192, 3, 239, 51}, {315, 413, 362, 461}}}},
    {"B type 1 falling, small", 'B', 1, ITEM_FALLING, 650, -200, 160, 0, 12.9,
     {{{296, 41, 346, 91}, {502, 205, 537, 241}}}},
    {"A type 0 lying over the left edge", 'A', 0, ITEM_LYING, 140, 0, 160, 0, 0.0,
     {{{99, 13, 146, 61}, {-20, 393, 27, 441}}}},
    {"A lying past the right edge", 'A', 0, ITEM_LYING, 839, 0, 0, 0, 0.0, {}},
};

// Type and position are read from the side's globals, while height and shrink are passed as
// arguments, so the setup has to fill only the first two.
TEST(ItemFlight, TheItemGrowsFromItsLowerRightCorner)
{
    makeSheet();
    for (const ItemDraw& c : kItemDraws) {
        makeCanvas();
        gScrollX = c.scrollX;
        gScrollY = c.scrollY;
        SideGlobals s = side(c.side);
        s.type = c.type;
        s.posX = c.posX;
        // The functions for a lying item take no shrink. The row with 7.0 therefore still expects
        // the full 47 x 48 picture.
        if (c.state == ITEM_LYING)
            (c.side == 'A' ? drawLyingItemA : drawLyingItemB)(0, c.dy);
        else
            (c.side == 'A' ? drawFallingItemA : drawFallingItemB)(0, c.dy, c.shrink);
        expectCanvas(c.copies, c.what);
    }
}

// ---- Pick-up -----------------------------------------------------------------

// The player's body box and position in the view; the item lies at stage x
// 300, y 393 (47 x 48 with both ends).
struct Overlap {
    const char* what;
    // Facing 0 puts the body at x + dx to x + dx + width; facing 1 mirrors it to x - dx - width to
    // x - dx. With dx 40 and width 60 that is x + 40 to x + 100, or x - 100 to x - 40.
    int facing, bodyDx, bodyWidth, bodyDy, bodyHeight;
    int posX, posY, scrollX, scrollY;
    bool taken;
};

// The item spans x 300 to 347 and y 393 to 441, and touching counts as overlap. At x = 200 the
// body ends at 300 and takes it, at 199 it ends at 299 and does not. Vertically, 435 - 242 + 200 =
// 393 touches the top and 435 + 6 = 441 the bottom.
const Overlap kOverlaps[] = {
    {"front edge on the item's left", 0, 40, 60, -200, 200, 200, 435, 0, 0, true},
    {"a pixel short of it", 0, 40, 60, -200, 200, 199, 435, 0, 0, false},
    {"back edge on the item's right", 0, 40, 60, -200, 200, 307, 435, 0, 0, true},
    {"a pixel past it", 0, 40, 60, -200, 200, 308, 435, 0, 0, false},
    {"facing -X: x - 100 to x - 40 meets the right end", 1, 40, 60, -200, 200, 447, 435, 0, 0, true},
    {"facing -X, a pixel past", 1, 40, 60, -200, 200, 448, 435, 0, 0, false},
    {"facing -X meets the left end", 1, 40, 60, -200, 200, 340, 435, 0, 0, true},
    {"facing -X, a pixel short", 1, 40, 60, -200, 200, 339, 435, 0, 0, false},
    {"facing -X would touch facing +X", 1, 40, 60, -200, 200, 250, 435, 0, 0, false},
    {"body ends on the item's top", 0, 40, 60, -242, 200, 250, 435, 0, 0, true},
    {"body ends a pixel above", 0, 40, 60, -243, 200, 250, 435, 0, 0, false},
    {"body starts on the item's bottom", 0, 40, 60, 6, 10, 250, 435, 0, 0, true},
    {"body starts a pixel below", 0, 40, 60, 7, 10, 250, 435, 0, 0, false},
    {"camera moved right: the item moves left", 0, 40, 60, -200, 200, 100, 435, 100, 0, true},
    {"camera moved right, not yet", 0, 40, 60, -200, 200, 99, 435, 100, 0, false},
    {"camera risen: the item moves down", 0, 40, 60, -243, 200, 250, 435, 0, 20, false},
    {"camera risen, reached", 0, 40, 60, -222, 200, 250, 435, 0, 20, true},
};

// Leaves the side as it stands after a finished fall. The box flags stay set, so that a pick-up
// can be seen to clear them.
void layItem(char which, int type)
{
    SideGlobals s = side(which);
    s.spawned = 1;
    s.done = 1;
    s.state = ITEM_LYING;
    s.type = type;
    s.posX = 300;
    s.dy = 0;
    // Shrink 0.0 and speed 9.0 are what the landing leaves behind.
    s.shrink = 0.0;
    s.vy = 9.0;
}

// Slot 0 of the view is the player, the one fighter whose body picks things up in these tests.
void placeBody(int facing, const HitBox& body, int x, int y)
{
    gView.facing[0] = facing;
    gView.box[0].bodyBox = body;
    gView.pos[0] = ViewPos{x, y};
}

TEST(ItemPickUp, TheBodyBoxTakesTheItemOnAnyOverlapWithBothEnds)
{
    for (char which : {'A', 'B'})
        for (const Overlap& c : kOverlaps) {
            // An item already held on either side refuses the next one, so without this a
            // successful row would block all rows after it.
            gItemAHeld = gItemBHeld = 0;
            gMv1 = MOVE_STAND;
            gScrollX = c.scrollX;
            gScrollY = c.scrollY;
            // Type 1 makes one expectation fit both sides: item B of type 0 heals at once and
            // would never raise its held flag.
            layItem(which, 1);
            placeBody(c.facing, HitBox{c.bodyDx, c.bodyWidth, c.bodyDy, c.bodyHeight}, c.posX, c.posY);
            SideGlobals s = side(which);
            s.update(0, 0);
            std::string what = std::string("item ") + s.name + ": " + c.what;
            EXPECT_EQ(s.state, c.taken ? ITEM_IN_BOX : ITEM_LYING) << what;
            EXPECT_EQ(s.held, c.taken ? 1 : 0) << what;
        }
}

struct Take {
    const char* what;
    char side;
    int type;
    // The conditions for a refusal: an item held on either side, or the special move under way.
    // The old held type is chosen so that an overwrite can be told from no write.
    int heldA, heldB, move, damage, heldTypeBefore;
    bool taken;
    int wantHeldA, wantHeldB, wantVariant, wantScore, wantDamage, wantHeldType;
};

// Each side's item is refused whichever of the two is held. Item B of type 0 heals 17, so 30
// becomes 13 and 10 stops at 0, and it scores 1000 without being held; type 1 scores 700 and is
// held. Item A scores nothing and sets the special's variant to its type.
const Take kTakes[] = {
    {"A type 0: the rush", 'A', 0, 0, 0, MOVE_STAND, 50, 0, true, 1, 0, 0, 0, 50, 0},
    {"A type 1", 'A', 1, 0, 0, MOVE_WALK_FORWARD, 50, 0, true, 1, 0, 1, 0, 50, 0},
    {"A while B is held", 'A', 1, 0, 1, MOVE_STAND, 50, 1, false, 0, 1, 2, 0, 50, 1},
    {"A while A is held", 'A', 0, 1, 0, MOVE_STAND, 50, 0, false, 1, 0, 2, 0, 50, 0},
    {"A during the special", 'A', 1, 0, 0, MOVE_SPECIAL, 50, 0, false, 0, 0, 2, 0, 50, 0},
    {"B type 0 heals 10 to 0", 'B', 0, 0, 0, MOVE_STAND, 10, 1, true, 0, 0, 2, 1000, 0, 0},
    {"B type 0 heals 17", 'B', 0, 0, 0, MOVE_STAND, 30, 1, true, 0, 0, 2, 1000, 13, 0},
    {"B type 1 is held", 'B', 1, 0, 0, MOVE_CROUCH, 30, 0, true, 0, 1, 2, 700, 30, 1},
    {"B while A is held", 'B', 0, 1, 0, MOVE_STAND, 30, 1, false, 1, 0, 2, 0, 30, 1},
    {"B while B is held", 'B', 1, 0, 1, MOVE_STAND, 30, 1, false, 0, 1, 2, 0, 30, 1},
    {"B during the special", 'B', 0, 0, 0, MOVE_SPECIAL, 30, 1, false, 0, 0, 2, 0, 30, 1},
};

TEST(ItemPickUp, HeldFlagsVariantScoreAndDamage)
{
    for (const Take& c : kTakes) {
        gScrollX = gScrollY = 0;
        gItemAHeld = uint8_t(c.heldA);
        gItemBHeld = uint8_t(c.heldB);
        gItemBHeldType = c.heldTypeBefore;
        // The takes set variant 0 or 1, so a 2 that survives proves that the pick-up left the
        // variant alone.
        gSpecialVariant = 2;
        gMv1 = c.move;
        gPlayerDamage = c.damage;
        gScore = 0;
        layItem(c.side, c.type);
        // The body covers x 290 to 350 and y 235 to 435, well over the item. A row that expects no
        // pick-up can therefore fail only through the held flags or the move.
        placeBody(0, HitBox{40, 60, -200, 200}, 250, 435);
        SideGlobals s = side(c.side);
        s.update(0, 0);
        EXPECT_EQ(gItemAHeld, c.wantHeldA) << c.what;
        EXPECT_EQ(gItemBHeld, c.wantHeldB) << c.what;
        EXPECT_EQ(gSpecialVariant, c.wantVariant) << c.what;
        EXPECT_EQ(gScore, c.wantScore) << c.what;
        EXPECT_EQ(gPlayerDamage, c.wantDamage) << c.what;
        EXPECT_EQ(gItemBHeldType, c.wantHeldType) << c.what;
        if (c.taken) {
            // Re-armed: the runner places a new box next frame.
            EXPECT_EQ(s.spawned, 0) << c.what;
            EXPECT_EQ(s.done, 0) << c.what;
            EXPECT_EQ(s.state, ITEM_IN_BOX) << c.what;
            EXPECT_EQ(s.shrink, 20.0) << c.what;
            EXPECT_EQ(s.vy, 9.0) << c.what;
            EXPECT_EQ(s.dy, 0) << c.what;
        } else {
            // A refused item keeps lying there with its box still marked as spawned, so the next
            // update tries again.
            EXPECT_EQ(s.state, ITEM_LYING) << c.what;
            EXPECT_EQ(s.spawned, 1) << c.what;
        }
    }
}

// Follows a refusal over several frames: item A must survive it unharmed and be taken in the first
// update after item B is spent.
TEST(ItemPickUp, ALyingItemAWaitsUntilTheKnockDownHasUsedItemB)
{
    gScrollX = gScrollY = 0;
    gItemBHeld = 1;
    gItemBHeldType = 1;
    layItem('A', 1);
    placeBody(0, HitBox{40, 60, -200, 200}, 250, 435);
    for (int k = 0; k < 5; ++k) updateItemA();
    EXPECT_EQ(gItemAState, ITEM_LYING);
    EXPECT_EQ(gItemAHeld, 0);
    EXPECT_EQ(gItemABoxSpawned, 1) << "side A places no new box meanwhile";
    // With the box spawned and done, the runner only calls the rise, and that does nothing for a
    // lying item. The waiting item thus holds back the next box.
    runItemBoxAStage1();
    EXPECT_EQ(gItemABoxSpawned, 1);
    gItemBHeld = 0;  // the knock-down spends it
    updateItemA();
    EXPECT_EQ(gItemAHeld, 1);
    EXPECT_EQ(gSpecialVariant, 1);
    // The pick-up cleared both box flags, so the same call that had no effect before now places a
    // new box.
    runItemBoxAStage1();
    EXPECT_EQ(gItemABoxSpawned, 1) << "the runner places the next box";
    EXPECT_EQ(gItemAState, ITEM_IN_BOX);
}

// Every value is set away from its fresh state first, so that both what the reset clears and what
// it leaves can be seen. A box cut off in mid-animation keeps its phase, offset, key and hold into
// the next bout.
TEST(ItemPickUp, TheBoutResetPutsTheSidesBackButLeavesTheBoxAnimation)
{
    gItemABoxSpawned = gItemBBoxSpawned = 1;
    gItemABoxPhase = BOX_SHOWING;
    gItemABoxOffset = -95;
    gItemABoxKey = 4;
    gItemABoxHold = 6;
    gItemBType = 1;
    gItemBHeldType = 1;
    gItemAHeld = gItemBHeld = 1;
    gItemAState = ITEM_LYING;
    gItemAShrink = 0.0;
    gSpecialVariant = 1;
    gCoinAmount = 300;
    gCoinPhase = COINS_COLLECTABLE;
    // The two flags sit on different coins so that each is checked on its own. resetCoins clears
    // both kinds, while the bout reset leaves `last` standing.
    gCoins[2].last = 1;
    gCoins[1].collected = 1;
    resetBattle(Pyer, Cpu);
    EXPECT_EQ(gItemABoxSpawned, 0);
    EXPECT_EQ(gItemBBoxSpawned, 0);
    EXPECT_EQ(gItemAHeld + gItemBHeld, 0);
    EXPECT_EQ(gItemAState, ITEM_IN_BOX);
    EXPECT_EQ(gItemAShrink, 20.0);
    EXPECT_EQ(gSpecialVariant, 0);
    EXPECT_EQ(gCoinPhase, COINS_IDLE);
    EXPECT_EQ(gCoinAmount, 0);
    EXPECT_EQ(gCoins[1].collected, 0);
    EXPECT_EQ(gCoins[2].last, 1) << "the reset clears only the collected flags";
    EXPECT_EQ(gItemABoxPhase, BOX_SHOWING);
    EXPECT_EQ(gItemABoxOffset, -95);
    EXPECT_EQ(gItemABoxKey, 4);
    EXPECT_EQ(gItemABoxHold, 6);
    EXPECT_EQ(gItemBType, 1);
    EXPECT_EQ(gItemBHeldType, 1);
}

// ---- Coins -------------------------------------------------------------------

struct CoinSpawn {
    const char* what;
    int amount;
    // One roll for each possible coin, read in order. The amount then decides whether the roll is
    // used as it is or moved into a lower or higher range of types.
    int t[10];
    int cycle1000, cycle17;
    int facing;
    double cpuX, cpuY;
    int scrollX, scrollY;
    // The length of this list is the number of coins expected. For 2002 the values run 100, 400,
    // 900, 1600, 1700, 2000, 2500: the seventh coin is the first to pass the amount, and a sum
    // equal to the amount would not stop the burst.
    std::vector<int> types;
    std::vector<double> hSpeeds;
    // The start is cpuX + scrollX + 200 when the CPU faces 0 and cpuX + scrollX - 245 when it
    // faces 1: 100 + 160 + 200 = 460, and 500 + 160 - 245 = 415. The height is cpuY - 100 -
    // scrollY, so 400 with scrollY 40 gives 260.
    double x, y;
};

const CoinSpawn kCoinSpawns[] = {
    {"301: one coin of 300", 301, {5, 6, 7, 0, 0, 0, 0, 0, 0, 0}, 21, 5, 0, 100.0, 435.0, 160, 0, {1}, {0.0},
     460.0, 335.0},
    {"7001: one of 7000", 7001, {0}, 21, 5, 1, 500.0, 435.0, 160, 10, {7}, {0.0}, 415.0, 325.0},
    {"101", 101, {7}, 0, 1, 0, 0.0, 435.0, 0, 0, {0}, {0.0}, 200.0, 335.0},
    {"701", 701, {7}, 0, 1, 0, 0.0, 435.0, 0, 0, {3}, {0.0}, 200.0, 335.0},
    {"1001", 1001, {7}, 0, 1, 0, 0.0, 435.0, 0, 0, {4}, {0.0}, 200.0, 335.0},
    // (c1000 mod 11 + 1)(c17 mod 11 + 1) = 11 x 6: hSpeed 66 i div 10.
    {"2002: values 100-700 until past the amount", 2002, {4, 5, 6, 7, 0, 1, 2, 3, 0, 0}, 21, 5, 0, 100.0, 435.0,
     160, 0, {0, 1, 2, 3, 0, 1, 2}, {0, 6, 13, 19, 26, 33, 39}, 460.0, 335.0},
    {"5002 folds the high types", 5002, {12, 13, 14, 15, 7, 7, 7, 7, 7, 7}, 0, 1, 0, 100.0, 435.0, 160, 0,
     {0, 1, 2, 3, 3, 3, 3, 3, 3}, {0, 0, 0, 0, 0, 1, 1, 1, 1}, 460.0, 335.0},
    {"10003: 500-3000", 10003, {0, 1, 6, 7, 5, 13, 21, 0, 0, 0}, 10, 10, 0, 100.0, 435.0, 160, 0,
     {2, 3, 3, 4, 5, 5, 5}, {0, 12, 24, 36, 48, 60, 72}, 460.0, 335.0},
    {"20001: ten coins at most", 20001, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 1, 1, 300.0, 435.0, 0, 0,
     {4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, {0, 0, 0, 0, 0, 1, 1, 1, 1, 1}, 55.0, 335.0},
    {"10001 lifts the low types", 10001, {3, 7, 1, 1189 % 8, 0, 0, 0, 0, 0, 0}, 0, 1, 0, 0.0, 435.0, 0, 0,
     {7, 7}, {0, 0}, 200.0, 335.0},
    {"any other amount keeps the rolls", 1500, {3, 3, 0, 1189, 0, 0, 0, 0, 0, 0}, 0, 1, 0, 0.0, 435.0, 0, 0,
     {3, 3, 0, 5}, {0, 0, 0, 0}, 200.0, 335.0},
    {"an amount equal to the sum goes on", 1400, {3, 3, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 1, 0, 0.0, 435.0, 0, 0,
     {3, 3, 0}, {0, 0, 0}, 200.0, 335.0},
    {"in the air, camera risen", 300, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 1, 0, 10.5, 400.0, 30, 40, {1, 0},
     {0, 0}, 240.5, 260.0},
};

TEST(CoinBurst, SpawnsCoinsByTheRollsUntilTheirValuesPassTheAmount)
{
    for (const CoinSpawn& c : kCoinSpawns) {
        // Fills every slot with values no burst produces and sets `last` everywhere, so the spawn
        // has to write each field itself and clear the flag on all but its final coin.
        for (Coin& coin : gCoins) coin = Coin{-1, -1.0, -1.0, -1.0, -1.0, 1, 0};
        for (int k = 0; k < 10; ++k) gCycleTable[k] = c.t[k];
        gCycle1000 = c.cycle1000;
        gCycle17 = c.cycle17;
        Cpu.lr_Nu = c.facing;
        Cpu.cy_X = c.cpuX;
        Cpu.cy_Y = c.cpuY;
        gScrollX = c.scrollX;
        gScrollY = c.scrollY;
        gCoinPhase = COINS_IDLE;
        // No facing has this value, so the check below passes only if the spawn copied the CPU's
        // facing.
        gCoinDirection = -7;
        spawnCoins(c.amount);
        int count = int(c.types.size());
        EXPECT_EQ(gCoinPhase, COINS_FLYING) << c.what;
        EXPECT_EQ(gCoinDirection, c.facing) << c.what;
        for (int i = 0; i < count; ++i) {
            std::string what = std::string(c.what) + ", coin " + std::to_string(i);
            EXPECT_EQ(gCoins[i].type, c.types[i]) << what;
            EXPECT_EQ(gCoins[i].hSpeed, c.hSpeeds[i]) << what;
            EXPECT_EQ(gCoins[i].vSpeed, 0.0) << what;
            EXPECT_EQ(gCoins[i].x, c.x) << what;
            EXPECT_EQ(gCoins[i].y, c.y) << what;
            EXPECT_EQ(gCoins[i].last, i == count - 1 ? 1 : 0) << what;
        }
        // The first slot after the burst must still hold its marker. A burst of ten fills the
        // array and has no such slot.
        if (count < COIN_COUNT) {
            EXPECT_EQ(gCoins[count].type, -1) << c.what << ": no coin past the last";
        }
    }
}

// A single call must spawn and draw. Coin 0 has no sideways speed and no vertical speed in its
// first frame, so it is expected exactly at its starting point.
TEST(CoinBurst, TheBurstStartsInTheFrameOfThePayingHitAndDrawsItsCoins)
{
    makeSheet();
    makeCanvas();
    for (int k = 0; k < 10; ++k) gCycleTable[k] = 0;
    gScrollX = 160;
    Cpu.lr_Nu = 1;
    Cpu.cy_X = 500.0;
    Cpu.cy_Y = 435.0;
    updateCoinBurst();
    EXPECT_EQ(gCoinPhase, COINS_IDLE) << "nothing to pay";
    expectCanvas({}, "idle");
    gCoinAmount = 301;
    updateCoinBurst();
    EXPECT_EQ(gCoinPhase, COINS_FLYING);
    EXPECT_EQ(gCoinAmount, 301) << "the amount stays while the burst runs";
    // Stage x 415 is screen x 255; drawn 18 above its rectangle at 335.
    expectCanvas({{{240, 22, 285, 41}, sized(255, 317, 45, 19)}}, "the spawned coin");
}

// Ten coins of 300 add up to 3000, which is below 5000, so the burst runs to its limit and fills
// every slot with a coin of its own speed.
TEST(CoinBurst, NeighbouringCoinsFlyApartSlowDownAndLandTogether)
{
    for (int k = 0; k < 10; ++k) gCycleTable[k] = 1;  // ten coins of 300
    gCycle1000 = 3;
    gCycle17 = 1;  // hSpeed (4 x 2 x i) div 10
    Cpu.lr_Nu = 0;
    Cpu.cy_X = 200.0;
    Cpu.cy_Y = 435.0;
    gScrollX = 100;
    gScrollY = 0;
    spawnCoins(5000);
    ASSERT_EQ(gCoins[9].last, 1);
    ASSERT_EQ(gCoins[9].hSpeed, 7.0);
    flyCoins();
    // The start is 200 + 100 + 200 = 500. Coin 2 has speed 16 div 10 = 1 and moves to 501, coin 3
    // has 24 div 10 = 2 and moves to 498; only after the move does each lose 0.15.
    EXPECT_EQ(gCoins[0].x, 500.0) << "coin 0 has no speed";
    EXPECT_EQ(gCoins[2].x, 501.0) << "even coins fly right";
    EXPECT_EQ(gCoins[3].x, 498.0) << "odd coins fly left";
    EXPECT_NEAR(gCoins[3].hSpeed, 1.85, 1e-12);
    EXPECT_EQ(gCoins[1].hSpeed, 0.0) << "not below 0";
    EXPECT_EQ(gCoins[5].y, 335.0) << "no vertical speed in the first frame";
    EXPECT_NEAR(gCoins[5].vSpeed, -0.15, 1e-12);
    int frames = 1;
    while (gCoinPhase == COINS_FLYING && frames < 100) {
        flyCoins();
        ++frames;
    }
    // Frame n drops a coin by 0.15 * (n - 1). After 37 frames that makes 99.9 of the 100 pixels to
    // the ground, so the 38th is needed, and it has to set y to exactly 435.
    EXPECT_EQ(frames, 38);
    for (int i = 0; i < COIN_COUNT; ++i) {
        EXPECT_EQ(gCoins[i].y, 435.0) << "coin " << i;
        EXPECT_EQ(gCoins[i].vSpeed, 0.0) << "coin " << i;
        EXPECT_EQ(gCoins[i].hSpeed, 0.0) << "coin " << i;
    }
    // Within one direction a higher index means more speed: coin 8 starts with 6 against 4 for
    // coin 6, and coin 9 with 7 against 5 for coin 7.
    EXPECT_GT(gCoins[8].x, gCoins[6].x);
    EXPECT_LT(gCoins[9].x, gCoins[7].x);
}

// The highest speeds the rolls can give, up to 108 pixels a frame for coin 9, drive coins into
// both ends of the stage.
TEST(CoinBurst, CoinsStayInsideTheStageAtBothEnds)
{
    struct End {
        const char* what;
        int facing;
        double cpuX;
        int scrollX;
    };
    // The CPU faces the player, so at the right end it faces -X.
    for (const End& e : {End{"right end", 1, 600.0, 320}, End{"left end, facing +X", 0, 0.0, 0},
                         End{"left end, facing -X", 1, 250.0, 0}}) {
        for (int k = 0; k < 10; ++k) gCycleTable[k] = 7;
        gCycle1000 = 10;
        gCycle17 = 10;  // hSpeed 121 i div 10
        Cpu.lr_Nu = e.facing;
        Cpu.cy_X = e.cpuX;
        Cpu.cy_Y = 435.0;
        gScrollX = e.scrollX;
        spawnCoins(70000);
        bool reachedRight = false, reachedLeft = false;
        for (int f = 0; f < 60 && gCoinPhase == COINS_FLYING; ++f) {
            flyCoins();
            // All coins are checked after every frame, as a coin that left the stage and came back
            // would not show at the end. The limit of 915 plus the coin's width of 45 is 960, the
            // right edge of the view at scrollX 320.
            for (const Coin& coin : gCoins) {
                EXPECT_LE(coin.x, 915.0) << e.what;
                EXPECT_GE(coin.x, 0.0) << e.what;
                reachedRight = reachedRight || coin.x == 915.0;
                reachedLeft = reachedLeft || coin.x == 0.0;
            }
        }
        EXPECT_EQ(gCoinPhase, COINS_COLLECTABLE) << e.what;
        // Shows that the limit was really met at the end under test; otherwise the range checks
        // could pass with coins that never got that far.
        EXPECT_TRUE(e.scrollX == 0 ? reachedLeft : reachedRight) << e.what;
    }
}

// Coins lying on the ground: coin i at stage x 100 i.
void layCoins(int count, int type)
{
    // The fraction of 0.75 tests that a coin's rectangle uses whole pixels, cut down: coin 2 at
    // 200.75 starts at 200. Slots from `count` on keep what they held.
    for (int i = 0; i < count; ++i)
        gCoins[i] = Coin{type, 100.0 * i + 0.75, 435.0, 0.0, 0.0, i == count - 1 ? 1 : 0, 0};
    gCoinPhase = COINS_COLLECTABLE;
    gCoinAmount = 2002;
}

// Uses the same touching rule as the items, on a coin whose stage position is turned into a screen
// position by the camera.
TEST(CoinBurst, TheBodyCollectsCoinsByOverlapIntoTheScore)
{
    struct Reach {
        const char* what;
        // The body covers x + 40 to x + 100, or the mirror image when facing -X. At 100 it ends at
        // 200 and touches the coin, at 345 facing -X it starts at 245 and touches too. With
        // scrollX 100 the coin moves to 100-145, within reach of a body at 80-140.
        int facing, posX, posY, bodyDy;
        int scrollX, scrollY;
        bool collected;
    };
    // Coin 2 lies at stage x 200.75: its rectangle is x 200-245, y 435-454.
    const Reach reaches[] = {
        {"standing, front on its left", 0, 100, 435, -200, 0, 0, true},
        {"a pixel short", 0, 99, 435, -200, 0, 0, false},
        {"back on its right", 0, 205, 435, -200, 0, 0, true},
        {"a pixel past", 0, 206, 435, -200, 0, 0, false},
        {"facing -X, front on its right", 1, 345, 435, -200, 0, 0, true},
        {"facing -X, a pixel past", 1, 346, 435, -200, 0, 0, false},
        {"feet a pixel above", 0, 170, 434, -200, 0, 0, false},
        {"body below it", 0, 170, 455, 0, 0, 0, false},
        {"body starting on its bottom", 0, 170, 454, 0, 0, 0, true},
        {"camera moved", 0, 40, 435, -200, 100, 0, true},
        {"camera risen: the coins move down", 0, 170, 435, -200, 0, 10, false},
    };
    for (const Reach& r : reaches) {
        layCoins(5, 3);
        // A start other than 0 shows that the coin's 700 is added to the score and does not
        // replace it.
        gScore = 50;
        gScrollX = r.scrollX;
        gScrollY = r.scrollY;
        placeBody(r.facing, HitBox{40, 60, r.bodyDy, 200}, r.posX, r.posY);
        // Called for coin 2 alone, so a neighbour that the body happens to touch adds nothing to
        // the score.
        tryCollectCoin(&gView, 2);
        EXPECT_EQ(gCoins[2].collected, r.collected ? 1 : 0) << r.what;
        EXPECT_EQ(gScore, r.collected ? 750 : 50) << r.what;
    }
}

// The coins are collected in the order 2, 0, 1, out of their order in the array, and each step
// checks score, phase and picture.
TEST(CoinBurst, TheBurstEndsOnlyWhenEveryCoinIsCollected)
{
    makeSheet();
    layCoins(3, 5);
    gScore = 0;
    gScrollX = gScrollY = 0;
    placeBody(0, HitBox{40, 60, -200, 200}, 120, 435);  // x 160-220: coin 2
    makeCanvas();
    updateCoinBurst();
    EXPECT_EQ(gCoins[2].collected, 1);
    EXPECT_EQ(gScore, 3000);
    // Coin 2 carries the `last` flag, yet taking it does not end the burst: the flag marks the end
    // of the list and says nothing about how many coins are left.
    EXPECT_EQ(gCoinPhase, COINS_COLLECTABLE);
    // Coins are drawn before the collection: all three show in that frame.
    expectCanvas({{{199, 82, 244, 101}, sized(0, 417, 45, 19)},
                  {{199, 82, 244, 101}, sized(100, 417, 45, 19)},
                  {{199, 82, 244, 101}, sized(200, 417, 45, 19)}},
                 "all three");

    makeCanvas();
    placeBody(0, HitBox{40, 60, -200, 200}, -40, 435);  // x 0-60: coin 0
    updateCoinBurst();
    expectCanvas({{{199, 82, 244, 101}, sized(0, 417, 45, 19)}, {{199, 82, 244, 101}, sized(100, 417, 45, 19)}},
                 "the collected one is gone");
    EXPECT_EQ(gScore, 6000);
    EXPECT_EQ(gCoinPhase, COINS_COLLECTABLE);

    makeCanvas();
    placeBody(0, HitBox{40, 60, -200, 200}, 60, 435);  // x 100-160: coin 1
    updateCoinBurst();
    EXPECT_EQ(gScore, 9000);
    EXPECT_EQ(gCoinPhase, COINS_IDLE);
    EXPECT_EQ(gCoinAmount, 0);
    // The flags are cleared as the burst ends; a coin still marked as collected would be hidden
    // and beyond reach in the next one.
    for (int i = 0; i < COIN_COUNT; ++i) EXPECT_EQ(gCoins[i].collected, 0) << "coin " << i;
    EXPECT_EQ(gCoins[2].last, 0);

    makeCanvas();
    // The amount is back at 0, so this call must neither draw nor start a new burst.
    updateCoinBurst();
    expectCanvas({}, "an idle burst draws nothing");
    EXPECT_EQ(gScore, 9000);
}

// The reset works on a burst with coins still on the ground. It clears flags, phase and amount
// over all slots but leaves the positions, which the next spawn overwrites.
TEST(CoinBurst, ResetCoinsDropsTheRunningBurst)
{
    layCoins(4, 2);
    gCoins[1].collected = 1;
    resetCoins();
    EXPECT_EQ(gCoinPhase, COINS_IDLE);
    EXPECT_EQ(gCoinAmount, 0);
    for (int i = 0; i < COIN_COUNT; ++i) {
        EXPECT_EQ(gCoins[i].collected, 0) << "coin " << i;
        EXPECT_EQ(gCoins[i].last, 0) << "coin " << i;
    }
    EXPECT_EQ(gCoins[1].x, 100.75) << "positions stay";
}

// ---- In a fight --------------------------------------------------------------

TEST(ItemsInAFight, OnStageOneABoxComesUpAndItsItemLandsAtItsPlace)
{
    ASSERT_TRUE(harnessBoot());
    ASSERT_TRUE(harnessEnterFight(0, 1));
    // Without the sheet in its slot the frames below would have no picture to draw from.
    ASSERT_NE(gSurface[HUD_SLOT], nullptr);
    int spawnFrame = -1, doneFrame = -1, lyingFrame = -1;
    for (int f = 1; f <= 400 && lyingFrame < 0; ++f) {
        ASSERT_TRUE(harnessFrame());
        if (spawnFrame < 0 && gItemABoxSpawned) spawnFrame = f;
        if (doneFrame < 0 && gItemABoxDone) doneFrame = f;
        if (gItemAState == ITEM_LYING) lyingFrame = f;
    }
    EXPECT_EQ(spawnFrame, 1);
    // Frame 1 only places the box, so the 193 animation calls fill frames 2 to 194.
    EXPECT_EQ(doneFrame, 194);   // 193 animation frames
    // The rise runs from frame 195 to 263. The fall begins within frame 263, and its 68 frames end
    // in 330.
    EXPECT_EQ(lyingFrame, 330);  // 69 frames up, the last one also the first of 68 down
    EXPECT_EQ(gItemADy, 0);
    // The place depends on a counter that this test does not set, so each of stage 1's three
    // places for side A is accepted.
    EXPECT_TRUE(gItemAPosX == 390 || gItemAPosX == 800 || gItemAPosX == 550) << gItemAPosX;
    EXPECT_EQ(gItemAHeld, 0);
}

TEST(ItemsInAFight, BoxesRunOnlyOnStagesOneToThreeButItemsFallEverywhere)
{
    ASSERT_TRUE(harnessBoot());
    ASSERT_TRUE(harnessEnterFight(0, 4));
    gItemABoxSpawned = 1;
    gItemABoxDone = 1;
    // A fall half done is set up by hand, since no box would ever start one on this stage. The
    // height is negative above the ground, and a negative speed brings it up towards 0.
    gItemAState = ITEM_FALLING;
    gItemADy = -100;
    gItemAVy = -2.0;
    ASSERT_TRUE(harnessFrame());
    EXPECT_EQ(gItemBBoxSpawned, 0) << "no box on stage 4";
    // One frame at a speed near 2 moves the item by a few pixels at most. The two bounds demand
    // some movement but leave room for the gravity step and the truncation.
    EXPECT_LT(gItemADy, -100 + 4) << "the falling item goes on";
    EXPECT_GT(gItemADy, -100);
}

}  // namespace
