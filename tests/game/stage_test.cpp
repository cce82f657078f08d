// The stage layers: every stage's copies at several camera positions, on
// pictures made here and on the content set's own; the clouds' drift and
// wrap; the hanging objects' rules; the props' clip.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "assets/pictures.h"
#include "battle/battle_frame.h"
#include "battle/fighter.h"
#include "battle/jump.h"
#include "battle/scroll.h"
#include "battle/stage.h"
#include "host/host.h"
#include "opponent/opponent.h"
#include "platform/display.h"
#include "platform/shell.h"
#include "support/harness.h"

namespace {

// Compares what the stage drawing code puts on the canvas with a canvas worked out independently
// from tables of expected copies. A case puts pictures into gSurface, fills the canvas with a
// marker colour, sets the camera and cloud globals, and calls the drawing code. expectCanvas then
// replays the expected blits through composite and compares the result pixel by pixel. The same
// stage table runs twice, on generated patterns and on the loaded content. Pictures, canvas,
// clouds and prop rectangles are globals, so set-up must come before the draw, and the pictures
// must stay in their slots until the comparison is done.
constexpr uint16_t KEY = 0x07E0;
constexpr uint16_t BACKGROUND = 0x1234;  // what the canvas holds before the stage

// KEYED is the host's own copy flag, so composite can test a table entry with the same mask that
// it uses for real copy flags.
enum : unsigned { OPAQUE = 0, KEYED = HOST_COPY_KEYED };

// One copy that the canvas should show: a slot's rectangle into a canvas
// rectangle.
struct Blit {
    int slot;
    HostRect src, dst;
    unsigned flags;
};

// Every pixel differs from its neighbours and from the other slots; keyed
// pictures get the key sprinkled in, so keyed and opaque copies differ.
HostPicture* makePattern(int slot, int width, int height)
{
    // The picture belongs to the caller. Once it is stored in gSurface, releasePictures frees it.
    HostPicture* picture = hostCreatePicture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // slot + 1 keeps slot 0 contributing to the mix. Without the slot term two slots would
            // hold the same pattern, and a copy from the wrong picture would go unnoticed.
            uint32_t h = uint32_t(x) * 2654435761u ^ uint32_t(y) * 40503u ^ uint32_t(slot + 1) * 97531u;
            // Folding the high half into the low one lets the upper bits of the products reach the
            // 16 bits that are kept.
            uint16_t value = uint16_t(h ^ (h >> 16));
            // A chance key pixel would vanish in a keyed copy, and a chance background pixel would
            // make a missing copy look right. Flipping two bits moves both away: 0x07E0 becomes
            // 0x06E1 and 0x1234 becomes 0x1335.
            if (value == KEY || value == BACKGROUND) value ^= 0x0101;
            // This must follow the replacement above, which would otherwise remove the key again.
            // 7 and 11 share no factor, so each run of 11 pixels in a row holds one key pixel; in
            // slot 4, row 0, the first is at x 1, as 7 + 4 = 11.
            if ((x * 7 + y * 13 + slot) % 11 == 0) value = KEY;
            hostSetPixel(picture, x, y, value);
        }
    // The key is set on the far layer's pictures too. If such a layer were drawn keyed by mistake,
    // its key pixels would leave background showing where the expected canvas has 0x07E0.
    hostSetColorKey(picture, KEY);
    return picture;
}

void fillCanvas(uint16_t value)
{
    // Needs gCanvasSurface to exist, so it comes after makeStagePictures or a harness boot.
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
        for (int x = 0; x < SCREEN_WIDTH; ++x) hostSetPixel(gCanvasSurface, x, y, value);
}

// The canvas that the blits give over the background, copied pixel by pixel
// with the host's nearest-neighbour rule.
std::vector<uint16_t> composite(const std::vector<Blit>& blits)
{
    // Starting from BACKGROUND makes untouched areas part of the expectation: a pixel that no blit
    // covers must still hold the marker. Later blits overwrite earlier ones, so the list order is
    // the drawing order.
    std::vector<uint16_t> canvas(SCREEN_WIDTH * SCREEN_HEIGHT, BACKGROUND);
    for (const Blit& b : blits) {
        // The source is read from the live slot at comparison time, not from a saved copy, so the
        // pictures may not be released or replaced between the draw and the check.
        const HostPicture* src = gSurface[b.slot];
        int srcW = b.src.right - b.src.left, srcH = b.src.bottom - b.src.top;
        int dstW = b.dst.right - b.dst.left, dstH = b.dst.bottom - b.dst.top;
        // The flag alone is not enough: a picture without a colour key is copied opaque even when
        // the blit says KEYED.
        bool keyed = (b.flags & HOST_COPY_KEYED) && hostHasColorKey(src);
        for (int j = 0; j < dstH; ++j)
            for (int k = 0; k < dstW; ++k) {
                // Integer division gives the nearest-neighbour column. In the stretched prop body,
                // 56 source columns fill 57: k 0 and k 1 both give 0, k 2 gives 112 / 57 = 1, and
                // k 56 gives 55, so the first column appears twice.
                int offset = k * srcW / dstW;
                if (b.flags & HOST_COPY_MIRROR) offset = srcW - 1 - offset;
                uint16_t pixel = hostGetPixel(src, b.src.left + offset, b.src.top + j * srcH / dstH);
                if (keyed && pixel == hostColorKey(src)) continue;
                // Nothing is clipped here. A table's destination rectangles must already lie
                // inside the canvas, since a column past the right edge would land at the start of
                // the next row.
                canvas[(b.dst.top + j) * SCREEN_WIDTH + b.dst.left + k] = pixel;
            }
    }
    return canvas;
}

void expectCanvas(const std::vector<Blit>& blits)
{
    std::vector<uint16_t> want = composite(blits);
    // Each mismatch is counted but only the first five are printed, because a layer shifted by one
    // pixel can make a huge number of them. The total is checked at the end.
    int wrong = 0;
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
        for (int x = 0; x < SCREEN_WIDTH; ++x) {
            uint16_t got = hostGetPixel(gCanvasSurface, x, y);
            if (got == want[y * SCREEN_WIDTH + x]) continue;
            if (++wrong <= 5)
                ADD_FAILURE() << "canvas (" << x << ", " << y << ") is " << got << ", want "
                              << want[y * SCREEN_WIDTH + x];
        }
    EXPECT_EQ(wrong, 0) << "pixels wrong";
}

// The picture sizes of each stage's slots, as the content set has them.
struct SlotSize {
    int slot, width, height;
};

std::vector<SlotSize> stageSlotSizes(int stage)
{
    // These slots have the same size for each stage. Slots 6 and 7 are appended below because
    // their content depends on the stage: clouds on 1 and 4, wide hanging objects on 2, narrow
    // ones otherwise.
    std::vector<SlotSize> sizes = {{0, 640, 480}, {1, 160, 480}, {2, 640, 60}, {3, 160, 60},
                                   {4, 640, 240}, {5, 320, 240}, {19, 146, 233}};
    switch (stage) {
    case 1: case 4: sizes.insert(sizes.end(), {{6, 450, 107}, {7, 300, 28}}); break;
    case 2: sizes.insert(sizes.end(), {{6, 359, 263}, {7, 359, 259}}); break;
    default: sizes.insert(sizes.end(), {{6, 70, 54}, {7, 70, 89}}); break;
    }
    return sizes;
}

// A canvas and pattern pictures in the stage's slots.
void makeStagePictures(int stage)
{
    // The old pointers are overwritten without a release, so each call needs a releasePictures
    // before the next one.
    gCanvasSurface = hostCreatePicture(SCREEN_WIDTH, SCREEN_HEIGHT);
    for (const SlotSize& s : stageSlotSizes(stage)) gSurface[s.slot] = makePattern(s.slot, s.width, s.height);
}

void releasePictures()
{
    // Iterating by reference lets the loop clear the slot itself, so no later test finds a pointer
    // to a released picture.
    for (HostPicture*& picture : gSurface) {
        hostReleasePicture(picture);
        picture = nullptr;
    }
    hostReleasePicture(gCanvasSurface);
    gCanvasSurface = nullptr;
}

// ---- Every stage's layers, back to front --------------------------------------

struct StageCase {
    const char* name;
    int stage;
    // The full camera. The ground moves by all of it, the far layer and clouds by half. With
    // scrollX 160 and scrollY 60, slot 4 is read from column 160 and starts at row 240 + 60 = 300,
    // while slot 0 is read from column 80 and starts at row 30. Slots 2 and 3 fill the 30 rows
    // opened above with their own bottom rows, 30 to 60.
    int scrollX, scrollY;
    // Order matters where layers overlap: the ground covers the clouds, and the props cover the
    // ground.
    std::vector<Blit> blits;  // in drawing order; the clouds start at 390 and 550
};

void PrintTo(const StageCase& c, std::ostream* os)
{
    *os << c.name;
}

// The far layer at the bout start's camera: slot 0 from x 80, then slot 1's
// first 80 columns.
const Blit FAR_START_LEFT = {0, {80, 0, 640, 480}, {0, 0, 560, 480}, OPAQUE};
const Blit FAR_START_RIGHT = {1, {0, 0, 80, 480}, {560, 0, 640, 480}, OPAQUE};
// The ground at the bout start: slot 4 from x 160, then slot 5's first 160.
const Blit GROUND_START_LEFT = {4, {160, 0, 640, 240}, {0, 240, 480, 480}, KEYED};
// The ground uses the full camera, so slot 4 supplies 640 - 160 = 480 columns and slot 5 the other
// 160, against 560 and 80 for the far layer.
const Blit GROUND_START_RIGHT = {5, {0, 0, 160, 240}, {480, 240, 640, 480}, KEYED};
// The clouds' first frame from 390 and 550 with the half camera at x 80.
const Blit SMALL_CLOUD_START = {7, {0, 0, 300, 28}, {309, 190, 609, 218}, KEYED};
// The drift comes before the drawing. The small cloud moves to 389.93, and 389.93 - 80 truncates
// to 309. The large one moves to 549.82 and lands at 469, which leaves 640 - 469 = 171 of its 450
// columns visible.
const Blit LARGE_CLOUD_START = {6, {0, 0, 171, 107}, {469, 66, 640, 173}, KEYED};

// The hanging objects and props follow the full camera. The narrow right object's left edge is 890
// - scrollX: 570 at 320, 590 at 300, and 640 at 250, where it is off the screen. Prop 1's body
// starts at column 400 - scrollX and row 200 + scrollY, so at 0 and 120 it covers rows 320 to 480
// and shows 160 of its 209 rows; its base would start at row 515 and is not expected.
const StageCase kStageCases[] = {
    {"stage1_start", 1, 160, 0,
     {FAR_START_LEFT, FAR_START_RIGHT, SMALL_CLOUD_START, LARGE_CLOUD_START, GROUND_START_LEFT,
      GROUND_START_RIGHT}},
    {"stage1_left_risen", 1, 0, 120,
     {{0, {0, 0, 640, 420}, {0, 60, 640, 480}, OPAQUE},
      {2, {0, 0, 640, 60}, {0, 0, 640, 60}, OPAQUE},
      {7, {0, 0, 251, 28}, {389, 250, 640, 278}, KEYED},
      {6, {0, 0, 91, 107}, {549, 126, 640, 233}, KEYED},
      {4, {0, 0, 640, 120}, {0, 360, 640, 480}, KEYED}}},
    {"stage2_start", 2, 160, 0,
     {FAR_START_LEFT, FAR_START_RIGHT,
      {6, {160, 120, 359, 263}, {0, 0, 199, 143}, KEYED},
      {7, {0, 100, 199, 259}, {441, 0, 640, 159}, KEYED},
      GROUND_START_LEFT, GROUND_START_RIGHT}},
    {"stage2_right_risen", 2, 320, 120,
     {{0, {160, 0, 640, 420}, {0, 60, 480, 480}, OPAQUE},
      {1, {0, 0, 160, 420}, {480, 60, 640, 480}, OPAQUE},
      {2, {160, 0, 640, 60}, {0, 0, 480, 60}, OPAQUE},
      {3, {0, 0, 160, 60}, {480, 0, 640, 60}, OPAQUE},
      {6, {320, 0, 359, 263}, {0, 0, 39, 263}, KEYED},  // the full 263 rows
      {7, {0, 0, 359, 259}, {281, 20, 640, 279}, KEYED},  // from row 20
      {4, {320, 0, 640, 120}, {0, 360, 320, 480}, KEYED},
      {5, {0, 0, 320, 120}, {320, 360, 640, 480}, KEYED}}},
    {"stage2_left_half_risen", 2, 0, 50,
     {{0, {0, 0, 640, 455}, {0, 25, 640, 480}, OPAQUE},
      {2, {0, 35, 640, 60}, {0, 0, 640, 25}, OPAQUE},
      {6, {0, 70, 359, 263}, {0, 0, 359, 193}, KEYED},
      {7, {0, 50, 39, 259}, {601, 0, 640, 209}, KEYED},
      {4, {0, 0, 640, 190}, {0, 290, 640, 480}, KEYED}}},
    {"stage3_right", 3, 320, 0,
     {{0, {160, 0, 640, 480}, {0, 0, 480, 480}, OPAQUE},
      {1, {0, 0, 160, 480}, {480, 0, 640, 480}, OPAQUE},
      {4, {320, 0, 640, 240}, {0, 240, 320, 480}, KEYED},
      {5, {0, 0, 320, 240}, {320, 240, 640, 480}, KEYED},
      {7, {0, 15, 70, 89}, {570, 0, 640, 74}, KEYED}}},  // 70 columns at 570-640
    {"stage3_left", 3, 0, 0,
     {{0, {0, 0, 640, 480}, {0, 0, 640, 480}, OPAQUE},
      {4, {0, 0, 640, 240}, {0, 240, 640, 480}, KEYED},
      {6, {0, 25, 70, 54}, {0, 0, 70, 29}, KEYED}}},
    {"stage3_no_hanging_objects_at_250", 3, 250, 40,
     {{0, {125, 0, 640, 460}, {0, 20, 515, 480}, OPAQUE},
      {1, {0, 0, 125, 460}, {515, 20, 640, 480}, OPAQUE},
      {2, {125, 40, 640, 60}, {0, 0, 515, 20}, OPAQUE},
      {3, {0, 40, 125, 60}, {515, 0, 640, 20}, OPAQUE},
      {4, {250, 0, 640, 200}, {0, 280, 390, 480}, KEYED},
      {5, {0, 0, 250, 200}, {390, 280, 640, 480}, KEYED}}},
    {"stage4_start", 4, 160, 0,
     {FAR_START_LEFT, FAR_START_RIGHT, SMALL_CLOUD_START, LARGE_CLOUD_START, GROUND_START_LEFT, GROUND_START_RIGHT,
      {19, {0, 212, 89, 233}, {240, 395, 329, 417}, KEYED},  // prop 1 base, stretched a row
      {19, {0, 0, 89, 209}, {240, 200, 329, 409}, KEYED},    // body
      {19, {90, 212, 97, 214}, {281, 239, 288, 241}, KEYED}, // light
      {19, {0, 212, 89, 233}, {324, 395, 413, 417}, KEYED},  // prop 2 base
      {19, {90, 0, 146, 211}, {340, 198, 397, 409}, KEYED},  // body, stretched a column
      {19, {90, 212, 97, 214}, {366, 239, 373, 241}, KEYED}}},
    {"stage4_left_risen_props_cut", 4, 0, 120,
     {{0, {0, 0, 640, 420}, {0, 60, 640, 480}, OPAQUE},
      {2, {0, 0, 640, 60}, {0, 0, 640, 60}, OPAQUE},
      {7, {0, 0, 251, 28}, {389, 250, 640, 278}, KEYED},
      {6, {0, 0, 91, 107}, {549, 126, 640, 233}, KEYED},
      {4, {0, 0, 640, 120}, {0, 360, 640, 480}, KEYED},
      // The bases lie below the screen; the bodies are cut at row 480.
      {19, {0, 0, 89, 160}, {400, 320, 489, 480}, KEYED},
      {19, {90, 212, 97, 214}, {441, 359, 448, 361}, KEYED},
      {19, {90, 0, 146, 162}, {500, 318, 557, 480}, KEYED},
      {19, {90, 212, 97, 214}, {526, 359, 533, 361}, KEYED}}},
    {"stage5_middle", 5, 160, 60,
     {{0, {80, 0, 640, 450}, {0, 30, 560, 480}, OPAQUE},
      {1, {0, 0, 80, 450}, {560, 30, 640, 480}, OPAQUE},
      {2, {80, 30, 640, 60}, {0, 0, 560, 30}, OPAQUE},
      {3, {0, 30, 80, 60}, {560, 0, 640, 30}, OPAQUE},
      {4, {160, 0, 640, 180}, {0, 300, 480, 480}, KEYED},
      {5, {0, 0, 160, 180}, {480, 300, 640, 480}, KEYED},
      {19, {0, 212, 89, 233}, {240, 455, 329, 477}, KEYED},
      {19, {0, 0, 89, 209}, {240, 260, 329, 469}, KEYED},
      {19, {90, 212, 97, 214}, {281, 299, 288, 301}, KEYED},
      {19, {0, 212, 89, 233}, {324, 455, 413, 477}, KEYED},
      {19, {90, 0, 146, 211}, {340, 258, 397, 469}, KEYED},
      {19, {90, 212, 97, 214}, {366, 299, 373, 301}, KEYED}}},
    {"stage5_right", 5, 300, 30,
     {{0, {150, 0, 640, 465}, {0, 15, 490, 480}, OPAQUE},
      {1, {0, 0, 150, 465}, {490, 15, 640, 480}, OPAQUE},
      {2, {150, 45, 640, 60}, {0, 0, 490, 15}, OPAQUE},
      {3, {0, 45, 150, 60}, {490, 0, 640, 15}, OPAQUE},
      {4, {300, 0, 640, 210}, {0, 270, 340, 480}, KEYED},
      {5, {0, 0, 300, 210}, {340, 270, 640, 480}, KEYED},
      {19, {0, 212, 89, 233}, {100, 425, 189, 447}, KEYED},
      {19, {0, 0, 89, 209}, {100, 230, 189, 439}, KEYED},
      {19, {90, 212, 97, 214}, {141, 269, 148, 271}, KEYED},
      {19, {0, 212, 89, 233}, {184, 425, 273, 447}, KEYED},
      {19, {90, 0, 146, 211}, {200, 228, 257, 439}, KEYED},
      {19, {90, 212, 97, 214}, {226, 269, 233, 271}, KEYED},
      {7, {0, 0, 50, 89}, {590, 15, 640, 104}, KEYED}}},  // in front of the props
    {"stage10_draws_nothing", 10, 160, 0, {}},
};

void drawStageCase(const StageCase& c)
{
    gScrollX = c.scrollX;
    gScrollY = c.scrollY;
    // Drawing a cloud stage moves these values, and a fight may have moved them before, so they
    // are set again for each case.
    gCloudSmallX = 390.0;
    gCloudLargeX = 550.0;
    fillCanvas(BACKGROUND);
    drawStageLayers(c.stage);
}

class StageOnPatterns : public ::testing::TestWithParam<StageCase> {
protected:
    // Runs even when an expectation has failed, so one case's pictures do not stay in the slots
    // for the next.
    void TearDown() override { releasePictures(); }
};

TEST_P(StageOnPatterns, DrawsItsLayersInOrder)
{
    const StageCase& c = GetParam();
    // Stage 10 has no pictures here, so stage 1's are put in place. The empty canvas then shows
    // that the stage number stopped the drawing, not a lack of pictures.
    makeStagePictures(c.stage == 10 ? 1 : c.stage);
    drawStageCase(c);
    expectCanvas(c.blits);
}

// The case name becomes part of the test name, so it must be unique in its table and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Stages, StageOnPatterns, ::testing::ValuesIn(kStageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The same copies from the content set's pictures, loaded by a real stage request.
class StageOnContent : public ::testing::TestWithParam<StageCase> {};

TEST_P(StageOnContent, DrawsTheLoadedPictures)
{
    const StageCase& c = GetParam();
    ASSERT_TRUE(harnessBoot());
    ASSERT_TRUE(harnessEnterFight(0, c.stage == 10 ? 1 : c.stage));
    drawStageCase(c);
    // The expected pixels come from the loaded slots, so the table's rectangles hold only while
    // the content pictures have the sizes given in stageSlotSizes.
    expectCanvas(c.blits);
}

INSTANTIATE_TEST_SUITE_P(Stages, StageOnContent, ::testing::ValuesIn(kStageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StageLayers, OtherStageNumbersDrawNothingAndLeaveTheClouds)
{
    makeStagePictures(1);
    // 0 and 6 lie just outside the stages 1 to 5, and -1 checks that a negative number is ignored
    // as well.
    for (int stage : {0, 6, -1, 10}) {
        gCloudSmallX = 390.0;
        fillCanvas(BACKGROUND);
        drawStageLayers(stage);
        expectCanvas({});
        EXPECT_EQ(gCloudSmallX, 390.0) << "stage " << stage;
    }
    releasePictures();
}

TEST(StageLayers, CloudsDriftOnlyOnStagesOneAndFour)
{
    for (int stage = 1; stage <= 5; ++stage) {
        makeStagePictures(stage);
        gCloudSmallX = 390.0;
        gCloudLargeX = 550.0;
        drawStageLayers(stage);
        bool drifts = stage == 1 || stage == 4;
        // Exact comparison works because one subtraction on the same doubles rounds the same way
        // on both sides. After many frames the rounding adds up, and the later test uses a
        // tolerance.
        EXPECT_EQ(gCloudSmallX, drifts ? 390.0 - 0.07 : 390.0) << "stage " << stage;
        EXPECT_EQ(gCloudLargeX, drifts ? 550.0 - 0.18 : 550.0) << "stage " << stage;
        releasePictures();
    }
}

// ---- Clouds ---------------------------------------------------------------------

struct CloudCase {
    const char* name;
    bool large;
    double start;
    int x, y;  // the half camera
    // The position after one drift step, or 800.0 when that step carried the cloud past its own
    // width to the left.
    double after;
    std::vector<Blit> blits;
};

void PrintTo(const CloudCase& c, std::ostream* os)
{
    *os << c.name;
}

// The wrap looks at the cloud's own position, not at its place on the screen. The large cloud, 450
// wide, stays at -449.98 and shows one column, but -449.9 - 0.18 = -450.08 wraps to 800. The small
// cloud at -299.97 is out of sight with the camera at 20, yet it has not passed -300 and keeps its
// position.
const CloudCase kCloudCases[] = {
    {"large_first_frame", true, 550.0, 80, 0, 549.82, {{6, {0, 0, 171, 107}, {469, 66, 640, 173}, KEYED}}},
    // -69.5 truncates toward zero: the cloud still shows 69 columns cut.
    {"large_cut_on_the_left", true, 10.68, 80, 10, 10.5, {{6, {69, 0, 450, 107}, {0, 76, 381, 183}, KEYED}}},
    {"large_last_column", true, -449.8, 0, 0, -449.98, {{6, {449, 0, 450, 107}, {0, 66, 1, 173}, KEYED}}},
    {"large_wraps_in_the_same_frame", true, -449.9, 0, 0, 800.0, {}},
    {"large_back_from_the_right", true, 720.08, 80, 0, 719.9, {{6, {0, 0, 1, 107}, {639, 66, 640, 173}, KEYED}}},
    {"large_still_right_of_the_screen", true, 720.5, 80, 0, 720.32, {}},
    {"small_first_frame", false, 390.0, 80, 0, 389.93, {{7, {0, 0, 300, 28}, {309, 190, 609, 218}, KEYED}}},
    {"small_risen_camera", false, 390.0, 80, 60, 389.93, {{7, {0, 0, 300, 28}, {309, 250, 609, 278}, KEYED}}},
    {"small_wholly_left_not_yet_wrapped", false, -299.9, 20, 0, -299.97, {}},
    {"small_wraps", false, -299.95, 0, 0, 800.0, {}},
};

class Cloud : public ::testing::TestWithParam<CloudCase> {
protected:
    void TearDown() override { releasePictures(); }
};

TEST_P(Cloud, DriftsWrapsAndShowsItsVisiblePart)
{
    const CloudCase& c = GetParam();
    makeStagePictures(1);
    fillCanvas(BACKGROUND);
    // A reference, so that the check after the draw reads the global the drawing code has changed.
    double& cloudX = c.large ? gCloudLargeX : gCloudSmallX;
    cloudX = c.start;
    if (c.large)
        drawCloudLarge(c.x, c.y);
    else
        drawCloudSmall(c.x, c.y);
    EXPECT_NEAR(cloudX, c.after, 1e-9);
    expectCanvas(c.blits);
}

INSTANTIATE_TEST_SUITE_P(Clouds, Cloud, ::testing::ValuesIn(kCloudCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Clouds, DriftEveryFightFrameAndStartAgainWithTheBout)
{
    ASSERT_TRUE(harnessBoot());
    ASSERT_TRUE(harnessEnterFight(0, 1));
    ASSERT_TRUE(harnessFrames(100));
    // Exactly one drift per frame: after 100 frames the clouds stand near 383 and 532. Entering
    // the fight must not have moved them.
    EXPECT_NEAR(gCloudSmallX, 390.0 - 100 * 0.07, 1e-9);
    EXPECT_NEAR(gCloudLargeX, 550.0 - 100 * 0.18, 1e-9);
    resetBattle(Pyer, Cpu);
    EXPECT_EQ(gCloudSmallX, 390.0);
    EXPECT_EQ(gCloudLargeX, 550.0);
}

TEST(Clouds, StandStillOnAStageWithoutThem)
{
    ASSERT_TRUE(harnessBoot());
    ASSERT_TRUE(harnessEnterFight(1, 2));
    ASSERT_TRUE(harnessFrames(30));
    EXPECT_EQ(gCloudSmallX, 390.0);
    EXPECT_EQ(gCloudLargeX, 550.0);
}

// ---- Hanging objects at their limits --------------------------------------------

struct HangingCase {
    const char* name;
    // The same slots 6 and 7 hold pictures 359 wide on stage 2 and 70 wide on stage 3, so this
    // must suit the draw function.
    int stage;  // which pictures
    void (*draw)(int, int);
    int X, Y;
    std::vector<Blit> blits;
};

void PrintTo(const HangingCase& c, std::ostream* os)
{
    *os << c.name;
}

// The pairs straddle each limit: the 70-wide left object shows one column at X 69 and none at 70,
// the right one shows one at 251 and none at 250. Clamping X 400 to 320 leaves 359 - 320 = 39
// columns. A top row of 25 with Y 40 gives -15, so the whole picture is drawn from screen row 15.
const HangingCase kHangingCases[] = {
    {"narrow_left_last_column", 3, drawNarrowHangingObjectLeft, 69, 0,
     {{6, {69, 25, 70, 54}, {0, 0, 1, 29}, KEYED}}},
    {"narrow_left_gone_at_70", 3, drawNarrowHangingObjectLeft, 70, 0, {}},
    {"narrow_left_risen_past_its_top", 3, drawNarrowHangingObjectLeft, 0, 40,
     {{6, {0, 0, 70, 54}, {0, 15, 70, 69}, KEYED}}},
    {"narrow_right_first_column", 3, drawNarrowHangingObjectRight, 251, 0,
     {{7, {0, 15, 1, 89}, {639, 0, 640, 74}, KEYED}}},
    {"narrow_right_gone_at_250", 3, drawNarrowHangingObjectRight, 250, 0, {}},
    {"left_camera_clamped_to_320", 2, drawHangingObjectLeft, 400, 0,
     {{6, {320, 120, 359, 263}, {0, 0, 39, 143}, KEYED}}},
    {"right_camera_clamped_to_0", 2, drawHangingObjectRight, -20, 110,
     {{7, {0, 0, 39, 259}, {601, 10, 640, 269}, KEYED}}},
};

class Hanging : public ::testing::TestWithParam<HangingCase> {
protected:
    void TearDown() override { releasePictures(); }
};

TEST_P(Hanging, FollowsTheFullCamera)
{
    const HangingCase& c = GetParam();
    makeStagePictures(c.stage);
    fillCanvas(BACKGROUND);
    c.draw(c.X, c.Y);
    expectCanvas(c.blits);
}

INSTANTIATE_TEST_SUITE_P(Objects, Hanging, ::testing::ValuesIn(kHangingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FarLayer, HalfCameraBeyond160IsClamped)
{
    makeStagePictures(1);
    fillCanvas(BACKGROUND);
    // 200 is treated as 160. Slot 1 is 160 wide, so at 160 its full width just completes the row;
    // an unclamped 200 would need 40 columns more than it has.
    drawFarLayer(200, 0);
    expectCanvas({{0, {160, 0, 640, 480}, {0, 0, 480, 480}, OPAQUE},
                  {1, {0, 0, 160, 480}, {480, 0, 640, 480}, OPAQUE}});
    releasePictures();
}

// ---- The props' clip --------------------------------------------------------------

struct PropClipCase {
    const char* name;
    HostRect dst, src;
    HostRect wantDst, wantSrc;
};

void PrintTo(const PropClipCase& c, std::ostream* os)
{
    *os << c.name;
}

class PropClip : public ::testing::TestWithParam<PropClipCase> {};

TEST_P(PropClip, MovesTheSourceByTheCut)
{
    const PropClipCase& c = GetParam();
    // clipPropRect takes the source edges as arguments but the destination from this global, so it
    // must be set first. The results come back in gPropDstRect and gPropSrcRect.
    gPropDstRect = c.dst;
    clipPropRect(c.src.left, c.src.top, c.src.right, c.src.bottom);
    // A tuple gives EXPECT_EQ an equality over the four edges and prints them when they differ.
    auto asTuple = [](const HostRect& r) { return std::make_tuple(r.left, r.top, r.right, r.bottom); };
    EXPECT_EQ(asTuple(gPropDstRect), asTuple(c.wantDst));
    EXPECT_EQ(asTuple(gPropSrcRect), asTuple(c.wantSrc));
}

// A piece starting at 640 is cut to zero width, while one starting at 641 is left unchanged, and
// one starting below row 480 is unchanged too. In the stretched case the left cut of 16 moves the
// source from 0 to 16, and the 2 rows cut at the bottom move its end from 233 to 231.
INSTANTIATE_TEST_SUITE_P(
    Edges, PropClip,
    ::testing::Values(
        PropClipCase{"inside", {10, 20, 50, 60}, {0, 0, 40, 40}, {10, 20, 50, 60}, {0, 0, 40, 40}},
        PropClipCase{"left", {-10, 20, 30, 60}, {0, 0, 40, 40}, {0, 20, 30, 60}, {10, 0, 40, 40}},
        // Unlike the sprites' clip, a wholly left piece is cut all the same.
        PropClipCase{"wholly_left", {-100, 20, -60, 60}, {0, 0, 40, 40}, {0, 20, -60, 60}, {100, 0, 40, 40}},
        PropClipCase{"right", {620, 20, 660, 60}, {0, 0, 40, 40}, {620, 20, 640, 60}, {0, 0, 20, 40}},
        PropClipCase{"starting_at_640", {640, 20, 680, 60}, {0, 0, 40, 40}, {640, 20, 640, 60}, {0, 0, 0, 40}},
        PropClipCase{"wholly_right", {641, 20, 681, 60}, {0, 0, 40, 40}, {641, 20, 681, 60}, {0, 0, 40, 40}},
        PropClipCase{"top", {10, -5, 50, 35}, {0, 0, 40, 40}, {10, 0, 50, 35}, {0, 5, 40, 40}},
        PropClipCase{"bottom", {10, 470, 50, 510}, {0, 0, 40, 40}, {10, 470, 50, 480}, {0, 0, 40, 10}},
        PropClipCase{"wholly_below", {10, 481, 50, 521}, {0, 0, 40, 40}, {10, 481, 50, 521}, {0, 0, 40, 40}},
        // A stretched piece: the source moves by the destination pixels cut.
        PropClipCase{"stretched", {-16, 460, 73, 482}, {0, 212, 89, 233}, {0, 460, 73, 480}, {16, 212, 89, 231}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
